// The rankings screen on the seeded dynasty: the column sorts and their toggle, the rows'
// texts, trends and colours, the filter and the team edit.

#include "LeagueScreens.h"

#include "core/Numbers.h"
#include "league/Record.h"
#include "platform/TextCompare.h"
#include "screens/RankingScreen.h"
#include "widgets/DisplayTexts.h"

#include <algorithm>
#include <cstdlib>

namespace gd {
namespace {

// Checks the rankings table by working out from the Team fields what it should show. inOrder holds
// the rule of each column for two teams, expectOrder applies it to every pair of neighbouring
// rows, and expectRowsShowTeams first ties row i to entry i of the component's team list. The
// screen is opened in SetUp, before the test body, so a test that edits a team has to open it
// again to see the edit. The week is a template argument: week 9 has results and rank moves, week
// 0 has neither.
constexpr const char* scene = "RankingsScreen";
constexpr const char* content = "Rankings/Scroll View/Viewport/Content";

// Whether `a` may stand right above `b` in the ascending order of `key`, as the column
// table gives it (national ranks are unique, so every tie-break decides).
bool inOrder(const std::string& key, const Team& a, const Team& b)
{
    const bool rankFirst = a.nationalRank < b.nationalRank;
    // Names have no tie-break by rank, so two equal names pass in either order.
    if (key == "Team")
        return pf::compareText(a.name, b.name) <= 0;
    // Ascending means the better team first, not the smaller number: 300 points scored stand above
    // 250, while in the PA column 120 allowed stand above 200.
    if (key == "PF")
        return a.overallPF > b.overallPF || (a.overallPF == b.overallPF && rankFirst);
    if (key == "PA")
        return a.overallPA < b.overallPA || (a.overallPA == b.overallPA && rankFirst);
    if (key == "Trend") {
        // Places gained since the last ranking: from 12 to 8 is 4, from 5 to 9 is -4, and the
        // biggest climber comes first. A last rank of 0 still counts as a number here, so a team
        // now at 8 sorts as -8 although its row shows no move.
        const int da = a.lastNationalRank - a.nationalRank;
        const int db = b.lastNationalRank - b.nationalRank;
        return da > db || (da == db && rankFirst);
    }
    if (key == "Record")
        return test::recordFirst(a.seasonRecord, a.nationalRank, b.seasonRecord, b.nationalRank);
    // "Rank" has no branch of its own and ends here, as would any key not named above.
    return rankFirst;
}

template <int Week>
class Rankings : public test::OnSharedDynasty<RankingScreen, Week> {
protected:
    void SetUp() override { this->open(scene); }
    pf::Node& list() { return *this->screen->find(content); }

