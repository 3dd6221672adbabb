/*
 * Tests the edits a user can make to a schedule: adding a game, opening a date and swapping home
 * and away. addMatchup may push out an out-of-conference game that the opponent has that week;
 * GameInfo keeps it in originalMatchups, and a later edit that leaves both of its teams free
 * brings it back. A successful edit sets touched in GameInfo, while a refused one changes neither
 * the schedule nor that flag. The fixture builds one small league, and the tests place their
 * starting games with createMatchup, which does not apply the rules under test.
 */
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include "ScheduleLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using Type = Matchup::MatchupType;

constexpr int kSeason = 2019;

// The user's team USER in Alpha with three mates, Beta (B0..B3), sixteen independents
// (I0..I15) and three lower-division teams (L0..L2). Nobody is ranked in the top 25.
class CustomScheduleTest : public testing::Test {
protected:
    CustomScheduleTest()
    {
        gm().gameInfo->season = kSeason;
        gm().gameInfo->week = 0;
        test::addConference(gm(), "Alpha,ALP,B,,3,1,0");
        test::addConference(gm(), "Beta,BET,B,,3,1,0");
        test::addConference(gm(), "Independents,IND,C,,0,0,0");
        test::addConference(gm(), "Lower,LOW,F,,0,0,1");
        test::addTeam(gm(), "USER", "ALP");
        test::addTeams(gm(), "MATE", "ALP", 0, 3, 1);
        test::addTeams(gm(), "B", "BET", 0, 4);
        test::addTeams(gm(), "I", "IND", 0, 16);
        test::addTeams(gm(), "L", "LOW", 0, 3);
        // EXPECT and not ASSERT, because a failed ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(gm().conferenceManager->fillInTeams());
        // The 27 teams get ranks 26 to 52, just outside the top 25, so a test that needs a ranked
        // team sets the rank itself.
        int rank = 26;
        for (auto it = gm().teamManager->allTeams.begin(); it != gm().teamManager->allTeams.end(); ++it) {
            it.value()->nationalRank = rank++;
        }
    }

    GameManager& gm() { return testGame.gm(); }
    MatchupManager& schedule() { return *gm().matchupManager; }
    GameInfo& info() { return *gm().gameInfo; }
    // Null means that the team has an open date that week.
    const Matchup* gameOf(const std::string& team, int week) { return schedule().getMatchup(team, kSeason, week); }
    // A game of this season, out of conference unless said otherwise.
    std::string add(const std::string& away, const std::string& home, int week,
                    Type type = Type::OutOfConference)
    {
        return schedule().createMatchup(away, home, type, week, kSeason);
    }

    test::TestGame testGame;
};

TEST_F(CustomScheduleTest, AFullScheduleTakesANewGameOnlyInPlaceOfAnOutOfConferenceOne)
{
    add("USER", "MATE1", 1, Type::Division);
    for (int week = 2; week <= 12; ++week) {
        // Weeks 2 to 12 go to I4 to I14. With week 1 that makes 12 games, and it leaves I0 without
        // a game and week 13 open.
        add("USER", "I" + formatInt(week + 2), week);
    }
    ASSERT_EQ(schedule().getScheduleSize("USER", kSeason), 12);
    EXPECT_FALSE(schedule().addMatchup("USER", "I0", kSeason, 1));  // a conference game there
    EXPECT_FALSE(schedule().addMatchup("USER", "I0", kSeason, 13)); // open, but 12 games
    EXPECT_FALSE(info().touched);
    EXPECT_EQ(schedule().getScheduleSize("USER", kSeason), 12);

    pf::LogCapture log;
    // Replacing a game keeps the count at 12, which is why this passes where the open week 13 was
    // refused.
    ASSERT_TRUE(schedule().addMatchup("USER", "I0", kSeason, 2));
    EXPECT_TRUE(log.contains("Added: USER @ I0"));
    EXPECT_TRUE(info().touched);
    const Matchup* added = gameOf("USER", 2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->awayTeam, "USER");
    EXPECT_EQ(added->homeTeam, "I0");
    EXPECT_EQ(added->type, Type::OutOfConference);
    EXPECT_EQ(schedule().getScheduleSize("USER", kSeason), 12);
    // The user's replaced game is gone for good: its opponent has an open date.
    EXPECT_EQ(gameOf("I4", 2), nullptr);
    // A game of the user's own is not kept for later, unlike one that the opponent gives up.
    EXPECT_TRUE(info().originalMatchups.empty());
}

