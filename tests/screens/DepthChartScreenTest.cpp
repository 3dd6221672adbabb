// The depth chart screen on the seeded dynasty at week 3, the user's game ahead: drags that
// change a chart (and the next game plays them), drops in place, redshirting players kept
// at the end, one chart or every chart rebuilt, empty charts.

#include "OffseasonScreens.h"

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
#include "widgets/DisplayTexts.h"
#include "widgets/RosterUI.h"

#include <algorithm>

namespace gd {
namespace {

// Drags, resets and dropdown choices go through the screen's real controls, and their effect is
// read in three places: the team's stored chart, the order the screen shows and the game's changed
// mark. The stored chart is the source for the next game and for the save, so a drag must reach it
// and not just the rows. Tests copy a chart before they change it, because chart() returns the
// live list. Where a drag has already marked the game, the mark is cleared before the step whose
// own effect is tested.
constexpr const char* scene = "DepthChartScreen";

class DepthChart : public test::OffseasonScreenTest<DepthChartScreen> {
protected:
    DepthChart() : OffseasonScreenTest(scene) {}

    // The code must name an existing chart, since the result of the lookup is dereferenced. The
    // reference follows later changes.
    const std::vector<std::string>& chart(std::string_view code) { return *userTeam().findChart(code); }
    std::string listPath() { return pathOf("Depth Chart"); }
    // Shows the chart of `code` through the position dropdown, as the user picks it.
    void pick(std::string_view code)
    {
        // The dropdown is chosen by number, so its entries must follow the order of
        // depthChartIndex; the next check catches a mismatch.
        ASSERT_TRUE(game.driver.choose(pathOf("Filter/PositionDropdown"), Team::depthChartIndex(code)));
        ASSERT_EQ(component->rosterUI()->currentPosition(), code);
    }
    bool redshirting(const std::string& uid) { return gm().playerManager->getPlayer(uid)->redshirt == 2; }
    // No redshirting player of the chart stands before one who plays.
    void expectRedshirtsLast(std::string_view code)
    {
        bool seen = false;
        for (const std::string& uid : chart(code)) {
            // After the first redshirt, a player who plays is an error: plays, redshirt, plays
            // fails at the third, while plays, plays, redshirt passes. An empty chart passes too.
            EXPECT_FALSE(seen && !redshirting(uid)) << code << ": " << uid << " stands behind a redshirt";
            seen = seen || redshirting(uid);
        }
    }
};

TEST_F(DepthChart, ADragToTheTopStartsTheChartWithHimAndHePlaysTheNextGame)
{
    openAt(3);
    // Without a game in week 3 there would be no passes to count below.
    ASSERT_NE(gm().matchupManager->getMatchup(userTeam().uid, gm().gameInfo->season, 3), nullptr);
    EXPECT_FALSE(touched());
    EXPECT_EQ(component->shownOrder(), chart("QB"));
    ASSERT_GE(chart("QB").size(), 2u);
    const std::string second = chart("QB")[1];
    // A redshirting player would be put back behind those who play, so he could not serve for this
    // drag.
    ASSERT_FALSE(redshirting(second));

    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 0));
    EXPECT_EQ(chart("QB").front(), second);
    EXPECT_EQ(component->shownOrder(), chart("QB"));
    EXPECT_TRUE(touched());

    // The week is played from the dynasty's data, so the new order counts only if the drag stored
    // it in the team.
    ASSERT_TRUE(runHeadlessJob(gm(), game.driver, [this] { return runTask(gm(), CalendarTask::Season); }));
    int his = 0;
    int all = 0;
    for (const std::string& uid : userTeam().roster) {
        const auto it = gm().statManager->lastGameStats.find(uid);
        // Players without a line for the last game, or without passing in it, add nothing.
        if (it == gm().statManager->lastGameStats.end() || !it->second->passing)
            continue;
        all += it->second->passing->att;
        if (uid == second)
            his = it->second->passing->att;
    }
    // He needs more than half of the attempts, which leaves some for others: 16 of 30 gives 32 >
    // 30 and passes, 15 of 30 gives 30 > 30 and fails. A game without any attempts fails as well.
    EXPECT_GT(his * 2, all) << "he threw " << his << " of " << all;
}

