/*
 * Plays whole games and single plays through the simulator and checks the score, clock, downs and
 * possession that come out. Most tests set an exact situation with ball (yard line, down, yards to
 * go, quarter, time, away score, home score), then call sim for the rest of the game, or runPlay
 * for one play and processPlay to book its result. The away side is 0 and has the ball after that
 * setup, and the yard line counts up to 100 at the goal it attacks. Overtime tests also set the
 * overtime counter, which goes up with each possession.
 */
#include "sim/GameSimulator.h"
#include "sim/SimOvertime.h"
#include "sim/SimTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

namespace gd {
namespace {

using test::SimTest;
using Result = Game::PlayResult;
using State = Game::State;

class GameLoopTest : public SimTest {
protected:
    static int sum(const std::array<int, 5>& quarters) { return std::accumulate(quarters.begin(), quarters.end(), 0); }
};

// ---- whole games ---------------------------------------------------------------------------

TEST_F(GameLoopTest, EveryGameEndsWithAWinnerAndTheQuartersAddUp)
{
    int overtimeGames = 0;
    for (int k = 0; k < 60; ++k) {
        Game& g = newGame(k % 2 == 0 ? Matchup::MatchupType::OutOfConference : Matchup::MatchupType::Bowl);
        const int homeWon = GameSimulator::sim(g);
        EXPECT_TRUE(g.gameOver);
        EXPECT_NE(g.scoreA, g.scoreH);
        EXPECT_EQ(homeWon, g.scoreH > g.scoreA ? 1 : 0);
        EXPECT_EQ(sum(g.quarterScoreA), g.scoreA);
        EXPECT_EQ(sum(g.quarterScoreH), g.scoreH);
        EXPECT_LE(g.awayInjuries.size(), 2u);
        EXPECT_LE(g.homeInjuries.size(), 2u);
        if (g.overtime == 0) {
            // The fifth slot is for overtime only, so a game decided in four quarters must leave
            // it at zero.
            EXPECT_EQ(g.quarterScoreA[4] + g.quarterScoreH[4], 0);
        } else {
            ++overtimeGames;
            EXPECT_EQ(g.quarter, 5);
        }
        Matchup& matchup = *g.matchup;
        matchup.updateScore(gm, g.finalScore());
        // The counter counts possessions and two make a round, so a game that ends at 4 is stored
        // as 2 overtimes.
        EXPECT_EQ(matchup.overtime, g.overtime / 2);
        EXPECT_EQ(matchup.awayScore, g.scoreA);
        EXPECT_EQ(matchup.homeScoreQuarter, g.quarterScoreH);

        // One game played for everyone who took a snap, and only for them; and every snap is
        // on the sheets by the end, so settling the charts again adds none.
        std::vector<int> snaps;
        for (auto it = g.playerStats.begin(); it != g.playerStats.end(); ++it) {
            const PlayerStat& sheet = *it->second;
            ASSERT_TRUE(sheet.general);
            EXPECT_EQ(sheet.general->gp, sheet.general->snaps > 0 ? 1 : 0);
            snaps.push_back(sheet.general->snaps);
        }
        g.settleSnaps();
        std::size_t at = 0;
        for (auto it = g.playerStats.begin(); it != g.playerStats.end(); ++it) {
            EXPECT_EQ(it->second->general->snaps, snaps[at++]);
        }
        // The same players are used in all 60 games. Without this reset injuries would pile up
        // from game to game, and the limit on injured players per side would begin to affect later
        // ones.
        for (Player* player : roster(offense())) {
            player->injuryType = -1;
            player->injuryLength = 0;
        }
        for (Player* player : roster(defense())) {
            player->injuryType = -1;
            player->injuryLength = 0;
        }
    }
    SUCCEED() << overtimeGames << " went to overtime";
}

TEST_F(GameLoopTest, AGameThatIsNotReadyPlaysNothing)
{
    // The id matches no matchup, so the game is not ready and sim has to return before it touches
    // scores or sheets.
    Game g(gm, "nosuch");
    GameSimulator::sim(g);
    EXPECT_EQ(g.scoreA + g.scoreH, 0);
    EXPECT_TRUE(g.playerStats.empty());
}

// ---- the end of the game -------------------------------------------------------------------

TEST_F(GameLoopTest, ATouchdownOnTheLastPlayThatWinsItEndsTheGameWithoutATry)
{
    ball(100, 1, 10, 4, -3, 20, 17); // the six points are on the board
    game->state = State::pat;
    GameSimulator::sim(*game);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(game->scoreA, 20);
    EXPECT_EQ(game->scoreH, 17);
    // The clock had run to -3 during the play and is brought back to 0 when the game ends.
    EXPECT_EQ(game->time, 0);
    // getPlayer makes a sheet if there is none, so the missing kicking part is the proof that no
    // kick was tried.
    EXPECT_FALSE(game->getPlayer(*chart(offense(), "K").front()).kicking);
}

TEST_F(GameLoopTest, ATouchdownOnTheLastPlayThatTiesItIsFollowedByATryWithTheClockAtZero)
{
    Player& kicker = *chart(offense(), "K").front();
    kicker.kickPower = 100;
    kicker.kickAccuracy = 100; // the kick is good
    ball(100, 1, 10, 4, -3, 17, 17);
    game->quarterScoreA = {7, 3, 0, 7, 0};
    game->quarterScoreH = {7, 7, 3, 0, 0};
    game->state = State::pat;
    GameSimulator::sim(*game);
    EXPECT_EQ(game->scoreA, 18);
    EXPECT_EQ(game->scoreH, 17);
    EXPECT_EQ(game->overtime, 0);
    EXPECT_EQ(game->time, 0);
    EXPECT_EQ(game->getPlayer(kicker).kicking->madeXP, 1);
}

TEST_F(GameLoopTest, ATurnoverOnDownsCostsNoTimeAndHandsOverAtTheSpot)
{
    // Down 5 means that the fourth down has failed. runPlay then hands the ball over without
    // playing a down, and the spot is seen from the other side: 100 - 60 = 40.
    ball(60, 5, 2, 2, 400);
    GameSimulator::runPlay(*game);
    EXPECT_EQ(game->playResult, Result::turnover);
    EXPECT_EQ(game->possession, 1);
    EXPECT_EQ(game->yardline, 40);
    EXPECT_EQ(game->time, 400);
    // processPlay must not turn the spot around a second time, so it stays at 40.
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->state, State::drive);
    EXPECT_EQ(game->down, 1);
    EXPECT_EQ(game->toGo, 10);
    EXPECT_EQ(game->yardline, 40);
}

TEST_F(GameLoopTest, ScrimmagePlaysCostTheirTimeAndMoveTheDowns)
{
    for (int k = 0; k < 200; ++k) {
        ball(30, 1, 10, 1, 800);
        GameSimulator::runPlay(*game);
        const int spent = 800 - game->time;
        // A pass 18, a run 21, plus 15 for a return of a takeaway.
        EXPECT_TRUE(spent == 18 || spent == 21 || spent == 33 || spent == 36) << spent;
        const Result result = game->playResult;
        // Result and possession are read before processPlay, which moves the game on and may
        // change them.
        const int possession = game->possession;
        GameSimulator::processPlay(*game);
        // behindLine means short of the line to gain, so it also covers plays that win yards.
        if (result == Result::behindLine) {
            EXPECT_EQ(game->down, 2);
        } else if (result == Result::firstDown) {
            EXPECT_EQ(game->down, 1);
        } else if (result == Result::score) {
            EXPECT_EQ(game->state, State::pat);
            EXPECT_EQ(game->scoreA, 6);
        } else if (result == Result::turnover) {
            EXPECT_EQ(possession, 1);
            EXPECT_GE(game->yardline, 1);
            EXPECT_LE(game->yardline, 99);
        }
    }
}

TEST_F(GameLoopTest, ProtectingALeadEveryScrimmagePlayCostsFortyFiveSeconds)
{
    for (int k = 0; k < 50; ++k) {
        // Twenty points ahead in the fourth quarter the offense lets the clock run: 45 seconds a
        // play, or 45 + 15 = 60 with a return after a takeaway.
        ball(30, 1, 10, 4, 700, 30, 10);
        GameSimulator::runPlay(*game);
        EXPECT_TRUE(game->runClock);
        const int spent = 700 - game->time;
        EXPECT_TRUE(spent == 45 || spent == 60) << spent;
    }
}

TEST_F(GameLoopTest, ASafetyGivesTheDefenceTwoAndTheOffenceKicksOff)
{
    ball(-2, 2, 10, 3, 500, 7, 7);
    game->playResult = Result::safety;
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->scoreA, 7);
    // The two points go to the side without the ball, in index 2 for the third quarter. Possession
    // stays where it was, because the offense also has to kick.
    EXPECT_EQ(game->scoreH, 9);
    EXPECT_EQ(game->quarterScoreH[2], 2);
    EXPECT_EQ(game->possession, 0);
    EXPECT_EQ(game->state, State::kickoff);
}