TEST_F(CustomScheduleTest, OpeningTheDateAgainBringsTheDisplacedGameBack)
{
    const std::string original = add("I2", "I1", 3);
    ASSERT_TRUE(schedule().addMatchup("USER", "I1", kSeason, 3));
    EXPECT_EQ(schedule().getMatchup(original), nullptr);
    EXPECT_EQ(gameOf("I2", 3), nullptr);
    ASSERT_EQ(info().originalMatchups.size(), 1u);
    // Refers to an entry of the list, so it is read only before removeMatchup below takes that
    // entry out.
    const Matchup& kept = *info().originalMatchups.front();
    EXPECT_EQ(kept.awayTeam, "I2");
    EXPECT_EQ(kept.homeTeam, "I1");
    EXPECT_EQ(kept.week, 3);
    EXPECT_EQ(kept.season, kSeason);
    EXPECT_EQ(kept.type, Type::OutOfConference);
    EXPECT_EQ(kept.uid, ""); // no longer in the schedule

    pf::LogCapture log;
    ASSERT_TRUE(schedule().removeMatchup("USER", kSeason, 3));
    EXPECT_TRUE(log.contains("Re-Added: I2 @ I1"));
    const Matchup* back = gameOf("I1", 3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->awayTeam, "I2");
    EXPECT_EQ(back->homeTeam, "I1");
    EXPECT_EQ(back->type, Type::OutOfConference);
    EXPECT_EQ(gameOf("USER", 3), nullptr);
    EXPECT_TRUE(info().originalMatchups.empty());
}

// Replacing a game brings others back just as removing one does: once the user's game at I1 is
// gone, I1 and I2 are both free in week 3 and their game returns.
TEST_F(CustomScheduleTest, MovingTheUsersGameAwayAlsoBringsTheDisplacedGameBack)
{
    add("I2", "I1", 3);
    ASSERT_TRUE(schedule().addMatchup("USER", "I1", kSeason, 3));
    // The user replaces his own new game: I1 is free again in week 3.
    ASSERT_TRUE(schedule().addMatchup("USER", "I10", kSeason, 3));
    EXPECT_EQ(gameOf("USER", 3)->homeTeam, "I10");
    EXPECT_EQ(gameOf("I1", 3)->awayTeam, "I2");
    EXPECT_TRUE(info().originalMatchups.empty());
}

// GameInfo must hold the game itself and not just a uid, since the schedule that could resolve the
// uid is emptied here.
TEST_F(CustomScheduleTest, TheDisplacedGameOutlivesTheScheduleItCameFrom)
{
    add("I2", "I1", 3);
    ASSERT_TRUE(schedule().addMatchup("USER", "I1", kSeason, 3));
    schedule().clearMatchups();
    ASSERT_EQ(info().originalMatchups.size(), 1u);
    EXPECT_EQ(info().originalMatchups.front()->awayTeam, "I2");
    EXPECT_EQ(info().originalMatchups.front()->homeTeam, "I1");
}

TEST_F(CustomScheduleTest, ADisplacedGameStaysAwayWhileOneOfItsTeamsIsBusyThatWeek)
{
    add("I2", "I1", 3);
    ASSERT_TRUE(schedule().addMatchup("USER", "I1", kSeason, 3));
    add("I2", "I5", 3); // I2 fills its week-3 date elsewhere
    // An edit in another week must neither bring the week-3 game back nor drop it.
    ASSERT_TRUE(schedule().addMatchup("USER", "I6", kSeason, 5));
    EXPECT_EQ(info().originalMatchups.size(), 1u);
    ASSERT_TRUE(schedule().removeMatchup("USER", kSeason, 3)); // I1 free again, I2 still busy
    EXPECT_EQ(info().originalMatchups.size(), 1u);
    EXPECT_EQ(gameOf("I1", 3), nullptr);
}

// Both games need I7 in week 9, so only one can return: the newer goes first and blocks the older.
// removeMatchup goes by identity, so twin, built from the same values but a separate object,
// removes nothing.
TEST_F(CustomScheduleTest, DisplacedGamesComeBackNewestFirst)
{
    const auto older = std::make_shared<Matchup>("I7", "I8", Type::OutOfConference, 9, kSeason);
    const auto newer = std::make_shared<Matchup>("I7", "I9", Type::OutOfConference, 9, kSeason);
    const auto twin = std::make_shared<Matchup>("I7", "I8", Type::OutOfConference, 9, kSeason);
    info().addMatchup(older);
    info().addMatchup(newer);
    schedule().recreateOriginalMatchups(kSeason, 9);
    EXPECT_EQ(gameOf("I7", 9)->homeTeam, "I9");
    // The older game cannot come back (I7 is busy) and stays; a copy of it is not it.
    info().removeMatchup(twin);
    EXPECT_EQ(info().originalMatchups, (std::vector<std::shared_ptr<Matchup>>{older}));
}

