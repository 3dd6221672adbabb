// The player, team, coach and recruiting statistics screens on the seeded dynasty: what
// their filters list, what the panel shows after a fill, a tap, a sort or a page change,
// and the way back to the user's own entry.

#include "LeagueScreens.h"

#include "core/ColorManager.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "platform/Button.h"
#include "platform/TextCompare.h"
#include "prompts/TeamPromptUI.h"
#include "screens/CoachStatsScreen.h"
#include "screens/PlayerStatsScreen.h"
#include "screens/RecruitingStandings.h"
#include "screens/TeamStatsScreen.h"
#include "widgets/CoachStatsContainer.h"
#include "widgets/DisplayTexts.h"
#include "widgets/Portrait.h"
#include "widgets/RecruitingStatsContainer.h"
#include "widgets/StatsContainer.h"
#include "widgets/TeamStatsContainer.h"

#include <algorithm>

namespace gd {
namespace {

// The rows of the page a table shows.
std::vector<pf::Node*> pageRows(StatsTable& table)
{
    // Row 0 here is the first row of the page on show, not of the whole table. On a later page the
    // uid of row i is rowID(currentPage * maxRows() + i).
    return test::rowsOf(*table.bodyRows());
}

// The index counts the rows of the page on show. The child is used without a null check, so the
// caller must know that the page has such a row; a row without a button gives false, which the
// tests turn into a failure with ASSERT_TRUE.
bool tapRow(StatsTable& table, int index)
{
    auto* button = table.bodyRows()->childAt(index)->getComponent<pf::Button>();
    return button && button->click();
}

// The column is the position among the header's child nodes, counted from 0, and has the same
// precondition as the index of tapRow.
bool tapHeader(StatsTable& table, int column)
{
    auto* button = table.headerButtons()->childAt(column)->getComponent<pf::Button>();
    return button && button->click();
}

// ---------------------------------------------------------------- player statistics

template <int Week>
class PlayerStats : public test::OnSharedDynasty<PlayerStatsScreen, Week> {
protected:
    // The base class depends on the template parameter Week, so its members are found only through
    // this->, here and in the helpers below.
    void SetUp() override { this->open("PlayerStats"); }
    StatsContainer& table() { return *this->component->statsContainer(); }
    // The uids of the players with season totals of the table's category.
    std::vector<std::string> withStats(const std::vector<std::string>& uids)
    {
        // The category is read from the table at the time of the call, so this has to run after
        // the filters and tabs are as the test wants them. An empty answer from getStat counts as
        // having no totals.
        std::vector<std::string> kept;
        for (const std::string& uid : uids)
            if (!table().getStat(uid, 1, true, table().currentCategory).empty())
                kept.push_back(uid);
        return kept;
    }
    // Walks all rows of the table, not just the page on show, and sorts the uids. A test can then
    // compare which players are listed without depending on the column the table is sorted by.
    std::vector<std::string> rowIDs()
    {
        std::vector<std::string> ids;
        for (int i = 0; i < table().rowCount(); ++i)
            ids.push_back(table().rowID(i));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The shared check after a fill, a sort or a page change: the selection must be the page's
    // first row, and the card must show that same player's data, read afresh from the league.
    void expectPanelOnFirstRowOfPage()
    {
        // Pages count from 0. If a page held 10 rows, page 0 would start at row 0 and page 1 at
        // row 10.
        const int first = table().currentPage * table().maxRows();
        // Ends the helper before it asks for a row past the end, as with an empty table. A failed
        // ASSERT leaves this function only; the calling test goes on.
        ASSERT_LT(first, table().rowCount());
        EXPECT_EQ(this->component->selectedPlayer, table().rowID(first));
        const Player& player = *this->gm().playerManager->getPlayer(this->component->selectedPlayer);
        EXPECT_EQ(test::textAt(*this->screen, "RosterCard/Name"), player.getName());
        EXPECT_EQ(test::textAt(*this->screen, "RosterCard/Year"), classYearShort(player));
        EXPECT_EQ(test::textAt(*this->screen, "RosterCard/Position"), PlayerHelper::positionString(player.position));
        // The team is dereferenced, so the player on the first row must belong to one. The card of
        // a player without a team has its own test below.
        EXPECT_EQ(test::textAt(*this->screen, "RosterCard/Team"), this->team(player.teamID)->getFullName());
    }
};

using PlayerStatsWeek9 = PlayerStats<9>;
using PlayerStatsWeek0 = PlayerStats<0>;

TEST_F(PlayerStatsWeek9, OpensOnTheUsersSeasonStatisticsWithoutHighlight)
{
    EXPECT_EQ(table().currentType, 1);
    // Vectors are equal only with the same uids in the same order, so the table must take the
    // roster over unsorted; the display order is a matter for rowID.
    EXPECT_EQ(table().players, userTeam().roster);
    EXPECT_EQ(table().highlightID, "");
    EXPECT_EQ(dropdown("Filter/ConferenceDropdown").shownText(), userTeam().conference);
    EXPECT_EQ(dropdown("Filter/TeamDropdown").shownText(), userTeam().name);
    EXPECT_TRUE(test::shown(*screen, "RosterCard"));
    // The card and the NotFound node stand for opposite states; the week 0 test expects exactly
    // the reverse of these two lines.
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    expectPanelOnFirstRowOfPage();
    ASSERT_TRUE(test::clickAt(*screen, "RosterCard/PlayerInfoButton"));
    EXPECT_EQ(component->currentPrompt, "Info");
}

// The filter works in two steps: choosing a conference refills the team dropdown, and the table
// changes once an entry of that dropdown is picked.
TEST_F(PlayerStatsWeek9, AConferenceChoiceKeepsTheTableUntilATeamEntry)
{
    // A copy, not a reference, as the comparison after the choice would otherwise hold the live
    // list against itself.
    const std::vector<std::string> before = table().players;
    std::string other;
    for (const std::string& c : component->filter.conferences())
        if (c != "All" && c != userTeam().conference && !gm().conferenceManager->getConference(c)->fcs)
            other = c;
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", other));
    EXPECT_EQ(table().players, before);
    const std::vector<std::string>& entries = dropdown("Filter/TeamDropdown").options();
    // Two fixed entries and at least one team, which also makes the indexed reads below valid.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0], "");
    EXPECT_EQ(entries[1], "All");
    // The dropdown rests on its first, blank entry after the refill, so picking "All" at index 1
    // is a real change of value.
    EXPECT_EQ(dropdown("Filter/TeamDropdown").value(), 0);
    // Starts at 3 so that the first pair compared is entries 2 and 3, both teams; the two fixed
    // entries at the front are not part of the alphabetical order.
    for (std::size_t i = 3; i < entries.size(); ++i)
        EXPECT_LE(pf::compareText(entries[i - 1], entries[i]), 0);

    // The conference's "All": every roster of it, the user's players (none here) marked.
    ASSERT_TRUE(game().driver.choose(pathOf("Filter/TeamDropdown"), 1));
    // Built in the order in which the conference's own team map is walked, roster after roster.
    // The comparison is sensitive to order, so the screen has to gather the players the same way.
    std::vector<std::string> rosters;
    for (const auto& [uid, division] : gm().conferenceManager->getConference(other)->teams)
        rosters.insert(rosters.end(), team(uid)->roster.begin(), team(uid)->roster.end());
    EXPECT_EQ(table().players, rosters);
    EXPECT_EQ(table().highlightID, userTeam().uid);
    expectPanelOnFirstRowOfPage();
}

TEST_F(PlayerStatsWeek9, TheUsersConferenceHighlightsHisPlayers)
{
    // No conference is chosen first: the screen opens on the user's, so entry 1 already means all
    // teams of his conference.
    ASSERT_TRUE(game().driver.choose(pathOf("Filter/TeamDropdown"), 1));
    EXPECT_EQ(table().highlightID, userTeam().uid);
    int marked = 0;
    const std::vector<pf::Node*> rows = pageRows(table());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The page index can serve as the table index only because the first page is on show.
        const std::string& uid = table().rowID(static_cast<int>(i));
        const bool users = gm().playerManager->getPlayer(uid)->teamID == userTeam().uid;
        // Checks both directions at once: a row of the user's team must have the highlight colour
        // and another team's row must not.
        EXPECT_EQ(rows[i]->getComponent<pf::Image>()->ownColor() == table().highlightColor, users) << i;
        marked += users;
    }
    // Without this the loop would also pass on a page with none of the user's players and no
    // marked row.
    EXPECT_GT(marked, 0);
}

TEST_F(PlayerStatsWeek9, AllAndAllListEveryPlayerWithSeasonStatistics)
{
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "All"));
    // With all conferences chosen no single teams are offered, just the two fixed entries.
    EXPECT_EQ(dropdown("Filter/TeamDropdown").options(), (std::vector<std::string>{"", "All"}));
    ASSERT_TRUE(game().driver.choose(pathOf("Filter/TeamDropdown"), 1));
    std::vector<std::string> every;
    for (const auto& [uid, player] : gm().playerManager->allPlayers)
        every.push_back(uid);
    // The expected list is worked out from the league's full player map, so players the screen
    // drops by mistake show up as a difference. Both sides are sorted before they are compared.
    std::vector<std::string> expected = withStats(every);
    std::sort(expected.begin(), expected.end());
    // Rules out a trivial match: a table still holding the user's roster could not reach this
    // size.
    EXPECT_GT(expected.size(), userTeam().roster.size());
    EXPECT_EQ(rowIDs(), expected);
    expectPanelOnFirstRowOfPage();
}

