// The roster screen on the seeded dynasty at week 3: it opens on the user's conference,
// team and quarterbacks; "Top 25" in rank order; a lower-division team and its
// breakdown; a new conference keeps the team shown; redshirts only on the user's team.

#include "OffseasonScreens.h"

#include "core/Numbers.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "platform/Dropdown.h"
#include "screens/RosterScreen.h"
#include "widgets/DisplayTexts.h"
#include "widgets/RosterUI.h"

#include <algorithm>

namespace gd {
namespace {

// Takes the roster screen through its filters, buttons and prompts at week 3 and compares the rows
// with the players, teams and conferences behind them. A row's node is named by its player's uid,
// which leads from a row to the player and also serves to build the click path of a row's button.
// Dropdowns are chosen by index into the lists of the component's teamFilter. The team dropdown
// starts with a blank entry, so team t of the list is option t + 1. The conference decides which
// teams are listed and has to be chosen before the team.
constexpr const char* listContent = "Roster/Scroll View/Viewport/Content";

class Roster : public test::OffseasonScreenTest<RosterScreen> {
protected:
    Roster() : OffseasonScreenTest("RosterScreen") {}

    pf::Dropdown& dropdown(const std::string& path) { return *screen->findComponent<pf::Dropdown>(path); }
    // The rows shown (active), top to bottom.
    std::vector<pf::Node*> shownRows()
    {
        std::vector<pf::Node*> out;
        pf::Node& content = *screen->find(listContent);
        // Inactive children stay in the content, so childCount alone would count rows the user
        // doesn't see.
        for (int i = 0; i < content.childCount(); ++i)
            if (content.childAt(i)->activeSelf())
                out.push_back(content.childAt(i));
        return out;
    }
    // Chooses conference entry `entry` and then the team `uid` of it, as the user does.
    void showTeam(const std::string& entry, const std::string& uid)
    {
        const auto& conferences = component->teamFilter.conferences();
        const auto c = std::find(conferences.begin(), conferences.end(), entry);
        ASSERT_NE(c, conferences.end()) << entry;
        ASSERT_TRUE(game.driver.choose(pathOf("Filter/ConferenceDropdown"), static_cast<int>(c - conferences.begin())));
        // Read after the conference is chosen, because the choice decides which teams the list
        // holds.
        const auto& teams = component->teamFilter.teams();
        const auto t = std::find(teams.begin(), teams.end(), uid);
        ASSERT_NE(t, teams.end()) << uid;
        // One is added for the blank entry: the first team, at index 0, is option 1.
        ASSERT_TRUE(game.driver.choose(pathOf("Filter/TeamDropdown"), static_cast<int>(t - teams.begin()) + 1));
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_EQ(component->selectedTeam, uid);
    }
};

TEST_F(Roster, OpensOnTheUsersConferenceTeamAndQuarterbacks)
{
    openAt(3);
    EXPECT_EQ(dropdown("Filter/ConferenceDropdown").shownText(), userTeam().conference);
    EXPECT_EQ(dropdown("Filter/TeamDropdown").shownText(), userTeam().name);
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    EXPECT_EQ(component->rosterUI()->currentPosition(), "QB");
    const std::vector<pf::Node*> shown = shownRows();
    // With no rows the loop below would check nothing and still pass.
    ASSERT_FALSE(shown.empty());
    for (const pf::Node* row : shown) {
        const Player* p = gm().playerManager->getPlayer(row->name());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->teamID, userTeam().uid);
        EXPECT_EQ(p->position, Player::Position::QB);
    }
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
}

TEST_F(Roster, TheTop25ListsTheRankedTeamsInRankOrder)
{
    openAt(3);
    EXPECT_EQ(component->teamFilter.conferences().front(), "Top 25");
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/ConferenceDropdown"), 0));
    // The options are the blank entry and then the names by rank, so the top team is option 1.
    // teams() holds the uids without the blank and equals the top 25 itself.
    std::vector<std::string> expected{""};
    for (const std::string& uid : gm().teamManager->getTop25())
        expected.push_back(gm().teamManager->getTeamByID(uid)->name);
    EXPECT_EQ(dropdown("Filter/TeamDropdown").options(), expected);
    EXPECT_EQ(component->teamFilter.teams(), gm().teamManager->getTop25());
}

TEST_F(Roster, ALowerDivisionTeamShowsItsRosterAndABreakdownWithoutCommits)
{
    openAt(3);
    const Conference* lower = nullptr;
    // The loop doesn't stop at a match, so the last lower-division conference with teams is used.
    // One without teams is passed over because its first team is read below.
    for (const auto& [abbreviation, conference] : gm().conferenceManager->conferences)
        if (conference->fcs && !conference->teams.empty())
            lower = conference.get();
    ASSERT_NE(lower, nullptr);
    // The map is keyed by team uid, so the first key is all that is needed to choose the team.
    const std::string uid = lower->teams.begin()->first;
    showTeam(lower->abbreviation, uid);
    for (const pf::Node* row : shownRows())
        EXPECT_EQ(gm().playerManager->getPlayer(row->name())->teamID, uid);

    ASSERT_TRUE(game.driver.click(pathOf("BreakdownButton")));
    ASSERT_TRUE(promptShown("PositionBreakdown"));
    EXPECT_EQ(test::textAt(prompt("PositionBreakdown"), "Content/Breakdown/Total/COMMIT"), "0");
    // The total must equal the roster size alone, which fits the commit count of 0 above.
    const int players = static_cast<int>(gm().teamManager->getTeamByID(uid)->roster.size());
    EXPECT_EQ(test::textAt(prompt("PositionBreakdown"), "Content/Breakdown/Total/TOT"), formatInt(players));
}

TEST_F(Roster, ANewConferenceKeepsTheTeamShownAndTheBlankEntryDoesNothing)
{
    openAt(3);
    const auto& conferences = component->teamFilter.conferences();
    // The search starts at entry 1, as entry 0 is "Top 25" and not a conference.
    const auto other = std::find_if(conferences.begin() + 1, conferences.end(),
                                    [this](const std::string& c) { return c != userTeam().conference; });
    ASSERT_NE(other, conferences.end());
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/ConferenceDropdown"), static_cast<int>(other - conferences.begin())));
    // A new conference only refills the team dropdown. The roster on show stays, and since its
    // team isn't in the new list the dropdown stands on the blank entry.
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    EXPECT_EQ(dropdown("Filter/TeamDropdown").value(), 0);
    ASSERT_GE(component->teamFilter.teams().size(), 2u);
    // Option 2 is the second team, teams()[1], which is why at least two are required.
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/TeamDropdown"), 2));
    const std::string shownTeam = component->teamFilter.teams()[1];
    EXPECT_EQ(component->selectedTeam, shownTeam);
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/TeamDropdown"), 0));
    // Choosing the blank entry leaves the team from the step before in place.
    EXPECT_EQ(component->selectedTeam, shownTeam);

    ASSERT_TRUE(game.driver.click(pathOf("ViewTeamButton")));
    // The button brings back the team and its conference together, although the dropdown stood on
    // another one.
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    EXPECT_EQ(dropdown("Filter/ConferenceDropdown").shownText(), userTeam().conference);
}

TEST_F(Roster, OnlyTheUsersPlayersCanBeRedshirtedAndAToggleMarksTheGame)
{
    openAt(3);
    // The screen opens on quarterbacks alone; listing every position makes it likelier that some
    // row offers the button.
    ASSERT_TRUE(game.driver.choose(pathOf("Roster/Filter/PositionDropdown"), 0)); // ALL
    pf::Node* eligible = nullptr;
    for (pf::Node* row : shownRows())
        if (!eligible && test::shown(*row, "RedshirtButton"))
            eligible = row;
    ASSERT_NE(eligible, nullptr);
    const std::string uid = eligible->name();
    // Opening the screen and choosing a filter don't mark the game, so the mark found after the
    // click comes from the toggle.
    EXPECT_FALSE(touched());
    ASSERT_TRUE(game.driver.click(pathOf(std::string(listContent) + "/" + uid + "/RedshirtButton")));
    EXPECT_TRUE(touched());
    const Player& p = *gm().playerManager->getPlayer(uid);
    EXPECT_EQ(p.redshirt, 2);
    // He stands behind every player of his chart who plays.
    const std::vector<std::string>& chart = *userTeam().findChart(PlayerHelper::positionString(p.position));
    // Everyone after him has to be redshirting too. A chart of 0, 0, him, 2 passes; 0, him, 0
    // fails, since a man who plays would stand behind him. If he is last there is nobody left to
    // check.
    const auto at = std::find(chart.begin(), chart.end(), uid);
    ASSERT_NE(at, chart.end());
    for (auto it = at + 1; it != chart.end(); ++it)
        EXPECT_EQ(gm().playerManager->getPlayer(*it)->redshirt, 2);

    const auto& teams = component->teamFilter.teams();
    // The teams are still those of the user's conference, so any uid but the user's will do.
    const auto other = std::find_if(teams.begin(), teams.end(), [this](const std::string& t) { return t != userTeam().uid; });
    ASSERT_NE(other, teams.end());
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/TeamDropdown"), static_cast<int>(other - teams.begin()) + 1));
    ASSERT_FALSE(shownRows().empty());
    for (pf::Node* row : shownRows()) {
        EXPECT_FALSE(test::shown(*row, "RedshirtButton")) << row->name();
        // The edit button is still there, so the missing redshirt button isn't just a row without
        // buttons.
        EXPECT_TRUE(test::shown(*row, "EditButton")) << row->name();
    }
}

TEST_F(Roster, ARenameOfAnotherTeamsPlayerRedrawsHisCardAndLeavesTheGameUnmarked)
{
    openAt(3);
    const auto& teams = component->teamFilter.teams();
    const auto other = std::find_if(teams.begin(), teams.end(), [this](const std::string& t) { return t != userTeam().uid; });
    ASSERT_NE(other, teams.end());
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/TeamDropdown"), static_cast<int>(other - teams.begin()) + 1));
    // The row is kept as a node pointer and read again after the rename, so the card has to be
    // redrawn in the same node for the name check to hold.
    const std::vector<pf::Node*> shown = shownRows();
    ASSERT_FALSE(shown.empty());
    const std::string uid = shown.front()->name();
    ASSERT_TRUE(game.driver.click(pathOf(std::string(listContent) + "/" + uid + "/EditButton")));
    ASSERT_TRUE(game.driver.type(test::promptsPath + "EditPrompt/Content/LastName", "Newname"));
    ASSERT_TRUE(clickPrompt("Edit", "AcceptButton"));
    const Player& p = *gm().playerManager->getPlayer(uid);
    EXPECT_EQ(p.lastName, "Newname");
    // The card writes the whole name in capitals, so the expected text is built from getName() and
    // not from the typed last name alone.
    EXPECT_EQ(test::textAt(*shown.front(), "Name"), upperCase(p.getName()));
    EXPECT_EQ(component->selectedTeam, *other);
    EXPECT_FALSE(touched());
}

} // namespace
} // namespace gd
