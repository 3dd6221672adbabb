// Players of the year and the all-conference and all-national teams.

#include "league/Award.h"

#include "league/Conference.h"
#include "league/Player.h"
#include "season/AwardLists.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace gd {

namespace {

using Score = AwardManager::Score;
using Pos = Player::Position;

// The fifteen yearly score types. The league's player-of-the-year ids follow this order:
// 1 to 3 for the first three, 6 to 17 for the rest.
constexpr std::array<std::string_view, 15> kYearlyTypes = {
    "Offense", "Defense", "SpecialTeams", "QB", "HB", "WR", "TE",
    "OL",      "DL",      "LB",           "CB", "S",  "K",  "P", "Returner"};
constexpr std::size_t kFirstPositionType = 3; // "QB"
constexpr std::size_t kKType = 12;
constexpr std::size_t kPType = 13;

// The position a type's score is restricted to: QB to S count only players of that
// position; kickers, punters, returners and the three units are open to everyone.
constexpr std::array<std::optional<Pos>, 15> kTypePosition = {
    std::nullopt, std::nullopt, std::nullopt, Pos::QB, Pos::HB, Pos::WR, Pos::TE, Pos::OL,
    Pos::DL,      Pos::LB,      Pos::CB,      Pos::S,  std::nullopt, std::nullopt, std::nullopt};

// One position group of an all-star team: its score type and how many make the team.
struct TeamSlot {
    std::size_t type;
    int size;
};
// Filled in this order, the punter before the kicker.
constexpr std::array<TeamSlot, 11> kAllStarTeam = {{
    {3, AwardManager::ALL_QB},
    {4, AwardManager::ALL_HB},
    {5, AwardManager::ALL_WR},
    {6, AwardManager::ALL_TE},
    {7, AwardManager::ALL_OL},
    {8, AwardManager::ALL_DL},
    {9, AwardManager::ALL_LB},
    {10, AwardManager::ALL_CB},
    {11, AwardManager::ALL_S},
    {kPType, AwardManager::ALL_P},
    {kKType, AwardManager::ALL_K},
}};

using ScoreLists = AwardScoreLists<kYearlyTypes.size()>;

void sortAll(ScoreLists& lists)
{
    for (std::vector<Score>& list : lists) {
        std::sort(list.begin(), list.end(), AwardManager::ScoreSort{});
    }
}

// Calls give(uid) for the players of team `t` (0 first, 1 second) at each position, from
// sorted lists: places t*n to t*n+n-1 of a position's list, those that exist.
template <class Give>
void pickTeam(const ScoreLists& lists, int t, Give give)
{
    for (const TeamSlot& slot : kAllStarTeam) {
        const std::vector<Score>& list = lists[slot.type];
        const std::size_t from = static_cast<std::size_t>(t * slot.size);
        const std::size_t to = std::min(list.size(), from + static_cast<std::size_t>(slot.size));
        for (std::size_t place = from; place < to; ++place) {
            give(list[place].player->uid);
        }
    }
}

} // namespace

void AwardManager::assignYearlyAwards()
{
    updateMVP();
    // One MVP a season: a second run of the yearly awards names no second one.
    if (seasonMVP().empty()) {
        const std::vector<Player*> race = getMVPCandidates();
        if (!race.empty()) {
            addLeagueYearly(0, race.front()->uid);
        }
    }
    getPlayersOfTheYear();
}

void AwardManager::getPlayersOfTheYear()
{
    if (!gameManager || !gameManager->conferenceManager || !gameManager->teamManager ||
        !gameManager->playerManager || !gameManager->statManager) {
        return;
    }
    // Each player is scored from his season, for the types of his position.
    ScoreLists league = scoreLeague<kYearlyTypes.size()>(
        *gameManager, gameManager->statManager->seasonStats,
        [&](Player& player, const PlayerStat& season, std::size_t k) -> std::optional<Score> {
            if (kTypePosition[k] && *kTypePosition[k] != player.position) {
                return std::nullopt;
            }
            return getScore(player, kYearlyTypes[k], &season);
        },
        [&](const Conference& conference, ScoreLists& own) {
            sortAll(own);
            for (std::size_t k = 0; k < kFirstPositionType; ++k) {
                if (!own[k].empty()) {
                    addConferenceYearly(static_cast<int>(k), conference.abbreviation, own[k].front().player->uid);
                }
            }
            for (int t = 0; t < 2; ++t) {
                pickTeam(own, t, [&](const std::string& uid) {
                    addConferenceYearly(3 + t, conference.abbreviation, uid);
                });
            }
        });
    sortAll(league);
    for (std::size_t k = 0; k < kYearlyTypes.size(); ++k) {
        if (league[k].empty()) {
            continue;
        }
        const int id = k < kFirstPositionType ? static_cast<int>(k) + 1 : static_cast<int>(k) + 3;
        addLeagueYearly(id, league[k].front().player->uid);
    }
    for (int t = 0; t < 2; ++t) {
        pickTeam(league, t, [&](const std::string& uid) { addLeagueYearly(4 + t, uid); });
    }
}

} // namespace gd
