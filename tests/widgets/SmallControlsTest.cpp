// The small controls: the showcase's switch, tooltip slider and confetti on the seed-1
// dynasty, and paired scroll views, fade holders and backgrounds in small layouts.

#include "Showcase.h"

#include "core/GameInfo.h"
#include "league/Team.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "widgets/Background.h"
#include "widgets/Confetti.h"
#include "widgets/ScrollRectPair.h"
#include "widgets/SliderTooltip.h"
#include "widgets/ToggleController.h"
#include "widgets/UIFade.h"

#include <vector>

namespace gd {
namespace {

// Drives the small controls through the simulated player and checks their state between frames.
// The switch, slider and confetti tests use the showcase on its dynasty; the paired views, fade
// holder and background build short layouts from text. Many checks depend on how much time has
// passed, so the number of frames run before each one is part of the test. The switch's progress
// is static, shared by all switches, and must be back at zero when an animation ends or is cut
// off.
class SwitchTest : public test::ShowcaseTest {
protected:
    ToggleController* toggle = nullptr;
    std::vector<bool> calls;

    void SetUp() override
    {
        // Goes first: it opens the scene in which the switch is looked up.
        ShowcaseTest::SetUp();
        toggle = component<ToggleController>("Controls/SwitchBox/Line/Switch");
        ASSERT_NE(toggle, nullptr);
        // Records the callbacks in order, so a test can check both how many came and with what
        // value.
        toggle->addListener([this](bool on) { calls.push_back(on); });
    }

