// The game end to end, as a player meets it: the first launch on an empty data directory,
// a new dynasty made through the screens, the whole first season and offseason played
// from the hub's task list, the second season begun, then the saves: quick save, save
// under a new name, continue, load of an autosave and delete, each reload checked on the
// hub. The league's invariants are checked after every calendar step.

#include "hub/Hub.h"
#include "hub/Menus.h"

#include "core/SettingsManager.h"
#include "hub/DynastyTab.h"
#include "hub/Launch.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "season/LeagueChecks.h"
#include "season/OffseasonManager.h"
#include "widgets/TeamPicker.h"

namespace gd {
namespace {

using test::HubGame;

const std::string hubPath = test::hubPath + "/";
const std::string pagesPath = test::pagesPath;
const std::string menuPath = "Canvas/MainMenuScreen/";
const std::string startPath = "Canvas/StartGameScreen/";
const std::string optionsPath = startPath + "Tabs/Options/";

bool clickAt(const pf::Node& from, const std::string& path)
{
    auto* button = from.findComponent<pf::Button>(path);
    return button && button->click();
}

class GameEndToEnd : public testing::Test, public test::MenuGame {
protected:
    GameEndToEnd() : MenuGame(test::TestGame::Scenes::Shipped) {}

    HubGame hub{game};

