// The team, coach, recruiting class and pipeline tables: on the seed-1 dynasty at week 9 in
// their shipped scenes, and on small hand-made leagues where a rule needs exact numbers.

#include "TableScenes.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Themes.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/CoachStatsContainer.h"
#include "widgets/DisplayTexts.h"
#include "widgets/Pagination.h"
#include "widgets/PipelineStateContainer.h"
#include "widgets/RecruitingStatsContainer.h"
#include "widgets/TeamStatsContainer.h"

#include <algorithm>

namespace gd {
namespace {

// The path of the table's node, the same in each showcase scene opened here, so one constant
// serves all four kinds of table.
constexpr const char* kTable = "Table/StatsContainer";

// The rows of the page shown.
pf::Node& pageRows(StatsTable& table)
{
    return *table.bodyRows();
}

// The index of the column named `name`, -1 when there is none.
int columnOf(const StatsTable& table, std::string_view name)
{
    for (std::size_t k = 0; k < table.columns.size(); ++k)
        if (table.columns[k].name == name)
            return static_cast<int>(k);
    return -1;
}

// Shows the page holding row `row` through the table, as the page bar would.
void showPageOf(StatsTable& table, int row)
{
    // Rows count from 0 over the whole sorted table, and the integer division gives the page: with
    // 50 rows a page, row 73 is on page 1.
    table.pageChange(row / table.maxRows());
}

// Sets the calendar week for one scope of a test, whatever way it ends.
class WeekFor {
public:
    // The old week is saved in the initialiser list, before the body overwrites it.
    WeekFor(GameManager& gm, int week) : gm_(gm), was_(gm.gameInfo->week) { gm.gameInfo->week = week; }
    ~WeekFor() { gm_.gameInfo->week = was_; }
    // A copy would put the week back a second time, when its own life ends.
    WeekFor(const WeekFor&) = delete;
    WeekFor& operator=(const WeekFor&) = delete;

private:
    GameManager& gm_;
    int was_;
};

// ---- The team statistics table on the dynasty -------------------------------------------

class TeamStatsTable : public test::DynastyAtWeek9 {
protected:
    // Built with the fixture object, before SetUp runs, so game() must already be usable at that
    // point.
    test::WidgetScene scene{game()};
    TeamStatsContainer* table = nullptr;

