// The frame loop as the headless driver runs it: clock, back key, run-until.

#include "PlatformTestSupport.h"

#include "platform/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

using test::Recorder;
using test::testAssets;

// Counts the frames in which it saw the back key.
class BackWatcher : public Component {
public:
    int backs = 0;

protected:
    // Reads the key during the frame, the time when a release is visible: before and after the
    // frame backReleased() is false.
    void update() override
    {
        if (world().input().backReleased())
            ++backs;
    }
};

class FrameLoop : public testing::Test {
protected:
    World world{testAssets()};
    // A step of 0.25 s is exact in binary, so the summed times can be compared without a rounding
    // margin.
    HeadlessDriver driver{world, 0.25};
};

TEST_F(FrameLoop, TheBackKeyReadsTrueForExactlyOneFrame)
{
    BackWatcher& watcher = world.createNode("ScreenManager").addComponent<BackWatcher>();
    driver.runFrames(2);
    driver.pressBack();
    EXPECT_FALSE(world.input().backReleased()) << "the release shows in the next frame";
    driver.runFrames(1);
    EXPECT_EQ(watcher.backs, 1);
    EXPECT_FALSE(world.input().backReleased()) << "cleared when the frame ends";
    driver.runFrames(5);
    EXPECT_EQ(watcher.backs, 1);
}

TEST_F(FrameLoop, TwoBackPressesBeforeOneFrameCountOnce)
{
    BackWatcher& watcher = world.createNode("ScreenManager").addComponent<BackWatcher>();
    // No frame runs between the two presses, so they merge into one release instead of queuing for
    // two frames.
    driver.pressBack();
    driver.pressBack();
    driver.runFrames(3);
    EXPECT_EQ(watcher.backs, 1);
}

TEST_F(FrameLoop, TheClockMovesOneStepPerFrame)
{
    EXPECT_EQ(world.frameCount(), 0u);
    driver.runFrames(4);
    EXPECT_EQ(world.frameCount(), 4u);
    // Four frames of 0.25 s make 1.0 s.
    EXPECT_DOUBLE_EQ(world.time(), 1.0);
    EXPECT_DOUBLE_EQ(world.deltaTime(), 0.25);
    // Time advanced by hand is added to the step of the next frame: 10 + 0.25 = 10.25.
    driver.clock().advance(10);
    driver.runFrames(1);
    EXPECT_DOUBLE_EQ(world.deltaTime(), 10.25);
}

TEST_F(FrameLoop, SecondsSince1970ComeFromTheInjectedClock)
{
    driver.clock().setSecondsSince1970(1'700'000'000);
    EXPECT_EQ(world.secondsSince1970(), 1'700'000'000);
    driver.clock().advance(2.5);
    // The clock moved by 2.5 s but whole seconds are reported, so the half is dropped and the
    // value rises by 2.
    EXPECT_EQ(world.secondsSince1970(), 1'700'000'002);
}

TEST_F(FrameLoop, RunUntilStopsWhenTheConditionHoldsOrAtTheLimit)
{
    Recorder& r = world.createNode("SimulateWeek").addComponent<Recorder>();
    EXPECT_TRUE(driver.runUntil([&] { return r.updates >= 5; }, 100));
    EXPECT_EQ(r.updates, 5);
    EXPECT_TRUE(driver.runUntil([] { return true; }, 0)) << "checked before running any frame";
    EXPECT_FALSE(driver.runUntil([] { return false; }, 7));
    // The first call ran 5 frames, the second none, and the third used its full limit of 7: 5 + 0
    // + 7 = 12.
    EXPECT_EQ(r.updates, 12);
}

TEST(FrameLoopClock, TheSystemClockComesBackWhenTheDriverGoes)
{
    World world(testAssets());
    {
        // The inner block ends the driver's life before the world's, which is the moment under
        // test.
        HeadlessDriver driver(world);
        driver.clock().setSecondsSince1970(5);
        EXPECT_EQ(world.secondsSince1970(), 5);
    }
    EXPECT_GT(world.secondsSince1970(), 1'600'000'000) << "the wall clock again";
    world.tick();
    // The time source has just changed from the driver's clock to the system's, and the first step
    // after that must not be negative.
    EXPECT_GE(world.deltaTime(), 0.0);
}

} // namespace
} // namespace pf