    // The team names the rows show, top to bottom.
    std::vector<std::string> shownNames()
    {
        std::vector<std::string> names;
        for (const pf::Node* row : test::rowsOf(list()))
            names.push_back(test::textAt(*row, "Team"));
        return names;
    }
    // Every row shows the team at its place of the screen's list, with its own texts.
    std::vector<const Team*> expectRowsShowTeams()
    {
        std::vector<const Team*> teams;
        const std::vector<pf::Node*> rows = test::rowsOf(list());
        // An EXPECT, since a function that returns a value can't use ASSERT. The loop therefore
        // stops at the shorter of the two lists, so that a wrong row count is reported without
        // reading past an end.
        EXPECT_EQ(rows.size(), this->component->teams.size());
        for (std::size_t i = 0; i < rows.size() && i < this->component->teams.size(); ++i) {
            const Team& team = *this->team(this->component->teams[i]);
            const pf::Node& row = *rows[i];
            EXPECT_EQ(test::textAt(row, "Rank"), formatInt(team.nationalRank));
            EXPECT_EQ(test::textAt(row, "Team"), team.name);
            EXPECT_EQ(test::textAt(row, "PF"), formatInt(team.overallPF));
            EXPECT_EQ(test::textAt(row, "PA"), formatInt(team.overallPA));
            EXPECT_EQ(test::textAt(row, "Record"), recordText(team.seasonRecord));
            teams.push_back(&team);
        }
        return teams;
    }
    void expectOrder(const std::string& key, bool ascending)
    {
        const std::vector<const Team*> teams = expectRowsShowTeams();
        // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
        for (std::size_t i = 0; i + 1 < teams.size(); ++i) {
            const Team& above = *teams[i];
            const Team& below = *teams[i + 1];
            // Descending is checked by swapping the pair: rank 9 above rank 8 passes because 8 may
            // stand above 9 in ascending order.
            EXPECT_TRUE(ascending ? inOrder(key, above, below) : inOrder(key, below, above))
                << key << (ascending ? " ascending" : " descending") << ": " << above.name << " above "
                << below.name;
        }
    }
    // Exactly one of the three trend marks shows; the move is written only for a team that
    // was ranked before and moved.
    void expectTrends(int& moved, int& even)
    {
        const std::vector<pf::Node*> rows = test::rowsOf(list());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Team& team = *this->team(this->component->teams[i]);
            const pf::Node& row = *rows[i];
            // Kept as ints so that the three marks can be added up; a sum of 1 rules out both a
            // missing mark and two at once.
            const int up = test::shown(row, "TrendUp");
            const int down = test::shown(row, "TrendDown");
            const int flat = test::shown(row, "TrendEven");
            ASSERT_EQ(up + down + flat, 1) << team.name;
            const int d = team.lastNationalRank - team.nationalRank;
            // From 12 to 8 gives d = 4, the text "4" and the up mark; from 8 to 12 gives -4, again
            // the text "4" but no up mark. With a last rank of 0, d isn't 0 either, yet the row
            // has to show the even mark and no number.
            if (d != 0 && team.lastNationalRank != 0) {
                EXPECT_EQ(test::textAt(row, "Trend"), formatInt(std::abs(d))) << team.name;
                EXPECT_EQ(up, d > 0) << team.name;
                // The counters are added to, never reset, so the caller sets them to 0 and a
                // second call goes on from the first.
                ++moved;
            } else {
                EXPECT_EQ(test::textAt(row, "Trend"), "") << team.name;
                EXPECT_TRUE(flat) << team.name;
                ++even;
            }
        }
    }
    bool clickSort(const std::string& button) { return this->game().driver.click(this->pathOf("Sort/" + button)); }
};

using RankingsWeek9 = Rankings<9>;
using RankingsWeek0 = Rankings<0>;

TEST_F(RankingsWeek9, EverySortButtonOrdersThenReversesThenOrdersAgain)
{
    ASSERT_EQ(list().childCount(), static_cast<int>(gm().teamManager->getNonFCS().size()));
    expectOrder("Rank", true);
    // Rank comes last because the screen opens sorted by it: as the first click, RankButton would
    // reverse the list instead of ordering it.
    const std::pair<const char*, const char*> columns[] = {{"TeamButton", "Team"}, {"PFButton", "PF"},
                                                           {"PAButton", "PA"},     {"RecordButton", "Record"},
                                                           {"TrendButton", "Trend"}, {"RankButton", "Rank"}};
    for (const auto& [button, key] : columns) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(clickSort(button));
        expectOrder(key, true);
        // The second click must give the exact mirror of this list. That is stricter than checking
        // neighbours, as it also fixes the places of rows whose values tie.
        const std::vector<std::string> first = shownNames();
        ASSERT_TRUE(clickSort(button));
        std::vector<std::string> reversed = shownNames();
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(reversed, first);
        ASSERT_TRUE(clickSort(button));
        expectOrder(key, true);
    }
}

TEST_F(RankingsWeek9, RankRightAfterAFilterChangeReverses)
{
    ASSERT_TRUE(clickSort("PFButton"));
    ASSERT_TRUE(choose("Filter/RankDropdown", "Top 25"));
    // The filter change drops the PF sort and returns to ascending rank. The next click on
    // RankButton thus counts as a repeat and reverses.
    expectOrder("Rank", true);
    ASSERT_TRUE(clickSort("RankButton"));
    expectOrder("Rank", false);
    EXPECT_EQ(test::textAt(*list().childAt(list().childCount() - 1), "Rank"), "1");
}

TEST_F(RankingsWeek9, ATeamWithoutGamesSortsAfterEveryTeamWithGames)
{
    // The leader of the top 25 is taken so that his rank can't explain a place at the bottom; only
    // the emptied record can.
    Team& first = *team(gm().teamManager->getTop25().front());
    const Record saved = first.seasonRecord;
    first.seasonRecord = Record{};
    // SetUp opened the screen with the old record, so it is opened again on the changed one.
    open(scene);
    ASSERT_TRUE(clickSort("RecordButton"));
    expectOrder("Record", true);
    EXPECT_EQ(shownNames().back(), first.name);
    // The dynasty outlives this change, so the record is put back for whatever reads it next.
    first.seasonRecord = saved;
}

