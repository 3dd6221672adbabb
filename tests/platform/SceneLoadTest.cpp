// Scene loads: persistence, the scene-changed event and its timing, bad layouts.

#include "PlatformTestSupport.h"

#include "platform/Handle.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

using test::entriesStartingWith;
using test::Journal;
using test::testAssets;

// Loads scenes and checks what survives, what is destroyed and in which order components and
// listeners hear of it. loadScene checks the layout and notes the request; the change itself comes
// at the end of a frame. Then the old scene is destroyed, the new one wakes, the listeners are
// told, and start follows in the next frame. Recorder components write these steps into the
// journal. The journal is declared before the world so that it outlives the recorders, which may
// still write to it while the world is torn down.
class SceneLoad : public testing::Test {
protected:
    Journal journal;
    World world{testAssets()};
    HeadlessDriver driver{world};

    // Must come before the first load, because the test scenes use Recorder and a layout with an
    // unknown component type is refused.
    void SetUp() override { test::registerRecorder(world, journal); }

    // A failed ASSERT in here ends only this helper, not the test that called it.
    void openMenu()
    {
        ASSERT_TRUE(world.loadScene("TestMenu"));
        driver.runFrames(2); // loaded at the end of the first, started in the second
        ASSERT_EQ(world.sceneName(), "TestMenu");
    }
};

TEST_F(SceneLoad, TheRegistrySurvivesWhileTheOldScreenIsGone)
{
    Node& manager = world.createNode("GameManager");
    // Keeping a root keeps its children too, which is why ScreenManager is still there below.
    world.keepAcrossScenes(manager);
    Node& screens = manager.addChild("ScreenManager");
    openMenu();
    // A handle turns false once its node is destroyed, so it can be tested after the load, where a
    // plain pointer would dangle.
    Handle<Node> title(world.find("Canvas/Title"));
    ASSERT_TRUE(title);

    ASSERT_TRUE(world.loadScene("TestRoster"));
    EXPECT_EQ(world.sceneName(), "TestMenu") << "a load takes effect at the end of the frame";
    EXPECT_TRUE(title);
    driver.runFrames(1);

    EXPECT_EQ(world.sceneName(), "TestRoster");
    EXPECT_FALSE(title);
    EXPECT_EQ(world.find("PlayButton"), nullptr);
    EXPECT_EQ(world.find("Canvas/Title")->getComponent<Text>()->text(), "Roster");
    EXPECT_EQ(world.find("GameManager"), &manager);
    EXPECT_EQ(manager.child("ScreenManager"), &screens);
    // The kept GameManager is not counted among the scene's roots.
    EXPECT_EQ(world.sceneRoots().size(), 1u);
    EXPECT_EQ(entriesStartingWith(journal, "destroy:"), (Journal{"destroy:menu"}));
}

TEST_F(SceneLoad, SceneChangedFiresOnceAfterTheNewSceneWakesAndBeforeItStarts)
{
    openMenu();
    // Drops the menu's own awake and start, so the journal shows the change of scene alone.
    journal.clear();
    int calls = 0;
    world.addSceneChangedListener([&](const std::string& from, const std::string& to) {
        ++calls;
        journal.push_back("changed:" + from + "->" + to);
    });

    ASSERT_TRUE(world.loadScene("TestRoster"));
    // One frame would do for the change; the others let start run and would show an event fired
    // twice.
    driver.runFrames(3);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(journal, (Journal{"destroy:menu", "awake:roster", "changed:TestMenu->TestRoster", "start:roster"}));
}

TEST_F(SceneLoad, TheFirstLoadReportsTheEmptySceneAsTheOldOne)
{
    std::string seen;
    // The brackets make the empty name of the old scene visible.
    world.addSceneChangedListener([&](const std::string& from, const std::string& to) { seen = "[" + from + "]->" + to; });
    openMenu();
    EXPECT_EQ(seen, "[]->TestMenu");
}