    void SetUp() override
    {
        DynastyAtWeek9::SetUp();
        ASSERT_TRUE(scene.open("TeamStatsShowcase"));
        table = scene.component<TeamStatsContainer>(kTable);
        ASSERT_NE(table, nullptr);
    }
    // The row counts over the whole sorted table, not the page, and its uid must belong to a team
    // of the league, since the result is dereferenced unchecked.
    const Team& teamOf(int row) { return *gm().teamManager->getTeamByID(table->rowID(row)); }
};

TEST_F(TeamStatsTable, FiftyRowsAPageOfRanksStreaksAndTotalsPerGame)
{
    const int n = static_cast<int>(gm().teamManager->getNonFCS().size());
    ASSERT_EQ(table->rowCount(), n);
    // The division rounds up: 50 teams fill one page, 51 need two.
    EXPECT_EQ(scene.component<Pagination>("Table/Pages")->totalPages(), (n + 49) / 50);
    ASSERT_EQ(pageRows(*table).childCount(), std::min(n, 50));
    // The table opens on its first page, so the child index r is also the row index that teamOf
    // expects.
    for (int r = 0; r < pageRows(*table).childCount(); ++r) {
        const Team& team = teamOf(r);
        const TeamStat& s = team.teamStats;
        const pf::Node& row = *pageRows(*table).childAt(r);
        EXPECT_EQ(test::statText(row, 0), team.name);
        EXPECT_EQ(test::statText(row, 1), formatInt(team.nationalRank));
        EXPECT_EQ(test::statText(row, 1), formatInt(r + 1)) << "best rank first";
        EXPECT_EQ(test::statText(row, 2), TeamStatsContainer::streakText(s.streak));
        // In the order of columns 3 to 10, since the loop below pairs totals[k] with column 3 + k;
        // each is divided by the games the team has played.
        const int totals[] = {s.pf, s.pa, s.offYrd, s.offPassYrd, s.offRushYrd, s.defYrd, s.defPassYrd, s.defRushYrd};
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(test::statText(row, 3 + k), perGame(totals[k], s.games)) << team.name << " column " << 3 + k;
        EXPECT_EQ(test::statText(row, 11), formatInt(s.turnDiff));
    }
}

// The sign only picks the letter and its colour, the number shown is the length of the run, and no
// run leaves the cell empty.
TEST(TeamStreaks, ReadAsCountsWithAColouredLetter)
{
    EXPECT_EQ(TeamStatsContainer::streakText(-3), "3 <color=red>L</color>");
    EXPECT_EQ(TeamStatsContainer::streakText(3), "3 <color=green>W</color>");
    EXPECT_EQ(TeamStatsContainer::streakText(0), "");
    EXPECT_EQ(TeamStatsContainer::streakText(-12), "12 <color=red>L</color>");
}

// The first tap on a header sorts by that column's own best direction: ascending for points
// allowed, descending for points scored. Neighbours are compared on the numbers held in the rows,
// not on the drawn text, and ties are accepted.
TEST_F(TeamStatsTable, AFirstTapOnPointsAllowedListsTheFewestFirst)
{
    const int allowed = columnOf(*table, "PA/G");
    const int scored = columnOf(*table, "PF/G");
    const int streak = columnOf(*table, "Streak");
    ASSERT_TRUE(test::tapHeader(*table, allowed));
    // The cells of a data row sit one place after their columns, hence the + 1; the streak, column
    // 2, is read below as cell 3.
    for (int r = 1; r < table->rowCount(); ++r)
        ASSERT_LE(table->rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(allowed) + 1].f,
                  table->rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(allowed) + 1].f);
    ASSERT_TRUE(test::tapHeader(*table, scored));
    for (int r = 1; r < table->rowCount(); ++r)
        ASSERT_GE(table->rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(scored) + 1].f,
                  table->rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(scored) + 1].f);
    // Streaks by their signed length: the longest winning run first, the longest losing last.
    ASSERT_TRUE(test::tapHeader(*table, streak));
    EXPECT_EQ(teamOf(0).teamStats.streak,
              std::max_element(table->rows.begin(), table->rows.end(), [](const auto& a, const auto& b) {
                  return a[3].i < b[3].i;
              })->at(3).i);
    // This also needs at least one team of the dynasty to be on a losing run.
    EXPECT_LT(teamOf(table->rowCount() - 1).teamStats.streak, 0);
}

TEST_F(TeamStatsTable, TheUsersTeamIsHighlightedWhereverItLands)
{
    const pf::Color highlight = *game().world.themes().color("RowHighlight");
    for (int k = 0; k < static_cast<int>(table->columns.size()); ++k) {
        ASSERT_TRUE(test::tapHeader(*table, k));
        // A page change sorts again, and ties may land elsewhere: turn until the page holds it.
        int at = 0;
        // The position is looked up afresh on each turn, because the page change at the end of the
        // previous one may have moved the row.
        for (int turns = 0; turns < 3; ++turns) {
            at = 0;
            // The scan has no end test of its own: the user's team must have a row in this table.
            while (table->rowID(at) != gm().gameInfo->teamID)
                ++at;
            if (at / 50 == table->currentPage)
                break;
            showPageOf(*table, at);
        }
        for (int r = 0; r < pageRows(*table).childCount(); ++r) {
            // Turns the index on the page into one over the whole table: on page 1, child 23 is
            // row 73.
            const bool mine = table->currentPage * 50 + r == at;
            EXPECT_EQ(test::imageColor(*pageRows(*table).childAt(r)) == highlight, mine)
                << table->columns[static_cast<std::size_t>(k)].name << " row " << r;
        }
    }
}

