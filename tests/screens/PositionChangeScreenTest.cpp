// The position change screen in week -3: the prompt opens on "QB", a change moves the
// player to his new position's charts and rebuilds every chart, his own position changes
// nothing.

#include "OffseasonScreens.h"

#include "platform/Dropdown.h"
#include "screens/PositionChangeScreen.h"

#include <algorithm>

namespace gd {
namespace {

// Drives the screen from a row's ChangeButton through the prompt to its AcceptButton, then
// compares the player, the depth charts and the touched flag with what they were before. Each test
// opens at week -3 and takes its player from the user's roster by position. The helpers read the
// live game state, so a value needed from before the accept has to be copied first. The flag is
// cleared with updateTouched(false) ahead of the accept, so that touched() afterwards tells
// whether the change marked the game.
class PositionChange : public test::OffseasonScreenTest<PositionChangeScreen> {
protected:
    PositionChange() : OffseasonScreenTest("PositionChangeScreen") {}
    Player* firstAt(Player::Position position)
    {
        // Roster order decides who is taken, not rating, and a uid that getPlayer doesn't resolve
        // is skipped.
        for (const std::string& uid : userTeam().roster)
            if (Player* p = gm().playerManager->getPlayer(uid); p && p->position == position)
                return p;
        return nullptr;
    }
    pf::Dropdown& newPosition() { return *prompt("Change").findComponent<pf::Dropdown>("Content/NewPosition/PositionDropdown"); }
    bool inChart(const std::string& chart, const std::string& uid)
    {
        const auto& list = userTeam().depthChart.at(chart);
        return std::find(list.begin(), list.end(), uid) != list.end();
    }
};

TEST_F(PositionChange, AWideReceiverBecomesACornerbackAndTheChartsAreRebuilt)
{
    open(-3);
    EXPECT_TRUE(promptShown("Help"));
    component->closePrompts();
    EXPECT_EQ(rows().childCount(), static_cast<int>(userTeam().roster.size()));
    Player* receiver = firstAt(Player::Position::WR);
    ASSERT_NE(receiver, nullptr);
    const std::string uid = receiver->uid;
    // Read while he is still a receiver: this rating is what his overall has to become once CB is
    // accepted.
    const int cornerback = receiver->getOverall("CB");
    // An order of the user's own on a chart he never was on.
    auto& quarterbacks = userTeam().depthChart.at("QB");
    ASSERT_GE(quarterbacks.size(), 2u);
    // The move from WR to CB has no bearing on the QB chart, so finding it sorted again at the end
    // shows that the accept rebuilt more than the two charts he left and joined. With fewer than
    // two names the reversal would change nothing.
    std::reverse(quarterbacks.begin(), quarterbacks.end());
    gm().gameInfo->updateTouched(false);

    pf::Node* row = rowOf(receiver->getName());
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(test::clickAt(*row, "ChangeButton"));
    ASSERT_TRUE(promptShown("Change"));
    // The prompt opens on QB whatever the player's own position is, so the first new overall shown
    // is his rating as a quarterback.
    EXPECT_EQ(newPosition().shownText(), "QB");
    EXPECT_EQ(test::textAt(prompt("Change"), "Content/CurrentPosition/Value"), "WR");
    EXPECT_EQ(test::textAt(prompt("Change"), "Content/CurrentOverall/Value"), formatInt(receiver->overall));
    EXPECT_EQ(test::textAt(prompt("Change"), "Content/NewOverall/Value"), formatInt(receiver->getOverall("QB")));
    // The choice goes by option index; 7 is the entry that makes him a CB.
    ASSERT_TRUE(game.driver.choose(test::promptsPath + "ChangePrompt/Content/NewPosition/PositionDropdown", 7));
    EXPECT_EQ(test::textAt(prompt("Change"), "Content/NewOverall/Value"), formatInt(cornerback));
    ASSERT_TRUE(clickPrompt("Change", "AcceptButton"));

    EXPECT_FALSE(promptShown("Change"));
    EXPECT_EQ(PlayerHelper::positionString(receiver->position), "CB");
    EXPECT_EQ(receiver->overall, cornerback);
    EXPECT_TRUE(inChart("CB", uid));
    EXPECT_FALSE(inChart("WR", uid));
    // Every chart rebuilt in the default order: redshirting players last, the best first.
    for (const char* chart : {"QB", "WR", "CB"}) {
        std::vector<std::pair<int, int>> keys;
        for (const std::string& id : userTeam().depthChart.at(chart)) {
            const Player& p = *gm().playerManager->getPlayer(id);
            // Pairs compare by their first number, then by the second. A redshirting 90 gives (1,
            // -90) and a playing 70 gives (0, -70), so the 70 stands ahead; among players of one
            // group the negated rating puts the higher one first.
            keys.emplace_back(p.redshirt == 2 ? 1 : 0, -p.getOverall(chart));
        }
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << chart;
    }
    EXPECT_TRUE(touched());
    EXPECT_EQ(test::textAt(*rowOf(receiver->getName()), "Position"), "CB");
}

TEST_F(PositionChange, HisOwnPositionChangesNothing)
{
    openAt(-3);
    Player* quarterback = firstAt(Player::Position::QB);
    ASSERT_NE(quarterback, nullptr);
    auto& quarterbacks = userTeam().depthChart.at("QB");
    std::reverse(quarterbacks.begin(), quarterbacks.end());
    // A copy, taken after the reversal: if the accept rebuilt the charts, the reversed
    // quarterbacks would move and the comparison below would fail.
    const auto charts = userTeam().depthChart;
    const int overall = quarterback->overall;
    gm().gameInfo->updateTouched(false);
    ASSERT_TRUE(test::clickAt(*rowOf(quarterback->getName()), "ChangeButton"));
    // No choice from the dropdown is needed, because the prompt already stands on QB, his own
    // position.
    EXPECT_EQ(test::textAt(prompt("Change"), "Content/NewOverall/Value"), formatInt(overall));
    ASSERT_TRUE(clickPrompt("Change", "AcceptButton"));
    EXPECT_FALSE(promptShown("Change"));
    EXPECT_EQ(quarterback->position, Player::Position::QB);
    EXPECT_EQ(quarterback->overall, overall);
    EXPECT_EQ(userTeam().depthChart, charts);
    EXPECT_FALSE(touched());
}

TEST_F(PositionChange, APlayerGoneBeforeTheAcceptChangesNothing)
{
    openAt(-3);
    Player* receiver = firstAt(Player::Position::WR);
    ASSERT_NE(receiver, nullptr);
    ASSERT_TRUE(test::clickAt(*rowOf(receiver->getName()), "ChangeButton"));
    ASSERT_TRUE(game.driver.choose(test::promptsPath + "ChangePrompt/Content/NewPosition/PositionDropdown", 7));
    gm().gameInfo->updateTouched(false);
    // He goes while the prompt is open with CB chosen, so the accept meets a player who is no
    // longer there.
    gm().playerManager->removePlayer(*receiver);
    // Copied after the removal, so that whatever the removal itself does to the charts isn't
    // counted as a change made by the accept.
    const auto without = userTeam().depthChart;
    ASSERT_TRUE(clickPrompt("Change", "AcceptButton"));
    EXPECT_FALSE(promptShown("Change"));
    EXPECT_EQ(userTeam().depthChart, without);
    EXPECT_FALSE(touched());
}

} // namespace
} // namespace gd
