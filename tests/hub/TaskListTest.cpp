// The task list: the cards of each calendar week on dynasties whose calendar the game's
// own steps played, the data cards, and the steps the calendar refuses.

#include "Hub.h"

#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "platform/ScrollView.h"
#include "season/Calendar.h"
#include "season/OffseasonManager.h"
#include "widgets/DisplayTexts.h"

namespace gd {
namespace {

using test::HubGame;
using test::tasksPath;

// One row of the test table: a calendar week and the names of the cards its list must show, in
// order. Weeks below zero are offseason steps.
struct WeekCards {
    int week;
    std::vector<std::string> cards;
};

class TaskListWeek : public testing::TestWithParam<WeekCards> {};

// The seed-1 user (the first league team) is idle in week 6, plays no conference final in
// week 14 but a bowl in week 15, and is not in the national championship of week 16.
TEST_P(TaskListWeek, ShowsTheCardsOfTheWeekInOrder)
{
    // Each row loads its own dynasty, so no row depends on what another one did to the game.
    const WeekCards& expected = GetParam();
    test::TestGame game(test::TestGame::Scenes::WithSceneStandIns);
    ASSERT_TRUE(test::loadSeededDynasty(game, test::seedOne(expected.week)));
    GameManager& gm = game.gm();
    const std::string& user = gm.gameInfo->teamID;
    const int season = gm.gameInfo->season;
    ASSERT_EQ(gm.gameInfo->week, expected.week);
    // The card lists are fixed texts, so these checks pin the schedule behind them. In week 6 the
    // user has no game, which is why that row has neither "GameInfo" nor "Gameplan", and week 5
    // must have been played for there to be a box score.
    if (expected.week == 6) {
        ASSERT_EQ(gm.matchupManager->getMatchup(user, season, 6), nullptr) << "the open week";
        ASSERT_NE(gm.matchupManager->getMatchup(user, season, 5), nullptr);
    }
    // The week 15 row expects "GameInfo" and "Gameplan" again, which needs a user game that week.
    // The missing week 14 game shows that the user reached it without a conference final.
    if (expected.week == 15) {
        ASSERT_EQ(gm.matchupManager->getMatchup(user, season, 14), nullptr);
        ASSERT_NE(gm.matchupManager->getMatchup(user, season, 15), nullptr);
    }
    HubGame hub(game);
    ASSERT_TRUE(hub.open());
    EXPECT_EQ(hub.taskNames(), expected.cards);

    const int week = expected.week;
    // The lists of weeks -3 and -1 have no "Recruiting" card, so there is no text node to read.
    // Week -2 is left out as well, though the table has no row for it.
    if (week != -3 && week != -2 && week != -1) {
        // The card's title follows the step: -5 gives "Final Week of Recruiting", -4 gives
        // "Recruiting Over", and any other week tested here, such as 0 or 17, gives plain
        // "Recruiting".
        EXPECT_EQ(hub.text(tasksPath + "Recruiting/Text"),
                  week == -5 ? "Final Week of Recruiting" : week == -4 ? "Recruiting Over" : "Recruiting");
    }
    if (week == 17) {
        // The national championship, which the user did not play in.
        const std::vector<Matchup*> final = gm.matchupManager->getMatchupsByWeek(16);
        // front() on an empty vector is undefined, so an empty week has to end the test here.
        ASSERT_FALSE(final.empty());
        // With the user on neither side, the scores below can only match if the card shows the
        // championship rather than the user's own last game.
        ASSERT_NE(final.front()->awayTeam, user);
        ASSERT_NE(final.front()->homeTeam, user);
        const Team* away = gm.teamManager->getTeamByID(final.front()->awayTeam);
        EXPECT_EQ(hub.text(tasksPath + "Boxscore/AwayScore"), std::to_string(final.front()->awayScore));
        EXPECT_EQ(hub.text(tasksPath + "Boxscore/HomeScore"), std::to_string(final.front()->homeScore));
        // The thumbnail shows only the first letter of the team's name.
        EXPECT_EQ(hub.text(tasksPath + "Boxscore/Away/Thumbnail/Name"), away->name.substr(0, 1));
        EXPECT_EQ(hub.text(tasksPath + "Boxscore/AwayRecord"), recordText(away->seasonRecord, away->conferenceRecord));
        // The card opens that game's card.
        ASSERT_TRUE(hub.clickTask("Boxscore"));
        // The opened prompt must show the same record text as the card, so both are compared with
        // the text built from the same team.
        EXPECT_EQ(hub.prompt(), "GameInfo");
        EXPECT_EQ(hub.text(test::promptsPath + "GameInfoPrompt/Header/AwayRecord"),
                  recordText(away->seasonRecord, away->conferenceRecord));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeedOne, TaskListWeek,
    testing::Values(
        WeekCards{0, {"StartSeason", "CustomSchedule", "Redshirt", "Recruiting"}},
        WeekCards{1, {"SimulateWeek", "GameInfo", "Gameplan", "Recruiting"}},
        WeekCards{6, {"SimulateWeek", "Boxscore", "Recruiting"}},
        WeekCards{15, {"SimulateWeek", "GameInfo", "Gameplan", "YearlyAwards", "Recruiting"}},
        WeekCards{17, {"StartOffseason", "ViewOffers", "Boxscore", "Recruiting"}},
        WeekCards{-5, {"AdvanceWeek", "ViewCoachingChanges", "ViewSeasonProgression", "ViewLeaving", "Recruiting"}},
        WeekCards{-4, {"AdvanceWeek", "ViewTransfers", "Recruiting"}},
        WeekCards{-3, {"AdvanceWeek", "PositionChanges"}}, WeekCards{-1, {"StartPreseason", "CutPlayers"}}),
    [](const testing::TestParamInfo<WeekCards>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the minus sign
        // has to go: -5 becomes "Offseason5" and 15 becomes "Week15". The two prefixes keep week 1
        // and week -1 apart, as names must be unique.
        return info.param.week < 0 ? "Offseason" + std::to_string(-info.param.week)
                                   : "Week" + std::to_string(info.param.week);
    });

class TaskListOnWeekOne : public testing::Test {
protected:
    // The hub is built from the game, so the game has to be declared first. It is then also
    // destroyed last.
    test::TestGame game{test::TestGame::Scenes::WithSceneStandIns};
    HubGame hub{game};

    // The dynasty has to be loaded before the hub opens on it. These checks sit in SetUp and not
    // in a constructor because ASSERT macros need a void function, and a fatal failure here keeps
    // the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(test::loadSeededDynasty(game, test::seedOne(1)));
        ASSERT_TRUE(hub.open());
    }
};

TEST_F(TaskListOnWeekOne, TheNextGameCardShowsBothSidesAndARebuildScrollsToTheTop)
{
    GameManager& gm = game.gm();
    const Matchup* next = gm.matchupManager->getMatchup(gm.gameInfo->teamID, gm.gameInfo->season, 1);
    ASSERT_NE(next, nullptr);
    const Team* home = gm.teamManager->getTeamByID(next->homeTeam);
    EXPECT_EQ(hub.text(tasksPath + "GameInfo/Home/Thumbnail/Name"), home->name.substr(0, 1));
    // Nothing has been played in week 1, so both the overall and the conference record are zero.
    EXPECT_EQ(hub.text(tasksPath + "GameInfo/HomeRecord"), "0-0 (0-0)");
    EXPECT_TRUE(hub.find(tasksPath + "GameInfo/HomeCoach")->activeSelf());

    // A vacant post shows no portrait.
    gm.teamManager->getTeamByID(next->homeTeam)->coachID = "";
    // The scroll view is looked up once and read again after the refresh, so this relies on a
    // rebuild replacing the cards but keeping the list node.
    auto* list = hub.find(test::pagesPath + "MainTab/Tasks/Tasks")->getComponent<pf::ScrollView>();
    // Position 0 is the bottom and 1 the top. Starting from the bottom makes the final check prove
    // that the refresh moved the list.
    list->setVerticalNormalizedPosition(0);
    hub.hub()->refresh();
    EXPECT_FALSE(hub.find(tasksPath + "GameInfo/HomeCoach")->activeSelf());
    // Only the home post was emptied. The away portrait must stay, which shows that each side is
    // decided on its own.
    EXPECT_TRUE(hub.find(tasksPath + "GameInfo/AwayCoach")->activeSelf());
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1);
}

TEST_F(TaskListOnWeekOne, SimulateWeekIsRefusedWhileTheChartsLackActivePlayers)
{
    GameManager& gm = game.gm();
    Team& team = *gm.gameInfo->team();
    // Changing every quarterback on the chart leaves no active one, which is enough to fail the
    // roster requirements.
    for (const std::string& uid : team.depthChart.at("QB"))
        gm.playerManager->getPlayer(uid)->redshirt = 2;
    // Without this check, a team that still met the requirements would start a real simulation on
    // the click and the failures below would mislead.
    ASSERT_FALSE(team.checkRequirements(gm));

    ASSERT_TRUE(hub.clickTask("SimulateWeek"));
    EXPECT_EQ(hub.prompt(), "Error");
    EXPECT_EQ(hub.promptMessage("Error"), rosterRequirementsMessage);
    EXPECT_EQ(hub.promptTitle("Error"), "Error");
    // A refusal must leave no trace: the hub is not marked as updating and no background work is
    // counted.
    EXPECT_FALSE(hub.hub()->updating);
    EXPECT_EQ(gm.threadManager->count(), 0);
    ASSERT_TRUE(hub.accept("Error"));
    // The frames give any work queued by the click or by closing the prompt a chance to run before
    // the week is checked.
    hub.driver().runFrames(2);
    EXPECT_EQ(gm.gameInfo->week, 1);
    EXPECT_EQ(hub.prompt(), "");
}

TEST_F(TaskListOnWeekOne, ATaskWithoutATemplateMakesNoCard)
{
    TasksTab* list = hub.hub()->tasksTab();
    ASSERT_NE(list, nullptr);
    // The entry is removed from the live tab, so only the next rebuild notices that it is gone.
    list->tasks.erase("GameInfo");
    // The capture has to exist before the refresh, or the message would be logged unseen.
    pf::LogCapture log;
    hub.hub()->refresh();
    EXPECT_TRUE(log.contains("no template for the task \"GameInfo\""));
    // The three other cards keep their order, so one missing template does not stop the rebuild.
    EXPECT_EQ(hub.taskNames(), (std::vector<std::string>{"SimulateWeek", "Gameplan", "Recruiting"}));
}

TEST(TaskListOnWeekSeventeen, StartOffseasonIsRefusedWithOneContractYearLeft)
{
    test::TestGame game(test::TestGame::Scenes::WithSceneStandIns);
    ASSERT_TRUE(test::loadSeededDynasty(game, test::seedOne(17)));
    HubGame hub(game);
    ASSERT_TRUE(hub.open());
    // The contract is changed after the hub has opened, so the click itself has to read the
    // current value.
    game.gm().gameInfo->coach()->contract = 1;

    ASSERT_TRUE(hub.clickTask("StartOffseason"));
    EXPECT_EQ(hub.prompt(), "Error");
    EXPECT_EQ(hub.promptMessage("Error"), OffseasonManager::noContractMessage);
    EXPECT_EQ(game.gm().threadManager->count(), 0);
    // As with the refused week, a few frames run first so that a late advance would show up as a
    // changed week.
    hub.driver().runFrames(2);
    EXPECT_EQ(game.gm().gameInfo->week, 17);
}

} // namespace
} // namespace gd
