// Depth charts: building and sorting the fifteen charts, the user's reordering and the
// depth-chart line, the computer's redshirts, the chart check, and the pickers and the
// substitution roll the game simulation calls before every play.
//
// Sections: [charts] lookup and building; [order] sorting and reordering; [line] the
// depth-chart line; [redshirt] computer redshirts and the chart check; [pickers] who goes
// in; [grades] playing time.

#include "league/Team.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "core/Split.h"
#include "core/Trim.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace gd {

namespace {

using Chart = std::vector<std::string>;

// ---- [charts] ------------------------------------------------------------------------------

constexpr int kChartCount = static_cast<int>(Team::depthChartPositions.size());

// The index of a chart code in depthChartPositions, or -1.
int chartIndex(std::string_view code)
{
    return Team::depthChartIndex(code);
}

// The chart of a code, or nullptr for an unknown code. The map holds the codes in
// depthChartPositions order, so the index finds it without hashing; the key check keeps a
// map that was rebuilt some other way working.
const Chart* chartOf(const Team& team, std::string_view code)
{
    const int index = chartIndex(code);
    if (index < 0) {
        return nullptr;
    }
    if (static_cast<std::size_t>(index) < team.depthChart.size()) {
        const auto& entry = team.depthChart.values_container()[static_cast<std::size_t>(index)];
        if (entry.first == code) {
            return &entry.second;
        }
    }
    const auto found = team.depthChart.find(std::string(code));
    return found == team.depthChart.end() ? nullptr : &found->second;
}

Chart* chartOf(Team& team, std::string_view code)
{
    return const_cast<Chart*>(chartOf(static_cast<const Team&>(team), code));
}

} // namespace

const std::vector<std::string>* Team::findChart(std::string_view code) const
{
    return chartOf(*this, code);
}

namespace {

Player* lookUp(const GameManager& gm, const std::string& uid)
{
    return gm.playerManager ? gm.playerManager->getPlayer(uid) : nullptr;
}

using ChartMask = std::uint16_t;

constexpr ChartMask bit(std::string_view code)
{
    for (std::size_t i = 0; i < Team::depthChartPositions.size(); ++i) {
        if (Team::depthChartPositions[i] == code) {
            return static_cast<ChartMask>(1u << i);
        }
    }
    return 0;
}

// The charts a player of this position stands on: his own code; kickers and punters both
// kicking charts; backs and receivers the return charts; every skill player but the
// quarterback the coverage ("ST") and hands teams. Linemen and quarterbacks stay off them.
ChartMask chartsOf(Player::Position position)
{
    using P = Player::Position;
    constexpr ChartMask returns = bit("KR") | bit("PR");
    constexpr ChartMask teams = bit("ST") | bit("Hands");
    switch (position) {
    case P::QB:
        return bit("QB");
    case P::HB:
        return bit("HB") | returns | teams;
    case P::WR:
        return bit("WR") | returns | teams;
    case P::TE:
        return bit("TE") | teams;
    case P::OL:
        return bit("OL");
    case P::DL:
        return bit("DL");
    case P::LB:
        return bit("LB") | teams;
    case P::CB:
        return bit("CB") | returns | teams;
    case P::S:
        return bit("S") | returns | teams;
    case P::K:
    case P::P:
        return bit("K") | bit("P");
    case P::ATH:
    case P::RET:
        break;
    }
    return 0;
}

bool onRoster(const Team& team, std::string_view uid)
{
    return std::find(team.roster.begin(), team.roster.end(), uid) != team.roster.end();
}

// Keeps a chart to its rule: only roster players, each once.
Chart rosterOnly(const Team& team, const std::vector<std::string_view>& uids)
{
    Chart chart;
    chart.reserve(uids.size());
    for (const std::string_view uid : uids) {
        if (onRoster(team, uid) && std::find(chart.begin(), chart.end(), uid) == chart.end()) {
            chart.emplace_back(uid);
        }
    }
    return chart;
}

bool redshirting(const Player* player)
{
    return player && player->redshirt == 2;
}

// ---- [redshirt] ----------------------------------------------------------------------------

// Players not redshirting this season each chart needs before a game.
int chartMinimum(std::string_view code)
{
    struct Row {
        std::string_view code;
        int minimum;
    };
    static constexpr Row kRows[] = {
        {"QB", 1}, {"HB", 2}, {"WR", 3}, {"TE", 1}, {"OL", 4}, {"DL", 4}, {"LB", 3}, {"CB", 2},
        {"S", 2},  {"K", 1},  {"P", 1},  {"KR", 11}, {"PR", 11}, {"ST", 11}, {"Hands", 11},
    };
    for (const Row& row : kRows) {
        if (row.code == code) {
            return row.minimum;
        }
    }
    return 0;
}

// ---- [pickers] -----------------------------------------------------------------------------

// The first roster player passing checkElligble, best at `position` first and the earlier
// on the roster on ties: the head of byOverall without building it.
Player* bestOffChart(const GameManager& gm, const Team& team, const Team::OffLimits& offLimits,
                     std::string_view position)
{
    Player* best = nullptr;
    int bestOverall = INT_MIN;
    for (const std::string& uid : team.roster) {
        Player* player = lookUp(gm, uid);
        if (!player || !Team::checkElligble(*player, offLimits)) {
            continue;
        }
        const int overall = player->getOverall(position);
        if (overall > bestOverall) {
            best = player;
            bestOverall = overall;
        }
    }
    return best;
}

// Appends up to `number` players for one chart, walking it from `offset` and then topping
// up from the whole roster; every player taken joins `offLimits`.
void pickInto(const GameManager& gm, const Team& team, std::string_view position, int number, int offset,
              Team::OffLimits& offLimits, std::vector<Player*>& result)
{
    if (number <= 0) {
        return;
    }
    int taken = 0;
    if (const Chart* chart = chartOf(team, position)) {
        const std::size_t size = chart->size();
        for (std::size_t i = static_cast<std::size_t>(std::max(offset, 0)); i < size && taken < number; ++i) {
            Player* player = lookUp(gm, (*chart)[i]);
            if (player && Team::checkElligble(*player, offLimits)) {
                result.push_back(player);
                offLimits.insert(player);
                ++taken;
            }
        }
    }
    for (; taken < number; ++taken) {
        Player* player = bestOffChart(gm, team, offLimits, position);
        if (!player) {
            return; // nobody left on the whole roster
        }
        result.push_back(player);
        offLimits.insert(player);
    }
}

} // namespace

