// Layout parts (include=PART) and anchored placement.

#include "PlatformTestSupport.h"

#include "platform/LayoutPass.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// These tests build layouts whose nodes pull in named parts through include, and place nodes by
// anchors. For parts they check the order of the resulting children, the order in which components
// wake, and that a cycle or a missing part leaves nothing behind. For anchors they run the layout
// pass and compare rects with this helper, which allows a difference of 0.001 because shares such
// as 0.8 are not exact in float. The journal holds the wake order, as the Recorder components in
// the layouts and parts write to it.
void expectRect(const Rect& got, const Rect& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

class LayoutParts : public testing::Test {
protected:
    test::Journal journal;
    World world{test::testAssets()};

    // The test parts contain recorders too, so the type has to be registered before any layout is
    // built.
    void SetUp() override { test::registerRecorder(world, journal); }
};

TEST_F(LayoutParts, APartIsBuiltUnderTheNodeBeforeItsOwnChildren)
{
    ASSERT_TRUE(world.buildLayoutText("Row [Recorder label=row]\n"
                                      "  Left include=TestBadge\n"
                                      "    Own [Recorder label=own]\n"
                                      "  Right include=TestCard\n",
                                      "Row.layout", nullptr));
    Node* left = world.find("Row/Left");
    ASSERT_NE(left, nullptr);
    // TestBadge contributes two top-level nodes, Badge and Caption, and the node's own child
    // follows: 2 + 1 = 3.
    ASSERT_EQ(left->childCount(), 3);
    EXPECT_EQ(left->childAt(0)->name(), "Badge");
    EXPECT_EQ(left->childAt(1)->name(), "Caption");
    EXPECT_EQ(left->childAt(2)->name(), "Own");
    EXPECT_NE(world.find("Row/Left/Badge/Initial"), nullptr);
    EXPECT_NE(world.find("Row/Right/Card/Icon/Badge/Initial"), nullptr) << "a part may hold parts";
    // Badge appears twice: once from Left's include and once from the TestBadge nested in TestCard
    // under Right.
    EXPECT_EQ(journal, (test::Journal{"awake:row", "awake:badge", "awake:own", "awake:card", "awake:badge"}))
        << "components wake in the order the built file reads";
}

TEST_F(LayoutParts, SeveralPartsAreBuiltInTheirOrder)
{
    ASSERT_TRUE(world.buildLayoutText("Prompts include=TestCard|TestBadge\n"
                                      "  Own [Recorder label=own]\n",
                                      "Prompts.layout", nullptr));
    Node* prompts = world.find("Prompts");
    ASSERT_NE(prompts, nullptr);
    // One node from TestCard, two from TestBadge and the node's own child: 1 + 2 + 1 = 4.
    ASSERT_EQ(prompts->childCount(), 4);
    EXPECT_EQ(prompts->childAt(0)->name(), "Card");
    EXPECT_EQ(prompts->childAt(1)->name(), "Badge");
    EXPECT_EQ(prompts->childAt(2)->name(), "Caption");
    EXPECT_EQ(prompts->childAt(3)->name(), "Own");
    // The first badge entry belongs to the one inside the card, the second to the part listed
    // after the bar.
    EXPECT_EQ(journal, (test::Journal{"awake:card", "awake:badge", "awake:badge", "awake:own"}));
}

TEST_F(LayoutParts, CyclesAndMissingPartsBuildNothing)
{
    struct Case {
        const char* layout;
        const char* message;
    };
    // The cases cover a cycle, a missing part, a path in place of a name, an empty name after the
    // bar, and a good part followed by a missing one. In the last case the good part must not be
    // left in the scene.
    const Case cases[] = {
        {"Top include=TestLoopA\n", "include cycle: Screen.layout > TestLoopA > TestLoopB > TestLoopA"},
        {"Top\n  Child include=NoSuchPart\n", "Screen.layout:2: cannot include the layout 'NoSuchPart'"},
        {"Top include=../TestBadge\n", "Screen.layout:1: include must name a layout"},
        {"Top include=TestBadge|\n", "Screen.layout:1: include must name a layout"},
        {"Top include=TestBadge|NoSuchPart\n", "Screen.layout:1: cannot include the layout 'NoSuchPart'"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(world.buildLayoutText(c.layout, "Screen.layout", nullptr)) << c.layout;
        EXPECT_TRUE(capture.contains(c.message)) << c.layout;
        EXPECT_EQ(world.find("Top"), nullptr) << c.layout;
    }
    LogCapture capture;
    // Loaded as a scene, TestLoopA is itself the start of the chain, so the message begins with it
    // and not with Screen.layout.
    EXPECT_FALSE(world.loadScene("TestLoopA"));
    EXPECT_TRUE(capture.contains("TestLoopB.layout:2: include cycle: TestLoopA > TestLoopB > TestLoopA"));
    // No recorder woke in any of the failed builds, not even the one in TestBadge where that part
    // could be found.
    EXPECT_TRUE(journal.empty());
}

TEST_F(LayoutParts, AnAnchoredNodeKeepsItsShareOfAnyParent)
{
    // Two parent sizes show that anchors are shares of the parent: the chest is 24 wide in a 48
    // portrait and 80 wide in a 160 one.
    for (const float side : {48.0f, 160.0f}) {
        Node& holder = world.createNode("Holder");
        ASSERT_TRUE(world.buildLayoutText("Portrait size=" + std::to_string(static_cast<int>(side)) + "," +
                                              std::to_string(static_cast<int>(side)) + "\n"
                                              "  Chest anchor=0.25,0.8,0.75,1\n"
                                              "  Dot size=4,4 anchor=0,0,0.5,0.5 position=1,1,0\n"
                                              "  Row stack=horizontal\n"
                                              "    Stacked anchor=0,0,0.5,0.5\n",
                                          "Portrait.layout", &holder));
        layOut(world, 480, 800);
        const Rect p = holder.find("Portrait")->rect();
        // Anchor y counts downwards, so 0.8 to 1 is the bottom. For side 160 the chest starts 40
        // right of and 128 below the portrait's corner and measures 80 by 32.
        expectRect(holder.find("Portrait/Chest")->rect(), Rect{p.x + side / 4, p.y + side * 0.8f, side / 2, side * 0.2f},
                   "the bottom fifth, half as wide");
        // The share is the top left quarter, centred at side / 4. Subtracting half the dot's size
        // gives its corner, then the position adds 1 to x and takes 1 from y because positions
        // count upwards. For side 48 the offsets are 11 and 9.
        expectRect(holder.find("Portrait/Dot")->rect(), Rect{p.x + side / 4 - 2 + 1, p.y + side / 4 - 2 - 1, 4, 4},
                   "a fixed size is centred in its share and moved by its position");
        // With its anchor applied the node would be half as high. In the stack it gets the full
        // height.
        EXPECT_EQ(holder.find("Portrait/Row/Stacked")->rect().height, side) << "a stack ignores anchors";
        world.destroy(holder);
        world.tick();
    }
    LogCapture capture;
    // The three bad anchors are a value above 1, a right edge left of the left edge, and three
    // numbers instead of four. Each logs one line, which makes the 3 counted below.
    EXPECT_FALSE(world.buildLayoutText("Bad anchor=0,0,1.5,1\n", "Bad.layout", nullptr));
    EXPECT_FALSE(world.buildLayoutText("Bad anchor=0.5,0,0.2,1\n", "Bad.layout", nullptr));
    EXPECT_FALSE(world.buildLayoutText("Bad anchor=0,0,1\n", "Bad.layout", nullptr));
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_TRUE(capture.contains("Bad.layout:1: anchor must be four numbers X0,Y0,X1,Y1, found '0,0,1'"));
}

} // namespace
} // namespace pf
