// Opening each scene of the game and one frame of it, on the seed-1 dynasty at the week
// where the scene has its data: week 9 for the hub and its season screens, the offseason
// week of each offseason task screen, week 17 for the job offers; the menus on the default
// league as the launch leaves it, and the first scene as the launch builds it.
//
// Open (SceneOpen/...): ScreenManager::loadScene from the screen a player comes from (the
// hub, or the main menu for its screens) and the two frames that attach the scene, start
// it and fill it: the layout build, the old scene's teardown, start(), the first update and
// two layout passes. A scene must open in under 100 ms.
// Frame (SceneFrame/...): one frame of the open scene as the window runs it: World::tick
// (start pass, every component's update, the scene change check) and the layout pass of a
// 480 x 800 screen. The window's draw of that layout (SDL) has no headless counterpart and
// is not counted. A frame must take under 16 ms; "worst" is the slowest frame seen.
//
// Every time is manual, so the untimed walk back to the screen a player comes from is left
// out; Iterations keeps the run short (each scene's dynasty is played once, on first use).
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/ScreenManager.h"
#include "hub/Launch.h"
#include "hub/MainGameScreen.h"
#include "platform/HeadlessDriver.h"
#include "platform/World.h"
#include "screens/Components.h"
#include "season/HeadlessGame.h"
#include "season/SeededDynasty.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Where a scene is opened from: a seeded dynasty's week, the main menu after the launch,
// or the launch itself (the first scene).
enum class Setting { Dynasty, Menu, Launch };

struct SceneCase {
    std::string scene;
    Setting setting = Setting::Dynasty;
    int week = 9;
    // The screen a player opens it from.
    std::string from = "MainGameScreen";
};

// A world with every component of the game, its first scene started.
struct Stage {
    pf::World world;
    pf::HeadlessDriver driver{world};
    gd::GameManager* gm = nullptr;
    Setting setting = Setting::Dynasty;
    int week = 0;

    Stage() { gd::registerGameComponents(world.registry()); }

    gd::ScreenManager& screens() { return *gm->screenManager; }

    // The registry of the first scene; false when it did not start.
    bool findRegistry()
    {
        pf::Node* node = world.find("GameManager");
        gm = node ? node->getComponent<gd::GameManager>() : nullptr;
        return gm && gm->ready();
    }

    // The launch as the window runs it: the first scene, the start-up screen, its
    // default-league load, until the main menu is open.
    bool launch()
    {
        if (!gd::launchGame(world) || !findRegistry())
            return false;
        driver.runFrames(1);
        return driver.runUntil([this] { return screens().getCurrentScene() == "MainMenuScreen"; }, 1'000'000) &&
               (driver.runFrames(2), true);
    }

    // The seeded dynasty (seed 1, the first league team) at `at`, the hub open on it.
    bool playDynasty(int at)
    {
        if (!world.loadScene("Initial"))
            return false;
        driver.runFrames(2);
        if (!findRegistry())
            return false;
        auto runJob = [this](std::function<bool()> body) { return gd::runHeadlessJob(*gm, driver, std::move(body)); };
        if (!gd::playSeededDynasty(*gm, gd::SeededDynasty::at(1, at), runJob))
            return false;
        return goTo("MainGameScreen");
    }

    // Opens `scene` (untimed) unless it is current.
    bool goTo(const std::string& scene)
    {
        if (screens().getCurrentScene() == scene)
            return true;
        if (!screens().loadScene(scene))
            return false;
        driver.runFrames(2);
        return screens().getCurrentScene() == scene;
    }
};

