// Components: typed lookup, awake/start/update/destroy and their order.

#include "PlatformTestSupport.h"

#include "platform/Button.h"
#include "platform/Handle.h"
#include "platform/HeadlessDriver.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pf {
namespace {

using test::entriesStartingWith;
using test::Journal;
using test::Recorder;
using test::testAssets;

// Checks how components are found by type and in what order awake, start, update and destroy reach
// them as the driver steps through frames. Recorder components write these calls to a journal, and
// the tests compare its entries with the expected order. Components awake when they are built,
// start in a frame that finds them shown, and get onDestroy at the end of the frame in which their
// node was destroyed, or when the world closes. The two small manager classes give the typed
// lookups a base and a derived type to tell apart.
class Manager : public Component {};
class TeamManager : public Manager {};

class ComponentLifecycle : public testing::Test {
protected:
    // Declared before the world so that it is destroyed after it: recorders still write destroy
    // entries while their world is closing.
    Journal journal;
    World world{testAssets()};
    HeadlessDriver driver{world};

    void SetUp() override { test::registerRecorder(world, journal); }

    // Puts the recorder on a new child of the node, not on the node itself, so r.node() is the
    // probe. Hiding or destroying the host reaches the recorder through its parent.
    Recorder& recorderOn(Node& node)
    {
        EXPECT_TRUE(world.buildLayoutText("Probe [Recorder]", "probe", &node));
        // The layout is built as the newest child, so it is the last one even when the host
        // already has children.
        Node* probe = node.childAt(node.childCount() - 1);
        probe->setName(node.name() + "Probe");
        Recorder* r = probe->getComponent<Recorder>();
        // Set after the build has already awoken the recorder, so it is the later entries, such as
        // start and destroy, that carry the host's name. For a host called Receiver the probe is
        // ReceiverProbe, but the journal reads "destroy:Receiver".
        r->label = node.name();
        return *r;
    }
};

TEST_F(ComponentLifecycle, GetComponentMatchesDerivedTypes)
{
    Node& node = world.createNode("TeamManager");
    TeamManager& teams = node.addComponent<TeamManager>();
    Text& label = node.addComponent<Text>();

    EXPECT_EQ(node.getComponent<TeamManager>(), &teams);
    EXPECT_EQ(node.getComponent<Manager>(), &teams);
    // Both components match the base type; the one added first is returned.
    EXPECT_EQ(node.getComponent<Component>(), &teams);
    EXPECT_EQ(node.getComponent<Text>(), &label);
    EXPECT_EQ(node.getComponent<Button>(), nullptr);
    EXPECT_EQ(node.getComponents<Component>().size(), 2u);
    EXPECT_EQ(&teams.node(), &node);
    EXPECT_EQ(label.typeName(), "Text") << "a registered type added in code knows its name";
    EXPECT_EQ(teams.typeName(), "");
}

TEST_F(ComponentLifecycle, GetComponentInChildrenSearchesDepthFirstAndSkipsHidden)
{
    Node& prompt = world.createNode("WarnPrompt");
    Node& header = prompt.addChild("Header");
    Node& hiddenTitle = header.addChild("Title");
    // The hidden title comes before the message in depth-first order, so the plain search must
    // pass over it, and the search that includes hidden nodes must stop at it.
    hiddenTitle.setActive(false);
    Text& hidden = hiddenTitle.addComponent<Text>();
    Node& content = prompt.addChild("Content");
    Text& message = content.addChild("Message").addComponent<Text>();

    EXPECT_EQ(prompt.getComponentInChildren<Text>(), &message);
    EXPECT_EQ(prompt.getComponentInChildren<Text>(true), &hidden);
    EXPECT_EQ(prompt.getComponentInChildren<Image>(), nullptr);
}

TEST_F(ComponentLifecycle, StartsOnceInCreationOrderBeforeTheFirstUpdate)
{
    // The indent makes TeamManager a child of GameManager. Awake and start both follow the order
    // of the lines, parent before child.
    ASSERT_TRUE(world.buildLayoutText("GameManager [Recorder label=registry]\n"
                                      "  TeamManager [Recorder label=teams]\n"
                                      "ScreenManager [Recorder label=screens]\n",
                                      "startup", nullptr));
    EXPECT_EQ(journal, (Journal{"awake:registry", "awake:teams", "awake:screens"}))
        << "nothing starts before the first frame";
    Recorder* teams = world.find("TeamManager")->getComponent<Recorder>();
    EXPECT_EQ(teams->updates, 0);

    driver.runFrames(3);
    EXPECT_EQ(entriesStartingWith(journal, "start:"),
              (Journal{"start:registry", "start:teams", "start:screens"}));
    EXPECT_TRUE(teams->started());
    EXPECT_EQ(teams->updates, 3) << "started and updated in the same first frame";
}

TEST_F(ComponentLifecycle, AHiddenNodeStartsWhenFirstShownAndIsNotUpdatedWhileHidden)
{
    Node& prompt = world.createNode("LoadingPrompt");
    prompt.setActive(false);
    // Added while the host is already hidden, so the two frames that follow must neither start nor
    // update it.
    Recorder& r = recorderOn(prompt);
    driver.runFrames(2);
    EXPECT_FALSE(r.started());
    EXPECT_EQ(r.updates, 0);

    prompt.setActive(true);
    driver.runFrames(2);
    EXPECT_TRUE(r.started());
    // The first shown frame both starts and updates the recorder and the second updates it again,
    // hence 2.
    EXPECT_EQ(r.updates, 2);

    prompt.setActive(false);
    driver.runFrames(2);
    EXPECT_EQ(r.updates, 2);
    EXPECT_EQ(entriesStartingWith(journal, "start:").size(), 1u);
}

TEST_F(ComponentLifecycle, ComponentsMadeWhileStartingStartInTheSamePass)
{
    Node& screen = world.createNode("RosterScreen");
    Recorder& screenRecorder = recorderOn(screen);
    Node& list = world.createNode("List");
    Recorder* rowRecorder = nullptr;
    // The guard makes one row only. It is built during the updates of frame 1, too late for that
    // frame's starts, so frame 2 starts it and gives it its first update.
    screenRecorder.onUpdate = [&](Recorder&) {
        if (!rowRecorder)
            rowRecorder = &recorderOn(list); // made in update: starts next frame
    };
    driver.runFrames(1);
    ASSERT_NE(rowRecorder, nullptr);
    EXPECT_FALSE(rowRecorder->started());
    driver.runFrames(1);
    EXPECT_TRUE(rowRecorder->started());
    EXPECT_EQ(rowRecorder->updates, 1);
}

TEST_F(ComponentLifecycle, DestroyDuringUpdateStopsUpdatesAndCallsOnDestroyAtTheEndOfTheFrame)
{
    Node& first = world.createNode("Quarterback");
    Recorder& qb = recorderOn(first);
    Node& second = world.createNode("Receiver");
    Recorder& wr = recorderOn(second);
    Handle<Recorder> wrHandle(&wr);
    // One full frame first, so that both recorders are started and updating before the destroying
    // callback is set.
    driver.runFrames(1);
    ASSERT_EQ(wr.updates, 1);

    qb.onUpdate = [&](Recorder& self) {
        // Destroys the probe that holds this recorder, while the Quarterback node stays. The entry
        // still reads "destroy:Quarterback" because it uses the label.
        self.node().destroy(); // itself, mid-update
        second.destroy();      // one that updates later in the same pass
        EXPECT_EQ(entriesStartingWith(journal, "destroy:").size(), 0u) << "not before the end of the frame";
    };
    driver.runFrames(1);
    EXPECT_EQ(entriesStartingWith(journal, "destroy:"), (Journal{"destroy:Quarterback", "destroy:Receiver"}));
    EXPECT_FALSE(wrHandle);
    EXPECT_EQ(world.find("Receiver"), nullptr);
    driver.runFrames(2); // freed: nothing touches them any more (ASan checks)
}

TEST_F(ComponentLifecycle, OnDestroyMayDestroyOtherNodes)
{
    Node& screen = world.createNode("Screen");
    Node& prompts = world.createNode("Prompts");
    Recorder& r = recorderOn(screen);
    recorderOn(prompts);
    // Destroys another node from within onDestroy, that is, while the end of the frame is already
    // working through destroyed nodes.
    struct Cleaner : Component {
        Node* other = nullptr;
        void onDestroy() override { other->destroy(); }
    };
    screen.addComponent<Cleaner>().other = &prompts;
    (void)r;
    driver.runFrames(1);
    screen.destroy();
    // A single frame must deal with both: Screen was destroyed before it, and Prompts joins while
    // Screen's onDestroy calls run.
    driver.runFrames(1);
    EXPECT_EQ(entriesStartingWith(journal, "destroy:"), (Journal{"destroy:Screen", "destroy:Prompts"}));
    EXPECT_TRUE(world.sceneRoots().empty());
}

TEST_F(ComponentLifecycle, EveryComponentGetsOnDestroyWhenTheWorldCloses)
{
    {
        // The inner scope closes this world before the journal is read. No driver steps it, so
        // onDestroy is shown to reach components that never had a frame, including those under a
        // node kept across scenes.
        World closing(testAssets());
        test::registerRecorder(closing, journal);
        Node& manager = closing.createNode("GameManager");
        closing.keepAcrossScenes(manager);
        ASSERT_TRUE(closing.buildLayoutText("SettingsManager [Recorder]", "managers", &manager));
        ASSERT_TRUE(closing.buildLayoutText("Canvas [Recorder]", "screen", nullptr));
    }
    Journal destroyed = entriesStartingWith(journal, "destroy:");
    // Sorted because the test fixes which components are told, not the order in which a closing
    // world tells them.
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (Journal{"destroy:Canvas", "destroy:SettingsManager"}));
}

} // namespace
} // namespace pf
