// The open prompt holds the input focus: controls outside it ignore the user.

#include "PlatformTestSupport.h"

#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// These tests check which controls react to simulated input while a modal node is set on the
// world. The screen has two roots: Canvas with one control of each kind, and Overlay with a prompt
// that holds its own button. Setting WarnPrompt as the modal node makes the driver's actions on
// Canvas return false and change nothing, while the prompt's button still works. Clearing the
// modal node or destroying it gives input back to Canvas. The listeners added in SetUp count the
// clicks that got through.
constexpr std::string_view kScreen =
    "Canvas\n"
    "  PlayButton [Button]\n"
    "  Sort [Dropdown options=\"OVR|SPD\"]\n"
    "  Autosave [Toggle]\n"
    "  Calls [Slider maxValue=10]\n"
    "Overlay\n"
    "  Blur [Image color=#00000080]\n"
    "  Prompts\n"
    "    WarnPrompt\n"
    "      Footer\n"
    "        AcceptButton [Button]\n";

class InputFocus : public testing::Test {
protected:
    World world{test::testAssets()};
    HeadlessDriver driver{world};
    int plays = 0;
    int accepts = 0;

    void SetUp() override
    {
        ASSERT_TRUE(world.buildLayoutText(kScreen, "Focus.layout", nullptr));
        // Components start in a frame, so one is run before the tests touch the controls.
        driver.runFrames(1);
        world.find("PlayButton")->getComponent<Button>()->addListener([this] { ++plays; });
        world.find("AcceptButton")->getComponent<Button>()->addListener([this] { ++accepts; });
    }
};

TEST_F(InputFocus, OnlyControlsInsideTheOpenPromptTakeInput)
{
    world.setModalNode(world.find("WarnPrompt"));
    LogCapture capture;
    // Each driver call reports through its result whether the input was accepted. The values read
    // further down confirm that a refused call left the control unchanged.
    EXPECT_FALSE(driver.click("Canvas/PlayButton"));
    EXPECT_FALSE(driver.choose("Canvas/Sort", 1));
    EXPECT_FALSE(driver.toggle("Canvas/Autosave"));
    EXPECT_FALSE(driver.dragSlider("Canvas/Calls", 5));
    EXPECT_TRUE(driver.click("AcceptButton"));
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(world.find("Sort")->getComponent<Dropdown>()->value(), 0);
    EXPECT_FALSE(world.find("Autosave")->getComponent<Toggle>()->isOn());
    EXPECT_EQ(world.find("Calls")->getComponent<Slider>()->value(), 0);

    // The focus is still on the prompt here. Setting a value directly does not pass through the
    // input check, so the dropdown changes all the same.
    world.find("Sort")->getComponent<Dropdown>()->setValue(1);
    EXPECT_EQ(world.find("Sort")->getComponent<Dropdown>()->value(), 1) << "code is not input";

    world.setModalNode(nullptr);
    EXPECT_TRUE(driver.click("Canvas/PlayButton"));
    EXPECT_EQ(plays, 1);
}

TEST_F(InputFocus, TheFocusLiftsWhenThePromptIsDestroyed)
{
    world.setModalNode(world.find("WarnPrompt"));
    world.find("WarnPrompt")->destroy();
    // No frame runs after destroy(), so the world must stop reporting the node at once and not at
    // the next tick.
    EXPECT_EQ(world.modalNode(), nullptr);
    EXPECT_TRUE(driver.click("Canvas/PlayButton"));
}

TEST_F(InputFocus, AnAcceptThatClosesThePromptAndDropsItsListenersIsSafe)
{
    Button* accept = world.find("AcceptButton")->getComponent<Button>();
    Button* play = world.find("PlayButton")->getComponent<Button>();
    world.setModalNode(world.find("WarnPrompt"));
    // Drops the listener from SetUp, which would also count and bring accepts to 2.
    accept->removeAllListeners();
    // The listener removes itself while click() is still calling it, then goes on to use its
    // captures. The callable therefore has to stay alive until the call returns, even though the
    // button's list is already empty.
    accept->addListener([&] {
        accept->removeAllListeners(); // the prompt is reused: it sheds its accept action
        world.setModalNode(nullptr);
        world.find("Overlay/Prompts/WarnPrompt")->setActive(false);
        ++accepts;
    });
    EXPECT_TRUE(accept->click());
    EXPECT_EQ(accept->listenerCount(), 0);
    // The listener cleared the modal node, so a button on Canvas accepts a click again with no
    // frame in between.
    EXPECT_TRUE(play->click());
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(plays, 1);
}

} // namespace
} // namespace pf
