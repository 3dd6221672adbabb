// Coaching changes at the end of the season, the hirings that fill the vacated posts, and
// the user's job offers. All draws are Rand::rand / randInt over [min, max); the order of
// the draws, and which of them happen at all, is part of the rules.

#include "season/OffseasonManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace gd {

namespace {

// The contract a coach who leaves his post is left with: none at all.
constexpr int kNoContract = -1;
// Length of a post offered to the user or filled in the hirings.
constexpr int kVacancyLength = 3;
constexpr int kMaxVacancyOffers = 3;
// A vacancy is offered to the user only up to this many prestige points above his own.
constexpr float kOfferPrestigeReach = 10.0f;
// A coach whose prestige fell more than this below its level when his contract began is
// extended only in the last season of his contract.
constexpr float kPrestigeSlip = 6.0f;

// Retirement by age; one roll per band, the second roll only when the first failed.
bool retires(int age)
{
    if (age < 65) {
        return false;
    }
    if (age >= 85) {
        return true;
    }
    if (age <= 74) {
        return Rand::rand(0, 100) <= 5;
    }
    if (age == 75) {
        return Rand::rand(0, 100) <= 5 || Rand::rand(0, 100) < 26;
    }
    if (age <= 79) {
        return Rand::rand(0, 100) < 26;
    }
    if (age == 80) {
        return Rand::rand(0, 100) < 26 || Rand::rand(0, 100) < 61;
    }
    return Rand::rand(0, 100) < 61;
}

// Firing by the seasons left: the gate roll must be at most `gate`, then a cut drawn in
// [0, limit) must beat his job security. The shorter the contract, the likelier.
bool isFired(const Coach& coach)
{
    int gate = 90;
    int limit = 90;
    if (coach.contract >= 4) {
        gate = 25;
        limit = 60;
    } else if (coach.contract == 3) {
        gate = 40;
        limit = 70;
    } else if (coach.contract == 2) {
        gate = 60;
        limit = 80;
    }
    if (Rand::rand(0, 100) > gate) {
        return false;
    }
    const int cut = Rand::rand(0, limit);
    return coach.jobSecurity < static_cast<float>(cut);
}

// Seasons added by an extension: the safer the job, the longer, each offer a roll of its own.
int extensionLength(float jobSecurity)
{
    if (jobSecurity >= 90.0f && Rand::rand(0, 100) <= 70) {
        return 4;
    }
    if (jobSecurity >= 80.0f && Rand::rand(0, 100) < 61) {
        return 3;
    }
    if (jobSecurity >= 70.0f && Rand::rand(0, 100) <= 50) {
        return 2;
    }
    return 1;
}

// Whether the extension is given, by the seasons left: always in the last one, by a roll
// and his job security with two or three left, never earlier.
bool extensionGiven(int contract, float jobSecurity)
{
    switch (contract) {
    case 1:
        return true;
    case 2:
        return Rand::rand(0, 100) <= 65 && static_cast<float>(Rand::randInt(0, 100)) <= jobSecurity;
    case 3:
        return Rand::rand(0, 100) < 41 && static_cast<float>(Rand::randInt(0, 100)) <= jobSecurity;
    default:
        return false;
    }
}

bool mayBeExtended(const Coach& coach)
{
    const bool slipped = coach.startingPrestige - coach.prestige > kPrestigeSlip;
    return slipped ? coach.contract <= 1 : coach.contract <= 3;
}

} // namespace

