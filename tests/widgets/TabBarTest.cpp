// The tab bar: contents by tab name, and the marker's 0.2-second slide to the chosen tab.

#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "widgets/TabBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

// Three equal tabs 100 wide: their centres lie -100, 0 and 100 from the bar's centre.
constexpr std::string_view kCard =
    "Card size=300,200 stack=vertical\n"
    "  Bar size=0,40 stack=horizontal\n"
    "    Skills [Button]\n"
    "    Stats [Button]\n"
    "    Awards [Button]\n"
    "    Selected size=0,4 ignoreLayout=true position=0,-18,0\n"
    "  Tabs\n"
    "    Skills\n"
    "    Stats\n"
    "    Awards\n";

// The fixture builds the card from kCard, runs one frame so the buttons have positions, and only
// then hands the bar and the pages to the tab bar. The tests choose tabs by click, jumpToTab or
// switchTab, move the clock with frame(), and read the result back from the world: the marker's x
// and the pages that are active.
class TabBarTest : public testing::Test {
protected:
    pf::World world;
    // Takes a reference to the world, so the world has to stay declared above it: members are
    // built in order of declaration.
    pf::HeadlessDriver driver{world};
    TabBar tabs;

    void SetUp() override
    {
        ASSERT_TRUE(world.buildLayoutText(kCard, "Card.layout", nullptr));
        driver.runFrames(1); // the layout pass places the buttons
        ASSERT_TRUE(tabs.init(*world.find("Card/Bar"), *world.find("Card/Tabs"), {"Skills", "Stats", "Awards"}));
    }

    // One frame of `seconds`, then the owner's per-frame call.
    void frame(double seconds)
    {
        // The clock moves first, so update() places the marker for the time at the end of the
        // frame.
        driver.advance(seconds);
        tabs.update();
    }
    // Relative to the bar, so it compares directly with the tab centres -100, 0 and 100.
    float markerX() { return world.find("Card/Bar/Selected")->localPosition().x; }
    std::vector<std::string> shown()
    {
        // Reads each page's own active flag, in tab order, so one comparison proves both that the
        // chosen page is shown and that the others are hidden.
        std::vector<std::string> out;
        for (const char* tab : {"Skills", "Stats", "Awards"})
            if (world.find("Card/Tabs")->child(tab)->activeSelf())
                out.emplace_back(tab);
        return out;
    }
};

TEST_F(TabBarTest, ChoosingATabShowsItAloneAndSlidesTheMarkerInAFifthOfASecond)
{
    tabs.jumpToTab("Skills");
    EXPECT_EQ(shown(), std::vector<std::string>{"Skills"});
    // No frame has run since the jump: the marker is placed at once, without a slide.
    EXPECT_FLOAT_EQ(markerX(), -100);
    // The layout gives the marker width 0; the bar sets it to a tab's width, 300 / 3 = 100.
    EXPECT_FLOAT_EQ(world.find("Card/Bar/Selected")->layoutHints().width, 100) << "as wide as a tab";
    EXPECT_FLOAT_EQ(world.find("Card/Bar/Selected")->localPosition().y, -18) << "y is the layout's";

    ASSERT_TRUE(driver.click("Card/Bar/Awards"));
    EXPECT_EQ(tabs.current(), "Awards");
    EXPECT_EQ(shown(), std::vector<std::string>{"Awards"});
    EXPECT_TRUE(tabs.sliding());
    frame(0.1);
    EXPECT_NEAR(markerX(), 0, 0.01) << "half way at 0.1 s";
    // 0.15 s of 0.2 s is three quarters of the way: -100 + 0.75 * 200 = 50.
    frame(0.05);
    EXPECT_NEAR(markerX(), 50, 0.01);
    frame(0.05);
    EXPECT_FLOAT_EQ(markerX(), 100);
    EXPECT_FALSE(tabs.sliding());

    tabs.switchTab("Awards");
    EXPECT_FALSE(tabs.sliding()) << "the marker is already there";
    // An unknown name is ignored and the current tab stays.
    tabs.switchTab("Nope");
    EXPECT_EQ(tabs.current(), "Awards");
}