TEST_F(DepthChart, ADropOnItsOwnPlaceChangesNothing)
{
    openAt(3);
    const std::vector<std::string> before = chart("QB");
    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 1));
    EXPECT_EQ(chart("QB"), before);
    EXPECT_FALSE(touched());
}

TEST_F(DepthChart, ARedshirtingPlayerDraggedToTheTopEndsBehindAllWhoPlay)
{
    openAt(3);
    Team& own = userTeam();
    const std::string last = chart("WR").back();
    gm().playerManager->getPlayer(last)->redshirt = 2;
    // The flag is set first so that the soft reset can take it into account, and the screen is
    // reopened afterwards to show the result.
    own.softResetDepthChart(gm());
    reopen();
    pick("WR");
    const std::vector<std::string> shown = component->shownOrder();
    // The reset may have moved him, so his row is looked up before the drag.
    const auto at = std::find(shown.begin(), shown.end(), last);
    ASSERT_NE(at, shown.end());

    ASSERT_TRUE(game.driver.reorder(listPath(), static_cast<int>(at - shown.begin()), 0));
    EXPECT_NE(chart("WR").front(), last);
    expectRedshirtsLast("WR");
    EXPECT_EQ(component->shownOrder(), chart("WR"));
    // The drag counts as a change even though he does not stay at the top.
    EXPECT_TRUE(touched());
}

TEST_F(DepthChart, ResettingOnePositionRebuildsOnlyThatChart)
{
    openAt(3);
    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 0));
    // This hand-made order is the control: resetting the other chart must leave it alone.
    const std::vector<std::string> manualQB = chart("QB");
    pick("KR");
    ASSERT_GE(chart("KR").size(), 2u);
    // Moving the last returner to the top makes the chart differ from the automatic order, so a
    // reset has something to undo.
    ASSERT_TRUE(game.driver.reorder(listPath(), static_cast<int>(chart("KR").size()) - 1, 0));
    const std::vector<std::string> manualKR = chart("KR");
    // The drags have marked the game; with the mark cleared, only the reset can set it again.
    gm().gameInfo->updateTouched(false);

    ASSERT_TRUE(game.driver.click(pathOf("ReorderPosButton")));
    EXPECT_TRUE(touched());
    EXPECT_FALSE(promptShown("ReorderWarn"));
    // The copy keeps the button's result, because the direct reset below rebuilds the same chart
    // for comparison.
    const std::vector<std::string> rebuilt = chart("KR");
    EXPECT_NE(rebuilt, manualKR);
    userTeam().resetDepthChart(gm(), "KR");
    EXPECT_EQ(rebuilt, chart("KR")) << "the chart is the automatic order";
    EXPECT_EQ(component->shownOrder(), rebuilt);
    EXPECT_EQ(chart("QB"), manualQB);
    expectRedshirtsLast("KR");
}

TEST_F(DepthChart, ResettingEveryChartAsksFirstAndScrollsToTheTop)
{
    openAt(3);
    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 0));
    const auto before = userTeam().depthChart;
    gm().gameInfo->updateTouched(false);

    ASSERT_TRUE(game.driver.click(pathOf("ReorderButton")));
    EXPECT_EQ(test::textAt(prompt("ReorderWarn"), "Content/Message"),
              DepthChartScreen::reorderMessage);
    ASSERT_TRUE(clickPrompt("ReorderWarn", "CancelButton"));
    // The comparison covers the whole map, including the quarterback order changed by the drag.
    EXPECT_EQ(userTeam().depthChart, before);
    EXPECT_FALSE(touched());

    pick("OL"); // a chart longer than the view
    game.driver.runFrames(2);
    ASSERT_TRUE(game.driver.dragScroll(listPath(), 0, -300));
    game.driver.runFrames(30);
    auto* view = screen->findComponent<pf::ScrollView>("Depth Chart");
    // The view must have left the top (1.0), or the return to it after the reset would prove
    // nothing.
    ASSERT_LT(view->verticalNormalizedPosition(), 1.0f);
    ASSERT_TRUE(game.driver.click(pathOf("ReorderButton")));
    ASSERT_TRUE(clickPrompt("ReorderWarn", "AcceptButton"));
    EXPECT_TRUE(touched());
    EXPECT_EQ(view->verticalNormalizedPosition(), 1.0f);
    const auto rebuilt = userTeam().depthChart;
    // The hand-made quarterback order is part of `before`, so a real rebuild has to differ from
    // it.
    EXPECT_NE(rebuilt, before);
    userTeam().resetDepthChart(gm(), "ALL");
    EXPECT_EQ(rebuilt, userTeam().depthChart) << "all fifteen charts are the automatic ones";
    // Equal sizes show that the rebuild leaves one entry for each chart position.
    EXPECT_EQ(rebuilt.size(), Team::depthChartPositions.size());
}