void OffseasonManager::setCoachChanges()
{
    coachChanges.clear();
    jobOffers.clear();
    fired = false;
    if (!gameManager || !gameManager->coachManager || !gameManager->teamManager || !gameManager->gameInfo) {
        return;
    }
    CoachManager& coaches = *gameManager->coachManager;
    TeamManager& teams = *gameManager->teamManager;
    const GameInfo& info = *gameManager->gameInfo;

    bool userTeamFired = false;
    // Extensions (hireCoach) change coaches and teams, never the registry being walked.
    for (auto& entry : coaches.coaches) {
        Coach* coach = entry.second.get();
        Team* team = coach->teamID.empty() ? nullptr : teams.getTeamByID(coach->teamID);
        const bool retire = retires(coach->age);
        bool firedNow = false;
        if (team) {
            firedNow = isFired(*coach);
            if (firedNow && team->uid == info.teamID) {
                userTeamFired = true;
            }
        }

        if (retire || firedNow) {
            CoachChange change;
            change.coach = coach->uid;
            change.type = retire ? CoachChange::Retired : CoachChange::Fired;
            change.oldTeam = team ? team->uid : std::string();
            change.done = 0;
            coachChanges.push_back(std::move(change));
            coach->updateContract(kNoContract);
            continue;
        }

        if (!team || !mayBeExtended(*coach)) {
            continue;
        }
        const int added = extensionLength(coach->jobSecurity);
        if (!extensionGiven(coach->contract, coach->jobSecurity)) {
            continue;
        }
        const int length = coach->contract + added;
        if (coach->uid == info.coachID) {
            // The user decides himself: his extension is an offer from his own team.
            jobOffers.push_back(JobOffer{team->uid, length});
        } else {
            hireCoach(*coach, *team, length);
        }
    }

    if (userTeamFired) {
        fired = true;
        pf::log("Fired :(");
    }

    const Coach* user = coaches.getCoach(info.coachID);
    if (!user) {
        return;
    }
    std::vector<const Team*> posts;
    for (const CoachChange& change : coachChanges) {
        const Team* post = change.oldTeam.empty() ? nullptr : teams.getTeamByID(change.oldTeam);
        if (!post || post->uid == info.teamID || post->programPrestige > user->prestige + kOfferPrestigeReach) {
            continue;
        }
        const Conference* conference =
            gameManager->conferenceManager ? gameManager->conferenceManager->getConference(post->conference)
                                           : nullptr;
        if (conference && conference->fcs) {
            continue;
        }
        posts.push_back(post);
    }
    std::sort(posts.begin(), posts.end(),
              [](const Team* a, const Team* b) { return a->programPrestige > b->programPrestige; });
    const std::size_t offered = std::min<std::size_t>(posts.size(), kMaxVacancyOffers);
    for (std::size_t i = 0; i < offered; ++i) {
        jobOffers.push_back(JobOffer{posts[i]->uid, kVacancyLength});
    }
}

void OffseasonManager::hireCoach(Coach& coach, Team& newTeam, int length)
{
    TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    CoachManager* coaches = gameManager ? gameManager->coachManager : nullptr;
    const auto findTeam = [teams](const std::string& uid) -> Team* {
        return teams && !uid.empty() ? teams->getTeamByID(uid) : nullptr;
    };

    CoachChange* existing = nullptr;
    for (CoachChange& change : coachChanges) {
        if (change.coach == coach.uid) {
            existing = &change;
            break;
        }
    }
    std::string old;
    if (existing && !existing->oldTeam.empty()) {
        old = existing->oldTeam;
    } else if (findTeam(coach.teamID)) {
        old = coach.teamID;
    }
    const bool moving = old.empty() || old != newTeam.uid;

    if (moving) {
        if (!newTeam.coachID.empty() && newTeam.coachID != coach.uid && coaches) {
            if (Coach* previous = coaches->getCoach(newTeam.coachID)) {
                previous->setTeam("");
                previous->updateContract(kNoContract);
            }
        }
        // Free the post he leaves: the one on record and the one he holds, should a
        // record name another, so that no team keeps naming him.
        for (const std::string* post : {&old, &coach.teamID}) {
            Team* team = findTeam(*post);
            if (team && team != &newTeam && team->coachID == coach.uid) {
                team->setCoach("");
            }
        }
    }

    newTeam.setCoach(coach.uid);
    coach.setTeam(newTeam.uid);
    coach.updateContract(length + 1);

    const int type = !moving ? CoachChange::Stayed : old.empty() ? CoachChange::Hired : CoachChange::Moved;
    if (existing) {
        existing->newTeam = newTeam.uid;
        existing->type = type;
        existing->done = 1;
        return;
    }
    CoachChange change;
    change.coach = coach.uid;
    change.type = type;
    change.oldTeam = old; // his own team when he stays
    change.newTeam = newTeam.uid;
    change.done = 1;
    coachChanges.push_back(std::move(change));
}

