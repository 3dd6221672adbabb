/*
 * Checks a team's season statistics: adding a finished game, writing them as a bracketed text,
 * reading that text and clearing them for a new season. addStats takes both sides' scores and
 * PlayerStat totals and updates games, points, yards, turnover margin and streak in one call.
 * output and load cover nine values; points and ranks stay outside the text, so a load leaves them
 * as they were.
 */
#include "league/PlayerStat.h"
#include "league/TeamStat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gd {
namespace {

// A side's game totals: passing and rushing yards, fumbles and interceptions thrown.
PlayerStat sideTotals(int passYards, int rushYards, int fumbles, int interceptions)
{
    PlayerStat line;
    // A stat family is absent until it is assigned, so each one is created before its fields are
    // written.
    line.passing = PassingStat{};
    line.passing->yds = passYards;
    line.passing->interception = interceptions;
    line.rushing = RushingStat{};
    line.rushing->yds = rushYards;
    line.general = GeneralStat{};
    line.general->fum = fumbles;
    return line;
}

TEST(TeamStat, BracketRoundTripsTheNineSavedValues)
{
    // Dots separate the values, so a minus sign belongs to the number after it. The order is
    // games, total, passing and rushing yards gained, the same three allowed, turnover margin and
    // streak.
    const std::string text = "[5.2050.1200.850.1600.900.700.-2.-2]";
    TeamStat stats;
    ASSERT_TRUE(stats.load("TEAM01", text));
    EXPECT_EQ(stats.games, 5);
    EXPECT_EQ(stats.offYrd, 2050);
    EXPECT_EQ(stats.offPassYrd, 1200);
    EXPECT_EQ(stats.offRushYrd, 850);
    EXPECT_EQ(stats.defYrd, 1600);
    EXPECT_EQ(stats.defPassYrd, 900);
    EXPECT_EQ(stats.defRushYrd, 700);
    EXPECT_EQ(stats.turnDiff, -2);
    EXPECT_EQ(stats.streak, -2);
    EXPECT_EQ(stats.output(), text);
}

TEST(TeamStat, FreshTeamWritesNineZeros)
{
    EXPECT_EQ(TeamStat().output(), "[0.0.0.0.0.0.0.0.0]");
}

TEST(TeamStat, PointsAndRanksAreNotInTheBracket)
{
    TeamStat stats;
    stats.pf = 240;
    stats.pa = 101;
    stats.pfRank = 3;
    EXPECT_EQ(stats.output(), "[0.0.0.0.0.0.0.0.0]");
    ASSERT_TRUE(stats.load("TEAM01", "[1.2.3.4.5.6.7.8.9]"));
    EXPECT_EQ(stats.pf, 240); // not in the text, so kept
    EXPECT_EQ(stats.pfRank, 3);
}

TEST(TeamStat, MalformedBracketsFailAndChangeNothing)
{
    // Several of these begin with a valid 5 for games, so games staying 7 shows that nothing is
    // stored until all nine values are read. The last text has nine values, but its streak does
    // not fit a 32-bit int.
    for (const char* text : {"[5.2050.1200]", "5.2050.1200.850.1600.900.700.-2.-2",
                             "[5.2050.1200.850.1600.900.700.-2.-2", "[]", "[", "",
                             "[5.2050.1200.850.1600.900.700.-2.x]",
                             "[5.2050.1200.850.1600.900.700.-2.-2.4]",
                             "[5.2050.1200.850.1600.900.700.-2.99999999999]"}) {
        TeamStat stats;
        stats.games = 7;
        stats.streak = 2;
        EXPECT_FALSE(stats.load("TEAM01", text)) << text;
        EXPECT_EQ(stats.games, 7) << text;
        EXPECT_EQ(stats.streak, 2) << text;
    }
}

TEST(TeamStat, GameAddsPointsYardsAndTurnoverMargin)
{
    TeamStat stats;
    // We threw for 250 and ran for 120 with one fumble; they threw for 180, ran for 95 and
    // gave it away three times (two interceptions, one fumble).
    stats.addStats(31, 17, sideTotals(250, 120, 1, 0), sideTotals(180, 95, 1, 2));
    EXPECT_EQ(stats.games, 1);
    EXPECT_EQ(stats.pf, 31);
    EXPECT_EQ(stats.pa, 17);
    EXPECT_EQ(stats.offPassYrd, 250);
    EXPECT_EQ(stats.offRushYrd, 120);
    EXPECT_EQ(stats.offYrd, 370);
    // What the other side gained counts as our defence: 180 + 95 = 275.
    EXPECT_EQ(stats.defPassYrd, 180);
    EXPECT_EQ(stats.defRushYrd, 95);
    EXPECT_EQ(stats.defYrd, 275);
    // The other side's three turnovers less our one.
    EXPECT_EQ(stats.turnDiff, 2);
    EXPECT_EQ(stats.streak, 1);
}

TEST(TeamStat, AbsentFamiliesCountZero)
{
    TeamStat stats;
    PlayerStat rushOnly;
    rushOnly.rushing = RushingStat{};
    rushOnly.rushing->yds = -4;
    // The opponent's totals have no family at all, so their yards and turnovers have to count as
    // 0.
    stats.addStats(0, 3, rushOnly, PlayerStat());
    EXPECT_EQ(stats.offYrd, -4);
    EXPECT_EQ(stats.offPassYrd, 0);
    EXPECT_EQ(stats.defYrd, 0);
    EXPECT_EQ(stats.turnDiff, 0);
}

TEST(TeamStat, StreakRunsOnWinsAndFlipsOnLossesAndTies)
{
    struct Case {
        int before;
        int us;
        int them;
        int after;
    };
    // A result in the running direction adds one; a change of direction restarts at 1 or -1
    // without stopping at 0. So a loss turns 3 into -1 and -2 into -3.
    const Case cases[] = {
        {0, 21, 14, 1},  {3, 21, 14, 4},  {-2, 21, 14, 1}, // wins
        {0, 14, 21, -1}, {3, 14, 21, -1}, {-2, 14, 21, -3}, // losses
        {3, 10, 10, -1}, {-2, 10, 10, -3},                  // a tie is not a win
    };
    for (const Case& c : cases) {
        TeamStat stats;
        stats.streak = c.before;
        stats.addStats(c.us, c.them, PlayerStat(), PlayerStat());
        EXPECT_EQ(stats.streak, c.after) << c.before << " then " << c.us << "-" << c.them;
    }
}

TEST(TeamStat, NewSeasonKeepsOnlyTheStreakAndItsRank)
{
    TeamStat stats;
    ASSERT_TRUE(stats.load("TEAM01", "[12.5000.3000.2000.4000.2500.1500.6.4]"));
    stats.pf = 400;
    stats.pa = 200;
    stats.pfRank = 1;
    stats.paRank = 2;
    stats.streakRank = 5;
    stats.offYrdRank = 3;
    stats.turnDiffRank = 9;
    stats.reset();
    EXPECT_EQ(stats.streak, 4);
    EXPECT_EQ(stats.streakRank, 5);
    // The bracket shows the nine saved values at once; points and ranks are not in it and need
    // their own checks.
    EXPECT_EQ(stats.output(), "[0.0.0.0.0.0.0.0.4]");
    EXPECT_EQ(stats.pf, 0);
    EXPECT_EQ(stats.pa, 0);
    EXPECT_EQ(stats.pfRank, 0);
    EXPECT_EQ(stats.paRank, 0);
    EXPECT_EQ(stats.offYrdRank, 0);
    EXPECT_EQ(stats.turnDiffRank, 0);
}

} // namespace
} // namespace gd