TEST_F(GameLoopTest, ATouchdownIsSixAndThenTheTry)
{
    ball(100, 3, 4, 2, 200, 0, 3);
    game->playResult = Result::score;
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->scoreA, 6);
    EXPECT_EQ(game->state, State::pat);
    EXPECT_EQ(game->down, 1);
}

TEST_F(GameLoopTest, TryResultsAndWhoKicksOffAfterThem)
{
    struct Row {
        Result result;
        int away;
        int home;
    };
    const Row rows[] = {
        {Result::score, 8, 0},      // two-point try good
        {Result::fieldGoal, 7, 0},  // kick good
        {Result::none, 6, 0},       // kick missed
        {Result::behindLine, 6, 0}, // two-point try stopped
        {Result::safety, 6, 2},
    };
    for (const Row& row : rows) {
        // The six points are already counted, so each row shows only what the try adds.
        ball(97, 1, 10, 2, 300, 6, 0);
        game->quarterScoreA = {0, 6, 0, 0, 0};
        game->quarterScoreH = {};
        game->state = State::pat;
        game->playResult = row.result;
        GameSimulator::processPlay(*game);
        EXPECT_EQ(game->scoreA, row.away);
        EXPECT_EQ(game->scoreH, row.home);
        EXPECT_EQ(game->state, State::kickoff);
        EXPECT_EQ(game->possession, 0) << "the scoring side kicks off";
    }
    // A takeaway on the try: the ball goes back to the scoring side, which kicks off.
    ball(97, 1, 10, 2, 300, 6, 0);
    game->state = State::pat;
    // Possession is turned before the play is booked, so processPlay has to give the two points to
    // the home side and then the ball back to the away side.
    game->possessionChange(true); // the defence picked it off
    game->playResult = Result::turnoverTD;
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->scoreH, 2);
    EXPECT_EQ(game->possession, 0);
    EXPECT_EQ(game->state, State::kickoff);
}

