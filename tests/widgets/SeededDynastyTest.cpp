// The seeded dynasty the UI tests and `gridiron --dynasty-seed` stand on: the week it
// reaches, the team it gives the user, and the refusals of a bad request.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"
#include "season/HeadlessGame.h"
#include "season/SeededDynasty.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace gd {
namespace {

// Plays dynasties from a seed up to a chosen week and checks the state they end in. The first two
// tests load their own games, the suite after them shares one load, and the last two need no
// loaded dynasty: they feed bad weeks, teams and seed texts and expect a refusal. The same seed
// and week must give the same league, so two loads are compared directly.
TEST(SeededDynasty, LoadsAtItsWeekWithAGeneratedCoachAtTheFirstLeagueTeam)
{
    test::TestGame game;
    ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 3)));
    GameManager& gm = game.gm();
    EXPECT_EQ(gm.gameInfo->week, 3);
    EXPECT_EQ(gm.gameInfo->season, 2019);
    const Team* team = gm.gameInfo->team();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->uid, gm.teamManager->getNonFCS().front());
    ASSERT_NE(gm.gameInfo->coach(), nullptr);
    EXPECT_EQ(gm.gameInfo->coach()->teamID, team->uid);
    EXPECT_EQ(team->seasonRecord.wins + team->seasonRecord.losses, 2) << "weeks 1 and 2 were played";
    // Left alone, the user's board is as the new dynasty made it.
    const TeamRecruiting* board = gm.recruitingManager->getRecruiting(team->uid);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->targetBoard.empty());

    // A second test program's load of the same dynasty is the same league.
    test::TestGame again;
    // The first game is still alive here, so the two leagues are compared side by side and neither
    // may disturb the other.
    ASSERT_TRUE(test::loadSeededDynasty(again, SeededDynasty::at(1, 3)));
    EXPECT_EQ(again.gm().gameInfo->coachID, gm.gameInfo->coachID);
    EXPECT_EQ(again.gm().gameInfo->coach()->getName(), gm.gameInfo->coach()->getName());
}

TEST(SeededDynasty, AskedToTheUsersTeamRecruitsAndAnotherTeamCanBeChosen)
{
    test::TestGame game;
    SeededDynasty dynasty = SeededDynasty::at(2, 1, "CASC");
    // Set before the load, because the recruiting happens while the weeks are being played.
    dynasty.userRecruits = true;
    ASSERT_TRUE(test::loadSeededDynasty(game, dynasty));
    const Team* team = game.gm().gameInfo->team();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->abbreviation, "CASC");
    const TeamRecruiting* board = game.gm().recruitingManager->getRecruiting(team->uid);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->targetBoard.empty()) << "the user's team recruited in week 0";
}

// The suite-shared form: one load for every test of the suite in this process.
class PreseasonDynasty : public testing::Test {
protected:
    // Runs once, before the suite's first test. The outcome is not checked here, so each test
    // begins by asserting loaded().
    static void SetUpTestSuite() { shared.load(SeededDynasty::at(1, 0)); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline test::SharedDynasty shared;
};

TEST_F(PreseasonDynasty, IsSharedByTheTestsOfTheSuite)
{
    ASSERT_TRUE(shared.loaded());
    EXPECT_EQ(shared.game().gm().gameInfo->week, 0);
    EXPECT_EQ(shared.game().gm().gameInfo->team()->seasonRecord.wins, 0);
}

// The scene stays open in the shared game afterwards, so another test of this suite must not count
// on finding no scene.
TEST_F(PreseasonDynasty, CanOpenAScene)
{
    ASSERT_TRUE(shared.loaded());
    ASSERT_TRUE(shared.game().visit("WidgetShowcase"));
    EXPECT_NE(shared.game().world.find("Canvas/Staff"), nullptr);
}

TEST(SeededDynasty, ABadWeekOrTeamIsRefusedWithALogLine)
{
    // The accepted range is -5 to 17 with both ends included; -6 and 18 are the first values
    // outside it.
    for (int week : {-6, 18}) {
        EXPECT_FALSE(validSeededWeek(week)) << week;
    }
    for (int week : {-5, -1, 0, 17}) {
        EXPECT_TRUE(validSeededWeek(week)) << week;
    }
    HeadlessGame game;
    ASSERT_TRUE(game.ready());
    // Holds the game by reference, so it must not outlive it.
    const JobRunner runJob = [&game](std::function<bool()> body) { return game.runJob(std::move(body)); };
    {
        // The inner scope ends this capture before the next one starts, so the second check cannot
        // be met by the first refusal's line.
        pf::LogCapture log;
        EXPECT_FALSE(playSeededDynasty(game.gm(), SeededDynasty::at(1, 18), runJob));
        EXPECT_TRUE(log.contains("Seeded dynasty: no week 18"));
    }
    pf::LogCapture log;
    // Week 0 is valid, so this refusal can come from the team alone.
    EXPECT_FALSE(playSeededDynasty(game.gm(), SeededDynasty::at(1, 0, "NOPE"), runJob));
    EXPECT_TRUE(log.contains("Seeded dynasty: no dynasty at team \"NOPE\""));
}

TEST(SeededDynasty, SeedsReadAsTheCommandLinesWriteThem)
{
    // Starts at a value none of the good texts holds, so the checks prove that the seed was
    // written.
    std::uint64_t seed = 7;
    EXPECT_TRUE(parseSeed("18446744073709551615", seed));
    EXPECT_EQ(seed, 18446744073709551615u);
    EXPECT_TRUE(parseSeed("0", seed));
    EXPECT_EQ(seed, 0u);
    // 18446744073709551616 is one more than 64 bits can hold. Signs, a leading space and trailing
    // letters are refused as well, and a refused text must leave the caller's seed as it was, here
    // 9.
    for (const char* bad : {"", "-1", "18446744073709551616", "12x", " 3", "+3"}) {
        seed = 9;
        EXPECT_FALSE(parseSeed(bad, seed)) << bad;
        EXPECT_EQ(seed, 9u) << bad;
    }
}

} // namespace
} // namespace gd
