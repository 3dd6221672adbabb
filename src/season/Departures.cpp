// Who leaves at the end of the season: graduating seniors, early entrants to the pro draft
// and backups who transfer, and the week -4 step that moves the transfers and deletes the
// rest. All draws are Rand's over [min, max); which draws happen, and in what order, is
// part of the rules, so every roll below is made even where its outcome cannot matter.

#include "season/OffseasonManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "league/Award.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace gd {

namespace {

using Pos = Player::Position;

// Only the best this many draft candidates by score roll at all.
constexpr std::size_t kDraftPool = 150;
// A candidate at rank i (from 0) declares only when i is below randInt(0, kDraftRankDraw).
constexpr int kDraftRankDraw = 170;
// Transfers below this overall are not wanted elsewhere.
constexpr int kTransferOverall = 66;

// Per position: the draft roll (randF(0, 100)) that declares, the chart depth from which a
// backup may transfer and the transfer roll that lets him. ATH and RET have no entry: they
// never declare and stand on no chart.
struct LeavingRule {
    float draft;
    int transferDepth;
    float transfer;
};

const LeavingRule* leavingRule(Pos position)
{
    static constexpr std::array<LeavingRule, 11> kRules = {{
        {60.0f, 1, 10.0f}, // QB
        {40.0f, 2, 15.0f}, // HB
        {30.0f, 3, 15.0f}, // WR
        {50.0f, 1, 20.0f}, // TE
        {40.0f, 4, 20.0f}, // OL
        {40.0f, 4, 20.0f}, // DL
        {55.0f, 4, 20.0f}, // LB
        {55.0f, 2, 20.0f}, // CB
        {55.0f, 2, 15.0f}, // S
        {98.5f, 1, 5.0f},  // K
        {98.5f, 1, 5.0f},  // P
    }};
    const int index = static_cast<int>(position);
    return index >= 0 && index < static_cast<int>(kRules.size()) ? &kRules[static_cast<std::size_t>(index)]
                                                                    : nullptr;
}

// A freshman leaves his chart only when randF(0, 100) is above the first, a sophomore
// above the second; older players need no class roll.
constexpr float kFreshmanStays = 85.0f;
constexpr float kSophomoreStays = 50.0f;

bool contains(const std::vector<std::string>& uids, const std::string& uid)
{
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

// Keeps a destination by how crowded his position is there: `better` players at least as
// good as him on that chart.
bool keepsDestination(int better)
{
    const float roll = Rand::randF(0.0f, 100.0f);
    if (better == 0) {
        return roll <= 50.0f;
    }
    if (better == 1) {
        return roll <= 80.0f;
    }
    return roll <= 25.0f;
}

// Team::getDepthChartPosition for every player of one team with the same players ignored:
// each chart's places are counted once, in one walk, instead of once per player. `ignore`
// is drawn from `leaving`, so a uid that is not leaving needs no look at it.
class ChartPlaces {
public:
    ChartPlaces(const Team& team, const std::unordered_set<std::string>& leaving, const std::vector<std::string>& ignore)
        : team_(team), leaving_(leaving), ignore_(ignore)
    {
    }

    int of(const Player& player)
    {
        const std::string code = PlayerHelper::positionString(player.position);
        const int index = Team::depthChartIndex(code);
        if (index < 0) {
            return -1; // no such chart
        }
        Places& places = charts_[static_cast<std::size_t>(index)];
        if (!places.known) {
            places.known = true;
            places.chart = team_.findChart(code);
            if (places.chart) {
                int place = 0;
                places.before.reserve(places.chart->size());
                for (const std::string& uid : *places.chart) {
                    places.before.push_back(place);
                    if (!leaving_.contains(uid) || std::find(ignore_.begin(), ignore_.end(), uid) == ignore_.end()) {
                        ++place;
                    }
                }
            }
        }
        if (!places.chart) {
            return -1;
        }
        const auto found = std::find(places.chart->begin(), places.chart->end(), player.uid);
        return found == places.chart->end() ? -1 : places.before[static_cast<std::size_t>(found - places.chart->begin())];
    }

private:
    struct Places {
        bool known = false;
        const std::vector<std::string>* chart = nullptr;
        std::vector<int> before; // per entry: the entries not ignored ahead of it
    };

    const Team& team_;
    const std::unordered_set<std::string>& leaving_;
    const std::vector<std::string>& ignore_;
    std::array<Places, Team::depthChartPositions.size()> charts_;
};

// How many players of a team's chart are at least as good as a transfer: asked of every
// league team for every transfer. Each chart's overalls (its registered players') are kept
// sorted until a move changes that chart: the player's old team loses him from every chart,
// his new team's chart of his position is rebuilt. Overalls do not change meanwhile.
class ChartOveralls {
public:
    explicit ChartOveralls(const PlayerManager& players, std::size_t teams) : players_(players), charts_(teams) {}

    int atLeast(const Team& team, std::size_t teamIndex, const std::string& code, int overall)
    {
        const int index = Team::depthChartIndex(code);
        if (index < 0) {
            return count(team, code, overall); // no chart of the usual codes: nothing to keep
        }
        Sorted& sorted = charts_[teamIndex][static_cast<std::size_t>(index)];
        if (!sorted.known) {
            sorted.known = true;
            sorted.overalls.clear();
            if (const auto chart = team.depthChart.find(code); chart != team.depthChart.end()) {
                for (const std::string& mateID : chart->second) {
                    if (const Player* mate = players_.getPlayer(mateID)) {
                        sorted.overalls.push_back(mate->overall);
                    }
                }
            }
            std::sort(sorted.overalls.begin(), sorted.overalls.end());
        }
        const auto first = std::lower_bound(sorted.overalls.begin(), sorted.overalls.end(), overall);
        return static_cast<int>(sorted.overalls.end() - first);
    }

    void forget(std::size_t teamIndex)
    {
        for (Sorted& sorted : charts_[teamIndex]) {
            sorted.known = false;
        }
    }

    void forget(std::size_t teamIndex, const std::string& code)
    {
        if (const int index = Team::depthChartIndex(code); index >= 0) {
            charts_[teamIndex][static_cast<std::size_t>(index)].known = false;
        }
    }

private:
    struct Sorted {
        bool known = false;
        std::vector<int> overalls; // ascending
    };

    int count(const Team& team, const std::string& code, int overall) const
    {
        int better = 0;
        if (const auto chart = team.depthChart.find(code); chart != team.depthChart.end()) {
            for (const std::string& mateID : chart->second) {
                const Player* mate = players_.getPlayer(mateID);
                if (mate && mate->overall >= overall) {
                    ++better;
                }
            }
        }
        return better;
    }

    const PlayerManager& players_;
    std::vector<std::array<Sorted, Team::depthChartPositions.size()>> charts_;
};

} // namespace

void OffseasonManager::getGraduatingPlayers()
{
    graduatingPlayers.clear();
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager) {
        return;
    }
    const PlayerManager& players = *gameManager->playerManager;
    for (const auto& entry : gameManager->teamManager->allTeams) {
        for (const std::string& uid : entry.second->roster) {
            const Player* player = players.getPlayer(uid);
            if (player && player->year > 2 && player->redshirt != 2) {
                graduatingPlayers.push_back(uid);
            }
        }
    }
}

