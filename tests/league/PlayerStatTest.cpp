/*
 * Checks how a PlayerStat counts, totals, writes and reads a player's statistics. Values are
 * counted through updateStat(), by text names or by the enums those names map to, and land in one
 * of ten optional families that come into being on first use. The table in everyKey() drives the
 * broad tests, which feed its keys in and read the values back through its accessors. The text
 * form is one line of twelve comma-separated fields: the player's id, a scope letter and the ten
 * families, whose values are joined by dots. Output compared before and after a call serves as a
 * cheap check that nothing changed.
 */
#include "league/PlayerStat.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace gd {
namespace {

// One statistic key of one family and the value it lands in.
struct KeyCase {
    // These two strings are what callers pass to updateStat(), and they need not match the member
    // names: "snap" lands in snaps and "net" in netYds.
    const char* family;
    const char* key;
    // Returns double so that one signature serves the integer counts and the fractional defensive
    // sacks without loss. It reads the family without checking that it exists, so something must
    // have been counted in that family first.
    std::function<double(const PlayerStat&)> value;
};

// Every key of every family: counting 7 under it puts 7 into exactly this value.
const std::vector<KeyCase>& everyKey()
{
    // Built once, on the first call, and shared by the tests. The totals madeFG, missFG and pts
    // have no row because no key names them; they move along with the other kicking keys.
    static const std::vector<KeyCase> cases = {
        {"general", "gp", [](const PlayerStat& s) { return s.general->gp; }},
        {"general", "snap", [](const PlayerStat& s) { return s.general->snaps; }},
        {"general", "fum", [](const PlayerStat& s) { return s.general->fum; }},
        {"passing", "att", [](const PlayerStat& s) { return s.passing->att; }},
        {"passing", "cmp", [](const PlayerStat& s) { return s.passing->cmp; }},
        {"passing", "yds", [](const PlayerStat& s) { return s.passing->yds; }},
        {"passing", "lng", [](const PlayerStat& s) { return s.passing->lng; }},
        {"passing", "td", [](const PlayerStat& s) { return s.passing->td; }},
        {"passing", "int", [](const PlayerStat& s) { return s.passing->interception; }},
        {"passing", "sack", [](const PlayerStat& s) { return s.passing->sack; }},
        {"rushing", "att", [](const PlayerStat& s) { return s.rushing->att; }},
        {"rushing", "yds", [](const PlayerStat& s) { return s.rushing->yds; }},
        {"rushing", "brkt", [](const PlayerStat& s) { return s.rushing->brkt; }},
        {"rushing", "lng", [](const PlayerStat& s) { return s.rushing->lng; }},
        {"rushing", "td", [](const PlayerStat& s) { return s.rushing->td; }},
        {"receiving", "tgts", [](const PlayerStat& s) { return s.receiving->tgts; }},
        {"receiving", "rec", [](const PlayerStat& s) { return s.receiving->rec; }},
        {"receiving", "drops", [](const PlayerStat& s) { return s.receiving->drops; }},
        {"receiving", "yds", [](const PlayerStat& s) { return s.receiving->yds; }},
        {"receiving", "yac", [](const PlayerStat& s) { return s.receiving->yac; }},
        {"receiving", "lng", [](const PlayerStat& s) { return s.receiving->lng; }},
        {"receiving", "brkt", [](const PlayerStat& s) { return s.receiving->brkt; }},
        {"receiving", "td", [](const PlayerStat& s) { return s.receiving->td; }},
        {"puntReturn", "att", [](const PlayerStat& s) { return s.puntReturn->att; }},
        {"puntReturn", "yds", [](const PlayerStat& s) { return s.puntReturn->yds; }},
        {"puntReturn", "lng", [](const PlayerStat& s) { return s.puntReturn->lng; }},
        {"puntReturn", "brkt", [](const PlayerStat& s) { return s.puntReturn->brkt; }},
        {"puntReturn", "td", [](const PlayerStat& s) { return s.puntReturn->td; }},
        {"kickReturn", "att", [](const PlayerStat& s) { return s.kickReturn->att; }},
        {"kickReturn", "yds", [](const PlayerStat& s) { return s.kickReturn->yds; }},
        {"kickReturn", "lng", [](const PlayerStat& s) { return s.kickReturn->lng; }},
        {"kickReturn", "brkt", [](const PlayerStat& s) { return s.kickReturn->brkt; }},
        {"kickReturn", "td", [](const PlayerStat& s) { return s.kickReturn->td; }},
        {"punting", "punts", [](const PlayerStat& s) { return s.punting->punts; }},
        {"punting", "yds", [](const PlayerStat& s) { return s.punting->yds; }},
        {"punting", "lng", [](const PlayerStat& s) { return s.punting->lng; }},
        {"punting", "tb", [](const PlayerStat& s) { return s.punting->tb; }},
        {"punting", "in20", [](const PlayerStat& s) { return s.punting->in20; }},
        {"punting", "returns", [](const PlayerStat& s) { return s.punting->returns; }},
        {"punting", "returnYds", [](const PlayerStat& s) { return s.punting->returnYds; }},
        {"punting", "net", [](const PlayerStat& s) { return s.punting->netYds; }},
        {"kicking", "made1to19", [](const PlayerStat& s) { return s.kicking->made1to19; }},
        {"kicking", "made20to29", [](const PlayerStat& s) { return s.kicking->made20to29; }},
        {"kicking", "made30to39", [](const PlayerStat& s) { return s.kicking->made30to39; }},
        {"kicking", "made40to49", [](const PlayerStat& s) { return s.kicking->made40to49; }},
        {"kicking", "made50Plus", [](const PlayerStat& s) { return s.kicking->made50Plus; }},
        {"kicking", "miss1to19", [](const PlayerStat& s) { return s.kicking->miss1to19; }},
        {"kicking", "miss20to29", [](const PlayerStat& s) { return s.kicking->miss20to29; }},
        {"kicking", "miss30to39", [](const PlayerStat& s) { return s.kicking->miss30to39; }},
        {"kicking", "miss40to49", [](const PlayerStat& s) { return s.kicking->miss40to49; }},
        {"kicking", "miss50Plus", [](const PlayerStat& s) { return s.kicking->miss50Plus; }},
        {"kicking", "madeXP", [](const PlayerStat& s) { return s.kicking->madeXP; }},
        {"kicking", "missXP", [](const PlayerStat& s) { return s.kicking->missXP; }},
        {"kicking", "lng", [](const PlayerStat& s) { return s.kicking->lng; }},
        {"defense", "tackle", [](const PlayerStat& s) { return s.defense->tackle; }},
        {"defense", "tfl", [](const PlayerStat& s) { return s.defense->tfl; }},
        {"defense", "sack", [](const PlayerStat& s) { return s.defense->sack; }},
        {"defense", "ff", [](const PlayerStat& s) { return s.defense->ff; }},
        {"defense", "fr", [](const PlayerStat& s) { return s.defense->fr; }},
        {"defense", "int", [](const PlayerStat& s) { return s.defense->interception; }},
        {"defense", "safety", [](const PlayerStat& s) { return s.defense->safety; }},
        {"defense", "yds", [](const PlayerStat& s) { return s.defense->yds; }},
        {"defense", "lng", [](const PlayerStat& s) { return s.defense->lng; }},
        {"defense", "td", [](const PlayerStat& s) { return s.defense->td; }},
        {"blocking", "pancake", [](const PlayerStat& s) { return s.blocking->pancakes; }},
        {"blocking", "sackAllowed", [](const PlayerStat& s) { return s.blocking->sacksAllowed; }},
    };
    return cases;
}

// A new key needs a row in everyKey() to be covered here.
TEST(PlayerStatUpdate, EveryKeyCountsIntoItsOwnValueOfItsOwnFamily)
{
    for (const KeyCase& c : everyKey()) {
        SCOPED_TRACE(std::string(c.family) + " " + c.key);
        PlayerStat stat;
        pf::LogCapture log;
        // 7 is a whole number above zero, so neither truncation nor the rule for longest gains
        // alters it, and one expected value fits each row.
        stat.updateStat(c.family, c.key, 7.0f);
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(c.value(stat), 7.0);

        // Only that family exists: the nine others are still absent.
        const int present = stat.general.has_value() + stat.passing.has_value() + stat.rushing.has_value() +
                   stat.receiving.has_value() + stat.puntReturn.has_value() + stat.kickReturn.has_value() +
                   stat.punting.has_value() + stat.kicking.has_value() + stat.defense.has_value() +
                   stat.blocking.has_value();
        EXPECT_EQ(present, 1);
    }
}

TEST(PlayerStatUpdate, FastPathCountsExactlyAsTheNamedForm)
{
    for (const KeyCase& c : everyKey()) {
        SCOPED_TRACE(std::string(c.family) + " " + c.key);
        // Both lookups return an optional, and the assertions below stop the test before an empty
        // one is dereferenced.
        const auto family = statFamilyOf(c.family);
        const auto key = statKeyOf(c.key);
        ASSERT_TRUE(family.has_value());
        ASSERT_TRUE(key.has_value());
        // The names must map back to the same text, because the log message for an unknown key is
        // built from it.
        EXPECT_EQ(statFamilyName(*family), c.family);
        EXPECT_EQ(statKeyName(*key), c.key);

        PlayerStat named;
        PlayerStat fast;
        // The three values exercise truncation, a loss and a new longest gain. An ordinary count
        // ends at 12 - 3 + 40 = 49, a longest at 40, and defensive sacks at 49.4.
        for (float val : {12.9f, -3.5f, 40.0f}) {
            named.updateStat(c.family, c.key, val);
            fast.updateStat(*family, *key, val);
        }
        EXPECT_EQ(fast.output(), named.output());
    }
}

TEST(PlayerStatUpdate, NamesAreExactAndCaseSensitive)
{
    for (const char* name : {"Rushing", "rush", "rushing ", "", "puntreturn", "kickingg", "Defense"}) {
        EXPECT_FALSE(statFamilyOf(name).has_value()) << name;
    }
    // Several of these are member names, such as interception and snaps, or kicking totals such as
    // pts. None of them may pass as a key.
    for (const char* name : {"Yds", "yards", "interception", "snaps", "pancakes", "sacksAllowed", "madeFG",
                             "missFG", "pts", "netYds", "made50plus", ""}) {
        EXPECT_FALSE(statKeyOf(name).has_value()) << name;
    }
}

TEST(PlayerStatUpdate, ValuesAreTruncatedTowardZero)
{
    PlayerStat stat;
    // The values become 7 and -3, giving 4. Rounding down instead would give 7 - 4 = 3.
    stat.updateStat("rushing", "yds", 7.9f);
    stat.updateStat("rushing", "yds", -3.7f);
    EXPECT_EQ(stat.rushing->yds, 4);
}

TEST(PlayerStatUpdate, LongestKeepsTheLongestGainOnly)
{
    PlayerStat rusher;
    // A new family starts at zero and a longest only ever rises, so a loss leaves it at 0.
    rusher.updateStat("rushing", "lng", -3.0f); // lost 3 on his only carry
    EXPECT_EQ(rusher.rushing->lng, 0);
    rusher.updateStat("rushing", "lng", 40.0f);
    rusher.updateStat("rushing", "lng", 12.0f);
    EXPECT_EQ(rusher.rushing->lng, 40);
    // The fraction is cut off here too, so 71.6 is kept as 71.
    rusher.updateStat("rushing", "lng", 71.6f);
    EXPECT_EQ(rusher.rushing->lng, 71);
}

TEST(PlayerStatUpdate, FieldGoalsAndExtraPointsScoreByTheCallNotByTheValue)
{
    PlayerStat kicker;
    // The value 2 goes into the band and into madeFG, but the call scores a single field goal, 3
    // points.
    kicker.updateStat("kicking", "made40to49", 2.0f);
    EXPECT_EQ(kicker.kicking->made40to49, 2);
    EXPECT_EQ(kicker.kicking->madeFG, 2);
    EXPECT_EQ(kicker.kicking->pts, 3);

    // Again one call is one score: two extra points are counted, yet pts rises by 1, from 3 to 4.
    kicker.updateStat("kicking", "madeXP", 2.0f);
    EXPECT_EQ(kicker.kicking->madeXP, 2);
    EXPECT_EQ(kicker.kicking->pts, 4);

    // Misses raise their own counts, and missFG for a field goal, but leave the points alone.
    kicker.updateStat("kicking", "miss50Plus", 1.0f);
    kicker.updateStat("kicking", "missXP", 1.0f);
    EXPECT_EQ(kicker.kicking->miss50Plus, 1);
    EXPECT_EQ(kicker.kicking->missFG, 1);
    EXPECT_EQ(kicker.kicking->missXP, 1);
    EXPECT_EQ(kicker.kicking->pts, 4);
}

TEST(PlayerStatUpdate, MadeAndMissedFieldGoalsAreTheSumsOfTheirBands)
{
    const std::vector<const char*> made = {"made1to19", "made20to29", "made30to39", "made40to49", "made50Plus"};
    const std::vector<const char*> missed = {"miss1to19", "miss20to29", "miss30to39", "miss40to49", "miss50Plus"};
    PlayerStat kicker;
    for (std::size_t k = 0; k < made.size(); ++k) {
        // Values of 1 to 5 make the bands differ, so a call counted in the wrong band or left out
        // of the sum would show: 1 + 2 + 3 + 4 + 5 = 15.
        kicker.updateStat("kicking", made[k], static_cast<float>(k + 1));
        kicker.updateStat("kicking", missed[k], 1.0f);
    }
    const KickStat& kick = *kicker.kicking;
    EXPECT_EQ(kick.madeFG, kick.made1to19 + kick.made20to29 + kick.made30to39 + kick.made40to49 + kick.made50Plus);
    EXPECT_EQ(kick.missFG, kick.miss1to19 + kick.miss20to29 + kick.miss30to39 + kick.miss40to49 + kick.miss50Plus);
    EXPECT_EQ(kick.madeFG, 15);
    EXPECT_EQ(kick.missFG, 5);
    // Equal to madeFG only by coincidence, since the points count calls and madeFG counts values.
    EXPECT_EQ(kick.pts, 15); // five calls, 3 each
}

TEST(PlayerStatUpdate, SacksOfTheDefenseAddUntruncated)
{
    PlayerStat rusher;
    // Half a sack has to survive, so this value is a float, unlike the sacks a passer takes, which
    // are whole and cut 1.9 down to 1.
    rusher.updateStat("defense", "sack", 0.5f);
    rusher.updateStat("defense", "sack", 1.0f);
    EXPECT_FLOAT_EQ(rusher.defense->sack, 1.5f);

    PlayerStat quarterback;
    quarterback.updateStat("passing", "sack", 1.9f);
    EXPECT_EQ(quarterback.passing->sack, 1);
}

TEST(PlayerStatUpdate, UnknownFamilyIsLoggedAndChangesNothing)
{
    PlayerStat stat;
    stat.playerID = "QB0001";
    stat.updateStat("rushing", "yds", 5.0f);
    const std::string before = stat.output();

    pf::LogCapture log;
    // The family is looked up before the key, so a valid key of another family does not help, and
    // no family is created.
    stat.updateStat("tackling", "tackle", 1.0f);
    // Comparing the whole list also checks that exactly one line was logged.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Stat family not found: tackling"});
    EXPECT_EQ(stat.output(), before);
}

TEST(PlayerStatUpdate, UnknownKeyIsLoggedAndCountsNothing)
{
    struct Case {
        const char* family;
        const char* key;
    };
    // Unknown everywhere, known only to another family, and wrong case.
    for (const Case& c : {Case{"defense", "sacks"}, Case{"rushing", "cmp"}, Case{"blocking", "sack"},
                          Case{"kicking", "madeFG"}, Case{"general", "Snap"}, Case{"punting", "netYds"}}) {
        SCOPED_TRACE(std::string(c.family) + " " + c.key);
        PlayerStat stat;
        // Needed because even an unknown key creates its family, which would change the output.
        // "lng" is itself unknown to general and blocking, yet the call still leaves their zeros
        // behind. Its log line falls before the capture starts and does not count.
        stat.updateStat(c.family, "lng", 0.0f); // the family exists, all zero
        const std::string before = stat.output();

        pf::LogCapture log;
        stat.updateStat(c.family, c.key, 9.0f);
        EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("Stat type not found: ") + c.key});
        EXPECT_EQ(stat.output(), before);
    }
}

