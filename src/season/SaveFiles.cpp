#include "season/SaveFiles.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "league/Award.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "league/TeamStatsManager.h"
#include "platform/Log.h"
#include "season/Bowl.h"
#include "season/OffseasonManager.h"

#include <string>

namespace gd {

void LeagueSaveManager::clear()
{
    GameManager& gm = *gameManager;
    gm.offseasonManager->clear();
    gm.awardManager->clear();
    gm.bowlManager->clearBowls();
    gm.statManager->clear();
    gm.settingsManager->clear();
    gm.gameInfo->clearInfo();
    gm.matchupManager->clearMatchups();
    gm.coachManager->clearCoaches();
    gm.teamManager->clearTeams();
    gm.playerManager->clearPlayers();
    gm.conferenceManager->clearConferences();
    gm.rivalryManager->clearRivalries();
}

bool LeagueSaveManager::loadDefaults()
{
    GameManager& gm = *gameManager;
    clear();
    // Each step needs the ones before it; the first that fails stops the load, and the log
    // names it, so a broken asset never leaves a silently half-built league.
    const auto step = [](bool ok, const char* what) {
        if (!ok)
            pf::log(std::string("Default league: ") + what + " failed");
        return ok;
    };
    if (!step(gm.conferenceManager->loadDefault(), "loading the conferences") ||
        !step(gm.teamManager->loadDefault(), "loading the teams") ||
        !step(gm.conferenceManager->fillInTeams(), "filling the conferences with their teams") ||
        !step(gm.rivalryManager->loadDefault(), "loading the rivalries") ||
        !step(gm.coachManager->loadDefault(), "loading the coaches"))
        return false;
    gm.coachManager->fillInCoaches();
    if (!step(gm.playerManager->loadDefault(), "loading the players"))
        return false;
    gm.teamManager->updateTeams();
    gm.teamManager->fillInRosters(true);
    if (!step(gm.bowlManager->loadDefault(), "loading the bowls"))
        return false;
    TeamStatsManager::loadedTeamStats(gm);
    gm.teamManager->initialRank();
    return true;
}

} // namespace gd
