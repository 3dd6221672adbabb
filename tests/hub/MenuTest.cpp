// The start-up screen, the main menu, the load and save screens and the settings screen on
// the shipped layouts: what they show for no saves, two saves and an autosave, and what
// loading, saving and deleting do, also when they fail.

#include "Menus.h"

#include "core/SettingsManager.h"
#include "hub/Launch.h"
#include "hub/MainMenuScreen.h"
#include "hub/SaveScreens.h"
#include "hub/SettingsScreen.h"
#include "platform/InputField.h"
#include "platform/Themes.h"
#include "widgets/ToggleController.h"

#include <fstream>

namespace gd {
namespace {

using test::MenuGame;
using test::overlayPrompts;

// Plays the menus on real save folders in the test's data directory. A test writes saves, opens a
// screen, clicks, lets the background job finish and then runs a few frames, because the result of
// a load shows as a prompt or a new screen after the job. The checks look at three places that
// must agree: the screen, the loaded league and the folders on disk. Saves must exist before the
// screen that lists them is opened, as the rows are built when it starts.
const std::string menuPath = "Canvas/MainMenuScreen/";
const std::string loadPath = "Canvas/LoadGameScreen/";
const std::string savePath = "Canvas/SaveGameScreen/";
const std::string loadRows = loadPath + "Scroll View/Viewport/Content";
const std::string saveRows = savePath + "Scroll View/Viewport/Content";

// The test framework builds a new fixture for each test, so the game and the league are not
// carried from one test to the next. Deriving from the game helper lets tests call its functions
// without a prefix.
class Menus : public testing::Test, public MenuGame {
protected:
    // The default league's team count, as start-up loads it.
    std::size_t defaultTeams() { return gm().teamManager->allTeams.size(); }
    // A user coach of the loaded dynasty, "" for the default league.
    std::string userCoach() { return gm().gameInfo->coachID; }
};

// ---- Start-up and main menu -------------------------------------------------------------

TEST_F(Menus, TheLaunchShowsLoadingThenTheMenuOnTheDefaultLeague)
{
    ASSERT_TRUE(launchGame(game.world));
    // One frame lets the start-up screen begin its job; the loading prompt has to be checked
    // before the jobs are finished, since it is gone afterwards.
    driver().runFrames(1);
    EXPECT_EQ(openPrompt(), "Loading");
    ASSERT_TRUE(finishJobs());
    driver().runFrames(3);
    EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen");
    // A loose lower bound: it shows that the league was loaded without tying the test to an exact
    // team count.
    EXPECT_GT(defaultTeams(), 100u);
    EXPECT_TRUE(gm().defaultManager->defaultLeagueLoaded);
    EXPECT_EQ(openPrompt(), "");
    EXPECT_TRUE(interactable(menuPath + "NewGameButton"));
    // No saves: continue and load stay as the layout has them, and no portrait shows.
    EXPECT_FALSE(interactable(menuPath + "ContinueButton"));
    EXPECT_FALSE(interactable(menuPath + "LoadButton"));
    EXPECT_FALSE(shown(menuPath + "ContinueButton/Avatar"));
    for (const char* avatar : {"Avatar0", "Avatar1", "Avatar2"})
        EXPECT_FALSE(shown(menuPath + "LoadButton/" + avatar));
    EXPECT_FALSE(shown(menuPath + "ForumButton")) << "no forum address is shipped";
}

TEST_F(Menus, AFailedDefaultLoadIsReportedAndNoDynastyCanBeStarted)
{
    // Set before the launch, because the start-up job reads the path when it loads.
    gm().defaultManager->defaultTeams = "data/no-such-teams.txt";
    ASSERT_TRUE(launchGame(game.world));
    driver().runFrames(1); // the start-up screen starts its job
    ASSERT_TRUE(finishJobs());
    driver().runFrames(3);
    ASSERT_EQ(game.screens().currentScreen, "MainMenuScreen");
    EXPECT_EQ(openPrompt(), "Error");
    EXPECT_EQ(promptMessage("Error"), MainMenuScreen::dataErrorMessage);
    // Without the default league there is nothing to build a new dynasty from, so the button is
    // off even after the menu has opened.
    EXPECT_FALSE(interactable(menuPath + "NewGameButton"));
    ASSERT_TRUE(accept("Error"));
    EXPECT_EQ(openPrompt(), "");
}

TEST_F(Menus, TwoSavesShowTwoPortraitsAndContinueLoadsTheNewest)
{
    // Each entry is a name, whether it is an autosave, and the save time in seconds. "Newer" is
    // 100 seconds later but written second, so continuing with the first one written would load
    // the wrong save.
    ASSERT_TRUE(makeSaves({{"Older", false, 1'600'000'000}, {"Newer", false, 1'600'000'100}}));
    ASSERT_TRUE(visit("MainMenuScreen"));
    EXPECT_TRUE(interactable(menuPath + "ContinueButton"));
    EXPECT_TRUE(interactable(menuPath + "LoadButton"));
    EXPECT_TRUE(shown(menuPath + "ContinueButton/Avatar"));
    EXPECT_TRUE(shown(menuPath + "LoadButton/Avatar0"));
    EXPECT_TRUE(shown(menuPath + "LoadButton/Avatar1"));
    // Two saves fill Avatar0 and Avatar1; the third portrait has no save and stays hidden.
    EXPECT_FALSE(shown(menuPath + "LoadButton/Avatar2"));

    ASSERT_TRUE(driver().click(menuPath + "ContinueButton"));
    EXPECT_EQ(openPrompt(), "Loading");
    // Called directly because the loading prompt is in the way of a click.
    game.screen<MainMenuScreen>("MainMenuScreen")->continueGame(); // a second tap, past the prompt
    // The one job is the first tap's load; a second load would make it 2.
    EXPECT_EQ(gm().threadManager->count(), 1) << "a second continue while loading is ignored";
    ASSERT_TRUE(finishJobs());
    driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainGameScreen");
    EXPECT_EQ(gm().gameInfo->saveName, "Newer");
}

TEST_F(Menus, ContinueOnANewestAutosaveLoadsTheAutosaveFolder)
{
    ASSERT_TRUE(makeSaves({{"Tide", false, 1'600'000'000}}));
    // The autosave holds a later week than its main save.
    ASSERT_TRUE(loadDynasty(1));
    {
        // Fixes the clock 500 seconds after the main save, which makes the autosave the newest.
        // The block limits this to the autosave.
        const TimeManager::FixedEpoch at(1'600'000'500);
        // The autosave takes its name from the league's save name, so this must be set before
        // saving to pair it with the main save "Tide".
        gm().gameInfo->saveName = "Tide";
        ASSERT_TRUE(gm().saveManager->autoSave());
    }
    // Puts the default league back, so that the week and name checked at the end can come from the
    // load alone and not from the dynasty still in memory.
    ASSERT_TRUE(restoreDefaultLeague(gm()));
    ASSERT_TRUE(visit("MainMenuScreen"));
    ASSERT_TRUE(driver().click(menuPath + "ContinueButton"));
    ASSERT_TRUE(finishJobs());
    driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainGameScreen");
    // The week tells the two folders apart: both carry the name "Tide", but week 1 is the
    // autosave's.
    EXPECT_EQ(gm().gameInfo->week, 1);
    EXPECT_EQ(gm().gameInfo->saveName, "Tide") << "the autosave keeps its main save's name";
}

TEST_F(Menus, AContinueThatFailsToLoadReportsItAndKeepsTheDefaultLeague)
{
    ASSERT_TRUE(makeSaves({{"Broken"}}));
    // Counted before the load, to compare with the league that is put back after the failure.
    const std::size_t teams = defaultTeams();
    // The header still reads, the teams do not.
    std::ofstream(dataPath() / "SAVE_Broken" / "teams.kvr", std::ios::trunc) << "not,a,team\n";
    ASSERT_TRUE(visit("MainMenuScreen"));
    // The menu goes by the save's header, so a save with unreadable teams still enables the button
    // and the fault appears during the load.
    ASSERT_TRUE(interactable(menuPath + "ContinueButton"));
    ASSERT_TRUE(driver().click(menuPath + "ContinueButton"));
    ASSERT_TRUE(finishJobs());
    driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen");
    EXPECT_EQ(openPrompt(), "Error");
    EXPECT_EQ(promptMessage("Error"), MainMenuScreen::loadErrorMessage);
    // The load replaces the league in memory, so a failure has to bring the default teams back and
    // not leave a half-read league.
    EXPECT_EQ(defaultTeams(), teams);
    EXPECT_TRUE(gm().defaultManager->defaultLeagueLoaded);
    // A continue is ignored while a load runs, so a flag left set would block the next try.
    EXPECT_FALSE(game.screen<MainMenuScreen>("MainMenuScreen")->loading);
}

TEST_F(Menus, TheThemeButtonSwitchesAndStoresTheVariant)
{
    ASSERT_TRUE(visit("MainMenuScreen"));
    ASSERT_TRUE(driver().click(menuPath + "ChangeThemeButton"));
    // The variants alternate: the first click gives Dark, the second returns to Light.
    EXPECT_EQ(game.world.themes().activeVariant(pf::Themes::defaultTheme), "Dark");
    ASSERT_TRUE(driver().click(menuPath + "ChangeThemeButton"));
    EXPECT_EQ(game.world.themes().activeVariant(pf::Themes::defaultTheme), "Light");
}

// ---- Load screen ------------------------------------------------------------------------

TEST_F(Menus, TheLoadScreenListsEverySaveNewestFirstWithItsAutosave)
{
    ASSERT_TRUE(makeSaves({{"Alpha", false, 1'600'000'000}, {"Alpha", true, 1'600'000'200}, {"Beta", false, 1'600'000'100}}));
    ASSERT_TRUE(visit("LoadGameScreen"));
    // The rows are ordered by time, not by name or kind: 200, 100 and 0 seconds past the same
    // start. Each row is named after its folder without the "SAVE_" prefix.
    EXPECT_EQ(children(loadRows), (std::vector<std::string>{"Alpha_AutoSave", "Beta", "Alpha"}));
    EXPECT_FALSE(shown(loadPath + "NoSaves"));
    const std::string row = loadRows + "/Alpha_AutoSave/";
    EXPECT_EQ(text(row + "Header/Text"), "Alpha (AutoSave)");
    EXPECT_EQ(text(loadRows + "/Alpha/Header/Text"), "Alpha");
    // The manager's list has the order of the rows, so its front is the autosave in the top row.
    const Save& save = gm().saveManager->saves.front();
    EXPECT_EQ(text(row + "Name"), save.firstName + " " + save.lastName);
    EXPECT_EQ(text(row + "TeamName"), save.teamName);
    EXPECT_EQ(text(row + "Season"), "2019");
    EXPECT_EQ(text(row + "Record"), "0-0");
    EXPECT_EQ(text(row + "Version"), "Version: " + std::to_string(save.version));
    // The size depends on what the save holds, so the check asks just for some text.
    EXPECT_FALSE(text(row + "Size").empty());
    EXPECT_TRUE(shown(row + "Avatar"));
}

TEST_F(Menus, DeletingAnAutosaveRowDeletesOnlyTheAutosaveAndTheLastShowsNoSaves)
{
    ASSERT_TRUE(makeSaves({{"Alpha"}, {"Alpha", true, 1'600'000'100}}));
    ASSERT_TRUE(visit("LoadGameScreen"));
    ASSERT_TRUE(driver().click(loadRows + "/Alpha_AutoSave/DeleteButton"));
    EXPECT_EQ(openPrompt(), "DeleteWarn");
    EXPECT_EQ(promptMessage("DeleteWarn"), SaveListScreen::deleteMessage);
    ASSERT_TRUE(accept("DeleteWarn"));
    EXPECT_FALSE(folderExists("SAVE_Alpha_AutoSave"));
    EXPECT_TRUE(folderExists("SAVE_Alpha"));
    // The row goes away without the screen being reopened.
    EXPECT_EQ(children(loadRows), std::vector<std::string>{"Alpha"});

    ASSERT_TRUE(driver().click(loadRows + "/Alpha/DeleteButton"));
    // Cancel comes before accept on the same row, so the second click also shows that the row
    // still works after a refusal.
    ASSERT_TRUE(cancel("DeleteWarn"));
    EXPECT_TRUE(folderExists("SAVE_Alpha")) << "cancel deletes nothing";
    ASSERT_TRUE(driver().click(loadRows + "/Alpha/DeleteButton"));
    ASSERT_TRUE(accept("DeleteWarn"));
    EXPECT_TRUE(children(loadRows).empty());
    EXPECT_TRUE(shown(loadPath + "NoSaves"));
}

TEST_F(Menus, AFailedDeleteIsReportedAndKeepsTheRow)
{
    ASSERT_TRUE(makeSaves({{"Alpha"}}));
    ASSERT_TRUE(visit("LoadGameScreen"));
    // Removed after the screen has listed it: the row is there, but deleting finds no folder.
    std::filesystem::remove_all(dataPath() / "SAVE_Alpha"); // gone behind the screen's back
    ASSERT_TRUE(driver().click(loadRows + "/Alpha/DeleteButton"));
    ASSERT_TRUE(accept("DeleteWarn"));
    EXPECT_EQ(openPrompt(), "Error");
    EXPECT_EQ(promptMessage("Error"), SaveListScreen::deleteErrorMessage);
    // A row is taken away after a successful delete, so the failed one leaves it in place.
    EXPECT_EQ(children(loadRows), std::vector<std::string>{"Alpha"});
}

TEST_F(Menus, ARenamedFolderListsLoadsAndDeletesUnderItsOwnName)
{
    ASSERT_TRUE(makeSaves({{"Alpha"}}));
    // The copied header inside still says "Alpha" while the folder says "Copied", so each check
    // below shows which of the two names is used.
    std::filesystem::copy(dataPath() / "SAVE_Alpha", dataPath() / "SAVE_Copied", std::filesystem::copy_options::recursive);
    ASSERT_TRUE(visit("LoadGameScreen"));
    ASSERT_EQ(children(loadRows), (std::vector<std::string>{"Alpha", "Copied"}));
    EXPECT_EQ(text(loadRows + "/Copied/Header/Text"), "Copied");

    // Going by the header's name would delete "SAVE_Alpha" here, the wrong folder.
    ASSERT_TRUE(driver().click(loadRows + "/Copied/DeleteButton"));
    ASSERT_TRUE(accept("DeleteWarn"));
    EXPECT_FALSE(folderExists("SAVE_Copied"));
    EXPECT_TRUE(folderExists("SAVE_Alpha")) << "the folder the header names is not touched";

    std::filesystem::copy(dataPath() / "SAVE_Alpha", dataPath() / "SAVE_Again", std::filesystem::copy_options::recursive);
    // Leaving for the menu makes the load screen start again and list the folder just added.
    ASSERT_TRUE(visit("MainMenuScreen"));
    ASSERT_TRUE(visit("LoadGameScreen"));
    ASSERT_TRUE(driver().click(loadRows + "/Again/LoadButton"));
    ASSERT_TRUE(finishJobs());
    driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainGameScreen");
    // The folder's name becomes the dynasty's save name, so a later save goes to "SAVE_Again" and
    // not to the "Alpha" in its header.
    EXPECT_EQ(gm().gameInfo->saveName, "Again");
}

TEST_F(Menus, ALoadThatFailsRestoresTheDefaultLeagueAndKeepsTheList)
{
    ASSERT_TRUE(makeSaves({{"Broken"}}));
    const std::size_t teams = defaultTeams();
    // The temporary stream is closed at the end of this statement, so the broken file is on disk
    // before the screen opens.
    std::ofstream(dataPath() / "SAVE_Broken" / "teams.kvr", std::ios::trunc) << "not,a,team\n";
    ASSERT_TRUE(visit("LoadGameScreen"));
    ASSERT_TRUE(driver().click(loadRows + "/Broken/LoadButton"));
    EXPECT_EQ(openPrompt(), "Loading");
    ASSERT_TRUE(finishJobs());
    driver().runFrames(1);
    // A failed load must not move on to the hub; the player stays at the list and can pick another
    // save.
    EXPECT_EQ(game.screens().currentScreen, "LoadGameScreen");
    EXPECT_EQ(openPrompt(), "Error");
    EXPECT_EQ(promptMessage("Error"), LoadGameScreen::loadErrorMessage);
    EXPECT_EQ(defaultTeams(), teams);
    EXPECT_EQ(children(loadRows), std::vector<std::string>{"Broken"});
}

// ---- Save screen ------------------------------------------------------------------------

class SaveScreen : public Menus {
protected:
    // The order matters: the saves are written first, then the dynasty is loaded and named, and
    // the screen is opened last so that it sees both. "Current" matches none of the saves, so a
    // test can tell whether the name was changed.
    void SetUp() override
    {
        ASSERT_TRUE(makeSaves({{"Alpha", false, 1'600'000'000}, {"Alpha", true, 1'600'000'100}}));
        ASSERT_TRUE(loadDynasty(0));
        gm().gameInfo->saveName = "Current";
        ASSERT_TRUE(visit("SaveGameScreen"));
    }
    // Types `name` into the save prompt and accepts it.
    void saveAs(const std::string& name)
    {
        // A fatal check in here ends this helper but not the test that called it, whose own checks
        // still run.
        ASSERT_TRUE(driver().click(savePath + "NewSaveButton"));
        ASSERT_EQ(openPrompt(), "Save");
        ASSERT_TRUE(driver().type(overlayPrompts + "SavePrompt/Content/SaveName", name));
        ASSERT_TRUE(accept("Save"));
    }
    SaveGameScreen* screen() { return game.screen<SaveGameScreen>("SaveGameScreen"); }
};

TEST_F(SaveScreen, TheSavePromptStartsWithTheDynastysName)
{
    ASSERT_TRUE(driver().click(savePath + "NewSaveButton"));
    auto* input = find(overlayPrompts + "SavePrompt/Content/SaveName")->getComponent<pf::InputField>();
    EXPECT_EQ(input->text(), "Current");
}

TEST_F(SaveScreen, RefusedNamesGetTheirMessageAndSaveNothing)
{
    struct Case {
        std::string name;
        std::string message;
    };
    const std::string protectedText =
        "Sorry, your save name is using either a protected suffix or prefix. Please change the save name.";
    // The prefix counts at the start and the suffix at the end, in any case. A slash, which would
    // split the folder's path, gets the same message, while a comma has its own.
    const Case cases[] = {
        {"", "Sorry, you must enter a name for the save"},
        {"SAVE_Tide", protectedText},
        {"Tide_AutoSave", protectedText},
        {"Tide_autosave", protectedText}, // any letter case
        {"Tide/Roll", protectedText},
        {"Tide, Roll", "Sorry, a save name cannot contain a comma."},
    };
    for (const Case& c : cases) {
        // Adds the name to a failure's output, as the cases share the checks below.
        SCOPED_TRACE(c.name);
        saveAs(c.name);
        EXPECT_EQ(openPrompt(), "Error");
        EXPECT_EQ(promptMessage("Error"), c.message);
        // The error has to be closed before the next case can click the save button.
        ASSERT_TRUE(accept("Error"));
    }
    EXPECT_EQ(children(saveRows), (std::vector<std::string>{"Alpha_AutoSave", "Alpha"}));
    EXPECT_EQ(gm().gameInfo->saveName, "Current");
    // This is the folder that an empty name would give, the prefix with nothing after it.
    EXPECT_FALSE(folderExists("SAVE_"));
}

TEST_F(SaveScreen, TheSameLettersElsewhereSaveAtOnceAsTheNewTopRow)
{
    // Marked as changed first, so the cleared mark at the end must come from the save.
    gm().gameInfo->updateTouched(true);
    // "SAVE_" is not at the start and "_AutoSave" not at the end, so the name is allowed. A test
    // for the letters anywhere in the name would refuse it.
    saveAs("My SAVE_ and _AutoSave era");
    EXPECT_EQ(openPrompt(), "Saving");
    ASSERT_TRUE(finishJobs());
    EXPECT_EQ(openPrompt(), "Success");
    EXPECT_EQ(promptMessage("Success"), SaveGameScreen::savedMessage);
    EXPECT_EQ(children(saveRows).front(), "My SAVE_ and _AutoSave era");
    EXPECT_TRUE(folderExists("SAVE_My SAVE_ and _AutoSave era"));
    EXPECT_EQ(gm().gameInfo->saveName, "My SAVE_ and _AutoSave era");
    EXPECT_FALSE(gm().gameInfo->touched);
}

TEST_F(SaveScreen, ATakenNameInAnyCaseAsksBeforeOverwriting)
{
    // "alpha" and "Alpha" would be the same folder on a file system that ignores case, so a change
    // of case counts as the same save.
    for (const char* name : {"Alpha", "alpha", "ALPHA"}) {
        SCOPED_TRACE(name);
        saveAs(name);
        EXPECT_EQ(openPrompt(), "SaveWarn");
        EXPECT_EQ(promptMessage("SaveWarn"), SaveGameScreen::overwriteMessage);
        // Closes the question without saving, which leaves the list as it was for the next
        // spelling.
        ASSERT_TRUE(cancel("SaveWarn"));
    }
    EXPECT_FALSE(folderExists("SAVE_alpha"));
    EXPECT_EQ(gm().gameInfo->saveName, "Current");
}

TEST_F(SaveScreen, OverwritingFromARowKeepsThatRowsName)
{
    ASSERT_TRUE(driver().click(saveRows + "/Alpha/OverwriteButton"));
    EXPECT_EQ(openPrompt(), "SaveWarn");
    ASSERT_TRUE(accept("SaveWarn"));
    ASSERT_TRUE(finishJobs());
    EXPECT_EQ(openPrompt(), "Success");
    EXPECT_EQ(gm().gameInfo->saveName, "Alpha") << "later quick saves go to that save";
    // The rewritten save is now the newest, so its row moves above the autosave that led the list.
    EXPECT_EQ(children(saveRows).front(), "Alpha");
    EXPECT_EQ(children(saveRows).size(), 2u) << "the row was replaced, not added";
    EXPECT_TRUE(folderExists("SAVE_Alpha_AutoSave")) << "the autosave stays as it was";

    // An autosave row's name is protected.
    ASSERT_TRUE(accept("Success"));
    ASSERT_TRUE(driver().click(saveRows + "/Alpha_AutoSave/OverwriteButton"));
    // "Alpha_AutoSave" ends in the protected suffix, so the error comes in place of the overwrite
    // question.
    EXPECT_EQ(openPrompt(), "Error");
}

TEST_F(SaveScreen, AFailedSaveKeepsTheNameTheMarkAndTheList)
{
    // A directory cannot be made where a file of that name exists, so the save fails on disk
    // although the name itself is allowed.
    std::ofstream(dataPath() / "SAVE_Blocked") << "a file where the folder would go\n";
    gm().gameInfo->updateTouched(true);
    const std::vector<std::string> before = children(saveRows);
    saveAs("Blocked");
    ASSERT_TRUE(finishJobs());
    EXPECT_EQ(openPrompt(), "Error");
    EXPECT_EQ(promptMessage("Error"), SaveGameScreen::saveFailedMessage);
    EXPECT_EQ(gm().gameInfo->saveName, "Current");
    // The changes are still unsaved, so the mark must stay; clearing it would let the player leave
    // without a warning.
    EXPECT_TRUE(gm().gameInfo->touched);
    EXPECT_EQ(children(saveRows), before);
    // The flag is cleared after a failure too, not just after a success.
    EXPECT_FALSE(screen()->saving);
}

// ---- Settings ---------------------------------------------------------------------------

TEST_F(Menus, TheAutosaveSwitchShowsTheSettingAndMarksTheGameWhenFlipped)
{
    ASSERT_TRUE(loadDynasty(0));
    // Both values are set after the dynasty is loaded, as loading could replace them, and before
    // the screen opens and shows the switch.
    gm().settingsManager->autosave = true;
    gm().gameInfo->updateTouched(false);
    ASSERT_TRUE(visit("SettingsScreen"));
    const std::string path = "Canvas/SettingsScreen/AutoSave/";
    auto* toggle = find(path + "Toggle")->getComponent<ToggleController>();
    EXPECT_TRUE(toggle->isOn);
    // Setting the switch to its starting position must not count as the player flipping it, or
    // opening the settings would mark the game as changed.
    EXPECT_FALSE(gm().gameInfo->touched) << "showing the setting changes nothing";

    ASSERT_TRUE(driver().click(path + "InfoButton"));
    EXPECT_EQ(promptMessage("Info"), SettingsScreen::autosaveInfo);
    ASSERT_TRUE(accept("Info"));

    ASSERT_TRUE(driver().click(path + "Toggle/Button"));
    // The setting and the mark are read after the switch has had 60 frames to finish.
    driver().runFrames(60);
    EXPECT_FALSE(gm().settingsManager->autosave);
    EXPECT_TRUE(gm().gameInfo->touched);
}

TEST_F(Menus, TheOtherGamesListIsEmptyAndSaysSo)
{
    ASSERT_TRUE(visit("MainMenuScreen"));
    ASSERT_TRUE(driver().click(menuPath + "OtherGamesButton"));
    driver().runFrames(3);
    EXPECT_EQ(game.screens().currentScreen, "OtherGamesScreen");
    EXPECT_TRUE(shown("Canvas/OtherGamesScreen/NotFound"));
    // The screen was reached from the main menu, so its back button must return there.
    ASSERT_TRUE(driver().click("Canvas/OtherGamesScreen/Header/BackButton"));
    driver().runFrames(3);
    EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen");
}

} // namespace
} // namespace gd
