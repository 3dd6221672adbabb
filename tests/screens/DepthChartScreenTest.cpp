// The depth chart screen on the seeded dynasty at week 3, the user's game ahead: drags that
// change a chart (and the next game plays them), drops in place, redshirting players kept
// at the end, one chart or every chart rebuilt, empty charts.

#include "TeamScreens.h"

#include "core/GameInfo.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/ScrollView.h"
#include "screens/DepthChartScreen.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "widgets/RosterUI.h"

#include <algorithm>

namespace gd {
namespace {

constexpr const char* scene = "DepthChartScreen";

class DepthChart : public test::TeamScreenTest<DepthChartScreen> {
protected:
    DepthChart() : TeamScreenTest(scene) {}

    const std::vector<std::string>& chart(std::string_view code) { return *team().findChart(code); }
    std::string listPath() { return pathOf("Depth Chart"); }
    // Shows the chart of `code` through the position dropdown, as the user picks it.
    void pick(std::string_view code)
    {
        ASSERT_TRUE(game.driver.choose(pathOf("Filter/PositionDropdown"), Team::depthChartIndex(code)));
        ASSERT_EQ(component->rosterUI()->currentPosition(), code);
    }
    bool redshirting(const std::string& uid) { return gm().playerManager->getPlayer(uid)->redshirt == 2; }
    // No redshirting player of the chart stands before one who plays.
    void expectRedshirtsLast(std::string_view code)
    {
        bool seen = false;
        for (const std::string& uid : chart(code)) {
            EXPECT_FALSE(seen && !redshirting(uid)) << code << ": " << uid << " stands behind a redshirt";
            seen = seen || redshirting(uid);
        }
    }
};

TEST_F(DepthChart, ADragToTheTopStartsTheChartWithHimAndHePlaysTheNextGame)
{
    start(3);
    ASSERT_NE(gm().matchupManager->getMatchup(team().uid, gm().gameInfo->season, 3), nullptr);
    EXPECT_FALSE(touched());
    EXPECT_EQ(component->shownOrder(), chart("QB"));
    ASSERT_GE(chart("QB").size(), 2u);
    const std::string second = chart("QB")[1];
    ASSERT_FALSE(redshirting(second));

    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 0));
    EXPECT_EQ(chart("QB").front(), second);
    EXPECT_EQ(component->shownOrder(), chart("QB"));
    EXPECT_TRUE(touched());

    ASSERT_TRUE(runHeadlessJob(gm(), game.driver, [this] { return runTask(gm(), CalendarTask::Season); }));
    int his = 0;
    int all = 0;
    for (const std::string& uid : team().roster) {
        const auto it = gm().statManager->lastGameStats.find(uid);
        if (it == gm().statManager->lastGameStats.end() || !it->second->passing)
            continue;
        all += it->second->passing->att;
        if (uid == second)
            his = it->second->passing->att;
    }
    EXPECT_GT(his * 2, all) << "he threw " << his << " of " << all;
}

TEST_F(DepthChart, ADropOnItsOwnPlaceChangesNothing)
{
    start(3);
    const std::vector<std::string> before = chart("QB");
    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 1));
    EXPECT_EQ(chart("QB"), before);
    EXPECT_FALSE(touched());
}

TEST_F(DepthChart, ARedshirtingPlayerDraggedToTheTopEndsBehindAllWhoPlay)
{
    start(3);
    Team& own = team();
    const std::string last = chart("WR").back();
    gm().playerManager->getPlayer(last)->redshirt = 2;
    own.softResetDepthChart(gm());
    reopen();
    pick("WR");
    const std::vector<std::string> shown = component->shownOrder();
    const auto at = std::find(shown.begin(), shown.end(), last);
    ASSERT_NE(at, shown.end());

    ASSERT_TRUE(game.driver.reorder(listPath(), static_cast<int>(at - shown.begin()), 0));
    EXPECT_NE(chart("WR").front(), last);
    expectRedshirtsLast("WR");
    EXPECT_EQ(component->shownOrder(), chart("WR"));
    EXPECT_TRUE(touched());
}

TEST_F(DepthChart, ResettingOnePositionRebuildsOnlyThatChart)
{
    start(3);
    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 0));
    const std::vector<std::string> manualQB = chart("QB");
    pick("KR");
    ASSERT_GE(chart("KR").size(), 2u);
    ASSERT_TRUE(game.driver.reorder(listPath(), static_cast<int>(chart("KR").size()) - 1, 0));
    const std::vector<std::string> manualKR = chart("KR");
    gm().gameInfo->updateTouched(false);

    ASSERT_TRUE(game.driver.click(pathOf("ReorderPosButton")));
    EXPECT_TRUE(touched());
    EXPECT_FALSE(promptShown("ReorderWarn"));
    const std::vector<std::string> rebuilt = chart("KR");
    EXPECT_NE(rebuilt, manualKR);
    team().resetDepthChart(gm(), "KR");
    EXPECT_EQ(rebuilt, chart("KR")) << "the chart is the automatic order";
    EXPECT_EQ(component->shownOrder(), rebuilt);
    EXPECT_EQ(chart("QB"), manualQB);
    expectRedshirtsLast("KR");
}

TEST_F(DepthChart, ResettingEveryChartAsksFirstAndScrollsToTheTop)
{
    start(3);
    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 0));
    const auto before = team().depthChart;
    gm().gameInfo->updateTouched(false);

    ASSERT_TRUE(game.driver.click(pathOf("ReorderButton")));
    EXPECT_EQ(test::textAt(*prompt("ReorderWarn"), "Content/Message"),
              DepthChartScreen::reorderMessage);
    ASSERT_TRUE(game.driver.click(promptButton("ReorderWarn", "CancelButton")));
    EXPECT_EQ(team().depthChart, before);
    EXPECT_FALSE(touched());

    pick("OL"); // a chart longer than the view
    game.driver.runFrames(2);
    ASSERT_TRUE(game.driver.dragScroll(listPath(), 0, -300));
    game.driver.runFrames(30);
    auto* view = screen->findComponent<pf::ScrollView>("Depth Chart");
    ASSERT_LT(view->verticalNormalizedPosition(), 1.0f);
    ASSERT_TRUE(game.driver.click(pathOf("ReorderButton")));
    ASSERT_TRUE(game.driver.click(promptButton("ReorderWarn", "AcceptButton")));
    EXPECT_TRUE(touched());
    EXPECT_EQ(view->verticalNormalizedPosition(), 1.0f);
    const auto rebuilt = team().depthChart;
    EXPECT_NE(rebuilt, before);
    team().resetDepthChart(gm(), "ALL");
    EXPECT_EQ(rebuilt, team().depthChart) << "all fifteen charts are the automatic ones";
    EXPECT_EQ(rebuilt.size(), Team::depthChartPositions.size());
}

TEST_F(DepthChart, AnEmptyChartShowsNotFound)
{
    start(3);
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    team().depthChart["K"].clear();
    pick("K");
    EXPECT_TRUE(component->shownOrder().empty());
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
    pick("QB");
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
}

} // namespace
} // namespace gd
