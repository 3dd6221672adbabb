// The scene graph: names, paths, active flags, parents, sibling order, destroy.

#include "PlatformTestSupport.h"

#include "platform/Handle.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

using test::testAssets;

// Checks how a small tree of nodes answers lookups, moves and destruction, comparing node
// addresses so that a wrong node of the same name fails. googletest makes a new fixture for each
// test, so names from one tree cannot turn up in another. Two kinds of lookup are set against each
// other: a Node searches below itself and sees inactive children, while the World searches from
// its roots and passes over inactive nodes with what hangs below them. Destroying has two stages:
// nodes leave the tree at once, and references to them stay readable until tick ends the frame.
class SceneTree : public testing::Test {
protected:
    World world{testAssets()};
};

TEST_F(SceneTree, ChildLookupByNameAndPathSeesInactiveChildren)
{
    Node& prompts = world.createNode("Prompts");
    Node& warn = prompts.addChild("WarnPrompt");
    warn.setActive(false); // panels are hidden until opened
    Node& footer = warn.addChild("Footer");
    Node& accept = footer.addChild("AcceptButton");

    EXPECT_EQ(prompts.child("WarnPrompt"), &warn);
    EXPECT_EQ(prompts.find("WarnPrompt/Footer/AcceptButton"), &accept);
    EXPECT_EQ(prompts.find("WarnPrompt"), &warn);
    EXPECT_EQ(prompts.child("Footer"), nullptr) << "child() looks at direct children only";
    EXPECT_EQ(prompts.find("WarnPrompt/Header/Title"), nullptr);
    // An empty path or an empty segment makes the lookup fail instead of being skipped, so a
    // leading, trailing or doubled slash gives null.
    for (const char* bad : {"", "/WarnPrompt", "WarnPrompt/", "WarnPrompt//Footer"})
        EXPECT_EQ(prompts.find(bad), nullptr) << "path '" << bad << "'";
}

TEST_F(SceneTree, DuplicateNamesResolveToTheFirstInChildOrder)
{
    Node& roster = world.createNode("Roster");
    Node& first = roster.addChild("PlayerRow");
    // The reference is dropped because the row is a decoy: it comes later in child order, so
    // neither lookup may return it.
    roster.addChild("PlayerRow");
    EXPECT_EQ(roster.child("PlayerRow"), &first);
    EXPECT_EQ(world.find("PlayerRow"), &first);
}

TEST_F(SceneTree, GlobalFindSkipsInactiveNodesAndTheirSubtrees)
{
    Node& canvas = world.createNode("Canvas");
    Node& hub = canvas.addChild("MainGameScreen");
    Node& hidden = canvas.addChild("Offscreen");
    hidden.setActive(false);
    // This child's own flag keeps its default, active. It can only be missed below because its
    // parent hides it, so testing a node's own flag would not be enough.
    hidden.addChild("PlayerRow");

    EXPECT_EQ(world.find("MainGameScreen"), &hub) << "found below a root, not only among roots";
    EXPECT_EQ(world.find("Canvas/MainGameScreen"), &hub);
    // A leading slash is accepted here, although the same form fails in a Node's find.
    EXPECT_EQ(world.find("/Canvas/MainGameScreen"), &hub);
    EXPECT_EQ(world.find("Offscreen"), nullptr);
    EXPECT_EQ(world.find("PlayerRow"), nullptr) << "a child of an inactive node is not active";
    EXPECT_EQ(world.find("Canvas/Offscreen/PlayerRow"), nullptr);
    EXPECT_EQ(world.find("MainGameScreen/Canvas"), nullptr) << "a path starts at a root";

    // Hub's own flag is not touched: activeInHierarchy turns false through the parent while
    // activeSelf stays true.
    canvas.setActive(false);
    EXPECT_EQ(world.find("MainGameScreen"), nullptr);
    EXPECT_FALSE(hub.activeInHierarchy());
    EXPECT_TRUE(hub.activeSelf());
}

TEST_F(SceneTree, GlobalFindLooksAtSceneRootsThenKeptRoots)
{
    Node& manager = world.createNode("GameManager");
    world.keepAcrossScenes(manager);
    // The kept Overlay is older than the scene's one, so a search in creation order would return
    // it. Getting sceneCopy shows that scene roots go first.
    Node& overlay = world.createNode("Overlay");
    world.keepAcrossScenes(overlay);
    Node& sceneCopy = world.createNode("Overlay");

    EXPECT_EQ(world.find("GameManager"), &manager);
    EXPECT_EQ(world.find("Overlay"), &sceneCopy);
    EXPECT_TRUE(manager.persistent());
    EXPECT_FALSE(sceneCopy.persistent());
    EXPECT_EQ(world.keptRoots(), (std::vector<Node*>{&manager, &overlay}));
    EXPECT_EQ(world.sceneRoots(), (std::vector<Node*>{&sceneCopy}));
}

