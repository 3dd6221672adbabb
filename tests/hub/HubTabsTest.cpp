// The hub's tabs and its ways out: the marker's slide and jump, the tab kept for the way
// back, the first-visit help, the exit warning, the home button and the theme switch.

#include "Hub.h"

#include "platform/PageView.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace gd {
namespace {

using test::footerPath;
using test::HubGame;
using test::pagesPath;
using test::promptsPath;

// Drives the hub's tab bar, back key, theme button and home button through the test driver and
// checks the tab, marker, prompts and screen that result. The HubTabs tests work on the hub the
// base fixture opens; one frame of layout comes first, because the expected marker places are
// worked out from the footer's button rectangles. Most steps act, run frames or time, and then
// read the state, so the number of frames between them is part of the check. HubHome builds its
// own game, since it loads the dynasty twice and ends in the main menu.
class HubTabs : public test::SharedHubTest {
protected:
    void SetUp() override
    {
        SharedHubTest::SetUp();
        // A fatal check in the base SetUp returns from that function alone, so without this test
        // the frame below would run on a hub that may not be open.
        if (HasFatalFailure())
            return;
        hub.driver().runFrames(1); // the layout pass places the footer's buttons
    }

    pf::Node* marker() { return hub.at("Footer/Selected"); }
    float markerX() { return marker()->localPosition().x; }
    // Where the marker stands under tab `tab`: its button's centre from the footer's centre.
    float tabX(int tab)
    {
        const pf::Node* button = hub.at("Footer/" + std::string(MainGameScreen::tabButtons[tab]));
        // The marker is a child of the footer and its x is local, so the footer's centre is taken
        // off the button's: a button centred at 160 in a footer centred at 400 gives -240.
        return button->rect().centreX() - hub.at("Footer")->rect().centreX();
    }
    pf::PageView* pages() { return hub.at("Tabs")->getComponent<pf::PageView>(); }
};

TEST_F(HubTabs, ATappedTabSlidesTheMarkerInAFifthOfASecondAndTheShownTabDoesNothing)
{
    ASSERT_FLOAT_EQ(markerX(), tabX(0));
    ASSERT_TRUE(hub.driver().click(footerPath + "StatsButton"));
    // The tab changes with the click itself, before any time has passed; the marker follows after
    // it.
    EXPECT_EQ(hub.hub()->currentTab, 2);
    EXPECT_EQ(pages()->currentPage(), 2);
    hub.driver().advance(0.1);
    // The slide is linear: from -200 to 0 it stands at -100 after half of its 0.2 seconds. The
    // tolerance allows for frame steps that don't end exactly there.
    EXPECT_NEAR(markerX(), (tabX(0) + tabX(2)) / 2, 0.5f) << "half way after a tenth of a second";
    hub.driver().advance(0.1);
    EXPECT_FLOAT_EQ(markerX(), tabX(2));
    hub.driver().runFrames(20); // the page lands
    // With evenly spaced pages, 0.5 is page index 2 of five: 2 / (5 - 1).
    EXPECT_FLOAT_EQ(pages()->horizontalNormalizedPosition(), 0.5f);

    ASSERT_TRUE(hub.driver().click(footerPath + "StatsButton"));
    // Read before time advances, so a slide started by the second tap would still be running here.
    EXPECT_FALSE(hub.hub()->tabBar().sliding());
    hub.driver().advance(0.1);
    EXPECT_FLOAT_EQ(markerX(), tabX(2));
    EXPECT_EQ(hub.hub()->currentTab, 2);
}

TEST_F(HubTabs, ASwipeMovesTheMarkerAtOnceWhenThePageLands)
{
    ASSERT_TRUE(hub.driver().swipe(test::hubPath + "/Tabs", 1));
    hub.driver().runFrames(20);
    EXPECT_EQ(hub.hub()->currentTab, 1);
    // No slide is running although the marker is already under tab 1, which tells the swipe's jump
    // from the slide of a tap.
    EXPECT_FALSE(hub.hub()->tabBar().sliding());
    EXPECT_FLOAT_EQ(markerX(), tabX(1));
}

TEST_F(HubTabs, BackFromAScreenShowsTheTabItWasLeftOnWithTheMarkerAtRest)
{
    ASSERT_TRUE(hub.driver().click(footerPath + "StatsButton"));
    hub.driver().runFrames(20);
    ASSERT_TRUE(hub.driver().click(pagesPath + "Stats/Stats/PlayersButton"));
    hub.driver().runFrames(2);
    ASSERT_EQ(hub.game().screens().currentScreen, "PlayerStats");

    hub.driver().pressBack();
    hub.driver().runFrames(3);
    ASSERT_EQ(hub.game().screens().currentScreen, "MainGameScreen");
    EXPECT_EQ(hub.hub()->currentTab, 2);
    EXPECT_EQ(pages()->currentPage(), 2);
    // The hub would show tab 0 if it started anew; a resting marker under tab 2 means it was
    // placed there and not slid across.
    EXPECT_FALSE(hub.hub()->tabBar().sliding());
    EXPECT_FLOAT_EQ(markerX(), tabX(2));
    EXPECT_FLOAT_EQ(pages()->horizontalNormalizedPosition(), 0.5f);
}

TEST_F(HubTabs, HelpOpensOnTheFirstVisitOnlyAndBackAsksBeforeLeaving)
{
    // Every test has a fresh data directory: SetUp found the help open and closed it.
    EXPECT_TRUE(hub.helpShown);
    // Going to another screen and back gives a second visit with the same preferences, which is
    // where the help must stay closed.
    hub.game().visit("RankingsScreen");
    hub.driver().pressBack();
    hub.driver().runFrames(3);
    ASSERT_EQ(hub.game().screens().currentScreen, "MainGameScreen");
    EXPECT_EQ(hub.prompt(), "") << "help only on the first visit";
    EXPECT_TRUE(pf::Preferences::open().hasKey("MainScreen"));
    ASSERT_TRUE(hub.driver().click(test::dynastyPath + "Header/HelpButton"));
    EXPECT_EQ(hub.prompt(), "Help");
    ASSERT_TRUE(hub.accept("Help"));
    EXPECT_EQ(hub.prompt(), "");

    // The back key with no prompt open asks; with the warning open it is the warning's cancel.
    hub.driver().pressBack();
    hub.driver().runFrames(1);
    EXPECT_EQ(hub.prompt(), "Warn");
    EXPECT_EQ(hub.promptMessage("Warn"), MainGameScreen::exitMessage);
    hub.driver().pressBack();
    hub.driver().runFrames(1);
    EXPECT_EQ(hub.prompt(), "");
    EXPECT_EQ(hub.game().screens().currentScreen, "MainGameScreen");
    ASSERT_TRUE(hub.driver().click(test::dynastyPath + "Header/BackButton"));
    EXPECT_EQ(hub.prompt(), "Warn") << "the header's back button is the back action";
    ASSERT_TRUE(hub.cancel("Warn"));
}

TEST_F(HubTabs, TheFirstThemeSwitchGivesDarkAndTheSecondLight)
{
    const pf::Themes& themes = hub.game().world.themes();
    ASSERT_TRUE(hub.driver().click(pagesPath + "Settings/ChangeThemeButton"));
    // The live variant and the stored preference are checked separately, since one could change
    // without the other.
    EXPECT_EQ(themes.activeVariant("Theme"), "Dark");
    EXPECT_EQ(pf::Preferences::open().getString("Theme"), "Dark");
    ASSERT_TRUE(hub.driver().click(pagesPath + "Settings/ChangeThemeButton"));
    EXPECT_EQ(themes.activeVariant("Theme"), "Light");
    EXPECT_EQ(pf::Preferences::open().getString("Theme"), "Light");
}

// Takes the home button through three outcomes in order: changes and cancel, changes and accept,
// no changes. The first must leave the hub open for the second click, and the last needs a new
// load because accepting has left the hub.
TEST(HubHome, LeavesAtOnceWithoutChangesAndAsksWithThem)
{
    test::TestGame game(test::TestGame::Scenes::WithSceneStandIns);
    ASSERT_TRUE(test::loadSeededDynasty(game, test::seedOne(1)));
    HubGame hub(game);
    ASSERT_TRUE(hub.open());
    const std::string home = pagesPath + "Settings/HomeButton";

    game.gm().gameInfo->updateTouched(true);
    ASSERT_TRUE(hub.driver().click(home));
    EXPECT_EQ(hub.prompt(), "Warn");
    ASSERT_TRUE(hub.cancel("Warn"));
    EXPECT_EQ(hub.prompt(), "");
    ASSERT_TRUE(hub.driver().click(home));
    ASSERT_TRUE(hub.accept("Warn"));
    hub.driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen");

    // Loading again replaces the league marked as changed; the check of the mark below makes sure
    // the last click really starts without changes.
    ASSERT_TRUE(test::loadSeededDynasty(game, test::seedOne(1)));
    ASSERT_TRUE(hub.open());
    ASSERT_FALSE(game.gm().gameInfo->touched);
    ASSERT_TRUE(hub.driver().click(home));
    hub.driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen") << "no changes: no warning";
}

} // namespace
} // namespace gd
