// The record order and the column toggle of the rankings and standings lists, on
// hand-made records where the rule needs exact numbers.

#include "league/Record.h"
#include "screens/TeamOrder.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

Record record(int wins, int losses)
{
    Record r;
    r.wins = wins;
    r.losses = losses;
    return r;
}

TEST(RecordOrder, GamesThenFractionThenWinsThenLossesThenRank)
{
    struct Case {
        Record a;
        int rankA;
        Record b;
        int rankB;
        const char* why;
    };
    // In each case a comes strictly before b.
    const Case cases[] = {
        {record(0, 5), 40, record(0, 0), 1, "a team with games before one without"},
        {record(0, 0), 3, record(0, 0), 9, "two teams without games by rank"},
        {record(3, 1), 20, record(5, 2), 2, "the higher fraction first"},
        {record(4, 2), 30, record(2, 1), 5, "equal fractions: more wins first"},
        {record(6, 2), 30, record(3, 1), 5, "equal fractions: more wins first, again"},
        {record(5, 5), 8, record(5, 5), 12, "equal records by rank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(recordBefore(c.a, c.rankA, c.b, c.rankB));
        EXPECT_FALSE(recordBefore(c.b, c.rankB, c.a, c.rankA));
    }
    EXPECT_FALSE(recordBefore(record(2, 1), 4, record(2, 1), 4)); // irreflexive
}

TEST(SortToggle, TheSameColumnAlternatesAndAnotherStartsAscending)
{
    SortToggle toggle;
    EXPECT_TRUE(toggle.ascendingFor("Rank"));
    toggle.set("Rank", true); // a filter change
    EXPECT_FALSE(toggle.ascendingFor("Rank"));
    toggle.set("Rank", false);
    EXPECT_TRUE(toggle.ascendingFor("Rank"));
    EXPECT_TRUE(toggle.ascendingFor("PF"));
    toggle.set("PF", true);
    EXPECT_TRUE(toggle.ascendingFor("Rank"));
}

} // namespace
} // namespace gd