// ---- [charts] ------------------------------------------------------------------------------

bool Team::OffLimits::contains(const Player* player) const
{
    for (std::size_t i = 0; i < inlineCount_; ++i) {
        if (inline_[i] == player) {
            return true;
        }
    }
    return std::find(spill_.begin(), spill_.end(), player) != spill_.end();
}

void Team::OffLimits::insert(const Player* player)
{
    if (!player || contains(player)) {
        return;
    }
    if (inlineCount_ < kInline) {
        inline_[inlineCount_++] = player;
    } else {
        spill_.push_back(player);
    }
}

void Team::initializeDepthChart()
{
    for (const std::string_view code : depthChartPositions) {
        depthChart.insert({std::string(code), {}}); // an existing chart stays as it is
    }
}

namespace {

// A chart entry while its chart is sorted, its key looked up once: the players who may play
// first, the redshirting (and anyone not registered) last; then the better overall at the
// chart's code first. `index` is where the uid stands in the list being sorted.
struct Ranked {
    std::uint32_t index;
    bool last;
    int overall;
};

// Stable, so that equal players keep their roster order from run to run. A stable sort's
// result is fixed by the keys and the starting order alone, so sorting these small records
// and then placing the uids gives the order sorting the uids themselves would.
void sortRanked(std::span<Ranked> entries)
{
    const auto before = [](const Ranked& a, const Ranked& b) {
        if (a.last != b.last) {
            return !a.last;
        }
        return a.overall > b.overall;
    };
    // Most charts hold a dozen players or fewer: an insertion sort (stable: an entry only
    // passes those it strictly goes before) spares stable_sort's buffer.
    constexpr std::size_t kShort = 24;
    if (entries.size() > kShort) {
        std::stable_sort(entries.begin(), entries.end(), before);
        return;
    }
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const Ranked entry = entries[i];
        std::size_t k = i;
        for (; k > 0 && before(entry, entries[k - 1]); --k) {
            entries[k] = entries[k - 1];
        }
        entries[k] = entry;
    }
}

} // namespace