TEST_F(PlayerStatsWeek9, ASortOrAPageChangePutsThatPagesFirstRowInThePanel)
{
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "All"));
    ASSERT_TRUE(game().driver.choose(pathOf("Filter/TeamDropdown"), 1));
    // The steps below need a second page, and this stops the test if all rows fit on one.
    ASSERT_GT(table().rowCount(), table().maxRows());
    ASSERT_TRUE(tapHeader(table(), 3));
    expectPanelOnFirstRowOfPage();
    ASSERT_TRUE(game().driver.click(pathOf("Pages/NextButton")));
    EXPECT_EQ(table().currentPage, 1);
    expectPanelOnFirstRowOfPage();
    ASSERT_TRUE(tapRow(table(), 2));
    // The tap was on row 2 of page 1, so the table row is one full page further on. An index that
    // forgot the page would select row 2 of the table.
    EXPECT_EQ(component->selectedPlayer, table().rowID(table().maxRows() + 2));
}

TEST_F(PlayerStatsWeek9, APlayerWithoutATeamShowsNoTeamAndANeutralJersey)
{
    std::string free;
    for (const auto& [uid, player] : gm().playerManager->allPlayers)
        if (player->teamID.empty())
            free = uid;
    ASSERT_FALSE(free.empty());
    // The player is handed to the screen directly, so the test does not depend on his having a row
    // in the table.
    component->updatePlayer(free);
    EXPECT_TRUE(test::shown(*screen, "RosterCard"));
    EXPECT_EQ(test::textAt(*screen, "RosterCard/Team"), "");
    EXPECT_EQ(test::textAt(*screen, "RosterCard/Name"), gm().playerManager->getPlayer(free)->getName());
    // A uid that no player has must hide the card, not leave the previous player's data standing.
    component->updatePlayer("NOBODY");
    EXPECT_FALSE(test::shown(*screen, "RosterCard"));
}

