// The recruiting calendar's own steps: the weekly update, the season reset of the boards,
// the weekly trim of the call log, and the end of recruiting at week -3.
//
// Who calls what, with the week current while the steps run:
//   season start (week 0): resetScouting; createClass; weeklyReset of every board
//   hub's start-season step (week 0) and each week W = 1..16 before its games: weeklyUpdate
//   after week W's games, the week now W + 1: clearCallLogWeek; completeVisits(W) for
//     W <= 13; recruitSigning
//   start of the offseason (week -5): weeklyUpdate; recruitSigning
//   offseason step to -4: clearCallLogWeek; weeklyUpdate ... recruitSigning
//   offseason step to -3: clearCallLogWeek; recruitingOver
//   offseason steps to -2, -1 and 0: clearCallLogWeek
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Team.h"
#include "platform/Log.h"

namespace gd {

void RecruitingManager::weeklyUpdate()
{
    for (const auto& [uid, board] : teams) {
        board->weeklyReset();
    }
    cpuRecruiting();
    gameManager->gameInfo->updateTouched(true);
}

void RecruitingManager::resetScouting()
{
    for (const auto& [uid, board] : teams) {
        if (const Team* team = gameManager->teamManager->getTeamByID(uid)) {
            board->reset(*gameManager, *team);
        }
    }
}

void RecruitingManager::clearCallLogWeek()
{
    const int week = gameManager->gameInfo->week;
    const int lastWeek = week == -5 ? 17 : week - 1;
    std::erase_if(callLog, [week, lastWeek](const RecruitingCallLog& call) {
        return call.week != week && call.week != lastWeek;
    });
}

void RecruitingManager::recruitingOver()
{
    assignTeams();
    deleteTeamless();
    for (const Team* team : gameManager->teamManager->getTeams(gameManager->teamManager->getNonFCS())) {
        if (TeamRecruiting* board = getRecruiting(team->uid)) {
            board->reset(*gameManager, *team);
        }
    }
    clearRecruits();
}

void RecruitingManager::assignTeams()
{
    GameManager& gm = *gameManager;
    for (Team* team : gm.teamManager->getTeams(gm.teamManager->getNonFCS())) {
        const TeamRecruiting* board = getRecruiting(team->uid);
        if (board) {
            std::vector<int> numbers;
            numbers.reserve(team->roster.size() + board->commits.size());
            for (const std::string& uid : team->roster) {
                if (const Player* player = gm.playerManager->getPlayer(uid)) {
                    numbers.push_back(player->number);
                }
            }
            for (const std::string& uid : board->commits) {
                Player* player = gm.playerManager->getPlayer(uid);
                if (!player) {
                    continue;
                }
                player->setNumber(TeamManager::getNumber(*player, numbers));
                team->addPlayer(gm, *player);
            }
        }
        team->resetDepthChart(gm);
    }
}

void RecruitingManager::deleteTeamless()
{
    // A class leaves some two thousand prospects behind: delete them in one registry pass.
    std::vector<std::string> gone;
    for (const auto& [uid, recruit] : recruits) {
        if (recruit->committed.empty() && gameManager->playerManager->getPlayer(uid)) {
            gone.push_back(uid);
        }
    }
    gameManager->playerManager->removePlayers(gone);
    pf::log("Deleted: " + formatInt(static_cast<int>(gone.size())));
}

} // namespace gd
