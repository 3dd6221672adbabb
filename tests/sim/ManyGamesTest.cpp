// A few hundred games between the teams of a synthetic league read like football: nobody
// ties, the quarters add up, few players get hurt, and the scoring and passing look like a
// college Saturday.

#include "core/Rand.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "season/HeadlessGame.h"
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
    // Eight teams keep the schedule below short enough to repeat within the 300 games.
    test::LeagueFixture league(gm, kTeams, 68);
    // Pointers into the league's rosters, gathered once so that the game loop can clear injuries
    // without walking the teams again.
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
        // The offset from away to home is 1 + (k / 8) % 7, so it stays between 1 and 7 and a team
        // never meets itself. Game 0 is team 0 at team 1, game 8 is team 0 at team 2, and game 55
        // is team 7 at (7 + 1 + 6) % 8 = 6. With that all 56 ordered pairings have been played,
        // and game 56 starts over.
        const int home = (away + 1 + (k / kTeams) % (kTeams - 1)) % kTeams;
        Game game(gm, league.schedule(away, home));
        GameSimulator::sim(game);
        // A tie ends the test at once, while the checks after it record a failure and let the
        // remaining games run.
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
    // Two teams play in a game, so 300 games give 600 team totals; the double also keeps the
    // divisions below from truncating.
    const double teamGames = 2.0 * kGames;
    EXPECT_GT(points / teamGames, 10.0);
    EXPECT_LT(points / teamGames, 40.0);
    EXPECT_GT(static_cast<double>(completions) / attempts, 0.45);
    EXPECT_LT(static_cast<double>(completions) / attempts, 0.75);
    EXPECT_GT(plays / teamGames, 50.0);
    EXPECT_LT(plays / teamGames, 100.0);
}

TEST(ManyGames, GamesBetweenTeamsOfTheDefaultLeagueLookLikeFootballToo)
{
    HeadlessGame headless;
    ASSERT_TRUE(headless.ready());
    ASSERT_TRUE(headless.loadDefaultLeague());
    GameManager& gm = headless.gm();
    for (auto it = gm.teamManager->allTeams.begin(); it != gm.teamManager->allTeams.end(); ++it) {
        it.value()->setBoosts(gm);
    }
    const std::vector<std::string> teams = gm.teamManager->getNonFCS();
    // With fewer than two teams there would be no opponent left to draw.
    ASSERT_GE(teams.size(), 2u);
    constexpr int kGames = 150;
    int points = 0;
    int attempts = 0;
    int completions = 0;
    for (int k = 0; k < kGames; ++k) {
        const int count = static_cast<int>(teams.size());
        const int away = Rand::randInt(0, count);
        // Home is drawn from one value fewer than there are teams, and a draw at or above away
        // moves up by one. With 8 teams and away 3, the draws 0 to 2 stand and 3 to 6 become 4 to
        // 7, so no team meets itself. This relies on the upper bound of randInt being exclusive,
        // as does the use of away as an index.
        int home = Rand::randInt(0, count - 1);
        home += home >= away ? 1 : 0;
        const std::string id = gm.matchupManager->createMatchup(teams[static_cast<std::size_t>(away)],
                                                                teams[static_cast<std::size_t>(home)],
                                                                Matchup::MatchupType::OutOfConference, 1, 2019);
        Game game(gm, id);
        GameSimulator::sim(game);
        ASSERT_NE(game.scoreA, game.scoreH);
        EXPECT_LE(game.awayInjuries.size(), 2u);
        EXPECT_LE(game.homeInjuries.size(), 2u);
        Matchup& matchup = *game.matchup;
        // The sums that follow are read from the matchup and not from the game, so the final score
        // has to be handed over first.
        matchup.updateScore(gm, game.finalScore());
        EXPECT_EQ(std::accumulate(matchup.awayScoreQuarter.begin(), matchup.awayScoreQuarter.end(), 0),
                  matchup.awayScore);
        EXPECT_EQ(std::accumulate(matchup.homeScoreQuarter.begin(), matchup.homeScoreQuarter.end(), 0),
                  matchup.homeScore);
        for (bool side : {false, true}) {
            const GameTotals totals = GameTotals::of(game, side);
            points += totals.points;
            attempts += totals.passAttempts;
            completions += totals.completions;
        }
    }
    EXPECT_GT(points / (2.0 * kGames), 10.0);
    EXPECT_LT(points / (2.0 * kGames), 40.0);
    EXPECT_GT(static_cast<double>(completions) / attempts, 0.45);
    EXPECT_LT(static_cast<double>(completions) / attempts, 0.75);
}

} // namespace
} // namespace gd
