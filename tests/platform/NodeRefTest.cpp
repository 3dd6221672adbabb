// Node references in layouts: templates, holders and partners named by path, checked
// when the layout is built; and pages taken out of a page view to be reused.

#include "PlatformTestSupport.h"

#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/NodeRef.h"
#include "platform/PageView.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// A list that copies its row template into its content, as the game's lists do.
class TemplatedList : public Component {
public:
    // No default path is given here, so a layout that leaves out row= is refused with "no path
    // given". Kind::Hidden adds a second condition: the node at the path must be inactive by its
    // own flag.
    NodeRef row{NodeRef::Kind::Hidden};
    // Used when the layout has no pool=. A list in these tests therefore needs an inactive child
    // named Offscreen, or a pool path of its own.
    NodeRef pool{NodeRef::Kind::Hidden, "Offscreen"};
    // Several paths joined by '|'. Partners may be shown, and a list that names none still builds.
    NodeRefList partners;

protected:
    void declareFields(FieldList& fields) override
    {
        // These names are both the keys a layout writes, as in row=Offscreen/Row, and the part
        // after the dot in messages such as "TemplatedList.row".
        fields.add("row", row);
        fields.add("pool", pool);
        fields.add("partners", partners);
    }
};

class NodeRefs : public testing::Test {
protected:
    World world{test::testAssets()};

    // Must run before a layout is built, because layouts name the component type by this string.
    void SetUp() override { world.registry().add<TemplatedList>("TemplatedList"); }

    // The second argument is the name that messages put before the line number. The null parent
    // makes the top nodes scene roots.
    bool build(const std::string& text) { return world.buildLayoutText(text, "List.layout", nullptr); }
};

TEST_F(NodeRefs, PathsNameChildrenParentsAndSiblingsAndCopiesKeepThem)
{
    // Paths start at the node that carries the component: "../Header" goes up to Screen and down
    // to Header, "." is the list itself, and "Content" is its child.
    ASSERT_TRUE(build("Screen\n"
                      "  Header\n"
                      "  List [TemplatedList row=Offscreen/Row partners=../Header|.|Content]\n"
                      "    Content\n"
                      "    Offscreen active=false\n"
                      "      Row\n"));
    Node* list = world.find("Screen/List");
    auto* c = list->getComponent<TemplatedList>();
    EXPECT_EQ(c->row.resolve(*list), list->find("Offscreen/Row"));
    EXPECT_EQ(c->pool.resolve(*list), list->child("Offscreen")) << "the declared default path";
    EXPECT_EQ(c->partners.resolve(*list),
              (std::vector<Node*>{world.find("Screen/Header"), list, list->child("Content")}));

    // The copy carries the same path text. Resolving it from the copy's node gives the copy's own
    // Row, not the original's.
    Node* copy = world.copy(*list, world.find("Screen"));
    auto* copied = copy->getComponent<TemplatedList>();
    EXPECT_EQ(copied->row.resolve(*copy), copy->find("Offscreen/Row")) << "the copy resolves in its own subtree";
    EXPECT_EQ(copied->partners.text(), "../Header|.|Content");

    // Three partners were named, so two remain: the list and Content. No frame runs in between, so
    // the node drops out as soon as it is destroyed.
    world.find("Screen/Header")->destroy();
    EXPECT_EQ(c->partners.resolve(*list).size(), 2u) << "a destroyed partner is skipped";
}

