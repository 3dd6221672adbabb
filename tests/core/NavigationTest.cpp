// Screen navigation: the bounded history, the back key and back buttons, the
// hub tab, the prompts' claim on the back key, and the hub lookup.

#include "core/DefaultManager.h"
#include "core/DropOutStack.h"
#include "core/GameManager.h"
#include "core/HubScreen.h"
#include "core/Numbers.h"
#include "core/OverlayUI.h"
#include "core/Prompt.h"
#include "core/SaveManager.h"
#include "core/ScreenManager.h"
#include "league/Conference.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "support/StandInScreens.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

using test::TestGame;
using test::TestHub;
using test::TestScreen;

TEST(DropOutStack, KeepsTheNewestUpToItsCapacity)
{
    struct Case {
        int capacity;
        int pushes;
        int count;
        int oldest; // first item kept; -1 when empty
    };
    // The items pushed are 0, 1, 2 and so on. With room for 100, 150 pushes lose items 0 to 49, so
    // the oldest left is 50. A capacity of zero or less keeps nothing and is not an error.
    const Case cases[] = {
        {100, 150, 100, 50}, {100, 100, 100, 0}, {100, 101, 100, 1}, {3, 2, 2, 0},
        {1, 5, 1, 4},        {0, 5, 0, -1},      {-4, 3, 0, -1},     {5, 0, 0, -1},
    };
    for (const Case& c : cases) {
        DropOutStack<int> stack(c.capacity);
        for (int i = 0; i < c.pushes; ++i)
            stack.Push(i);
        EXPECT_EQ(stack.Count(), c.count) << c.capacity << "/" << c.pushes;
        if (c.oldest < 0) {
            EXPECT_FALSE(stack.Peek().has_value());
        } else {
            EXPECT_EQ(stack.list().front(), c.oldest);
            // The newest item is never the one dropped, whatever the capacity above zero.
            EXPECT_EQ(stack.Peek(), c.pushes - 1);
        }
    }
}

TEST(DropOutStack, PopPeekAndClear)
{
    DropOutStack<std::string> stack(2);
    // Popping an empty stack gives an empty optional, so callers must test the result before using
    // it.
    EXPECT_FALSE(stack.Pop().has_value());
    stack.Push("RosterScreen");
    stack.Push("PlayerStats");
    EXPECT_EQ(stack.Peek(), "PlayerStats");
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Pop(), "PlayerStats");
    EXPECT_EQ(stack.Pop(), "RosterScreen");
    EXPECT_FALSE(stack.Pop().has_value());
    stack.Push("TeamStats");
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    // top() reports an empty stack with a null pointer, where Peek() and Pop() use an empty
    // optional.
    EXPECT_EQ(stack.top(), nullptr);
}

// A game whose screens are the stand-ins of tests/data/layouts, started on the main menu.
class Navigation : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.visit("MainMenuScreen")); }

    ScreenManager& sm() { return game.screens(); }
    // Lists the screen names from oldest to newest; the current screen is the last one.
    std::vector<std::string> historyScreens()
    {
        std::vector<std::string> out;
        for (const auto& entry : sm().history.list())
            out.push_back(entry.screen);
        return out;
    }
    void pressBack()
    {
        game.driver.pressBack();
        // A requested scene is attached at the end of a frame, so the second frame lets the new
        // screen run once before the test looks at it.
        game.driver.runFrames(2);
    }
    TestHub* hub() { return game.screen<TestHub>("MainGameScreen"); }

    TestGame game{TestGame::Scenes::WithTestScreens};
};

TEST(NavigationStart, OnTheFirstScreenWithAnEmptyHistory)
{
    // Builds its own game because the fixture has already moved on to the main menu, which would
    // hide the starting state.
    TestGame fresh{TestGame::Scenes::WithTestScreens};
    ScreenManager& screens = fresh.screens();
    EXPECT_EQ(screens.getCurrentScene(), "Initial");
    EXPECT_EQ(screens.history.Count(), 0);
    EXPECT_EQ(screens.history.maxSize(), 100);
    EXPECT_EQ(screens.tabValue, 0);
    EXPECT_FALSE(screens.mgs);
}

