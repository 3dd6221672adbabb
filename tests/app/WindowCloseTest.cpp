// Closing the game's window: on the hub with unsaved changes it asks with the hub's exit
// warning and stays open until the player answers; elsewhere it closes at once. The back
// key (the window's escape key) is the back action on the hub and on its prompts.

#include "app/game/GameOptions.h"
#include "app/game/WindowClose.h"
#include "hub/Hub.h"

#include "core/GameInfo.h"
#include "core/ScreenManager.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

class WindowClosing : public testing::Test {
protected:
    static void SetUpTestSuite() { shared.load(test::seedOne(1)); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline test::SharedDynasty shared;

    test::HubGame hub{shared.game()};
    pf::World& world() { return shared.game().world; }
    GameInfo& info() { return *shared.game().gm().gameInfo; }

    void SetUp() override
    {
        ASSERT_TRUE(shared.loaded());
        ASSERT_TRUE(hub.open());
        info().touched = true;
    }
    void TearDown() override { info().touched = false; }
};

TEST_F(WindowClosing, TheHubWithNothingUnsavedClosesAtOnce)
{
    info().touched = false;
    game::WindowClose closing;
    EXPECT_TRUE(closing.request(world()));
    EXPECT_EQ(hub.prompt(), "");
}

TEST_F(WindowClosing, UnsavedChangesAskAndAcceptCloses)
{
    game::WindowClose closing;
    EXPECT_FALSE(closing.request(world()));
    EXPECT_EQ(hub.prompt(), "Warn");
    EXPECT_EQ(hub.promptMessage("Warn"), MainGameScreen::exitMessage);
    // The system's quit follows the window's close event: it asks nothing more.
    EXPECT_FALSE(closing.request(world()));
    hub.driver().runFrames(3);
    EXPECT_FALSE(closing.poll(world())) << "the window waits for the answer";
    ASSERT_TRUE(hub.accept("Warn"));
    EXPECT_TRUE(closing.poll(world()));
    // It closes the window rather than leaving for the main menu first.
    hub.driver().runFrames(1);
    EXPECT_EQ(shared.game().screens().currentScreen, "MainGameScreen");
}

TEST_F(WindowClosing, AJobOfTheHubHoldsTheCloseUntilItEnds)
{
    game::WindowClose closing;
    hub.hub()->updating = true; // as while a calendar step runs
    EXPECT_FALSE(closing.request(world()));
    EXPECT_FALSE(closing.poll(world()));
    EXPECT_EQ(hub.prompt(), "");
    hub.hub()->updating = false;
    EXPECT_FALSE(closing.poll(world()));
    EXPECT_EQ(hub.prompt(), "Warn") << "once the job is done the close asks";
    ASSERT_TRUE(hub.cancel("Warn"));
    EXPECT_FALSE(closing.poll(world()));
}

TEST_F(WindowClosing, OtherScreensCloseAtOnce)
{
    ASSERT_TRUE(shared.game().visit("RosterScreen"));
    game::WindowClose closing;
    EXPECT_TRUE(closing.request(world()));
}

// Its own dynasty: the hub's accept at the end leaves for the main menu, which puts the
// default league back.
TEST(WindowClosingAnswered, CancelOrTheBackKeyStaysAndTheHubsOwnWarningComesBack)
{
    test::TestGame game;
    ASSERT_TRUE(test::loadSeededDynasty(game, test::seedOne(1)));
    test::HubGame hub{game};
    ASSERT_TRUE(hub.open());
    game.gm().gameInfo->touched = true;
    pf::World& world = game.world;
    game::WindowClose closing;
    ASSERT_FALSE(closing.request(world));
    ASSERT_TRUE(hub.cancel("Warn"));
    EXPECT_FALSE(closing.poll(world));
    EXPECT_FALSE(closing.asking());
    EXPECT_EQ(hub.prompt(), "");

    ASSERT_FALSE(closing.request(world));
    hub.driver().pressBack();
    hub.driver().runFrames(1);
    EXPECT_FALSE(closing.poll(world));
    EXPECT_FALSE(closing.asking());
    EXPECT_EQ(hub.prompt(), "");
    EXPECT_EQ(game.screens().currentScreen, "MainGameScreen");

    // The back key on the hub asks again, and its accept leaves for the main menu as before.
    hub.driver().pressBack();
    hub.driver().runFrames(1);
    ASSERT_EQ(hub.prompt(), "Warn");
    EXPECT_FALSE(closing.poll(world));
    ASSERT_TRUE(hub.accept("Warn"));
    hub.driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen");
}

TEST(WindowWithoutDisplay, SaysSoInOneLineAndNamesTheHeadlessTool)
{
    const std::string line = game::noDisplayMessage();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("display"), std::string::npos);
    EXPECT_NE(line.find("gridiron-sim"), std::string::npos);
}

TEST(WindowWithoutDisplay, TheEnvironmentTellsWhetherThereIsOne)
{
    struct Case {
        const char* display;
        const char* wayland;
        const char* driver;
        bool missing;
    };
    for (const Case& c : {Case{nullptr, nullptr, nullptr, true}, Case{"", "", "", true},
                          Case{":99", nullptr, nullptr, false}, Case{nullptr, "wayland-0", nullptr, false},
                          Case{nullptr, nullptr, "kmsdrm", false}}) {
        const auto env = [&](const char* name) -> const char* {
            const std::string n = name;
            return n == "DISPLAY" ? c.display : n == "WAYLAND_DISPLAY" ? c.wayland : n == "SDL_VIDEODRIVER" ? c.driver : nullptr;
        };
        EXPECT_EQ(game::noDisplayIn(env), c.missing) << (c.display ? c.display : "-") << (c.wayland ? c.wayland : "-")
                                                       << (c.driver ? c.driver : "-");
    }
}

} // namespace
} // namespace gd
