/*
 * Turns a team's matchup list into its games of the current season, either for every week at once
 * or for one chosen week. Both walks let the earliest list entry win.
 */
#include "recruiting/TeamGames.h"

#include "core/GameInfo.h"
#include "league/Matchup.h"
#include "league/Team.h"

namespace gd {

TeamWeeks teamGamesByWeek(const GameManager& gm, const Team& team)
{
    TeamWeeks weeks{};
    const int season = gm.gameInfo->season;
    for (const std::string& uid : team.matchups) {
        const Matchup* game = gm.matchupManager->getMatchup(uid);
        // The range test must come before the week is used as an index; ids that find no game are
        // skipped.
        if (!game || game->season != season || game->week < 0 || game->week >= static_cast<int>(weeks.size())) {
            continue;
        }
        auto& slot = weeks[static_cast<std::size_t>(game->week)];
        if (!slot) {
            slot = game;
        }
    }
    return weeks;
}

const Matchup* teamGame(const GameManager& gm, const Team& team, int week)
{
    const int season = gm.gameInfo->season;
    for (const std::string& uid : team.matchups) {
        const Matchup* game = gm.matchupManager->getMatchup(uid);
        if (game && game->season == season && game->week == week) {
            return game;
        }
    }
    return nullptr;
}

} // namespace gd
