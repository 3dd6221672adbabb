// Completing the campus visits of the week just played: the host earns points scaled by
// how its game went, more after a big win, fewer after a heavy loss, rivalry games more so.
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Matchup.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/TeamGames.h"

namespace gd {

float RecruitingManager::visitFactor(int margin, bool rival)
{
    float factor = 1.0f;
    // A 17-point game (either way) counts as an ordinary one, unlike its neighbours.
    if (margin >= 18) {
        factor = 1.7f;
    } else if (margin >= 7 && margin <= 16) {
        factor = 1.25f;
    } else if (margin <= -18) {
        factor = 0.75f;
    } else if (margin >= -16 && margin <= -7) {
        factor = 0.9f;
    }
    if (rival && margin > 0) {
        factor *= 1.2f;
    } else if (rival && margin < 0) {
        factor *= 0.8f;
    }
    return factor;
}

void RecruitingManager::completeVisits(int week)
{
    GameManager& gm = *gameManager;
    for (const Team* host : gm.teamManager->getTeams(gm.teamManager->getNonFCS())) {
        const TeamRecruiting* board = getRecruiting(host->uid);
        if (!board) {
            continue;
        }
        const auto guests = board->visits.find(week);
        if (guests == board->visits.end()) {
            continue;
        }
        // Points go to the prospect and the board, which must not move the guest list.
        const std::vector<std::string> prospects = [&guests] {
            std::vector<std::string> uids;
            for (const auto& [uid, visit] : guests->second) {
                uids.push_back(uid);
            }
            return uids;
        }();
        const Matchup* game = teamGame(gm, *host, week);
        float factor = 0.0f;
        if (game) {
            // Visits are booked for home games, so this is normally the home margin.
            const bool home = game->homeTeam == host->uid;
            const int margin = home ? game->homeScore - game->awayScore : game->awayScore - game->homeScore;
            const std::string& opponent = home ? game->awayTeam : game->homeTeam;
            factor = visitFactor(margin, gm.rivalryManager->checkRivalry(host->uid, opponent));
        }
        for (const std::string& uid : prospects) {
            const Recruit* recruit = getPlayer(uid);
            if (!recruit || !recruit->committed.empty()) {
                continue;
            }
            // Possible only when the schedule changed after the visit was booked.
            if (!game) {
                pf::log("Recruit visits: " + host->getFullName() + " has no game in week " + formatInt(week));
                continue;
            }
            const int points = static_cast<int>(factor * Rand::randF(100.0f, 250.0f));
            addRecruitPoints(uid, host->uid, points, -1);
        }
    }
    gm.gameInfo->updateTouched(true);
}

} // namespace gd
