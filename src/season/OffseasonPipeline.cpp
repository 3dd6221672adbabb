// The offseason's two drivers and the small steps of their own: startOffseason takes the
// calendar from week 17 to -5, and each simulateOffseason moves it one week on, from -5 up
// to 0, where the next season starts. Between two steps the offseason screens show what the
// last one produced, so every step leaves its lists (OffseasonManager) for them to read.
// The order of the steps matters: redshirts are decided before graduation is, and the
// transfers move before the leaving players are deleted.

#include "season/OffseasonManager.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"
#include "season/WeekSimulator.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace gd {

// ---- The drivers -----------------------------------------------------------------------------

void OffseasonManager::startOffseason()
{
    if (!gameManager || !gameManager->gameInfo || !gameManager->recruitingManager) {
        return;
    }
    GameManager& gm = *gameManager;
    resetPlayers();
    gm.gameInfo->updateWeek(-5);
    gm.recruitingManager->weeklyUpdate();
    gm.recruitingManager->recruitSigning();
    // Before graduation is drawn: a senior who sat out enough of the season is redshirted
    // now and plays another year.
    autoRedshirt();

    // The coaching changes of week 17 stay: the hirings below carry them out.
    jobOffers.clear();
    graduatingPlayers.clear();
    draftPlayers.clear();
    transferingInPlayers.clear();
    transferingOutPlayers.clear();
    notComingBack.clear();
    playerProgressions.clear();

    coachHirings();
    // Each later list leaves out the players of the earlier ones.
    getGraduatingPlayers();
    getDraftPlayers();
    getTransferPlayers();
    playerProgression(true);
    gm.gameInfo->updateTouched(true);
}

bool WeekSimulator::simulateOffseason(GameManager& gm)
{
    if (!gm.gameInfo || !gm.recruitingManager || !gm.offseasonManager || !gm.coachManager) {
        return true;
    }
    GameInfo& info = *gm.gameInfo;
    RecruitingManager& recruiting = *gm.recruitingManager;
    OffseasonManager& offseason = *gm.offseasonManager;

    info.updateWeek(info.week + 1);
    recruiting.clearCallLogWeek();
    pf::log("Coaches: " + formatInt(static_cast<std::int64_t>(gm.coachManager->coaches.size())));

    switch (info.week) {
    case -4:
        status(gm, "Updating recruiting...");
        recruiting.weeklyUpdate();
        status(gm, "House keeping...");
        offseason.clearCoachingChanges();
        offseason.clearProgression();
        status(gm, "Moving transfer players...");
        offseason.moveTransfers();
        status(gm, "Seniors and pro draft players leaving...");
        offseason.playersLeaving();
        status(gm, "Season progression...");
        offseason.advancePlayers();
        status(gm, "Coach progression...");
        offseason.advanceCoaches();
        status(gm, "Recruits committing...");
        recruiting.recruitSigning();
        break;
    case -3:
        offseason.clearTransfers();
        status(gm, "Assigning freshman to teams...");
        recruiting.recruitingOver();
        break;
    case -2:
        status(gm, "Offseason training...");
        offseason.playerProgression(false);
        break;
    case -1:
        status(gm, "House keeping...");
        offseason.clearProgression();
        break;
    case 0:
        status(gm, "Welcoming walk-ons...");
        offseason.addWalkons();
        status(gm, "Cutting extra players...");
        offseason.cutPlayers();
        status(gm, "Starting new season...");
        gm.startSeason(info.season + 1);
        break;
    default:
        break;
    }

    info.updateTouched(true);
    return true;
}

// ---- The small steps -------------------------------------------------------------------------

void OffseasonManager::resetPlayers()
{
    if (!gameManager || !gameManager->playerManager) {
        return;
    }
    for (const auto& entry : gameManager->playerManager->allPlayers) {
        entry.second->resetInjury();
        entry.second->updateStreak(0);
    }
}

void OffseasonManager::autoRedshirt()
{
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager) {
        return;
    }
    GameManager& gm = *gameManager;
    for (const auto& entry : gm.teamManager->allTeams) {
        for (const std::string& uid : entry.second->roster) {
            Player* player = gm.playerManager->getPlayer(uid);
            if (!player || player->redshirt == 1) {
                continue;
            }
            // Four games or fewer keep (or take) the redshirt; more lose it.
            player->redshirt = player->redshirtElligible(gm) ? 2 : 0;
        }
    }
}

void OffseasonManager::advancePlayers()
{
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager) {
        return;
    }
    for (const auto& entry : gameManager->teamManager->allTeams) {
        for (const std::string& uid : entry.second->roster) {
            if (Player* player = gameManager->playerManager->getPlayer(uid)) {
                player->updateYear();
            }
        }
    }
}

void OffseasonManager::advanceCoaches()
{
    if (!gameManager || !gameManager->coachManager) {
        return;
    }
    for (const auto& entry : gameManager->coachManager->coaches) {
        entry.second->updateYear();
    }
}

void OffseasonManager::playerProgression(bool season)
{
    playerProgressions.clear();
    if (!gameManager || !gameManager->playerManager) {
        return;
    }
    playerProgressions.reserve(gameManager->playerManager->allPlayers.size());
    for (const auto& entry : gameManager->playerManager->allPlayers) {
        Player& player = *entry.second;
        // At training the freshmen who just joined from recruiting have nothing to train yet.
        if (!season && player.redshirt == 0 && player.year == 0) {
            continue;
        }
        playerProgressions.push_back(player.calculateProgression(season));
    }
    if (gameManager->gameInfo) {
        gameManager->gameInfo->updateTouched(true);
    }
}

std::vector<OffseasonManager::Progression> OffseasonManager::getProgression(const std::string& teamID,
                                                                            const std::string& position) const
{
    if (!gameManager || !gameManager->playerManager) {
        return {};
    }
    // The sort keys, looked up once: the overall's change, then the current overall.
    struct Row {
        const Progression* progression;
        int change;
        int overall;
    };
    std::vector<Row> rows;
    for (const Progression& progression : playerProgressions) {
        // A record may outlive its player (cut or graduated since): it has no team to show.
        const Player* player = gameManager->playerManager->getPlayer(progression.player);
        if (!player || player->teamID != teamID) {
            continue;
        }
        if (position != "All" && PlayerHelper::positionString(player->position) != position) {
            continue;
        }
        rows.push_back(Row{&progression, PlayerHelper::getStatChange("OVR", progression), player->overall});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.change != b.change) {
            return a.change > b.change;
        }
        return a.overall > b.overall;
    });
    std::vector<Progression> sorted;
    sorted.reserve(rows.size());
    for (const Row& row : rows) {
        sorted.push_back(*row.progression);
    }
    return sorted;
}

} // namespace gd
