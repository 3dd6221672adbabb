// Screens' prompts over the shared overlay, the prompt panels' callbacks, and
// pooled list rows.

#include "core/GameManager.h"
#include "core/OverlayUI.h"
#include "core/Prompt.h"
#include "core/ScreenManager.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "support/StandInScreens.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::TestGame;
using test::TestScreen;

// The roster screen with its information card, "Loading" and "Warn" prompts.
class RosterPrompts : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may use roster and
    // its container without checking them again.
    void SetUp() override
    {
        ASSERT_TRUE(game.visit("RosterScreen"));
        roster = game.screen<TestScreen>("RosterScreen");
        ASSERT_NE(roster, nullptr);
        ASSERT_TRUE(roster->prompts);
    }

    pf::Node& blur() { return *game.gm().overlayUI->blur.get(); }
    // The prompt must be registered first: getPrompt returns null for other names, and the result
    // is used unchecked.
    std::string text(const std::string& prompt, const std::string& path)
    {
        pf::Node* node = roster->getPrompt(prompt)->find(path);
        return node->getComponent<pf::Text>()->text();
    }
    // False means either that the footer has no such button or that the button refused the click,
    // for instance because its panel is not the one open.
    bool click(const std::string& prompt, const std::string& button)
    {
        pf::Node* node = roster->getPrompt(prompt)->find("Footer/" + button);
        return node && node->getComponent<pf::Button>()->click();
    }

    TestGame game{TestGame::Scenes::WithTestScreens};
    // Points into the game's world and is not owned here.
    TestScreen* roster = nullptr;
};

TEST_F(RosterPrompts, TheContainerMovesUnderTheOverlayAtDepthZero)
{
    pf::Node* container = roster->prompts.get();
    EXPECT_EQ(container->parent(), game.gm().overlayUI->node().child("Prompts"));
    // After the move a path lookup from the screen no longer finds the container, so code has to
    // go through the prompts handle.
    EXPECT_EQ(roster->node().child("Prompts"), nullptr);
    EXPECT_EQ(container->localPosition(), (pf::Vec3{0, 0, 0}));
    // The information card keeps its place on the screen and only comes to the front.
    EXPECT_EQ(container->child("InfoPrompt")->localPosition(), (pf::Vec3{10, 20, 0}));
    EXPECT_FALSE(roster->promptsOpen);
    EXPECT_EQ(roster->currentPrompt, "");
}

TEST_F(RosterPrompts, WhileAPromptIsOpenOnlyItsOwnButtonsTakeClicks)
{
    int cuts = 0;
    int accepts = 0;
    // This button belongs to the screen and lies outside the prompt container, so an open prompt
    // must block it.
    pf::Button& cut = *roster->node().child("CutButton")->getComponent<pf::Button>();
    cut.addListener([&] { ++cuts; });
    roster->addPrompt("Warn", [&] { ++accepts; });

    roster->openPrompt("Warn", "");
    // A blocked click returns false and runs no listener, which the unchanged cuts count below
    // confirms.
    EXPECT_FALSE(cut.click());
    EXPECT_TRUE(click("Warn", "AcceptButton"));
    EXPECT_EQ(cuts, 0);
    EXPECT_EQ(accepts, 1);

    // Accepting only ran the callback. The lock on the rest of the screen goes when the prompts
    // are closed.
    roster->closePrompts();
    EXPECT_TRUE(cut.click());
    EXPECT_EQ(cuts, 1);
}

// The overlay has a child named "Prompts" that receives the containers of the screens. It must not
// take that child for a container of its own, or it would try to move the holder under itself.
TEST_F(RosterPrompts, TheOverlaysOwnPromptsHolderIsNoContainer)
{
    OverlayUI& overlay = *game.gm().overlayUI;
    EXPECT_FALSE(overlay.prompts);
    EXPECT_EQ(overlay.node().child("Prompts")->parent(), &overlay.node());
    // The overlay outlives scene changes, unlike the containers that screens hang beneath it.
    EXPECT_TRUE(overlay.node().persistent());
    EXPECT_FALSE(overlay.blur->activeSelf());
}