// ---- The coach table on a small league --------------------------------------------------

class SmallLeague : public testing::Test {
protected:
    // The order of these members matters: the scene and the reference are both made from the game,
    // so it must be built first and destroyed last.
    test::TestGame game;
    test::WidgetScene scene{game};
    GameManager& gm = game.gm();

    Team& addTeam(const std::string& name, int rank)
    {
        auto made = std::make_unique<Team>();
        made->name = name;
        made->abbreviation = name;
        made->nationalRank = rank;
        // The reference is taken before the pointer is moved away; it stays good because the move
        // hands over the same heap object.
        Team& team = *made;
        EXPECT_TRUE(gm.teamManager->addTeam(std::move(made)));
        return team;
    }
    Coach& addCoach(const std::string& first, float prestige, const Team* team)
    {
        auto made = std::make_unique<Coach>();
        made->setName(first, "Coach");
        made->prestige = prestige;
        // An empty teamID marks a coach without a team.
        made->teamID = team ? team->uid : "";
        return *gm.coachManager->addCoach(std::move(made), false);
    }
    // Opens a table's scene and its table component: with no user team the scene hides
    // the table, which a hand-made league shows again to tap its headers.
    template <class T>
    T* openTable(const std::string& name)
    {
        if (!scene.open(name))
            return nullptr;
        scene.at("Table")->setActive(true);
        return scene.component<T>(kTable);
    }
    // A null team leaves the player in the league but on no roster, which is how the pipeline test
    // makes a committed prospect.
    Player& addPlayer(Team* team, Player::Position position, int year, const std::string& state)
    {
        auto made = std::make_unique<Player>();
        made->position = position;
        made->setYear(year, 0);
        made->state = state;
        // The league must own the player first, because the roster is given the object the manager
        // returns.
        Player& player = gm.playerManager->addPlayer(std::move(made));
        if (team)
            team->addPlayer(gm, player);
        return player;
    }
};

TEST_F(SmallLeague, CoachesSortByPrestigeValueAndRecordsByWinsAndVacantPostsAreSkipped)
{
    Team& first = addTeam("Alpha", 3);
    Team& second = addTeam("Bravo", 1);
    first.seasonRecord = {8, 4};
    second.seasonRecord = {7, 0};
    const Coach& high = addCoach("Zeke", 86.9f, &first);
    const Coach& low = addCoach("Abe", 86.1f, &second);
    const Coach& free = addCoach("Moe", 70.0f, nullptr);
    // Set before the table draws, so that its rows can tell the user's coach from the others.
    gm.gameInfo->coachID = low.uid;
    auto* table = openTable<CoachStatsContainer>("CoachStatsShowcase");
    ASSERT_NE(table, nullptr);

    table->updateCoaches(gm, {high.uid, "", low.uid, "NOPE12", free.uid});
    ASSERT_EQ(table->rowCount(), 3) << "the vacant post and the unknown uid give no row";
    // Finds a coach's drawn row by uid, so these checks do not depend on the sort. The row index
    // serves as the child index only because all three rows fit on the first page.
    const auto rowOf = [&](const Coach& coach) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->rowID(r) == coach.uid)
                return pageRows(*table).childAt(r);
        // The cast gives both returns of the lambda the same type, which its deduced return type
        // requires.
        return static_cast<pf::Node*>(nullptr);
    };
    EXPECT_EQ(test::statText(*rowOf(free), 1), "0") << "no team: rank 0";
    EXPECT_EQ(test::statText(*rowOf(free), 3), "0-0");
    EXPECT_EQ(test::statText(*rowOf(high), 2), "B") << "86.9 is still a B";
    EXPECT_EQ(test::statText(*rowOf(low), 2), "B");
    EXPECT_EQ(test::statText(*rowOf(high), 3), "8-4");

    // Both coaches show a B, so only the number behind the letter, 86.9 against 86.1, can put the
    // first ahead.
    ASSERT_TRUE(test::tapHeader(*table, columnOf(*table, "Prestige")));
    EXPECT_EQ(table->rowID(0), high.uid);
    EXPECT_EQ(table->rowID(1), low.uid);
    // Sorting by the share of games won would put 7-0 first; the expected order is by wins: 8, 7,
    // 0.
    ASSERT_TRUE(test::tapHeader(*table, columnOf(*table, "Season Rec")));
    EXPECT_EQ(table->rowID(0), high.uid) << "8-4 has more wins than 7-0";
    EXPECT_EQ(table->rowID(2), free.uid);
    // Names sort from A on the first tap, which here is the reverse of the order for prestige.
    ASSERT_TRUE(test::tapHeader(*table, columnOf(*table, "Name")));
    EXPECT_EQ(test::statText(*pageRows(*table).childAt(0), 0), "Abe Coach");
    EXPECT_EQ(test::statText(*pageRows(*table).childAt(2), 0), "Zeke Coach");

    const pf::Color highlight = *game.world.themes().color("RowHighlight");
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_EQ(test::imageColor(*pageRows(*table).childAt(r)) == highlight, table->rowID(r) == low.uid) << r;
    // Clearing the uid changes nothing on screen by itself; the page change draws the rows again.
    gm.gameInfo->coachID.clear();
    table->pageChange(0);
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_NE(test::imageColor(*pageRows(*table).childAt(r)), highlight) << "no user coach, no highlight";
}

