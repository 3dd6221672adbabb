/*
 * Books player lines into a StatManager and checks its three maps, keyed by player uid: last game,
 * season and career. Lines enter through addStat, which adds one line to the three scopes at once,
 * or through loadStats, whose text lines name a single scope by letter. The output method writes
 * the maps back as such text, so whole vectors of lines can be compared. A new week starts with
 * clearGames before its first line is booked; the season and career maps keep growing.
 */
#include "league/StatManager.h"

#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <string>
#include <vector>

namespace gd {
namespace {

// A running back's line of one game.
PlayerStat carries(int attempts, int yards, int longest)
{
    PlayerStat game;
    // One game per line makes the games count of a season equal the lines added: two booked weeks
    // give gp 2.
    game.updateStat("general", "gp", 1.0f);
    game.updateStat("rushing", "att", static_cast<float>(attempts));
    game.updateStat("rushing", "yds", static_cast<float>(yards));
    game.updateStat("rushing", "lng", static_cast<float>(longest));
    return game;
}

TEST(StatManager, StartsEmptyOnTheRegistry)
{
    test::TestGame game;
    StatManager& stats = *game.gm().statManager;
    EXPECT_TRUE(stats.lastGameStats.empty());
    EXPECT_TRUE(stats.seasonStats.empty());
    EXPECT_TRUE(stats.careerStats.empty());
    EXPECT_TRUE(stats.output().empty());
}

TEST(StatManager, OneGameGoesIntoGameSeasonAndCareer)
{
    StatManager stats;
    PlayerStat game = carries(18, 112, 34);
    stats.addStat("HB0001", game);

    EXPECT_EQ(game.type, "Career"); // the handed-in line is relabelled by each scope in turn
    for (auto* scope : {&stats.lastGameStats, &stats.seasonStats, &stats.careerStats}) {
        ASSERT_EQ(scope->size(), 1u);
        const PlayerStat& entry = *scope->at("HB0001");
        EXPECT_EQ(entry.playerID, "HB0001");
        EXPECT_EQ(entry.rushing->yds, 112);
        EXPECT_FALSE(entry.passing.has_value());
    }
    EXPECT_EQ(stats.lastGameStats.at("HB0001")->type, "Game");
    EXPECT_EQ(stats.seasonStats.at("HB0001")->type, "Season");
    EXPECT_EQ(stats.careerStats.at("HB0001")->type, "Career");

    // The manager added the line into its own entries and kept no part of it.
    game.rushing->yds = 999;
    EXPECT_EQ(stats.seasonStats.at("HB0001")->rushing->yds, 112);
}

TEST(StatManager, WeeksAccumulateInSeasonAndCareerOnly)
{
    StatManager stats;
    PlayerStat week1Back = carries(20, 100, 40);
    PlayerStat week1Receiver;
    week1Receiver.updateStat("receiving", "rec", 5.0f);
    stats.addStat("HB0001", week1Back);
    stats.addStat("WR0001", week1Receiver);

    stats.clearGames(); // week 2 starts; the receiver sits it out
    PlayerStat week2Back = carries(15, -3, 6);
    stats.addStat("HB0001", week2Back);

    // clearGames dropped both week 1 entries, so the back's new entry holds week 2 alone: -3
    // yards, where a leftover entry would read 100 - 3 = 97.
    EXPECT_EQ(stats.lastGameStats.size(), 1u);
    EXPECT_EQ(stats.lastGameStats.at("HB0001")->rushing->yds, -3);
    EXPECT_FALSE(stats.lastGameStats.contains("WR0001"));
    EXPECT_TRUE(stats.seasonStats.contains("WR0001"));
    EXPECT_TRUE(stats.careerStats.contains("WR0001"));

    const PlayerStat& season = *stats.seasonStats.at("HB0001");
    // Counts add up while the longest run takes the larger value: att 20 + 15 = 35, yds 100 - 3 =
    // 97, lng max(40, 6) = 40.
    EXPECT_EQ(season.general->gp, 2);
    EXPECT_EQ(season.rushing->att, 35);
    EXPECT_EQ(season.rushing->yds, 97);
    EXPECT_EQ(season.rushing->lng, 40);
}

// Booking a game's own sheet keeps the sheet as the game entry instead of a copy: every
// scope must read exactly as if the sheet had been added into a new, empty line, even for
// values no game produces (a longest below 0 totals to 0, a sack of -0 to 0).
TEST(StatManager, AGamesOwnSheetBooksLikeACopy)
{
    // Gives a fresh, equal sheet per call, because booking takes the sheet away or relabels it.
    // The longest is written straight over the 2 from carries, and the defense section has to be
    // created first since carries sets up none.
    const auto sheetOf = [](int longest, float sack) {
        auto sheet = std::make_unique<PlayerStat>(carries(9, -4, 2));
        sheet->playerID = "HB0001";
        sheet->rushing->lng = longest;
        sheet->defense.emplace();
        sheet->defense->sack = sack;
        sheet->defense->lng = longest;
        return sheet;
    };
    for (const int longest : {-3, 0, 7}) {
        for (const float sack : {-0.0f, 0.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << "lng " << longest << ", sack " << sack);
            StatManager copied;
            StatManager handed;
            for (StatManager* stats : {&copied, &handed}) {
                // Both managers start with a season entry whose longest run is -6, while their
                // game and career maps are empty. One booking thus covers adding to an existing
                // entry as well as starting a new one.
                ASSERT_TRUE(stats->loadStats({"HB0001,S,1.10.0,,5.20.0.-6.1,,,,,,0.0.0.0.0.0.0.0.-2.0,"}));
            }
            std::unique_ptr<PlayerStat> kept = sheetOf(longest, sack);
            copied.addStat("HB0001", *kept);
            std::unique_ptr<PlayerStat> sheet = sheetOf(longest, sack);
            // The address is noted before the call, since a sheet that is taken leaves the pointer
            // null; the same address in lastGameStats proves that the object itself was kept.
            const PlayerStat* line = sheet.get();
            handed.addStat("HB0001", sheet);

            EXPECT_EQ(sheet, nullptr);
            EXPECT_EQ(handed.lastGameStats.at("HB0001").get(), line);
            EXPECT_EQ(handed.output(), copied.output());
            for (auto scope : {&StatManager::lastGameStats, &StatManager::seasonStats, &StatManager::careerStats}) {
                const PlayerStat& a = *(copied.*scope).at("HB0001");
                const PlayerStat& b = *(handed.*scope).at("HB0001");
                EXPECT_EQ(b.type, a.type);
                EXPECT_EQ(b.rushing->lng, a.rushing->lng);
                EXPECT_EQ(b.defense->lng, a.defense->lng);
                // -0.0f compares equal to 0.0f, so a plain comparison of the values would let a
                // wrong sign through.
                EXPECT_EQ(std::signbit(b.defense->sack), std::signbit(a.defense->sack));
            }

            // A second game the same week is added into the entry; the sheet stays the caller's.
            std::unique_ptr<PlayerStat> again = sheetOf(longest, sack);
            handed.addStat("HB0001", again);
            // The temporary sheet lives to the end of this statement, which is enough because
            // addStat keeps no part of a line passed by reference.
            copied.addStat("HB0001", *sheetOf(longest, sack));
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(handed.output(), copied.output());
        }
    }

    // A sheet handed over without its player's uid takes the one it is booked under.
    StatManager stats;
    auto unnamed = std::make_unique<PlayerStat>(carries(9, -4, 2));
    stats.addStat("HB0001", unnamed);
    const PlayerStat& entry = *stats.lastGameStats.at("HB0001");
    EXPECT_EQ(entry.playerID, "HB0001");
    // The label has to end as Game, whereas a line passed by reference ends as Career: this object
    // is now the game entry itself.
    EXPECT_EQ(entry.type, "Game");
}

TEST(StatManager, NewSeasonKeepsLastWeeksGamesAndCareers)
{
    StatManager stats;
    PlayerStat game = carries(10, 50, 12);
    stats.addStat("HB0001", game);
    stats.clearSeasons();
    EXPECT_TRUE(stats.seasonStats.empty());
    EXPECT_TRUE(stats.lastGameStats.contains("HB0001"));
    EXPECT_TRUE(stats.careerStats.contains("HB0001"));

    stats.clear();
    EXPECT_TRUE(stats.lastGameStats.empty());
    EXPECT_TRUE(stats.careerStats.empty());
}

TEST(StatManager, RemovingAPlayerDropsHimFromEveryScope)
{
    StatManager stats;
    PlayerStat a = carries(10, 50, 12);
    PlayerStat b = carries(3, 9, 5);
    stats.addStat("HB0001", a);
    stats.addStat("HB0002", b);
    const std::vector<std::string> before = stats.output();

    stats.removeStats("NOBODY");
    EXPECT_EQ(stats.output(), before);

    stats.removeStats("HB0001");
    for (auto* scope : {&stats.lastGameStats, &stats.seasonStats, &stats.careerStats}) {
        EXPECT_FALSE(scope->contains("HB0001"));
        EXPECT_TRUE(scope->contains("HB0002"));
    }
}

TEST(StatsFile, OnePlayerWritesGameThenSeasonThenCareer)
{
    StatManager stats;
    PlayerStat game = carries(18, 112, 34);
    stats.addStat("HB0001", game);
    // A line has twelve comma-separated fields: uid, scope letter, then ten sections whose numbers
    // are joined by dots. Here the third field starts with gp 1, and the fifth holds att 18, yds
    // 112 and lng 34 in first, second and fourth place. Sections the player lacks stay empty but
    // keep their commas.
    EXPECT_EQ(stats.output(), (std::vector<std::string>{
                                  "HB0001,G,1.0.0,,18.112.0.34.0,,,,,,,",
                                  "HB0001,S,1.0.0,,18.112.0.34.0,,,,,,,",
                                  "HB0001,C,1.0.0,,18.112.0.34.0,,,,,,,",
                              }));
}

TEST(StatsFile, GameSeasonAndCareerLinesRoundTripInOrder)
{
    // The lines already stand in the order output writes them: games, seasons, careers, with the
    // players of a scope in the order they were first booked. A player may lack a scope: K00001
    // has a season line alone.
    const std::vector<std::string> file = {
        "QB0001,G,1.64.0,31.20.245.41.2.1.3,4.12.1.9.0,,,,,,,",
        "LB0001,G,1.58.0,,,,,,,,9.2.1.1.0.1.0.22.22.1,",
        "QB0001,S,5.320.2,150.98.1203.67.11.4.12,20.61.3.15.1,,,,,,,",
        "LB0001,S,5.290.0,,,,,,,,44.7.3.2.1.2.1.40.22.1,",
        "K00001,S,5.25.0,,,,,,,2.1.0.0.1.0.1.0.0.1.0.0.14.1.47.20,,",
        "QB0001,C,29.1800.9,800.512.6100.80.44.20.50,90.260.10.30.4,,,,,,,",
        "OL0001,C,30.1900.0,,,,,,,,,41.6",
    };
    StatManager stats;
    ASSERT_TRUE(stats.loadStats(file));
    EXPECT_EQ(stats.lastGameStats.size(), 2u);
    EXPECT_EQ(stats.seasonStats.size(), 3u);
    EXPECT_EQ(stats.careerStats.size(), 2u);
    EXPECT_EQ(stats.output(), file);

    StatManager again;
    ASSERT_TRUE(again.loadStats(stats.output()));
    EXPECT_EQ(again.output(), file);
}

TEST(StatsFile, TwoSeasonLinesOfOnePlayerAddUp)
{
    StatManager stats;
    // The second line joins the entry of the first: gp 1 + 1 = 2, yds 50 - 3 = 47, lng max(40, 71)
    // = 71.
    ASSERT_TRUE(stats.loadStats({"HB0001,S,1.10.0,,10.50.1.40.0,,,,,,,", "HB0001,S,1.12.1,,8.-3.0.71.1,,,,,,,"}));
    ASSERT_EQ(stats.seasonStats.size(), 1u);
    const PlayerStat& season = *stats.seasonStats.at("HB0001");
    EXPECT_EQ(season.type, "Season");
    EXPECT_EQ(season.general->gp, 2);
    EXPECT_EQ(season.rushing->yds, 47);
    EXPECT_EQ(season.rushing->lng, 71);
}

TEST(StatsFile, ShortLineFailsWithTheLinesBeforeItKept)
{
    StatManager stats;
    // The third line has eleven fields, one short of twelve, and ends the load. The WR0001 line
    // after it is complete, yet the career map stays empty, so nothing past the failure is read.
    EXPECT_FALSE(stats.loadStats({
        "HB0001,G,1.10.0,,10.50.1.40.0,,,,,,,",
        "HB0001,S,1.10.0,,10.50.1.40.0,,,,,,,",
        "HB0001,C,1.10.0,,10.50.1.40.0,,,,,,",
        "WR0001,C,1.10.0,,,,,,,,,",
    }));
    EXPECT_TRUE(stats.lastGameStats.contains("HB0001"));
    EXPECT_TRUE(stats.seasonStats.contains("HB0001"));
    EXPECT_TRUE(stats.careerStats.empty());
}

TEST(StatsFile, UnknownScopeLetterIsSkippedQuietly)
{
    StatManager stats;
    // These lines have their full twelve fields, so an unknown or empty scope letter skips the
    // line without failing the load, and reading goes on to HB0002.
    ASSERT_TRUE(stats.loadStats({"HB0001,X,1.10.0,,,,,,,,,", "HB0001,,1.10.0,,,,,,,,,", "HB0002,S,1.3.0,,,,,,,,,"}));
    EXPECT_TRUE(stats.lastGameStats.empty());
    EXPECT_TRUE(stats.careerStats.empty());
    EXPECT_EQ(stats.seasonStats.size(), 1u);
    EXPECT_TRUE(stats.seasonStats.contains("HB0002"));
}

TEST(StatsFile, LoadingAddsToWhatIsThere)
{
    StatManager stats;
    PlayerStat game = carries(10, 50, 12);
    stats.addStat("HB0001", game);
    // Loading does not clear first: the career entry has 50 yards and a longest of 12, the text
    // line brings 20 and 8, giving 70 and max(12, 8) = 12.
    ASSERT_TRUE(stats.loadStats({"HB0001,C,1.0.0,,5.20.0.8.0,,,,,,,"}));
    EXPECT_EQ(stats.careerStats.at("HB0001")->rushing->yds, 70);
    EXPECT_EQ(stats.careerStats.at("HB0001")->rushing->lng, 12);
}

} // namespace
} // namespace gd
