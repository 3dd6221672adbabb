// The cut screen in week -1: the warning, a cut that deletes the player from the league
// (and from the next save) without marking the game changed, the scroll position, and the
// breakdown without him.

#include "OffseasonScreens.h"

#include "league/Award.h"
#include "league/StatManager.h"
#include "platform/ScrollView.h"
#include "screens/CutScreen.h"
#include "widgets/PositionBreakdown.h"

#include <algorithm>

namespace gd {
namespace {

class Cut : public test::OffseasonScreenTest<CutScreen> {
protected:
    Cut() : OffseasonScreenTest("CutScreen") {}
    // The user's player with the most awards (statistics from his games, at least).
    Player& decorated()
    {
        Player* best = nullptr;
        for (const std::string& uid : userTeam().roster) {
            Player* p = gm().playerManager->getPlayer(uid);
            if (p && gm().statManager->careerStats.contains(uid) && (!best || p->awards.size() > best->awards.size()))
                best = p;
        }
        EXPECT_NE(best, nullptr);
        return *best;
    }
    pf::ScrollView& scroll() { return *screen->findComponent<pf::ScrollView>("Players/Scroll View"); }
    int breakdownTotal()
    {
        auto* breakdown = prompt("PositionBreakdown").getComponent<PositionBreakdown>();
        const auto total = breakdown->count(userTeam()).front();
        return total.fr + total.so + total.jr + total.sr;
    }
};

TEST_F(Cut, CancelKeepsHimAndAcceptDeletesHimEverywhereWithoutTheChangedMark)
{
    open(-1);
    EXPECT_TRUE(promptShown("Help"));
    component->closePrompts();
    Player& player = decorated();
    const std::string uid = player.uid;
    const std::string name = player.getName();
    const bool hadAwards = !player.awards.empty();
    const std::size_t roster = userTeam().roster.size();
    EXPECT_EQ(rows().childCount(), static_cast<int>(roster));

    ASSERT_TRUE(test::clickAt(*rowOf(name), "CutButton"));
    EXPECT_EQ(test::textAt(prompt("Warn"), "Content/Message"),
              "You are about to cut " + name +
                  ", this cannot be undone (without loading a previous save). Are you sure you want to do this?");
    ASSERT_TRUE(clickPrompt("Warn", "CancelButton"));
    EXPECT_NE(gm().playerManager->getPlayer(uid), nullptr);
    EXPECT_EQ(userTeam().roster.size(), roster);

    // Scrolled down the list, the cut keeps the place.
    scroll().setVerticalNormalizedPosition(0.5f);
    gm().gameInfo->updateTouched(false);
    ASSERT_TRUE(test::clickAt(*rowOf(name), "CutButton"));
    ASSERT_TRUE(clickPrompt("Warn", "AcceptButton"));
    EXPECT_FALSE(promptShown("Warn"));
    EXPECT_EQ(gm().playerManager->getPlayer(uid), nullptr);
    EXPECT_EQ(std::count(userTeam().roster.begin(), userTeam().roster.end(), uid), 0);
    for (const auto& [chart, list] : userTeam().depthChart)
        EXPECT_EQ(std::count(list.begin(), list.end(), uid), 0) << chart;
    EXPECT_FALSE(gm().statManager->careerStats.contains(uid));
    EXPECT_FALSE(gm().statManager->seasonStats.contains(uid));
    if (hadAwards)
        EXPECT_FALSE(gm().awardManager->awardWinners.contains(uid));
    EXPECT_FALSE(touched());
    EXPECT_EQ(rows().childCount(), static_cast<int>(roster) - 1);
    EXPECT_EQ(rowOf(name), nullptr);
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 0.5f);

    // A second accept cuts nobody else.
    component->cutPlayer();
    EXPECT_EQ(userTeam().roster.size(), roster - 1);

    // The breakdown counts without him.
    ASSERT_TRUE(game.driver.click(pathOf("BreakdownButton")));
    EXPECT_EQ(breakdownTotal(), static_cast<int>(roster) - 1);
    component->closePrompts();

    // A new filter entry returns to the top.
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/PositionDropdown"), 1));
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 1.0f);
    for (const std::string& shownName : rowTexts("Position"))
        EXPECT_EQ(shownName, "QB");

    // The save written now lacks him.
    ASSERT_TRUE(saveAndReload(-1));
    EXPECT_EQ(gm().playerManager->getPlayer(uid), nullptr);
    EXPECT_EQ(gm().gameInfo->team()->roster.size(), roster - 1);
}

} // namespace
} // namespace gd