TEST_F(PlayerStatsWeek0, BeforeTheFirstGameThePanelHidesAndNotFoundShows)
{
    // The table lists players by their statistics, so before any game it is empty although the
    // rosters are full.
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_FALSE(test::shown(*screen, "RosterCard"));
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
}

// ---------------------------------------------------------------- team statistics

class TeamStats : public test::OnSharedDynasty<TeamStatsScreen, 9> {
protected:
    void SetUp() override { open("TeamStats"); }
    TeamStatsContainer& table() { return *component->statsContainer(); }
};

TEST_F(TeamStats, OffersTheIndependentsButNoLowerDivisionAndAllHoldsTheTopDivision)
{
    const std::vector<std::string>& options = dropdown("Filter/ConferenceDropdown").options();
    EXPECT_EQ(options.front(), "All");
    EXPECT_NE(std::find(options.begin(), options.end(), "IND"), options.end());
    // Conference by conference, so that a failure names the lower-division one that slipped into
    // the filter.
    for (const std::string& lower : gm().conferenceManager->getFCS(true)) {
        EXPECT_EQ(std::find(options.begin(), options.end(), lower), options.end()) << lower;
    }

    EXPECT_EQ(dropdown("Filter/ConferenceDropdown").shownText(), userTeam().conference);
    // On opening, the user's team is selected whatever row it stands on. After a filter change the
    // selection is the first row instead, as the end of this test checks.
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Name"), userTeam().name);

    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "All"));
    EXPECT_EQ(table().rowCount(), static_cast<int>(gm().teamManager->getNonFCS().size()));
    EXPECT_EQ(component->selectedTeam, table().rowID(0));
}