// ---- The recruiting class table ---------------------------------------------------------

TEST_F(SmallLeague, ClassesRankByTheirStarScoreThenByNationalRank)
{
    Team& one5 = addTeam("OneFive", 5);
    Team& two4 = addTeam("TwoFour", 2);
    Team& five4 = addTeam("FiveFour", 9);
    Team& two5 = addTeam("TwoFive", 1);
    Team& noStars = addTeam("NoStars", 3);
    Team& none = addTeam("Nobody", 4);
    int next = 0;
    const auto commit = [&](const std::string& team, int stars) {
        // The running number keeps the thirteen recruits apart, P0 to P12.
        auto recruit = std::make_unique<Recruit>("P" + formatInt(next++));
        recruit->stars = stars;
        recruit->committed = team;
        gm.recruitingManager->recruits.insert({recruit->playerID, std::move(recruit)});
    };
    commit(one5.uid, 5);
    commit(two4.uid, 4);
    commit(two4.uid, 4);
    for (int i = 0; i < 5; ++i)
        commit(five4.uid, 4);
    commit(two5.uid, 5);
    commit(two5.uid, 5);
    commit(noStars.uid, 0);
    commit("GONE12", 5); // a team the league no longer has
    commit("", 5);       // uncommitted
    gm.gameInfo->teamID = two4.uid;

    auto* table = openTable<RecruitingStatsContainer>("RecruitingStatsShowcase");
    ASSERT_NE(table, nullptr);
    // Only two teams are shown, yet the ranking still covers the whole league: OneFive is the
    // first row and keeps its rank of 3.
    table->updateTeams({&one5, &two4});
    EXPECT_EQ(test::textAt(*pageRows(*table).childAt(0), "Rank"), "3") << "its rank among every class";
    EXPECT_EQ(test::textAt(*pageRows(*table).childAt(0), "Team"), "OneFive");

    // Asks the table's own record of a class, which exists for teams without a row too.
    const auto rank = [&](const Team& team) { return table->getTeam(team)->rank; };
    EXPECT_EQ(rank(five4), 1) << "100 points";
    EXPECT_EQ(rank(two5), 2) << "90";
    EXPECT_EQ(rank(one5), 3) << "45";
    EXPECT_EQ(rank(two4), 4) << "40";
    EXPECT_EQ(rank(noStars), 5) << "no points, ranked 3rd";
    EXPECT_EQ(rank(none), 6) << "no points, ranked 4th";
    EXPECT_EQ(table->getTeam(noStars)->total, 1) << "a prospect without stars counts in the total only";
    int counted = 0;
    for (const auto& [uid, info] : table->teams)
        counted += info.total;
    // Thirteen recruits less the uncommitted one and the one for the unknown team: 1 + 2 + 5 + 2 +
    // 1.
    EXPECT_EQ(counted, 11) << "the commitment to a team outside the league counts nowhere";

    table->updateTeams(gm.teamManager->getTeams({one5.uid, two4.uid, five4.uid, two5.uid, noStars.uid, none.uid}));
    // The colours are looked up at each call, so after a theme change the expected values come
    // from the theme then active. The user's row takes the highlight in place of its stripe; the
    // others alternate by position on the page, starting with Row1.
    const auto expectRowColours = [&](const char* when) {
        const pf::Themes& themes = game.world.themes();
        for (int r = 0; r < pageRows(*table).childCount(); ++r) {
            const bool mine = table->rowID(r) == two4.uid;
            const pf::Color want = *themes.color(mine ? "RowHighlight" : r % 2 == 0 ? "Row1" : "Row2");
            EXPECT_EQ(test::imageColor(*pageRows(*table).childAt(r)), want) << when << " row " << r;
        }
    };
    EXPECT_EQ(test::textAt(*pageRows(*table).childAt(0), "Team"), "FiveFour");
    EXPECT_EQ(test::textAt(*pageRows(*table).childAt(0), "Star4"), "5");
    expectRowColours("light");
    // Declared before the switch, so its destructor runs even when a failed ASSERT leaves the test
    // early.
    test::LightThemeAfter restore(game.world);
    ASSERT_TRUE(game.world.themes().activate("Theme", "Dark"));
    // The tap sorts and redraws, so the user's team may land on another row, and the highlight has
    // to follow its uid.
    ASSERT_TRUE(test::tapHeader(*table, columnOf(*table, "Team")));
    expectRowColours("dark, after a redraw");
}

