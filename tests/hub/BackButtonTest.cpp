// Every season screen's back button goes back along the navigator's history.

#include "HubScreens.h"

#include "core/ScreenManager.h"

namespace gd {
namespace {

class SeasonScreensBack : public testing::Test {
protected:
    static void SetUpTestSuite() { shared.load(SeededDynasty::at(1, 15)); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline test::SharedDynasty shared;
};

TEST_F(SeasonScreensBack, TheBackButtonReturnsToTheScreenBefore)
{
    ASSERT_TRUE(shared.loaded());
    test::TestGame& game = shared.game();
    for (const char* scene : {"MVPWatchScreen", "WeeklyScreen", "YearlyAwardScreen", "BowlScreen", "CustomSchedule"}) {
        SCOPED_TRACE(scene);
        const std::string before = scene == std::string("BowlScreen") ? "MVPWatchScreen" : "BowlScreen";
        ASSERT_TRUE(test::openScreen(game, before));
        ASSERT_TRUE(game.visit(scene));
        // A first visit may open the screen's help; it holds the input until closed.
        if (game.world.find(test::promptsPath + "HelpPrompt")) {
            ASSERT_TRUE(game.driver.click(test::promptsPath + "HelpPrompt/Footer/AcceptButton"));
        }
        ASSERT_TRUE(game.driver.click("Canvas/" + std::string(scene) + "/Header/BackButton"));
        game.driver.runFrames(2);
        EXPECT_EQ(game.world.sceneName(), before);
    }
}

} // namespace
} // namespace gd