void Team::resetDepthChart(GameManager& gm, std::string_view position)
{
    const bool all = position == "ALL";
    ChartMask emptied = 0;
    if (all) {
        emptied = static_cast<ChartMask>((1u << kChartCount) - 1u);
    } else if (const int index = chartIndex(position); index >= 0) {
        emptied = static_cast<ChartMask>(1u << index);
    }
    if (emptied == 0) {
        return;
    }
    std::array<Chart*, depthChartPositions.size()> charts{};
    ChartMask present = 0; // the emptied charts the team has
    for (int i = 0; i < kChartCount; ++i) {
        if (emptied & (1u << i)) {
            charts[static_cast<std::size_t>(i)] = chartOf(*this, depthChartPositions[static_cast<std::size_t>(i)]);
            if (charts[static_cast<std::size_t>(i)]) {
                present = static_cast<ChartMask>(present | (1u << i));
            }
        }
    }
    // Each roster player is looked up once and ranked on every chart he stands on, the
    // charts' entries laid out one chart after the other in roster order; then each chart
    // is sorted as sortDepthChart sorts it (the same players with the same keys: nothing
    // changes in between) and written back.
    struct Placed {
        std::uint32_t rosterIndex;
        const Player* player;
        ChartMask on;
    };
    std::vector<Placed> placed;
    placed.reserve(roster.size());
    std::array<std::uint32_t, depthChartPositions.size() + 1> start{};
    for (std::size_t r = 0; r < roster.size(); ++r) {
        const Player* player = lookUp(gm, roster[r]);
        if (!player) {
            continue;
        }
        const auto on = static_cast<ChartMask>(chartsOf(player->position) & present);
        if (on == 0) {
            continue;
        }
        placed.push_back({static_cast<std::uint32_t>(r), player, on});
        for (unsigned rest = on; rest != 0; rest &= rest - 1) {
            ++start[static_cast<std::size_t>(std::countr_zero(rest)) + 1];
        }
    }
    for (std::size_t i = 0; i < depthChartPositions.size(); ++i) {
        start[i + 1] += start[i];
    }
    std::vector<Ranked> ranked(start.back());
    std::array<std::uint32_t, depthChartPositions.size()> next{};
    std::copy(start.begin(), start.end() - 1, next.begin());
    for (const Placed& entry : placed) {
        for (unsigned rest = entry.on; rest != 0; rest &= rest - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(rest));
            ranked[next[i]++] =
                Ranked{entry.rosterIndex, entry.player->redshirt == 2, entry.player->getOverall(depthChartPositions[i])};
        }
    }
    for (std::size_t i = 0; i < depthChartPositions.size(); ++i) {
        Chart* chart = charts[i];
        if (!chart) {
            continue;
        }
        const std::span<Ranked> entries(ranked.data() + start[i], start[i + 1] - start[i]);
        sortRanked(entries);
        chart->resize(entries.size()); // the uids are assigned over the old ones
        for (std::size_t k = 0; k < entries.size(); ++k) {
            (*chart)[k] = roster[entries[k].index];
        }
    }
}

// ---- [order] -------------------------------------------------------------------------------

void Team::sortDepthChart(GameManager& gm, std::string_view position)
{
    Chart* chart = chartOf(*this, position);
    if (!chart) {
        return;
    }
    std::vector<Ranked> entries;
    entries.reserve(chart->size());
    for (std::size_t i = 0; i < chart->size(); ++i) {
        const Player* player = lookUp(gm, (*chart)[i]);
        const bool last = !player || player->redshirt == 2;
        const int overall = player ? player->getOverall(position) : INT_MIN;
        entries.push_back({static_cast<std::uint32_t>(i), last, overall});
    }
    sortRanked(entries);
    Chart sorted;
    sorted.reserve(chart->size());
    for (const Ranked& entry : entries) {
        sorted.push_back(std::move((*chart)[entry.index]));
    }
    *chart = std::move(sorted);
}

void Team::softResetDepthChart(GameManager& gm)
{
    for (auto it = depthChart.begin(); it != depthChart.end(); ++it) {
        Chart& chart = it.value();
        std::stable_partition(chart.begin(), chart.end(),
                              [&gm](const std::string& uid) { return !redshirting(lookUp(gm, uid)); });
    }
}

void Team::updateDepthChart(std::string_view position, const std::vector<std::string>& order)
{
    Chart* chart = chartOf(*this, position);
    if (!chart) {
        return;
    }
    std::vector<std::string_view> uids(order.begin(), order.end());
    *chart = rosterOnly(*this, uids);
}