    bool click() { return game.driver.click("Canvas/Controls/SwitchBox/Line/Switch/Button"); }
    float handleX() { return at("Controls/SwitchBox/Line/Switch/Handle")->localPosition().x; }
    float alpha(const char* icon)
    {
        return at(std::string("Controls/SwitchBox/Line/Switch/Track/") + icon)->getComponent<pf::GroupAlpha>()->alpha();
    }
    pf::Color track() { return at("Controls/SwitchBox/Line/Switch/Track")->getComponent<pf::Image>()->ownColor(); }
};

TEST_F(SwitchTest, OneClickOneAnimationOneCallbackEvenWhenClickedAgain)
{
    // The travel from the layout's fixed sizes: 56 wide, a 22 handle, 3 from the edge.
    EXPECT_FLOAT_EQ(toggle->onPosX, 14);
    EXPECT_FLOAT_EQ(toggle->offPosX, -14);
    EXPECT_FLOAT_EQ(handleX(), -14) << "starts off";
    EXPECT_FALSE(at("Controls/SwitchBox/Line/Switch/Track/On")->activeSelf());

    ASSERT_TRUE(click());
    // Few enough frames that the animation is still under way, which the second click needs.
    game.driver.runFrames(3);
    EXPECT_TRUE(toggle->switching);
    EXPECT_GT(handleX(), -14);
    // The click reaches the button but changes nothing: the switch ends on, with a single
    // callback. Had it counted, the switch would have turned back or reported twice.
    ASSERT_TRUE(click()) << "a second click while it runs";
    ASSERT_TRUE(game.driver.runUntil([this] { return !toggle->switching; }, 120));
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_FLOAT_EQ(ToggleController::t, 0);
    EXPECT_EQ(component<pf::Text>("Controls/SwitchBox/Line/State")->text(), "Off")
        << "the showcase's own listener was replaced by the test's";
    // Extra frames after the end, to catch a late second callback.
    game.driver.runFrames(10);
    EXPECT_EQ(calls.size(), 1u);

    // Both icons stay shown with the transparency of the last step.
    EXPECT_TRUE(at("Controls/SwitchBox/Line/Switch/Track/On")->activeSelf());
    EXPECT_TRUE(at("Controls/SwitchBox/Line/Switch/Track/Off")->activeSelf());
    // Loose bounds, because the last animated step may stop just short of its end. A jump sets the
    // exact values, as the next test shows with 14 and 1.
    EXPECT_GT(alpha("On"), 0.9f);
    EXPECT_LT(alpha("Off"), 0.1f);
    EXPECT_GT(handleX(), 13);
}

TEST_F(SwitchTest, AJumpSetsEverythingAgainAndCallsNothing)
{
    // The second argument turns the animation off. Repeating the same value is allowed and leaves
    // the same result.
    toggle->Toggle(true, false);
    toggle->Toggle(true, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(toggle->switching);
    EXPECT_FLOAT_EQ(handleX(), 14);
    EXPECT_EQ(track(), toggle->onColorBg);
    EXPECT_TRUE(at("Controls/SwitchBox/Line/Switch/Track/On")->activeSelf());
    EXPECT_FALSE(at("Controls/SwitchBox/Line/Switch/Track/Off")->activeSelf());
    EXPECT_FLOAT_EQ(alpha("On"), 1);
}

TEST_F(SwitchTest, ASwitchDestroyedMidWayLeavesTheSharedProgressAtZero)
{
    ASSERT_TRUE(click());
    game.driver.runFrames(3);
    // Proves the animation had begun; otherwise the zero below would say nothing.
    ASSERT_GT(ToggleController::t, 0);
    at("Controls/SwitchBox/Line/Switch")->destroy();
    game.driver.runFrames(1);
    EXPECT_FLOAT_EQ(ToggleController::t, 0);
    // The callback belongs to a finished animation, so one cut short reports nothing.
    EXPECT_TRUE(calls.empty());
}

class TooltipSliderTest : public test::ShowcaseTest {};

TEST_F(TooltipSliderTest, ShowsTheValueTimesItsMultiplierWhilePressed)
{
    auto* slider = component<SliderTooltip>("Controls/SliderBox/Slider");
    ASSERT_NE(slider, nullptr);
    pf::Node* tip = slider->tooltip();
    ASSERT_NE(tip, nullptr);
    // Reads the label directly, so it works while the tooltip is hidden too.
    auto text = [tip] { return tip->child("Text")->getComponent<pf::Text>()->text(); };
    EXPECT_FALSE(tip->activeSelf());
    // With the multiplier of 15 this would read 30.
    EXPECT_EQ(text(), "2") << "the starting value, without the multiplier";

    ASSERT_TRUE(slider->pointerDown());
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(text(), "2") << "a press alone rewrites nothing";
    ASSERT_TRUE(slider->pointerUp());
    EXPECT_FALSE(tip->activeSelf());

    // A drag is what rewrites the text: 3 times 15 gives 45. It also ends with a release, so the
    // tooltip is hidden again.
    ASSERT_TRUE(game.driver.dragSlider("Canvas/Controls/SliderBox/Slider", 3));
    EXPECT_EQ(text(), "45") << "3 steps of 15 minutes";
    EXPECT_FALSE(tip->activeSelf()) << "released";
    // The text would become 15 if setting the value rewrote it.
    slider->setValue(1);
    EXPECT_EQ(text(), "45") << "a value set by code leaves the text";
    ASSERT_TRUE(slider->pointerDown());
    EXPECT_EQ(text(), "45") << "the last drag's text";
}

class ConfettiTest : public test::ShowcaseTest {};

TEST_F(ConfettiTest, FallsTenSecondsInTheTeamsColours)
{
    auto* confetti = game.world.find("Confetti")->getComponent<Confetti>();
    ASSERT_NE(confetti, nullptr);
    const Team& team = *game.gm().gameInfo->team();
    auto* one = game.world.find("Confetti/Confetti1")->getComponent<pf::ParticleSystem>();
    auto* two = game.world.find("Confetti/Confetti2")->getComponent<pf::ParticleSystem>();
    // The first seven characters are the "#RRGGBB" part; the rest is cut off because the team's
    // colour has no alpha.
    EXPECT_EQ(one->startColor().toHex().substr(0, 7), team.primaryColor);
    EXPECT_EQ(two->startColor().toHex().substr(0, 7), team.secondaryColor);
    EXPECT_TRUE(one->playing());
    // The confetti starts with the scene, so a little of its ten seconds may already be gone.
    EXPECT_GT(confetti->timer, 9);

    confetti->setColors(nullptr);
    EXPECT_EQ(one->startColor().toHex().substr(0, 7), team.primaryColor) << "no team changes nothing";

    // Brings the timer well below ten, so that the restart can be seen.
    game.driver.advance(5);
    confetti->play();
    EXPECT_FLOAT_EQ(confetti->timer, 10) << "a second play starts the ten seconds again";
    // Leaves half a second on the timer, so both systems still play; the further second below
    // takes it past the end, where it stops at 0 and not below.
    game.driver.advance(9.5);
    EXPECT_TRUE(two->playing());
    game.driver.advance(1);
    EXPECT_FALSE(one->playing());
    EXPECT_FALSE(two->playing());
    EXPECT_FLOAT_EQ(confetti->timer, 0);

    confetti->play();
    // Gives the systems time to emit, so that the empty list after stop() means the particles were
    // cleared and not just left to fall.
    game.driver.runFrames(10);
    confetti->stop();
    EXPECT_TRUE(one->particles().empty()) << "stopped at once";
    EXPECT_FLOAT_EQ(confetti->timer, 0);
}

// Two paired views side by side, coupled sideways only.
class PairedViews : public testing::Test {
protected:
    test::TestGame game;
    ScrollRectPair* header = nullptr;
    ScrollRectPair* body = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(game.world.buildLayoutText(
            "Table size=200,300 stack=vertical\n"
            "  Header size=0,40 [ScrollRectPair horizontal=true vertical=false] [ScrollRectPairValues pairWith=../Body pairHorizontal=true]\n"
            "    Viewport\n"
            "      Content size=600,40\n"
            "  Body [ScrollRectPair horizontal=true vertical=true] [ScrollRectPairValues pairWith=../Header pairHorizontal=true]\n"
            "    Viewport\n"
            "      Content size=600,900\n",
            "Table.layout", nullptr));
        // Lets the layout settle before the views are used. The content is 600 wide in a table 200
        // wide, so both views have room to scroll sideways.
        game.driver.runFrames(2);
        header = game.world.find("Table/Header")->getComponent<ScrollRectPair>();
        body = game.world.find("Table/Body")->getComponent<ScrollRectPair>();
    }
};

TEST_F(PairedViews, ADragMovesThePartnerAlongTheCoupledAxisOnly)
{
    // Moves on both axes at once, to show that one is passed on and the other is not. A view at
    // its start has the vertical position 1, so the body falls below 1 while the header stays
    // there.
    ASSERT_TRUE(game.driver.dragScroll("Table/Body", -200, -100));
    EXPECT_TRUE(body->moving);
    // Moving marks the view that leads. The partner is placed by it and must not count as moving,
    // or the two would drive each other.
    EXPECT_FALSE(header->moving);
    EXPECT_FLOAT_EQ(header->horizontalNormalizedPosition(), body->horizontalNormalizedPosition());
    EXPECT_GT(body->horizontalNormalizedPosition(), 0);
    EXPECT_LT(body->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(header->verticalNormalizedPosition(), 1) << "the vertical axis is not coupled";

    // The fling glides on; the header follows every frame until the body stops.
    ASSERT_TRUE(game.driver.runUntil([this] { return body->velocityX() == 0 && body->velocityY() == 0; }, 600));
    game.driver.runFrames(1);
    EXPECT_FALSE(body->moving) << "stopped driving one pass after it stopped";
    EXPECT_FLOAT_EQ(header->horizontalNormalizedPosition(), body->horizontalNormalizedPosition());

    // Driving the header hands the lead over.
    ASSERT_TRUE(game.driver.dragScroll("Table/Header", 100, 0));
    EXPECT_TRUE(header->moving);
    EXPECT_FALSE(body->moving);
    EXPECT_FLOAT_EQ(body->horizontalNormalizedPosition(), header->horizontalNormalizedPosition());
}

TEST_F(PairedViews, ADestroyedPartnerIsSkipped)
{
    // From here on the fixture's header pointer must not be used; the body has to notice for
    // itself that its partner is gone.
    game.world.find("Table/Header")->destroy();
    ASSERT_TRUE(game.driver.dragScroll("Table/Body", -200, 0));
    // Keeps the glide going for a while, so the missing partner is met during later frames as well
    // as during the drag.
    game.driver.runFrames(30);
    EXPECT_GT(body->horizontalNormalizedPosition(), 0);
}

TEST(FadeHolder, TheAnimationsEventRunsTheCallbackAtItsMoment)
{
    test::TestGame game;
    ASSERT_TRUE(game.world.buildLayoutText(
        "Card [GroupAlpha] [Animation length=1 playOnStart=true alpha=\"0:1;0.5:0;1:1\" events=\"0.5:updateAnimation\"] [UIFade]\n",
        "Card.layout", nullptr));
    auto* fade = game.world.find("Card")->getComponent<UIFade>();
    int swaps = 0;
    // The event falls at 0.5, where the alpha is 0, so content swapped by the callback changes
    // unseen.
    fade->setCallback([&swaps] { ++swaps; });
    game.driver.runFrames(20); // a third of a second
    EXPECT_EQ(swaps, 0);
    // Now 40 frames, two thirds of a second, so the event at 0.5 has passed.
    game.driver.runFrames(20);
    EXPECT_EQ(swaps, 1);
    // Runs well beyond the one-second length: the animation does not loop, so the event does not
    // fire again.
    game.driver.runFrames(60);
    EXPECT_EQ(swaps, 1);
    fade->setCallback({});
    fade->updateAnimation(); // no callback: nothing
}

TEST(Background, TheDefaultPictureOrAColourUnderTheSecond)
{
    test::TestGame game;
    ASSERT_TRUE(game.world.buildLayoutText("Back [Background gradients=Plain|Shade]\n"
                                           "  Color [Image]\n"
                                           "  Gradient [Image]\n",
                                           "Back.layout", nullptr));
    pf::Node* node = game.world.find("Back");
    auto* background = node->getComponent<Background>();
    auto* gradient = node->child("Gradient")->getComponent<pf::Image>();
    auto* color = node->child("Color")->getComponent<pf::Image>();
    // Sets the colour and also switches the gradient to the second name in the layout's list;
    // setDefault goes back to the first.
    background->setColor("#FF0000");
    EXPECT_EQ(color->ownColor(), (pf::Color{255, 0, 0, 255}));
    EXPECT_EQ(gradient->sprite(), "Shade");
    // Sent by name, and the result of 1 shows that one receiver took it.
    EXPECT_EQ(node->sendMessage("setDefault"), 1);
    EXPECT_EQ(gradient->sprite(), "Plain");
    // Only the alpha is checked: at 0 the image is invisible whatever its other channels hold.
    background->setColor("red");
    EXPECT_EQ(color->ownColor().a, 0) << "a text that is no colour shows nothing";
}

} // namespace
} // namespace gd