// The one stage alive: a new one replaces it when a case needs another setting or week.
Stage* stageFor(const SceneCase& c)
{
    static std::unique_ptr<Stage> held;
    if (held && held->setting == c.setting && (c.setting != Setting::Dynasty || held->week == c.week))
        return held.get();
    held.reset();
    auto stage = std::make_unique<Stage>();
    stage->setting = c.setting;
    stage->week = c.week;
    const bool ok = c.setting == Setting::Dynasty ? stage->playDynasty(c.week) : stage->launch();
    if (!ok)
        return nullptr;
    held = std::move(stage);
    return held.get();
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void reportWorst(benchmark::State& state, double worst)
{
    state.counters["worst_ms"] = worst * 1000.0;
}

// The first scene: the world made, every component registered, the registry and the
// overlay built and started, the start-up screen built and started (it covers itself with
// "Loading" and starts the default-league load). The load itself is a worker job with its
// own progress and is left out, as are the world's teardown and the wait for the menu.
void openLaunch(benchmark::State& state)
{
    double worst = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto stage = std::make_unique<Stage>();
        const bool ok = gd::launchGame(stage->world) && stage->findRegistry();
        if (ok)
            stage->driver.runFrames(1);
        const double took = secondsSince(start);
        state.SetIterationTime(took);
        worst = std::max(worst, took);
        if (!ok) {
            state.SkipWithError("the first scene did not launch");
            return;
        }
        stage->driver.runUntil([&] { return stage->screens().getCurrentScene() == "MainMenuScreen"; }, 1'000'000);
    }
    reportWorst(state, worst);
}

// The first scene's frames are those of the start-up screen while the default league loads.
void frameLaunch(benchmark::State& state)
{
    std::unique_ptr<Stage> stage;
    double worst = 0;
    for (auto _ : state) {
        if (!stage || stage->screens().getCurrentScene() != "Initial") {
            stage.reset();
            stage = std::make_unique<Stage>();
            if (!gd::launchGame(stage->world) || !stage->findRegistry()) {
                state.SkipWithError("the first scene did not launch");
                return;
            }
            stage->driver.runFrames(1);
        }
        const Clock::time_point start = Clock::now();
        stage->driver.runFrames(1);
        const double took = secondsSince(start);
        state.SetIterationTime(took);
        worst = std::max(worst, took);
    }
    reportWorst(state, worst);
}

void openScene(benchmark::State& state, const SceneCase& c)
{
    Stage* stage = stageFor(c);
    if (!stage) {
        state.SkipWithError("the dynasty or the menu could not be made");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        if (!stage->goTo(c.from)) {
            state.SkipWithError("the screen it is opened from does not open");
            return;
        }
        const Clock::time_point start = Clock::now();
        const bool loaded = stage->screens().loadScene(c.scene);
        stage->driver.runFrames(2);
        const double took = secondsSince(start);
        state.SetIterationTime(took);
        worst = std::max(worst, took);
        if (!loaded || stage->screens().getCurrentScene() != c.scene) {
            state.SkipWithError("the scene does not open");
            return;
        }
    }
    // The main menu rebuilt the default league over the dynasty.
    if (c.scene == "MainMenuScreen" && c.setting == Setting::Dynasty)
        stage->week = 1000;
    reportWorst(state, worst);
}

void frameScene(benchmark::State& state, const SceneCase& c)
{
    Stage* stage = stageFor(c);
    if (!stage || !stage->goTo(c.from) || !stage->goTo(c.scene)) {
        state.SkipWithError("the scene could not be opened");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stage->driver.runFrames(1);
        const double took = secondsSince(start);
        state.SetIterationTime(took);
        worst = std::max(worst, took);
    }
    if (stage->screens().getCurrentScene() != c.scene)
        state.SkipWithError("the scene left itself during its frames");
    reportWorst(state, worst);
}