TEST_F(DepthChart, AnEmptyChartShowsNotFound)
{
    openAt(3);
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    // The chart is emptied while the quarterbacks are shown, so choosing the kickers is what draws
    // the empty list.
    userTeam().depthChart["K"].clear();
    pick("K");
    EXPECT_TRUE(component->shownOrder().empty());
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
    // The mark must also go away again once a chart with players is chosen.
    pick("QB");
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
}

TEST_F(DepthChart, ARenameRedrawsTheCardAndLeavesTheGameUnmarked)
{
    openAt(3);
    const std::string uid = chart("QB").front();
    // The row's node is named by the player's uid, so the path still finds the card after the
    // rename.
    const std::string card = "Depth Chart/Content/" + uid + "/Card/RosterCard/";
    ASSERT_TRUE(game.driver.click(pathOf(card + "EditButton")));
    ASSERT_TRUE(promptShown("Edit"));
    ASSERT_TRUE(game.driver.type(test::promptsPath + "EditPrompt/Content/FirstName", "Renamed"));
    ASSERT_TRUE(clickPrompt("Edit", "AcceptButton"));
    EXPECT_FALSE(promptShown("Edit"));
    const Player& p = *gm().playerManager->getPlayer(uid);
    EXPECT_EQ(p.firstName, "Renamed");
    EXPECT_EQ(test::textAt(*screen, card + "Name"), upperCase(p.getName()));
    EXPECT_FALSE(touched());
    EXPECT_EQ(chart("QB").front(), uid);
}

// The three team screens' choices are kept with the dynasty: a chart order, a play-through
// flag and a playbook.
TEST_F(DepthChart, TheTeamScreensChoicesComeBackAfterASaveAndLoad)
{
    openAt(3);
    ASSERT_TRUE(game.driver.reorder(listPath(), 1, 0));
    const std::vector<std::string> order = chart("QB");

    for (const std::string& uid : userTeam().roster)
        gm().playerManager->getPlayer(uid)->resetInjury();
    // With the injuries of the whole roster reset, he is the one hurt player of the team, which is
    // why row 0 of the injury screen is taken as his.
    Player& hurt = *gm().playerManager->getPlayer(userTeam().roster.back());
    hurt.injuryType = 0;
    hurt.injuryLength = 2;
    // Each screen opens its help on the first visit.
    ASSERT_TRUE(test::openScreen(game, "InjuryScreen"));
    ASSERT_TRUE(game.driver.click(test::promptsPath + "HelpPrompt/Footer/AcceptButton"));
    pf::Node* row = game.world.find("Canvas/InjuryScreen/Injuries/Scroll View/Viewport/Content")->childAt(0);
    ASSERT_TRUE(test::clickAt(*row, "PlayButton"));
    ASSERT_EQ(hurt.playThroughInjury, 1);

    ASSERT_TRUE(test::openScreen(game, "GameplanScreen"));
    ASSERT_TRUE(game.driver.click(test::promptsPath + "HelpPrompt/Footer/AcceptButton"));
    ASSERT_TRUE(game.driver.choose("Canvas/GameplanScreen/OffensePanel/OffensePlaybookDropdown", 3));
    // Checking the value before the save ties dropdown entry 3 to this playbook, so a later
    // failure points to the save or the load.
    ASSERT_EQ(userTeam().offensivePlaybook, PlaybookTypes::Offensive::Spread);

    // The id is copied because loading replaces the dynasty's data; afterwards the player is
    // looked up anew and `hurt` is no longer used.
    const std::string hurtID = hurt.uid;
    ASSERT_TRUE(saveAndReload(3));
    EXPECT_EQ(chart("QB"), order);
    EXPECT_EQ(gm().playerManager->getPlayer(hurtID)->playThroughInjury, 1);
    EXPECT_EQ(userTeam().offensivePlaybook, PlaybookTypes::Offensive::Spread);
}

} // namespace
} // namespace gd