TEST_F(TabBarTest, ASwitchDuringASlideStartsFromWhereTheMarkerIs)
{
    tabs.jumpToTab("Skills");
    tabs.switchTab("Awards");
    frame(0.1);
    ASSERT_NEAR(markerX(), 0, 0.01);
    // The new slide runs from 0 to -100 and takes a full 0.2 s again, so 0.1 s later the marker is
    // at -50. At the first slide's speed it would have arrived already.
    tabs.switchTab("Skills");
    frame(0.1);
    EXPECT_NEAR(markerX(), -50, 0.01);
    frame(0.1);
    EXPECT_FLOAT_EQ(markerX(), -100);
}

TEST_F(TabBarTest, TwoTenthsOfASecondEndTheSlideWhateverTheClockStartedAt)
{
    // Nine sixtieths of a second, summed frame by frame: from here two frames of 0.1 s add
    // up a rounding error short of 0.2 s.
    for (int i = 0; i < 8; ++i)
        driver.advance(1.0 / 60);
    // The loop's eight frames and the one from SetUp make the nine, so the slide starts at about
    // 0.15 s on the clock and not at zero.
    tabs.jumpToTab("Skills");
    tabs.switchTab("Awards");
    frame(0.1);
    frame(0.1);
    // The rounding error must not leave the slide open for a third frame, so both the end of the
    // slide and the final place are checked after exactly two.
    EXPECT_FALSE(tabs.sliding());
    EXPECT_FLOAT_EQ(markerX(), 100);
}

TEST(TabBarSetUp, ButtonsNamedApartFromTheirPagesLeaveEveryPageShown)
{
    pf::World world;
    pf::HeadlessDriver driver{world};
    ASSERT_TRUE(world.buildLayoutText("Footer size=200,40 stack=horizontal\n"
                                      "  TasksButton [Button]\n"
                                      "  TeamButton [Button]\n"
                                      "  Selected size=0,4 ignoreLayout=true\n"
                                      "Pages\n"
                                      "  Main\n"
                                      "  Team\n",
                                      "Footer.layout", nullptr));
    driver.runFrames(1);
    TabBar tabs;
    // Set before the tabs are wired, so neither the setup nor a later switch hides a page.
    tabs.keepContentsShown();
    // Each pair is the page's name, which is also the tab's name, followed by the name of its
    // button.
    ASSERT_TRUE(tabs.initNamed(*world.find("Footer"), *world.find("Pages"), {{"Main", "TasksButton"}, {"Team", "TeamButton"}}));
    ASSERT_TRUE(driver.click("Footer/TeamButton"));
    EXPECT_EQ(tabs.current(), "Team");
    EXPECT_TRUE(world.find("Pages")->child("Main")->activeSelf()) << "the pages of a page view all stay shown";
    EXPECT_TRUE(world.find("Pages")->child("Team")->activeSelf());
    EXPECT_EQ(tabs.button("Team"), world.find("Footer/TeamButton"));
}

TEST(TabBarSetUp, AnOwnerMayTakeTheClicksAndMissingTabsAreNamed)
{
    pf::World world;
    pf::HeadlessDriver driver{world};
    ASSERT_TRUE(world.buildLayoutText("Bar stack=horizontal\n"
                                      "  Info [Button]\n"
                                      "  Roster [Button]\n"
                                      "Tabs\n"
                                      "  Info\n",
                                      "Bar.layout", nullptr));
    TabBar tabs;
    std::vector<std::string> clicked;
    // Has to exist before init, whose message about the missing tab it captures.
    pf::LogCapture log;
    // One missing page makes init return false, yet the tab that was found stays wired: the click
    // and the switch below still work.
    EXPECT_FALSE(tabs.init(*world.find("Bar"), *world.find("Tabs"), {"Info", "Roster"},
                           [&clicked](const std::string& tab) { clicked.push_back(tab); }));
    EXPECT_TRUE(log.contains("no tab \"Roster\" (content missing)"));
    ASSERT_TRUE(driver.click("Bar/Info"));
    EXPECT_EQ(clicked, std::vector<std::string>{"Info"});
    EXPECT_EQ(tabs.current(), "") << "the owner's listener decides";
    // This bar's layout has no "Selected" node.
    EXPECT_EQ(tabs.marker(), nullptr);
    tabs.switchTab("Info"); // no marker: the contents still switch
    EXPECT_EQ(tabs.current(), "Info");
}

} // namespace
} // namespace gd
