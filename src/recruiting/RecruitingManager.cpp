/*
 * Holds the boards, the class and the call log, and does the basic work on them: emptying, lookup
 * and changes of points. The maps own their records and the lookups lend plain pointers, which end
 * when a record is replaced or its map is emptied. Points are kept on both the prospect and the
 * board, so they should be changed through the methods here that reach both. Boards have to be set
 * up first, as without one no points are given.
 */
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/Team.h"

#include <cstdlib>

namespace gd {

void RecruitingManager::start()
{
    Helper::start();
    initialize();
}

void RecruitingManager::initialize()
{
    teams.clear();
    recruits.clear();
    callLog.clear();
}

void RecruitingManager::clear()
{
    initialize();
}

void RecruitingManager::clearRecruits()
{
    recruits.clear();
    callLog.clear();
}

// Replaces a board that is already there, which ends pointers to it, but removes none of other
// teams; hence the clear beforehand.
void RecruitingManager::setupTeams()
{
    for (const Team* team : gameManager->teamManager->getTeams(gameManager->teamManager->getNonFCS())) {
        teams.insert_or_assign(team->uid, std::make_unique<TeamRecruiting>(team->uid));
    }
}

TeamRecruiting* RecruitingManager::getRecruiting(const std::string& teamID) const
{
    const auto found = teams.find(teamID);
    return found == teams.end() ? nullptr : found->second.get();
}

Recruit* RecruitingManager::getPlayer(const std::string& playerID) const
{
    const auto found = recruits.find(playerID);
    return found == recruits.end() ? nullptr : found->second.get();
}

std::vector<std::string> RecruitingManager::getRecruits(int star) const
{
    std::vector<std::string> uids;
    for (const auto& [uid, recruit] : recruits) {
        if (recruit->stars == star) {
            uids.push_back(uid);
        }
    }
    return uids;
}

std::vector<Recruit*> RecruitingManager::getScoutedRecruits(const std::string& teamID) const
{
    std::vector<Recruit*> scouted;
    const TeamRecruiting* board = getRecruiting(teamID);
    if (!board) {
        return scouted;
    }
    for (const auto& [uid, recruit] : recruits) {
        const Player* player = gameManager->playerManager->getPlayer(uid);
        // A prospect whose player is gone is passed over, since his state is read from the player
        // and not from the record.
        if (player && board->statesScouted.contains(player->state)) {
            scouted.push_back(recruit.get());
        }
    }
    return scouted;
}

void RecruitingManager::addRecruitPoints(const std::string& playerID, const std::string& teamID, int points,
                                         int category)
{
    addRecruitPoints(playerID, teamID, points, category, getPlayer(playerID), getRecruiting(teamID));
}

void RecruitingManager::addRecruitPoints(const std::string& playerID, const std::string& teamID, int points,
                                         int category, Recruit* recruit, TeamRecruiting* board)
{
    // Both sides must exist before either is touched, so points never end up on one side only.
    if (!board || !recruit) {
        return;
    }
    board->addRecruitPoints(playerID, points);
    recruit->addRecruitPoints(teamID, points);
    if (category >= 0) {
        recruit->addCategory(teamID, category);
        board->addCategory(playerID, category);
    }
    gameManager->gameInfo->updateTouched(true);
}

void RecruitingManager::removePoints(const std::string& teamID, const std::string& playerID)
{
    // Each side is looked up on its own, so an entry is still dropped from one when the other no
    // longer exists.
    if (Recruit* recruit = getPlayer(playerID)) {
        recruit->removePoints(teamID);
    }
    if (TeamRecruiting* board = getRecruiting(teamID)) {
        board->removePoints(playerID);
    }
}

// Both parts carry the sign: -125 splits into -2 and -5 and gives "-2h:-05m". Below an hour the
// hours are 0 and only the rest shows, without a leading zero.
std::string RecruitingManager::time(int minutes)
{
    const int hours = minutes / 60;   // truncated toward zero
    const int rest = minutes % 60;    // carries the sign of `minutes`
    if (hours == 0) {
        return formatInt(rest) + "m";
    }
    const int shown = std::abs(rest);
    return formatInt(hours) + "h:" + (rest < 0 ? "-" : "") + (shown < 10 ? "0" : "") + formatInt(shown) + "m";
}

} // namespace gd
