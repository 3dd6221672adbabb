// Layout hints turn into screen rects: stacks, stretching, fitting, scrolling.

#include "PlatformTestSupport.h"

#include "platform/HeadlessDriver.h"
#include "platform/LayoutPass.h"
#include "platform/Log.h"
#include "platform/PageView.h"
#include "platform/ScrollView.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// These tests turn layout text into screen rectangles on a 480 by 800 screen and compare them with
// values worked out by hand. build() creates the nodes and runs the layout pass, and rectOf()
// reads back the result by path. Rects have their origin at the top left with y growing downwards,
// while node positions count upwards from the centre. A change made after build(), such as
// scrolling or jumping to a page, shows in the rects once layOut() has run again. The last tests
// check that hints are validated while reading and carried over by a copy.
class Layouts : public testing::Test {
protected:
    World world{test::testAssets()};

    void build(std::string_view text)
    {
        // A failed ASSERT returns from this helper alone. The calling test would go on, and
        // rectOf() would then look for nodes that do not exist.
        ASSERT_TRUE(world.buildLayoutText(text, "Screen.layout", nullptr));
        layOut(world, 480, 800);
    }
    // The path must name an existing node, since the result of find() is used without a check.
    Rect rectOf(std::string_view path) { return world.find(path)->rect(); }
};

TEST_F(Layouts, RootsCoverTheScreenAndFreeChildrenAreCentred)
{
    build("Canvas\n"
          "  Blur\n"
          "  Prompt size=360,200 position=0,100,0\n"
          "  Badge size=40,40 scale=2,0.5,1\n");
    EXPECT_EQ(rectOf("Canvas"), (Rect{0, 0, 480, 800}));
    EXPECT_EQ(rectOf("Canvas/Blur"), (Rect{0, 0, 480, 800}));
    // Centred, the prompt starts at (480 - 360) / 2 = 60 and (800 - 200) / 2 = 300. Its position
    // moves it up by 100, to y = 200.
    EXPECT_EQ(rectOf("Canvas/Prompt"), (Rect{60, 200, 360, 200})) << "y up: 100 above the centre";
    // The scale is part of the rect: 40 * 2 = 80 by 40 * 0.5 = 20, centred at 200 and 390.
    EXPECT_EQ(rectOf("Canvas/Badge"), (Rect{200, 390, 80, 20}));
}

TEST_F(Layouts, AVerticalStackSharesWhatTheFixedRowsLeave)
{
    build("Screen stack=vertical padding=10 spacing=5\n"
          "  Header size=0,50\n"
          "  Body\n"
          "  Hidden size=0,300 active=false\n"
          "  Footer size=200,40\n"
          "  Floating size=20,20 ignoreLayout=true\n");
    // A size of 0 means not fixed, so the width fills what the padding leaves: 480 - 20 = 460.
    EXPECT_EQ(rectOf("Screen/Header"), (Rect{10, 10, 460, 50}));
    // Of the 780 inside the padding, 50 and 40 go to the fixed rows and 10 to two gaps, which
    // leaves 680. Hidden is inactive and takes neither space nor a gap.
    EXPECT_EQ(rectOf("Screen/Body"), (Rect{10, 65, 460, 780 - 50 - 40 - 10}));
    // x is 10 + (460 - 200) / 2 = 140, and y is 65 + 680 + 5 = 750.
    EXPECT_EQ(rectOf("Screen/Footer"), (Rect{140, 750, 200, 40})) << "a fixed width is centred across";
    EXPECT_EQ(rectOf("Screen/Floating"), (Rect{230, 390, 20, 20})) << "skipped by the stack";
}

TEST_F(Layouts, AHorizontalRowAndAFittedList)
{
    build("Row size=0,40 stack=horizontal spacing=8\n"
          "  Label size=110,0\n"
          "  Control\n"
          "  Swatch size=40,40\n");
    EXPECT_EQ(rectOf("Row/Label"), (Rect{0, 380, 110, 40}));
    // Starts after the label and one gap, 110 + 8 = 118, and takes the 314 that the fixed widths
    // and two gaps leave. Swatch follows at 118 + 314 + 8 = 440.
    EXPECT_EQ(rectOf("Row/Control"), (Rect{118, 380, 480 - 110 - 40 - 16, 40}));
    EXPECT_EQ(rectOf("Row/Swatch"), (Rect{440, 380, 40, 40}));

    Node& list = world.createNode("List");
    list.layoutHints().stack = Stack::Vertical;
    list.layoutHints().fit = true;
    list.layoutHints().spacing = 2;
    for (int i = 0; i < 3; ++i)
        list.addChild("Row").setSize(0, 30);
    layOut(world, 480, 800);
    // Fitting takes the height from the rows: 3 * 30 plus 2 gaps of 2 makes 94.
    EXPECT_EQ(list.rect().height, 94);
}