// The user has one game, in week 6, and each date tried is open for him, so no refusal comes from
// a full schedule or a busy week of his own.
TEST_F(CustomScheduleTest, RefusedEditsChangeNothing)
{
    add("B0", "B1", 4, Type::Division);
    add("USER", "I3", 6);
    for (int week = 1; week <= 12; ++week) {
        // I15 meets I0 to I11, so in week 4 its opponent is I3. That game could be displaced,
        // which leaves the user's week-6 game as the reason to refuse I3.
        add("I15", "I" + formatInt(week - 1), week); // twelve games, week 13 open
    }
    struct Case {
        const char* opponent;
        int week;
        const char* why;
    };
    const Case cases[] = {
        {"USER", 4, "the user team itself"},
        {"MATE1", 4, "a conference mate"},
        {"B0", 4, "the opponent has a conference game that week"},
        {"I3", 4, "already on the schedule"},
        {"I15", 13, "the opponent has twelve games and that week open"},
        {"NOBODY", 4, "an unknown team"},
    };
    // Compared after each case, as a refused add must not have removed the opponent's game first.
    const std::size_t games = schedule().matchups.size();
    for (const Case& c : cases) {
        EXPECT_FALSE(schedule().addMatchup("USER", c.opponent, kSeason, c.week)) << c.why;
        EXPECT_EQ(schedule().matchups.size(), games) << c.why;
    }
    EXPECT_FALSE(schedule().removeMatchup("USER", kSeason, 4)); // no game to open
    EXPECT_FALSE(info().touched);
    // A lower-division opponent is fine.
    EXPECT_TRUE(schedule().addMatchup("USER", "L2", kSeason, 13));
}

// Either team can name the game: the first swap asks for it by USER, the second by I0, and the
// second undoes the first.
TEST_F(CustomScheduleTest, OnlyOutOfConferenceGamesSwapAndTwoSwapsRestore)
{
    add("USER", "MATE1", 1, Type::Division);
    add("B0", "B1", 2, Type::Conference);
    add("USER", "I0", 3);
    EXPECT_FALSE(schedule().swapHomeAway("USER", kSeason, 1));
    EXPECT_FALSE(schedule().swapHomeAway("B0", kSeason, 2));
    EXPECT_FALSE(schedule().swapHomeAway("USER", kSeason, 4)); // open date
    EXPECT_FALSE(info().touched);
    ASSERT_TRUE(schedule().swapHomeAway("USER", kSeason, 3));
    EXPECT_EQ(gameOf("USER", 3)->homeTeam, "USER");
    EXPECT_TRUE(info().touched);
    ASSERT_TRUE(schedule().swapHomeAway("I0", kSeason, 3));
    EXPECT_EQ(gameOf("USER", 3)->awayTeam, "USER");
    EXPECT_EQ(gameOf("USER", 3)->homeTeam, "I0");
}

TEST_F(CustomScheduleTest, OpponentListRanksFirstThenNamesThenLowerDivision)
{
    gm().teamManager->getTeamByID("I0")->nationalRank = 5;
    gm().teamManager->getTeamByID("I1")->nationalRank = 2;
    // 30 is outside the top 25, so I2 is sorted by name among the rest.
    gm().teamManager->getTeamByID("I2")->nationalRank = 30;
    constexpr int kWeek = 7;
    add("USER", "I3", 6);           // already on the schedule
    add("I4", "I5", kWeek);         // could be displaced
    add("B0", "B1", kWeek, Type::Division);
    add("L0", "USER", kWeek);       // plays the user this very week: stays offered
    add("USER", "L1", 2);           // plays the user another week: not offered
    // L2 is at twelve games with week 7 open: not offered.
    const std::vector<std::string> busy = {"I8", "I9", "I10", "I11", "I12", "I13", "I14", "I15",
                                           "B2", "B3", "MATE2", "MATE3"};
    const std::vector<int> weeks = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
    // Twelve games in twelve different weeks bring L2 to the limit, with no week-7 game to give
    // up. The opponents get just one game each, so this does not take any of them off the list.
    for (std::size_t k = 0; k < busy.size(); ++k) {
        add("L2", busy[k], weeks[k]);
    }
    ASSERT_EQ(schedule().getScheduleSize("L2", kSeason), 12);

    std::vector<std::string> byName = {"I2", "I4", "I5", "I6", "I7", "I8", "I9", "I10", "I11",
                                       "I12", "I13", "I14", "I15", "B2", "B3"};
    std::sort(byName.begin(), byName.end());
    std::vector<std::string> expected = {"I1", "I0"};
    expected.insert(expected.end(), byName.begin(), byName.end());
    expected.push_back("L0");
    EXPECT_EQ(schedule().getCustomScheduleMatchups("USER", kSeason, kWeek), expected);
}

} // namespace
} // namespace gd
