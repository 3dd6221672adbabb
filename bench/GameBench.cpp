// How long one simulated game takes: every week plays about 65 games play by play, and a
// season with its bowls nearly a thousand, so a game must stay well under a millisecond.
// Plays games between the teams of a synthetic league (full generated rosters) and reports
// the time per game; each game starts from the same healthy rosters.
#include "../tests/support/LeagueFixture.h"

#include "core/Rand.h"
#include "league/Player.h"
#include "sim/Game.h"
#include "sim/GameSimulator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Health {
    gd::Player* player;
    int injuryType;
    int injuryLength;
    int playThroughInjury;
};

void BM_SimulateGame(benchmark::State& state)
{
    gd::test::HeadlessRegistry registry;
    if (!registry.ready()) {
        state.SkipWithError("the registry did not start");
        return;
    }
    gd::GameManager& gm = registry.gm();
    gd::Rand::seed(7);
    constexpr int kTeams = 8;
    gd::test::LeagueFixture league(gm, kTeams, 68);
    std::vector<std::string> games;
    std::vector<Health> health;
    for (int i = 0; i < kTeams; ++i) {
        games.push_back(league.schedule(i, (i + 1) % kTeams));
        for (gd::Player* player : league.roster(i)) {
            health.push_back({player, player->injuryType, player->injuryLength, player->playThroughInjury});
        }
    }
    std::size_t next = 0;
    std::int64_t points = 0;
    for (auto _ : state) {
        gd::Game game(gm, games[next++ % games.size()]);
        gd::GameSimulator::sim(game);
        points += game.scoreA + game.scoreH;
        benchmark::DoNotOptimize(game.playerStats.size());
        state.PauseTiming();
        for (const Health& h : health) { // injuries of this game do not carry into the next
            h.player->injuryType = h.injuryType;
            h.player->injuryLength = h.injuryLength;
            h.player->playThroughInjury = h.playThroughInjury;
        }
        state.ResumeTiming();
    }
    state.counters["pointsPerTeamGame"] =
        benchmark::Counter(static_cast<double>(points) / 2.0 / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulateGame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