TEST_F(Layouts, AScrolledListMovesItsContentUp)
{
    build("Scroll size=200,100 [ScrollView]\n"
          "  Viewport\n"
          "    Content stack=vertical fit=true\n"
          "      A size=0,100\n"
          "      B size=0,100\n"
          "      C size=0,100\n");
    ScrollView* view = world.find("Scroll")->getComponent<ScrollView>();
    // The view is centred at (140, 350). The content starts at the same corner but is 3 * 100 =
    // 300 high, more than the 100 the view shows.
    EXPECT_EQ(rectOf("Scroll/Viewport/Content"), (Rect{140, 350, 200, 300})) << "at the top: y = 1";
    // The range is what does not fit: 300 - 100 = 200.
    EXPECT_EQ(view->scrollRangeY(), 200);
    // 0 is the bottom end, so the content moves up by the whole range, from 350 to 150. Row C lies
    // 200 into it and lands at 350.
    view->setVerticalNormalizedPosition(0);
    layOut(world, 480, 800);
    EXPECT_EQ(rectOf("Scroll/Viewport/Content").y, 350 - 200);
    EXPECT_EQ(rectOf("Scroll/Viewport/Content/C").y, 350) << "the last row shows at the bottom";
}

TEST_F(Layouts, PagesAreAsLargeAsTheViewSideBySide)
{
    build("Tabs size=300,500 [PageView]\n"
          "  Content\n"
          "    MainTab\n"
          "    LeagueInfo\n"
          "    Stats\n");
    EXPECT_EQ(rectOf("Tabs/Content/MainTab"), (Rect{90, 150, 300, 500}));
    // The third page is two view widths to the right of the first: 90 + 2 * 300 = 690.
    EXPECT_EQ(rectOf("Tabs/Content/Stats"), (Rect{690, 150, 300, 500}));
    // Pages count from 0, so this is Stats. After the next pass it stands at x = 90, where MainTab
    // was.
    world.find("Tabs")->getComponent<PageView>()->jumpToPage(2);
    layOut(world, 480, 800);
    EXPECT_EQ(rectOf("Tabs/Content/Stats").x, 90);
}

TEST(LayoutHints, BadHintsFailTheLayoutWithTheirLine)
{
    struct Case {
        const char* line;
        const char* message;
    };
    for (const Case& c : {
             Case{"Row size=40", "Screen.layout:1: size must be two numbers W,H of 0 or more, found '40'"},
             Case{"Row size=-1,4", "Screen.layout:1: size must be two numbers W,H of 0 or more, found '-1,4'"},
             Case{"Row stack=grid", "Screen.layout:1: stack must be none, vertical or horizontal, found 'grid'"},
             Case{"Row spacing=wide", "Screen.layout:1: spacing must be a number of 0 or more, found 'wide'"},
             Case{"Row fit=yes", "Screen.layout:1: fit must be true or false, found 'yes'"},
         }) {
        // No world is needed here, because hints are checked by the reader and not while nodes are
        // built.
        Layout layout;
        LogCapture capture;
        EXPECT_FALSE(readLayout(c.line, "Screen.layout", layout)) << c.line;
        EXPECT_TRUE(capture.contains(c.message)) << c.message;
    }
}

TEST(LayoutHints, CopiesKeepTheHints)
{
    World world{test::testAssets()};
    ASSERT_TRUE(world.buildLayoutText("Row size=0,30 stack=horizontal spacing=4 padding=2 fit=true\n", "t", nullptr));
    Node* copy = world.copy(*world.find("Row"), nullptr);
    // The values follow the order of the layout line except that spacing 4 comes before padding 2
    // in both. The final false is a hint the line leaves unset.
    const LayoutHints want{0, 30, Stack::Horizontal, 4, 2, true, false};
    EXPECT_EQ(copy->layoutHints(), want);
}

} // namespace
} // namespace pf