TEST(PlayerStatUpdate, UnknownKeyStillLeavesTheFamilyOfZerosBehind)
{
    PlayerStat stat;
    pf::LogCapture log;
    stat.updateStat("defense", "sacks", 1.0f);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Stat type not found: sacks"});
    ASSERT_TRUE(stat.defense.has_value());
    // Ten zeros, one for each defensive value; the sack total prints without a decimal part when
    // it is whole.
    EXPECT_EQ(stat.defense->output(), "0.0.0.0.0.0.0.0.0.0");
    EXPECT_FALSE(stat.general.has_value());
}

TEST(PlayerStatUpdate, FastPathLogsAKeyOfAnotherFamilyByItsText)
{
    PlayerStat stat;
    pf::LogCapture log;
    // The enums allow pairs that make no sense, such as a pancake in rushing. This must end like
    // an unknown text key: logged, with a rushing family of zeros.
    stat.updateStat(StatFamily::Rushing, StatKey::Pancake, 1.0f);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Stat type not found: pancake"});
    EXPECT_EQ(stat.rushing->output(), "0.0.0.0.0");
}

TEST(PlayerStatUpdate, AbsurdValuesStopAtTheEndsOfTheRange)
{
    PlayerStat stat;
    // As a float this is 2147483008, which still fits in 32 bits, so the first call counts
    // normally. The second would overflow the sum, which has to stop at the maximum instead of
    // wrapping to a negative number.
    stat.updateStat("passing", "yds", 2147483000.0f);
    stat.updateStat("passing", "yds", 2147483000.0f);
    EXPECT_EQ(stat.passing->yds, std::numeric_limits<std::int32_t>::max());
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so these have to
    // be caught before the cast. NaN counts as 0, and -1e30 goes to the minimum.
    stat.updateStat("passing", "att", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(stat.passing->att, 0);
    stat.updateStat("passing", "cmp", -1e30f);
    EXPECT_EQ(stat.passing->cmp, std::numeric_limits<std::int32_t>::min());
}

TEST(PlayerStatTotal, AddsEveryValueAndKeepsTheLongest)
{
    PlayerStat week1;
    week1.updateStat("rushing", "yds", 50.0f);
    week1.updateStat("rushing", "lng", 40.0f);
    week1.updateStat("defense", "sack", 1.0f);
    PlayerStat week2;
    week2.updateStat("rushing", "yds", -3.0f);
    week2.updateStat("rushing", "lng", 71.0f);
    week2.updateStat("defense", "sack", 2.0f);
    week2.updateStat("defense", "lng", 12.0f);

    PlayerStat season;
    // The list holds plain pointers, so the games must outlive the call. A null entry is skipped.
    const std::vector<const PlayerStat*> games = {&week1, nullptr, &week2};
    season.total(games);
    EXPECT_EQ(season.rushing->yds, 47);
    EXPECT_EQ(season.rushing->lng, 71);
    EXPECT_FLOAT_EQ(season.defense->sack, 3.0f);
    // Only the second week has a defensive longest, so the total has to work when a game brings a
    // value the other lacks.
    EXPECT_EQ(season.defense->lng, 12);
    // A family that no game has stays absent in the total, which keeps its field in the line empty
    // instead of full of zeros.
    EXPECT_FALSE(season.passing.has_value());
    EXPECT_FALSE(season.general.has_value());
}

TEST(PlayerStatTotal, NothingToAddCreatesNoFamily)
{
    PlayerStat empty;
    const std::vector<const PlayerStat*> none;
    PlayerStat season;
    season.playerID = "HB0001";
    season.total(none);
    // Eleven commas separate the twelve fields; all but the id are empty here.
    EXPECT_EQ(season.output(), "HB0001,,,,,,,,,,,");

    const std::vector<const PlayerStat*> blanks = {&empty, &empty};
    season.total(blanks);
    EXPECT_EQ(season.output(), "HB0001,,,,,,,,,,,");
}

TEST(PlayerStatTotal, EveryValueOfEveryFamilyAdds)
{
    PlayerStat game;
    for (const KeyCase& c : everyKey()) {
        game.updateStat(c.family, c.key, 3.0f);
    }
    PlayerStat twice;
    const std::vector<const PlayerStat*> games = {&game, &game};
    twice.total(games);
    for (const KeyCase& c : everyKey()) {
        SCOPED_TRACE(std::string(c.family) + " " + c.key);
        // Two equal games leave a longest gain as it is, while the other values double.
        const bool longest = std::string(c.key) == "lng";
        EXPECT_EQ(c.value(twice), longest ? c.value(game) : 2 * c.value(game));
    }
    EXPECT_EQ(twice.kicking->madeFG, 2 * game.kicking->madeFG);
    // Points are added as stored and not worked out again from the counts. One game has five made
    // field goal calls and one extra point call, 5 x 3 + 1 = 16 points, so two games have 32.
    EXPECT_EQ(twice.kicking->pts, 2 * game.kicking->pts);
}

TEST(PlayerStatFile, NothingCountedWritesTheUidAndElevenCommas)
{
    PlayerStat stat;
    stat.playerID = "abc123";
    EXPECT_EQ(stat.output(), "abc123,,,,,,,,,,,");
    // The scope is held as a word but written as its first letter.
    stat.type = "Game";
    EXPECT_EQ(stat.output(), "abc123,G,,,,,,,,,,");
}

TEST(PlayerStatFile, RunningBacksSeasonLine)
{
    PlayerStat stat;
    stat.playerID = "abc123";
    stat.type = "Season";
    stat.general.emplace();
    stat.general->gp = 12;
    stat.general->snaps = 640;
    stat.general->fum = 1;
    stat.rushing.emplace();
    stat.rushing->att = 180;
    stat.rushing->yds = 912;
    stat.rushing->brkt = 14;
    stat.rushing->lng = 71;
    stat.rushing->td = 9;
    // The empty field between the two groups is passing, so the position in the line tells which
    // family a group belongs to. Within a group the order is fixed as well: attempts, yards,
    // broken tackles, longest, touchdowns.
    EXPECT_EQ(stat.output(), "abc123,S,12.640.1,,180.912.14.71.9,,,,,,,");
}

TEST(PlayerStatFile, LineWithEveryFamilyRoundTrips)
{
    PlayerStat stat;
    stat.playerID = "ATH001";
    stat.type = "Career";
    // The value rises by 1 with each key, so two values swapped between writing and reading cannot
    // go unnoticed.
    float val = 1.0f;
    for (const KeyCase& c : everyKey()) {
        stat.updateStat(c.family, c.key, val);
        val += 1.0f;
    }
    // Takes rushing yards from 12 to -8, so a minus sign makes the round trip too.
    stat.updateStat("rushing", "yds", -20.0f);

    PlayerStat back;
    ASSERT_TRUE(back.load(stat.output()));
    EXPECT_EQ(back.output(), stat.output());
    EXPECT_EQ(back.playerID, "ATH001");
    EXPECT_EQ(back.type, "Career");
    EXPECT_EQ(back.rushing->yds, stat.rushing->yds);
    EXPECT_EQ(back.kicking->pts, stat.kicking->pts);
    EXPECT_FLOAT_EQ(back.defense->sack, stat.defense->sack);
}

TEST(PlayerStatFile, ScopeLettersAndBlanksAroundValues)
{
    struct Case {
        const char* letter;
        const char* type;
    };
    // Only the exact capital letters are known. Another letter, or the full word, leaves the type
    // empty but does not fail the line.
    for (const Case& c : {Case{"G", "Game"}, Case{"S", "Season"}, Case{"C", "Career"}, Case{"X", ""},
                          Case{"", ""}, Case{"g", ""}, Case{"Season", ""}}) {
        SCOPED_TRACE(c.letter);
        PlayerStat stat;
        // The blanks around the id and around the numbers between the dots must be trimmed, or the
        // id would not match and the family would be dropped.
        ASSERT_TRUE(stat.load(std::string(" QB0001 ,") + c.letter + ", 1 . 2 .3,,,,,,,,,"));
        EXPECT_EQ(stat.playerID, "QB0001");
        EXPECT_EQ(stat.type, c.type);
        ASSERT_TRUE(stat.general.has_value());
        EXPECT_EQ(stat.general->snaps, 2);
    }
}

TEST(PlayerStatFile, LineWithoutTwelveFieldsFailsAndChangesNothing)
{
    // The first line is one field short and the second has one too many, so the count must be
    // exactly twelve.
    for (const char* line : {"QB0001,S,1.2.3,,,,,,,,", "QB0001,S,1.2.3,,,,,,,,,,", "", "QB0001"}) {
        SCOPED_TRACE(line);
        PlayerStat stat;
        stat.playerID = "keep";
        stat.updateStat("passing", "td", 2.0f);
        // Taken with an id and a family already in place, so a load that clears the object before
        // checking the line would show.
        const std::string before = stat.output();
        EXPECT_FALSE(stat.load(line));
        EXPECT_EQ(stat.output(), before);
    }
}

TEST(PlayerStatFile, FamilyThatDoesNotParseIsDroppedAlone)
{
    struct Case {
        const char* general;
        bool present;
    };
    // The general family needs exactly three whole numbers. 9999999999 does not fit in 32 bits and
    // drops the family, unlike an oversized value given to updateStat(), which is held at the
    // limit.
    for (const Case& c : {Case{"1.2.3", true}, Case{"1.2", false}, Case{"1.2.3.4", false}, Case{"1.x.3", false},
                          Case{"1.2.3.5", false}, Case{"1.2.9999999999", false}, Case{"", false}}) {
        SCOPED_TRACE(c.general);
        PlayerStat stat;
        ASSERT_TRUE(stat.load(std::string("WR0001,G,") + c.general + ",,5.50.1.20.1,,,,,,,"));
        EXPECT_EQ(stat.general.has_value(), c.present);
        // Rushing follows the damaged field and must still be read, which shows that one bad
        // family neither fails the line nor shifts the ones after it.
        ASSERT_TRUE(stat.rushing.has_value());
        EXPECT_EQ(stat.rushing->yds, 50);
    }
}

TEST(PlayerStatFile, LoadingReplacesEveryFamily)
{
    PlayerStat stat;
    stat.updateStat("blocking", "pancake", 4.0f);
    ASSERT_TRUE(stat.load("OL0001,S,1.30.0,,,,,,,,,"));
    // Its field is empty in the loaded line, so the family counted earlier has to go and not
    // linger next to the new data.
    EXPECT_FALSE(stat.blocking.has_value());
    EXPECT_EQ(stat.general->snaps, 30);
}

TEST(PlayerStatFile, SackTotalsReadBackExactly)
{
    // Whole sacks are their integer text; a half sack must still read back.
    for (float sacks : {0.0f, 3.0f, 12.0f, 0.5f, 2.5f, 1.25f, -1.5f, 100.75f}) {
        SCOPED_TRACE(sacks);
        PlayerStat stat;
        stat.updateStat("defense", "sack", sacks);
        const std::string field = stat.defense->output();
        PlayerStat back;
        // The eight empty fields after the scope letter put the text in the eleventh field, which
        // is defense.
        ASSERT_TRUE(back.load("DL0001,S,,,,,,,,," + field + ","));
        ASSERT_TRUE(back.defense.has_value()) << field;
        // Exact comparison works because these fractions, halves and quarters, have exact binary
        // values.
        EXPECT_EQ(back.defense->sack, sacks) << field;
    }
    PlayerStat whole;
    whole.updateStat("defense", "sack", 3.0f);
    EXPECT_EQ(whole.defense->output(), "0.0.3.0.0.0.0.0.0.0");
}

} // namespace
} // namespace gd
