// How fast recruiting runs on a default-sized league (about 130 recruiting teams, 2,600
// prospects): creating the yearly class at the season start, writing and reading the
// recruiting file, and one week of computer recruiting. Targets in a release build: the
// class under 100 ms, the file under 50 ms each way, a computer week under 50 ms.
#include "core/GameInfo.h"
#include "core/Rand.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"
#include "season/HeadlessGame.h"
#include "season/NewDynasty.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using gd::GameManager;

// A new dynasty on the default league, made once for all recruiting benchmarks: its
// first season scheduled, every league team with a board.
class BenchLeague {
public:
    BenchLeague()
    {
        gd::Rand::seed(2019);
        pf::LogCapture quiet;
        ok_ = game_.ready() && game_.loadDefaultLeague() && gd::createDefaultDynasty(game_.gm(), "RecruitingBench");
    }

    bool ok() const { return ok_; }
    GameManager& gm() { return game_.gm(); }
    gd::RecruitingManager& recruiting() { return *game_.gm().recruitingManager; }

    // The season start's recruiting steps: boards reset, a new class, the week's minutes.
    void startSeason()
    {
        GameManager& g = gm();
        dropClass();
        g.gameInfo->week = 0;
        recruiting().resetScouting();
        recruiting().createClass();
        for (const auto& [uid, board] : recruiting().teams) {
            board->weeklyReset();
        }
    }

    // Recruiting weeks 0 up to (not including) `week`, with the visits and signings after
    // each week's games (the games themselves are not played: every visit is a 0-0 game).
    void recruitUntil(int week)
    {
        GameManager& g = gm();
        recruiting().weeklyUpdate();
        for (int w = 1; w < week; ++w) {
            g.gameInfo->week = w;
            recruiting().weeklyUpdate();
            g.gameInfo->week = w + 1;
            recruiting().clearCallLogWeek();
            recruiting().completeVisits(w);
            recruiting().recruitSigning();
        }
        g.gameInfo->week = week;
    }

    // Deletes the class's players, so that a new class does not pile up on the old one.
    void dropClass()
    {
        GameManager& g = gm();
        std::vector<std::string> prospects;
        for (const auto& [uid, recruit] : recruiting().recruits) {
            if (gd::Player* player = g.playerManager->getPlayer(uid); player && player->teamID.empty()) {
                prospects.push_back(uid);
            }
        }
        g.playerManager->removePlayers(prospects);
        recruiting().clearRecruits();
    }

private:
    gd::HeadlessGame game_;
    bool ok_ = false;
};

BenchLeague& league()
{
    static BenchLeague instance;
    return instance;
}

void BM_RecruitingCreateClass(benchmark::State& state)
{
    BenchLeague& bench = league();
    if (!bench.ok()) {
        state.SkipWithError("the league did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.dropClass();
        state.ResumeTiming();
        bench.recruiting().createClass();
    }
    state.counters["prospects"] = static_cast<double>(bench.recruiting().recruits.size());
    state.counters["teams"] = static_cast<double>(bench.recruiting().teams.size());
}
BENCHMARK(BM_RecruitingCreateClass)->Unit(benchmark::kMillisecond);

// The file of a class eight weeks into the season: points, offers, visits, commitments.
const std::vector<std::string>& midSeasonFile()
{
    static const std::vector<std::string> lines = [] {
        BenchLeague& bench = league();
        bench.startSeason();
        bench.recruitUntil(8);
        return bench.recruiting().output();
    }();
    return lines;
}

void BM_RecruitingSaveFile(benchmark::State& state)
{
    BenchLeague& bench = league();
    if (!bench.ok()) {
        state.SkipWithError("the league did not load");
        return;
    }
    const std::vector<std::string>& file = midSeasonFile();
    if (!bench.recruiting().load(file)) {
        state.SkipWithError("the recruiting file did not load");
        return;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::vector<std::string> output = bench.recruiting().output();
        lines = output.size();
        benchmark::DoNotOptimize(output.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RecruitingSaveFile)->Unit(benchmark::kMillisecond);

void BM_RecruitingLoadFile(benchmark::State& state)
{
    BenchLeague& bench = league();
    if (!bench.ok()) {
        state.SkipWithError("the league did not load");
        return;
    }
    const std::vector<std::string>& file = midSeasonFile();
    for (auto _ : state) {
        if (!bench.recruiting().load(file)) {
            state.SkipWithError("the recruiting file did not load");
            return;
        }
    }
    state.counters["lines"] = static_cast<double>(file.size());
}
BENCHMARK(BM_RecruitingLoadFile)->Unit(benchmark::kMillisecond);

// One computer-recruiting week (weeklyUpdate) from the same starting point each time.
void BM_RecruitingComputerWeek(benchmark::State& state)
{
    BenchLeague& bench = league();
    if (!bench.ok()) {
        state.SkipWithError("the league did not load");
        return;
    }
    const int week = static_cast<int>(state.range(0));
    bench.startSeason();
    bench.recruitUntil(week);
    const std::vector<std::string> start = bench.recruiting().output();
    for (auto _ : state) {
        state.PauseTiming();
        bench.recruiting().load(start);
        bench.gm().gameInfo->week = week;
        state.ResumeTiming();
        bench.recruiting().weeklyUpdate();
    }
    state.counters["prospects"] = static_cast<double>(bench.recruiting().recruits.size());
}
BENCHMARK(BM_RecruitingComputerWeek)->Arg(0)->Arg(5)->Arg(12)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