// ---- The pipeline table -----------------------------------------------------------------

TEST_F(SmallLeague, APipelineNeedsItsMinimumLessThePlayersAndSeniorsCountOnlyInTheOffseason)
{
    gm.stateManager->loadStates(); // the state table; without the default data it has no cities
    const StateManager& states = *gm.stateManager;
    // Guards the front() below, which is undefined on an empty list.
    ASSERT_FALSE(states.statesByStars.at(5).empty());
    const std::string rich = states.statesByStars.at(5).front();
    const std::string poor = states.statesByStars.at(1).front();
    Team& team = addTeam("Home", 1);
    for (int year : {0, 0, 0, 1, 1, 2, 3, 3})
        addPlayer(&team, Player::Position::WR, year, rich);
    for (int i = 0; i < 3; ++i)
        addPlayer(&team, Player::Position::OL, 1, poor);
    addPlayer(&team, Player::Position::OL, 1, "ZZ"); // no such state
    // The board has to be in the map before getRecruiting can hand it out by the team's uid.
    gm.recruitingManager->teams.insert({team.uid, std::make_unique<TeamRecruiting>(team.uid)});
    TeamRecruiting& board = *gm.recruitingManager->getRecruiting(team.uid);
    // This prospect is in year 3 but on no roster, so he counts as a commitment and not among the
    // seniors. The unknown uid after him adds nothing, which leaves one commitment.
    board.addCommit(addPlayer(nullptr, Player::Position::QB, 3, rich).uid);
    board.addCommit("NOPE12");
    Team& lower = addTeam("Lower", 2); // no board
    addPlayer(&lower, Player::Position::QB, 0, rich);

    auto* table = openTable<PipelineStateContainer>("PipelineShowcase");
    ASSERT_NE(table, nullptr);
    // Returns a copy of the state's current figures, so it is called again after each update; at()
    // throws when the state has no entry.
    const auto breakdown = [&](const std::string& state) { return table->states.at(state); };

    gm.gameInfo->week = 9;
    table->update(&team);
    EXPECT_EQ(breakdown(rich).min, 9);
    EXPECT_EQ(breakdown(rich).commits, 1);
    // The eight on the roster; the commitment is kept apart from this total.
    EXPECT_EQ(breakdown(rich).total, 8);
    EXPECT_EQ(breakdown(rich).need, 2) << "9 - 3 - 2 - 1 - 1 in the season";
    EXPECT_EQ(breakdown(poor).min, 2);
    // Three sophomores against a minimum of 2 would give 2 - 3 = -1, which is raised to 0.
    EXPECT_EQ(breakdown(poor).need, 0) << "3 players over a minimum of 2 need none, not -1";
    int counted = 0;
    for (const auto& [abbreviation, b] : table->states)
        counted += b.total;
    // 8 from the richer state and 3 from the poorer one.
    EXPECT_EQ(counted, 11) << "the player from no state counts nowhere";
    // States without a single player get a row as well.
    EXPECT_EQ(table->rowCount(), static_cast<int>(states.states.size()));
    // Child 0 is the row's "Background"; the state is the first column.
    EXPECT_EQ(test::statText(*pageRows(*table).childAt(0), 1), table->rowID(0));

    // The week is read during update, so the table has to be updated again: 9 - 3 - 2 - 1 - 1 - 2
    // = 0.
    gm.gameInfo->week = -3;
    table->update(&team);
    EXPECT_EQ(breakdown(rich).need, 0) << "the seniors count in the offseason";

    // The first tap puts the greatest need on top; cell 9 of a data row holds that figure.
    ASSERT_TRUE(test::tapHeader(*table, columnOf(*table, "NEED")));
    for (int r = 1; r < table->rowCount(); ++r)
        ASSERT_GE(table->rows[static_cast<std::size_t>(r - 1)][9].i, table->rows[static_cast<std::size_t>(r)][9].i);

    // Changing the team starts the figures afresh: nothing of Home's three freshmen or its
    // commitment may remain in the state both teams share.
    table->update(&lower);
    EXPECT_EQ(breakdown(rich).commits, 0) << "a team without a board has no commitments";
    EXPECT_EQ(breakdown(rich).fr, 1);
    const int shown = table->rowCount();
    // A null team clears the team's uid but leaves the rows of the last one in place.
    table->update(nullptr);
    EXPECT_EQ(table->team, "");
    EXPECT_EQ(table->rowCount(), shown) << "no team: nothing is drawn anew";
}

