// The registry's season reset. It lives in the season layer because it drives every
// subsystem below it; the registry only declares it.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"
#include "season/Bowl.h"

namespace gd {

void GameManager::startSeason(int season)
{
    gameInfo->updateWeek(0, season);
    statManager->clearSeasons();
    matchupManager->clearMatchups();
    // A schedule that leaves a team short of games is played as it stands.
    matchupManager->schedule(season);
    pf::log("Matches: " + formatInt(static_cast<int>(matchupManager->matchups.size())));
    conferenceManager->rankConferences();
    // The teams are cleared before the first ranking, which then keeps each team's rank at
    // the end of the season before as its previous rank: the first poll shows the movement.
    for (const auto& [uid, team] : teamManager->allTeams)
        team->clear();
    teamManager->initialRank();
    bowlManager->resetBowls(false);
    recruitingManager->resetScouting();
    recruitingManager->createClass();
    // Only league teams have a board: the lower divisions do not recruit.
    for (const auto& [uid, team] : teamManager->allTeams)
        if (TeamRecruiting* board = recruitingManager->getRecruiting(uid))
            board->weeklyReset();
}

} // namespace gd
