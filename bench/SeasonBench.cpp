// A whole season of the default league with its offseason, step by step as the hub runs
// the calendar: the time a player waits over a year of his dynasty.
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "season/NewDynasty.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Week 0 of a new season back to week 0 of the next one; false when a step was refused.
bool playYear(gd::GameManager& gm)
{
    do {
        const std::optional<gd::CalendarTask> task = gd::taskForWeek(gm.gameInfo->week);
        if (!task)
            return false;
        if (!gd::headlessCheckTask(gm, *task).empty())
            return false;
        gd::runTask(gm, *task);
    } while (gm.gameInfo->week != 0);
    return true;
}

void BM_SeasonWithOffseason(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<gd::HeadlessGame>();
        const bool ready = game->ready() && game->loadDefaultLeague() && gd::createDefaultDynasty(game->gm(), "Bench");
        state.ResumeTiming();
        if (!ready || !playYear(game->gm())) {
            state.SkipWithError("the season could not be played");
            return;
        }
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SeasonWithOffseason)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
