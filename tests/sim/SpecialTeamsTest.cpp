/*
 * Runs single special-teams plays on one two-team game and checks what they leave behind. Where an
 * outcome must be certain or its frequency known, a test first pins the ratings of the kicker, the
 * punter or the hands. It then sets the situation with ball() and calls a SimSpecialTeams routine,
 * which leaves a state, a playResult, a clock and stat sheets. Where the score or the next
 * possession matters, GameSimulator::processPlay is run on that result. Loops reuse the same game,
 * so ball() must restore the situation each round while the sheets keep adding up.
 */
#include "sim/GameSimulator.h"
#include "sim/SimSpecialTeams.h"
#include "sim/SimTestSupport.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

using test::SimTest;
using Result = Game::PlayResult;
using State = Game::State;

// kicking() dereferences the kicking family of the sheet, so it may be read only after a kick has
// been recorded. punting() goes through stat(), which gives 0 for an absent family, so a test can
// take a count before the first punt.
class SpecialTeamsTest : public SimTest {
protected:
    Player& kicker() { return *chart(offense(), "K").front(); }
    const KickStat& kicking() { return *game->getPlayer(kicker()).kicking; }
    Player& punter() { return *chart(offense(), "P").front(); }
    int punting(int PuntStat::*field) { return stat(game->getPlayer(punter()).punting, field); }
};

// ---- tries ---------------------------------------------------------------------------------

TEST_F(SpecialTeamsTest, AnExtraPointIsATwentyYardKick)
{
    // Kick power 35 always carries 20 yards (never 21 for sure); accuracy 100 is always on line.
    kicker().kickPower = 35;
    kicker().kickAccuracy = 100;
    // The distance of a kick is the yards left to the goal line plus 17; from the 97 that is 3 +
    // 17 = 20.
    for (int k = 0; k < 200; ++k) {
        ball(97);
        game->state = State::pat;
        SimSpecialTeams::kickXP(*game);
        EXPECT_EQ(game->playResult, Result::fieldGoal);
    }
    EXPECT_EQ(kicking().madeXP, 200);
    EXPECT_EQ(kicking().missXP, 0);
    EXPECT_EQ(kicking().pts, 200);
    // One yard further back the distance is 4 + 17 = 21. The same kicker must fail there at least
    // once in 200 tries, which shows that the kicks above were at the edge of his range.
    int missedFromTheFour = 0;
    for (int k = 0; k < 200; ++k) {
        ball(96);
        missedFromTheFour += SimSpecialTeams::fieldGoalAttempt(*game) ? 0 : 1;
    }
    EXPECT_GT(missedFromTheFour, 0) << "a 21-yard kick is not always long enough";
}

TEST_F(SpecialTeamsTest, AMissedExtraPointScoresNothing)
{
    kicker().kickPower = 20; // cannot reach 20 yards
    ball(97);
    game->state = State::pat;
    SimSpecialTeams::kickXP(*game);
    EXPECT_EQ(game->playResult, Result::none);
    EXPECT_EQ(kicking().missXP, 1);
    // With the result none in state pat, processPlay adds no points and moves on to the kickoff
    // without changing possession.
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->scoreA, 0);
    EXPECT_EQ(game->state, State::kickoff);
    EXPECT_EQ(game->possession, 0) << "the scoring side kicks off";
}

TEST_F(SpecialTeamsTest, TheTryIsFromTheThreeAndCostsNoTime)
{
    // The away side's margin runs from 3 behind to 16 ahead in each cycle of 20, so tries are made
    // at many score differences.
    for (int k = 0; k < 100; ++k) {
        ball(100, 1, 10, 2, 333, 7 + k % 20, 10);
        game->state = State::pat;
        SimSpecialTeams::pat(*game);
        // The expected value depends on the clock itself: an untouched one must read 333 and a
        // lowered one exactly 318, so no other value passes.
        EXPECT_EQ(game->time, 333 - (game->time < 333 ? 15 : 0)) << "only a return of a takeaway costs time";
    }
    // Every try is either a kick on the kicker's sheet or a two-point try of the side.
    EXPECT_EQ(kicking().madeXP + kicking().missXP + game->twoPointTries[0], 100);
    EXPECT_GT(game->twoPointTries[0], 0);
    EXPECT_EQ(game->twoPointTries[1], 0);
}

// ---- field goals ---------------------------------------------------------------------------

TEST_F(SpecialTeamsTest, AMissedFieldGoalGivesTheBallBackSevenYardsFurtherUpfield)
{
    kicker().kickPower = 0; // no chance
    ball(72, 4, 6, 1, 500); // a 45-yard try from the 28
    SimSpecialTeams::kickFieldGoal(*game);
    EXPECT_EQ(game->state, State::fg);
    EXPECT_EQ(game->playResult, Result::turnover);
    EXPECT_EQ(game->time, 495);
    EXPECT_EQ(kicking().miss40to49, 1);
    EXPECT_EQ(kicking().missFG, 1);
    // The checks above must come before this call, which replaces the state fg with the next
    // drive.
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->state, State::drive);
    EXPECT_EQ(game->possession, 1);
    // Yardlines count from the own goal of the side in possession: the 72 becomes 100 - 72 = 28,
    // and 7 more gives 35.
    EXPECT_EQ(game->yardline, 35);
    EXPECT_EQ(game->down, 1);
}