void OffseasonManager::getDraftPlayers()
{
    draftPlayers.clear();
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager ||
        !gameManager->awardManager) {
        return;
    }
    const PlayerManager& players = *gameManager->playerManager;
    const AwardManager& awards = *gameManager->awardManager;
    const std::unordered_set<std::string> graduating(graduatingPlayers.begin(), graduatingPlayers.end());

    std::vector<AwardManager::Score> candidates;
    for (const auto& entry : gameManager->teamManager->allTeams) {
        for (const std::string& uid : entry.second->roster) {
            Player* player = players.getPlayer(uid);
            if (!player || graduating.contains(uid)) {
                continue;
            }
            const AwardManager::Score score = awards.getScore(*player, "All", true);
            const bool eligible = player->year >= 2 || (player->year == 1 && player->redshirt == 1);
            if (score.points > 0.0f && eligible) {
                candidates.push_back(score);
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), AwardManager::ScoreSort());

    const std::size_t rolled = std::min(kDraftPool, candidates.size());
    for (std::size_t i = 0; i < rolled; ++i) {
        const Player& player = *candidates[i].player;
        const float roll = Rand::randF(0.0f, 100.0f);
        const int rank = Rand::randInt(0, kDraftRankDraw);
        const LeavingRule* rule = leavingRule(player.position);
        if (rule && roll >= rule->draft && static_cast<int>(i) < rank) {
            draftPlayers.push_back(player.uid);
        }
    }
}

