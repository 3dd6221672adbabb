// The last offseason step: walk-ons bring every roster up to the maximum, then cuts bring
// the rosters above it down, one player at a time. All draws are Rand's over [min, max);
// which draws happen, and in what order, is part of the rules.

#include "season/OffseasonManager.h"

#include "core/Grade.h"
#include "core/Rand.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/State.h"
#include "league/Team.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace gd {

namespace {

using Pos = Player::Position;

// Walk-ons are rated around this.
constexpr int kWalkOnRating = 40;
// Cuts: a last-on-the-chart player at most this good may go on the first, lucky look.
constexpr int kCutOverall = 60;

// One position's counts during a pass: `have` players, `need` the minimum minus them
// (negative for a surplus). The walk-on pass moves both, the cut pass only the need.
struct Count {
    Pos position;
    std::string code;
    int have;
    int need;
};

// The eleven positions in count-map order (QB ... S, P, K).
std::vector<Count> countsOf(GameManager& gm, const Team& team)
{
    const PositionCounts haves = RosterRequirements::getHave(gm, team);
    const PositionCounts needs = RosterRequirements::getNeeds(gm, team);
    std::vector<Count> counts;
    counts.reserve(haves.size());
    for (const auto& [position, have] : haves) {
        const auto need = needs.find(position);
        counts.push_back(Count{position, PlayerHelper::positionString(position), have,
                               need != needs.end() ? need->second : 0});
    }
    return counts;
}

Count* countOf(std::vector<Count>& counts, Pos position)
{
    for (Count& count : counts) {
        if (count.position == position) {
            return &count;
        }
    }
    return nullptr;
}

// |need| / (have + need) of a against b, compared exactly: a's ratio is below b's. The
// denominators are the position's count before the walk-ons' extras (walk-on pass) or its
// minimum plus the cuts made (cut pass), never below 1.
bool ratioBelow(const Count& a, const Count& b)
{
    const std::int64_t aDenominator = std::max(1, a.have + a.need);
    const std::int64_t bDenominator = std::max(1, b.have + b.need);
    return std::int64_t{std::abs(a.need)} * bDenominator < std::int64_t{std::abs(b.need)} * aDenominator;
}

// Walk-on order: the positions that have had no extra walk-on yet (need 0) first, then by
// extras received over the count before them.
bool walkOnOrder(const Count& a, const Count& b)
{
    const bool aExtras = a.need != 0;
    const bool bExtras = b.need != 0;
    if (aExtras != bExtras) {
        return bExtras;
    }
    return ratioBelow(a, b);
}

// The potential of a walk-on: one in nine or so is a find.
int walkOnPotential()
{
    if (Rand::rand(0, 100) <= 10) {
        return Rand::rand(70, 85);
    }
    return Rand::rand(50, 70);
}

} // namespace

void OffseasonManager::addWalkons()
{
    fillNeeds();
}

int OffseasonManager::createPlayer(Player::Position position, Team& team, std::vector<int>& numbers)
{
    if (!gameManager || !gameManager->playerManager || !gameManager->stateManager) {
        return 0;
    }
    GameManager& gm = *gameManager;
    Player& player = gm.playerManager->createPlayer(position, kWalkOnRating);

    // One in five comes from the school's own state.
    std::string state = gm.stateManager->getRandomState();
    if (Rand::randInt(0, 100) >= 80) {
        state = team.location;
    }
    const std::string city = gm.stateManager->getRandomCity(state);
    player.setLocation(state, city);

    team.addPlayer(gm, player);
    const int number = TeamManager::getNumber(player, numbers);
    player.setYear(0, 0);
    player.setNumber(number);
    player.setProgression(SanityCheck::grade(walkOnPotential()));
    return number;
}

void OffseasonManager::fillNeeds()
{
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager) {
        return;
    }
    GameManager& gm = *gameManager;
    const PlayerManager& players = *gm.playerManager;
    for (const auto& entry : gm.teamManager->allTeams) {
        Team& team = *entry.second;
        std::vector<Count> counts = countsOf(gm, team);
        std::vector<int> numbers;
        for (const std::string& uid : team.roster) {
            if (const Player* player = players.getPlayer(uid)) {
                numbers.push_back(player->number);
            }
        }

        // First exactly the players missing below each minimum.
        for (Count& count : counts) {
            for (int i = 0; i < count.need; ++i) {
                createPlayer(count.position, team, numbers);
            }
            count.have += std::max(0, count.need);
            count.need = 0;
        }

        // Then extras up to the maximum; need now counts down the extras a position got.
        const int extras = RosterRequirements::max - static_cast<int>(team.roster.size());
        for (int extra = 0; extra < extras; ++extra) {
            std::sort(counts.begin(), counts.end(), walkOnOrder);
            std::size_t taken = 0;
            while (taken + 1 < counts.size() && !(Rand::randInt(0, 100) <= 50)) {
                ++taken;
            }
            Count& count = counts[taken];
            --count.need;
            ++count.have;
            createPlayer(count.position, team, numbers);
        }

        team.resetDepthChart(gm);
        team.getOveralls(gm);
    }
}

void OffseasonManager::cutPlayers()
{
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager) {
        return;
    }
    GameManager& gm = *gameManager;
    PlayerManager& players = *gm.playerManager;
    std::vector<std::string> cuts;
    for (const auto& entry : gm.teamManager->allTeams) {
        Team& team = *entry.second;
        std::vector<Count> counts = countsOf(gm, team);

        while (team.roster.size() > static_cast<std::size_t>(RosterRequirements::max)) {
            // Positions at least two above their minimum, in count order. All of them are
            // two or more over, so the ratio alone orders them: the smallest surplus for
            // its minimum first.
            std::vector<Count*> candidates;
            for (Count& count : counts) {
                if (count.need <= -2) {
                    candidates.push_back(&count);
                }
            }
            std::sort(candidates.begin(), candidates.end(),
                      [](const Count* a, const Count* b) { return ratioBelow(*a, *b); });

            // One cut per pass: a second cut in the same pass could take the roster below
            // the maximum.
            Player* cut = nullptr;
            std::vector<Player*> remembered;
            for (const Count* candidate : candidates) {
                const auto chart = team.depthChart.find(candidate->code);
                if (chart == team.depthChart.end() || chart->second.empty()) {
                    continue;
                }
                Player* last = players.getPlayer(chart->second.back());
                if (!last) {
                    continue;
                }
                if (Rand::randInt(0, 100) <= 50 && last->overall <= kCutOverall) {
                    cut = last;
                    break;
                }
                remembered.push_back(last);
            }
            if (!cut && !remembered.empty()) {
                std::sort(remembered.begin(), remembered.end(),
                          [](const Player* a, const Player* b) { return a->overall < b->overall; });
                cut = remembered.front();
            }
            if (!cut) {
                break; // nobody above the minimums to cut: only players outside the eleven
            }

            // On the K and P charts the last player may be of the other kicking position:
            // his own position's count is the one that moves.
            const Pos position = cut->position;
            if (Count* count = countOf(counts, position)) {
                ++count->need;
            }
            // Off the team now, so the next pass sees the shorter roster; deleted with the
            // other cuts in one pass over the registry below.
            cuts.push_back(cut->uid);
            players.leaveTeam(*cut);
            team.resetDepthChart(gm, PlayerHelper::positionString(position));
        }

        team.resetDepthChart(gm);
        team.getOveralls(gm);
    }
    players.removePlayers(cuts);
}

} // namespace gd