TEST_F(SpecialTeamsTest, AMadeFieldGoalIsThreePointsAndTheKickersLongest)
{
    kicker().kickPower = 100;
    kicker().kickAccuracy = 100;
    ball(80, 4, 6, 3, 500, 10, 10); // a 37-yard try from the 20
    SimSpecialTeams::kickFieldGoal(*game);
    EXPECT_EQ(game->playResult, Result::score);
    EXPECT_EQ(kicking().made30to39, 1);
    EXPECT_EQ(kicking().lng, 37);
    EXPECT_EQ(kicking().pts, 3);
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->scoreA, 13);
    // Quarters are indexed from 0, so the third quarter set by ball() is entry 2.
    EXPECT_EQ(game->quarterScoreA[2], 3);
    EXPECT_EQ(game->state, State::kickoff);
    EXPECT_EQ(game->possession, 0) << "the kicking side kicks off";
}

TEST_F(SpecialTeamsTest, AFieldGoalInOvertimeHandsTheBallOver)
{
    kicker().kickPower = 100;
    kicker().kickAccuracy = 100;
    ball(80, 4, 6, 5, -100, 20, 20);
    game->overtime = 1;
    SimSpecialTeams::kickFieldGoal(*game);
    GameSimulator::processPlay(*game);
    // The score is now 23-20, yet the game goes on: the other side gets its possession, which
    // raises overtime from 1 to 2, and starts 25 yards from the goal line.
    EXPECT_EQ(game->scoreA, 23);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(game->overtime, 2);
    EXPECT_EQ(game->possession, 1);
    EXPECT_EQ(game->yardline, 75);
    EXPECT_EQ(game->state, State::drive);
}

// ---- kickoffs ------------------------------------------------------------------------------

TEST_F(SpecialTeamsTest, AKickoffIntoTheEndZoneIsReturnedOneTimeInFour)
{
    kicker().kickPower = 100; // lands 95 to 114 yards from the kicking side's goal
    int returned = 0;
    constexpr int kKicks = 4000;
    for (int k = 0; k < kKicks; ++k) {
        ball(35, 1, 10, 1, 900);
        game->state = State::kickoff;
        // The result tells whether a return follows. It is not played here, so yardline still
        // shows where the ball was fielded, or the 25 after a touchback.
        const bool back = SimSpecialTeams::kickoffKick(*game);
        EXPECT_EQ(game->possession, 1);
        if (back) {
            ++returned;
            EXPECT_GE(game->yardline, 1);
            EXPECT_LE(game->yardline, 5);
        } else {
            EXPECT_EQ(game->yardline, 25);
        }
        EXPECT_EQ(game->time, 900) << "the kick itself costs nothing";
    }
    // The standard deviation of this share over 4000 kicks is about 0.007, so a margin of 0.03
    // leaves more than four of them.
    EXPECT_NEAR(static_cast<double>(returned) / kKicks, 0.24, 0.03);
}

TEST_F(SpecialTeamsTest, AShortKickoffIsAlwaysReturnedAndTheReturnCostsFifteenSeconds)
{
    kicker().kickPower = 50; // lands 65 to 74 yards out: at the receivers' 26 to 35
    for (int k = 0; k < 50; ++k) {
        ball(35, 1, 10, 1, 900);
        game->state = State::kickoff;
        // Unlike kickoffKick(), this plays the return as well, so the clock drops from 900 to 885.
        SimSpecialTeams::kickoff(*game);
        EXPECT_EQ(game->possession, 1);
        EXPECT_EQ(game->time, 885);
    }
    EXPECT_EQ(stat(game->getPlayer(*chart(defense(), "KR").front()).kickReturn, &ReturnStat::att), 50);
    // Only the last of the 50 kickoffs is processed. Its return may have scored, and then the
    // receiving side keeps the ball for the try, so possession is 1 either way.
    GameSimulator::processPlay(*game);
    EXPECT_EQ(game->state, game->playResult == Result::score ? State::pat : State::drive);
    EXPECT_EQ(game->possession, 1);
}

// ---- onside kicks --------------------------------------------------------------------------