// ---- [line] --------------------------------------------------------------------------------

std::string Team::outputDepthChart(std::string_view position) const
{
    std::string text;
    if (const Chart* chart = chartOf(*this, position)) {
        for (std::size_t i = 0; i < chart->size(); ++i) {
            if (i > 0) {
                text += '.';
            }
            text += (*chart)[i];
        }
    }
    return text;
}

std::string Team::outputDepthChart() const
{
    std::string line;
    for (std::size_t i = 0; i < depthChartPositions.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += outputDepthChart(depthChartPositions[i]);
    }
    return line;
}

bool Team::loadDepthChart(std::string_view line)
{
    const std::vector<std::string_view> parts = split(trim(line), ',');
    if (parts.size() != depthChartPositions.size()) {
        return false;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::vector<std::string_view> uids;
        const std::string_view part = trim(parts[i]);
        if (!part.empty()) {
            uids = split(part, '.');
            for (std::string_view& uid : uids) {
                uid = trim(uid);
            }
        }
        // A save edited by hand or out of step with the players file may name players who
        // are not on the team: they are dropped rather than fielded.
        depthChart[std::string(depthChartPositions[i])] = rosterOnly(*this, uids);
    }
    return true;
}

// ---- [redshirt] ----------------------------------------------------------------------------

void Team::autoRedshirt(GameManager& gm)
{
    static constexpr std::string_view kCharts[] = {"QB", "HB", "TE", "WR", "OL", "DL",
                                                   "CB", "LB", "S",  "K",  "P"};
    for (const std::string_view code : kCharts) {
        const Chart* chart = chartOf(*this, code);
        if (!chart) {
            continue;
        }
        const int minimum = RosterRequirements::getRequirement(code);
        int count = 0; // players of this very position ahead of the current one
        for (const std::string& uid : *chart) {
            Player* player = lookUp(gm, uid);
            // The kicking charts hold kickers and punters alike; only the chart's own
            // position counts towards its minimum.
            if (!player || PlayerHelper::positionString(player->position) != code) {
                continue;
            }
            if (count >= minimum && (player->year == 0 || player->year == 1)) {
                player->toggleRedshirt(gm);
            }
            ++count;
        }
    }
    softResetDepthChart(gm);
    if (gm.gameInfo) {
        gm.gameInfo->updateTouched(true);
    }
}

bool Team::checkRequirements(GameManager& gm) const
{
    for (const auto& [code, chart] : depthChart) {
        const int minimum = chartMinimum(code);
        int available = 0;
        for (const std::string& uid : chart) {
            if (available >= minimum) {
                break;
            }
            const Player* player = lookUp(gm, uid);
            if (player && player->redshirt != 2) {
                ++available;
            }
        }
        if (available < minimum) {
            return false;
        }
    }
    return true;
}

int Team::getDepthChartPosition(const Player& player, std::span<const std::string> ignorePlayers) const
{
    const Chart* chart = chartOf(*this, PlayerHelper::positionString(player.position));
    if (!chart) {
        return -1;
    }
    int place = 0;
    for (const std::string& uid : *chart) {
        if (uid == player.uid) {
            return place;
        }
        if (std::find(ignorePlayers.begin(), ignorePlayers.end(), uid) == ignorePlayers.end()) {
            ++place;
        }
    }
    return -1;
}

// ---- [pickers] -----------------------------------------------------------------------------

Team::OffLimits Team::getOffLimits(std::span<Player* const> players)
{
    OffLimits offLimits;
    for (const Player* player : players) {
        offLimits.insert(player);
    }
    return offLimits;
}

bool Team::checkElligble(const Player& player, const OffLimits& offLimits)
{
    return isEligible(player) && !offLimits.contains(&player);
}

