// Scroll views that glide, and the hub's snapping page view.

#include "PlatformTestSupport.h"

#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/PageView.h"
#include "platform/ScrollView.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// Builds a page view and a plain scroll view from layout text, then moves them with scripted
// swipes, drags and frames. Choosing a page and arriving at it are separate moments: currentPage
// names the target at once, while onPageChangeEnded fires when the glide is over. The fixture
// collects those events in one list, so a test can check both what was reported and when.
constexpr std::string_view kHub =
    "Tabs size=400,600 [PageView]\n"
    "  Content\n"
    "    MainTab\n"
    "    LeagueInfo\n"
    "    Stats\n"
    "    Team\n"
    "    Settings\n"
    "Roster size=200,100 [ScrollView]\n"
    "  Content stack=vertical fit=true\n"
    "    A size=0,200\n"
    "    B size=0,200\n";

class Pages : public testing::Test {
protected:
    World world{test::testAssets()};
    // Built from world, so it has to be declared after it.
    HeadlessDriver driver{world};
    PageView* tabs = nullptr;
    std::vector<int> ended;

    void SetUp() override
    {
        ASSERT_TRUE(world.buildLayoutText(kHub, "Hub.layout", nullptr));
        driver.runFrames(1);
        tabs = world.find("Tabs")->getComponent<PageView>();
        tabs->onPageChangeEnded().add([this](int page) { ended.push_back(page); });
    }
};

TEST_F(Pages, ASwipeGlidesToTheNextPageAndReportsWhenItEnds)
{
    EXPECT_EQ(tabs->pageCount(), 5);
    ASSERT_TRUE(driver.swipe("Tabs", 0.3f));
    EXPECT_EQ(tabs->currentPage(), 1);
    EXPECT_TRUE(ended.empty()) << "reported when the glide ends";
    driver.runFrames(30);
    EXPECT_EQ(ended, (std::vector<int>{1}));
    // Five pages leave four steps between 0 and 1, so page 1 rests at 1/4 = 0.25.
    EXPECT_FLOAT_EQ(tabs->horizontalNormalizedPosition(), 0.25f);
    EXPECT_EQ(world.find("Tabs/Content/LeagueInfo")->rect().x, 40);

    ASSERT_TRUE(driver.swipe("Tabs", 0.1f)); // too short: back to where it was
    driver.runFrames(30);
    // Gliding back after a short swipe also ends in an event, which reports page 1 a second time.
    EXPECT_EQ(ended, (std::vector<int>{1, 1}));
    ASSERT_TRUE(driver.swipe("Tabs", -2.0f)); // far back: the nearest page, clamped
    driver.runFrames(60);
    EXPECT_EQ(ended.back(), 0);
}

TEST_F(Pages, CodeTurnsPagesEvenWhileSwipingIsOff)
{
    // Disabling the component refuses the swipe, but goToPage still starts a glide and frames
    // still carry it to its end.
    tabs->setEnabled(false);
    LogCapture capture;
    EXPECT_FALSE(driver.swipe("Tabs", 1));
    tabs->goToPage(4);
    // Stopping the velocity must not cancel the glide to page 4.
    tabs->setVelocity(0, 0); // the hub stops the view's own motion after a tab tap
    driver.runFrames(30);
    EXPECT_EQ(ended, (std::vector<int>{4}));
    EXPECT_EQ(tabs->currentPage(), 4);
    tabs->goToPage(9);
    EXPECT_EQ(tabs->currentPage(), 4) << "clamped";
}

TEST_F(Pages, PagesAreAddedAndAllRemoved)
{
    Node& extra = world.createNode("Recruiting");
    ASSERT_TRUE(tabs->addPage(extra));
    EXPECT_EQ(tabs->pageCount(), 6);
    EXPECT_EQ(extra.parent(), world.find("Tabs/Content"));
    // A jump reports straight away: no frame runs before the list is checked, yet it holds 5.
    // Removing the pages adds no event.
    tabs->jumpToPage(5);
    tabs->removeAllPages();
    EXPECT_EQ(tabs->pageCount(), 0);
    EXPECT_EQ(tabs->currentPage(), 0);
    EXPECT_EQ(ended, (std::vector<int>{5}));
    driver.runFrames(2);
    EXPECT_EQ(world.find("Recruiting"), nullptr);
}

TEST_F(Pages, AFlungListGlidesAndSlowsDown)
{
    ScrollView* roster = world.find("Roster")->getComponent<ScrollView>();
    std::vector<float> positions;
    roster->onValueChanged().add([&](float, float y) { positions.push_back(y); });
    // Two rows of 200 make 400 of content in a view 100 high, which leaves 300 to scroll.
    EXPECT_EQ(roster->scrollRangeY(), 300);
    ASSERT_TRUE(driver.dragScroll("Roster", 0, -30)); // finger up: towards the bottom
    // The top is 1 and the bottom 0, so 30 of 300 gives 1 - 0.1 = 0.9.
    EXPECT_FLOAT_EQ(roster->verticalNormalizedPosition(), 0.9f);
    EXPECT_LT(roster->velocityY(), 0);
    driver.runFrames(120);
    EXPECT_LT(roster->verticalNormalizedPosition(), 0.9f) << "it glided on";
    // Equal neighbours are allowed, but a step back up would fail.
    for (std::size_t i = 1; i < positions.size(); ++i)
        EXPECT_LE(positions[i], positions[i - 1]);
    EXPECT_EQ(roster->velocityY(), 0) << "and came to rest";

    roster->setNormalizedPosition(0, 7);
    EXPECT_EQ(roster->verticalNormalizedPosition(), 1) << "clamped to the top";
}

} // namespace
} // namespace pf
