// Animation events, fades through group alpha, and confetti.

#include "PlatformTestSupport.h"

#include "platform/Animation.h"
#include "platform/GroupAlpha.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// Like the stats tab's fade holder: the fade's event swaps the card's content.
class FadeHolder : public Component {
public:
    int swaps = 0;

protected:
    // The handler name must match the one after the colon in the layout's events setting, since
    // the animation finds its receiver by that string.
    void awake() override { addMessageHandler("updateAnimation", [this] { ++swaps; }); }
};

class Effects : public testing::Test {
protected:
    World world{test::testAssets()};
    // Each frame lasts 0.1 s, and the frame counts in these tests are chosen from that step.
    HeadlessDriver driver{world, 0.1};

    // Must happen before a layout that names [FadeHolder] is built, because an unknown component
    // type makes the build fail.
    void SetUp() override { world.registry().add<FadeHolder>("FadeHolder"); }
};

TEST_F(Effects, AnAnimationEventCallsTheNamedMethodAtItsTime)
{
    ASSERT_TRUE(world.buildLayoutText(
        "Card [GroupAlpha] [FadeHolder] [Animation length=1 playOnStart=true alpha=\"0:1;0.5:0;1:1\" "
        "events=\"0.45:updateAnimation\"]\n",
        "Card.layout", nullptr));
    Node* card = world.find("Card");
    auto* holder = card->getComponent<FadeHolder>();
    auto* alpha = card->getComponent<GroupAlpha>();
    driver.runFrames(4); // starts in the first frame and runs for it: 0.4 s
    EXPECT_EQ(holder->swaps, 0);
    // Alpha falls from 1 at 0 s to 0 at 0.5 s, so at 0.4 s it is 1 - 0.4 / 0.5 = 0.2.
    EXPECT_NEAR(alpha->alpha(), 0.2f, 1e-5f);
    driver.runFrames(1); // 0.5 s, past the event
    EXPECT_EQ(holder->swaps, 1);
    // Ten more frames reach 1.5 s, beyond the length of 1 s. The animation stops and alpha rests
    // on its last key, 1.
    driver.runFrames(10);
    EXPECT_EQ(holder->swaps, 1) << "once per run";
    EXPECT_FALSE(card->getComponent<Animation>()->playing());
    EXPECT_FLOAT_EQ(alpha->alpha(), 1);
    EXPECT_FLOAT_EQ(groupAlphaOf(*card), 1);
}

TEST_F(Effects, ALoopingAnimationFiresEveryRunAndMissingReceiversAreLogged)
{
    ASSERT_TRUE(world.buildLayoutText("Spinner [Animation length=0.5 loop=true playOnStart=true "
                                      "events=\"0:nobodyHome;0.25:updateAnimation\"] [FadeHolder]\n",
                                      "Spinner.layout", nullptr));
    LogCapture capture;
    // The event falls at 0.25, 0.75, 1.25 and 1.75 s, and the fifth would come at 2.25 s. Ending
    // at 2.1 s keeps the count clear of a run boundary.
    driver.runFrames(21); // 2.1 s: the event of four runs
    EXPECT_EQ(world.find("Spinner")->getComponent<FadeHolder>()->swaps, 4);
    EXPECT_TRUE(capture.contains("animation on 'Spinner': no receiver for event 'nobodyHome'"));
}

TEST_F(Effects, GroupAlphaMultipliesDownTheTree)
{
    ASSERT_TRUE(world.buildLayoutText("Icon [GroupAlpha alpha=0.5]\n  Off [GroupAlpha alpha=0.5]\n    Glyph\n",
                                      "t", nullptr));
    // Glyph has no GroupAlpha of its own and takes the product of its ancestors: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(groupAlphaOf(*world.find("Glyph")), 0.25f);
}

TEST_F(Effects, ConfettiFallsWhilePlayingAndStopClearsIt)
{
    ASSERT_TRUE(world.buildLayoutText("Confetti\n  Confetti1 [ParticleSystem rate=20 lifetime=2]\n", "t", nullptr));
    auto* confetti = world.find("Confetti1")->getComponent<ParticleSystem>();
    // A frame passes without play(), which shows that the system does not begin emitting by
    // itself.
    driver.runFrames(1);
    EXPECT_TRUE(confetti->particles().empty());
    confetti->setStartColor(*Color::parse("#8B0000"));
    confetti->play();
    driver.runFrames(10); // 1 s at 20 a second
    // The lifetime of 2 s is longer than the 1 s played, so no piece has expired and all 20 are
    // still in the list.
    ASSERT_EQ(confetti->particles().size(), 20u);
    for (const Particle& p : confetti->particles()) {
        EXPECT_EQ(p.color, *Color::parse("#8B0000"));
        EXPECT_GE(p.x, -100);
        EXPECT_LE(p.x, 580);
    }
    // New pieces are added at the back, so the front one is the oldest, and y grows as a piece
    // falls.
    EXPECT_GT(confetti->particles().front().y, confetti->particles().back().y) << "older pieces fell further";
    confetti->stop();
    EXPECT_TRUE(confetti->particles().empty());
    EXPECT_FALSE(confetti->playing());
}

} // namespace
} // namespace pf