TEST_F(SceneTree, KeepingAChildMovesItUpAndKeepingAKeptSubtreeChangesNothing)
{
    Node& canvas = world.createNode("Canvas");
    Node& overlay = canvas.addChild("Overlay");
    overlay.setLocalPosition({0, 0, -1});
    // Keeping a child takes it out of its parent and makes it a kept root, with its local position
    // unchanged.
    world.keepAcrossScenes(overlay);
    EXPECT_EQ(overlay.parent(), nullptr);
    EXPECT_TRUE(overlay.persistent());
    EXPECT_EQ(overlay.localPosition(), (Vec3{0, 0, -1}));
    EXPECT_EQ(canvas.childCount(), 0);

    // The navigator on the registry's child asks to be kept too: it already is.
    Node& manager = world.createNode("GameManager");
    world.keepAcrossScenes(manager);
    Node& screens = manager.addChild("ScreenManager");
    // This node already lies below a kept root, so the call must leave it there. Moving it up
    // would add a third kept root and take it away from its manager.
    world.keepAcrossScenes(screens);
    EXPECT_EQ(screens.parent(), &manager);
    EXPECT_EQ(world.keptRoots(), (std::vector<Node*>{&overlay, &manager}));
}

TEST_F(SceneTree, SetParentAppendsLastAndKeepsTheLocalTransform)
{
    Node& content = world.createNode("Content");
    content.addChild("Row1");
    Node& offscreen = world.createNode("Offscreen");
    Node& row = offscreen.addChild("Row2");
    // Position and scale differ from a new node's defaults, so a move that reset them would show.
    row.setLocalPosition({0, -80, 5});
    row.setLocalScale({1, 2, 1});

    ASSERT_TRUE(row.setParent(&content));
    EXPECT_EQ(row.parent(), &content);
    EXPECT_EQ(content.childAt(1), &row);
    EXPECT_EQ(offscreen.childCount(), 0);
    EXPECT_EQ(row.localPosition(), (Vec3{0, -80, 5}));
    EXPECT_EQ(row.localScale(), (Vec3{1, 2, 1}));

    // A null parent turns the row into a scene root, placed after Content and Offscreen.
    ASSERT_TRUE(row.setParent(nullptr));
    EXPECT_EQ(row.parent(), nullptr);
    EXPECT_EQ(world.sceneRoots().back(), &row);
}

TEST_F(SceneTree, SetParentRefusesToHangANodeBelowItself)
{
    Node& team = world.createNode("Team");
    Node& roster = team.addChild("Roster");
    Node& row = roster.addChild("Row");
    // The row lies two levels below team, so looking at direct children would not catch this.
    // Accepting it would close a loop that no root reaches.
    EXPECT_FALSE(team.setParent(&row));
    EXPECT_FALSE(team.setParent(&team));
    EXPECT_EQ(row.parent(), &roster);
    EXPECT_EQ(team.parent(), nullptr);
}

TEST_F(SceneTree, SiblingIndexReordersRows)
{
    Node& list = world.createNode("DepthChart");
    Node& qb1 = list.addChild("QB1");
    Node& qb2 = list.addChild("QB2");
    Node& qb3 = list.addChild("QB3");

    EXPECT_EQ(qb3.siblingIndex(), 2);
    qb3.setSiblingIndex(0);
    EXPECT_EQ(list.childAt(0), &qb3);
    EXPECT_EQ(list.childAt(1), &qb1);
    EXPECT_EQ(list.childAt(2), &qb2);
    // From QB3, QB1, QB2 the index 99 becomes 2, which gives QB1, QB2, QB3.
    qb3.setSiblingIndex(99); // clamped to the last place
    EXPECT_EQ(list.childAt(2), &qb3);
    // A negative index becomes 0, which gives QB2, QB1, QB3.
    qb2.setSiblingIndex(-4);
    EXPECT_EQ(list.childAt(0), &qb2);
    EXPECT_EQ(list.childAt(1), &qb1);
}

TEST_F(SceneTree, RenamedNodesAreFoundByTheirNewName)
{
    Node& row = world.createNode("PlayerRow");
    row.setName("PlayerRow_QB");
    EXPECT_EQ(world.find("PlayerRow"), nullptr);
    EXPECT_EQ(world.find("PlayerRow_QB"), &row);
}

TEST_F(SceneTree, DestroyDetachesAtOnceAndFreesAtTheEndOfTheFrame)
{
    Node& roster = world.createNode("Roster");
    Node& row = roster.addChild("PlayerRow");
    Node& grade = row.addChild("Grade");
    // One handle watches the destroyed node and one its child, because destroying a node must
    // release handles to the whole subtree.
    Handle<Node> rowHandle(&row);
    Handle<Node> gradeHandle(&grade);

    row.destroy();
    EXPECT_EQ(roster.childCount(), 0);
    EXPECT_EQ(world.find("PlayerRow"), nullptr);
    EXPECT_EQ(world.find("Grade"), nullptr);
    EXPECT_FALSE(rowHandle) << "a handle lets go at destroy, not at the free";
    EXPECT_FALSE(gradeHandle);
    EXPECT_TRUE(row.destroyed()) << "still readable until the end of the frame";
    EXPECT_FALSE(row.activeInHierarchy());
    // Grade went down with its parent, so it cannot be saved by hanging it below a live node.
    EXPECT_FALSE(grade.setParent(&roster));
    row.destroy(); // twice is harmless
    // After this tick row and grade may be gone, so the last check reads roster alone.
    world.tick();
    EXPECT_EQ(roster.childCount(), 0);
}

TEST_F(SceneTree, NewNodesDefaultToActiveAtTheOriginWithUnitScale)
{
    Node& n = world.createNode("Blur");
    EXPECT_TRUE(n.activeSelf());
    EXPECT_TRUE(n.activeInHierarchy());
    EXPECT_EQ(n.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(n.localScale(), (Vec3{1, 1, 1}));
}

} // namespace
} // namespace pf