    std::string scene() { return game.screens().currentScreen; }
    // Frames until the screen change asked for has happened and the new screen started.
    void settle() { driver().runFrames(3); }
    // Closes a screen's first-visit help when it is open.
    void closeHelp()
    {
        if (openPrompt() == "Help") {
            ASSERT_TRUE(accept("Help"));
        }
    }
    // The league holds together and the hub's week badge tells the calendar's week.
    void checkHub(const std::string& when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(scene(), "MainGameScreen");
        const int week = gm().gameInfo->week;
        EXPECT_EQ(checkLeague(gm(), week >= 0), std::vector<std::string>{});
        if (week >= 0) {
            EXPECT_EQ(checkSeason(gm()), std::vector<std::string>{});
        }
        EXPECT_EQ(hub.text(test::dynastyPath + "WeekThumbnail/Week"), DynastyTab::weekText(week));
    }
    // Runs a hub task's calendar step with its autosave and closes every result prompt.
    void step(const std::string& task, const std::string& when)
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(hub.clickTask(task)) << "no task " << task << " in week " << gm().gameInfo->week;
        ASSERT_TRUE(hub.finishJobs());
        const std::vector<std::string> shown = hub.drainPrompts();
        for (const std::string& prompt : shown)
            if (prompt == "Error")
                ADD_FAILURE() << "an error after " << task << ": " << hub.promptMessage("Error");
        ASSERT_EQ(hub.prompt(), "");
        checkHub(when);
    }
    // Opens a screen from a hub button, looks at it, and comes back by its back button.
    void visitFromHub(const std::string& footerButton, const std::string& button, const std::string& screen)
    {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(driver().click(test::footerPath + footerButton));
        ASSERT_TRUE(driver().click(button));
        settle();
        ASSERT_EQ(scene(), screen);
        closeHelp();
        ASSERT_TRUE(driver().click("Canvas/" + screen + "/Header/BackButton"));
        settle();
        ASSERT_EQ(scene(), "MainGameScreen");
    }
    // The Settings page's home button, then the menu.
    void home()
    {
        ASSERT_TRUE(driver().click(test::footerPath + "SettingsButton"));
        ASSERT_TRUE(driver().click(pagesPath + "Settings/HomeButton"));
        settle();
        ASSERT_EQ(scene(), "MainMenuScreen");
    }
    // After a load: the hub shows the saved week and the saved coach.
    void checkReload(const Save& saved, const std::string& when)
    {
        SCOPED_TRACE(when);
        settle();
        ASSERT_EQ(scene(), "MainGameScreen");
        closeHelp();
        EXPECT_EQ(gm().gameInfo->week, saved.week);
        EXPECT_EQ(gm().gameInfo->season, saved.season);
        EXPECT_EQ(gm().gameInfo->coachID, saved.coachID);
        checkHub(when);
    }
};

TEST_F(GameEndToEnd, FromTheFirstLaunchIntoTheSecondSeasonAndBackThroughTheSaves)
{
    // ---- First launch: the start-up screen, then the menu with nothing to continue ----------
    ASSERT_TRUE(launchGame(game.world));
    driver().runFrames(1);
    EXPECT_EQ(openPrompt(), "Loading");
    ASSERT_TRUE(finishJobs());
    settle();
    ASSERT_EQ(scene(), "MainMenuScreen");
    EXPECT_FALSE(interactable(menuPath + "ContinueButton"));
    EXPECT_FALSE(interactable(menuPath + "LoadButton"));

    // ---- A new dynasty at the top-ranked team --------------------------------------------
    ASSERT_TRUE(driver().click(menuPath + "NewGameButton"));
    settle();
    ASSERT_EQ(scene(), "StartGameScreen");
    const auto* picker = find(startPath + "Teams/TeamPicker")->getComponent<TeamPicker>();
    const std::string teamID = picker->teams.front();
    ASSERT_TRUE(driver().click(startPath + "Bar/Options"));
    ASSERT_TRUE(driver().type(optionsPath + "FirstName", "Nick"));
    ASSERT_TRUE(driver().type(optionsPath + "LastName", "Saban"));
    for (const char* refused : {"SAVE_Tide", "Tide_autosave"}) {
        ASSERT_TRUE(driver().type(optionsPath + "SaveName", refused));
        ASSERT_TRUE(driver().click(optionsPath + "StartButton"));
        EXPECT_EQ(openPrompt(), "Error") << refused;
        ASSERT_TRUE(accept("Error"));
    }
    ASSERT_TRUE(driver().type(optionsPath + "SaveName", "Tide"));
    ASSERT_TRUE(driver().click(optionsPath + "StartButton"));
    EXPECT_EQ(openPrompt(), "Create");
    ASSERT_TRUE(finishJobs());
    settle();
    ASSERT_EQ(scene(), "MainGameScreen");
    EXPECT_EQ(gm().gameInfo->teamID, teamID);
    EXPECT_TRUE(folderExists("SAVE_Tide"));
    EXPECT_EQ(hub.prompt(), "Help") << "the hub's help on its first visit";
    ASSERT_TRUE(hub.accept("Help"));
    checkHub("the new dynasty");

    // ---- Preseason: an open week in the custom schedule, autosave switched on ------------
    ASSERT_TRUE(hub.clickTask("CustomSchedule"));
    settle();
    ASSERT_EQ(scene(), "CustomSchedule");
    EXPECT_EQ(openPrompt(), "Help");
    closeHelp();
    {
        const std::string user = gm().gameInfo->teamID;
        const Team& team = *gm().teamManager->getTeamByID(user);
        int week = 0;
        for (int w = 1; w <= 13 && week == 0; ++w)
            if (const Matchup* m = gm().matchupManager->getMatchup(user, gm().gameInfo->season, w)) {
                const Team& other = *gm().teamManager->getTeamByID(m->homeTeam == user ? m->awayTeam : m->homeTeam);
                if (other.conference != team.conference)
                    week = w;
            }
        ASSERT_NE(week, 0);
        pf::Node& rows = *find("Canvas/CustomSchedule/Schedule/Viewport/Content");
        ASSERT_TRUE(clickAt(*rows.childAt(week - 1), "UpdateButton"));
        pf::Node& choices = *find(test::promptsPath + "ChangeMatchupPrompt/Content/Teams/Viewport/Content");
        ASSERT_TRUE(clickAt(*choices.childAt(0), "ChooseTeamButton"));
        ASSERT_TRUE(accept("Success"));
        EXPECT_EQ(rows.childAt(week - 1)->findComponent<pf::Text>("Team")->text(), "Open");
        EXPECT_EQ(gm().matchupManager->getMatchup(user, gm().gameInfo->season, week), nullptr);
    }
    ASSERT_TRUE(driver().click("Canvas/CustomSchedule/Header/BackButton"));
    settle();
    ASSERT_EQ(scene(), "MainGameScreen");

    ASSERT_TRUE(driver().click(test::footerPath + "SettingsButton"));
    ASSERT_TRUE(driver().click(pagesPath + "Settings/SettingsButton"));
    settle();
    ASSERT_EQ(scene(), "SettingsScreen");
    ASSERT_TRUE(driver().click("Canvas/SettingsScreen/AutoSave/Toggle/Button"));
    driver().runFrames(60);
    EXPECT_TRUE(gm().settingsManager->autosave);
    ASSERT_TRUE(driver().click("Canvas/SettingsScreen/Header/BackButton"));
    settle();
    ASSERT_EQ(scene(), "MainGameScreen");
    ASSERT_TRUE(driver().click(test::footerPath + "TasksButton"));

    // ---- The first season --------------------------------------------------------------
    step("StartSeason", "season 2019 started");
    EXPECT_EQ(gm().gameInfo->week, 1);
    EXPECT_TRUE(folderExists("SAVE_Tide_AutoSave"));
    for (int week = 1; week <= 16; ++week) {
        step("SimulateWeek", "week " + std::to_string(week) + " played");
        EXPECT_EQ(gm().gameInfo->week, week + 1);
        if (week == 2)
            visitFromHub("ScheduleButton", pagesPath + "LeagueInfo/News/WeeklyButton", "WeeklyScreen");
        if (week == 6)
            visitFromHub("StatsButton", pagesPath + "Stats/Stats/MVPButton", "MVPWatchScreen");
        if (week == 14)
            visitFromHub("ScheduleButton", pagesPath + "LeagueInfo/Schedule/BowlButton", "BowlScreen");
        if (gm().gameInfo->week == 15) {
            ASSERT_TRUE(hub.clickTask("YearlyAwards"));
            settle();
            ASSERT_EQ(scene(), "YearlyAwardScreen");
            closeHelp();
            ASSERT_TRUE(driver().click("Canvas/YearlyAwardScreen/Header/BackButton"));
            settle();
            ASSERT_EQ(scene(), "MainGameScreen");
        }
        ASSERT_TRUE(driver().click(test::footerPath + "TasksButton"));
    }
    ASSERT_EQ(gm().gameInfo->week, 17);
    EXPECT_EQ(checkSeasonComplete(gm()), std::vector<std::string>{});
    // Only a job offers screen could bar the way on: in year one only a firing after a bad
    // season ends the three-year contract.
    ASSERT_FALSE(gm().offseasonManager->fired) << "the coach lost his job; the path would go through ViewOffers";
    EXPECT_EQ(gm().coachManager->getCoach(gm().gameInfo->coachID)->teamID, teamID);

    // ---- The offseason -----------------------------------------------------------------
    step("StartOffseason", "the offseason started");
    EXPECT_EQ(gm().gameInfo->week, -5);
    for (int week = -5; week <= -2; ++week)
        step("AdvanceWeek", "offseason week " + std::to_string(week) + " advanced");
    ASSERT_EQ(gm().gameInfo->week, -1);
    ASSERT_TRUE(hub.clickTask("StartPreseason"));
    ASSERT_EQ(hub.prompt(), "CutWarn");
    ASSERT_TRUE(hub.accept("CutWarn"));
    ASSERT_TRUE(hub.finishJobs());
    hub.drainPrompts();
    checkHub("the 2020 preseason");
    ASSERT_EQ(gm().gameInfo->week, 0);
    ASSERT_EQ(gm().gameInfo->season, 2020);

    // ---- The second season begins --------------------------------------------------------
    step("StartSeason", "season 2020 started");
    step("SimulateWeek", "2020 week 1 played");
    ASSERT_EQ(gm().gameInfo->week, 2);

    // ---- Quick save, then a save under a new name -----------------------------------------
    ASSERT_TRUE(driver().click(test::footerPath + "SettingsButton"));
    ASSERT_TRUE(driver().click(pagesPath + "Settings/QuickSaveButton"));
    ASSERT_TRUE(hub.accept("SaveWarn"));
    ASSERT_TRUE(hub.finishJobs());
    ASSERT_EQ(hub.prompt(), "Success");
    ASSERT_TRUE(hub.accept("Success"));
    ASSERT_EQ(gm().saveManager->getInfo("Tide")->week, 2);

    ASSERT_TRUE(driver().click(pagesPath + "Settings/SaveButton"));
    settle();
    ASSERT_EQ(scene(), "SaveGameScreen");
    ASSERT_TRUE(driver().click("Canvas/SaveGameScreen/NewSaveButton"));
    ASSERT_TRUE(driver().type(test::overlayPrompts + "SavePrompt/Content/SaveName", "Second"));
    ASSERT_TRUE(accept("Save"));
    ASSERT_TRUE(finishJobs());
    ASSERT_EQ(openPrompt(), "Success");
    ASSERT_TRUE(accept("Success"));
    EXPECT_EQ(children("Canvas/SaveGameScreen/Scroll View/Viewport/Content").front(), "Second");
    ASSERT_TRUE(driver().click("Canvas/SaveGameScreen/Header/BackButton"));
    settle();
    ASSERT_EQ(scene(), "MainGameScreen");

    // ---- Home, continue, load the first save's autosave, delete a save --------------------
    home();
    EXPECT_TRUE(interactable(menuPath + "ContinueButton"));
    const Save newest = gm().saveManager->saves.front();
    ASSERT_TRUE(driver().click(menuPath + "ContinueButton"));
    ASSERT_TRUE(finishJobs());
    checkReload(newest, "continued");
    EXPECT_EQ(gm().gameInfo->saveName, newest.saveName);

    home();
    ASSERT_TRUE(driver().click(menuPath + "LoadButton"));
    settle();
    ASSERT_EQ(scene(), "LoadGameScreen");
    const std::string rows = "Canvas/LoadGameScreen/Scroll View/Viewport/Content/";
    const Save autoSave = *gm().saveManager->getInfo("Tide_AutoSave");
    ASSERT_TRUE(driver().click(rows + "Tide_AutoSave/LoadButton"));
    ASSERT_TRUE(finishJobs());
    checkReload(autoSave, "the autosave loaded");
    EXPECT_EQ(gm().gameInfo->saveName, "Tide");

    home();
    ASSERT_TRUE(driver().click(menuPath + "LoadButton"));
    settle();
    ASSERT_TRUE(driver().click(rows + "Second/DeleteButton"));
    ASSERT_TRUE(accept("DeleteWarn"));
    EXPECT_FALSE(folderExists("SAVE_Second"));
    EXPECT_EQ(children(rows.substr(0, rows.size() - 1)), (std::vector<std::string>{"Tide", "Tide_AutoSave"}));
}

} // namespace
} // namespace gd
