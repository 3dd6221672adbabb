// The screen base every screen derives from: the back button, prompts registered once,
// the help button and the first-visit help, and "NotFound" on empty lists.

#include "core/ScreenManager.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "support/TestGame.h"
#include "widgets/NotFound.h"
#include "widgets/Screen.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// Counts calls of the two setup hooks, so a test can tell a first setup from a repeated one. The
// fixture registers this class, visits the roster and then the help screen, so a test starts with
// the first-visit help open and a scene to go back to. From there the tests close and reopen the
// help by key and click, leave by the header's back button, and switch a list's "NotFound" node on
// and off.
class BaseScreen : public Screen {
public:
    BaseScreen() { helpKey = "HelpScreen"; }
    int registered = 0;
    int setUps = 0;

protected:
    void registerPrompts() override { ++registered; }
    void setupScreen() override { ++setUps; }
};

class ScreenBase : public testing::Test {
protected:
    test::TestGame game{test::TestGame::Scenes::WithTestScreens};

    void SetUp() override
    {
        // Must come before the visits: a layout finds its components by registered name while it
        // is being built.
        game.world.registry().add<BaseScreen>("TestBaseScreen");
        ASSERT_TRUE(game.visit("RosterScreen"));
        ASSERT_TRUE(game.visit("HelpScreen"));
    }

    // Looked up again at each call, so it stays right after a test leaves the scene and returns.
    BaseScreen& screen() { return *game.screen<BaseScreen>("HelpScreen"); }
    std::string helpMessage()
    {
        return screen().getPrompt("Help")->find("Content/Message")->getComponent<pf::Text>()->text();
    }
};

TEST_F(ScreenBase, TheFirstVisitOpensHelpOnceAndTheBackKeyClosesItFirst)
{
    EXPECT_EQ(screen().currentPrompt, "Help");
    EXPECT_EQ(helpMessage(), "How this screen works") << "opened with the layout's own text";
    EXPECT_EQ(screen().registered, 1);
    EXPECT_EQ(screen().setUps, 1);
    // Called again by hand: the prompts must not be registered a second time.
    screen().setUpScreen();
    EXPECT_EQ(screen().registered, 1) << "set up once";

    EXPECT_FALSE(game.driver.click("Canvas/HelpScreen/Header/BackButton")) << "the open help holds the input";
    game.driver.pressBack();
    game.driver.runFrames(1);
    EXPECT_EQ(screen().currentPrompt, "") << "back closes the help first";
    EXPECT_EQ(game.screens().getCurrentScene(), "HelpScreen");

    ASSERT_TRUE(game.visit("RosterScreen"));
    ASSERT_TRUE(game.visit("HelpScreen"));
    EXPECT_EQ(screen().currentPrompt, "") << "seen before";
    ASSERT_TRUE(game.driver.click("Canvas/HelpScreen/Header/HelpButton"));
    EXPECT_EQ(screen().currentPrompt, "Help");
    ASSERT_TRUE(game.driver.click("Overlay/Prompts/Prompts/HelpPrompt/Footer/AcceptButton"));
    EXPECT_EQ(screen().currentPrompt, "");
}

TEST_F(ScreenBase, TheBackButtonGoesBackThroughTheNavigator)
{
    // Without this the open help would hold the input and the click below would fail.
    game.screens().back(); // closes the help
    ASSERT_TRUE(game.driver.click("Canvas/HelpScreen/Header/BackButton"));
    game.driver.runFrames(2);
    EXPECT_EQ(game.screens().getCurrentScene(), "RosterScreen");
}

TEST_F(ScreenBase, AListShowsNotFoundOnlyWhileItIsEmpty)
{
    pf::Node& list = *game.world.find("Canvas/HelpScreen/List");
    EXPECT_FALSE(updateNotFound(list, false));
    EXPECT_TRUE(list.child("NotFound")->activeSelf());
    // The result is the flag passed in; the node's active state is its opposite.
    EXPECT_TRUE(updateNotFound(list, true));
    EXPECT_FALSE(list.child("NotFound")->activeSelf());
    pf::Node& header = *game.world.find("Canvas/HelpScreen/Header");
    EXPECT_FALSE(updateNotFound(header, false)) << "a list without one is left alone";
}

} // namespace
} // namespace gd
