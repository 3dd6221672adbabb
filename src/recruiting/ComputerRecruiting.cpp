// Computer recruiting: once a week every team but the user's prunes its target board,
// adds new targets by stars, prestige and roster needs, gives points to everyone on it,
// and offers scholarships and books visits with prospects who have it in their top ten.
// Computer teams never pitch or call and never spend minutes.
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "core/ScreenManager.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"

#include <algorithm>
#include <array>

namespace gd {

namespace {

// Roster needs per position while a pass walks prospects: each prospect lowers his
// position's count; a count that falls below 1 is gone. A position counts as needed while
// it still has a count, so its first prospect is always needed.
class NeedCounters {
public:
    NeedCounters(GameManager& gm, const Team& team)
    {
        for (const auto& [position, need] : RosterRequirements::getNeeds(gm, team, true)) {
            const auto index = static_cast<std::size_t>(position);
            left_[index] = need;
            present_[index] = true;
        }
    }

    // Whether the position is still needed, before this prospect is counted.
    bool needed(Player::Position position) const { return present_[static_cast<std::size_t>(position)]; }

    // Counts one prospect at the position; true when he was needed.
    bool apply(Player::Position position)
    {
        const auto index = static_cast<std::size_t>(position);
        if (!present_[index]) {
            return false;
        }
        if (--left_[index] < 1) {
            present_[index] = false;
        }
        return true;
    }

private:
    std::array<int, 13> left_{};
    std::array<bool, 13> present_{};
};

// The star roll: three chances from the left, each tried only when the prestige reaches
// its threshold; the first success passes. One-star prospects pass without a draw.
bool starRoll(int stars, float prestige)
{
    if (stars == 1) {
        return true;
    }
    if (stars < 2 || stars > 5) {
        return false;
    }
    // 5 stars: 95 / 85 / 75, each lower star ten points lower.
    const float first = 95.0f - 10.0f * static_cast<float>(5 - stars);
    constexpr std::array<int, 3> chances = {50, 25, 10}; // percent
    for (std::size_t k = 0; k < chances.size(); ++k) {
        if (prestige >= first - 10.0f * static_cast<float>(k) && Rand::rand(0, 100) < chances[k]) {
            return true;
        }
    }
    return false;
}

// The hub's progress text, when there is a navigator to carry it.
void waitStatus(GameManager& gm, std::string text)
{
    if (gm.screenManager) {
        gm.screenManager->setWaitStatus(std::move(text));
    }
}

} // namespace

void RecruitingManager::cpuRecruiting()
{
    GameManager& gm = *gameManager;
    std::vector<Team*> order = gm.teamManager->getTeams(gm.teamManager->getNonFCS());
    std::sort(order.begin(), order.end(),
              [](const Team* a, const Team* b) { return a->nationalRank < b->nationalRank; });
    for (Team* team : order) {
        const TeamRecruiting* board = getRecruiting(team->uid);
        if (team->uid == gm.gameInfo->teamID || !board ||
            static_cast<int>(board->commits.size()) >= TeamRecruiting::MAX_SCHOLARSHIPS) {
            continue;
        }
        waitStatus(gm, "Simulating recruiting for " + team->getFullName());
        cpuRecruiting(*team);
    }
    waitStatus(gm, "");
}

void RecruitingManager::cpuRecruiting(Team& team)
{
    GameManager& gm = *gameManager;
    TeamRecruiting* boardPtr = getRecruiting(team.uid);
    if (!boardPtr) {
        return;
    }
    TeamRecruiting& board = *boardPtr;
    const float prestige = team.programPrestige;
    const int week = gm.gameInfo->week;
    const auto positionOf = [&gm](const std::string& uid) {
        const Player* player = gm.playerManager->getPlayer(uid);
        return player ? player->position : Player::Position::RET; // RET: never needed
    };

    // 1-3: free places counted before pruning; targets far behind their leader go.
    const int freePlaces = TeamRecruiting::MAX_TARGETS - static_cast<int>(board.targetBoard.size());
    NeedCounters firstNeeds(gm, team);
    const std::vector<std::string> before = board.targetBoard;
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        const Recruit* recruit = getPlayer(*it);
        const int own = recruit ? recruit->pointsOf(team.uid) : 0;
        const int lead = recruit ? recruit->leaderPoints() : 0;
        if (lead - own > 1200) {
            board.removeTarget(*it);
        } else {
            firstNeeds.apply(positionOf(*it));
        }
    }