// Adds nothing to the fixture; a type of its own gives the test its own suite name.
class PipelineOnDynasty : public test::DynastyAtWeek9 {};

TEST_F(PipelineOnDynasty, NeedsAreNeverNegativeAndSeniorsCountOnlyInTheOffseason)
{
    test::WidgetScene scene(game());
    ASSERT_TRUE(scene.open("PipelineShowcase"));
    auto* table = scene.component<PipelineStateContainer>(kTable);
    ASSERT_NE(table, nullptr);
    // Opening the scene has already filled the table for the user's team, before any update from
    // here.
    ASSERT_EQ(table->team, gm().gameInfo->teamID);
    for (int week : {9, -3}) {
        // Puts the week back at the end of each pass, before the next one sets its own.
        WeekFor at(gm(), week);
        table->update(gm().gameInfo->team());
        bool seniors = false;
        for (const auto& [state, b] : table->states) {
            EXPECT_GE(b.need, 0) << state;
            // What is still missing before seniors are considered. With 3 missing and 2 seniors,
            // the need is 3 in week 9 and 1 in week -3.
            const int before = b.min - b.fr - b.so - b.jr - b.commits;
            EXPECT_EQ(b.need, std::max(0, week < 0 ? before - b.sr : before)) << state << " in week " << week;
            // Looks for a state where the seniors make a difference. Without one, both formulas
            // would give the same needs and the comparison above could not tell them apart.
            seniors = seniors || (b.sr > 0 && before > 0);
        }
        EXPECT_TRUE(seniors) << "the user's roster has seniors where a pipeline is short";
    }
}

} // namespace
} // namespace gd
