/*
 * Checks how award points are worked out from a player's statistics. The family functions turn one
 * group of statistics, such as passing or punting, into points and take a bare PlayerStat pointer,
 * so hand-made lines are enough for them. getScore takes a player, picks his season or last-game
 * line and adds up the families with the weights of the type asked for, which is why those tests
 * use the small league of the fixture. Points are compared exactly, so the expected sums depend on
 * float arithmetic and on the order of their terms.
 */
#include "season/AwardLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace gd {
namespace {

using AM = AwardManager;

// The types getScore knows. The zero and fumble tests loop over this list, so a new type is
// covered there only once it is added here.
constexpr std::string_view kAllTypes[] = {"Offense", "Defense", "SpecialTeams", "All", "QB",
                                          "HB",      "WR",      "TE",           "OL",  "DL",
                                          "LB",      "S",       "CB",           "K",   "P",
                                          "Returner"};

class AwardScores : public test::AwardLeague {
protected:
    // The order matters: addTeam enters the team in its conference's member map, so the conference
    // must exist by then. GoogleTest builds a new fixture for each test, so statistics scripted in
    // one do not reach the next.
    AwardScores()
    {
        addConference("SEC", 8);
        addTeam("BAMA", "SEC");
        addPlayer("Star01", Pos::HB, "BAMA");
    }
};

TEST_F(AwardScores, APlayerWithoutStatisticsScoresZeroForEveryType)
{
    for (const std::string_view type : kAllTypes) {
        for (const bool seasonScope : {true, false}) {
            const AM::Score score = awards.getScore(player("Star01"), type, seasonScope);
            EXPECT_EQ(score.points, 0.0f) << type;
            // The score names its player even when there is nothing to count.
            EXPECT_EQ(score.player, &player("Star01"));
        }
    }
    // The call matters although its result is dropped: it creates the line on first use. The loop
    // after it covers a line that exists but is empty, where the first loop covered no line at
    // all.
    season("Star01"); // a season line with no family counted
    for (const std::string_view type : kAllTypes) {
        EXPECT_EQ(awards.getScore(player("Star01"), type, true).points, 0.0f) << type;
    }
}

TEST_F(AwardScores, AnUnknownTypeScoresZero)
{
    // Worth 12 points to a known type such as "HB", so the zeros below come from the type and not
    // from missing statistics.
    season("Star01").updateStat("rushing", "td", 2.0f);
    // Near misses on purpose: "offense" differs from the valid "Offense" in its first letter
    // alone, so the match is sensitive to case.
    for (const char* type : {"", "Offence", "offense", "RET", "ATH"}) {
        const AM::Score score = awards.getScore(player("Star01"), type, true);
        EXPECT_EQ(score.points, 0.0f) << type;
        EXPECT_EQ(score.player, &player("Star01"));
    }
}

TEST_F(AwardScores, SeasonAndLastGameScoresReadTheirOwnScope)
{
    season("Star01").updateStat("rushing", "td", 3.0f);
    lastGame("Star01").updateStat("rushing", "td", 1.0f);
    // A rushing touchdown is worth 6, so three in the season give 18 and one in the last game
    // gives 6. Different counts make a mix-up of the scopes visible.
    EXPECT_EQ(awards.getScore(player("Star01"), "HB", true).points, 18.0f);
    EXPECT_EQ(awards.getScore(player("Star01"), "HB", false).points, 6.0f);
}

TEST_F(AwardScores, AFumbleTakesTwoOffEveryComposite)
{
    // Touches the families the types draw on, so the deduction is tested on top of other points.
    // The 87 rushing yards and the touchdown, for instance, give 8 + 6 = 14.
    PlayerStat& line = season("Star01");
    line.updateStat("rushing", "yds", 87.0f);
    line.updateStat("rushing", "td", 1.0f);
    line.updateStat("receiving", "rec", 3.0f);
    line.updateStat("defense", "tackle", 2.0f);
    line.updateStat("kickReturn", "yds", 64.0f);
    line.updateStat("kicking", "madeXP", 1.0f);
    line.updateStat("punting", "punts", 1.0f);
    line.updateStat("punting", "net", 41.0f);
    line.updateStat("blocking", "pancake", 1.0f);
    line.updateStat("passing", "cmp", 1.0f);
    line.updateStat("passing", "att", 2.0f);
    for (const std::string_view type : kAllTypes) {
        const float clean = awards.getScore(player("Star01"), type, true).points;
        line.updateStat("general", "fum", 1.0f);
        // No tolerance is allowed: taking the 2 off at another place in the sum could change the
        // last bit of the result.
        EXPECT_EQ(awards.getScore(player("Star01"), type, true).points, clean - 2.0f) << type;
        // Clears the fumble before the next type, whose starting score would otherwise already
        // include it.
        line.general->fum = 0;
    }
}

TEST(AwardFamilyScores, MissingRecordsAndFamiliesScoreZero)
{
    const PlayerStat empty;
    // Both elements of the braced list must have the same type, and a plain nullptr does not,
    // hence the cast.
    for (const PlayerStat* stat : {static_cast<const PlayerStat*>(nullptr), &empty}) {
        EXPECT_EQ(AM::getPassing(stat), 0.0f);
        EXPECT_EQ(AM::getRushing(stat), 0.0f);
        EXPECT_EQ(AM::getReceiving(stat), 0.0f);
        EXPECT_EQ(AM::getBlocking(stat), 0.0f);
        EXPECT_EQ(AM::getDefense(stat), 0.0f);
        EXPECT_EQ(AM::getReturn(stat), 0.0f);
        EXPECT_EQ(AM::getKicking(stat), 0.0f);
        EXPECT_EQ(AM::getPunting(stat), 0.0f);
        EXPECT_EQ(AM::getGeneral(stat), 0.0f);
        EXPECT_EQ(AM::getAll(stat), 0.0f);
    }
}

// One stat line: family, key, value.
struct Entry {
    const char* family;
    const char* key;
    float value;
};

// Fills the record through updateStat by family and key, as the fixture tests do, so a case lists
// just the statistics it is about.
PlayerStat lineOf(std::initializer_list<Entry> entries)
{
    PlayerStat stat;
    for (const Entry& e : entries) {
        stat.updateStat(e.family, e.key, e.value);
    }
    return stat;
}

TEST(AwardFamilyScores, EachFamilyWeighsItsStatistics)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the family functions are static and need no
        // AwardManager.
        float (*family)(const PlayerStat*);
        PlayerStat stat;
        // Written as a sum with float weights instead of a rounded total, so that it carries the
        // same rounding as the tested function.
        float points;
    };
    // Yardage counts in whole steps. 249 passing yards at 25 a point give 9, not 9.96, so the
    // first case comes to 12 + 2 - 1.5 - 2 - 1 + 9 = 18.5, where the 1 is for ten incomplete
    // passes. Return yards go by 30 and are cut towards zero: -29 gives 0 and -31 gives -1, where
    // rounding down would give -1 and -2. Punting goes by averages per punt: 39 return yards on 4
    // punts are 9.75, still in the best band, while 20 on 2 are 10 and fall into the next.
    const Case cases[] = {
        {"a 20 of 30, 249-yard passing day: 249 yards count as 9",
         AM::getPassing,
         lineOf({{"passing", "att", 30}, {"passing", "cmp", 20}, {"passing", "yds", 249},
                 {"passing", "td", 2}, {"passing", "int", 1}, {"passing", "sack", 3}}),
         6.0f * 2 + 0.1f * 20 - 0.5f * 3 - 2.0f * 1 - 0.1f * 10 + 9},
        {"119 rushing yards count as 11",
         AM::getRushing,
         lineOf({{"rushing", "yds", 119}, {"rushing", "td", 1}, {"rushing", "brkt", 3}}),
         6.0f + 11 + 0.1f * 3},
        {"six catches for 95 yards, 61 after the catch, one drop",
         AM::getReceiving,
         lineOf({{"receiving", "rec", 6}, {"receiving", "yds", 95}, {"receiving", "yac", 61},
                 {"receiving", "brkt", 2}, {"receiving", "td", 1}, {"receiving", "drops", 1}}),
         6.0f + 9 + 0.1f * 2 + 6 + 2 - 1},
        {"four pancakes and a sack allowed",
         AM::getBlocking,
         lineOf({{"blocking", "pancake", 4}, {"blocking", "sackAllowed", 1}}),
         2.0f},
        {"a pick six among nine tackles",
         AM::getDefense,
         lineOf({{"defense", "tackle", 9}, {"defense", "tfl", 2}, {"defense", "sack", 1},
                 {"defense", "ff", 1}, {"defense", "fr", 1}, {"defense", "int", 1},
                 {"defense", "td", 1}, {"defense", "yds", 44}, {"defense", "safety", 1}}),
         0.33f * 9 + 2 + 1 + 6 + 4 + 2 + 4 + 12 + 2},
        {"kick and punt returns add up",
         AM::getReturn,
         lineOf({{"kickReturn", "yds", 95}, {"kickReturn", "td", 1}, {"kickReturn", "brkt", 1},
                 {"puntReturn", "yds", 31}}),
         (12.0f + 0.1f + 3) + 1},
        {"-29 return yards add nothing", AM::getReturn, lineOf({{"kickReturn", "yds", -29}}), 0.0f},
        {"-31 return yards add -1", AM::getReturn, lineOf({{"puntReturn", "yds", -31}}), -1.0f},
        {"a kicker's day in every band",
         AM::getKicking,
         lineOf({{"kicking", "made1to19", 1}, {"kicking", "made20to29", 1},
                 {"kicking", "made30to39", 1}, {"kicking", "made40to49", 1},
                 {"kicking", "made50Plus", 1}, {"kicking", "madeXP", 4},
                 {"kicking", "miss30to39", 1}, {"kicking", "miss50Plus", 1},
                 {"kicking", "missXP", 1}}),
         9.0f + 4 + 5 + 4 - 2 - 1 - 1},
        {"no punts: nothing, whatever else is recorded",
         AM::getPunting,
         lineOf({{"punting", "in20", 5}, {"punting", "tb", 2}, {"punting", "net", 90}}),
         0.0f},
        {"one punt, 45 net and 5 returned, downed inside the 20",
         AM::getPunting,
         lineOf({{"punting", "punts", 1}, {"punting", "net", 45}, {"punting", "returnYds", 5},
                 {"punting", "in20", 1}, {"punting", "tb", 1}}),
         5.0f + 5 + 3 + 1},
        {"returns of 10 a punt and 30 net a punt sit in the middle bands",
         AM::getPunting,
         lineOf({{"punting", "punts", 2}, {"punting", "net", 60}, {"punting", "returnYds", 20}}),
         2.0f + 2},
        {"returns of 35 a punt and under 30 net a punt cost",
         AM::getPunting,
         lineOf({{"punting", "punts", 2}, {"punting", "net", 59}, {"punting", "returnYds", 70}}),
         -3.0f - 2},
        {"40 net a punt is the best band",
         AM::getPunting,
         lineOf({{"punting", "punts", 4}, {"punting", "net", 160}, {"punting", "returnYds", 39}}),
         5.0f + 5},
        {"two fumbles", AM::getGeneral, lineOf({{"general", "fum", 2}}), -4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.family(&c.stat), c.points) << c.what;
    }
}

