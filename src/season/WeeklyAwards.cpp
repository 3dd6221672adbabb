// Players of the week and the MVP race.

#include "league/Award.h"

#include "core/GameInfo.h"
#include "core/OrderedMap.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/Team.h"
#include "season/AwardLists.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace gd {

namespace {

// The three categories of the week, in award-id order (0 OFF, 1 DEF, 2 ST).
constexpr std::array<std::string_view, 3> kWeeklyTypes = {"Offense", "Defense", "SpecialTeams"};

// The best score of a list: what comes first once it is sorted. nullptr for an empty list.
const AwardManager::Score* best(const std::vector<AwardManager::Score>& scores)
{
    const auto it = std::min_element(scores.begin(), scores.end(), AwardManager::ScoreSort{});
    return it != scores.end() ? &*it : nullptr;
}

} // namespace

void AwardManager::getPlayersOfTheWeek()
{
    if (!gameManager || !gameManager->conferenceManager || !gameManager->teamManager ||
        !gameManager->playerManager || !gameManager->statManager) {
        return;
    }
    // Each player is scored from his last game: the kinds' sums (what getScore picks by the
    // kind's name, the same float).
    const auto league = scoreLeague<kWeeklyTypes.size()>(
        *gameManager, gameManager->statManager->lastGameStats,
        [&](Player& player, const PlayerStat& game, std::size_t k) -> std::optional<Score> {
            switch (k) {
            case 0:
                return Score{&player, getOFF(&game)};
            case 1:
                return Score{&player, getDEF(&game)};
            default:
                return Score{&player, getST(&game)};
            }
        },
        [&](const Conference& conference, const AwardScoreLists<kWeeklyTypes.size()>& own) {
            for (std::size_t k = 0; k < own.size(); ++k) {
                if (const Score* winner = best(own[k])) {
                    addConferenceWeekly(static_cast<int>(k), conference.abbreviation, winner->player->uid);
                }
            }
        });
    for (std::size_t k = 0; k < league.size(); ++k) {
        if (const Score* winner = best(league[k])) {
            addLeagueWeekly(static_cast<int>(k), winner->player->uid);
        }
    }
}

std::string AwardManager::seasonMVP() const
{
    const int season = gameManager && gameManager->gameInfo ? gameManager->gameInfo->season : -1;
    for (const auto& winner : awardWinners) {
        for (const std::shared_ptr<Award>& award : winner.second) {
            if (award->type == Award::LEAGUE_YEARLY && award->awardID == 0 && award->season == season) {
                return winner.first;
            }
        }
    }
    return "";
}

void AwardManager::updateMVP()
{
    mvpCandidates.clear();
    if (!gameManager || !gameManager->gameInfo || !gameManager->playerManager ||
        !gameManager->teamManager || !gameManager->conferenceManager) {
        return;
    }
    const GameInfo& info = *gameManager->gameInfo;
    PlayerManager& players = *gameManager->playerManager;
    // Once this season's MVP is named, the race shows only him.
    if (const std::string mvp = seasonMVP(); !mvp.empty()) {
        if (players.getPlayer(mvp)) {
            mvpCandidates.push_back(mvp);
        }
        return;
    }
    std::vector<Score> scores;
    // Players come mostly team by team: the league check of the last team is kept.
    const std::string* lastTeam = nullptr;
    bool lastInLeague = false;
    for (const auto& entry : players.allPlayers) {
        Player& player = *entry.second;
        if (!lastTeam || !UidEqual{}(*lastTeam, player.teamID)) {
            const Team* team = gameManager->teamManager->getTeamByID(player.teamID);
            const Conference* conference =
                team ? gameManager->conferenceManager->getConference(team->conference) : nullptr;
            lastTeam = &player.teamID;
            lastInLeague = conference && !conference->fcs;
        }
        if (!lastInLeague) {
            continue;
        }
        // Without season statistics he scores 0 and stays off the list.
        const PlayerStat* season = statsOf(player, true);
        if (!season) {
            continue;
        }
        const float points = getAll(season);
        if (points > 0.0f) {
            scores.push_back(Score{&player, points});
        }
    }
    // Five on the watch list; only the leader from the yearly awards (week 15) to the
    // end of the season and at the first offseason step (-5).
    const std::size_t wanted = info.week != -5 && info.week <= 14 ? 5 : 1;
    const std::size_t count = std::min(wanted, scores.size());
    std::partial_sort(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(count),
                      scores.end(), ScoreSort{});
    for (std::size_t k = 0; k < count; ++k) {
        mvpCandidates.push_back(scores[k].player->uid);
    }
}

} // namespace gd
