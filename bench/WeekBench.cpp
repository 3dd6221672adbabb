// How long one simulated regular-season week of the default league takes: recruiting, the
// week's games with their booking, game plans, rankings, standings, bowl projections,
// awards, visits and commitments, the way the hub's "Season" task runs it. The week should
// stay well under a tenth of a second so that the wait prompt barely shows.
//
// The dynasty plays weeks 1 to 12 in turn and then goes back to week 1 (untimed), so that
// every timed step is a regular-season week with its games.
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Rand.h"
#include "league/Matchup.h"
#include "season/HeadlessGame.h"
#include "season/Calendar.h"
#include "season/NewDynasty.h"
#include "season/WeekSimulator.h"

#include <benchmark/benchmark.h>

namespace {

// A new dynasty on the default league, at the start of week 1.
bool startDynasty(gd::GameManager& gm)
{
    return gd::createDefaultDynasty(gm, "WeekBench") && gd::startSeasonFunction(gm);
}

void BM_SimulateRegularSeasonWeek(benchmark::State& state)
{
    gd::HeadlessGame headless;
    if (!headless.ready() || !headless.loadDefaultLeague()) {
        state.SkipWithError("the default league did not load");
        return;
    }
    gd::GameManager& gm = headless.gm();
    gd::Rand::seed(2019);
    if (!startDynasty(gm)) {
        state.SkipWithError("no dynasty on the default league");
        return;
    }
    std::size_t games = 0;
    for (auto _ : state) {
        games += gm.matchupManager->getMatchupsByWeek(gm.gameInfo->week).size();
        gd::WeekSimulator::simulateWeek(gm);
        if (gm.gameInfo->week > 12) {
            state.PauseTiming();
            gm.gameInfo->updateWeek(1);
            state.ResumeTiming();
        }
    }
    state.counters["gamesPerWeek"] =
        benchmark::Counter(static_cast<double>(games) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulateRegularSeasonWeek)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
