// The transfers screen in week -4: the engine's transfers into the shown team, each with
// the full name of the team he left.

#include "OffseasonScreens.h"

#include "screens/TransfersScreen.h"

#include <algorithm>
#include <map>
#include "season/OffseasonManager.h"

namespace gd {
namespace {

class Transfers : public test::OffseasonScreenTest<TransfersScreen> {
protected:
    Transfers() : OffseasonScreenTest("TransfersScreen") {}
};

TEST_F(Transfers, RowsAreTheTransfersIntoTheShownTeamWithTheirOldTeam)
{
    openAt(-4);
    OffseasonManager& offseason = *gm().offseasonManager;
    ASSERT_FALSE(offseason.transferingInPlayers.empty());
    EXPECT_EQ(test::shown(*screen, "NotFound"), offseason.getTransfers(userTeam().uid).empty());

    // The team that received the most.
    std::map<std::string, int> received;
    for (const auto& t : offseason.transferingInPlayers)
        ++received[t.newTeamID];
    const std::string team = std::max_element(received.begin(), received.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
    component->selectTeam(team);
    const auto transfers = offseason.getTransfers(team);
    std::vector<std::string> uids;
    std::vector<std::string> from;
    for (const auto& t : transfers) {
        uids.push_back(t.player);
        from.push_back("Transfered From: " + gm().teamManager->getTeamByID(t.oldTeamID)->getFullName());
    }
    EXPECT_EQ(rowTexts("Name"), names(uids));
    EXPECT_EQ(rowTexts("Transfer"), from);
    EXPECT_FALSE(test::shown(*screen, "NotFound"));

    // "ViewTeamButton" returns to the user's team.
    ASSERT_TRUE(game.driver.click(pathOf("ViewTeamButton")));
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
}

} // namespace
} // namespace gd