void OffseasonManager::getTransferPlayers()
{
    transferingOutPlayers.clear();
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager) {
        return;
    }
    const PlayerManager& players = *gameManager->playerManager;
    std::unordered_set<std::string> leaving(graduatingPlayers.begin(), graduatingPlayers.end());
    leaving.insert(draftPlayers.begin(), draftPlayers.end());

    for (const auto& entry : gameManager->teamManager->allTeams) {
        const Team& team = *entry.second;
        // The leaving players of this team only, so that the chart walk stays short.
        std::vector<std::string> ignore;
        for (const std::string& uid : team.roster) {
            if (leaving.contains(uid)) {
                ignore.push_back(uid);
            }
        }

        ChartPlaces places(team, leaving, ignore);
        std::vector<const Player*> candidates;
        for (const std::string& uid : team.roster) {
            const Player* player = players.getPlayer(uid);
            if (!player || player->redshirt == 2) {
                continue;
            }
            const LeavingRule* rule = leavingRule(player->position);
            const int depth = places.of(*player);
            if (!rule || depth < rule->transferDepth || Rand::randF(0.0f, 100.0f) < rule->transfer) {
                continue;
            }
            if (player->year == 0 && !(Rand::randF(0.0f, 100.0f) > kFreshmanStays)) {
                continue;
            }
            if (player->year == 1 && !(Rand::randF(0.0f, 100.0f) > kSophomoreStays)) {
                continue;
            }
            if (player->overall < kTransferOverall || leaving.contains(uid)) {
                continue;
            }
            candidates.push_back(player);
        }

        std::sort(candidates.begin(), candidates.end(),
                  [](const Player* a, const Player* b) { return a->overall > b->overall; });
        const auto k = static_cast<std::size_t>(Rand::rand(2, 5));
        const std::size_t leavingCount = std::min(k, candidates.size());
        for (std::size_t i = leavingCount; i > 0; --i) {
            transferingOutPlayers.push_back(candidates[i - 1]->uid);
        }
    }
}

void OffseasonManager::moveTransfers()
{
    if (!gameManager || !gameManager->teamManager || !gameManager->playerManager) {
        return;
    }
    GameManager& gm = *gameManager;
    TeamManager& teams = *gm.teamManager;
    PlayerManager& players = *gm.playerManager;
    const ConferenceManager* conferences = gm.conferenceManager;

    // The teams a transfer may choose from, in league order; no move changes a conference.
    std::vector<Team*> destinations;
    for (const auto& entry : teams.allTeams) {
        const Conference* conference = conferences ? conferences->getConference(entry.second->conference) : nullptr;
        if (!conference || !conference->fcs) {
            destinations.push_back(entry.second.get());
        }
    }

    std::vector<Team*> fallback;
    for (const std::string& uid : teams.getNonFCS()) {
        if (Team* team = teams.getTeamByID(uid)) {
            fallback.push_back(team);
        }
    }

    ChartOveralls chartOveralls(players, destinations.size());
    const auto destinationIndex = [&destinations](const Team* team) {
        return static_cast<std::size_t>(std::find(destinations.begin(), destinations.end(), team) - destinations.begin());
    };

    for (const std::string& uid : transferingOutPlayers) {
        Player* player = players.getPlayer(uid);
        Team* old = player ? teams.getTeamByID(player->teamID) : nullptr;
        if (!old) {
            continue; // deleted, or no longer on a team since the list was drawn
        }
        // The fallback draw below ends only on a league team other than his own.
        if (std::none_of(fallback.begin(), fallback.end(), [old](const Team* team) { return team != old; })) {
            pf::log("Transfer: no other league team for " + player->uid);
            continue;
        }
        players.leaveTeam(*player);
        if (const std::size_t index = destinationIndex(old); index < destinations.size()) {
            chartOveralls.forget(index);
        }

        const std::string code = PlayerHelper::positionString(player->position);
        std::vector<Team*> kept;
        for (std::size_t index = 0; index < destinations.size(); ++index) {
            Team& team = *destinations[index];
            if (&team == old) {
                continue;
            }
            if (keepsDestination(chartOveralls.atLeast(team, index, code, player->overall))) {
                kept.push_back(&team);
            }
        }

        Team* destination = nullptr;
        if (!kept.empty()) {
            destination = kept[static_cast<std::size_t>(Rand::rand(0, static_cast<int>(kept.size())))];
        } else {
            while (!destination || destination == old) {
                destination = fallback[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(fallback.size())))];
            }
        }

        destination->addPlayer(gm, *player);
        destination->resetDepthChart(gm, code);
        if (const std::size_t index = destinationIndex(destination); index < destinations.size()) {
            chartOveralls.forget(index, code);
        }
        player->setNumber(0);
        TeamManager::setNumber(gm, *destination, *player);

        Transfer transfer;
        transfer.player = player->uid;
        transfer.oldTeamID = old->uid;
        transfer.newTeamID = destination->uid;
        transferingInPlayers.push_back(std::move(transfer));
    }

    if (gm.gameInfo) {
        gm.gameInfo->updateTouched(true);
    }
}