std::vector<Player*> Team::byOverall(GameManager& gm, const OffLimits& offLimits, std::string_view position) const
{
    std::vector<std::pair<int, Player*>> rated;
    rated.reserve(roster.size());
    for (const std::string& uid : roster) {
        Player* player = lookUp(gm, uid);
        if (player && checkElligble(*player, offLimits)) {
            rated.emplace_back(player->getOverall(position), player);
        }
    }
    std::stable_sort(rated.begin(), rated.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Player*> players;
    players.reserve(rated.size());
    for (const auto& entry : rated) {
        players.push_back(entry.second);
    }
    return players;
}

Player* Team::getPosition(GameManager& gm, std::string_view position, int offset,
                          std::span<Player* const> inPlay) const
{
    const OffLimits offLimits = getOffLimits(inPlay);
    if (const Chart* chart = chartOf(*this, position)) {
        for (std::size_t i = static_cast<std::size_t>(std::max(offset, 0)); i < chart->size(); ++i) {
            Player* player = lookUp(gm, (*chart)[i]);
            if (player && checkElligble(*player, offLimits)) {
                return player;
            }
        }
    }
    return bestOffChart(gm, *this, offLimits, position);
}

std::vector<Player*> Team::getPosition(GameManager& gm, std::string_view position, int number, int offset,
                                       std::span<Player* const> inPlay) const
{
    std::vector<Player*> result;
    if (number <= 0) {
        return result;
    }
    // Nobody is picked twice, so the roster bounds the result whatever `number` asks.
    result.reserve(std::min(static_cast<std::size_t>(number), roster.size()));
    OffLimits offLimits = getOffLimits(inPlay);
    pickInto(gm, *this, position, number, offset, offLimits, result);
    return result;
}

std::vector<Player*> Team::getPositions(GameManager& gm, std::span<const std::string_view> positions,
                                        std::span<const int> numbers, std::span<const int> offset,
                                        std::span<Player* const> inPlay) const
{
    const std::size_t codes = std::min({positions.size(), numbers.size(), offset.size()});
    std::size_t wanted = 0;
    for (std::size_t i = 0; i < codes; ++i) {
        wanted += static_cast<std::size_t>(std::max(numbers[i], 0));
    }
    std::vector<Player*> result;
    result.reserve(std::min(wanted, roster.size()));
    OffLimits offLimits = getOffLimits(inPlay);
    for (std::size_t i = 0; i < codes; ++i) {
        pickInto(gm, *this, positions[i], numbers[i], offset[i], offLimits, result);
    }
    return result;
}

bool Team::getSub(std::string_view position) const
{
    const int* rate = nullptr;
    if (position == "QB") {
        rate = &qbSubRate;
    } else if (position == "HB") {
        rate = &hbSubRate;
    } else if (position == "WR") {
        rate = &wrSubRate;
    } else if (position == "TE") {
        rate = &teSubRate;
    } else if (position == "OL") {
        rate = &olSubRate;
    } else if (position == "DL") {
        rate = &dlSubRate;
    } else if (position == "LB") {
        rate = &lbSubRate;
    } else if (position == "CB") {
        rate = &cbSubRate;
    } else if (position == "S") {
        rate = &sSubRate;
    } else {
        return false; // kickers, returners and special teams never rotate: no draw
    }
    return subRoll(*rate);
}

// ---- [grades] ------------------------------------------------------------------------------

int Team::playingTime(GameManager& gm, std::string_view position, int overall) const
{
    int competitors = 0; // returning players within 4 points of the prospect or better
    if (const Chart* chart = chartOf(*this, position)) {
        for (const std::string& uid : *chart) {
            const Player* player = lookUp(gm, uid);
            if (player && (player->year < 3 || player->redshirt == 2) && player->overall + 4 >= overall) {
                ++competitors;
            }
        }
    }
    // Several of these positions start at once, so a crowd there blocks less.
    double scaled = competitors;
    if (position == "HB" || position == "CB" || position == "S" || position == "WR" || position == "LB") {
        scaled *= 0.5;
    } else if (position == "OL" || position == "DL") {
        scaled *= 0.25;
    }
    if (scaled == 0.0) {
        return 100;
    }
    if (scaled < 1.0) {
        return 95;
    }
    if (scaled < 1.5) {
        return 85;
    }
    if (scaled < 2.0) {
        return 75;
    }
    if (scaled < 3.0) {
        return 65;
    }
    return 45;
}

// ---- TeamManager ---------------------------------------------------------------------------

void TeamManager::autoRedshirt()
{
    if (!gameManager) {
        return;
    }
    GameManager& gm = *gameManager;
    const std::string userTeam = gm.gameInfo ? gm.gameInfo->teamID : std::string();
    for (auto it = allTeams.begin(); it != allTeams.end(); ++it) {
        Team& team = *it.value();
        if (team.uid != userTeam) {
            team.autoRedshirt(gm);
        }
    }
}

} // namespace gd