TEST_F(RankingsWeek0, BeforeAnyGameRecordFollowsTheNationalRank)
{
    ASSERT_TRUE(clickSort("RecordButton"));
    // The Record column is sorted, but the Rank order is expected: with no games played the
    // records all tie and the national rank decides.
    expectOrder("Rank", true);
}

TEST_F(RankingsWeek9, EachRowShowsOneTrendMark)
{
    int moved = 0;
    int even = 0;
    expectTrends(moved, even);
    // Without a moved team the number and the up mark would never have been checked.
    EXPECT_GT(moved, 0);
    // A row reused from the pool keeps no earlier mark.
    ASSERT_TRUE(clickSort("TrendButton"));
    expectTrends(moved, even);
}

TEST_F(RankingsWeek0, UnrankedBeforeTheFirstUpdateEveryTrendIsEven)
{
    int moved = 0;
    int even = 0;
    expectTrends(moved, even);
    EXPECT_EQ(moved, 0);
    // Rules out an empty list, on which no moves would be found either.
    EXPECT_GT(even, 0);
}

TEST_F(RankingsWeek9, RowsAlternateAndTheUsersRowIsHighlighted)
{
    const pf::Themes& themes = game().world.themes();
    const std::vector<pf::Node*> rows = test::rowsOf(list());
    int highlighted = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool user = component->teams[i] == gm().gameInfo->teamID;
        // The highlight replaces the stripe but still takes up a place in the alternation: with
        // the user in row 3, row 2 and row 4 are both Row1.
        const pf::Color expected = *themes.color(user ? "RowHighlight" : i % 2 == 0 ? "Row1" : "Row2");
        EXPECT_EQ(test::colorAt(*rows[i], "Background"), expected) << i;
        highlighted += user;
    }
    EXPECT_EQ(highlighted, 1);
}

TEST_F(RankingsWeek9, TheFilterOffersTheTopDivisionAndTop25SelectsNumberOne)
{
    const std::vector<std::string>& options = dropdown("Filter/RankDropdown").options();
    ASSERT_GE(options.size(), 3u);
    EXPECT_EQ(options[0], "All");
    EXPECT_EQ(options[1], "Top 25");
    for (std::size_t i = 2; i < options.size(); ++i) {
        const Conference* conference = gm().conferenceManager->getConference(options[i]);
        ASSERT_NE(conference, nullptr) << options[i];
        EXPECT_FALSE(conference->fcs) << options[i];
        // Entry 2 is the first conference, and the fixed entry before it is outside the
        // alphabetical order. The strict comparison also rules out a conference listed twice.
        if (i > 2) {
            EXPECT_LT(pf::compareText(options[i - 1], options[i]), 0);
        }
    }
    EXPECT_NE(std::find(options.begin(), options.end(), "IND"), options.end());

    ASSERT_TRUE(choose("Filter/RankDropdown", "Top 25"));
    EXPECT_EQ(list().childCount(), 25);
    // No row was tapped: the filter change itself selects the team at the top.
    const Team& best = *team(component->selectedTeam);
    EXPECT_EQ(best.nationalRank, 1);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Rank"), "#1");
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Name"), best.name);
}

TEST_F(RankingsWeek9, ARowTapFillsTheTeamPanel)
{
    const Team& user = userTeam();
    const auto at = std::find(component->teams.begin(), component->teams.end(), user.uid);
    ASSERT_NE(at, component->teams.end());
    // Rows and the team list share one order, so the place of the uid in the list is also the row
    // to tap.
    const int index = static_cast<int>(at - component->teams.begin());
    ASSERT_TRUE(list().childAt(index)->getComponent<pf::Button>()->click());
    const pf::Node& panel = *screen->child("TeamInfo");
    EXPECT_EQ(component->selectedTeam, user.uid);
    EXPECT_EQ(test::textAt(panel, "Name"), user.name);
    EXPECT_EQ(test::textAt(panel, "Nickname"), user.nickname);
    EXPECT_EQ(test::textAt(panel, "Rank"), "#" + formatInt(user.nationalRank));
    // The panel passes the conference record as well, unlike the rows of the list, which show the
    // season record alone.
    EXPECT_EQ(test::textAt(panel, "Record"), recordText(user.seasonRecord, user.conferenceRecord));
    EXPECT_EQ(test::textAt(panel, "Stats/Stat0/Stat"), formatInt(user.overall));
    EXPECT_EQ(test::textAt(panel, "Stats/Stat3/Stat"), formatInt(user.stOverall));
    EXPECT_EQ(test::textAt(panel, "Logo/Abbreviation"), upperCase(firstCharacter(user.name)));
}

} // namespace
} // namespace gd