void OffseasonManager::playersLeaving()
{
    if (!gameManager || !gameManager->playerManager || !gameManager->teamManager) {
        return;
    }
    GameManager& gm = *gameManager;
    PlayerManager& players = *gm.playerManager;
    // A repeated or already deleted uid finds nobody.
    std::vector<std::string> leaving = draftPlayers;
    leaving.insert(leaving.end(), graduatingPlayers.begin(), graduatingPlayers.end());
    players.removePlayers(leaving);
    graduatingPlayers.clear();
    draftPlayers.clear();
    transferingOutPlayers.clear();
    notComingBack.clear();
    for (const auto& entry : gm.teamManager->allTeams) {
        entry.second->resetDepthChart(gm);
    }
}

void OffseasonManager::clearTransfers()
{
    transferingInPlayers.clear();
}

std::vector<OffseasonManager::Transfer> OffseasonManager::getTransfers(const std::string& teamID) const
{
    std::vector<Transfer> transfers;
    const PlayerManager* players = gameManager ? gameManager->playerManager : nullptr;
    if (!players) {
        return transfers;
    }
    std::vector<std::pair<int, const Transfer*>> byOverall;
    for (const Transfer& transfer : transferingInPlayers) {
        const Player* player = players->getPlayer(transfer.player);
        if (player && transfer.newTeamID == teamID) {
            byOverall.emplace_back(player->overall, &transfer);
        }
    }
    std::sort(byOverall.begin(), byOverall.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    transfers.reserve(byOverall.size());
    for (const auto& entry : byOverall) {
        transfers.push_back(*entry.second);
    }
    return transfers;
}

std::vector<OffseasonManager::PlayerLeaving> OffseasonManager::getPlayersLeaving(const std::string& teamID) const
{
    std::vector<PlayerLeaving> leaving;
    const PlayerManager* players = gameManager ? gameManager->playerManager : nullptr;
    if (!players || !gameManager->teamManager || !gameManager->teamManager->getTeamByID(teamID)) {
        return leaving;
    }
    struct Entry {
        PlayerLeaving leaving;
        int overall;
    };
    std::vector<Entry> entries;
    const std::pair<const std::vector<std::string>*, int> lists[] = {
        {&graduatingPlayers, PlayerLeaving::Graduating},
        {&draftPlayers, PlayerLeaving::Draft},
        {&transferingOutPlayers, PlayerLeaving::Transferring}};
    for (const auto& [uids, type] : lists) {
        for (const std::string& uid : *uids) {
            const Player* player = players->getPlayer(uid);
            if (!player || player->teamID != teamID) {
                continue;
            }
            PlayerLeaving entry;
            entry.type = type;
            entry.player = uid;
            entry.talkedTo = talkedTo(*player);
            entries.push_back(Entry{std::move(entry), player->overall});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.leaving.type != b.leaving.type) {
            return a.leaving.type > b.leaving.type;
        }
        return a.overall > b.overall;
    });
    leaving.reserve(entries.size());
    for (Entry& entry : entries) {
        leaving.push_back(std::move(entry.leaving));
    }
    return leaving;
}

bool OffseasonManager::talkedTo(const Player& player) const
{
    return contains(notComingBack, player.uid);
}

void OffseasonManager::updateTalkedTo(const Player& player)
{
    notComingBack.push_back(player.uid);
}

void OffseasonManager::removePlayer(const Player& player)
{
    for (std::vector<std::string>* list : {&draftPlayers, &transferingOutPlayers}) {
        const auto it = std::find(list->begin(), list->end(), player.uid);
        if (it != list->end()) {
            list->erase(it);
            return;
        }
    }
}

} // namespace gd
