// How long a dynasty of the default league takes to save and to load: the save screen, the
// autosave after every week and the load screen each wait for one of these.
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "league/Award.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "season/Bowl.h"
#include "season/OffseasonManager.h"
#include "platform/DataDirectory.h"
#include "season/HeadlessGame.h"
#include "season/NewDynasty.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A new dynasty of the default league in a temporary data directory of its own, so the
// benchmark never writes into the user's saves.
class BenchDynasty {
public:
    BenchDynasty()
    {
        std::string pattern = (fs::temp_directory_path() / "gridiron-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        pf::overrideDataDirectory(folder_);
        game_ = std::make_unique<gd::HeadlessGame>();
        ready_ = game_->ready() && game_->loadDefaultLeague() && gd::createDefaultDynasty(game_->gm(), "Bench") &&
                 game_->gm().saveManager->saveFile();
    }
    ~BenchDynasty()
    {
        game_.reset();
        pf::overrideDataDirectory({});
        std::error_code ec;
        if (!folder_.empty())
            fs::remove_all(folder_, ec);
    }
    BenchDynasty(const BenchDynasty&) = delete;
    BenchDynasty& operator=(const BenchDynasty&) = delete;

    bool ready() const { return ready_; }
    gd::GameManager& gm() { return game_->gm(); }

private:
    fs::path folder_;
    std::unique_ptr<gd::HeadlessGame> game_;
    bool ready_ = false;
};

// One save of the whole dynasty: twelve files written, synced and swapped in.
void BM_SaveDynasty(benchmark::State& state)
{
    BenchDynasty dynasty;
    if (!dynasty.ready()) {
        state.SkipWithError("the dynasty did not start");
        return;
    }
    for (auto _ : state) {
        if (!dynasty.gm().saveManager->saveFile()) {
            state.SkipWithError("the save failed");
            return;
        }
    }
}
BENCHMARK(BM_SaveDynasty)->Unit(benchmark::kMillisecond);

// The lines of all twelve files without writing them: what a save costs besides the disk.
void BM_SaveLinesOfDynasty(benchmark::State& state)
{
    BenchDynasty dynasty;
    if (!dynasty.ready()) {
        state.SkipWithError("the dynasty did not start");
        return;
    }
    gd::GameManager& gm = dynasty.gm();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gm.conferenceManager->output());
        benchmark::DoNotOptimize(gm.teamManager->output());
        benchmark::DoNotOptimize(gm.rivalryManager->output());
        benchmark::DoNotOptimize(gm.coachManager->output());
        benchmark::DoNotOptimize(gm.matchupManager->output());
        benchmark::DoNotOptimize(gm.playerManager->output());
        benchmark::DoNotOptimize(gm.statManager->output());
        benchmark::DoNotOptimize(gm.gameInfo->output(gm));
        benchmark::DoNotOptimize(gm.bowlManager->output());
        benchmark::DoNotOptimize(gm.awardManager->output());
        benchmark::DoNotOptimize(gm.recruitingManager->output());
        benchmark::DoNotOptimize(gm.offseasonManager->output());
    }
}
BENCHMARK(BM_SaveLinesOfDynasty)->Unit(benchmark::kMillisecond);

// One load of the saved dynasty into the game, as the load screen's job runs it.
void BM_LoadDynasty(benchmark::State& state)
{
    BenchDynasty dynasty;
    if (!dynasty.ready()) {
        state.SkipWithError("the dynasty did not start");
        return;
    }
    for (auto _ : state) {
        if (!dynasty.gm().saveManager->loadSave("Bench")) {
            state.SkipWithError("the load failed");
            return;
        }
    }
}
BENCHMARK(BM_LoadDynasty)->Unit(benchmark::kMillisecond);

} // namespace
