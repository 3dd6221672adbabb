// The edits of the league screens on their own copies of the seeded dynasty: a renamed
// team shows in the panel and the rows without a new sort, the team statistics start
// again on page 1 with the edited team, a refused coach name changes nothing, and no edit
// marks the game as changed.

#include "LeagueScreens.h"

#include "league/Coach.h"
#include "platform/Button.h"
#include "screens/CoachStatsScreen.h"
#include "screens/RankingScreen.h"
#include "screens/TeamStatsScreen.h"
#include "widgets/CoachStatsContainer.h"
#include "widgets/TeamStatsContainer.h"

namespace gd {
namespace {

// Both prefixes end in a slash, so a test appends only the path inside the prompt, as in editTeam
// + "Footer/AcceptButton".
const std::string editTeam = std::string(test::promptsPath) + "EditTeamPrompt/";
const std::string editCoach = std::string(test::promptsPath) + "EditCoachPrompt/";

class RankingsEdit : public test::ScreenTest<RankingScreen> {
protected:
    // The string is the screen's name in the scenes, not the class name: here "RankingsScreen" for
    // the class RankingScreen.
    RankingsEdit() : ScreenTest("RankingsScreen") {}
};

TEST_F(RankingsEdit, ARenamedTeamShowsInPanelAndRowInTheOrderItHad)
{
    open(9);
    // Read before the edit and compared at the end, so the test holds whichever value the opened
    // dynasty starts with.
    const bool touched = gm().gameInfo->touched;
    // Ordering by team makes the name matter: a new sort after the rename would pull "Aaaa State"
    // away from the middle of the list.
    ASSERT_TRUE(game.driver.click(pathOf("Sort/TeamButton")));
    pf::Node& content = *screen->find("Rankings/Scroll View/Viewport/Content");
    ASSERT_TRUE(content.childAt(3)->getComponent<pf::Button>()->click());
    const std::string uid = component->selectedTeam;
    // A copy, because component->teams is the live list that the edit could reorder.
    const std::vector<std::string> order = component->teams;

    ASSERT_TRUE(game.driver.click(pathOf("TeamInfo/EditButton")));
    EXPECT_EQ(component->currentPrompt, "EditTeam");
    ASSERT_TRUE(game.driver.type(editTeam + "Content/Name", "Aaaa State"));
    ASSERT_TRUE(game.driver.click(editTeam + "Footer/AcceptButton"));

    EXPECT_EQ(gm().teamManager->getTeamByID(uid)->name, "Aaaa State");
    EXPECT_EQ(component->selectedTeam, uid);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Name"), "Aaaa State");
    EXPECT_EQ(component->teams, order);
    // Row 3 is looked up again by index, so this fails if the row kept its old text or another
    // team moved into its place.
    EXPECT_EQ(test::textAt(*content.childAt(3), "Team"), "Aaaa State");
    EXPECT_EQ(gm().gameInfo->touched, touched);
}

class TeamStatsEdit : public test::ScreenTest<TeamStatsScreen> {
protected:
    TeamStatsEdit() : ScreenTest("TeamStats") {}
};

TEST_F(TeamStatsEdit, AnEditStartsOnPageOneWithTheEditedTeamInThePanel)
{
    open(9);
    const bool touched = gm().gameInfo->touched;
    TeamStatsContainer& table = *component->statsContainer();
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/ConferenceDropdown"), 0));
    // Needs a filter choice that leaves a second page of at least two rows, since row 1 of that
    // page is clicked next.
    ASSERT_TRUE(game.driver.click(pathOf("Pages/NextButton")));
    ASSERT_TRUE(table.bodyRows()->childAt(1)->getComponent<pf::Button>()->click());
    const std::string uid = component->selectedTeam;
    // rowID counts through all pages from 0, while childAt counts within the shown page. With 10
    // rows a page, row 1 of the second page is index 11. This proves the team was picked off the
    // first page, so the later return to page 0 is a real change.
    ASSERT_EQ(uid, table.rowID(table.maxRows() + 1));

    ASSERT_TRUE(game.driver.click(pathOf("TeamInfo/EditButton")));
    ASSERT_TRUE(game.driver.type(editTeam + "Content/Nickname", "Otters"));
    ASSERT_TRUE(game.driver.click(editTeam + "Footer/AcceptButton"));

    // Pages count from 0, so this is page 1. The selection must outlast the jump even though the
    // team was picked on another page.
    EXPECT_EQ(table.currentPage, 0);
    EXPECT_EQ(component->selectedTeam, uid);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Nickname"), "Otters");
    EXPECT_EQ(gm().gameInfo->touched, touched);
}

class CoachStatsEdit : public test::ScreenTest<CoachStatsScreen> {
protected:
    CoachStatsEdit() : ScreenTest("CoachStats") {}
};

TEST_F(CoachStatsEdit, ANameWithACommaChangesNothingAndAGoodOneRenames)
{
    open(9);
    const bool touched = gm().gameInfo->touched;
    CoachStatsContainer& table = *component->statsContainer();
    ASSERT_TRUE(table.bodyRows()->childAt(2)->getComponent<pf::Button>()->click());
    const std::string uid = component->selectedCoach;
    // The reference is used through both edits and so sees their effect, while the name below is a
    // copy that keeps the old value.
    Coach& coach = *gm().coachManager->getCoach(uid);
    const std::string name = coach.getName();

    ASSERT_TRUE(game.driver.click(pathOf("CoachCard/EditButton")));
    EXPECT_EQ(component->currentPrompt, "EditCoach");
    ASSERT_TRUE(game.driver.type(editCoach + "Content/LastName", "Smith, Jr"));
    // The click succeeds even for a refused name; the refusal shows only in the unchanged name and
    // card.
    ASSERT_TRUE(game.driver.click(editCoach + "Footer/AcceptButton"));
    EXPECT_EQ(coach.getName(), name);
    EXPECT_EQ(component->selectedCoach, uid);
    EXPECT_EQ(test::textAt(*screen, "CoachCard/Name"), name);

    ASSERT_TRUE(game.driver.click(pathOf("CoachCard/EditButton")));
    ASSERT_TRUE(game.driver.type(editCoach + "Content/LastName", "Smithers"));
    ASSERT_TRUE(game.driver.click(editCoach + "Footer/AcceptButton"));
    // The stored field is compared with the typed text first, so the card's match with getName()
    // below cannot pass on a rename that never happened.
    EXPECT_EQ(coach.lastName, "Smithers");
    EXPECT_EQ(component->selectedCoach, uid);
    EXPECT_EQ(test::textAt(*screen, "CoachCard/Name"), coach.getName());
    EXPECT_EQ(gm().gameInfo->touched, touched);
}

} // namespace
} // namespace gd