TEST_F(SceneLoad, ARemovedListenerIsNotCalled)
{
    int first = 0;
    int second = 0;
    int secondId = 0;
    // Listeners run in the order they were added, so this one removes the second in the middle of
    // the same round. It captures secondId by reference, because the id is known only after the
    // next call.
    world.addSceneChangedListener([&](const std::string&, const std::string&) {
        ++first;
        world.removeSceneChangedListener(secondId); // before it would have run
    });
    secondId = world.addSceneChangedListener([&](const std::string&, const std::string&) { ++second; });
    openMenu();
    ASSERT_TRUE(world.loadScene("TestRoster"));
    driver.runFrames(1);
    // Two loads, two calls. The second one removes an id that is already gone, which does no harm.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST_F(SceneLoad, ABadOrMissingLayoutIsRefusedAndTheSceneStays)
{
    openMenu();
    struct Case {
        const char* scene;
        const char* message;
    };
    for (const Case& c : {Case{"TestBroken", "TestBroken.layout:4: unknown component type 'Scoreboard'"},
                          Case{"NoSuchScreen", "missing asset: "},
                          Case{"../TestMenu", "bad asset name"}}) {
        LogCapture capture;
        EXPECT_FALSE(world.loadScene(c.scene)) << c.scene;
        EXPECT_TRUE(capture.contains(c.message)) << c.scene;
        // A refused request leaves nothing waiting, so the frame below has no change to make.
        EXPECT_FALSE(world.sceneLoadPending());
    }
    driver.runFrames(1);
    EXPECT_EQ(world.sceneName(), "TestMenu");
    EXPECT_NE(world.find("PlayButton"), nullptr);
}

TEST_F(SceneLoad, TheLastRequestOfAFrameWins)
{
    openMenu();
    ASSERT_TRUE(world.loadScene("TestRoster"));
    // Replaces the request for TestRoster, even though TestMenu is the scene already open.
    ASSERT_TRUE(world.loadScene("TestMenu"));
    driver.runFrames(1);
    EXPECT_EQ(world.sceneName(), "TestMenu");
    EXPECT_EQ(entriesStartingWith(journal, "awake:roster").size(), 0u)
        << "the replaced request never woke its components";
}

TEST_F(SceneLoad, ALoadAskedForDuringTheChangeWaitsForTheNextFrame)
{
    openMenu();
    // The test of the name matters: without it the change to TestMenu would ask for another load.
    world.addSceneChangedListener([&](const std::string&, const std::string& to) {
        if (to == "TestRoster")
            world.loadScene("TestMenu");
    });
    ASSERT_TRUE(world.loadScene("TestRoster"));
    driver.runFrames(1);
    EXPECT_EQ(world.sceneName(), "TestRoster");
    // The request made inside the listener was held over, so it takes this second frame to carry
    // it out.
    driver.runFrames(1);
    EXPECT_EQ(world.sceneName(), "TestMenu");
}

TEST_F(SceneLoad, NodesMovedUnderAKeptRootSurviveTheLoad)
{
    // The way screens move their prompt container under the persistent overlay.
    Node& overlay = world.createNode("Overlay");
    world.keepAcrossScenes(overlay);
    Node& holder = overlay.addChild("Prompts");
    openMenu();
    Node* menu = world.find("Canvas/Menu");
    ASSERT_NE(menu, nullptr);
    Handle<Node> prompts(&menu->addChild("Prompts"));
    // Menu goes away with its scene, but the moved node now belongs to the kept root and takes
    // over its persistence.
    ASSERT_TRUE(prompts->setParent(&holder));

    ASSERT_TRUE(world.loadScene("TestRoster"));
    driver.runFrames(1);
    EXPECT_TRUE(prompts);
    EXPECT_TRUE(prompts->persistent());
}

TEST_F(SceneLoad, BuildLayoutAddsASubtreeUnderAParentAtOnce)
{
    Node& overlay = world.createNode("Overlay");
    // No frame is run: unlike loadScene, the nodes are there when the call returns.
    ASSERT_TRUE(world.buildLayout("TestRoster", &overlay));
    EXPECT_NE(overlay.find("Canvas/BackButton"), nullptr);
    EXPECT_EQ(world.sceneName(), "") << "building a layout is not a scene load";
}

} // namespace
} // namespace pf
