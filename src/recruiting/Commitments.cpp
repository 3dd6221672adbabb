// Prospects committing: from week 3 of the season on and in the offseason weeks -5 and -4
// a prospect commits when his leader has enough points for the week and a draw agrees, to
// one of his top-ten teams that offered him; in week -4 everyone who can commits.
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "league/Team.h"

namespace gd {

namespace {

// The leader's points a prospect needs to be ready in `week`.
int signingThreshold(int week)
{
    if (week >= 18 || week <= -4) {
        return 0;
    }
    if (week >= 16) {
        return 500;
    }
    if (week >= 10) {
        return 1000;
    }
    if (week >= 5) {
        return 1500;
    }
    return 2000; // weeks 3 and 4, -3 and -2
}

} // namespace

void RecruitingManager::recruitSigning()
{
    GameManager& gm = *gameManager;
    const int week = gm.gameInfo->week;
    if (week >= -1 && week <= 2) {
        return;
    }
    const int threshold = signingThreshold(week);
    for (const auto& [uid, recruitPtr] : recruits) {
        Recruit& recruit = *recruitPtr;
        if (!recruit.committed.empty()) {
            continue;
        }
        bool ready = week == -4 ||
                     (!recruit.top10.empty() && recruit.leaderPoints() >= threshold && Rand::rand(0, 100) <= 50);
        // During the season he first takes the visits he has booked.
        if (ready && week >= 1) {
            for (const auto& [visitWeek, visit] : recruit.visits) {
                if (visitWeek >= week) {
                    ready = false;
                    break;
                }
            }
        }
        if (!ready) {
            continue;
        }
        std::vector<const Team*> choices;
        for (const Team* team : gm.teamManager->getTeams(recruit.top10)) {
            const TeamRecruiting* board = getRecruiting(team->uid);
            if (board && recruit.scholarships.contains(team->uid) &&
                static_cast<int>(board->commits.size()) < TeamRecruiting::MAX_SCHOLARSHIPS) {
                choices.push_back(team);
            }
        }
        for (std::size_t k = 0; k < choices.size(); ++k) {
            const bool last = k + 1 == choices.size();
            if (last || Rand::rand(0, 100) <= 80) {
                addCommit(recruit, *choices[k]);
                break;
            }
        }
    }
}

void RecruitingManager::addCommit(Recruit& recruit, const Team& team)
{
    TeamRecruiting* board = getRecruiting(team.uid);
    if (!board) {
        return;
    }
    board->addCommit(recruit.playerID);
    recruit.commit(*gameManager, team.uid);
    if (static_cast<int>(board->commits.size()) < TeamRecruiting::MAX_SCHOLARSHIPS) {
        return;
    }
    // A full class: the team withdraws its open offers and its points with those prospects.
    std::vector<std::string> open;
    for (const std::string& uid : board->scholarships) {
        const Recruit* offered = getPlayer(uid);
        if (offered && offered->committed.empty()) {
            open.push_back(uid);
        }
    }
    for (const std::string& uid : open) {
        removeScholarship(team.uid, uid);
        removePoints(team.uid, uid);
    }
}

std::array<int, 3> RecruitingManager::getWeeklyCommits() const
{
    std::array<int, 3> counts{};
    const int week = gameManager->gameInfo->week;
    // Offseason commitments carry a negative week and are never counted, not even in week
    // -5, when such a week equals the current one.
    if (week < 0) {
        return counts;
    }
    const std::string& userTeam = gameManager->gameInfo->teamID;
    const TeamRecruiting* userBoard = getRecruiting(userTeam);
    for (const auto& [uid, recruit] : recruits) {
        if (recruit->commitWeek != week) {
            continue;
        }
        ++counts[2];
        if (recruit->committed == userTeam) {
            ++counts[0];
        } else if (userBoard && userBoard->targeted(uid)) {
            ++counts[1];
        }
    }
    return counts;
}

} // namespace gd
