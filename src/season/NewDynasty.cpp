/*
 * Turns the loaded league into a user's dynasty by running the managers' setup steps in a fixed
 * order, from filling in coaches and rosters to starting the first season and, if asked, saving.
 * defaultDynasty makes up the settings that a screen would otherwise supply, and
 * createDefaultDynasty chains the two.
 */
#include "season/NewDynasty.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "league/Coach.h"
#include "league/NameManager.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"

#include <memory>

namespace gd {

bool createDynasty(GameManager& gm, const NewDynasty& dynasty, bool save)
{
    // Tested before anything is touched; the failures further down do not undo the steps already
    // taken.
    if (!gm.teamManager->getTeamByID(dynasty.teamID)) {
        pf::log("New dynasty: no team with uid \"" + dynasty.teamID + "\"");
        return false;
    }
    gm.recruitingManager->clear();
    gm.recruitingManager->setupTeams();
    gm.coachManager->fillInCoaches();
    gm.teamManager->fillInRosters(false);

    auto newCoach = std::make_unique<Coach>(dynasty.firstName, dynasty.lastName, dynasty.teamID, "D");
    if (dynasty.avatar)
        newCoach->setAvatar(*dynasty.avatar);
    else
        newCoach->createAvatar(gm);
    // Ownership passes to the coach manager, so only the returned pointer may be used from here
    // on; null means he was not added.
    Coach* coach = gm.coachManager->addCoach(std::move(newCoach), false);
    if (!coach) {
        pf::log("New dynasty: the coach could not join his team");
        return false;
    }
    // Runs after the new coach has joined, so he gets a starting prestige too. The cast drops the
    // fraction: 72.8 starts as 72.
    for (const auto& [uid, each] : gm.coachManager->coaches)
        each->setStartingPrestige(static_cast<int>(each->prestige));

    GameInfo& info = *gm.gameInfo;
    info.clearInfo();
    info.updateInfo(dynasty.saveName, *coach);
    if (!info.updateInfo())
        return false;
    gm.startSeason(2019);
    // The first season of a dynasty follows none: its first poll shows no movement.
    for (const auto& [uid, team] : gm.teamManager->allTeams)
        team->lastNationalRank = 0;
    // Saving comes last, so that the file holds the started season and the cleared ranks.
    if (save && !gm.saveManager->saveFile()) {
        pf::log("New dynasty: the save failed");
        return false;
    }
    return true;
}

std::optional<NewDynasty> defaultDynasty(GameManager& gm, const std::string& saveName,
                                         const std::string& teamAbbreviation)
{
    const Team* team = nullptr;
    if (!teamAbbreviation.empty()) {
        // A given abbreviation must match a team; the first league team is taken only when none
        // was given. An empty league leaves `team` null and ends in the same log line.
        team = gm.teamManager->getTeamByName(teamAbbreviation);
    } else if (const std::vector<std::string> league = gm.teamManager->getNonFCS(); !league.empty()) {
        team = gm.teamManager->getTeamByID(league.front());
    }
    if (!team) {
        pf::log("New dynasty: no team \"" + teamAbbreviation + "\" in the league");
        return std::nullopt;
    }
    // The avatar stays unset, which makes createDynasty generate a face.
    NewDynasty dynasty;
    dynasty.saveName = saveName;
    dynasty.firstName = gm.nameManager->getFirstName();
    dynasty.lastName = gm.nameManager->getLastName();
    dynasty.teamID = team->uid;
    return dynasty;
}

bool createDefaultDynasty(GameManager& gm, const std::string& saveName, const std::string& teamAbbreviation,
                          bool save)
{
    const std::optional<NewDynasty> dynasty = defaultDynasty(gm, saveName, teamAbbreviation);
    return dynasty && createDynasty(gm, *dynasty, save);
}

} // namespace gd