TEST_F(Navigation, BackWalksScreenByScreenToTheMainMenu)
{
    struct Step {
        const char* open; // nullptr: press back
        const char* scene;
        std::vector<std::string> history;
    };
    // The current screen is itself an entry, so back removes the newest entry and loads the one
    // below it. The last entry is never removed, which is why one more back on the menu does
    // nothing.
    const std::vector<Step> steps = {
        {"RosterScreen", "RosterScreen", {"MainMenuScreen", "RosterScreen"}},
        {"PlayerStats", "PlayerStats", {"MainMenuScreen", "RosterScreen", "PlayerStats"}},
        {"TeamStats", "TeamStats", {"MainMenuScreen", "RosterScreen", "PlayerStats", "TeamStats"}},
        {nullptr, "PlayerStats", {"MainMenuScreen", "RosterScreen", "PlayerStats"}},
        {nullptr, "RosterScreen", {"MainMenuScreen", "RosterScreen"}},
        {nullptr, "MainMenuScreen", {"MainMenuScreen"}},
        {nullptr, "MainMenuScreen", {"MainMenuScreen"}}, // a fourth back does nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.open ? std::string("open ") + step.open : std::string("back"));
        if (step.open)
            EXPECT_TRUE(game.visit(step.open));
        else
            pressBack();
        // The world and the navigator each keep a scene name, and they can differ until the
        // requested scene is attached. Both must agree once the frames have run.
        EXPECT_EQ(game.world.sceneName(), step.scene);
        EXPECT_EQ(sm().getCurrentScene(), step.scene);
        EXPECT_EQ(historyScreens(), step.history);
    }
}

TEST_F(Navigation, LoadingTheCurrentScreenChangesNothing)
{
    ASSERT_TRUE(game.visit("RosterScreen"));
    // A load that goes through resets this to -1, so a surviving 3 shows that the call returned
    // before changing any state.
    sm().tabValue = 3;
    EXPECT_FALSE(sm().loadScene("RosterScreen"));
    EXPECT_FALSE(game.world.sceneLoadPending());
    EXPECT_EQ(sm().tabValue, 3);
    EXPECT_EQ(historyScreens(), (std::vector<std::string>{"MainMenuScreen", "RosterScreen"}));
}

TEST_F(Navigation, AScreenWithoutALayoutChangesNothing)
{
    ASSERT_TRUE(game.visit("RosterScreen"));
    sm().tabValue = 2;
    pf::LogCapture log;
    EXPECT_FALSE(sm().loadScene("UnbuiltScreen"));
    // The failure is reported in the log with the name of the layout that was looked for, while
    // the scene, tab request and history stay as they were.
    EXPECT_TRUE(log.contains("UnbuiltScreen.layout"));
    EXPECT_EQ(sm().getCurrentScene(), "RosterScreen");
    EXPECT_EQ(sm().tabValue, 2);
    EXPECT_EQ(sm().history.Count(), 2);
}

TEST_F(Navigation, EveryLoadResetsTheTabRequest)
{
    sm().tabValue = 2;
    ASSERT_TRUE(game.visit("RosterScreen"));
    EXPECT_EQ(sm().tabValue, -1);
}

TEST_F(Navigation, AHundredAndFiftyScreensKeepTheLastHundred)
{
    // Roster and stats pages in turn, never passing the hub or the main menu.
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(sm().loadScene(i % 2 == 0 ? "RosterScreen" : "PlayerStats"));
    // All 150 loads were requested without a frame between them. The history records each one at
    // once, but only the last request, PlayerStats for i = 149, becomes the scene.
    game.driver.runFrames(2);
    EXPECT_EQ(sm().history.Count(), 100);
    EXPECT_EQ(sm().history.Peek()->screen, "PlayerStats");
    EXPECT_EQ(game.world.sceneName(), "PlayerStats");
}

TEST_F(Navigation, UpdateHistoryPushesEveryScreenButTheFirst)
{
    for (int i = 0; i < 150; ++i)
        sm().updateHistory("Week" + formatInt(i));
    EXPECT_EQ(sm().history.Count(), 100);
    // 150 pushes into 100 places drop Week0 to Week49.
    EXPECT_EQ(sm().history.list().front().screen, "Week50");
    EXPECT_EQ(sm().history.Peek()->screen, "Week149");
    EXPECT_EQ(sm().history.Peek()->value, 0);
    // The first screen is not pushed; naming it empties the history instead.
    sm().updateHistory("Initial");
    EXPECT_EQ(sm().history.Count(), 0);
}

TEST_F(Navigation, EnteringTheHubOrTheMenuEmptiesTheHistory)
{
    ASSERT_TRUE(game.visit("RosterScreen"));
    ASSERT_TRUE(game.visit("MainGameScreen"));
    // The old entries go and the hub becomes the new bottom entry, so back from a later screen can
    // return to the hub but not to anything before it.
    EXPECT_EQ(historyScreens(), (std::vector<std::string>{"MainGameScreen"}));
    ASSERT_TRUE(game.visit("RosterScreen"));
    ASSERT_TRUE(game.visit("PlayerStats"));
    ASSERT_TRUE(game.visit("MainMenuScreen"));
    EXPECT_EQ(historyScreens(), (std::vector<std::string>{"MainMenuScreen"}));
}

