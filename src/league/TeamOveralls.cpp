// Unit overalls and the game plan: the offence, defence and special-teams ratings of the
// players who would start, the team overall, the computer's boost choice, the game-plan
// setters, and the league-wide recomputation.

#include "league/Team.h"

#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Playbook.h"
#include "league/Player.h"

#include <algorithm>

namespace gd {

namespace {

// The index of a chart code, worked out when the program is built.
consteval std::size_t chartAt(std::string_view code)
{
    for (std::size_t i = 0; i < Team::depthChartPositions.size(); ++i) {
        if (Team::depthChartPositions[i] == code) {
            return i;
        }
    }
    throw "not a chart code"; // fails the build
}

// One starting group of a unit: its chart, its share of the unit and how many start.
struct Group {
    std::size_t chart;
    double weight;
    int count;
};

// Each starter adds weight / count of his own overall, truncated by itself; a group short
// of starters adds only what it has.
int unitOverall(const Team::Starters& starters, std::span<const Group> groups)
{
    int total = 0;
    for (const Group& group : groups) {
        total += starters.share(group.chart, group.weight, group.count);
    }
    return total;
}

// A boost group's strength: the mean overall of its starters, an empty place counting 0,
// in single precision.
float groupValue(const Team::Starters& starters, std::size_t chart, int count)
{
    float value = 0.0f;
    if (count <= 0) {
        return value;
    }
    const float share = 1.0f / static_cast<float>(count);
    for (const int overall : starters.of(chart, count)) {
        value += static_cast<float>(overall) * share;
    }
    return value;
}

// The index of the weakest group; the earlier group wins ties.
template <std::size_t N>
int weakest(const std::array<float, N>& values)
{
    std::size_t index = 0;
    for (std::size_t i = 1; i < N; ++i) {
        if (values[i] < values[index]) {
            index = i;
        }
    }
    return static_cast<int>(index);
}

const OffensivePlaybook* offensiveOf(const GameManager& gm, const Team& team)
{
    return gm.playbookManager ? gm.playbookManager->getOffensive(team.offensivePlaybook) : nullptr;
}

const DefensivePlaybook* defensiveOf(const GameManager& gm, const Team& team)
{
    return gm.playbookManager ? gm.playbookManager->getDefensive(team.defensivePlaybook) : nullptr;
}

} // namespace

void Team::Starters::reset(const Team& team)
{
    team_ = &team;
    // The last team's shares now belong to an older round (after four billion teams the
    // round would come back to 0, which no share of this one carries: start over instead).
    if (++round_ == 0) {
        round_ = 1;
        for (Chart& chart : charts_) {
            chart.shares.fill(Share{});
        }
    }
    for (Chart& chart : charts_) {
        chart.overalls.clear();
        chart.next = 0;
        chart.known = false;
        chart.uids = nullptr;
    }
}

std::span<const int> Team::Starters::of(std::string_view code, int count) const
{
    const int index = depthChartIndex(code);
    return index < 0 ? std::span<const int>{} : of(static_cast<std::size_t>(index), count);
}

std::span<const int> Team::Starters::of(std::size_t index, int count) const
{
    if (count <= 0 || !gm_.playerManager || index >= charts_.size()) {
        return {};
    }
    Chart& chart = charts_[index];
    const auto wanted = static_cast<std::size_t>(count);
    if (!chart.known) {
        chart.known = true;
        chart.uids = team_->findChart(depthChartPositions[index]);
        chart.overalls.reserve(wanted);
    }
    while (chart.uids && chart.overalls.size() < wanted && chart.next < chart.uids->size()) {
        const Player* player = gm_.playerManager->getPlayer((*chart.uids)[chart.next++]);
        if (player && isEligible(*player)) {
            chart.overalls.push_back(player->overall);
        }
    }
    return {chart.overalls.data(), std::min(wanted, chart.overalls.size())};
}

int Team::Starters::share(std::size_t index, double weight, int count) const
{
    // Each starter's share is truncated by itself, so a group's sum is the same whichever
    // group came before it, and the charts do not change while a Starters reads them: a
    // share kept for the same chart, count and weight is the sum the walk would give.
    const auto add = [&] {
        int sum = 0;
        for (const int overall : of(index, count)) {
            sum += static_cast<int>(weight / count * overall);
        }
        return sum;
    };
    if (index >= charts_.size() || count < 0 || static_cast<std::size_t>(count) >= kKeptShares) {
        return add();
    }
    Share& kept = charts_[index].shares[static_cast<std::size_t>(count)];
    if (kept.round != round_ || kept.weight != weight) {
        kept = Share{weight, add(), round_};
    }
    return kept.sum;
}

int Team::getOffenseOverall(GameManager& gm) const
{
    return getOffenseOverall(gm, Starters(gm, *this));
}

int Team::getOffenseOverall(GameManager& gm, const Starters& starters) const
{
    const OffensivePlaybook* playbook = offensiveOf(gm, *this);
    if (!playbook) {
        return 0;
    }
    const std::array<Group, 5> groups = {{
        {chartAt("QB"), 0.17, 1},
        {chartAt("HB"), 0.20, playbook->hb},
        {chartAt("WR"), 0.25, playbook->wr},
        {chartAt("TE"), 0.10, playbook->te},
        {chartAt("OL"), 0.28, playbook->ol},
    }};
    return unitOverall(starters, groups);
}

int Team::getDefenseOverall(GameManager& gm) const
{
    return getDefenseOverall(gm, Starters(gm, *this));
}

int Team::getDefenseOverall(GameManager& gm, const Starters& starters) const
{
    const DefensivePlaybook* playbook = defensiveOf(gm, *this);
    if (!playbook) {
        return 0;
    }
    const std::array<Group, 4> groups = {{
        {chartAt("DL"), 0.36, playbook->dl},
        {chartAt("LB"), 0.36, playbook->lb},
        {chartAt("CB"), 0.16, playbook->cb},
        {chartAt("S"), 0.12, playbook->s},
    }};
    return unitOverall(starters, groups);
}

namespace {

constexpr std::array<Group, 4> kSpecialTeams = {{
    {chartAt("K"), 0.50, 1},
    {chartAt("P"), 0.10, 1},
    {chartAt("KR"), 0.20, 1},
    {chartAt("PR"), 0.20, 1},
}};

} // namespace

int Team::getSTOverall(GameManager& gm) const
{
    return unitOverall(Starters(gm, *this), kSpecialTeams);
}

void Team::getOveralls(GameManager& gm)
{
    getOveralls(gm, Starters(gm, *this));
}

void Team::getOveralls(GameManager& gm, const Starters& starters)
{
    offenseOverall = getOffenseOverall(gm, starters);
    defenseOverall = getDefenseOverall(gm, starters);
    stOverall = unitOverall(starters, kSpecialTeams);
    overall = static_cast<int>(0.5 * offenseOverall) + static_cast<int>(0.2 * stOverall) +
              static_cast<int>(0.3 * defenseOverall);
}

void Team::setBoosts(GameManager& gm)
{
    setBoosts(gm, Starters(gm, *this));
}

void Team::setBoosts(GameManager& gm, const Starters& starters)
{
    if (const OffensivePlaybook* playbook = offensiveOf(gm, *this)) {
        const std::array<float, OFF_BOOST_GROUPS> values = {
            groupValue(starters, chartAt("QB"), 1),
            groupValue(starters, chartAt("HB"), playbook->hb),
            groupValue(starters, chartAt("WR"), playbook->wr),
            groupValue(starters, chartAt("TE"), playbook->te),
            groupValue(starters, chartAt("OL"), playbook->ol),
        };
        offBoost = weakest(values);
    }
    if (const DefensivePlaybook* playbook = defensiveOf(gm, *this)) {
        const std::array<float, DEF_BOOST_GROUPS> values = {
            groupValue(starters, chartAt("DL"), playbook->dl),
            groupValue(starters, chartAt("LB"), playbook->lb),
            groupValue(starters, chartAt("CB"), playbook->cb),
            groupValue(starters, chartAt("S"), playbook->s),
        };
        defBoost = weakest(values);
    }
}

void Team::setPlaybook(PlaybookTypes::Offensive playbook)
{
    const int key = static_cast<int>(playbook);
    if (key >= 0 && key < PlaybookTypes::OFFENSIVE_COUNT) {
        offensivePlaybook = playbook;
    }
}

void Team::setPlaybook(PlaybookTypes::Defensive playbook)
{
    const int key = static_cast<int>(playbook);
    if (key >= 0 && key < PlaybookTypes::DEFENSIVE_COUNT) {
        defensivePlaybook = playbook;
    }
}

void Team::setOffenseBoost(int boost)
{
    if (boost >= 0 && boost < OFF_BOOST_GROUPS) {
        offBoost = boost;
    }
}

void Team::setDefenseBoost(int boost)
{
    if (boost >= 0 && boost < DEF_BOOST_GROUPS) {
        defBoost = boost;
    }
}

void Team::setSubRates(int qb, int hb, int wr, int te, int ol, int dl, int lb, int cb, int s)
{
    qbSubRate = qb;
    hbSubRate = hb;
    wrSubRate = wr;
    teSubRate = te;
    olSubRate = ol;
    dlSubRate = dl;
    lbSubRate = lb;
    cbSubRate = cb;
    sSubRate = s;
}

std::array<int, 3> Team::distributeOveralls(int prestige)
{
    static constexpr std::array<int, 3> kCost = {5, 3, 2};
    std::array<int, 3> values = {prestige - 6, prestige - 6, prestige - 6};
    int budget = 60;
    while (budget > 1) {
        const auto pick = static_cast<std::size_t>(Rand::randInt(0, 3));
        values[pick] += 1;
        budget -= kCost[pick];
    }
    for (int& value : values) {
        value = std::clamp(value, 0, 100);
    }
    return values;
}

// ---- TeamManager ---------------------------------------------------------------------------

void TeamManager::updateTeams()
{
    if (!gameManager) {
        return;
    }
    for (auto it = allTeams.begin(); it != allTeams.end(); ++it) {
        Team& team = *it.value();
        team.resetDepthChart(*gameManager);
        team.getOveralls(*gameManager);
    }
}

std::string TeamManager::debugTeamOveralls() const
{
    std::vector<const Team*> teams;
    teams.reserve(allTeams.size());
    for (const auto& entry : allTeams) {
        teams.push_back(entry.second.get());
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const Team* a, const Team* b) { return a->overall > b->overall; });
    std::string table = "Team,Offense,Defense,ST,Overall\n";
    for (const Team* team : teams) {
        table += team->name + "," + formatInt(team->offenseOverall) + "," + formatInt(team->defenseOverall) +
                 "," + formatInt(team->stOverall) + "," + formatInt(team->overall) + "\n";
    }
    return table;
}

int TeamManager::getType(std::string_view position)
{
    if (position == "QB" || position == "HB" || position == "WR" || position == "TE" || position == "OL") {
        return 0;
    }
    if (position == "DL" || position == "LB" || position == "CB" || position == "S") {
        return 1;
    }
    return 2;
}

} // namespace gd
