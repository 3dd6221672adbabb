/*
 * Compares the playbooks of a new game with two tables typed out here, and checks the sums in the
 * static tables of PlaybookManager. The expected rows are walked in step with the manager's maps,
 * so both must be in the same key order. The remaining tests look up keys outside the tables and
 * build the playbooks a second time.
 */
#include "league/Playbook.h"

#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

using Off = PlaybookManager::Offensive;
using Def = PlaybookManager::Defensive;

struct OffenseRow {
    Off key;
    int value;
    const char* name;
    int passPref, shortPref, medPref, longPref, hb, ol, te, wr;
};
// Rows are paired with the map by position, so a new row belongs at its key's place. In the Spread
// row 25 + 35 + 40 = 100 splits the passes, and 1 + 4 + 1 + 4 = 10 players leave room for the
// quarterback.
const std::vector<OffenseRow> kOffense = {
    {Off::WestCoastPass, 0, "West Coast - Pass", 70, 70, 20, 10, 1, 4, 2, 3},
    {Off::WestCoastRun, 1, "West Coast - Run", 30, 70, 20, 10, 2, 4, 1, 3},
    {Off::WestCoastBalanced, 2, "West Coast - Balanced", 50, 70, 20, 10, 1, 4, 2, 3},
    {Off::Spread, 3, "Spread", 70, 25, 35, 40, 1, 4, 1, 4},
    {Off::Balanced, 4, "Balanced", 60, 50, 35, 15, 2, 4, 1, 3},
    {Off::PowerRun, 5, "Power Run", 30, 40, 35, 25, 1, 5, 1, 3},
    {Off::Wishbone, 6, "Wishbone", 40, 40, 35, 25, 2, 5, 1, 2},
    {Off::RunAndGun, 7, "Run and Gun", 35, 25, 45, 30, 1, 4, 1, 4},
};

struct DefenseRow {
    Def key;
    int value;
    const char* name;
    int dl, lb, cb, s;
};
// The four counts of a row make up the whole side with nobody implied, as in 4 + 4 + 2 + 1 = 11
// for the 4-4.
const std::vector<DefenseRow> kDefense = {
    {Def::Four3, 0, "4-3", 4, 3, 2, 2},
    {Def::Three4, 1, "3-4", 3, 4, 2, 2},
    {Def::Four4, 2, "4-4", 4, 4, 2, 1},
};

TEST(Playbooks, EightOffensesInKeyOrder)
{
    test::TestGame game;
    const PlaybookManager& playbooks = *game.gm().playbookManager;
    // This has to stop the test on a mismatch: with more books than rows, kOffense[k++] would read
    // past the end.
    ASSERT_EQ(playbooks.offensive.size(), kOffense.size());
    std::size_t k = 0;
    for (const auto& [key, book] : playbooks.offensive) {
        const OffenseRow& row = kOffense[k++];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(key, row.key);
        EXPECT_EQ(static_cast<int>(key), row.value);
        EXPECT_EQ(book.name, row.name);
        EXPECT_EQ(book.passPref, row.passPref);
        EXPECT_EQ(book.shortPref, row.shortPref);
        EXPECT_EQ(book.medPref, row.medPref);
        EXPECT_EQ(book.longPref, row.longPref);
        EXPECT_EQ(book.hb, row.hb);
        EXPECT_EQ(book.ol, row.ol);
        EXPECT_EQ(book.te, row.te);
        EXPECT_EQ(book.wr, row.wr);
        // Comparing addresses shows that the lookup hands out the map's own entry and not a copy.
        EXPECT_EQ(playbooks.getOffensive(key), &book);
    }
}

TEST(Playbooks, ThreeDefensesInKeyOrder)
{
    test::TestGame game;
    const PlaybookManager& playbooks = *game.gm().playbookManager;
    ASSERT_EQ(playbooks.defensive.size(), kDefense.size());
    std::size_t k = 0;
    for (const auto& [key, book] : playbooks.defensive) {
        const DefenseRow& row = kDefense[k++];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(key, row.key);
        EXPECT_EQ(static_cast<int>(key), row.value);
        EXPECT_EQ(book.name, row.name);
        EXPECT_EQ(book.dl, row.dl);
        EXPECT_EQ(book.lb, row.lb);
        EXPECT_EQ(book.cb, row.cb);
        EXPECT_EQ(book.s, row.s);
        EXPECT_EQ(playbooks.getDefensive(key), &book);
    }
}

TEST(Playbooks, EveryOffensePutsElevenOnTheFieldAndSplitsItsPassesInFull)
{
    // Reads the static table itself, so no game has to be built.
    for (const auto& row : PlaybookManager::offensiveTable) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(1 + row.wr + row.te + row.hb + row.ol, 11); // the quarterback is implied
        EXPECT_EQ(row.shortPref + row.medPref + row.longPref, 100);
        EXPECT_GE(row.passPref, 0);
        EXPECT_LE(row.passPref, 100);
        EXPECT_GE(row.ol, 4); // never fewer than four linemen up front
    }
}

TEST(Playbooks, EveryDefensePutsElevenOnTheField)
{
    for (const auto& row : PlaybookManager::defensiveTable) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(row.dl + row.lb + row.cb + row.s, 11);
    }
}

TEST(Playbooks, KeyOutsideTheTableFindsNothing)
{
    test::TestGame game;
    const PlaybookManager& playbooks = *game.gm().playbookManager;
    // Valid keys run from 0 to 7 for offenses and 0 to 2 for defenses, so 8, -1 and 3 lie just
    // outside. A miss gives null, not some default playbook, and callers have to test for it.
    EXPECT_EQ(playbooks.getOffensive(static_cast<Off>(8)), nullptr);
    EXPECT_EQ(playbooks.getOffensive(static_cast<Off>(-1)), nullptr);
    EXPECT_EQ(playbooks.getDefensive(static_cast<Def>(3)), nullptr);
}

TEST(Playbooks, BuildingTwiceKeepsOnePlaybookPerKey)
{
    test::TestGame game;
    PlaybookManager& playbooks = *game.gm().playbookManager;
    // The game already comes with its playbooks, so this is the second build; the counts must stay
    // at 8 and 3.
    playbooks.initializePlaybooks();
    EXPECT_EQ(playbooks.offensive.size(), 8u);
    EXPECT_EQ(playbooks.defensive.size(), 3u);
}

} // namespace
} // namespace gd
