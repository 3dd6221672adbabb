// How long the hub's "Wait" prompt goes without a new progress text during each calendar
// step of a whole year: the seed-1 dynasty from week 0 through the season, the start of
// the offseason at week 17 and the offseason steps -5 to -1 up to the next season's week 0,
// then the same year once more.
// The texts are caught through ScreenManager's observer, the channel the hub's text cell
// is fed by, with the time each was published.
//
// The reported time of CalendarStep/year:Y/week:W is the longest stretch of the step from
// week W with no new text (from the step's start to its first text, between two texts, or
// from the last text to the step's end); "after" names the text the stretch followed. It should
// stay under 150 ms here so that slower machines still see a new text every 250 ms.
// step_ms is the whole step. Each step runs once, in calendar order, on one dynasty,
// for two years.
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/ScreenManager.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "season/SeededDynasty.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Published {
    Clock::time_point at;
    std::string text;
};

struct Year {
    std::unique_ptr<gd::HeadlessGame> game;
    bool ready = false;
    // The step after week 0 that was already run (weeks run in calendar order).
    int stepsRun = 0;

    Year()
    {
        game = std::make_unique<gd::HeadlessGame>();
        if (!game->ready())
            return;
        ready = gd::playSeededDynasty(game->gm(), gd::SeededDynasty::at(1, 0),
                                      [this](std::function<bool()> body) { return game->runJob(std::move(body)); });
    }
};

Year& year()
{
    static Year made;
    return made;
}

// Two years, so that the second runs on a league with a season of history behind it.
constexpr int kYears = 2;

// The weeks of one year's steps, in the order the calendar runs them.
std::vector<int> calendarWeeks()
{
    std::vector<int> weeks;
    for (int week = 0; week <= 17; ++week)
        weeks.push_back(week);
    for (int week = -5; week <= -1; ++week)
        weeks.push_back(week);
    return weeks;
}

void calendarStep(benchmark::State& state, int index)
{
    Year& y = year();
    if (!y.ready) {
        state.SkipWithError("the dynasty could not be made");
        return;
    }
    if (y.stepsRun != index) {
        state.SkipWithError("the steps run one after another, in calendar order, each once");
        return;
    }
    gd::GameManager& gm = y.game->gm();
    const int week = gm.gameInfo->week;
    const std::optional<gd::CalendarTask> task = gd::taskForWeek(week);
    if (!task || !gd::headlessCheckTask(gm, *task).empty()) {
        state.SkipWithError("the calendar refuses the step");
        return;
    }

    std::mutex mutex;
    std::vector<Published> texts;
    gm.screenManager->setWaitStatusObserver([&](const std::string& text) {
        // An empty text clears the line; it is nothing new to read.
        if (text.empty())
            return;
        std::lock_guard lock(mutex);
        texts.push_back({Clock::now(), text});
    });
    Clock::time_point begin;
    Clock::time_point end;
    bool ok = false;
    for (auto _ : state) {
        ok = y.game->runJob([&] {
            begin = Clock::now();
            const bool result = gd::runTask(gm, *task);
            end = Clock::now();
            return result;
        });
        ++y.stepsRun;

        std::lock_guard lock(mutex);
        Clock::time_point last = begin;
        std::string lastText = "(the start)";
        double longest = 0;
        std::string after = lastText;
        auto stretch = [&](Clock::time_point until, const std::string& next) {
            const double seconds = std::chrono::duration<double>(until - last).count();
            if (seconds > longest) {
                longest = seconds;
                after = lastText;
            }
            last = until;
            lastText = next;
        };
        for (const Published& p : texts)
            stretch(p.at, p.text);
        stretch(end, "");
        state.SetIterationTime(longest);
        state.SetLabel("after \"" + after + "\"");
        state.counters["step_ms"] = std::chrono::duration<double, std::milli>(end - begin).count();
        state.counters["texts"] = static_cast<double>(texts.size());
    }
    gm.screenManager->setWaitStatusObserver({});
    if (!ok)
        state.SkipWithError("the step failed");
}

[[maybe_unused]] const bool registered = [] {
    const std::vector<int> weeks = calendarWeeks();
    const int perYear = static_cast<int>(weeks.size());
    for (int i = 0; i < perYear * kYears; ++i)
        benchmark::RegisterBenchmark(("CalendarStep/year:" + gd::formatInt(i / perYear + 1) +
                                      "/week:" + gd::formatInt(weeks[i % perYear])).c_str(),
                                     [i](benchmark::State& state) { calendarStep(state, i); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
