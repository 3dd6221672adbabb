// A side's totals of a game from its players' sheets.

#include "sim/GameTotals.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "sim/Game.h"

namespace gd {

namespace {

// Sums one side's players' sheets into a single set of team figures, then adds what the game
// itself keeps. A first pass walks the sheets indexed by player object; if it did not reach every
// sheet, a second pass starts over through the player registry. Both passes keep players whose
// team is the chosen side's and feed their sheets to the same adder, which skips the stat groups a
// sheet does not have.
void addSheet(GameTotals& totals, const PlayerStat& sheet)
{
    if (sheet.passing) {
        totals.passAttempts += sheet.passing->att;
        totals.completions += sheet.passing->cmp;
        totals.passYards += sheet.passing->yds;
        totals.passTouchdowns += sheet.passing->td;
        totals.interceptions += sheet.passing->interception;
        totals.sacks += sheet.passing->sack;
    }
    if (sheet.rushing) {
        totals.rushAttempts += sheet.rushing->att;
        totals.rushYards += sheet.rushing->yds;
        totals.rushTouchdowns += sheet.rushing->td;
    }
    if (sheet.general) {
        totals.fumblesLost += sheet.general->fum;
    }
    if (sheet.punting) {
        totals.punts += sheet.punting->punts;
        totals.puntYards += sheet.punting->yds;
    }
    if (sheet.kicking) {
        // Attempts are derived from makes plus misses: 2 made and 1 missed give 3 attempted.
        totals.fieldGoalsAttempted += sheet.kicking->madeFG + sheet.kicking->missFG;
        totals.fieldGoalsMade += sheet.kicking->madeFG;
        totals.extraPointsAttempted += sheet.kicking->madeXP + sheet.kicking->missXP;
        totals.extraPointsMade += sheet.kicking->madeXP;
    }
    if (sheet.kickReturn) {
        totals.kickReturns += sheet.kickReturn->att;
        totals.kickReturnYards += sheet.kickReturn->yds;
    }
}

} // namespace

GameTotals GameTotals::of(const Game& game, bool home)
{
    GameTotals totals;
    // Must come before the team pointers are dereferenced, since either may be null in a game that
    // is not ready.
    if (!game.ready()) {
        return totals;
    }
    const Team& team = home ? *game.homeTeam : *game.awayTeam;
    // Every sheet the play routines made knows its player, so the registry is asked only
    // when some sheet was made from a uid alone. The sums are of integers: their order is
    // free.
    const std::size_t known = game.visitPlayerSheets([&](const Player& player, const PlayerStat& sheet) {
        if (player.teamID == team.uid) {
            addSheet(totals, sheet);
        }
    });
    if (known != game.playerStats.size()) {
        // Drops the partial sums, or sheets already visited would count twice: with 68 of 70
        // visited, all 70 are added again from zero.
        totals = GameTotals{};
        const PlayerManager* players = game.gameManager.playerManager;
        for (auto it = game.playerStats.begin(); it != game.playerStats.end(); ++it) {
            const Player* player = players ? players->getPlayer(it->first) : nullptr;
            // A uid the registry does not find is left out of the totals.
            if (player && player->teamID == team.uid) {
                addSheet(totals, *it->second);
            }
        }
    }
    // Set after both passes, because the restart above would wipe them.
    totals.points = home ? game.scoreH : game.scoreA;
    totals.injuries = static_cast<int>((home ? game.homeInjuries : game.awayInjuries).size());
    totals.twoPointTries = game.twoPointTries[home ? 1 : 0];
    return totals;
}

} // namespace gd
