// Copies of row templates: names, settings, transforms, components.

#include "PlatformTestSupport.h"

#include "platform/Button.h"
#include "platform/HeadlessDriver.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

using test::entriesStartingWith;
using test::Journal;
using test::Recorder;
using test::testAssets;

// Each test copies the PlayerRow template, which the fixture builds under the inactive root
// Offscreen, and then compares the copy with the original. SetUp registers the Recorder component,
// builds the layout and keeps pointers to the template and to Roster, the active root that
// receives most of the copies. Because the template's parent is inactive and Roster is active, a
// copy can wake and start while its source does neither. The journal collects what the recorders
// report, and the driver supplies the frames in which copies start and update.
class RowTemplate : public testing::Test {
protected:
    // Declared before the world because members are destroyed in reverse order: the world and its
    // recorders go first, while the journal still exists.
    Journal journal;
    World world{testAssets()};
    HeadlessDriver driver{world};
    Node* row = nullptr;
    Node* roster = nullptr;

    void SetUp() override
    {
        test::registerRecorder(world, journal);
        ASSERT_TRUE(world.buildLayoutText("Roster\n"
                                          "Offscreen active=false\n"
                                          "  PlayerRow position=0,-40,0 scale=1,1,1 [Button interactable=false] [Recorder label=row]\n"
                                          "    Name [Text text=\"Jalen Carter\" color=#FFD700]\n"
                                          "    Grade active=false [Text text=A+]\n"
                                          "    Position [Text text=QB]\n",
                                          "Roster.layout", nullptr));
        roster = world.find("Roster");
        // Offscreen is the second unindented line of the layout, hence root 1. Adding a root above
        // it would break this index.
        row = world.sceneRoots()[1]->child("PlayerRow");
        ASSERT_NE(row, nullptr);
    }
};

TEST_F(RowTemplate, ACopyKeepsNamesOrderActiveFlagsAndTransforms)
{
    Node* copy = world.copy(*row, roster);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, row);
    EXPECT_EQ(copy->name(), "PlayerRow");
    EXPECT_EQ(copy->parent(), roster);
    EXPECT_EQ(copy->localPosition(), (Vec3{0, -40, 0}));
    ASSERT_EQ(copy->childCount(), 3);
    EXPECT_EQ(copy->childAt(0)->name(), "Name");
    EXPECT_EQ(copy->childAt(1)->name(), "Grade");
    EXPECT_EQ(copy->childAt(2)->name(), "Position");
    EXPECT_FALSE(copy->child("Grade")->activeSelf());
    EXPECT_TRUE(copy->activeInHierarchy()) << "active under the roster, though the template is hidden";
    EXPECT_EQ(row->parent()->childCount(), 1) << "the template stays where it was";
}

TEST_F(RowTemplate, ACopyGetsTheCurrentSettingsOfEveryComponent)
{
    // The layout said "Jalen Carter", so a copy made from the layout values instead of the live
    // component would fail below.
    row->child("Name")->getComponent<Text>()->setText("Bryce Young"); // changed after loading
    Node* copy = world.copy(*row, roster);
    ASSERT_NE(copy, nullptr);
    Text* name = copy->child("Name")->getComponent<Text>();
    ASSERT_NE(name, nullptr);
    EXPECT_NE(name, row->child("Name")->getComponent<Text>());
    EXPECT_EQ(name->text(), "Bryce Young");
    // #FFD700 has no alpha digits, and the expected alpha is 0xFF, fully opaque.
    EXPECT_EQ(name->color(), (Color{0xFF, 0xD7, 0x00, 0xFF}));
    EXPECT_EQ(name->typeName(), "Text");
    EXPECT_EQ(copy->child("Position")->getComponent<Text>()->text(), "QB");
    EXPECT_FALSE(copy->getComponent<Button>()->interactable());
    EXPECT_EQ(copy->getComponent<Recorder>()->label, "row");
    EXPECT_EQ(copy->getComponent<Recorder>()->settings(), row->getComponent<Recorder>()->settings());
}

TEST_F(RowTemplate, ListenersAreNotCopied)
{
    int clicks = 0;
    Button* original = row->getComponent<Button>();
    // The layout loads this button with interactable=false. It is enabled before the copy so that
    // click() on the copy can return true, and a count of 0 then shows a missing listener, not a
    // refused click.
    original->setInteractable(true);
    original->addListener([&] { ++clicks; });
    Node* copy = world.copy(*row, roster);
    Button* copied = copy->getComponent<Button>();
    EXPECT_EQ(copied->listenerCount(), 0);
    EXPECT_TRUE(copied->click());
    EXPECT_EQ(clicks, 0);
}

TEST_F(RowTemplate, CopiesWakeAtOnceAndStartInTheNextFrame)
{
    driver.runFrames(1);
    journal.clear();
    Node* copy = world.copy(*row, roster);
    // Roster is active, so awake runs inside copy() itself, before any further frame.
    EXPECT_EQ(journal, (Journal{"awake:row"}));
    driver.runFrames(1);
    EXPECT_EQ(entriesStartingWith(journal, "start:"), (Journal{"start:row"}));
    // Start and the first update fall in the same frame, so one frame after the copy the count is
    // already 1.
    EXPECT_EQ(copy->getComponent<Recorder>()->updates, 1);
    EXPECT_FALSE(row->getComponent<Recorder>()->started()) << "the hidden template never starts";
}

TEST_F(RowTemplate, ManyCopiesMakeAListThatCanBeReordered)
{
    const char* names[] = {"Caleb Williams", "Drake Maye", "Jayden Daniels"};
    for (const char* n : names) {
        Node* copy = world.copy(*row, roster);
        copy->child("Name")->getComponent<Text>()->setText(n);
    }
    ASSERT_EQ(roster->childCount(), 3);
    // Moving index 2 to 0 shifts the others down by one: Williams, Maye, Daniels becomes Daniels,
    // Williams, Maye.
    roster->childAt(2)->setSiblingIndex(0);
    EXPECT_EQ(roster->childAt(0)->child("Name")->getComponent<Text>()->text(), "Jayden Daniels");
    EXPECT_EQ(roster->childAt(1)->child("Name")->getComponent<Text>()->text(), "Caleb Williams");
}

TEST_F(RowTemplate, ACopyOfADestroyedTemplateIsRefused)
{
    row->destroy();
    // No frame runs between the two calls, so the refusal must take effect as soon as destroy()
    // returns.
    EXPECT_EQ(world.copy(*row, roster), nullptr);
}

TEST_F(RowTemplate, AComponentAddedInCodeIsCopiedToo)
{
    // This type is never added to the registry, so the copy cannot depend on a registered name.
    // The value set below, 0.75, differs from the default 0.25, so a copy that was merely
    // default-constructed would be noticed.
    struct Highlight : Component {
        float alpha = 0.25f;
        void declareFields(FieldList& f) override { f.add("alpha", alpha); }
    };
    row->addComponent<Highlight>().alpha = 0.75f;
    Node* copy = world.copy(*row, nullptr);
    ASSERT_NE(copy->getComponent<Highlight>(), nullptr);
    EXPECT_EQ(copy->getComponent<Highlight>()->alpha, 0.75f);
    // A null parent makes the copy a scene root, placed after the existing ones.
    EXPECT_EQ(world.sceneRoots().back(), copy);
}

} // namespace
} // namespace pf