TEST_F(NodeRefs, AMissingOrShownTemplateFailsTheLayoutWithItsLine)
{
    struct Case {
        const char* what;
        std::string layout;
        const char* message;
    };
    const Case cases[] = {
        {"missing", "List [TemplatedList row=Offscreen/Row]\n  Offscreen active=false\n",
         "List.layout:1: TemplatedList.row: no node at 'Offscreen/Row'"},
        {"no path given", "Screen\n  List [TemplatedList]\n    Offscreen active=false\n",
         "List.layout:2: TemplatedList.row: no path given"},
        {"template shown", "List [TemplatedList row=Row]\n  Row\n  Offscreen active=false\n",
         "List.layout:1: TemplatedList.row: 'Row' must be hidden"},
        {"pool shown", "List [TemplatedList row=Offscreen/Row pool=Content]\n  Content\n  Offscreen active=false\n    Row\n",
         "List.layout:1: TemplatedList.pool: 'Content' must be hidden"},
        {"partner missing", "List [TemplatedList row=Offscreen/Row partners=../Header]\n  Offscreen active=false\n    Row\n",
         "List.layout:1: TemplatedList.partners: no node at '../Header'"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps the count of lines from adding up over the loop.
        LogCapture log;
        EXPECT_FALSE(build(c.layout)) << c.what;
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        // rfind with position 0 matches at the start only, so the message may go on after the
        // expected text.
        EXPECT_EQ(log.lines()[0].rfind(c.message, 0), 0u) << c.what << ": " << log.lines()[0];
        // A refused build leaves no nodes behind, which also lets the cases share one world.
        EXPECT_TRUE(world.sceneRoots().empty()) << c.what << ": nothing is built";
    }
}

TEST_F(NodeRefs, AfterAnIncludedPartAMissingTemplateIsNamedOnItsOwnLine)
{
    test::Journal journal;
    test::registerRecorder(world, journal);
    LogCapture log;
    // The first list is sound, and the second one lacks its Row. Broken is the fifth line of this
    // text, so the lines of the included part must not be added to the count.
    EXPECT_FALSE(build("List [TemplatedList row=Offscreen/Row]\n"
                       "  Icon include=TestBadge\n"
                       "  Offscreen active=false\n"
                       "    Row\n"
                       "Broken [TemplatedList row=Missing]\n"
                       "  Offscreen active=false\n"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "List.layout:5: TemplatedList.row: no node at 'Missing'");
}

TEST_F(NodeRefs, APartsTopNodesMayNameEachOtherAndAFaultNamesThePartsLineAndTheInclude)
{
    // The part's top nodes are placed under Table, which makes Header and Body siblings that reach
    // each other through "..".
    ASSERT_TRUE(build("Screen\n  Table include=TestTableParts\n"));
    Node* header = world.find("Screen/Table/Header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getComponent<TemplatedList>()->partners.resolve(*header),
              std::vector<Node*>{world.find("Screen/Table/Body")});

    LogCapture log;
    EXPECT_FALSE(build("Other\n  Table include=TestBrokenPart\n"));
    // The fault is told twice, first at its line inside the part, then at the line that includes
    // the part.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.lines()[0].ends_with("TestBrokenPart.layout:2: TemplatedList.partners: no node at '../Body'"))
        << log.lines()[0];
    EXPECT_EQ(log.lines()[1], "List.layout:2: in the layout 'TestBrokenPart' included here");
    // A fault in the part refuses the whole including layout, Other as well as Table.
    EXPECT_EQ(world.find("Other"), nullptr);
}

TEST_F(NodeRefs, AHiddenListHoldsItsTemplateHiddenByItsOwnFlag)
{
    // The component sits in a hidden prompt: the row is hidden by its own flag, which
    // counts; the prompt's flag would not keep it hidden once the prompt opens.
    ASSERT_TRUE(build("Prompt active=false\n"
                      "  List [TemplatedList row=Row]\n"
                      "    Row active=false\n"
                      "    Offscreen active=false\n"));
    // Only the Row's own flag differs from the layout above, so that flag alone decides the
    // result.
    EXPECT_FALSE(build("Prompt active=false\n"
                       "  List [TemplatedList row=Row]\n"
                       "    Row\n"
                       "    Offscreen active=false\n"));
}

TEST(PageViewPool, PagesTakenOutKeepLivingAndTheViewIsBackOnItsFirstPageSilently)
{
    World world{test::testAssets()};
    HeadlessDriver driver{world};
    ASSERT_TRUE(world.buildLayoutText("Cards size=300,200 [PageView]\n"
                                      "  Content\n"
                                      "    A\n"
                                      "    B\n"
                                      "    C\n"
                                      "Pool active=false\n",
                                      "Cards.layout", nullptr));
    driver.runFrames(1);
    auto* view = world.find("Cards")->getComponent<PageView>();
    int events = 0;
    view->onPageChangeEnded().add([&events](int) { ++events; });
    // Leaves the first page, so that the return to page 0 below is a real change that could have
    // raised an event.
    view->jumpToPage(2);
    // Drops whatever the jump itself reported; from here on the count must stay at 0.
    events = 0;

    Node* pool = world.sceneRoots().back(); // hidden, so World::find does not see it
    EXPECT_EQ(view->takeAllPages(*pool), 3);
    EXPECT_EQ(view->pageCount(), 0);
    ASSERT_EQ(pool->childCount(), 3);
    EXPECT_EQ(pool->childAt(0)->name(), "A") << "in page order";
    EXPECT_FALSE(pool->childAt(2)->destroyed());
    EXPECT_EQ(view->currentPage(), 0);

    // C goes in before A: taking A out first would move C from index 2 down to 1. B stays in the
    // pool, which leaves two pages in the view.
    view->addPage(*pool->childAt(2));
    view->addPage(*pool->childAt(0));
    EXPECT_EQ(view->pageCount(), 2);
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.0f);
    // Gives an event that is raised late, during an update, the time to show up.
    driver.runFrames(20);
    EXPECT_EQ(events, 0) << "neither taking nor re-adding pages reports a page change";
}

} // namespace
} // namespace pf
