// How long one simulated game takes: every week plays about 65 games play by play, and a
// season with its bowls nearly a thousand, so a game must stay well under a millisecond.
// Plays games between the teams of a synthetic league (full generated rosters) and
// between random teams of the default league, and reports the time per game (the median
// of the repetitions is the figure to watch). Each game starts from the same rosters: the
// injuries of one game are undone before the next.
#include "../tests/support/LeagueFixture.h"

#include "core/GameManager.h"
#include "core/Rand.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "season/HeadlessGame.h"
#include "sim/Game.h"
#include "sim/GameSimulator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The injury state of the players of some teams, to put back after each game.
class Rosters {
public:
    void keep(gd::GameManager& gm, const gd::Team& team)
    {
        for (const std::string& uid : team.roster) {
            if (gd::Player* player = gm.playerManager->getPlayer(uid)) {
                kept_.push_back({player, player->injuryType, player->injuryLength, player->playThroughInjury});
            }
        }
    }
    void restore() const
    {
        for (const Kept& k : kept_) {
            k.player->injuryType = k.injuryType;
            k.player->injuryLength = k.injuryLength;
            k.player->playThroughInjury = k.playThroughInjury;
        }
    }

private:
    struct Kept {
        gd::Player* player;
        int injuryType;
        int injuryLength;
        int playThroughInjury;
    };
    std::vector<Kept> kept_;
};

// Plays the scheduled games in turn, one per iteration.
void playGames(benchmark::State& state, gd::GameManager& gm, const std::vector<std::string>& games,
               const Rosters& rosters)
{
    std::size_t next = 0;
    std::int64_t points = 0;
    for (auto _ : state) {
        gd::Game game(gm, games[next++ % games.size()]);
        gd::GameSimulator::sim(game);
        points += game.scoreA + game.scoreH;
        benchmark::DoNotOptimize(game.playerStats.size());
        state.PauseTiming();
        rosters.restore();
        state.ResumeTiming();
    }
    state.counters["pointsPerTeamGame"] =
        benchmark::Counter(static_cast<double>(points) / 2.0 / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

void BM_SimulateFixtureGame(benchmark::State& state)
{
    gd::HeadlessGame headless;
    if (!headless.ready()) {
        state.SkipWithError("the registry did not start");
        return;
    }
    gd::GameManager& gm = headless.gm();
    gd::Rand::seed(7);
    constexpr int kTeams = 8;
    gd::test::LeagueFixture league(gm, kTeams, 68);
    std::vector<std::string> games;
    Rosters rosters;
    for (int i = 0; i < kTeams; ++i) {
        games.push_back(league.schedule(i, (i + 1) % kTeams));
        rosters.keep(gm, league.team(i));
    }
    playGames(state, gm, games, rosters);
}
BENCHMARK(BM_SimulateFixtureGame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SimulateDefaultLeagueGame(benchmark::State& state)
{
    gd::HeadlessGame headless;
    if (!headless.ready() || !headless.loadDefaultLeague()) {
        state.SkipWithError("the default league did not load");
        return;
    }
    gd::GameManager& gm = headless.gm();
    gd::Rand::seed(11);
    for (auto it = gm.teamManager->allTeams.begin(); it != gm.teamManager->allTeams.end(); ++it) {
        it.value()->setBoosts(gm);
    }
    const std::vector<std::string> teams = gm.teamManager->getNonFCS();
    std::vector<std::string> games;
    Rosters rosters;
    for (std::size_t i = 0; i + 1 < teams.size(); i += 2) {
        games.push_back(gm.matchupManager->createMatchup(teams[i], teams[i + 1],
                                                         gd::Matchup::MatchupType::OutOfConference, 1, 2019));
        rosters.keep(gm, *gm.teamManager->getTeamByID(teams[i]));
        rosters.keep(gm, *gm.teamManager->getTeamByID(teams[i + 1]));
    }
    playGames(state, gm, games, rosters);
}
BENCHMARK(BM_SimulateDefaultLeagueGame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
