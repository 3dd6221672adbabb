// The player statistics table: every league player's season line on the seed-1 dynasty at
// week 9 in its shipped scene, sorted by header taps, paged by the page bar, coloured by
// the theme; and the cells of a few hand-made lines.

#include "TableScenes.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/StatManager.h"
#include "platform/Dropdown.h"
#include "platform/ScrollView.h"
#include "platform/TextCompare.h"
#include "platform/Themes.h"
#include "widgets/Pagination.h"
#include "widgets/StatsContainer.h"

#include <algorithm>
#include <functional>
#include <set>

namespace gd {
namespace {

// Drives the statistics table through its header, dropdown and page controls, then checks its
// model rows against the nodes drawn on screen. The fixture opens the scene over a played dynasty,
// finds the table and its page bar, and records every uid the row callback reports. Expected
// orders, counts and cell texts are worked out here from the season lines, so the table is not
// measured against its own answers. Cell 0 of a model row holds the uid and column k sits in cell
// k + 1, an offset the tests rely on throughout. The last test builds its own players and needs no
// fixture.
constexpr const char* kTable = "Table/StatsContainer";
constexpr const char* kTablePath = "Canvas/Table/StatsContainer";

// Three-way comparison by the column's type, giving a sign for the two numeric types. Subtracting
// two comparisons yields -1, 0 or 1 and cannot overflow as a.i - b.i could. Text goes through the
// platform's comparison rather than operator<, so the expected order of names follows that
// function.
int compareCells(const Stat& a, const Stat& b, int type)
{
    switch (type) {
    case StatsTable::INTEGER: return (a.i > b.i) - (a.i < b.i);
    case StatsTable::FLOAT: return (a.f > b.f) - (a.f < b.f);
    default: return pf::compareText(a.str, b.str);
    }
}

// The first place where the rows break the order of column `k` (its natural order, or the
// reverse), -1 when they keep it.
int orderBreak(const StatsContainer& table, int k, bool natural)
{
    const StatDescription& column = table.columns[static_cast<std::size_t>(k)];
    // True for an ascending column in its natural order and also for a descending column reversed.
    // A yards column marked descending, for example, gives false == true, so largest first, and
    // false == false, so smallest first, when reversed.
    const bool smallestFirst = column.ascending == natural;
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        // The extra 1 skips the uid in cell 0, which has no column of its own.
        const int c = compareCells(table.rows[i - 1][static_cast<std::size_t>(k) + 1],
                                   table.rows[i][static_cast<std::size_t>(k) + 1], column.type);
        // Equal neighbours pass in both directions, so 7, 7, 5 is a valid largest-first order and
        // the order among ties is left open.
        if (smallestFirst ? c > 0 : c < 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Fixture for the dynasty tests. The scene member is built from the base class's game before SetUp
// runs; SetUp then opens the showcase and stops on a missing table or page bar, since the helpers
// dereference both. The helpers return the driver's success flag, so a test can assert that the
// tap itself worked before it looks at the result.
class PlayerStatsTable : public test::DynastyAtWeek9 {
protected:
    test::WidgetScene scene{game()};
    StatsContainer* table = nullptr;
    Pagination* pages = nullptr;
    std::vector<std::string> reported; // what the row callback was told

    void SetUp() override
    {
        DynastyAtWeek9::SetUp();
        ASSERT_TRUE(scene.open("PlayerStatsShowcase"));
        table = scene.component<StatsContainer>(kTable);
        pages = scene.component<Pagination>("Table/Pages");
        ASSERT_NE(table, nullptr);
        ASSERT_NE(pages, nullptr);
        // Uids pile up over the whole test, so a test that checks the exact list clears it just
        // before the action it measures.
        table->addRowCallback([this](const std::string& uid) { reported.push_back(uid); });
    }

    // Asked of the table at each call instead of being kept, so a test sees the current body after
    // a refill.
    pf::Node& rows() { return *table->bodyRows(); }
    // The name shown on row `r` of the page.
    std::string shownName(int r) { return test::statText(*rows().childAt(r), 0); }
    bool choose(const char* dropdown, int index)
    {
        return game().driver.choose(std::string(kTablePath) + "/Filter/" + dropdown, index);
    }
    // Takes the page as a player types it, counted from 1, while currentPage counts from 0:
    // goToPage(3) leads to currentPage 2. Go is not clicked when the typing failed.
    bool goToPage(int page)
    {
        return game().driver.type("Canvas/Table/Pages/PageInput", formatInt(page)) &&
               game().driver.click("Canvas/Table/Pages/GoButton");
    }
    // Finds the first column with this header text in the category now shown, or -1. The index is
    // valid for that category alone, because choosing another one replaces the columns.
    int headerIndex(std::string_view name)
    {
        for (std::size_t k = 0; k < table->columns.size(); ++k)
            if (table->columns[k].name == name)
                return static_cast<int>(k);
        return -1;
    }
    // The uid must belong to a player the manager knows, since the lookup is dereferenced
    // unchecked; loops over raw statistics that may meet other uids test the pointer themselves.
    const Player& player(const std::string& uid) { return *gm().playerManager->getPlayer(uid); }
};

TEST_F(PlayerStatsTable, OpensOnTheSeasonOfEveryLeaguePlayer)
{
    EXPECT_EQ(table->currentType, 1);
    EXPECT_EQ(table->currentCategory, 1);
    EXPECT_EQ(scene.component<pf::Dropdown>(std::string(kTable) + "/Filter/TypeDropdown")->shownText(), "Season")
        << "the type chosen before the table started survives its set-up";
    // Recounts the expected rows from the manager: the player must exist, be on a team and have a
    // rushing line, rushing being category 1.
    std::size_t withRushing = 0;
    for (const auto& [uid, stat] : gm().statManager->seasonStats) {
        const Player* p = gm().playerManager->getPlayer(uid);
        withRushing += p && !p->teamID.empty() && stat->rushing.has_value();
    }
    EXPECT_EQ(table->rows.size(), withRushing);
    // Guards against the equality above holding trivially, with few or no rows on both sides.
    EXPECT_GT(table->rows.size(), 400u);
}

TEST_F(PlayerStatsTable, EveryColumnOfEveryCategorySortsNaturalThenReverseThenNatural)
{
    // The table opens on category 1 and this loop starts at 0, so each choice is a real change and
    // refills the table.
    for (int c = 0; c < static_cast<int>(StatsContainer::STAT_CATEGORIES.size()); ++c) {
        ASSERT_TRUE(choose("StatDropdown", c));
        ASSERT_EQ(table->currentCategory, c);
        ASSERT_FALSE(table->rows.empty()) << StatsContainer::STAT_NAMES[static_cast<std::size_t>(c)];
        for (int k = 0; k < static_cast<int>(table->columns.size()); ++k) {
            // Three taps show that the direction toggles and comes back. When column k is first
            // tapped the sort still sits on column k - 1, so the first tap selects the column
            // instead of reversing it.
            for (int tap = 0; tap < 3; ++tap) {
                reported.clear();
                ASSERT_TRUE(test::tapHeader(*table, k));
                // Taps 0, 1 and 2 expect natural, reversed and natural order.
                const bool natural = tap != 1;
                EXPECT_EQ(orderBreak(*table, k, natural), -1)
                    << StatsContainer::STAT_NAMES[static_cast<std::size_t>(c)] << " "
                    << table->columns[static_cast<std::size_t>(k)].name << " tap " << tap + 1;
                EXPECT_EQ(shownName(0), table->rows[0][1].str);
                // Comparing the whole list also proves that one tap reports exactly one row.
                EXPECT_EQ(reported, std::vector<std::string>{table->rows[0][0].str}) << "the page's first row";
            }
        }
    }
}

TEST_F(PlayerStatsTable, PagesOfFortyAndNextShowsRowsFortyOneToEighty)
{
    const int n = table->rowCount();
    // More than 120 rows means at least four pages, so page 2 is full and 41 uids can be taken
    // below.
    ASSERT_GT(n, 120);
    // Rounds up without floating point: 121 rows give 160 / 40 = 4 pages, while 120 give 159 / 40
    // = 3.
    EXPECT_EQ(pages->totalPages(), (n + 39) / 40);
    EXPECT_EQ(test::textAt(*scene.at("Table/Pages"), "Page/Text"), "/" + formatInt((n + 39) / 40));
    ASSERT_EQ(rows().childCount(), 40);
    reported.clear();
    ASSERT_TRUE(game().driver.click("Canvas/Table/Pages/NextButton"));
    EXPECT_EQ(table->currentPage, 1);
    ASSERT_EQ(rows().childCount(), 40);
    for (int r = 0; r < 40; ++r)
        EXPECT_EQ(shownName(r), table->rows[static_cast<std::size_t>(40 + r)][1].str) << r;
    // Looks at the last report alone, so this step does not pin how many reports a page change
    // makes.
    EXPECT_EQ(reported.back(), table->rows[40][0].str);

    // Forty rows fill one page; one more starts a second page of one row.
    std::vector<std::string> uids;
    for (std::size_t i = 0; i < 41; ++i)
        uids.push_back(table->rows[i][0].str);
    // Exactly 40 uids must not open an empty second page: (40 + 39) / 40 is 1, while the 41 of the
    // next fill give 2.
    table->updatePlayers(std::vector<std::string>(uids.begin(), uids.begin() + 40));
    EXPECT_EQ(pages->totalPages(), 1);
    table->updatePlayers(uids);
    EXPECT_EQ(pages->totalPages(), 2);
    ASSERT_TRUE(game().driver.click("Canvas/Table/Pages/NextButton"));
    EXPECT_EQ(rows().childCount(), 1);
}

TEST_F(PlayerStatsTable, AHeaderTapOnPageThreeStaysThereInPlaceAndReportsItsFirstRow)
{
    ASSERT_TRUE(goToPage(3));
    ASSERT_EQ(table->currentPage, 2);
    // Node addresses are kept to show that a sort rewrites the existing rows instead of building
    // new ones.
    std::vector<pf::Node*> before;
    for (int r = 0; r < rows().childCount(); ++r)
        before.push_back(rows().childAt(r));
    auto* body = scene.component<pf::ScrollView>(std::string(kTable) + "/Content");
    // Moves the view off its edges, so that a reset by the redraw would show. Both fractions are
    // exact in binary, which lets the checks below use plain equality.
    body->setNormalizedPosition(0.25f, 0.5f);
    reported.clear();
    ASSERT_TRUE(game().driver.click(std::string(kTablePath) + "/Header/Viewport/Buttons/TD"));
    EXPECT_EQ(table->sortBy, headerIndex("TD"));
    EXPECT_EQ(orderBreak(*table, table->sortBy, true), -1);
    EXPECT_EQ(table->currentPage, 2);
    EXPECT_EQ(pages->currentPage(), 2);
    // Page index 2 starts at row 2 * 40 = 80, and the report must name the row there after the
    // sort, not the one before it.
    EXPECT_EQ(reported, std::vector<std::string>{table->rows[80][0].str});
    for (int r = 0; r < rows().childCount(); ++r) {
        EXPECT_EQ(rows().childAt(r), before[static_cast<std::size_t>(r)]) << "the same row objects";
        EXPECT_EQ(shownName(r), table->rows[static_cast<std::size_t>(80 + r)][1].str);
    }
    EXPECT_EQ(body->horizontalNormalizedPosition(), 0.25f);
    EXPECT_EQ(body->verticalNormalizedPosition(), 0.5f);

    // A page change keeps the column and the direction, from the top of the new page.
    ASSERT_TRUE(test::tapHeader(*table, table->sortBy));
    ASSERT_TRUE(game().driver.click("Canvas/Table/Pages/NextButton"));
    EXPECT_EQ(table->sortBy, headerIndex("TD"));
    // This flag is relative to the column: false means the reverse of its natural order, not
    // largest first, which is why the next check passes natural as false.
    EXPECT_FALSE(table->ascending);
    EXPECT_EQ(orderBreak(*table, table->sortBy, false), -1);
    // The step from page index 2 to 3 puts row 3 * 40 = 120 on top.
    EXPECT_EQ(shownName(0), table->rows[120][1].str);
    // 1 is the top of the scroll range, so the half-way position set earlier was dropped by the
    // page change.
    EXPECT_EQ(body->verticalNormalizedPosition(), 1.0f);
}

TEST_F(PlayerStatsTable, ANewFillReturnsToPageOneAndTheDefaultColumn)
{
    const int yards = headerIndex("YDS");
    ASSERT_GE(yards, 0);
    EXPECT_EQ(table->sortBy, yards) << "rushing opens on its yards";
    // Two ways to refill: another statistics type, and the same uids handed in again. The second
    // passes a copy, so the table is not given a reference to its own list. An ASSERT inside a
    // lambda leaves just that lambda, not the test.
    for (const std::function<void()>& fill : std::vector<std::function<void()>>{
             [this] { ASSERT_TRUE(choose("TypeDropdown", 2)); },
             [this] { table->updatePlayers(std::vector<std::string>(table->players)); },
         }) {
        // Moves off page one and off the default column first, otherwise the fill would have
        // nothing to reset.
        ASSERT_TRUE(goToPage(3));
        ASSERT_TRUE(test::tapHeader(*table, 0));
        ASSERT_EQ(table->sortBy, 0);
        fill();
        EXPECT_EQ(table->currentPage, 0);
        EXPECT_EQ(pages->currentPage(), 0);
        EXPECT_EQ(table->sortBy, yards);
        EXPECT_TRUE(table->ascending);
        EXPECT_EQ(orderBreak(*table, yards, true), -1);
        EXPECT_EQ(shownName(0), table->rows[0][1].str);
    }
    EXPECT_EQ(table->currentCategory, 1) << "the type changed, not the category";

    // Choosing the category shown draws nothing.
    reported.clear();
    ASSERT_TRUE(choose("StatDropdown", 1));
    EXPECT_TRUE(reported.empty());
}

TEST_F(PlayerStatsTable, RowsAlternateFromEachPagesTopFollowTheThemeAndHighlightTheUsersPlayers)
{
    const std::string& user = gm().gameInfo->teamID;
    // Checks the page now shown against the theme now active. The user's own players take the
    // highlight in place of the stripe, and the stripe restarts with Row1 at the top of each page.
    // The second cell is checked along with the row, as both carry the colour.
    const auto expectColours = [&](const char* when) {
        const pf::Themes& themes = game().world.themes();
        const int first = table->currentPage * StatsContainer::MAX_ROWS;
        for (int r = 0; r < rows().childCount(); ++r) {
            const bool mine = player(table->rows[static_cast<std::size_t>(first + r)][0].str).teamID == user;
            const pf::Color want = mine ? table->highlightColor : *themes.color(r % 2 == 0 ? "Row1" : "Row2");
            EXPECT_EQ(test::imageColor(*rows().childAt(r)), want) << when << " row " << r;
            EXPECT_EQ(test::imageColor(*rows().childAt(r)->childAt(1)), want) << when << " cell, row " << r;
        }
    };
    expectColours("page 1");
    ASSERT_TRUE(game().driver.click("Canvas/Table/Pages/NextButton"));
    expectColours("page 2");

    // A page with one of the user's players on it.
    std::size_t mine = 0;
    // Finds the first of the user's players in the current sort; the assertion after it covers a
    // list without one.
    while (mine < table->rows.size() && player(table->rows[mine][0].str).teamID != user)
        ++mine;
    ASSERT_LT(mine, table->rows.size());
    // Turns a row index into a typed page: row 85 gives 85 / 40 + 1 = 3, and 85 % 40 = 5 is its
    // place on that page.
    ASSERT_TRUE(goToPage(static_cast<int>(mine) / 40 + 1));
    expectColours("the user's page");
    EXPECT_EQ(test::imageColor(*rows().childAt(static_cast<int>(mine % 40))), table->highlightColor);

    test::LightThemeAfter restore(game().world);
    // A copy of the colour, so the light value can still be compared after the theme changes.
    const pf::Color lightRow = *game().world.themes().color("Row1");
    ASSERT_TRUE(game().world.themes().activate("Theme", "Dark"));
    // The tap forces the redraw after which the new colours are expected; it also re-sorts, so the
    // page may now hold other players.
    ASSERT_TRUE(test::tapHeader(*table, 0));
    // If both themes shared this colour, the check below could not tell a recoloured row from a
    // stale one.
    ASSERT_NE(*game().world.themes().color("Row1"), lightRow);
    expectColours("dark, after a redraw");
}

// The expected text of every value column of a category for one player's line.
std::vector<std::string> expectedValues(const PlayerStat& s, int category)
{
    const auto i = [](int v) { return formatInt(v); };
    const auto f = [](float v) { return formatFixed(v, 2); };
    // A rate over nothing is 0, shown as "0.00". The casts come before the division, so 7 yards on
    // 2 attempts give 3.50 and not 3.
    const auto per = [](int a, int b) { return b == 0 ? 0.0f : static_cast<float>(a) / static_cast<float>(b); };
    const auto returns = [&](const ReturnStat& r) {
        return std::vector<std::string>{i(r.att), i(r.yds), f(per(r.yds, r.att)), i(r.lng), i(r.brkt), i(r.td)};
    };
    // Each list must keep the order of the table's columns after name and position. The family
    // read must be present in the line, which holds for a listed player because the table leaves
    // out those without it.
    switch (category) {
    case 0: {
        const PassingStat& p = *s.passing;
        // Multiplying by 100 first makes the rate a percentage: 12 of 20 is 1200 / 20, shown as
        // "60.00". Sacks taken are a whole count here.
        return {i(p.cmp), i(p.att), f(per(p.cmp * 100, p.att)), i(p.yds), f(per(p.yds, p.att)),
                i(p.lng), i(p.td),  i(p.interception),           i(p.sack)};
    }
    case 1: {
        const RushingStat& r = *s.rushing;
        return {i(r.att), i(r.yds), f(per(r.yds, r.att)), i(r.lng), i(r.brkt), i(r.td)};
    }
    case 2: {
        const ReceivingStat& r = *s.receiving;
        return {i(r.rec), i(r.tgts), i(r.drops), i(r.yds), f(per(r.yds, r.rec)), i(r.yac), i(r.lng), i(r.brkt), i(r.td)};
    }
    case 3: return {i(s.blocking->pancakes), i(s.blocking->sacksAllowed)};
    case 4: {
        const DefenseStat& d = *s.defense;
        // Sacks made are a float and get two decimals, unlike the sacks a passer takes.
        return {i(d.tackle), i(d.tfl), f(d.sack), i(d.ff), i(d.fr), i(d.interception), i(d.safety), i(d.yds), i(d.lng), i(d.td)};
    }
    case 5: return returns(*s.kickReturn);
    case 6: return returns(*s.puntReturn);
    case 7: {
        const PuntStat& p = *s.punting;
        // With no punts the divisor becomes 1, so both averages show the raw yards instead of
        // falling under the zero rule of per.
        const int punts = p.punts == 0 ? 1 : p.punts;
        return {i(p.punts), i(p.yds), f(per(p.yds, punts)), i(p.lng), i(p.tb), i(p.in20), i(p.returns), i(p.returnYds),
                f(per(p.netYds, punts))};
    }
    case 8: {
        const KickStat& k = *s.kicking;
        std::vector<std::string> out;
        for (int v : {k.madeFG, k.missFG, k.made1to19, k.miss1to19, k.made20to29, k.miss20to29, k.made30to39,
                      k.miss30to39, k.made40to49, k.miss40to49, k.made50Plus, k.miss50Plus, k.madeXP, k.missXP, k.lng, k.pts})
            out.push_back(i(v));
        return out;
    }
    // Takes every index not handled above, so a category added to the table would be compared with
    // these three values until it gets a case.
    default: return {i(s.general->gp), i(s.general->snaps), i(s.general->fum)};
    }
}

TEST_F(PlayerStatsTable, EveryCellOfThePageShowsTheStatisticsManagersSeasonLine)
{
    for (int c = 0; c < static_cast<int>(StatsContainer::STAT_CATEGORIES.size()); ++c) {
        ASSERT_TRUE(choose("StatDropdown", c));
        // A category change starts at page one, so row r on screen is row r of the model. Later
        // pages are not visited here.
        for (int r = 0; r < rows().childCount(); ++r) {
            const std::string& uid = table->rows[static_cast<std::size_t>(r)][0].str;
            const pf::Node& row = *rows().childAt(r);
            EXPECT_EQ(test::statText(row, 0), player(uid).getName());
            EXPECT_EQ(test::statText(row, 1), PlayerHelper::positionString(player(uid).position));
            const std::vector<std::string> want = expectedValues(*gm().statManager->seasonStats.at(uid), c);
            // The 2 stands for the name and position columns. A mismatch ends the test, because
            // the loop below would pair values with the wrong headers.
            ASSERT_EQ(want.size() + 2, table->columns.size());
            for (std::size_t k = 0; k < want.size(); ++k)
                EXPECT_EQ(test::statText(row, static_cast<int>(k) + 2), want[k])
                    << StatsContainer::STAT_NAMES[static_cast<std::size_t>(c)] << " "
                    << table->columns[k + 2].name << " of " << player(uid).getName();
            // A row may own more cell nodes than the category has columns: blocking uses 2 + 2 =
            // 4, rushing 6 + 2 = 8. The surplus cells must be switched off, or old values would
            // stay visible.
            for (int k = static_cast<int>(table->columns.size()); k < row.childCount(); ++k)
                EXPECT_FALSE(row.childAt(k)->activeSelf()) << "a cell past the columns shows nothing";
        }
    }
}

TEST_F(PlayerStatsTable, AQuarterbackIdleLastWeekIsMissingFromTheLastGameOnly)
{
    const StatManager& stats = *gm().statManager;
    std::string idle;
    for (const auto& [uid, stat] : stats.seasonStats) {
        const Player* p = gm().playerManager->getPlayer(uid);
        // All conditions are needed for a fair case: on a team and with a season passing line he
        // must be listed for the season, so a missing last game is the one reason left to drop
        // him.
        if (p && p->position == Player::Position::QB && !p->teamID.empty() && stat->passing &&
            !stats.lastGameStats.contains(uid)) {
            idle = uid;
            break;
        }
    }
    ASSERT_FALSE(idle.empty()) << "teams off in week 8 have quarterbacks with no last game";
    ASSERT_TRUE(choose("StatDropdown", 0));
    const auto listed = [this, &idle] {
        // Searches the whole model, not just the page drawn, so his place in the sort does not
        // matter.
        return std::any_of(table->rows.begin(), table->rows.end(), [&idle](const auto& row) { return row[0].str == idle; });
    };
    // Type 0 is the last game. It goes first, so each choice differs from the type shown before
    // it, the table having opened on 1.
    for (int type : {0, 1, 2}) {
        ASSERT_TRUE(choose("TypeDropdown", type));
        EXPECT_EQ(listed(), type != 0) << StatsContainer::TYPE_NAMES[static_cast<std::size_t>(type)];
    }
}

TEST_F(PlayerStatsTable, TheIndividualModeGivesThreeLabelledRowsUnderAnEmptyHeader)
{
    const StatManager& stats = *gm().statManager;
    std::string qb;
    // Starts from the last-game lines, so the chosen quarterback has a passing line for the
    // shortest of the three periods.
    for (const auto& [uid, stat] : stats.lastGameStats)
        if (stat->passing && player(uid).position == Player::Position::QB) {
            qb = uid;
            break;
        }
    ASSERT_FALSE(qb.empty());
    // The mode is set before the fill, so the rows are built as one per period instead of one per
    // player.
    table->setIndividualStats(true);
    table->updatePlayers({qb});
    table->showStats(0);
    ASSERT_EQ(table->rowCount(), 3);
    // A set leaves the row order open, yet with exactly three rows it still proves that each label
    // appears once.
    std::set<std::string> labels;
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(table->rowID(r), qb);
        labels.insert(shownName(r));
    }
    EXPECT_EQ(labels, (std::set<std::string>{"Last Game", "Season", "Career"}));
    EXPECT_EQ(test::textAt(*table->headerButtons()->childAt(0), "Name"), "");
    EXPECT_EQ(table->columns[0].name, "");
}

TEST_F(PlayerStatsTable, AnEmptyFillShowsTheHeaderNoRowsNoPagesAndNotFound)
{
    pf::Node& notFound = *scene.at("Table/NotFound");
    ASSERT_FALSE(notFound.activeSelf());
    // Copied out of the model, because the empty fills below replace the rows it comes from.
    const std::string someone = table->rows.at(0)[0].str;
    // Covers both ways to end with no rows: no uids at all, and a uid that matches no player.
    for (const std::vector<std::string>& none : {std::vector<std::string>{}, std::vector<std::string>{"NOPE12"}}) {
        reported.clear();
        table->updatePlayers(none);
        EXPECT_TRUE(notFound.activeSelf()) << "the found report said false";
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(rows().childCount(), 0);
        EXPECT_EQ(rows().layoutHints().width, 0.0f);
        // The header is still built in full for the category, although there is nothing under it.
        EXPECT_EQ(table->headerButtons()->childCount(), static_cast<int>(table->columns.size()));
        EXPECT_EQ(pages->totalPages(), 0);
    }
    // A fill with a listed player must hide the notice again, so the empty state does not stick.
    table->updatePlayers({someone});
    EXPECT_FALSE(notFound.activeSelf());
}

// Hand-made season lines, without a dynasty: rates, float sacks, the athlete's code, kicks.
TEST(PlayerStatsCells, RatesSacksPositionsAndKicks)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    test::WidgetScene scene(game);
    ASSERT_TRUE(scene.open("PlayerStatsShowcase"));
    auto* table = scene.component<StatsContainer>(kTable);
    ASSERT_NE(table, nullptr);
    // Adds a player with one hand-made line and returns his uid. The player is reached through the
    // reference from addPlayer, since the pointer is empty after the move. Families that fill does
    // not emplace stay absent, which decides where he is listed.
    const auto make = [&gm](Player::Position position, const std::function<void(PlayerStat&)>& fill) {
        auto made = std::make_unique<Player>();
        made->position = position;
        made->setName("A", PlayerHelper::positionString(position));
        Player& player = gm.playerManager->addPlayer(std::move(made));
        PlayerStat stat;
        fill(stat);
        gm.statManager->addStat(player.uid, stat);
        return player.uid;
    };
    const std::string qb = make(Player::Position::QB, [](PlayerStat& s) {
        s.passing.emplace();
        s.passing->cmp = 12;
        s.passing->att = 20;
        s.passing->sack = 3;
        s.rushing.emplace();
    });
    const std::string lb = make(Player::Position::LB, [](PlayerStat& s) {
        s.defense.emplace();
        s.defense->sack = 3;
    });
    const std::string ath = make(Player::Position::ATH, [](PlayerStat& s) { s.rushing.emplace(); });
    const std::string k = make(Player::Position::K, [](PlayerStat& s) {
        s.kicking.emplace();
        s.kicking->made40to49 = 2;
        s.kicking->miss40to49 = 1;
    });
    const std::string hb = make(Player::Position::HB, [](PlayerStat& s) { s.rushing.emplace(); });
    table->setStatType(1);
    table->updatePlayers({qb, lb, ath, k, hb});

    // Shows the category, then finds the cell by uid and header text, so the checks depend on
    // neither sort nor column order. Five players fit on one page, which lets the model's row
    // index serve as the node index. An unknown header gives the same text as a missing player.
    const auto cell = [&](int category, const std::string& uid, const char* header) -> std::string {
        table->showStats(category, 1);
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->rowID(r) != uid)
                continue;
            for (std::size_t c = 0; c < table->columns.size(); ++c)
                if (table->columns[c].name == header)
                    return test::statText(*table->bodyRows()->childAt(r), static_cast<int>(c));
        }
        return "(not listed)";
    };
    EXPECT_EQ(cell(0, qb, "CMP%"), "60.00");
    // 0 yards on 20 attempts: a true zero, unlike the average of the halfback below, who has no
    // attempts to divide by.
    EXPECT_EQ(cell(0, qb, "YDS/A"), "0.00");
    EXPECT_EQ(cell(0, qb, "SCK"), "3") << "times sacked, a count";
    EXPECT_EQ(cell(4, lb, "SCK"), "3.00") << "sacks made, a float";
    EXPECT_EQ(cell(1, ath, "POS"), "ATH");
    EXPECT_EQ(cell(8, k, "Md 40-49"), "2");
    EXPECT_EQ(cell(8, k, "Ms 40-49"), "1");
    EXPECT_EQ(cell(0, hb, "YDS"), "(not listed)") << "no passing family, no passing row";
    EXPECT_EQ(cell(1, hb, "AVG"), "0.00");
}

} // namespace
} // namespace gd
