// The depth chart's drag-to-reorder list.

#include "PlatformTestSupport.h"

#include "platform/HeadlessDriver.h"
#include "platform/ReorderList.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// Drives a drag-to-reorder list in two ways: through the driver's whole reorder gesture, and step
// by step with beginDrag, dragTo and then drop or cancelDrag. The fixture builds this chart, runs
// a frame, and records the drop events, so tests can compare the row order with what was reported.
// A separate test checks how a row finds its list. The four rows are 40 high and stacked, so the
// row at index i starts at y = 40 * i.
constexpr std::string_view kDepthChart =
    "DepthChart [ReorderList]\n"
    "  Content stack=vertical\n"
    "    Harmon size=0,40\n"
    "    Whitfield size=0,40\n"
    "    Baptiste size=0,40\n"
    "    Ortega size=0,40\n";

class DepthChartDrag : public testing::Test {
protected:
    World world{test::testAssets()};
    // Declared after world because it is built on it.
    HeadlessDriver driver{world};
    // Points to a component inside the world's nodes; the fixture does not own it.
    ReorderList* list = nullptr;
    std::vector<ReorderDrop> drops;

    void SetUp() override
    {
        ASSERT_TRUE(world.buildLayoutText(kDepthChart, "DepthChart.layout", nullptr));
        driver.runFrames(1);
        list = world.find("DepthChart")->getComponent<ReorderList>();
        list->onDrop().add([this](const ReorderDrop& d) { drops.push_back(d); });
    }

    // Joins the names of all children of Content in sibling order. During a drag that includes the
    // placeholder and the dragged row, so it is not the order seen on screen.
    std::string order() const
    {
        std::string out;
        Node* content = world.find("DepthChart/Content");
        for (int i = 0; i < content->childCount(); ++i)
            out += (i ? " " : "") + content->childAt(i)->name();
        return out;
    }
};

TEST_F(DepthChartDrag, AReorderMovesTheRowAndRaisesOneEvent)
{
    struct Case {
        int from;
        int to;
        const char* order;
    };
    // The cases share one chart, each starting from the order the last one left. The target counts
    // with the moved row taken out: Harmon from 0 to 2 lands behind Whitfield and Baptiste. A
    // target past the end, such as 9, lands on the last place.
    for (const Case& c : {Case{0, 2, "Whitfield Baptiste Harmon Ortega"},
                          Case{3, 0, "Ortega Whitfield Baptiste Harmon"},
                          Case{1, 1, "Ortega Whitfield Baptiste Harmon"},
                          Case{2, 9, "Ortega Whitfield Harmon Baptiste"}}) {
        drops.clear();
        ASSERT_TRUE(driver.reorder("DepthChart", c.from, c.to));
        EXPECT_EQ(order(), c.order) << c.from << " -> " << c.to;
        // Holds for 1 -> 1 too: a drop that moves nothing still reports.
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].fromIndex, c.from);
        // toIndex is where the row really landed, so the case 2 -> 9 reports 3.
        EXPECT_EQ(drops[0].row->siblingIndex(), drops[0].toIndex);
    }
}

TEST_F(DepthChartDrag, AFakeRowHoldsTheLandingPlaceWhileDragging)
{
    Node* harmon = world.find("DepthChart/Content/Harmon");
    ASSERT_TRUE(list->beginDrag(*harmon));
    EXPECT_TRUE(harmon->layoutHints().ignoreLayout) << "the dragged row floats";
    // Harmon keeps its sibling place but no longer counts as a row, so index 2 is behind Whitfield
    // (0) and Baptiste (1).
    list->dragTo(2);
    EXPECT_EQ(order(), "Harmon Whitfield Baptiste Fake Ortega");
    // Rects are worked out during a frame, so the placeholder needs one before it can be measured.
    driver.runFrames(1);
    EXPECT_EQ(world.find("DepthChart/Content/Fake")->rect().height, 40) << "as tall as the row";
    // Whitfield, Baptiste and the placeholder take 40 each, which makes 120; the floating Harmon
    // adds nothing.
    EXPECT_EQ(world.find("DepthChart/Content/Ortega")->rect().y, 120) << "below the placeholder";
    list->dragTo(0); // back over its own place: the placeholder stands first of the stacked rows
    EXPECT_EQ(order(), "Harmon Fake Whitfield Baptiste Ortega");
    EXPECT_TRUE(drops.empty());
    // The drop removes the placeholder and gives the row its place in the stack again.
    ASSERT_TRUE(list->drop());
    EXPECT_EQ(order(), "Harmon Whitfield Baptiste Ortega");
    EXPECT_FALSE(harmon->layoutHints().ignoreLayout);
    EXPECT_EQ(drops.size(), 1u) << "a drop on its own place still reports once";
}

TEST_F(DepthChartDrag, ACancelledDragPutsTheRowBackSilently)
{
    Node* ortega = world.find("DepthChart/Content/Ortega");
    ASSERT_TRUE(list->beginDrag(*ortega));
    EXPECT_FALSE(list->beginDrag(*ortega)) << "one drag at a time";
    list->dragTo(0);
    list->cancelDrag();
    EXPECT_EQ(order(), "Harmon Whitfield Baptiste Ortega");
    EXPECT_TRUE(drops.empty());
    // The cancel ended the drag, so there is nothing left to drop.
    EXPECT_FALSE(list->drop());
}

// The window finds the list of a pressed row through ReorderList::ofRow: a board whose list
// sits on a scroll view two levels above its rows, a list whose content is its own node,
// and nodes that are no rows.
TEST(ReorderListOfRow, FindsTheNearestListWhoseContentHoldsTheRow)
{
    World world{test::testAssets()};
    ASSERT_TRUE(world.buildLayoutText("Tabs\n"
                                      "  Targets [ReorderList content=Unused]\n"
                                      "    Unused\n"
                                      "    \"Scroll View\" [ReorderList content=Viewport/Content]\n"
                                      "      Viewport\n"
                                      "        Content stack=vertical\n"
                                      "          Card size=0,40\n"
                                      "            Button size=10,10\n"
                                      "Chart [ReorderList]\n"
                                      "  Row size=0,40\n",
                                      "Board.layout", nullptr));
    Node* card = world.find("Tabs/Targets/Scroll View/Viewport/Content/Card");
    ASSERT_NE(card, nullptr);
    // Targets is a list above the card as well, but its content is Unused, so it does not hold the
    // card.
    EXPECT_EQ(ReorderList::ofRow(*card), world.find("Tabs/Targets/Scroll View")->getComponent<ReorderList>());
    // Only direct children of the content are rows; a node inside a row gives null.
    EXPECT_EQ(ReorderList::ofRow(*card->child("Button")), nullptr);
    // Scroll View is a child of Targets, but not of the content that Targets names. Carrying a
    // list of its own does not make it a row either.
    EXPECT_EQ(ReorderList::ofRow(*world.find("Tabs/Targets/Scroll View")), nullptr);
    // A list without a "Content" child holds its own children.
    EXPECT_EQ(ReorderList::ofRow(*world.find("Chart/Row")), world.find("Chart")->getComponent<ReorderList>());
}

} // namespace
} // namespace pf