TEST_F(TeamStats, ARowTapASortAndAPageFillThePanel)
{
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "All"));
    ASSERT_TRUE(tapRow(table(), 4));
    // Taken before the sort below, after which row 4 may hold a different team.
    const Team& tapped = *team(table().rowID(4));
    EXPECT_EQ(component->selectedTeam, tapped.uid);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Name"), tapped.name);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Rank"), "#" + formatInt(tapped.nationalRank));
    ASSERT_TRUE(tapHeader(table(), 2));
    // Sorting drops the tapped team and selects the new first row.
    EXPECT_EQ(component->selectedTeam, table().rowID(0));
    ASSERT_GT(table().pageCount(), 1);
    ASSERT_TRUE(game().driver.click(pathOf("Pages/NextButton")));
    // The first row of page 1 has index maxRows(), since page 0 holds the rows from 0 to maxRows()
    // - 1.
    EXPECT_EQ(component->selectedTeam, table().rowID(table().maxRows()));
    ASSERT_TRUE(game().driver.click(pathOf("ViewTeamButton")));
    // The button is pressed on page 1 with all conferences shown, so both the selection and the
    // page have to change to pass.
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    EXPECT_EQ(table().currentPage, 0);
}

// ---------------------------------------------------------------- coach statistics

class CoachStats : public test::OnSharedDynasty<CoachStatsScreen, 9> {
protected:
    void SetUp() override { open("CoachStats"); }
    CoachStatsContainer& table() { return *component->statsContainer(); }
    // Used on opening and again after the way back, so both routes must fill the card with the
    // same data.
    void expectUsersCoach()
    {
        const Coach& coach = *gm().gameInfo->coach();
        EXPECT_EQ(component->selectedCoach, coach.uid);
        EXPECT_EQ(test::textAt(*screen, "CoachCard/Name"), coach.getName());
        EXPECT_EQ(test::textAt(*screen, "CoachCard/Year"), "Year " + formatInt(coach.year));
        EXPECT_EQ(test::textAt(*screen, "CoachCard/TeamName"), userTeam().getFullName());
        // The badge shows one capital letter: a team name beginning with "b" gives "B".
        EXPECT_EQ(test::textAt(*screen, "CoachCard/Team/Thumbnail/Name"), upperCase(firstCharacter(userTeam().name)));
        EXPECT_EQ(test::colorAt(*screen, "CoachCard/Team/Thumbnail"), ColorManager::hexToColor(userTeam().primaryColor));
    }
};

TEST_F(CoachStats, TheUsersCoachStandsInThePanelAtStartAndAfterViewTeam)
{
    expectUsersCoach();
    EXPECT_EQ(dropdown("Filter/ConferenceDropdown").shownText(), userTeam().conference);
    // Moves the filter and the selection away first; otherwise the second check would hold even if
    // the button did nothing.
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "All"));
    ASSERT_TRUE(tapRow(table(), 3));
    EXPECT_EQ(component->selectedCoach, table().rowID(3));
    ASSERT_TRUE(game().driver.click(pathOf("ViewTeamButton")));
    expectUsersCoach();
    EXPECT_EQ(dropdown("Filter/ConferenceDropdown").shownText(), userTeam().conference);
    ASSERT_TRUE(test::clickAt(*screen, "CoachCard/TeamInfoButton"));
    EXPECT_EQ(component->currentPrompt, "TeamInfo");
    EXPECT_EQ(component->cards.teamCard()->teamID, userTeam().uid);
}

TEST_F(CoachStats, AllListsEveryTeamsCoachAndSkipsAVacantPost)
{
    const std::vector<std::string>& options = dropdown("Filter/ConferenceDropdown").options();
    // Unlike the team statistics, this filter does offer the lower-division conferences.
    for (const std::string& lower : gm().conferenceManager->getFCS(true))
        EXPECT_NE(std::find(options.begin(), options.end(), lower), options.end()) << lower;

    Team& vacant = *team(gm().teamManager->getNonFCS().back());
    const std::string coach = vacant.coachID;
    // The post has to be vacant while the choice fills the table. It is given back straight
    // afterwards, as the dynasty is shared, and the checks below look at the list already built.
    vacant.coachID = "";
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "All"));
    vacant.coachID = coach;
    // Both divisions count here, less the one vacant post.
    EXPECT_EQ(table().rowCount(), static_cast<int>(gm().teamManager->allTeams.size()) - 1);
    // The vacant post must leave neither an empty uid in the list nor the uid of the coach taken
    // out of it.
    EXPECT_EQ(std::find(component->coaches.begin(), component->coaches.end(), ""), component->coaches.end());
    EXPECT_EQ(std::find(component->coaches.begin(), component->coaches.end(), coach), component->coaches.end());
}

