/*
 * Checks the table of minimum and creation counts per position and the needs worked out from it.
 * getHave counts the roster by position; getNeeds subtracts that from the minimum and goes
 * negative for a surplus, while createGetNeeds subtracts it from the creation count and stops at
 * 0. The resulting maps hold the eleven table positions in table order, even those with a count of
 * 0. A roster is a list of uids resolved through the player registry, so the helpers here enter a
 * player in both.
 */
#include "league/RosterRequirements.h"

#include "league/Player.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using Pos = Player::Position;

// The table as the coaching staff knows it: minimum and creation count per position.
struct Row {
    Pos position;
    const char* code;
    int minimum;
    int create;
};
// Written out apart from the table under test so that the two can disagree. The tests compare by
// index, so the order of the rows counts as much as their numbers.
const std::vector<Row> kTable = {
    {Pos::QB, "QB", 2, 3}, {Pos::HB, "HB", 4, 5}, {Pos::WR, "WR", 6, 7},  {Pos::TE, "TE", 2, 3},
    {Pos::OL, "OL", 8, 10}, {Pos::DL, "DL", 8, 10}, {Pos::LB, "LB", 8, 10}, {Pos::CB, "CB", 4, 5},
    {Pos::S, "S", 4, 5},   {Pos::P, "P", 1, 1},   {Pos::K, "K", 1, 1},
};

// Keeps the order in which the counts are iterated, which is what the order test compares.
std::vector<Pos> keysOf(const PositionCounts& counts)
{
    std::vector<Pos> keys;
    for (const auto& entry : counts) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::vector<Pos> countOrder()
{
    std::vector<Pos> order;
    for (const Row& row : kTable) {
        order.push_back(row.position);
    }
    return order;
}

// Signs a player onto the team's roster.
void sign(GameManager& gm, Team& team, Pos position, int year = 0, int redshirt = 0)
{
    auto player = std::make_unique<Player>();
    // The registry's size gives a new uid, P0, P1 and so on, as long as no player is removed.
    player->uid = "P" + std::to_string(gm.playerManager->allPlayers.size());
    player->teamID = team.uid;
    player->position = position;
    player->year = year;
    player->redshirt = redshirt;
    // The roster holds only the uid; the position is found through the registry entry made next.
    team.roster.push_back(player->uid);
    gm.playerManager->allPlayers.emplace(player->uid, std::move(player));
}

Team& newTeam(GameManager& gm)
{
    auto team = std::make_unique<Team>();
    team->uid = "T00001";
    team->abbreviation = "STA";
    // Taken before the pointer is moved away. The move changes the owner but not the address, so
    // the reference holds while the registry keeps the team.
    Team& registered = *team;
    EXPECT_TRUE(gm.teamManager->addTeam(std::move(team)));
    return registered;
}

TEST(RosterRequirements, TableHolds48MinimumsAnd60NewPlayersInCountOrder)
{
    // A fatal check, because the loop below indexes both tables by the size of this one.
    ASSERT_EQ(RosterRequirements::table.size(), kTable.size());
    int minimums = 0;
    int created = 0;
    for (std::size_t k = 0; k < kTable.size(); ++k) {
        const auto& row = RosterRequirements::table[k];
        SCOPED_TRACE(kTable[k].code);
        EXPECT_EQ(row.position, kTable[k].position);
        EXPECT_EQ(row.code, kTable[k].code);
        EXPECT_EQ(row.minimum, kTable[k].minimum);
        EXPECT_EQ(row.create, kTable[k].create);
        EXPECT_GE(row.create, row.minimum); // a new roster always meets the minimums
        EXPECT_EQ(RosterRequirements::getRequirement(kTable[k].code), kTable[k].minimum);
        minimums += row.minimum;
        created += row.create;
    }
    EXPECT_EQ(minimums, 48);
    EXPECT_EQ(created, 60);
    // The creation counts add up to exactly this limit, so a new roster is full: raising one of
    // them means lowering another or raising the limit.
    EXPECT_EQ(RosterRequirements::max, 60);
    EXPECT_LE(created, RosterRequirements::max);

    // The named constants repeat the table's numbers. They are listed in table order here, so
    // index k means the same position in all the lists.
    const int named[] = {RosterRequirements::qb, RosterRequirements::hb, RosterRequirements::wr,
                         RosterRequirements::te, RosterRequirements::ol, RosterRequirements::dl,
                         RosterRequirements::lb, RosterRequirements::cb, RosterRequirements::s,
                         RosterRequirements::p,  RosterRequirements::k};
    const int namedCreate[] = {RosterRequirements::createQB, RosterRequirements::createHB,
                               RosterRequirements::createWR, RosterRequirements::createTE,
                               RosterRequirements::createOL, RosterRequirements::createDL,
                               RosterRequirements::createLB, RosterRequirements::createCB,
                               RosterRequirements::createS,  RosterRequirements::createP,
                               RosterRequirements::createK};
    for (std::size_t k = 0; k < kTable.size(); ++k) {
        EXPECT_EQ(named[k], kTable[k].minimum) << kTable[k].code;
        EXPECT_EQ(namedCreate[k], kTable[k].create) << kTable[k].code;
    }
}

TEST(RosterRequirements, OtherChartCodesNeedNobody)
{
    // Codes match exactly: "qb" gives 0 although "QB" gives 2. Anything without a row, the empty
    // string included, needs nobody.
    for (const char* code : {"KR", "PR", "ST", "Hands", "ATH", "RET", "", "qb"}) {
        EXPECT_EQ(RosterRequirements::getRequirement(code), 0) << code;
    }
}

TEST(RosterRequirements, EmptyRosterNeedsTheWholeTableWithPunterBeforeKicker)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = newTeam(gm);

    const PositionCounts have = RosterRequirements::getHave(gm, team);
    const PositionCounts needs = RosterRequirements::getNeeds(gm, team);
    const PositionCounts create = RosterRequirements::createGetNeeds(gm, team);
    // With nobody signed, the positions must still be present as keys; otherwise at() would throw
    // in the loop below.
    for (const PositionCounts* counts : {&have, &needs, &create}) {
        EXPECT_EQ(keysOf(*counts), countOrder());
    }
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(have.at(row.position), 0);
        EXPECT_EQ(needs.at(row.position), row.minimum);
        EXPECT_EQ(create.at(row.position), row.create);
    }
}