// The hub's busiest frames: a week played from the hub as the player starts it, the frames
// behind "Wait" copying the progress texts, then the frame the step's completion runs in
// (the hub redrawn, the result prompts queued). The time is that frame, the slowest of the
// step; "wait_ms" is the slowest frame while the job ran. Each iteration plays one more
// week, so the dynasty is played afresh for whatever comes after.
void frameWeekDone(benchmark::State& state)
{
    const SceneCase c{"MainGameScreen", Setting::Dynasty, 9, "MainGameScreen"};
    Stage* stage = stageFor(c);
    if (!stage || !stage->goTo(c.scene)) {
        state.SkipWithError("the hub could not be opened");
        return;
    }
    double waitWorst = 0;
    for (auto _ : state) {
        pf::Node* node = stage->world.find("Canvas/MainGameScreen");
        gd::MainGameScreen* hub = node ? node->getComponent<gd::MainGameScreen>() : nullptr;
        if (!hub) {
            state.SkipWithError("no hub");
            return;
        }
        hub->closePrompts();
        hub->simulateWeek("Season");
        double worst = 0;
        for (int frame = 0; frame < 1'000'000 && hub->busy(); ++frame) {
            const Clock::time_point start = Clock::now();
            stage->driver.runFrames(1);
            const double took = secondsSince(start);
            if (hub->busy())
                waitWorst = std::max(waitWorst, took);
            worst = std::max(worst, took);
        }
        state.SetIterationTime(worst);
    }
    stage->week = 1000; // no longer the week-9 dynasty
    state.counters["wait_ms"] = waitWorst * 1000.0;
}

// Every scene of the game's navigator, with the week it is benchmarked at.
std::vector<SceneCase> sceneCases()
{
    std::vector<SceneCase> cases;
    auto dynasty = [&](std::string scene, int week = 9, std::string from = "MainGameScreen") {
        cases.push_back({std::move(scene), Setting::Dynasty, week, std::move(from)});
    };
    auto menu = [&](std::string scene, std::string from = "MainMenuScreen") {
        cases.push_back({std::move(scene), Setting::Menu, 0, std::move(from)});
    };
    menu("MainMenuScreen", "StartGameScreen");
    menu("StartGameScreen");
    menu("LoadGameScreen");
    menu("OtherGamesScreen");
    for (const char* scene :
         {"SaveGameScreen", "SettingsScreen", "RankingsScreen", "ScoresScreen", "BowlScreen", "WeeklyScreen",
          "StandingsScreen", "PlayerStats", "TeamStats", "CoachStats", "MVPWatchScreen", "YearlyAwardScreen",
          "DepthChartScreen", "RosterScreen", "InjuryScreen", "GameplanScreen", "ScoutScreen", "RecruitingStandings",
          "CommitsScreen", "CustomSchedule"})
        dynasty(scene);
    // The hub itself, come back to from one of its screens.
    dynasty("MainGameScreen", 9, "RosterScreen");
    dynasty("JobOffersScreen", 17);
    dynasty("CoachingChangesScreen", -5);
    dynasty("ProgressionScreen", -5);
    dynasty("PlayersLeavingScreen", -5);
    dynasty("TransfersScreen", -4);
    dynasty("PositionChangeScreen", -3);
    dynasty("ProgressionScreen", -2);
    dynasty("CutScreen", -1);
    // The main menu from the hub's home button: the default league is rebuilt on the way.
    dynasty("MainMenuScreen", 9);
    return cases;
}

std::string caseName(const SceneCase& c)
{
    if (c.setting == Setting::Menu)
        return c.scene + "/menu";
    return c.scene + "/week:" + gd::formatInt(c.week);
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("SceneOpen/Initial/launch", openLaunch)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SceneFrame/Initial/launch", frameLaunch)
        ->UseManualTime()
        ->Iterations(60)
        ->Unit(benchmark::kMillisecond);
    const std::vector<SceneCase> cases = sceneCases();
    for (const SceneCase& c : cases) {
        // The rebuild of the default league makes the hub's dynasty gone: one open only.
        const bool leavesDynasty = c.scene == "MainMenuScreen" && c.setting == Setting::Dynasty;
        benchmark::RegisterBenchmark(("SceneOpen/" + caseName(c)).c_str(),
                                     [c](benchmark::State& state) { openScene(state, c); })
            ->UseManualTime()
            ->Iterations(leavesDynasty ? 1 : 10)
            ->Unit(benchmark::kMillisecond);
        if (leavesDynasty)
            continue;
        benchmark::RegisterBenchmark(("SceneFrame/" + caseName(c)).c_str(),
                                     [c](benchmark::State& state) { frameScene(state, c); })
            ->UseManualTime()
            ->Iterations(120)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("SceneFrame/MainGameScreen/weekDone", frameWeekDone)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