TEST(AwardFamilyScores, ScoresAreSinglePrecision)
{
    // 0.33 a tackle in float: ten tackles give 3.3000002, where double arithmetic would
    // round to the float nearest 3.3.
    const PlayerStat tackles = lineOf({{"defense", "tackle", 10}});
    EXPECT_EQ(AM::getDefense(&tackles), 0.33f * 10.0f);
    // The two products lie one float step apart, so this fails if the weight or the sum moves to
    // double.
    EXPECT_NE(AM::getDefense(&tackles), static_cast<float>(0.33 * 10.0));
}

TEST_F(AwardScores, CompositesWeighTheFamilies)
{
    PlayerStat& line = season("Star01");
    line.updateStat("passing", "td", 1.0f);      // passing 6
    line.updateStat("rushing", "td", 2.0f);      // rushing 12
    line.updateStat("receiving", "rec", 5.0f);   // receiving 5
    line.updateStat("blocking", "pancake", 3.0f); // blocking 3
    line.updateStat("defense", "int", 1.0f);     // defense 4
    line.updateStat("kickReturn", "td", 1.0f);   // return 12
    line.updateStat("kicking", "madeXP", 2.0f);  // kicking 2
    // Punting scores nothing without a punt, so the count is needed beside the net yards. One punt
    // with 45 net and no return yards reaches the best band twice, 5 + 5.
    line.updateStat("punting", "punts", 1.0f);
    line.updateStat("punting", "net", 45.0f);    // punting 10
    line.updateStat("general", "fum", 1.0f);     // general -2
    // The family points from the line above, kept as floats so that the weighted sums below are
    // rounded as in the tested code.
    const float pass = 6, rush = 12, rec = 5, block = 3, def = 4, ret = 12, kick = 2, punt = 10,
                gen = -2;
    struct Case {
        const char* type;
        float points;
    };
    // The types differ in weights as well as in families. "Offense" is 6.6 + 4.5 + 2.4 + 10.8 - 2
    // = 22.3, while "QB" leaves out receiving and blocking and weighs passing higher: 7.8 + 10.8 -
    // 2 = 16.6. The order of the terms is part of the expectation, since float sums can change in
    // the last bit when regrouped.
    const Case cases[] = {
        {"Offense", 1.1f * pass + 0.9f * rec + 0.8f * block + 0.9f * rush + gen},
        {"Defense", def + gen},
        {"SpecialTeams", ret + kick + punt + gen},
        {"All", 1.1f * pass + 0.9f * rec + 0.9f * rush + 0.8f * block + 0.8f * def + 0.75f * ret +
                    0.75f * kick + 0.75f * punt + gen},
        {"QB", 1.3f * pass + 0.9f * rush + gen},
        {"HB", 0.8f * ret + rush + 0.9f * block + rec + gen},
        {"WR", 0.8f * ret + 0.9f * rush + 0.85f * block + rec + gen},
        {"TE", rec + block + gen},
        {"OL", block + gen},
        {"DL", ret + def + gen},
        {"LB", ret + def + gen},
        {"CB", ret + def + gen},
        {"S", ret + def + gen},
        {"K", kick + gen},
        {"P", punt + gen},
        {"Returner", ret + gen},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(awards.getScore(player("Star01"), c.type, true).points, c.points) << c.type;
    }
    // The static functions must agree with the types of the same meaning. The indexes rely on the
    // first four cases staying in this order.
    EXPECT_EQ(AM::getOFF(&line), cases[0].points);
    EXPECT_EQ(AM::getDEF(&line), cases[1].points);
    EXPECT_EQ(AM::getST(&line), cases[2].points);
    EXPECT_EQ(AM::getAll(&line), cases[3].points);
}

TEST_F(AwardScores, PositionTypesDoNotLookAtThePosition)
{
    season("Star01").updateStat("kicking", "made50Plus", 2.0f); // a running back who kicks
    // Two field goals from 50 yards or more at 5 points each; the player's position, HB, does not
    // stand in the way.
    EXPECT_EQ(awards.getScore(player("Star01"), "K", true).points, 10.0f);
    // He has neither passing nor rushing statistics, and kicking is not part of this type.
    EXPECT_EQ(awards.getScore(player("Star01"), "QB", true).points, 0.0f);
}

TEST(AwardScoreSort, OrdersBestFirst)
{
    // The players are null because the comparison must rest on the points alone.
    AM::Score low{nullptr, 1.5f};
    AM::Score high{nullptr, 7.0f};
    const AM::ScoreSort better;
    EXPECT_TRUE(better(high, low));
    EXPECT_FALSE(better(low, high));
    // Sorting algorithms such as std::sort require that an element never comes before itself, so
    // equal points must give false; a comparison with >= would break this.
    EXPECT_FALSE(better(high, high)) << "a strict order";
}

} // namespace
} // namespace gd