TEST(RosterRequirements, ThirdQuarterbackIsOneMoreThanNeeded)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = newTeam(gm);
    for (int k = 0; k < 3; ++k) {
        sign(gm, team, Pos::QB);
    }
    sign(gm, team, Pos::K);
    sign(gm, team, Pos::ATH); // athletes and returners are not counted anywhere
    sign(gm, team, Pos::RET);
    team.roster.push_back("GONE01"); // a uid no player has is skipped

    const PositionCounts have = RosterRequirements::getHave(gm, team);
    EXPECT_EQ(have.at(Pos::QB), 3);
    EXPECT_EQ(have.at(Pos::K), 1);
    // Still the eleven table positions: the athlete and the returner add no keys of their own.
    EXPECT_EQ(have.size(), 11u);
    // The minimum of 2 less the 3 signed gives -1, one to spare. Against the creation count of 3
    // the same roster comes out at 0.
    EXPECT_EQ(RosterRequirements::getNeeds(gm, team).at(Pos::QB), -1);
    EXPECT_EQ(RosterRequirements::getNeeds(gm, team).at(Pos::K), 0);
    EXPECT_EQ(RosterRequirements::createGetNeeds(gm, team).at(Pos::QB), 0);
    EXPECT_EQ(RosterRequirements::createGetNeeds(gm, team).at(Pos::K), 0);
}

TEST(RosterRequirements, ReturningCountLeavesOutSeniorsPlayingTheirLastSeason)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = newTeam(gm);
    // Four quarterbacks that differ in year and redshirt state: year 3 is a senior, and among
    // seniors only state 2, a redshirt in progress, brings one back.
    sign(gm, team, Pos::QB, 3, 0); // senior: gone after the season
    sign(gm, team, Pos::QB, 3, 1); // senior who already used his redshirt: gone too
    sign(gm, team, Pos::QB, 3, 2); // senior redshirting now: back next season
    sign(gm, team, Pos::QB, 2, 0); // junior

    EXPECT_EQ(RosterRequirements::getHave(gm, team).at(Pos::QB), 4);
    // Passing true counts returning players alone. The first two seniors drop out, so 4 becomes 2
    // and the need rises from 2 - 4 = -2 to 2 - 2 = 0.
    EXPECT_EQ(RosterRequirements::getHave(gm, team, true).at(Pos::QB), 2);
    // The same four players leave a creation need of 0 at the end of this test, not 3 - 4 = -1,
    // because that count never reports a surplus.
    EXPECT_EQ(RosterRequirements::getNeeds(gm, team).at(Pos::QB), -2);
    EXPECT_EQ(RosterRequirements::getNeeds(gm, team, true).at(Pos::QB), 0);
    // Creation needs always count the whole roster.
    EXPECT_EQ(RosterRequirements::createGetNeeds(gm, team).at(Pos::QB), 0);
}

} // namespace
} // namespace gd