TEST_F(Navigation, TheHubTabIsRestoredOnComingBack)
{
    ASSERT_TRUE(game.visit("MainGameScreen"));
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->currentTab, 0);
    hub()->currentTab = 2; // the third tab
    ASSERT_TRUE(game.visit("RosterScreen"));
    // Leaving the hub stores its open tab in the hub's own history entry. That entry is at the
    // front because entering the hub emptied the history.
    EXPECT_EQ(sm().history.list().front().value, 2);

    pressBack();
    ASSERT_EQ(sm().getCurrentScene(), "MainGameScreen");
    // Back copies the stored tab into tabValue, and the newly built hub opens that tab. Without
    // this step it would start on tab 0, since the old hub object is gone.
    EXPECT_EQ(sm().tabValue, 2);
    EXPECT_EQ(hub()->currentTab, 2);
}

TEST_F(Navigation, LoadingTheHubDirectlyAsksForNoTab)
{
    ASSERT_TRUE(game.visit("MainGameScreen"));
    hub()->currentTab = 2;
    ASSERT_TRUE(game.visit("RosterScreen"));
    // Going forward to the hub empties the history, and the stored tab 2 is lost with it. The
    // request is then -1, which leaves the hub on its first tab.
    ASSERT_TRUE(game.visit("MainGameScreen"));
    EXPECT_EQ(sm().tabValue, -1);
    EXPECT_EQ(hub()->currentTab, 0);
}

TEST_F(Navigation, OnlyLeavingTheHubForTheMenuRebuildsTheDefaultLeague)
{
    struct Case {
        const char* from;
        bool rebuilds;
    };
    const Case cases[] = {{"MainGameScreen", true}, {"RosterScreen", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(game.visit(c.from));
        // Emptied by hand, so any conference found after the load must have been built by it.
        game.gm().conferenceManager->clearConferences();
        ASSERT_TRUE(sm().loadScene("MainMenuScreen"));
        // The league is rebuilt on this thread before the menu scene replaces the old one
        // (the conferences are its first step).
        EXPECT_EQ(!game.gm().conferenceManager->conferences.empty(), c.rebuilds);
        // loadScene() only requests the menu; the world still shows the screen being left until
        // the frames below have run.
        EXPECT_EQ(game.world.sceneName(), c.from);
        EXPECT_FALSE(game.gm().defaultManager->defaultTeamsB.has_value());
        game.driver.runFrames(2);
        EXPECT_EQ(game.world.sceneName(), "MainMenuScreen");
    }
}

TEST_F(Navigation, BackOnTheHubAsksBeforeLeaving)
{
    ASSERT_TRUE(game.visit("MainGameScreen"));
    // On the hub the key does not walk back through the history: it opens the exit warning and the
    // hub stays.
    pressBack();
    ASSERT_EQ(hub()->exitWarnings, 1);
    EXPECT_EQ(hub()->currentPrompt, "Warn");
    pf::Node* message = hub()->getPrompt("Warn")->find("Content/Message");
    EXPECT_EQ(message->getComponent<pf::Text>()->text(), TestHub::exitMessage);

    // The open warning takes the next back: its cancel closes it without asking again.
    pressBack();
    // An unchanged count tells the two outcomes apart: the prompt's cancel ran, and the hub did
    // not ask a second time.
    EXPECT_EQ(hub()->exitWarnings, 1);
    EXPECT_EQ(hub()->currentPrompt, "");
    // Closing must also give up the claim on the back key, or the next press would go to a closed
    // prompt and not to the hub.
    EXPECT_EQ(game.gm().overlayUI->activePrompt(), nullptr);
    EXPECT_EQ(sm().getCurrentScene(), "MainGameScreen");

    pressBack();
    ASSERT_EQ(hub()->exitWarnings, 2);
    // Accepting the warning is what leaves the hub, and it leads to the main menu.
    hub()->getPrompt("Warn")->getComponent<Prompt>()->acceptClick();
    game.driver.runFrames(2);
    EXPECT_EQ(game.world.sceneName(), "MainMenuScreen");
}

TEST_F(Navigation, APromptWithOnlyAnAcceptCallbackTakesTheBackKey)
{
    ASSERT_TRUE(game.visit("RosterScreen"));
    auto* roster = game.screen<TestScreen>("RosterScreen");
    int closed = 0;
    // With no cancel callback the back key runs the accept callback. That callback has to close
    // the prompt itself, which is what lets the second press reach the navigator.
    roster->addPrompt("Info", [&] {
        ++closed;
        roster->closePrompts();
    });
    roster->openPrompt("Info", "");
    pressBack();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sm().getCurrentScene(), "RosterScreen");
    pressBack(); // nothing open now: back to the menu
    EXPECT_EQ(sm().getCurrentScene(), "MainMenuScreen");
}