TEST_F(CoachStats, ACoachWithoutATeamShowsNoTeamAndItsButtonOpensNothing)
{
    Coach& coach = *gm().gameInfo->coach();
    const std::string teamID = coach.teamID;
    // Just the coach's side of the link is cut; the team still names him. The card must therefore
    // go by the coach's own teamID.
    coach.teamID = "";
    component->selectCoach(coach.uid);
    EXPECT_EQ(test::textAt(*screen, "CoachCard/TeamName"), "");
    EXPECT_EQ(test::textAt(*screen, "CoachCard/Team/Thumbnail/Name"), "");
    // The badge goes back to the layout's own colour.
    EXPECT_EQ(test::colorAt(*screen, "CoachCard/Team/Thumbnail"), (pf::Color{0x1E, 0x3A, 0x8A, 255}));
    ASSERT_TRUE(test::clickAt(*screen, "CoachCard/TeamInfoButton"));
    EXPECT_EQ(component->currentPrompt, "");
    // Given back last, so that he is still without a team when the card's button is clicked.
    coach.teamID = teamID;
}

// ---------------------------------------------------------------- recruiting standings

class Recruiting : public test::OnSharedDynasty<RecruitingStandings, 9> {
protected:
    void SetUp() override { open("RecruitingStandings"); }
    RecruitingStatsContainer& table() { return *component->statsContainer(); }
};

TEST_F(Recruiting, AllListsTheTopDivisionAndTheClassRankCountsEveryTeam)
{
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    const RecruitingStatsContainer::Info* user = table().getTeam(userTeam());
    // The pointer is dereferenced for the rank below, so a missing entry has to end the test here.
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Rank"), "#" + formatInt(user->rank));
    EXPECT_TRUE(test::shown(*screen, "TeamInfo/Avatar"));

    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "All"));
    EXPECT_EQ(table().rowCount(), static_cast<int>(gm().teamManager->getNonFCS().size()));
    // The row count alone could match with the wrong teams, so the division is checked row by row.
    for (int i = 0; i < table().rowCount(); ++i)
        EXPECT_FALSE(gm().conferenceManager->getConference(team(table().rowID(i))->conference)->fcs);
    // The container keeps an entry for teams of both divisions, while its rows are limited by the
    // filter.
    EXPECT_EQ(table().teams.size(), gm().teamManager->allTeams.size());
    int ranked = 0;
    for (const auto& [uid, info] : table().teams)
        ranked = std::max(ranked, info.rank);
    // The highest rank equals the number of all teams. With 100 teams in the top division and 20
    // below, the table would have 100 rows but the ranks would run to 120.
    EXPECT_EQ(ranked, static_cast<int>(gm().teamManager->allTeams.size()));
}

TEST_F(Recruiting, ViewTeamOnTheShownConferenceKeepsPageAndOrder)
{
    // Gives the table an order and a selection of its own, which the button could disturb.
    ASSERT_TRUE(tapHeader(table(), 2));
    ASSERT_TRUE(tapRow(table(), 1));
    const int sortBy = table().sortBy;
    const bool ascending = table().ascending;
    std::vector<std::string> order;
    for (int i = 0; i < table().rowCount(); ++i)
        order.push_back(table().rowID(i));
    // If the tapped row were the user's team, the button would have nothing to bring back and the
    // test would prove nothing.
    ASSERT_NE(component->selectedTeam, userTeam().uid);
    // The user's conference is still the one shown, so the button has to change the selection
    // without filling the table anew, which could lose the sort.
    ASSERT_TRUE(game().driver.click(pathOf("ViewTeamButton")));
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    EXPECT_EQ(table().sortBy, sortBy);
    EXPECT_EQ(table().ascending, ascending);
    for (int i = 0; i < table().rowCount(); ++i)
        EXPECT_EQ(table().rowID(i), order[static_cast<std::size_t>(i)]);
}

TEST_F(Recruiting, ATeamWithoutACoachOrAClassRankShowsNeither)
{
    // Takes the first row that is not the user's team, whose own entry is needed for the second
    // half.
    Team& other = *team(table().rowID(0) == userTeam().uid ? table().rowID(1) : table().rowID(0));
    const std::string coach = other.coachID;
    other.coachID = "";
    component->selectTeam(other.uid);
    // The coach can return at once: the panel was filled during selectTeam and keeps what it found
    // then.
    other.coachID = coach;
    EXPECT_FALSE(test::shown(*screen, "TeamInfo/Avatar"));
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Name"), other.name);

    // The class rank comes from this map, so erasing the entry leaves a team that has a coach but
    // no rank. The selection that follows must not rebuild the map.
    table().teams.erase(userTeam().uid);
    component->selectTeam(userTeam().uid);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Rank"), "");
    // Also shows that the avatar hidden for the previous team comes back.
    EXPECT_TRUE(test::shown(*screen, "TeamInfo/Avatar"));
}

} // namespace
} // namespace gd
