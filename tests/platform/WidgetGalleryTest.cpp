// The widget gallery, driven headless through every control as a user would.

#include "PlatformTestSupport.h"

#include "platform/Button.h"
#include "platform/HeadlessDriver.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Text.h"
#include "platform/WidgetGallery.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// Loads the gallery scene into a World without a display, operates its controls through
// HeadlessDriver and reads the outcome mostly from the text of one status node. gtest builds a new
// fixture for each test, so click counts, theme and open prompts do not carry over from one test
// to the next. SetUp registers the gallery, loads the scene and runs two frames before the test
// body acts. The tests then cover the controls in turn, the modal prompt's hold on input, and what
// a theme change may recolour.
class Gallery : public testing::Test {
protected:
    World world; // the game's own assets
    HeadlessDriver driver{world};
    WidgetGallery* gallery = nullptr;

    void SetUp() override
    {
        registerWidgetGallery(world.registry());
        // The capture spans the load and the first two frames, and a single logged line fails the
        // check. Calling front() in the message is fine because gtest evaluates it only on
        // failure, when there is at least one line.
        LogCapture capture;
        ASSERT_TRUE(world.loadScene("WidgetGallery"));
        driver.runFrames(2);
        EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
        gallery = world.find("Canvas")->getComponent<WidgetGallery>();
        ASSERT_NE(gallery, nullptr);
    }
    std::string status() { return world.find("Canvas/Status")->getComponent<Text>()->text(); }
};

TEST_F(Gallery, EveryControlAnswers)
{
    struct Step {
        std::function<bool(HeadlessDriver&)> act;
        std::string status;
    };
    // The steps share one world and run in this order. The (1) is a click count, so it holds only
    // for the first click. Reorder takes indexes from zero while the text counts slots from one:
    // index 3 reads as slot 4.
    const std::vector<Step> steps = {
        {[](auto& d) { return d.click("Canvas/Buttons/AcceptButton"); }, "AcceptButton clicked (1)"},
        {[](auto& d) { return d.choose("Canvas/FormationRow/Formation", 3); }, "Formation: Spread"},
        {[](auto& d) { return d.type("Canvas/NameRow/CoachName", "Coach Dell"); }, "Coach: Coach Dell"},
        {[](auto& d) { return d.dragSlider("Canvas/TimeRow/TimeSlider", 25); }, "Time set to 25 min"},
        {[](auto& d) { return d.toggle("Canvas/AutoSaveRow/AutoSave"); }, "Autosave on"},
        {[](auto& d) { return d.pickColor("Canvas/ColorRow/TeamColor", Color{255, 0, 0, 255}); }, "Team colour #FF0000"},
        {[](auto& d) { return d.reorder("DepthChart", 0, 3); }, "Harmon moved to slot 4"},
        {[](auto& d) { return d.click("Canvas/Actions/ThemeButton"); }, "Theme: Dark"},
        {[](auto& d) { return d.click("Canvas/Actions/ConfettiButton"); }, "Confetti!"},
        {[](auto& d) { return d.click("Canvas/Actions/LinkButton"); }, "Opened https://gridiron-dynasty.example/forum"},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(step.act(driver)) << step.status;
        // Compared before the next frame runs, so a control has to set the status within the
        // action itself.
        EXPECT_EQ(status(), step.status);
        driver.runFrames(1);
    }
    // The theme step comes after the colour step, so this also shows that switching to Dark leaves
    // the picked red in place.
    EXPECT_EQ(world.find("Canvas/ColorRow/Swatch")->getComponent<Image>()->color(), (Color{255, 0, 0, 255}));
    EXPECT_EQ(world.links().opened().size(), 1u);
    EXPECT_FALSE(world.links().launching()) << "headless: recorded only";

    EXPECT_FALSE(world.find("Confetti1")->getComponent<ParticleSystem>()->particles().empty()) << "it falls";
    // Unlike the steps above, the page change gets 30 frames before its status is read.
    ASSERT_TRUE(driver.swipe("Pages", 0.5f));
    driver.runFrames(30);
    EXPECT_EQ(status(), "Page 2");

    driver.runFrames(200); // the fade holder's event swaps its card's text at each midpoint
    EXPECT_GE(world.find("FadeCard")->getComponent<GalleryFadeCard>()->swaps(), 1);
    EXPECT_TRUE(world.find("Confetti1")->getComponent<ParticleSystem>()->particles().empty())
        << "the confetti stopped after its three seconds";
}

TEST_F(Gallery, ThePromptTakesTheFocusUntilClosed)
{
    ASSERT_TRUE(driver.click("Canvas/Actions/PromptButton"));
    EXPECT_EQ(world.modalNode(), world.find("Overlay/Prompt"));
    LogCapture capture;
    // The click must report failure and also leave the count at zero.
    EXPECT_FALSE(driver.click("Canvas/Buttons/AcceptButton")) << "behind the blur";
    EXPECT_EQ(gallery->acceptClicks(), 0);
    driver.pressBack();
    driver.runFrames(1);
    EXPECT_EQ(status(), "Back key closed the prompt");
    EXPECT_EQ(world.modalNode(), nullptr);
    EXPECT_EQ(world.find("Overlay/Blur"), nullptr) << "hidden again";

    // The second opening shows that closing with Back leaves the prompt usable, and the last click
    // that OK gives input back to the canvas.
    ASSERT_TRUE(driver.click("Canvas/Actions/PromptButton"));
    ASSERT_TRUE(driver.click("Overlay/Prompt/Footer/OkButton"));
    EXPECT_EQ(status(), "Prompt accepted");
    EXPECT_TRUE(driver.click("Canvas/Buttons/AcceptButton"));
}

TEST_F(Gallery, TheAcceptButtonKeepsItsColourInBothThemes)
{
    Node* accept = world.find("Canvas/Buttons/AcceptButton");
    const Color pink = *Color::parse("#E0218A");
    EXPECT_EQ(accept->getComponent<Image>()->color(), pink);
    const Color lightBackground = world.find("Canvas")->getComponent<Image>()->color();
    world.themes().activate("Theme", "Dark");
    EXPECT_EQ(accept->getComponent<Image>()->color(), pink);
    // The background has to change, or the unchanged pink above would prove nothing about the
    // theme.
    EXPECT_NE(world.find("Canvas")->getComponent<Image>()->color(), lightBackground);
    EXPECT_FALSE(accept->getComponent<Button>()->interactable() == false);
    EXPECT_GT(accept->rect().width, 100);
    EXPECT_FALSE(world.find("Canvas/Buttons/CancelButton")->getComponent<Button>()->interactable());
}

} // namespace
} // namespace pf