    // 4: candidates. The star roll is drawn for every prospect, before any exclusion.
    struct Candidate {
        Recruit* recruit;
        int key;   // stars, + 2 when this team is in his top ten
        int place; // this team's place in his top ten, 20 outside
    };
    std::vector<Candidate> candidates;
    // A full board walks no candidate; the rolls are still drawn, so the draws stay the same.
    if (board.timeRemaining >= 0 && freePlaces <= 0) {
        for (const auto& [uid, recruitPtr] : recruits) {
            starRoll(recruitPtr->stars, prestige);
        }
    } else if (board.timeRemaining >= 0) {
        candidates.reserve(recruits.size() / 4);
        for (const auto& [uid, recruitPtr] : recruits) {
            Recruit& recruit = *recruitPtr;
            const bool rolled = starRoll(recruit.stars, prestige);
            if (!recruit.committed.empty() ||
                static_cast<int>(recruit.recruitPoints.size()) >= MAX_TEAMS_INTERESTED) {
                continue;
            }
            const bool crowded = recruit.top10.size() == 10 && recruit.leaderPoints() > 999;
            if (crowded) {
                continue;
            }
            const int place = recruit.getInterest(team.uid);
            if (!rolled && place == -1) {
                continue;
            }
            // Prospects already on the board are left out below, among the best few only.
            candidates.push_back({&recruit, recruit.stars + (place != -1 ? 2 : 0), place == -1 ? 20 : place});
        }
    }

    // 5-7: best candidates first, needed positions before the others. Only the first
    // free-places many that are not on the board yet are walked, so only the first free
    // places plus the board's size need sorting.
    const std::size_t free = static_cast<std::size_t>(std::max(freePlaces, 0));
    const std::size_t ranked = std::min(candidates.size(), free + board.targetBoard.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(ranked), candidates.end(),
                      [](const Candidate& a, const Candidate& b) {
                          if (a.key != b.key) {
                              return a.key > b.key;
                          }
                          return a.place < b.place;
                      });
    std::vector<const std::string*> needed;
    std::vector<const std::string*> others;
    for (std::size_t k = 0, walked = 0; k < ranked && walked < free; ++k) {
        const std::string& uid = candidates[k].recruit->playerID;
        if (board.targeted(uid)) {
            continue;
        }
        ++walked;
        (firstNeeds.apply(positionOf(uid)) ? needed : others).push_back(&uid);
    }
    std::size_t nextNeeded = 0;
    std::size_t nextOther = 0;
    for (int added = 0; added < freePlaces; ++added) {
        if (nextNeeded < needed.size()) {
            board.addTarget(*needed[nextNeeded++]);
        } else if (nextOther < others.size()) {
            board.addTarget(*others[nextOther++]);
        } else {
            break;
        }
    }

    // 8: the board by overall, best first.
    std::vector<std::pair<int, std::string>> byOverall;
    byOverall.reserve(board.targetBoard.size());
    for (const std::string& uid : board.targetBoard) {
        const Player* player = gm.playerManager->getPlayer(uid);
        byOverall.emplace_back(player ? player->overall : 0, uid);
    }
    std::sort(byOverall.begin(), byOverall.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(byOverall.size());
    for (auto& [overall, uid] : byOverall) {
        sorted.push_back(std::move(uid));
    }
    board.updateTargetBoard(sorted);

    // 9-10: points, offers and visits for everyone on the board.
    NeedCounters needs(gm, team);
    std::vector<int> homeWeeks;
    bool homeWeeksKnown = false;
    for (const std::string& uid : sorted) {
        const Player::Position position = positionOf(uid);
        Recruit* recruit = getPlayer(uid);
        if (recruit && recruit->committed.empty()) {
            const float share = needs.needed(position) ? 1.0f : 0.7f;
            const int points = static_cast<int>(share * (Rand::randF(0.75f, 2.05f) * prestige));
            board.addRecruitPoints(uid, points);
            recruit->addRecruitPoints(team.uid, points);

            const bool offered = board.scholarships.contains(uid);
            const int visit = recruit->getVisitWeek(team.uid);
            const int place = recruit->getInterest(team.uid);
            // Offers: half the time in weeks 4 to 15, always from week 16 and in the
            // offseason weeks, never in weeks -1 to 3.
            if (place != -1 && !offered &&
                (week >= 16 || week <= -2 || (week >= 4 && week <= 15 && Rand::rand(0, 100) <= 50))) {
                offerScholarship(team.uid, uid);
            }
            // Visits get likelier week by week: 20 % in week 1 up to always from week 5.
            if (visit < 1 && place != -1 && week >= 1 && Rand::randInt(0, 5) < week) {
                if (!homeWeeksKnown) {
                    homeWeeks = board.getOpenWeeks(gm);
                    homeWeeksKnown = true;
                }
                const std::vector<int> weeks = TeamRecruiting::mutualWeeks(gm, homeWeeks, *recruit);
                if (!weeks.empty()) {
                    const int pick = Rand::rand(0, static_cast<int>(weeks.size()));
                    scheduleVisit(team.uid, uid, weeks[static_cast<std::size_t>(pick)]);
                }
            }
        }
        needs.apply(position);
    }
}

} // namespace gd
