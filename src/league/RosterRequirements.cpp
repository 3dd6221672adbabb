/*
 * Tallies a team's roster by position and compares the tally with the fixed table of minimums and
 * creation sizes. countHave counts into a plain array, getHave copies the table's positions into
 * an ordered map, and both needs methods overwrite that map in place with target minus have.
 */
#include "league/RosterRequirements.h"

#include "core/GameManager.h"
#include "league/Team.h"

#include <algorithm>

namespace gd {

namespace {

// A senior (year 3) not redshirting this season (redshirt 2) plays his last season.
bool leavesAfterSeason(const Player& player)
{
    return player.year == 3 && player.redshirt != 2;
}

} // namespace

int RosterRequirements::getRequirement(std::string_view position)
{
    for (const Requirement& row : table) {
        if (row.code == position) {
            return row.minimum;
        }
    }
    return 0;
}

RosterRequirements::CountsByPosition RosterRequirements::countHave(GameManager& gameManager, const Team& team,
                                                                  bool checkReturning)
{
    CountsByPosition counts{};
    if (!gameManager.playerManager) {
        // All zeros here, so getNeeds would report the full minimum for every position.
        return counts;
    }
    for (const std::string& uid : team.roster) {
        const Player* player = gameManager.playerManager->getPlayer(uid);
        if (!player || (checkReturning && leavesAfterSeason(*player))) {
            continue;
        }
        // The enum value is the array index; the bound check skips a position outside the array
        // instead of writing past it.
        const auto index = static_cast<std::size_t>(player->position);
        if (index < counts.size()) {
            ++counts[index];
        }
    }
    return counts;
}

PositionCounts RosterRequirements::getHave(GameManager& gameManager, const Team& team, bool checkReturning)
{
    const CountsByPosition counts = countHave(gameManager, team, checkReturning);
    PositionCounts have;
    have.reserve(table.size());
    for (const Requirement& row : table) {
        have.emplace(row.position, counts[static_cast<std::size_t>(row.position)]);
    }
    return have;
}

PositionCounts RosterRequirements::getNeeds(GameManager& gameManager, const Team& team, bool checkReturning)
{
    PositionCounts needs = getHave(gameManager, team, checkReturning);
    for (const Requirement& row : table) {
        // The key already exists, so the map order is kept. With a minimum of 2 QB, having 3 gives
        // -1.
        needs[row.position] = row.minimum - needs[row.position];
    }
    return needs;
}

PositionCounts RosterRequirements::createGetNeeds(GameManager& gameManager, const Team& team)
{
    PositionCounts needs = getHave(gameManager, team);
    for (const Requirement& row : table) {
        // For QB, 3 are created: having 1 gives 2, having 5 gives 0 rather than -2.
        needs[row.position] = std::max(0, row.create - needs[row.position]);
    }
    return needs;
}

} // namespace gd