TEST_F(Navigation, AModalPromptSwallowsTheBackKey)
{
    ASSERT_TRUE(game.visit("RosterScreen"));
    auto* roster = game.screen<TestScreen>("RosterScreen");
    // With no callback at all there is nothing for the key to run, but the prompt still takes it.
    // The screen, the history and the open prompt all stay as they are.
    roster->addPrompt("Loading");
    roster->openPrompt("Loading", "");
    pressBack();
    EXPECT_EQ(sm().getCurrentScene(), "RosterScreen");
    EXPECT_EQ(sm().history.Count(), 2);
    EXPECT_EQ(roster->currentPrompt, "Loading");
    EXPECT_TRUE(roster->getPrompt("Loading")->activeInHierarchy());
}

TEST_F(Navigation, TheBackKeyWaitsForSavesAndLoads)
{
    struct Case {
        bool saving;
        bool loading;
        const char* after;
    };
    // Either flag alone is enough to hold the key back, and only with both off does the press
    // leave the screen.
    const Case cases[] = {
        {true, false, "RosterScreen"},
        {false, true, "RosterScreen"},
        {true, true, "RosterScreen"},
        {false, false, "MainMenuScreen"},
    };
    SaveManager& saves = *game.gm().saveManager;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saving " << c.saving << ", loading " << c.loading);
        // Only a press that went through leaves the roster, so the visit is repeated just when
        // needed; loading the current screen again would return false and fail the assertion.
        if (sm().getCurrentScene() != "RosterScreen") {
            ASSERT_TRUE(game.visit("RosterScreen"));
        }
        // The flags are set by hand, so no real save or load has to be timed against the key
        // press.
        saves.saving = c.saving;
        saves.loading = c.loading;
        pressBack();
        EXPECT_EQ(sm().getCurrentScene(), c.after);
    }
}

TEST_F(Navigation, TheBackButtonWorksWhileTheBackKeyWaits)
{
    // A screen's own back button calls back() directly; only the key waits for a save.
    ASSERT_TRUE(game.visit("RosterScreen"));
    game.gm().saveManager->saving = true;
    sm().back();
    game.driver.runFrames(2);
    EXPECT_EQ(sm().getCurrentScene(), "MainMenuScreen");
}

TEST_F(Navigation, BackToAScreenWhoseLayoutIsGoneStaysPut)
{
    ASSERT_TRUE(game.visit("RosterScreen"));
    sm().updateHistory("UnbuiltScreen"); // as if it had been visited, with no layout now
    sm().updateHistory("RosterScreen");
    // The entry below the newest is UnbuiltScreen, so that is the screen back tries to load, and
    // the load fails.
    sm().back();
    EXPECT_EQ(sm().getCurrentScene(), "RosterScreen");
    // All four entries are still there: a failed back must not lose the current screen's entry, or
    // the history would no longer end with the screen being shown.
    EXPECT_EQ(historyScreens(),
              (std::vector<std::string>{"MainMenuScreen", "RosterScreen", "UnbuiltScreen", "RosterScreen"}));
}

TEST_F(Navigation, TheHubIsFoundOnTheFirstFrameItIsCurrent)
{
    // The lookup takes two frames: the first ends by attaching the hub scene, and the second finds
    // the hub in it. Code that runs right after loadScene() must therefore expect mgs to be empty.
    EXPECT_FALSE(sm().mgs);
    ASSERT_TRUE(sm().loadScene("MainGameScreen"));
    game.driver.runFrames(1); // the hub scene is attached at the end of this frame
    EXPECT_FALSE(sm().mgs);
    game.driver.runFrames(1);
    EXPECT_EQ(sm().mgs.get(), hub());
    // The cell for progress texts becomes available together with the hub, so texts can be
    // published from this frame on.
    EXPECT_NE(sm().waitStatusCell(), nullptr);

    ASSERT_TRUE(sm().loadScene("RosterScreen"));
    game.driver.runFrames(1);
    // Leaving takes one frame only: once the hub's scene is replaced, mgs is empty and the cell is
    // gone with it.
    EXPECT_FALSE(sm().mgs);
    EXPECT_EQ(sm().waitStatusCell(), nullptr);
}

} // namespace
} // namespace gd
