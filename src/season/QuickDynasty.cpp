/*
 * Finds the team and its coach first, then resets the game info around that coach and schedules
 * the season, so a failed lookup returns before anything changes.
 */
#include "season/QuickDynasty.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"

namespace gd {

bool startQuickDynasty(GameManager& gm, const std::string& saveName, const std::string& teamAbbreviation)
{
    Team* team = nullptr;
    // An abbreviation that matches no team fails; it does not fall back to the first league team.
    if (!teamAbbreviation.empty()) {
        team = gm.teamManager->getTeamByName(teamAbbreviation);
    } else if (const std::vector<std::string> league = gm.teamManager->getNonFCS(); !league.empty()) {
        team = gm.teamManager->getTeamByID(league.front());
    }
    // A null team gives a null coach, so the one check below also covers an empty league.
    const Coach* coach = team ? gm.coachManager->getCoach(team->coachID) : nullptr;
    if (!coach) {
        pf::log("Quick dynasty: no team \"" + teamAbbreviation + "\" with a coach in the league");
        return false;
    }
    GameInfo& info = *gm.gameInfo;
    info.clearInfo();
    info.updateInfo(saveName, *coach);
    info.updateInfo();
    // Keep this year equal to the one passed to schedule below.
    info.updateWeek(0, 2019);
    // The season's own start (GameManager::startSeason) takes the place of this scheduling
    // once the season cycle provides it.
    gm.matchupManager->clearMatchups();
    gm.matchupManager->schedule(2019);
    return true;
}

} // namespace gd
