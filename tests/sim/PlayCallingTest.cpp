/*
 * Checks the play-calling choices in SimDecision: the try, fourth down, onside kicks, run or pass,
 * and pass depth. Each test sets the ball, clock and score through ball(), adds state or overtime
 * where needed, and asks the decision function directly, so no play is run. Several tables put
 * rows just on either side of a limit. Choices that involve a draw are repeated, either to show
 * that one answer holds or to measure its share.
 */
#include "sim/SimDecision.h"
#include "sim/SimTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace gd {
namespace {

using test::SimTest;
using D = SimDecision;

class PlayCallingTest : public SimTest {
protected:
    // The side with the ball is up by `lead` (down when negative) after its touchdown.
    void afterTouchdown(int lead, int overtime = 0)
    {
        // The base score of 40 leaves the scoring side with 6 points at the lowest lead used, -34,
        // which is just the touchdown it has made. Overtime cases are set in quarter 5, regulation
        // ones in quarter 2.
        ball(97, 1, 10, overtime > 0 ? 5 : 2, 400, 40 + lead, 40);
        game->state = Game::State::pat;
        game->overtime = overtime;
    }
};

// ---- the try -------------------------------------------------------------------------------

TEST_F(PlayCallingTest, TheTwoPointChartFromThirtyFourDownToThirtyFourUp)
{
    // Down 1, 2, 7, 8 or 5 + 7k; up 1, 5 + 7k or 15 + 17k. Only a deficit counts for the
    // deficit rules, so a lead of 2, 9 or 16 kicks.
    const std::set<int> goForTwo = {-33, -26, -19, -12, -8, -7, -5, -2, -1, 1, 5, 12, 15, 19, 26, 32, 33};
    for (int lead = -34; lead <= 34; ++lead) {
        afterTouchdown(lead);
        EXPECT_EQ(D::patDecision(*game), goForTwo.count(lead) == 1) << "lead " << lead;
    }
}

TEST_F(PlayCallingTest, TheOvertimeTryIsAlwaysForTwoFromTheFifthOvertimeOn)
{
    for (int overtime = 5; overtime <= 12; ++overtime) {
        for (int lead : {-8, -2, 0, 1, 6}) {
            afterTouchdown(lead, overtime);
            EXPECT_TRUE(D::patDecisionOT(*game)) << "overtime " << overtime << " lead " << lead;
        }
    }
}

TEST_F(PlayCallingTest, EarlierInOvertimeTheSecondPossessionKicksToTieAndGoesForTwoWhenDownTwo)
{
    // Even overtime numbers stand for the second possession, odd ones for the first. The second
    // side knows what it needs: down two, a kick would still lose, so it goes; down one, a kick
    // ties, and a coach with aggressive 0 takes that.
    for (int overtime : {2, 4}) {
        afterTouchdown(0, overtime);
        EXPECT_FALSE(D::patDecisionOT(*game)) << "level: kick to tie";
        afterTouchdown(-2, overtime);
        EXPECT_TRUE(D::patDecisionOT(*game)) << "down two: go for the win";
        afterTouchdown(-1, overtime);
        EXPECT_FALSE(D::patDecisionOT(*game)) << "aggressive 0 takes no gamble";
    }
    for (int overtime : {1, 3}) {
        afterTouchdown(6, overtime);
        EXPECT_FALSE(D::patDecisionOT(*game)) << "first possession, aggressive 0: kick";
    }
}

TEST_F(PlayCallingTest, TrailingByTwoAfterATouchdownGoesForTwoInRegulationAndInTheSecondOvertimePossession)
{
    afterTouchdown(-2);
    EXPECT_TRUE(D::patDecision(*game));
    afterTouchdown(-2, 2);
    EXPECT_TRUE(D::patDecisionOT(*game));
}

// ---- fourth down ---------------------------------------------------------------------------

TEST_F(PlayCallingTest, FourthDownWithAnAggressiveOfZero)
{
    struct Row {
        const char* situation;
        int yardline;
        int toGo;
        int quarter;
        int time;
        int lead;
        int decision;
    };
    // A kick's length is the distance to the goal plus 17, so yardline 67 is 33 + 17 = 50 yards
    // and 66 is 51. Those two rows hold the limit for a level score late in the game. Two rows at
    // 99 do the same for the score: three down, a field goal ties; four down, it does not.
    const Row rows[] = {
        {"4th and 1 at midfield in the first quarter: 67-yard kick, punt", 50, 1, 1, 600, 0, D::Punt},
        {"4th and 2 at the 25 early: a 42-yard try is a gamble aggressive 0 never takes", 75, 2, 1, 600, 0, D::Punt},
        {"4th and 5 at the 17: a 34-yard field goal", 83, 5, 2, 300, 0, D::FieldGoal},
        {"4th and goal at the 1, down 4 or more: go", 99, 1, 2, 300, -4, D::GoForIt},
        {"4th and goal at the 1, down 3: take the points", 99, 1, 2, 300, -3, D::FieldGoal},
        {"4th and 1 at the 1 with the lead: take the points", 99, 1, 3, 300, 7, D::FieldGoal},
        {"up 14 at the 30: punt", 70, 3, 4, 100, 14, D::Punt},
        {"up 14 at the 23: a 40-yard field goal", 77, 3, 4, 100, 14, D::FieldGoal},
        {"down 4 with 4:59 left: go for it anywhere", 20, 8, 4, 299, -4, D::GoForIt},
        {"down 2 at the end of the game at the 20: kick the field goal", 80, 6, 4, 20, -2, D::FieldGoal},
        {"level with 2:00 left at the 33: a 50-yard field goal", 67, 6, 4, 120, 0, D::FieldGoal},
        {"level with 2:00 left at the 34: 51 yards is too far, punt", 66, 6, 4, 120, 0, D::Punt},
        {"down 7 with 8:00 left at the 40: aggressive 0 does not go for it, punts", 60, 3, 4, 480, -7, D::Punt},
    };
    for (const Row& row : rows) {
        ball(row.yardline, 4, row.toGo, row.quarter, row.time, 20 + row.lead, 20);
        // The decision can involve a draw, so every repeat has to give the row's answer.
        for (int k = 0; k < 50; ++k) {
            EXPECT_EQ(D::fourthDownDecision(*game), row.decision) << row.situation;
        }
    }
}

TEST_F(PlayCallingTest, AnAggressiveCoachSometimesGoesForItOnFourthAndGoal)
{
    // With aggressive at 100 the choice becomes a draw. After 200 calls the set must hold both
    // answers and nothing else, which also rules out a punt a yard from the goal.
    offense().aggressive = 100;
    ball(99, 4, 1, 2, 300, 20, 20);
    std::set<int> seen;
    for (int k = 0; k < 200; ++k) {
        seen.insert(D::fourthDownDecision(*game));
    }
    EXPECT_EQ(seen, (std::set<int>{D::FieldGoal, D::GoForIt}));
}

TEST_F(PlayCallingTest, OvertimeFourthDownKicksOrGoesButNeverPunts)
{
    struct Row {
        const char* situation;
        int overtime;
        int yardline;
        int toGo;
        int lead;
        bool go;
    };
    // The answer is compared with a bool, true to go and false to kick, which leaves no room for a
    // punt.
    const Row rows[] = {
        {"first possession, 4th and 3: kick", 1, 80, 3, 0, false},
        {"first possession, 4th and 1, aggressive 0: kick", 1, 80, 1, 0, false},
        {"second possession, down 7: go", 2, 80, 6, -7, true},
        {"second possession, ahead: go", 2, 70, 6, 3, true},
        {"second possession, down 3 at the 30: kick to tie (47 yards needs a gamble)", 2, 70, 6, -3, false},
        {"second possession, level at the 25: kick to win", 2, 75, 6, 0, false},
        {"second possession, down 3 at the 29: a 46-yard kick, aggressive 0 kicks", 2, 71, 6, -3, false},
    };
    for (const Row& row : rows) {
        ball(row.yardline, 4, row.toGo, 5, -40, 20 + row.lead, 20);
        game->overtime = row.overtime;
        EXPECT_EQ(D::fourthDownDecisionOT(*game), row.go) << row.situation;
    }
}

// ---- onside kicks --------------------------------------------------------------------------

TEST_F(PlayCallingTest, OnsideKicksOnlyWhenTrailingLateInTheFourthQuarter)
{
    struct Row {
        int quarter;
        int time;
        int lead;
        bool onside;
    };
    // Rows pair up around the limits. Down 15, the onside kick comes at 899 seconds but not at
    // 900; down 8, at 599 but not at 600; at 299, down 4 is enough and down 3 is not; at 179 a
    // single point is enough. The rows in quarters 3 and 5 show that a deficit alone does not
    // bring it on.
    const Row rows[] = {
        {4, 899, -15, true}, {4, 900, -15, false}, {3, 100, -30, false}, {4, 700, -14, false},
        {4, 599, -8, true},  {4, 600, -8, false},  {4, 599, -7, false},  {4, 299, -4, true},
        {4, 299, -3, false}, {4, 179, -1, true},   {4, 179, 0, false},   {4, 180, -3, false},
        {5, 100, -7, false},
    };
    for (const Row& row : rows) {
        ball(35, 1, 10, row.quarter, row.time, 20 + row.lead, 20);
        game->state = Game::State::kickoff;
        EXPECT_EQ(D::onsideDecision(*game), row.onside) << row.quarter << " " << row.time << " " << row.lead;
    }
}

// ---- run or pass ---------------------------------------------------------------------------

TEST_F(PlayCallingTest, LongYardageOnFourthDownOrATryIsAlwaysAPass)
{
    ball(40, 4, 6);
    for (int k = 0; k < 100; ++k) {
        EXPECT_TRUE(D::getPlayType(*game));
    }
}

TEST_F(PlayCallingTest, ATwoPointTryFromTheThreeIsAPassAboutEightTimesInTen)
{
    afterTouchdown(-8);
    int passes = 0;
    constexpr int kTries = 20000;
    for (int k = 0; k < kTries; ++k) {
        passes += D::getPlayType(*game) ? 1 : 0;
    }
    // The expected share is 0.66 plus 0.61 of the remaining 0.34, about 0.867. Over 20000 calls
    // one standard deviation is about 0.0024, so a margin of 0.015 does not trip on ordinary
    // chance.
    EXPECT_NEAR(static_cast<double>(passes) / kTries, 0.66 + 0.34 * 0.61, 0.015);
    ball(60, 4, 5);
    passes = 0;
    for (int k = 0; k < kTries; ++k) {
        passes += D::getPlayType(*game) ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(passes) / kTries, 0.61, 0.015) << "4th and 5";
}

TEST_F(PlayCallingTest, ProtectingABigLeadRunsTheClockAndMostlyRuns)
{
    // Up 20 with 600 seconds left, getPlayType answers in two ways: by its return value and
    // through game->runClock. The flag has to be set on each call, whether a run or a pass came
    // out.
    ball(40, 1, 10, 4, 600, 40, 20);
    int runs = 0;
    constexpr int kCalls = 20000;
    for (int k = 0; k < kCalls; ++k) {
        runs += D::getPlayType(*game) ? 0 : 1;
        EXPECT_TRUE(game->runClock);
    }
    EXPECT_NEAR(static_cast<double>(runs) / kCalls, 0.71, 0.015);
    ball(40, 1, 10, 4, 600, 25, 20);
    // Only the side effect matters here, so the result is dropped. The loop above left runClock
    // true, and the smaller lead has to end with it false.
    D::getPlayType(*game);
    EXPECT_FALSE(game->runClock) << "a five-point lead is no reason to sit on the ball";
}

TEST_F(PlayCallingTest, TheTwoMinuteDrill)
{
    struct Row {
        const char* situation;
        int quarter;
        int time;
        int yardline;
        int down;
        int toGo;
        int lead;
        bool pass;
    };
    // Each row is asked once, so its answer must not hang on a draw. The rows with a 3-point lead
    // change one thing at a time: at yardline 70 with 40 seconds left it is a run, and either
    // moving back to 60 or adding 20 seconds turns it into a pass.
    const Row rows[] = {
        {"trailing late in the game: throw", 4, 100, 50, 1, 10, -1, true},
        {"up 7 on 3rd and 8 late: run it", 4, 100, 50, 3, 8, 7, false},
        {"up 3 with 40 seconds left at the 30: run out the clock", 4, 40, 70, 2, 6, 3, false},
        {"up 3 at the 40 with 40 seconds left, out of field-goal range: throw", 4, 40, 60, 2, 6, 3, true},
        {"up 3 with a minute left: the clock is not short yet, throw", 4, 60, 70, 2, 6, 3, true},
        {"end of the half, 30 seconds, down 4: throw", 2, 30, 70, 1, 10, -4, true},
        {"end of the half, 40 seconds, level, out of range: throw", 2, 40, 60, 1, 10, 0, true},
        {"end of the half, 40 seconds, level, in range: run", 2, 40, 70, 1, 10, 0, false},
    };
    for (const Row& row : rows) {
        ball(row.yardline, row.down, row.toGo, row.quarter, row.time, 20 + row.lead, 20);
        EXPECT_EQ(D::getPlayType(*game), row.pass) << row.situation;
    }
}

TEST_F(PlayCallingTest, PassDepthByTheSituation)
{
    struct Row {
        const char* situation;
        int quarter;
        int time;
        int yardline;
        int down;
        int toGo;
        int type;
    };
    // In the hurry-up the depth follows the distance to the goal: 60 yards gives long, 25 medium
    // and 8 short. On the third-down rows the yards to go decide: 9 is short, 12 medium and 30
    // long.
    const Row rows[] = {
        {"4th and 3: short", 2, 500, 50, 4, 3, D::Short},
        {"hurry-up from your own 40: long", 4, 30, 40, 1, 10, D::Long},
        {"hurry-up from the 25: medium", 4, 30, 75, 1, 10, D::Medium},
        {"hurry-up from the 8: short", 2, 44, 92, 1, 8, D::Short},
        {"3rd and 30: long", 1, 500, 40, 3, 30, D::Long},
        {"3rd and 12: medium", 1, 500, 40, 3, 12, D::Medium},
        {"3rd and 9: short", 1, 500, 40, 3, 9, D::Short},
        {"4th and 15: medium", 3, 500, 40, 4, 15, D::Medium},
    };
    for (const Row& row : rows) {
        ball(row.yardline, row.down, row.toGo, row.quarter, row.time);
        EXPECT_EQ(D::getPassType(*game), row.type) << row.situation;
    }
    ball(97);
    game->state = Game::State::pat;
    EXPECT_EQ(D::getPassType(*game), D::Short) << "every try is a short pass";
}

TEST_F(PlayCallingTest, NearTheGoalTheYardsToGoAreTheYardsToTheGoal)
{
    // From the 95 only 5 yards of field remain, so first and 10 counts as 5. From the 40 the goal
    // is 60 away, so the 7 stands, and a kick is 60 + 17 = 77 yards.
    ball(95, 1, 10);
    EXPECT_EQ(D::yardsToGo(*game), 5);
    ball(40, 2, 7);
    EXPECT_EQ(D::yardsToGo(*game), 7);
    EXPECT_EQ(D::fieldGoalDistance(*game), 77);
}

} // namespace
} // namespace gd
