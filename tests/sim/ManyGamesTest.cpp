// A few hundred games between the teams of a synthetic league read like football: nobody
// ties, the quarters add up, few players get hurt, and the scoring and passing look like a
// college Saturday.

#include "sim/Game.h"
#include "sim/GameSimulator.h"
#include "sim/GameTotals.h"
#include "support/LeagueFixture.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <numeric>

namespace gd {
namespace {

TEST(ManyGames, AFewHundredGamesLookLikeASeasonOfFootball)
{
    test::TestGame tg;
    GameManager& gm = tg.gm();
    constexpr int kTeams = 8;
    test::LeagueFixture league(gm, kTeams, 68);
    std::vector<Player*> everyone;
    for (int i = 0; i < kTeams; ++i) {
        for (Player* player : league.roster(i)) {
            everyone.push_back(player);
        }
    }

    constexpr int kGames = 300;
    int points = 0;
    int attempts = 0;
    int completions = 0;
    int plays = 0;
    for (int k = 0; k < kGames; ++k) {
        const int away = k % kTeams;
        const int home = (away + 1 + (k / kTeams) % (kTeams - 1)) % kTeams;
        Game game(gm, league.schedule(away, home));
        GameSimulator::sim(game);
        ASSERT_NE(game.scoreA, game.scoreH);
        EXPECT_EQ(std::accumulate(game.quarterScoreA.begin(), game.quarterScoreA.end(), 0), game.scoreA);
        EXPECT_EQ(std::accumulate(game.quarterScoreH.begin(), game.quarterScoreH.end(), 0), game.scoreH);
        EXPECT_LE(game.awayInjuries.size(), 2u);
        EXPECT_LE(game.homeInjuries.size(), 2u);
        for (bool side : {false, true}) {
            const GameTotals totals = GameTotals::of(game, side);
            points += totals.points;
            attempts += totals.passAttempts;
            completions += totals.completions;
            plays += totals.scrimmagePlays();
        }
        for (Player* player : everyone) { // each game starts from healthy rosters
            player->injuryType = -1;
            player->injuryLength = 0;
        }
    }
    const double teamGames = 2.0 * kGames;
    EXPECT_GT(points / teamGames, 10.0);
    EXPECT_LT(points / teamGames, 40.0);
    EXPECT_GT(static_cast<double>(completions) / attempts, 0.45);
    EXPECT_LT(static_cast<double>(completions) / attempts, 0.75);
    EXPECT_GT(plays / teamGames, 50.0);
    EXPECT_LT(plays / teamGames, 100.0);
}

} // namespace
} // namespace gd
