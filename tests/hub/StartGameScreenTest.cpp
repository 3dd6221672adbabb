// The new-dynasty screen on the default league, as the main menu opens it: the picker's
// first team with its grades and roster, the tabs, the coach's names and face, the save
// name rules, the overwrite question, one job for two taps, and a failed creation.

#include "Menus.h"

#include "core/AvatarManager.h"
#include "core/ColorManager.h"
#include "hub/StartGameScreen.h"
#include "league/Coach.h"
#include "platform/InputField.h"
#include "platform/Slider.h"
#include "widgets/RosterUI.h"
#include "widgets/TeamPicker.h"

#include <fstream>

namespace gd {
namespace {

using test::MenuGame;

// Drives the new-dynasty screen by clicks, typing and slider drags, then checks the widgets, the
// managers and the save folder. The fixture loads the default league and opens the screen before
// each test. Most creation tests fill in the Options tab with typeNames and press start, which
// leads either to a prompt or to a creation job. Tests that let a job begin run it out with
// finishJobs, and look at the current screen only after further frames.
const std::string screenPath = "Canvas/StartGameScreen/";
const std::string optionsPath = screenPath + "Tabs/Options/";

// Deriving from MenuGame gives the tests its helpers, such as find and openPrompt, as their own
// members. GoogleTest builds a new fixture for each test, so no league or typed name carries over
// in memory.
class NewDynastyScreen : public testing::Test, public MenuGame {
protected:
    void SetUp() override
    {
        // The league must be loaded before the screen opens, because the picker takes its teams
        // from it. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(loadDefaults());
        ASSERT_TRUE(visit("StartGameScreen"));
        ASSERT_NE(screen(), nullptr);
    }
    // The screen is looked up on each call. After a successful creation the current screen is
    // another one, so anything needed from this one is read beforehand.
    StartGameScreen* screen() { return game.screen<StartGameScreen>("StartGameScreen"); }
    TeamPicker* picker() { return find(screenPath + "Teams/TeamPicker")->getComponent<TeamPicker>(); }
    pf::Slider* slider(const std::string& group) { return find(optionsPath + group + "/Slider")->getComponent<pf::Slider>(); }
    void typeNames(const std::string& first, const std::string& last, const std::string& save)
    {
        // The three fields are on the Options tab, so it is opened first. A failed assertion here
        // leaves only this helper, not the calling test.
        ASSERT_TRUE(driver().click(screenPath + "Bar/Options"));
        ASSERT_TRUE(driver().type(optionsPath + "FirstName", first));
        ASSERT_TRUE(driver().type(optionsPath + "LastName", last));
        ASSERT_TRUE(driver().type(optionsPath + "SaveName", save));
    }
    bool start() { return driver().click(optionsPath + "StartButton"); }
    pf::Text* grade(const std::string& card)
    {
        return find(screenPath + "Tabs/Info/" + card + "/Grade")->getComponent<pf::Text>();
    }
};

TEST_F(NewDynastyScreen, OpensOnTheTopRankedTeamWithItsGradesAndRoster)
{
    ASSERT_FALSE(picker()->teams.empty());
    const Team* team = gm().teamManager->getTeamByID(picker()->teams.front());
    ASSERT_NE(team, nullptr);
    // Nothing has been clicked yet, so the first team in the picker must already be the selected
    // one.
    EXPECT_EQ(screen()->teamSelected, team->uid);
    EXPECT_EQ(team->nationalRank, 1) << "the picker opens on the top 25";

    EXPECT_TRUE(shown(screenPath + "Tabs/Info"));
    EXPECT_FALSE(shown(screenPath + "Tabs/Roster"));
    EXPECT_FALSE(shown(screenPath + "Tabs/Options"));
    EXPECT_EQ(grade("Overall")->text(), std::to_string(team->overall));
    EXPECT_EQ(grade("Overall")->color(), ColorManager::getGradeColor(team->overall));
    EXPECT_EQ(grade("Offense")->text(), std::to_string(team->offenseOverall));
    // The stadium is shown as a letter grade, unlike the overall and offense cards, which show the
    // plain number.
    EXPECT_EQ(grade("Stadium")->text(), Grade::getLetterGrade(team->stadiumGrade));
    EXPECT_EQ(grade("Academics")->color(), ColorManager::getGradeColor(team->academics));
    EXPECT_EQ(grade("Location")->text(), team->location);
    // The location is text without a grade, so its theme label is checked in place of a grade
    // colour.
    EXPECT_EQ(grade("Location")->themeLabel(), "Label") << "the location keeps the layout's colour";

    ASSERT_TRUE(driver().click(screenPath + "Bar/Roster"));
    EXPECT_TRUE(shown(screenPath + "Tabs/Roster"));
    EXPECT_FALSE(shown(screenPath + "Tabs/Info"));
    EXPECT_FALSE(shown(screenPath + "Tabs/Roster/NotFound"));
    // The list opens on the quarterbacks, as the roster screen does.
    EXPECT_EQ(children(screenPath + "Tabs/Roster/Scroll View/Viewport/Content").size(),
              RosterUI::getPlayers(gm(), *team, "QB", false).size());
    // Time is moved on by a quarter of a second so that the tab bar's slide has ended before it is
    // checked.
    driver().advance(0.25);
    EXPECT_EQ(screen()->tabBar().current(), "Roster");
    EXPECT_FALSE(screen()->tabBar().sliding());
}

TEST_F(NewDynastyScreen, TheCardsOpenFromTheRosterAndLinkToTheTeam)
{
    ASSERT_TRUE(driver().click(screenPath + "Bar/Roster"));
    // One more frame runs after the tab change before the rows are read and clicked, as visit does
    // for a new screen.
    driver().runFrames(1);
    const std::string rows = screenPath + "Tabs/Roster/Scroll View/Viewport/Content";
    // This needs at least one row; front on an empty list is undefined.
    const std::string first = children(rows).front();
    ASSERT_TRUE(driver().click(rows + "/" + first + "/InfoButton"));
    EXPECT_EQ(openPrompt(), "Info");
    // The link is followed by calling the screen directly while the player card is still open, so
    // the team card has to take its place.
    screen()->viewTeamInfo(screen()->teamSelected);
    EXPECT_EQ(openPrompt(), "TeamInfo");
}

TEST_F(NewDynastyScreen, StartNeedsThreeNamesThatAreNotBlank)
{
    EXPECT_FALSE(interactable(optionsPath + "StartButton"));
    // Only the first name is blank, so it alone must keep the button off.
    typeNames("   ", "Saban", "Tide");
    EXPECT_FALSE(interactable(optionsPath + "StartButton")) << "blanks count as empty";
    // Retyping this one field completes the three names. The blanks around it are trimmed, so "
    // Nick " is stored as "Nick".
    ASSERT_TRUE(driver().type(optionsPath + "FirstName", "  Nick "));
    EXPECT_TRUE(interactable(optionsPath + "StartButton"));
    EXPECT_EQ(screen()->firstName, "Nick");
    // The rule is applied again on later edits: a blank save name turns the button back off.
    ASSERT_TRUE(driver().type(optionsPath + "SaveName", " "));
    EXPECT_FALSE(interactable(optionsPath + "StartButton"));
}

TEST_F(NewDynastyScreen, MovingSkinResetsToneHairAndHairColour)
{
    ASSERT_TRUE(driver().click(screenPath + "Bar/Options"));
    // Items are numbered from 0, so -1 lies before the first one and selects none.
    EXPECT_EQ(slider("Beard")->value(), -1);
    EXPECT_EQ(slider("Glasses")->value(), -1);
    EXPECT_EQ(slider("Hair")->value(), -1);
    EXPECT_EQ(slider("Glasses")->maxValue(), 1);
    EXPECT_EQ(slider("Outfit")->maxValue(), 2);
    const AvatarManager& art = *gm().avatarManager;
    // The maximum is the last index, not the count: four skins would give 3.
    EXPECT_EQ(slider("Skin")->maxValue(), static_cast<float>(art.skinTones().size() - 1));
    // The test moves to skin 1 below, which exists only if there are at least two.
    ASSERT_GE(art.skinTones().size(), 2u);

    // Tone, hair and hair colour are first moved to their maximum, so that a later reset shows up
    // as a change.
    ASSERT_TRUE(driver().dragSlider(optionsPath + "Tone/Slider", slider("Tone")->maxValue()));
    ASSERT_TRUE(driver().dragSlider(optionsPath + "Hair/Slider", slider("Hair")->maxValue()));
    ASSERT_TRUE(driver().dragSlider(optionsPath + "HairColor/Slider", slider("HairColor")->maxValue()));
    // The nose serves as the control: it does not depend on the skin and must still be 1 at the
    // end.
    ASSERT_TRUE(driver().dragSlider(optionsPath + "Nose/Slider", 1));
    EXPECT_EQ(screen()->coachAvatar.noseID, 1);
    ASSERT_TRUE(driver().dragSlider(optionsPath + "Skin/Slider", 1));
    // Tone and hair colour go back to their first entry, 0, while hair goes back to -1, no hair.
    EXPECT_EQ(slider("Tone")->value(), 0);
    EXPECT_EQ(slider("Hair")->value(), -1);
    EXPECT_EQ(slider("HairColor")->value(), 0);
    const AvatarSkinTone& skin = *art.getSkin(1);
    // The ranges must follow the new skin: with five tones the maximum becomes 4.
    EXPECT_EQ(slider("Tone")->maxValue(), static_cast<float>(skin.colors.size() - 1));
    EXPECT_EQ(slider("Hair")->maxValue(), static_cast<float>(skin.hairs.size() - 1));
    EXPECT_EQ(screen()->coachAvatar.skinType, 1);
    EXPECT_EQ(screen()->coachAvatar.hairID, -1);
    EXPECT_EQ(screen()->coachAvatar.noseID, 1) << "the other sliders stay";
    EXPECT_TRUE(screen()->coachAvatar.coach);
}

TEST_F(NewDynastyScreen, RefusedSaveAndCoachNamesSayWhy)
{
    struct Case {
        std::string first;
        std::string save;
        std::string message;
    };
    const std::string protectedText =
        "Sorry, your save name is using either a protected suffix or prefix. Please change the save name.";
    // The first four names share one message: a prefix, a suffix in two spellings, which shows
    // that case is ignored, and a backslash. In the last case the save name is valid, so only the
    // comma in the coach's name can be the cause.
    const Case cases[] = {
        {"Nick", "SAVE_Tide", protectedText},
        {"Nick", "Tide_AutoSave", protectedText},
        {"Nick", "Tide_AUTOSAVE", protectedText},
        {"Nick", "Tide\\Roll", protectedText},
        {"Nick", "Tide,Roll", "Sorry, a save name cannot contain a comma."},
        {"Nick,Jr", "Tide", std::string(StartGameScreen::coachNameMessage)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save + " / " + c.first);
        typeNames(c.first, "Saban", c.save);
        ASSERT_TRUE(start());
        EXPECT_EQ(openPrompt(), "Error");
        EXPECT_EQ(promptMessage("Error"), c.message);
        // The prompt is closed before the next case types its names.
        ASSERT_TRUE(accept("Error"));
        // A refusal must not leave the screen marked as busy creating.
        EXPECT_FALSE(screen()->creating);
    }
    // An empty save name, past the button (the rule holds for the call itself).
    typeNames("Nick", "Saban", "");
    screen()->createDynasty(false);
    EXPECT_EQ(promptMessage("Error"), "Sorry, you must enter a name for the save");
    // The count covers the whole test: none of the refused names may have queued a job.
    EXPECT_EQ(gm().threadManager->count(), 0);
}

TEST_F(NewDynastyScreen, AnExistingFolderOrItsAutosaveInAnyCaseAsksFirst)
{
    // Only the autosave folder exists for Tide, so "Tide" asks because of that folder alone, and
    // "BAMA" matches SAVE_Bama only when case is ignored. Empty folders are enough to trigger the
    // question.
    std::filesystem::create_directory(dataPath() / "SAVE_Tide_AutoSave");
    std::filesystem::create_directory(dataPath() / "SAVE_Bama");
    for (const char* name : {"Tide", "tide", "BAMA"}) {
        SCOPED_TRACE(name);
        typeNames("Nick", "Saban", name);
        ASSERT_TRUE(start());
        EXPECT_EQ(openPrompt(), "Warn");
        EXPECT_EQ(promptMessage("Warn"), StartGameScreen::overwriteMessage);
        ASSERT_TRUE(cancel("Warn"));
        EXPECT_EQ(openPrompt(), "");
        EXPECT_EQ(gm().threadManager->count(), 0) << "cancel creates nothing";
    }
    // The same letters elsewhere in the name are another save.
    typeNames("Nick", "Saban", "Tide_AutoSave Era");
    // "Tide_AutoSave Era" has the suffix in the middle, so it is neither refused as protected nor
    // taken for the existing autosave.
    ASSERT_TRUE(start());
    EXPECT_EQ(openPrompt(), "Create");
    // The job is run to its end so that it is not still pending when the fixture is destroyed.
    ASSERT_TRUE(finishJobs());
}

TEST_F(NewDynastyScreen, TwoQuickTapsMakeOneDynastyWithTheCoachAsEntered)
{
    // Copied now, because the screen is replaced once the dynasty has been created.
    const std::string teamID = screen()->teamSelected;
    typeNames("Nick", "Saban", "Tide");
    // A value other than the starting one shows that the avatar reaches the new coach and not just
    // the screen.
    ASSERT_TRUE(driver().dragSlider(optionsPath + "Outfit/Slider", 2));
    ASSERT_TRUE(start());
    EXPECT_EQ(openPrompt(), "Create");
    screen()->createDynasty(false); // the second tap lands while the first runs
    // The second call must be ignored: two jobs would both write the same save.
    EXPECT_EQ(gm().threadManager->count(), 1);
    ASSERT_TRUE(finishJobs());
    // The change of screen takes further frames after the job has ended.
    driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainGameScreen");
    EXPECT_TRUE(folderExists("SAVE_Tide"));
    // The coach is found through the id in the game info, which also checks that the new dynasty
    // points at the coach it created.
    const Coach* coach = gm().coachManager->getCoach(gm().gameInfo->coachID);
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->firstName, "Nick");
    EXPECT_EQ(coach->lastName, "Saban");
    EXPECT_EQ(coach->teamID, teamID);
    EXPECT_EQ(coach->avatar.outfit, 2);
    EXPECT_EQ(gm().gameInfo->season, 2019);
    EXPECT_EQ(gm().gameInfo->saveName, "Tide");
}

TEST_F(NewDynastyScreen, AFailedCreationLeavesTheDefaultLeagueAndAUsableScreen)
{
    // A plain file with the folder's name keeps the folder from being created, so the names pass
    // the checks and the failure comes from the job itself.
    std::ofstream(dataPath() / "SAVE_Blocked") << "a file where the save folder would go\n";
    // Both counts are taken before the attempt, to show afterwards that the league is back to its
    // earlier size.
    const std::size_t teams = gm().teamManager->allTeams.size();
    const std::size_t coaches = gm().coachManager->coaches.size();
    typeNames("Nick", "Saban", "Blocked");
    ASSERT_TRUE(start());
    ASSERT_TRUE(finishJobs());
    driver().runFrames(1);
    EXPECT_EQ(game.screens().currentScreen, "StartGameScreen");
    EXPECT_EQ(openPrompt(), "Error");
    EXPECT_EQ(promptMessage("Error"), StartGameScreen::createErrorMessage);
    EXPECT_FALSE(screen()->creating);
    EXPECT_EQ(gm().teamManager->allTeams.size(), teams);
    EXPECT_EQ(gm().coachManager->coaches.size(), coaches) << "no generated coaches are left behind";
    // An empty coach id means that no dynasty is in progress.
    EXPECT_EQ(gm().gameInfo->coachID, "");
    // The selected team must still be found in the restored league, since the next attempt uses
    // it.
    EXPECT_NE(gm().teamManager->getTeamByID(screen()->teamSelected), nullptr);

    // The screen still works: another name goes through.
    ASSERT_TRUE(accept("Error"));
    // Only the save name is retyped; the coach's names must have survived the failure, as the
    // start button needs all three.
    ASSERT_TRUE(driver().type(optionsPath + "SaveName", "Tide"));
    ASSERT_TRUE(start());
    ASSERT_TRUE(finishJobs());
    driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainGameScreen");
}

} // namespace
} // namespace gd