TEST_F(RosterPrompts, ASecondRegistrationKeepsTheFirstAndItsCallbacks)
{
    std::vector<std::string> calls;
    roster->addPrompt("Warn", [&] { calls.push_back("cut the player"); });
    // The name is already registered, so this call changes nothing: neither does its accept
    // callback replace the first, nor does its cancel callback fill the empty slot.
    roster->addPrompt("Warn", [&] { calls.push_back("other accept"); }, [&] { calls.push_back("other cancel"); });
    roster->openPrompt("Warn", "");
    // The cancel button still takes a click afterwards, which shows that accepting does not close
    // the panel by itself.
    EXPECT_TRUE(click("Warn", "AcceptButton"));
    EXPECT_TRUE(click("Warn", "CancelButton")); // clicks, but no cancel callback was ever set
    EXPECT_EQ(calls, (std::vector<std::string>{"cut the player"}));
    EXPECT_EQ(roster->allPrompts.size(), 1u);
}

TEST_F(RosterPrompts, AnEmptyCallbackLeavesTheOneSetBefore)
{
    int accepted = 0;
    int cancelled = 0;
    // Fetched from the container rather than through getPrompt, because the callback has to be in
    // place before the prompt is registered.
    Prompt* warn = roster->prompts->child("WarnPrompt")->getComponent<Prompt>();
    warn->setAcceptCallback([&] { ++accepted; });
    // The null accept callback must not erase the one set above, while the cancel callback given
    // beside it is stored.
    roster->addPrompt("Warn", nullptr, [&] { ++cancelled; });
    EXPECT_EQ(roster->getPrompt("Warn"), &warn->node());
    warn->acceptClick();
    warn->cancelClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(RosterPrompts, OpenPromptSetsTheMessageOnlyWhenGiven)
{
    struct Case {
        const char* message;
        const char* shown;
    };
    // The rows run in order on one panel and build on each other. The first shows the text from
    // the layout, the second replaces it, and the third finds the replacement still there.
    const Case cases[] = {
        {"", "Cut this player?"},
        {"Cut J. Smith, QB?", "Cut J. Smith, QB?"},
        {"", "Cut J. Smith, QB?"}, // "" keeps whatever the panel shows now
    };
    roster->addPrompt("Warn");
    for (const Case& c : cases) {
        // Each pass opens the prompt again without closing it first, so reopening the current
        // prompt has to leave it visible.
        roster->openPrompt("Warn", c.message);
        EXPECT_EQ(text("Warn", "Content/Message"), c.shown) << '"' << c.message << '"';
        EXPECT_TRUE(roster->getPrompt("Warn")->activeInHierarchy());
        EXPECT_TRUE(roster->promptsOpen);
        EXPECT_EQ(roster->currentPrompt, "Warn");
        EXPECT_TRUE(blur().activeSelf());
    }
}

TEST_F(RosterPrompts, OpenPromptWithATitleSetsItEvenWhenEmpty)
{
    roster->addPrompt("Info");
    roster->openPrompt("Info", "WR, Junior", "J. Smith");
    EXPECT_EQ(text("Info", "Header/Title"), "J. Smith");
    EXPECT_EQ(text("Info", "Content/Message"), "WR, Junior");
    // The two arguments differ here: an empty title is written and clears the header, while an
    // empty message leaves "WR, Junior" standing.
    roster->openPrompt("Info", "", "");
    EXPECT_EQ(text("Info", "Header/Title"), "");
    EXPECT_EQ(text("Info", "Content/Message"), "WR, Junior");
}

TEST_F(RosterPrompts, OpeningAPromptClosesTheOtherOne)
{
    roster->addPrompt("Info");
    roster->addPrompt("Warn");
    roster->openPrompt("Info", "");
    roster->openPrompt("Warn", "");
    // The container stays active for the second prompt, so the first panel has to be switched off
    // itself or both would show.
    EXPECT_FALSE(roster->getPrompt("Info")->activeSelf());
    EXPECT_TRUE(roster->getPrompt("Warn")->activeInHierarchy());
    EXPECT_EQ(roster->currentPrompt, "Warn");
}

TEST_F(RosterPrompts, AnUnregisteredPromptShowsOnlyTheContainerAndTheBlur)
{
    roster->addPrompt("Info");
    // The name is not checked before the container, the blur and the open state are set. The
    // caller still has to call closePrompts to undo them, although no panel appears and
    // activePrompt finds none.
    roster->openPrompt("Scout", "Not a prompt of this screen");
    EXPECT_TRUE(roster->prompts->activeSelf());
    EXPECT_TRUE(blur().activeSelf());
    EXPECT_TRUE(roster->promptsOpen);
    EXPECT_EQ(roster->currentPrompt, "Scout");
    EXPECT_FALSE(roster->getPrompt("Info")->activeSelf());
    EXPECT_EQ(game.gm().overlayUI->activePrompt(), nullptr);
}

TEST_F(RosterPrompts, ClosingHidesPanelContainerAndBlur)
{
    roster->addPrompt("Info");
    roster->openPrompt("Info", "");
    roster->closePrompts();
    // The panel's own flag must be off too. Hiding only the container would bring this panel back
    // the next time another prompt activates the container.
    EXPECT_FALSE(roster->getPrompt("Info")->activeSelf());
    EXPECT_FALSE(roster->prompts->activeSelf());
    EXPECT_FALSE(blur().activeSelf());
    EXPECT_FALSE(roster->promptsOpen);
    EXPECT_EQ(roster->currentPrompt, "");
}

TEST_F(RosterPrompts, ClosingWithNothingOpenLeavesTheBlurAlone)
{
    // Another screen's prompt holds the blur on; this screen has nothing open.
    game.gm().overlayUI->activateBlur(true);
    // Switched on by hand while promptsOpen is still false, to show that closing hides the
    // container in any case but turns off the blur only if this screen had a prompt open.
    roster->prompts->setActive(true);
    roster->closePrompts();
    EXPECT_TRUE(blur().activeSelf());
    EXPECT_FALSE(roster->prompts->activeSelf());
}

TEST_F(RosterPrompts, AMissingPanelIsLoggedAndNotRegistered)
{
    // Captures what is logged from here on, so it has to exist before the call that logs.
    pf::LogCapture log;
    roster->addPrompt("Scout");
    EXPECT_TRUE(log.contains("no prompt panel \"ScoutPrompt\""));
    // The lookup of an unregistered name returns null and logs a message of its own, separate from
    // the one about the missing panel.
    EXPECT_EQ(roster->getPrompt("Scout"), nullptr);
    EXPECT_TRUE(log.contains("has no prompt \"Scout\""));
}

// A card's component sits on its panel and has no prompts of its own: closing from it goes
// through the screen that registered the panel, so nothing stays dimmed or locked.
TEST_F(RosterPrompts, AComponentOnAPanelClosesThroughTheScreenThatRegisteredIt)
{
    roster->addPrompt("Info");
    pf::Node& panel = *roster->getPrompt("Info");
    // Registration records the screen as the panel's owner; that link is what the card later
    // follows.
    EXPECT_EQ(panel.getComponent<Prompt>()->owner.get(), roster);
    Helper& card = panel.addComponent<Helper>();
    card.init();
    // The panel has no prompt container among its children, so the card cannot close anything on
    // its own.
    EXPECT_FALSE(card.prompts);

    roster->openPrompt("Info", "");
    ASSERT_TRUE(blur().activeSelf());
    // The call goes from the card to the Prompt on the same panel, from there to its owner, and
    // ends in the roster's closePrompts, which also resets currentPrompt.
    card.closeOwnerPrompts();
    EXPECT_FALSE(blur().activeSelf());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(roster->prompts->activeSelf());
    // No modal node remains, so clicks outside the prompt work again.
    EXPECT_EQ(game.world.modalNode(), nullptr);
    EXPECT_EQ(roster->currentPrompt, "");

    // A panel never registered has no owner: the component closes its own (none).
    pf::Node& warn = *roster->prompts->child("WarnPrompt");
    EXPECT_FALSE(warn.getComponent<Prompt>()->owner);
    roster->openPrompt("Info", "");
    warn.addComponent<Helper>().closeOwnerPrompts();
    // The roster's prompt is still open. A component without an owner must not switch off a blur
    // that belongs to someone else.
    EXPECT_TRUE(blur().activeSelf());
}

TEST_F(RosterPrompts, ACallbackMayReplaceItselfWhileItRuns)
{
    std::vector<std::string> calls;
    roster->addPrompt("Warn", [&] {
        calls.push_back("first");
        // Setting a new callback here overwrites the one being run. The next line still needs the
        // captures of the running lambda, so Prompt must keep that callable alive until it
        // returns.
        roster->getPrompt("Warn")->getComponent<Prompt>()->setAcceptCallback([&] { calls.push_back("second"); });
        roster->closePrompts();
    });
    roster->openPrompt("Warn", "");
    EXPECT_TRUE(click("Warn", "AcceptButton"));
    // The first click closed the prompt from inside its callback, so it is opened again before the
    // replacement can be clicked.
    roster->openPrompt("Warn", "");
    EXPECT_TRUE(click("Warn", "AcceptButton"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RosterPrompts, ASceneChangeDestroysTheContainersAndHidesTheBlur)
{
    roster->addPrompt("Info");
    roster->openPrompt("Info", "");
    // A handle turns empty when its node is destroyed, so it can be tested after the scene change,
    // where a raw pointer would dangle.
    pf::Handle<pf::Node> container = roster->prompts;
    ASSERT_TRUE(game.visit("PlayerStats"));
    EXPECT_FALSE(container);
    // The holder itself survives with the overlay and must be left without children, or containers
    // would pile up with each scene.
    EXPECT_EQ(game.gm().overlayUI->node().child("Prompts")->childCount(), 0);
    EXPECT_FALSE(blur().activeSelf());
}

TEST_F(RosterPrompts, ActivePromptLooksThroughEveryScreensContainer)
{
    // A second screen in the same scene, with its own container moved after the roster's.
    ASSERT_TRUE(game.world.buildLayoutText("Canvas2\n"
                                           "  DepthChartScreen [TestScreen]\n"
                                           "    Prompts active=false\n"
                                           "      HelpPrompt [Prompt] active=false\n"
                                           "        Content\n"
                                           "          Message [Text]\n",
                                           "DepthChart.layout", nullptr));
    // The new screen needs a frame to start up and move its container under the overlay; before
    // that its prompts handle is not ready for the calls below.
    game.driver.runFrames(1);
    auto* depthChart = game.world.find("Canvas2/DepthChartScreen")->getComponent<TestScreen>();
    ASSERT_TRUE(depthChart->prompts);
    depthChart->addPrompt("Help");
    roster->addPrompt("Info");
    OverlayUI& overlay = *game.gm().overlayUI;

    EXPECT_EQ(overlay.activePrompt(), nullptr);
    depthChart->openPrompt("Help", "");
    EXPECT_EQ(overlay.activePrompt(), depthChart->getPrompt("Help")->getComponent<Prompt>());
    // Both prompts are now open, since a screen closes only its own. The roster's container comes
    // first under the overlay, so its prompt is the one reported.
    roster->openPrompt("Info", "");
    EXPECT_EQ(overlay.activePrompt(), roster->getPrompt("Info")->getComponent<Prompt>());
    // With the roster's panel off, the search passes over its container and reaches the other
    // screen's prompt, which was open all along.
    roster->closePrompts();
    EXPECT_EQ(overlay.activePrompt(), depthChart->getPrompt("Help")->getComponent<Prompt>());
}

TEST(PromptBack, CancelFirstThenAcceptElseNothing)
{
    struct Case {
        bool accept;
        bool cancel;
        bool handled;
        const char* ran;
    };
    // Cancel wins when both callbacks are set, accept serves as the fallback, and with neither
    // back returns false so that the caller knows nothing was handled.
    const Case cases[] = {
        {true, true, true, "cancel"},
        {true, false, true, "accept"},
        {false, true, true, "cancel"},
        {false, false, false, ""},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps callbacks from one case out of the next.
        pf::World world;
        Prompt& prompt = world.createNode("WarnPrompt").addComponent<Prompt>();
        // Callbacks append, so running both would give "cancelaccept" and fail the comparison.
        std::string ran;
        if (c.accept)
            prompt.setAcceptCallback([&] { ran += "accept"; });
        if (c.cancel)
            prompt.setCancelCallback([&] { ran += "cancel"; });
        EXPECT_EQ(prompt.back(), c.handled) << c.accept << c.cancel;
        EXPECT_EQ(ran, c.ran) << c.accept << c.cancel;
    }
}

TEST(PromptButtons, OnlyTheFootersButtonsAreHookedUp)
{
    pf::World world;
    // The AcceptButton sits in the content and the footer has none. A search by name through the
    // whole panel would hook up the wrong button, and a footer that lacks a button must not stop
    // the other from working.
    ASSERT_TRUE(world.buildLayoutText("ErrorPrompt\n"
                                      "  Content\n"
                                      "    AcceptButton [Button]\n"
                                      "  Footer\n"
                                      "    CancelButton [Button]\n",
                                      "Error.layout", nullptr));
    pf::Node& panel = *world.find("ErrorPrompt");
    Prompt& prompt = panel.addComponent<Prompt>(); // awake finds the footer now
    int accepted = 0;
    int cancelled = 0;
    prompt.setAcceptCallback([&] { ++accepted; });
    prompt.setCancelCallback([&] { ++cancelled; });
    panel.find("Content/AcceptButton")->getComponent<pf::Button>()->click();
    panel.find("Footer/CancelButton")->getComponent<pf::Button>()->click();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(cancelled, 1);
}

// A depth-chart list and its pool, as a screen's rows sit under them.
class PooledRows : public testing::Test {
protected:
    // The template's text lets a test recognise copies, and its position of (5, 5, 5) shows
    // whether placed rows are reset to zero. The pool is inactive so that parked rows stay hidden,
    // and the frame lets the screen start before its methods are called.
    void SetUp() override
    {
        pf::Node& canvas = game.world.createNode("Canvas");
        content = &canvas.addChild("Content");
        offscreen = &canvas.addChild("Offscreen");
        offscreen->setActive(false);
        rowTemplate = &canvas.addChild("PlayerRow");
        rowTemplate->addComponent<pf::Text>().setText("QB");
        rowTemplate->setLocalPosition({5, 5, 5});
        screen = &canvas.addComponent<TestScreen>();
        game.driver.runFrames(1);
    }

    // Rows are spaced 40 units apart, so all but the first sit away from zero and a missing
    // position reset shows up.
    void addRows(pf::Node& parent, int count)
    {
        for (int i = 0; i < count; ++i) {
            pf::Node& row = parent.addChild("PlayerRow");
            row.setLocalPosition({0, -40.0f * static_cast<float>(i), 0});
        }
    }

    TestGame game;
    pf::Node* content = nullptr;
    pf::Node* offscreen = nullptr;
    pf::Node* rowTemplate = nullptr;
    // Like the nodes above, it lives in the game's world and is not owned by the fixture.
    TestScreen* screen = nullptr;
};

TEST_F(PooledRows, SetupRowsWithAndWithoutClear)
{
    struct Case {
        int present;
        int pooled;
        int number;
        bool clear;
        int rows;
        int poolAfter;
    };
    // Without clear, number is how many rows to add; with clear it is how many remain in total. In
    // the fourth case two rows stay, one comes from the pool of five, and four are left there.
    const Case cases[] = {
        {10, 0, 4, true, 4, 6},   // clear: exactly four rows, six go to the pool
        {10, 0, 4, false, 14, 0}, // no clear: four more rows
        {0, 3, 5, false, 5, 0},   // three from the pool, two new copies
        {2, 5, 3, true, 3, 4},    // clear keeps the first two and takes one from the pool
        {4, 0, 0, true, 0, 4},
        {4, 0, -2, false, 4, 0},  // a negative count adds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.present << " rows, " << c.pooled << " pooled, number " << c.number
                                        << (c.clear ? ", clear" : ""));
        for (pf::Node* list : {content, offscreen})
            while (list->childCount() > 0)
                list->childAt(0)->destroy(); // detached at once
        addRows(*content, c.present);
        addRows(*offscreen, c.pooled);
        // The third case starts without rows; the null check further down skips the comparison for
        // it.
        pf::Node* firstRow = content->childAt(0);
        std::vector<pf::Node*> surplus;
        // Notes before the call which rows must leave: with ten rows and number 4, those at index
        // 4 to 9. The max keeps a negative number from becoming a negative index.
        for (int i = std::max(c.number, 0); c.clear && i < content->childCount(); ++i)
            surplus.push_back(content->childAt(i));

        screen->setupRows(*content, *rowTemplate, {2, 2, 1}, *offscreen, c.number, c.clear);

        EXPECT_EQ(content->childCount(), c.rows);
        EXPECT_EQ(offscreen->childCount(), c.poolAfter);
        for (int i = 0; i < content->childCount(); ++i) {
            pf::Node* row = content->childAt(i);
            EXPECT_EQ(row->name(), "PlayerRow");
            // Indexes below present belong to rows that were there before. The later ones came
            // from the pool or the template and must have the position reset and the requested
            // scale.
            if (i >= c.present) { // placed by setupRows
                EXPECT_EQ(row->localPosition(), (pf::Vec3{0, 0, 0}));
                EXPECT_EQ(row->localScale(), (pf::Vec3{2, 2, 1}));
            }
        }
        // When no rows should remain, the first one has gone to the pool as well and there is
        // nothing to compare.
        if (firstRow && c.rows > 0) {
            EXPECT_EQ(content->childAt(0), firstRow) << "rows that stay are reused in place";
        }
        for (pf::Node* row : surplus) {
            EXPECT_EQ(row->parent(), offscreen);
            EXPECT_EQ(row->localPosition(), (pf::Vec3{0, 0, 0}));
        }
    }
}

TEST_F(PooledRows, NewRowsAreCopiesOfTheTemplate)
{
    // The pool is empty, so both rows have to be made from the template.
    screen->setupRows(*content, *rowTemplate, {1, 1, 1}, *offscreen, 2, false);
    ASSERT_EQ(content->childCount(), 2);
    EXPECT_NE(content->childAt(0), rowTemplate);
    EXPECT_EQ(content->childAt(1)->getComponent<pf::Text>()->text(), "QB");
    EXPECT_EQ(rowTemplate->parent(), content->parent()) << "the template itself stays where it is";
}

TEST_F(PooledRows, MoveOffscreenSortsRowsIntoTheirPools)
{
    // Pools are children of the folder, matched by row name. A row whose name has no pool goes to
    // "Misc".
    pf::Node& playerPool = offscreen->addChild("PlayerRow");
    pf::Node& misc = offscreen->addChild("Misc");
    addRows(*content, 2);
    content->addChild("CoachRow").setLocalPosition({0, -200, 0});
    // This row follows the coach's, so sorting has to carry on after a row that went to "Misc".
    addRows(*content, 1);

    screen->moveOffscreen(*content, *offscreen);

    // Moving a row shortens the list being walked. A plain forward index would skip rows, and this
    // count would not reach zero.
    EXPECT_EQ(content->childCount(), 0);
    EXPECT_EQ(playerPool.childCount(), 3);
    ASSERT_EQ(misc.childCount(), 1);
    EXPECT_EQ(misc.childAt(0)->name(), "CoachRow");
    EXPECT_EQ(misc.childAt(0)->localPosition(), (pf::Vec3{0, 0, 0}));
}

TEST_F(PooledRows, ARowWithoutAPoolIsLoggedAndKeptInThePoolFolder)
{
    addRows(*content, 1);
    pf::LogCapture log;
    screen->moveOffscreen(*content, *offscreen);
    EXPECT_EQ(content->childCount(), 0);
    // With neither a pool of its name nor a "Misc" node, the row lands directly in the folder, so
    // it leaves the list without being lost.
    EXPECT_EQ(offscreen->childCount(), 1);
    EXPECT_TRUE(log.contains("no pool for the row \"PlayerRow\""));
}

TEST(ScreensWithoutPrompts, PromptCallsDoNothing)
{
    TestGame game;
    // The node has no "Prompts" child, so the screen ends up without a container.
    TestScreen& plain = game.world.createNode("Canvas").addComponent<TestScreen>();
    game.driver.runFrames(1);
    EXPECT_FALSE(plain.prompts);
    plain.addPrompt("Warn");
    // Unlike an unknown name on a screen that has a container, this must not mark a prompt as open
    // or dim the view, as there is nothing to show.
    plain.openPrompt("Warn", "Leave?");
    EXPECT_TRUE(plain.allPrompts.empty());
    EXPECT_FALSE(plain.promptsOpen);
    EXPECT_FALSE(game.gm().overlayUI->blur->activeSelf());
}

} // namespace
} // namespace gd
