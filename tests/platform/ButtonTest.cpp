// Buttons and the listeners that change the screen under their own feet.

#include "PlatformTestSupport.h"

#include "platform/Button.h"
#include "platform/Handle.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

using test::Journal;
using test::testAssets;

// Clicks buttons by path through the headless driver, or directly with click(), and checks which
// listeners run while listeners clear their own list, destroy rows or ask for another scene. SetUp
// puts the menu scene in place, and the roster tests then fill it with copied rows. A click works
// through the listeners present when it began, while a scene change asked for by a listener waits
// for a later frame.
class Buttons : public testing::Test {
protected:
    Journal journal;
    World world{testAssets()};
    HeadlessDriver driver{world};

    void SetUp() override
    {
        test::registerRecorder(world, journal);
        // A fatal failure here keeps the test body from running, so the bodies can use the nodes
        // they look up in this scene.
        ASSERT_TRUE(world.loadScene("TestMenu"));
        driver.runFrames(1);
    }

    // Fills the roster with `count` rows copied from the template.
    std::vector<Node*> fillRoster(int count)
    {
        Node* rowTemplate = world.sceneRoots()[0]->find("Offscreen/PlayerRow");
        Node* roster = world.find("Canvas/Roster");
        std::vector<Node*> rows;
        for (int i = 0; i < count; ++i) {
            Node* row = world.copy(*rowTemplate, roster);
            // Distinct names let a test pick one row by its path: a count of 3 gives Row0, Row1
            // and Row2.
            row->setName("Row" + formatInt(i));
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(Buttons, ListenersRunInTheOrderAdded)
{
    Button* play = world.find("Canvas/PlayButton")->getComponent<Button>();
    std::string order;
    play->addListener([&] { order += "a"; });
    play->addListener([&] { order += "b"; });
    EXPECT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(order, "ab");
    play->removeAllListeners();
    // True even with no listeners left: the result says that an active button was clicked, not
    // that something ran.
    EXPECT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(order, "ab");
}

TEST_F(Buttons, DisabledHiddenOrMissingButtonsDoNotClick)
{
    Node* playNode = world.find("Canvas/PlayButton");
    Button* play = playNode->getComponent<Button>();
    int clicks = 0;
    play->addListener([&] { ++clicks; });

    play->setInteractable(false);
    LogCapture capture;
    EXPECT_FALSE(driver.click("Canvas/PlayButton"));
    play->setInteractable(true);
    playNode->setActive(false);
    EXPECT_FALSE(driver.click("Canvas/PlayButton"));
    // The button refuses by itself when its node is hidden, so the rule also holds for callers
    // that bypass the driver.
    EXPECT_FALSE(play->click());
    EXPECT_FALSE(driver.click("Canvas/Title")) << "no button there";
    EXPECT_FALSE(driver.click("Canvas/NoSuchButton"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(capture.contains("click: no active button at 'Canvas/NoSuchButton'"));
}

TEST_F(Buttons, AListenerMayRemoveItsOwnListenersAndTheClickFinishes)
{
    Button* play = world.find("Canvas/PlayButton")->getComponent<Button>();
    std::string order;
    // The first click appends a, swaps the list for one holding only the c listener, and still
    // appends b. The second click finds only c, which gives "abc".
    play->addListener([&] {
        order += "a";
        play->removeAllListeners();
        play->addListener([&] { order += "c"; });
    });
    play->addListener([&] { order += "b"; });
    EXPECT_TRUE(play->click());
    EXPECT_EQ(order, "ab") << "the click runs the listeners present when it began";
    EXPECT_TRUE(play->click());
    EXPECT_EQ(order, "abc");
}

TEST_F(Buttons, ARowButtonThatDestroysItsRowAndLoadsASceneIsSafe)
{
    std::vector<Node*> rows = fillRoster(3);
    Handle<Node> middle(rows[1]);
    Button* cut = rows[1]->getComponent<Button>();
    bool ranAfter = false;
    cut->addListener([&] {
        Node& row = cut->node();
        row.destroy();
        cut->removeAllListeners();
        ASSERT_TRUE(world.loadScene("TestRoster"));
        // The button and its row are still there to read until the end of the frame.
        EXPECT_EQ(row.child("Grade")->getComponent<Text>()->text(), "A+");
    });
    // Added after the destroying listener, so it shows that the click carries on once the row is
    // destroyed and the list cleared.
    cut->addListener([&] { ranAfter = true; });

    EXPECT_TRUE(driver.click("Canvas/Roster/Row1"));
    EXPECT_TRUE(ranAfter);
    EXPECT_FALSE(middle);
    EXPECT_EQ(world.find("Row1"), nullptr);
    EXPECT_NE(world.find("Row2"), nullptr) << "the scene changes at the end of the frame";
    driver.runFrames(2);
    EXPECT_EQ(world.sceneName(), "TestRoster");
    EXPECT_EQ(world.find("Row0"), nullptr);
}

TEST_F(Buttons, ARowButtonClickedDuringAFrameCanDestroyTheWholeList)
{
    std::vector<Node*> rows = fillRoster(4);
    Node* roster = world.find("Canvas/Roster");
    // Clicks from inside update(), so the rows are destroyed while the frame's update pass is
    // under way. The target is cleared after one click because its button does not outlive the
    // rows, and later frames must not use the pointer.
    struct Tapper : Component {
        Button* target = nullptr;
        void update() override
        {
            if (target) {
                target->click();
                target = nullptr;
            }
        }
    };
    Button* last = rows[3]->getComponent<Button>();
    last->addListener([&] {
        // The loop ends only because destroy() takes a child out of the roster's count at once,
        // even though the node itself stays readable until the end of the frame.
        while (roster->childCount() > 0)
            roster->childAt(0)->destroy();
    });
    roster->addComponent<Tapper>().target = last;
    driver.runFrames(3);
    EXPECT_EQ(roster->childCount(), 0);
}

} // namespace
} // namespace pf