TEST_F(SpecialTeamsTest, SureHandsRecoverAWellPlacedOnsideKick)
{
    // With hands at opposite extremes, a well placed kick is kept and a badly placed one lost, so
    // the share kept equals the share well placed.
    rateAll(offense(), &Player::catching, 100);
    rateAll(defense(), &Player::catching, 0);
    kicker().kickAccuracy = 100; // well placed two times in five
    int kept = 0;
    constexpr int kKicks = 3000;
    for (int k = 0; k < kKicks; ++k) {
        ball(35, 1, 10, 4, 100, 10, 17);
        game->state = State::kickoff;
        SimSpecialTeams::onsideKick(*game);
        EXPECT_EQ(game->time, 92);
        if (game->possession == 0) {
            ++kept;
            EXPECT_GE(game->yardline, 45);
            EXPECT_LE(game->yardline, 52);
        } else {
            // This is the same stretch of field seen from the other goal: 100 - 52 = 48 and 100 -
            // 45 = 55.
            EXPECT_GE(game->yardline, 48);
            EXPECT_LE(game->yardline, 55);
        }
    }
    EXPECT_NEAR(static_cast<double>(kept) / kKicks, 0.40, 0.03);
}

TEST_F(SpecialTeamsTest, AnOnsideKickIsRecoveredByTheHandsThatAreSurer)
{
    rateAll(offense(), &Player::catching, 0);
    rateAll(defense(), &Player::catching, 100);
    kicker().kickAccuracy = 100;
    // With the hands reversed even a well placed kick is lost, so each round is checked exactly,
    // without a tolerance.
    for (int k = 0; k < 500; ++k) {
        ball(35, 1, 10, 4, 100, 10, 17);
        SimSpecialTeams::onsideKick(*game);
        EXPECT_EQ(game->possession, 1);
    }
}

// ---- punts ---------------------------------------------------------------------------------

TEST_F(SpecialTeamsTest, ShortPuntsAreFairCaughtAndLongOnesAlwaysComeBack)
{
    int shortPunts = 0;
    int longPunts = 0;
    for (int power : {30, 40, 60, 80, 90}) {
        punter().kickPower = power;
        for (int k = 0; k < 150; ++k) {
            ball(20, 4, 8, 2, 600); // room 80: these punters never reach the end zone
            // The sheet holds running totals, so the length and return of one punt are the
            // differences taken around the call.
            const int yds = punting(&PuntStat::yds);
            const int returns = punting(&PuntStat::returns);
            SimSpecialTeams::punt(*game);
            EXPECT_EQ(game->state, State::punt);
            EXPECT_EQ(game->possession, 1);
            const int length = punting(&PuntStat::yds) - yds;
            const bool returned = punting(&PuntStat::returns) > returns;
            // A punt without a return costs 5 seconds and one with a return 20. Lengths from 31 to
            // 50 are left unchecked.
            if (length <= 30) {
                ++shortPunts;
                EXPECT_FALSE(returned) << length;
                EXPECT_EQ(game->time, 595);
            } else if (length > 50) {
                ++longPunts;
                EXPECT_TRUE(returned) << length;
                EXPECT_EQ(game->time, 580);
            }
        }
    }
    // These counts prove that both branches were really reached among the 750 punts.
    EXPECT_GT(shortPunts, 50);
    EXPECT_GT(longPunts, 50);
}

TEST_F(SpecialTeamsTest, APuntIntoTheEndZoneIsATouchbackAtTheTwentyAndCountsInsideIt)
{
    punter().kickPower = 100;
    punter().kickAccuracy = 0; // never tries for the corner
    for (int k = 0; k < 50; ++k) {
        ball(60, 4, 8, 2, 600); // room 40
        const int tb = punting(&PuntStat::tb);
        const int in20 = punting(&PuntStat::in20);
        const int net = punting(&PuntStat::netYds);
        SimSpecialTeams::punt(*game);
        EXPECT_EQ(game->possession, 1);
        EXPECT_EQ(game->time, 595);
        EXPECT_EQ(punting(&PuntStat::in20), in20 + 1);
        if (game->yardline != 20) {
            EXPECT_LE(game->yardline, 9) << "a rare try for the corner after all";
            continue;
        }
        EXPECT_EQ(punting(&PuntStat::tb), tb + 1);
        // The punt is credited with the 40 yards to the goal line, and the touchback takes 20 off,
        // so the net grows by 20.
        EXPECT_EQ(punting(&PuntStat::netYds), net + 20);
    }
    EXPECT_EQ(punting(&PuntStat::lng), 40);
}

TEST_F(SpecialTeamsTest, ACoffinCornerPuntIsNeverReturned)
{
    punter().kickPower = 100;
    // A rating far beyond the usual scale turns the chance of aiming for the corner into a
    // certainty.
    punter().kickAccuracy = 1000000; // always aims for the corner
    for (int k = 0; k < 200; ++k) {
        ball(55, 4, 8, 2, 600); // room 45
        SimSpecialTeams::punt(*game);
        EXPECT_EQ(game->possession, 1);
        EXPECT_EQ(punting(&PuntStat::returns), 0);
        if (game->yardline == 20) {
            EXPECT_EQ(punting(&PuntStat::tb) > 0, true) << "out of the corner at the goal line: a touchback";
        } else {
            EXPECT_GE(game->yardline, 1);
            EXPECT_LE(game->yardline, 9);
        }
    }
    // Touchbacks count as inside the twenty too, so all 200 punts appear here wherever they ended.
    EXPECT_EQ(punting(&PuntStat::in20), 200);
}

} // namespace
} // namespace gd
