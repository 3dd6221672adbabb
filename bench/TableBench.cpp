// A header tap on the player statistics table holding every league player's season line
// on the seed-1 dynasty at week 9 and at the season's end (the argument): the table
// re-sorts all its rows and redraws its page of 40 in place. The tap must fit in one frame
// (16 ms) with room to spare. The second benchmark adds the frame's layout pass.
#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "league/StatManager.h"
#include "platform/Button.h"
#include "platform/LayoutPass.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "season/HeadlessGame.h"
#include "season/SeededDynasty.h"
#include "widgets/Components.h"
#include "widgets/StatsContainer.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// The dynasty and the table's scene, made once for every benchmark of this file.
struct TableScene {
    std::unique_ptr<gd::HeadlessGame> game;
    gd::StatsContainer* table = nullptr;

    explicit TableScene(int week)
    {
        game = std::make_unique<gd::HeadlessGame>();
        if (!game->ready())
            return;
        gd::registerWidgetComponents(game->world().registry());
        gd::GameManager& gm = game->gm();
        const gd::SeededDynasty dynasty = gd::SeededDynasty::at(1, week);
        if (!gd::playSeededDynasty(gm, dynasty, [this](std::function<bool()> body) { return game->runJob(std::move(body)); }))
            return;
        if (!gm.screenManager->loadScene("PlayerStatsShowcase"))
            return;
        game->driver().runFrames(2);
        pf::Node* node = game->world().find("Canvas/Table/StatsContainer");
        table = node ? node->getComponent<gd::StatsContainer>() : nullptr;
        if (table)
            table->showStats(9, 1); // "General": every player with a season line
    }
};

// The scene on the dynasty at `week`, made on first use.
TableScene& scene(int week)
{
    static std::map<int, std::unique_ptr<TableScene>> made;
    auto& slot = made[week];
    if (!slot)
        slot = std::make_unique<TableScene>(week);
    return *slot;
}

// The table on the dynasty at `week`; nullptr, the benchmark skipped, when it could not be made.
gd::StatsContainer* tableOrSkip(benchmark::State& state, int week)
{
    gd::StatsContainer* table = scene(week).table;
    if (!table)
        state.SkipWithError("the dynasty or the table's scene could not be made");
    return table;
}

// Taps the header of each column in turn, as a player trying the columns does.
void tap(gd::StatsContainer& table, int& column)
{
    column = (column + 1) % static_cast<int>(table.columns.size());
    table.headerButtons()->childAt(column)->getComponent<pf::Button>()->click();
}

void PlayerTableHeaderTap(benchmark::State& state)
{
    TableScene& at = scene(static_cast<int>(state.range(0)));
    gd::StatsContainer* table = tableOrSkip(state, static_cast<int>(state.range(0)));
    if (!table)
        return;
    int column = 0;
    for (auto _ : state)
        tap(*table, column);
    state.counters["rows"] = static_cast<double>(table->rowCount());
    state.counters["lines"] = static_cast<double>(at.game->gm().statManager->seasonStats.size());
}
BENCHMARK(PlayerTableHeaderTap)->Arg(9)->Arg(17)->Unit(benchmark::kMillisecond);

void PlayerTableHeaderTapWithLayout(benchmark::State& state)
{
    TableScene& at = scene(static_cast<int>(state.range(0)));
    gd::StatsContainer* table = tableOrSkip(state, static_cast<int>(state.range(0)));
    if (!table)
        return;
    int column = 0;
    for (auto _ : state) {
        tap(*table, column);
        pf::layOut(at.game->world(), 480, 800);
    }
    state.counters["rows"] = static_cast<double>(table->rowCount());
}
BENCHMARK(PlayerTableHeaderTapWithLayout)->Arg(9)->Arg(17)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The same tap over more rows than the league has season lines: every player's last game,
// season and career lines at once (the individual mode), some 13,000 rows.
void PlayerTableHeaderTapThreeLinesEach(benchmark::State& state)
{
    gd::StatsContainer* table = tableOrSkip(state, 9);
    if (!table)
        return;
    const std::vector<std::string> players = table->players;
    table->setIndividualStats(true);
    table->updatePlayers(players);
    table->showStats(9, 1);
    int column = 0;
    for (auto _ : state)
        tap(*table, column);
    state.counters["rows"] = static_cast<double>(table->rowCount());
    table->setIndividualStats(false);
    table->updatePlayers(players);
    table->showStats(9, 1);
}
BENCHMARK(PlayerTableHeaderTapThreeLinesEach)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// One column's tap, from the order of another column: "Name" (0) and "POS" (1) sort texts
// by the culture-aware order, the others numbers.
void PlayerTableTapOneColumn(benchmark::State& state)
{
    gd::StatsContainer* table = tableOrSkip(state, 9);
    if (!table)
        return;
    const int column = static_cast<int>(state.range(0));
    const int other = column == 2 ? 3 : 2;
    pf::Node* buttons = table->headerButtons();
    for (auto _ : state) {
        state.PauseTiming();
        buttons->childAt(other)->getComponent<pf::Button>()->click();
        state.ResumeTiming();
        buttons->childAt(column)->getComponent<pf::Button>()->click();
    }
    state.counters["rows"] = static_cast<double>(table->rowCount());
}
BENCHMARK(PlayerTableTapOneColumn)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
