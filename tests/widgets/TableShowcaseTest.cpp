// The test scenes of the tables, the lists and the breakdown (TableShowcase.h): each fills
// its widget on the dynasty, names only pictures the art has, and says so without one.

#include "TableScenes.h"

#include "core/GameInfo.h"

#include "platform/VectorArt.h"
#include "platform/World.h"
#include "widgets/RosterUI.h"
#include "widgets/StatsTable.h"
#include "widgets/TableShowcase.h"

namespace gd {
namespace {

struct Scene {
    const char* name;
    const char* widget; // its node below the canvas
};

constexpr Scene kScenes[] = {
    {"PlayerStatsShowcase", "Table/StatsContainer"},  {"TeamStatsShowcase", "Table/StatsContainer"},
    {"CoachStatsShowcase", "Table/StatsContainer"},   {"RecruitingStatsShowcase", "Table/StatsContainer"},
    {"PipelineShowcase", "Table/StatsContainer"},     {"RosterShowcase", "Roster"},
    {"DepthChartShowcase", "Depth Chart"},            {"BreakdownShowcase", ""},
};

// Every picture an Image of the subtree names, shown or not (templates and marks included).
void expectPicturesExist(const pf::Node& node, const pf::VectorArt& art, const char* scene)
{
    for (const pf::Image* image : node.getComponents<pf::Image>())
        if (!image->sprite().empty()) {
            EXPECT_TRUE(art.has(image->sprite())) << scene << ": " << node.name() << ": " << image->sprite();
        }
    for (int i = 0; i < node.childCount(); ++i)
        expectPicturesExist(*node.childAt(i), art, scene);
}

class TableShowcases : public test::DynastyAtWeek9 {};

TEST_F(TableShowcases, EachFillsItsWidgetOnTheDynasty)
{
    for (const Scene& s : kScenes) {
        test::WidgetScene scene(game());
        ASSERT_TRUE(scene.open(s.name)) << s.name;
        EXPECT_FALSE(scene.at("NotFound")->activeSelf()) << s.name;
        if (auto* table = scene.component<StatsTable>(s.widget)) {
            EXPECT_GT(table->bodyRows()->childCount(), 0) << s.name;
            EXPECT_EQ(table->headerButtons()->childCount(), static_cast<int>(table->columns.size())) << s.name;
        } else if (auto* list = scene.component<RosterUI>(s.widget)) {
            EXPECT_EQ(list->selectedTeamID(), gm().gameInfo->teamID) << s.name;
        } else {
            EXPECT_EQ(scene.component<TableShowcase>("")->currentPrompt, "PositionBreakdown");
        }
        for (pf::Node* root : game().world.sceneRoots())
            expectPicturesExist(*root, game().world.vectors(), s.name);
        for (pf::Node* root : game().world.keptRoots())
            expectPicturesExist(*root, game().world.vectors(), s.name);
    }
}

TEST(TableShowcasesWithoutDynasty, SayThereIsNone)
{
    test::TestGame game;
    for (const Scene& s : kScenes) {
        test::WidgetScene scene(game);
        ASSERT_TRUE(scene.open(s.name)) << s.name;
        EXPECT_TRUE(scene.at("NotFound")->activeSelf()) << s.name;
        if (*s.widget) {
            EXPECT_FALSE(scene.at(s.widget)->activeInHierarchy()) << s.name;
        }
    }
}

} // namespace
} // namespace gd
