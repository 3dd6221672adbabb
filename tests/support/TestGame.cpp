/*
 * Starts a headless game in the constructor and moves it from screen to screen for the tests. The
 * chosen scenes decide the assets, the world reads its scenes from them, and the registry is then
 * looked up in the started first scene. Scene loads take effect over two frames, so both the
 * constructor and visit run those frames before anything touches the new screen.
 */
#include "support/TestGame.h"

#include "core/ScreenManager.h"
#include "platform/Node.h"
#include "screens/Components.h"
#include "support/StandInScreens.h"

#include <gtest/gtest.h>

namespace gd::test {
namespace {

MergedAssets assetsFor(TestGame::Scenes scenes)
{
    switch (scenes) {
    case TestGame::Scenes::WithTestScreens:
        return MergedAssets(GRIDIRON_TEST_DATA "/layouts");
    case TestGame::Scenes::WithSceneStandIns:
        return MergedAssets(GRIDIRON_TEST_DATA "/scenes", MergedAssets::Overlay::FillGaps);
    case TestGame::Scenes::Shipped:
        break;
    }
    return MergedAssets();
}

} // namespace

TestGame::TestGame(Scenes scenes) : assets_(assetsFor(scenes)), world(assets_.assets())
{
    // Both registrations come before the first loadScene, since scenes name their components by
    // these strings.
    registerGameComponents(world.registry());
    registerStandInScreens(world.registry());
    EXPECT_TRUE(world.loadScene("Initial"));
    driver.runFrames(2); // the scene is attached at the end of the first frame, started in the second
    pf::Node* registry = world.find("GameManager");
    gm_ = registry ? registry->getComponent<GameManager>() : nullptr;
    if (!gm_ || !gm_->ready()) {
        ADD_FAILURE() << "the registry did not start";
        static GameManager* none = nullptr;
        gm_ = gm_ ? gm_ : none;
    }
}

ScreenManager& TestGame::screens()
{
    return *gm().screenManager;
}

bool TestGame::visit(const std::string& screen)
{
    const bool loaded = screens().loadScene(screen);
    driver.runFrames(2);
    return loaded;
}

} // namespace gd::test