void OffseasonManager::coachHirings()
{
    if (!gameManager || !gameManager->coachManager || !gameManager->teamManager || !gameManager->gameInfo) {
        return;
    }
    CoachManager& coaches = *gameManager->coachManager;
    TeamManager& teams = *gameManager->teamManager;
    const std::string& userTeam = gameManager->gameInfo->teamID;

    std::unordered_set<std::string> retired;
    for (const CoachChange& change : coachChanges) {
        if (change.done != 0) {
            continue;
        }
        Coach* coach = coaches.getCoach(change.coach);
        Team* oldTeam = change.oldTeam.empty() ? nullptr : teams.getTeamByID(change.oldTeam);
        // The user's coach keeps his team until he accepts an offer elsewhere.
        if (coach && oldTeam && oldTeam->uid != userTeam) {
            coach->setTeam("");
            if (oldTeam->coachID == coach->uid) {
                oldTeam->setCoach("");
            }
        }
        if (change.type == CoachChange::Retired) {
            retired.insert(change.coach);
        }
    }

    std::vector<Team*> vacancies;
    for (const auto& entry : teams.allTeams) {
        if (entry.second->coachID.empty()) {
            vacancies.push_back(entry.second.get());
        }
    }
    std::vector<Coach*> freeCoaches;
    for (const auto& entry : coaches.coaches) {
        if (entry.second->teamID.empty() && !retired.contains(entry.first)) {
            freeCoaches.push_back(entry.second.get());
        }
    }
    std::sort(freeCoaches.begin(), freeCoaches.end(),
              [](const Coach* a, const Coach* b) { return a->prestige > b->prestige; });
    std::sort(vacancies.begin(), vacancies.end(),
              [](const Team* a, const Team* b) { return a->programPrestige < b->programPrestige; });

    // The most prestigious post first, each to the best coach still free, then to new
    // coaches. The registry holds its coaches by pointer, so adding new ones leaves the
    // picks above valid.
    std::size_t next = 0;
    for (auto post = vacancies.rbegin(); post != vacancies.rend(); ++post) {
        Coach* coach = next < freeCoaches.size() ? freeCoaches[next++] : coaches.createCoach();
        if (!coach) {
            pf::log("Coaching changes: no coach could be created for a vacant post");
            continue;
        }
        hireCoach(*coach, **post, kVacancyLength);
    }
}

bool OffseasonManager::acceptOffer(Team& team)
{
    const JobOffer* offer = nullptr;
    for (const JobOffer& candidate : jobOffers) {
        if (candidate.team == team.uid) {
            offer = &candidate;
        }
    }
    Coach* user = offer && gameManager && gameManager->coachManager && gameManager->gameInfo
                      ? gameManager->coachManager->getCoach(gameManager->gameInfo->coachID)
                      : nullptr;
    if (!user) {
        return false;
    }
    hireCoach(*user, team, offer->length);
    gameManager->gameInfo->setTeam(team.uid);
    clearOffers();
    coachHirings();
    return true;
}

void OffseasonManager::clearOffers()
{
    jobOffers.clear();
}

void OffseasonManager::clearCoachingChanges()
{
    deleteRetirements();
    clearOffers();
    coachChanges.clear();
}

void OffseasonManager::deleteRetirements()
{
    if (!gameManager || !gameManager->coachManager) {
        return;
    }
    CoachManager& coaches = *gameManager->coachManager;
    const std::string user = gameManager->gameInfo ? gameManager->gameInfo->coachID : std::string();
    for (const CoachChange& change : coachChanges) {
        if (change.type == CoachChange::Retired && change.coach != user) {
            coaches.deleteCoach(coaches.getCoach(change.coach));
        }
    }
}

bool OffseasonManager::canStartOffseason(GameManager& gm) const
{
    const Coach* user = gm.coachManager && gm.gameInfo ? gm.coachManager->getCoach(gm.gameInfo->coachID) : nullptr;
    return user && user->contract > 1;
}

} // namespace gd