// ---- overtime ------------------------------------------------------------------------------

TEST_F(GameLoopTest, OvertimeFourthDownsAreKickedOrPlayedNeverPunted)
{
    for (int k = 0; k < 50; ++k) {
        ball(40, 4, 15, 5, -100, 10, 10); // from deep in their own end, far out of range
        game->overtime = 1;
        GameSimulator::runPlay(*game);
        EXPECT_EQ(game->state, State::fg);
    }
}

TEST_F(GameLoopTest, AnOvertimeRoundThatEndsLevelIsStartedNextByTheSideThatWentSecond)
{
    ball(30, 2, 5, 5, -300, 24, 24);
    // Two possessions are done, so a counter of 2 closes round one and the next round starts at 3.
    game->overtime = 2;
    game->possession = 0; // the ball was handed back after the home side's possession
    SimOvertime::overtimeRoundUpdate(*game);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(game->overtime, 3);
    EXPECT_EQ(game->possession, 1);
    EXPECT_EQ(game->startingPossession, 1);
    EXPECT_EQ(game->yardline, 75);
    EXPECT_EQ(game->state, State::drive);
}

TEST_F(GameLoopTest, ARoundThatEndsWithDifferentScoresEndsTheGame)
{
    ball(30, 2, 5, 5, -300, 31, 24);
    game->overtime = 2;
    SimOvertime::overtimeRoundUpdate(*game);
    EXPECT_TRUE(game->gameOver);
}

TEST_F(GameLoopTest, WithinARoundTheSideAboutToGetTheBallHasWonWhenItLeads)
{
    ball(30, 2, 5, 5, -300, 24, 21);
    // With an odd counter only one side has had its turn. possession already names the side that
    // comes next, so a lead for that side settles the game.
    game->overtime = 1;
    game->possession = 0; // ahead and about to have the ball: the other side cannot answer
    SimOvertime::overtimeRoundUpdate(*game);
    EXPECT_TRUE(game->gameOver);

    ball(30, 2, 5, 5, -300, 24, 21);
    game->overtime = 1;
    game->possession = 1; // behind with its own possession to come
    SimOvertime::overtimeRoundUpdate(*game);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(game->possession, 1);
    EXPECT_EQ(game->yardline, 75);
}

TEST_F(GameLoopTest, FromTheFifthRoundEachPossessionIsASingleTwoPointTry)
{
    ball(30, 2, 5, 5, -300, 40, 40);
    // Eight possessions are four full rounds, so the update opens the fifth with the counter at 9.
    game->overtime = 8;
    SimOvertime::overtimeRoundUpdate(*game);
    EXPECT_EQ(game->overtime, 9);
    EXPECT_EQ(game->state, State::pat);
    GameSimulator::sim(*game);
    EXPECT_TRUE(game->gameOver);
    EXPECT_NE(game->scoreA, game->scoreH);
    EXPECT_GE(game->overtime, 10);
    // From here on only two-point tries score (a takeaway returned counts two for the
    // defence), so the game is decided by two points, or four.
    const int margin = std::abs(game->scoreA - game->scoreH);
    // Four comes about when a side makes its own try and then returns a takeaway on the other's.
    EXPECT_TRUE(margin == 2 || margin == 4) << margin;
}

TEST_F(GameLoopTest, OvertimePointsGoIntoTheFifthPeriod)
{
    ball(40, 2, 7, 4, -3, 17, 17);
    // Both sides have 17 after four quarters, so whatever lies above that must be in the fifth
    // slot.
    game->quarterScoreA = {7, 3, 0, 7, 0};
    game->quarterScoreH = {7, 7, 3, 0, 0};
    game->newQuarter(); // level after four: overtime
    GameSimulator::sim(*game);
    EXPECT_NE(game->scoreA, game->scoreH);
    EXPECT_EQ(game->quarterScoreA[4], game->scoreA - 17);
    EXPECT_EQ(game->quarterScoreH[4], game->scoreH - 17);
    EXPECT_GE(game->overtime, 2);
}

} // namespace
} // namespace gd
