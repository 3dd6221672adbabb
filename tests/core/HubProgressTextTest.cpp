// The hub's progress text: jobs publish it through the navigator while the hub
// lives, the hub copies it into its "Wait" prompt each frame.

#include "core/CustomThread.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/ScreenManager.h"
#include "core/ThreadManager.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "support/StandInScreens.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace gd {
namespace {

using namespace std::chrono_literals;
using test::TestGame;
using test::TestHub;

class HubProgressText : public testing::Test {
protected:
    // The hub is entered from the menu, and the last check makes sure the navigator has found it:
    // texts published before that would be dropped. A failed assertion here keeps the test body
    // from running.
    void SetUp() override
    {
        ASSERT_TRUE(game.visit("MainMenuScreen"));
        ASSERT_TRUE(game.visit("MainGameScreen"));
        ASSERT_NE(hub(), nullptr);
        ASSERT_EQ(sm().mgs.get(), hub());
    }

    ScreenManager& sm() { return game.screens(); }
    ThreadManager& jobs() { return *game.gm().threadManager; }
    TestHub* hub() { return game.screen<TestHub>("MainGameScreen"); }
    // Reads the label inside the prompt, so it sees what the hub copied there and not what was
    // last published.
    std::string shown()
    {
        pf::Node* status = hub()->getPrompt("Wait")->find("Content/Status");
        return status->getComponent<pf::Text>()->text();
    }

    TestGame game{TestGame::Scenes::WithTestScreens};
};

TEST_F(HubProgressText, TwoTextsInOneFrameShowOnlyTheSecond)
{
    hub()->openPrompt("Wait", "");
    // No frame runs between the two calls, so the second text overwrites the first before the hub
    // copies anything.
    sm().setWaitStatus("Simulating Army vs Navy...");
    sm().setWaitStatus("Simulating Ohio State vs Michigan...");
    game.driver.runFrames(1);
    EXPECT_EQ(shown(), "Simulating Ohio State vs Michigan...");
}

TEST_F(HubProgressText, OnlyShownWhileWaitIsTheHubsPrompt)
{
    sm().setWaitStatus("Simulating recruiting for Texas Longhorns");
    game.driver.runFrames(1);
    // The text waits in the hub's cell while no prompt is open; opening "Wait" and running one
    // frame is enough to show it, without publishing it again.
    EXPECT_EQ(shown(), "");
    hub()->openPrompt("Wait", "");
    game.driver.runFrames(1);
    EXPECT_EQ(shown(), "Simulating recruiting for Texas Longhorns");
}

TEST_F(HubProgressText, AJobsTextsReachTheWaitPrompt)
{
    // The week's job writes a text before every game while the main thread copies them.
    hub()->openPrompt("Wait", "");
    ScreenManager* screens = &sm();
    bool reported = false;
    // The first function does the work and its result is handed to the second, which is how
    // reported becomes true.
    jobs().addThread(std::make_unique<CustomThread>(
        [screens] {
            for (int game = 1; game <= 400; ++game)
                screens->setWaitStatus("Simulating game " + formatInt(game) + "...");
            screens->setWaitStatus("Updating rankings");
            return true;
        },
        [&reported](bool ok) { reported = ok; }));
    ASSERT_TRUE(jobs().runUntilIdle(game.driver, 30s));
    EXPECT_TRUE(reported);
    // The job may write its last text after the hub's copy in the final frame of the wait, so one
    // more frame is needed.
    game.driver.runFrames(1);
    EXPECT_EQ(shown(), "Updating rankings");
}

TEST_F(HubProgressText, LeavingTheHubWhileAJobWritesDropsItsTexts)
{
    hub()->openPrompt("Wait", "");
    ScreenManager* screens = &sm();
    // Shared by the job and this thread, hence atomic. The job holds references to these locals,
    // so it must have ended before the test returns; stop and the final wait see to that.
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    jobs().addThread(std::make_unique<CustomThread>(
        [screens, &stop, &written] {
            while (!stop.load()) {
                screens->setWaitStatus("Simulating game " + formatInt(written.load()) + "...");
                ++written;
                std::this_thread::yield();
            }
            return true;
        },
        nullptr));
    // Makes sure the job is in the middle of writing when the hub goes away.
    while (written.load() < 50)
        std::this_thread::yield();
    ASSERT_TRUE(game.visit("RosterScreen"));
    EXPECT_FALSE(sm().mgs);
    EXPECT_EQ(sm().waitStatusCell(), nullptr);
    const int atLeaving = written.load();
    while (written.load() < atLeaving + 50)
        std::this_thread::yield(); // the job goes on writing with no hub to show it
    stop = true;
    EXPECT_TRUE(jobs().runUntilIdle(game.driver, 10s));
}

TEST_F(HubProgressText, WithoutAHubTextsAreDropped)
{
    ASSERT_TRUE(game.visit("RosterScreen"));
    // With no hub there is no cell to hold the text, and it is not kept for later: the hub entered
    // next starts with an empty status.
    sm().setWaitStatus("Simulating Army vs Navy...");
    ASSERT_TRUE(game.visit("MainGameScreen"));
    hub()->openPrompt("Wait", "");
    game.driver.runFrames(1);
    EXPECT_EQ(shown(), "");
}

TEST_F(HubProgressText, ANewHubGetsTheTextsAfterComingBack)
{
    // Holding the old cell keeps it alive after its hub is gone. The new cell then cannot reuse
    // its address, and the old one can still be read at the end.
    std::shared_ptr<pf::TextCell> oldCell = sm().waitStatusCell();
    ASSERT_TRUE(game.visit("RosterScreen"));
    ASSERT_TRUE(game.visit("MainGameScreen"));
    EXPECT_EQ(sm().mgs.get(), hub());
    EXPECT_NE(sm().waitStatusCell(), oldCell);
    hub()->openPrompt("Wait", "");
    sm().setWaitStatus("Simulating Alabama vs Auburn...");
    game.driver.runFrames(1);
    EXPECT_EQ(shown(), "Simulating Alabama vs Auburn...");
    // The text published for the new hub must not reach the cell of the old one.
    EXPECT_EQ(oldCell->get(), "");
}

} // namespace
} // namespace gd
