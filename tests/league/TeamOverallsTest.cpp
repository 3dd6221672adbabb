/*
 * Rates teams from their depth charts and checks the numbers, the computer's choice of boosts and
 * the game-plan setters. A test signs players, calls resetDepthChart to rank them, and then asks
 * for the overalls or boosts, which read those charts; signing alone does not rate a team. The
 * playbooks decide how many starters a group has and what share of the rating each one carries. A
 * Team::Starters object can be passed along to reuse what was read from the charts, and it must
 * give the same results as reading them afresh.
 */
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Playbook.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include "RosterFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using Pos = Player::Position;
using Offensive = PlaybookTypes::Offensive;
using Defensive = PlaybookTypes::Defensive;

class TeamOverallsTest : public testing::Test {
protected:
    TeamOverallsTest() { team.uid = "TEX001"; }

    GameManager& gm() { return game.gm(); }

    Player& sign(Team& to, Pos position, int rating)
    {
        // The counter is shared by every team of a test, so uids run PL0, PL1, PL2 and no two
        // players signed through the fixture get the same one.
        return test::signPlayer(gm(), to, "PL" + formatInt(nextPlayer++), position, rating);
    }
    Player& sign(Pos position, int rating) { return sign(team, position, rating); }

    // A roster built with the creation counts, everyone rated `rating`; returns the players
    // of each position in signing order.
    tsl::ordered_map<Pos, std::vector<Player*>> signFullRoster(Team& to, int rating)
    {
        // An ordered map keeps the positions as the requirements table lists them. The pointers do
        // not own the players; they let a test change a rating or an injury after signing.
        tsl::ordered_map<Pos, std::vector<Player*>> byPosition;
        for (const RosterRequirements::Requirement& row : RosterRequirements::table) {
            for (int k = 0; k < row.create; ++k) {
                byPosition[row.position].push_back(&sign(to, row.position, rating));
            }
        }
        return byPosition;
    }

    test::TestGame game;
    Team team;
    int nextPlayer = 0;
};

TEST_F(TeamOverallsTest, AllNinetyNineRosterRatesNinety)
{
    signFullRoster(team, 99);
    ASSERT_EQ(team.roster.size(), 60u);
    // The totals below hold for these two playbooks, since others split the shares differently.
    ASSERT_EQ(team.offensivePlaybook, Offensive::Balanced);
    ASSERT_EQ(team.defensivePlaybook, Defensive::Four3);
    team.resetDepthChart(gm());
    team.getOveralls(gm());
    // Each starter's share is truncated by itself: 16 + 2x9 + 3x8 + 9 + 4x6 on offence.
    EXPECT_EQ(team.offenseOverall, 91);
    EXPECT_EQ(team.defenseOverall, 89);
    // The kicker, the punter and two returners weigh 0.5, 0.1, 0.2 and 0.2, each truncated: 49.5,
    // 9.9, 19.8 and 19.8 become 49 + 9 + 19 + 19 = 96.
    EXPECT_EQ(team.stOverall, 96);
    // trunc(45.5) + trunc(19.2) + trunc(26.7), not the 91 of the untruncated sum.
    EXPECT_EQ(team.overall, 90);
}

TEST_F(TeamOverallsTest, LeagueUpdateBuildsChartsBeforeRatingThem)
{
    Team* strong = &test::registerTeam(gm(), "STR001", "STR");
    signFullRoster(*strong, 99);
    Team* empty = &test::registerTeam(gm(), "EMP001", "EMP"); // a team without players rates 0 everywhere
    // This test does not call resetDepthChart itself, so the 90 below can come out only if
    // updateTeams builds the charts before it reads them.
    gm().teamManager->updateTeams();
    EXPECT_EQ(strong->depthChart.at("QB").size(), 3u);
    EXPECT_EQ(strong->overall, 90);
    EXPECT_EQ(empty->offenseOverall, 0);
    EXPECT_EQ(empty->overall, 0);
}

// The weekly game plans read team after team through one Starters: once it moves on to
// another team, nothing of the last team's charts may show.
TEST_F(TeamOverallsTest, StartersMovedToAnotherTeamReadOnlyItsCharts)
{
    Team* deep = &test::registerTeam(gm(), "DEP001", "DEP");
    signFullRoster(*deep, 80);
    Team* thin = &test::registerTeam(gm(), "THN001", "THN");
    const Player& quarterback = sign(*thin, Pos::QB, 60);
    sign(*thin, Pos::WR, 70);
    deep->resetDepthChart(gm());
    thin->resetDepthChart(gm());

    Team::Starters starters(gm(), *deep);
    ASSERT_EQ(starters.of("WR", 3).size(), 3u);
    ASSERT_EQ(starters.of("QB", 1).size(), 1u);
    const int deepOffense = deep->getOffenseOverall(gm(), starters);

    starters.reset(*thin);
    // A span is a view and owns no numbers, so it is read here, before the next reset.
    const std::span<const int> passers = starters.of("QB", 1);
    ASSERT_EQ(passers.size(), 1u);
    EXPECT_EQ(passers[0], quarterback.overall);
    // Three receivers are asked for and the team has one: the list comes back short, not padded
    // with zeros or with the other team's players.
    EXPECT_EQ(starters.of("WR", 3).size(), 1u);
    EXPECT_TRUE(starters.of("OL", 5).empty());
    EXPECT_EQ(thin->getOffenseOverall(gm(), starters), thin->getOffenseOverall(gm()));

    starters.reset(*deep);
    EXPECT_EQ(deep->getOffenseOverall(gm(), starters), deepOffense);
}

// The computer weighs every playbook through one Starters, which keeps the shares it has
// worked out: each playbook, whatever was weighed before it, must rate as with fresh charts.
TEST_F(TeamOverallsTest, OneStartersWeighsEveryPlaybookAsFreshCharts)
{
    int next = 0;
    for (const RosterRequirements::Requirement& row : RosterRequirements::table) {
        for (int k = 0; k < row.create; ++k) {
            // The ratings run from 41 to 99 in uneven steps: player 0 gets 41, player 1 gets 41 +
            // 37 = 78, player 2 gets 41 + 74 % 59 = 56. As 59 is prime, the first 59 players all
            // differ.
            sign(row.position, 41 + (next++ * 37) % 59); // uneven ratings: truncation shows
        }
    }
    team.resetDepthChart(gm());

    const Team::Starters starters(gm(), team);
    // In the second pass the Starters has already met each playbook, so a share kept for the wrong
    // one would show.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& entry : gm().playbookManager->offensive) {
            team.setPlaybook(entry.first);
            EXPECT_EQ(team.getOffenseOverall(gm(), starters), team.getOffenseOverall(gm()))
                << "offence " << static_cast<int>(entry.first);
        }
        for (const auto& entry : gm().playbookManager->defensive) {
            team.setPlaybook(entry.first);
            EXPECT_EQ(team.getDefenseOverall(gm(), starters), team.getDefenseOverall(gm()))
                << "defence " << static_cast<int>(entry.first);
        }
    }
    team.getOveralls(gm(), starters);
    const int shared = team.overall;
    team.getOveralls(gm());
    EXPECT_EQ(shared, team.overall);
}

TEST_F(TeamOverallsTest, QuarterbacksWhoCannotPlayGiveNoShare)
{
    auto roster = signFullRoster(team, 99);
    roster[Pos::QB][0]->redshirt = 2;
    roster[Pos::QB][1]->injuryLength = 3;
    roster[Pos::QB][2]->injuryLength = 1;
    team.resetDepthChart(gm());
    // With one quarterback redshirted and two injured, nobody carries the quarterback share of 16,
    // and the rest of the offence keeps its own shares: 91 - 16 = 75.
    EXPECT_EQ(team.getOffenseOverall(gm()), 91 - 16);
    // The charts are not rebuilt after this change, yet the rating goes back up. Whether a player
    // can play is therefore judged when the rating is worked out, not when the chart is made.
    roster[Pos::QB][2]->playThroughInjury = 1; // he plays hurt and counts again
    EXPECT_EQ(team.getOffenseOverall(gm()), 91);
}

TEST_F(TeamOverallsTest, EachStarterShareIsTruncatedOnItsOwn)
{
    struct Row {
        const char* name;
        Offensive offense;
        Defensive defense;
        Pos position;
        // Signed in this order, which need not be best first: the 4-4 row lists 80 before 90, yet
        // the 90 starts, as trunc(0.12 x 90) = 10 while the 80 would give 9.
        std::vector<int> ratings;
        int offenseOverall;
        int defenseOverall;
    };
    const Row rows[] = {
        // Two halfbacks share 0.20: trunc(0.1 x 81) + trunc(0.1 x 76) = 8 + 7.
        {"Balanced halfbacks", Offensive::Balanced, Defensive::Four3, Pos::HB, {81, 76}, 15, 0},
        // One halfback takes the whole 0.20; the second sits.
        {"Spread halfback", Offensive::Spread, Defensive::Four3, Pos::HB, {81, 76}, 16, 0},
        // The 4-4 starts one safety with the full 0.12; the 4-3 splits it between two.
        {"4-4 safety", Offensive::Balanced, Defensive::Four4, Pos::S, {80, 90}, 0, 10},
        {"4-3 safeties", Offensive::Balanced, Defensive::Four3, Pos::S, {80, 90}, 0, 5 + 4},
        // Short of starters: only what the team has counts.
        {"3-4 with two linebackers", Offensive::Balanced, Defensive::Three4, Pos::LB, {90, 90}, 0, 8 + 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Team squad;
        squad.uid = "SQD001";
        squad.setPlaybook(row.offense);
        squad.setPlaybook(row.defense);
        for (const int rating : row.ratings) {
            sign(squad, row.position, rating);
        }
        squad.resetDepthChart(gm());
        // The groups without players add 0, so the result is the share of the one group that was
        // signed.
        EXPECT_EQ(squad.getOffenseOverall(gm()), row.offenseOverall);
        EXPECT_EQ(squad.getDefenseOverall(gm()), row.defenseOverall);
    }
}

TEST_F(TeamOverallsTest, SpecialTeamsCountKickerPunterAndReturners)
{
    sign(Pos::K, 80);
    sign(Pos::P, 70);
    sign(Pos::CB, 90); // tops both return charts
    team.resetDepthChart(gm());
    // The kicker outpunts the punter too, so he stands first on both kicking charts:
    // 0.5 x 80 + 0.1 x 80 + 0.2 x 90 + 0.2 x 90.
    EXPECT_EQ(team.getSTOverall(gm()), 40 + 8 + 18 + 18);
}

// ---- Computer boosts ---------------------------------------------------------------------------

TEST_F(TeamOverallsTest, ComputerBoostsTheWeakestStartingGroup)
{
    struct Row {
        const char* name;
        Pos weakPosition; // its players drop from 80 to 60
        Offensive offense;
        Defensive defense;
        bool offence; // which boost the weak group decides
        int boost;
    };
    const Row rows[] = {
        {"weak quarterbacks", Pos::QB, Offensive::Balanced, Defensive::Four3, true, 0},
        {"weak halfbacks", Pos::HB, Offensive::Balanced, Defensive::Four3, true, 1},
        {"weak receivers", Pos::WR, Offensive::Spread, Defensive::Four3, true, 2},
        {"weak tight ends", Pos::TE, Offensive::WestCoastPass, Defensive::Four3, true, 3},
        {"weak line", Pos::OL, Offensive::PowerRun, Defensive::Four3, true, 4},
        {"weak defensive line", Pos::DL, Offensive::Balanced, Defensive::Three4, false, 0},
        {"weak linebackers", Pos::LB, Offensive::Balanced, Defensive::Four3, false, 1},
        {"weak corners", Pos::CB, Offensive::Balanced, Defensive::Four4, false, 2},
        {"weak safety", Pos::S, Offensive::Balanced, Defensive::Four4, false, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Team squad;
        squad.uid = "SQD001";
        squad.setPlaybook(row.offense);
        squad.setPlaybook(row.defense);
        // A squad that already held the expected boost would pass even if setBoosts did nothing,
        // so both start on another value.
        squad.setOffenseBoost(row.boost == 0 ? 1 : 0); // not the answer beforehand
        squad.setDefenseBoost(row.boost == 0 ? 1 : 0);
        auto roster = signFullRoster(squad, 80);
        // The whole position drops, backups included; otherwise a reserve still rated 80 would
        // move up and hide the weakness.
        for (Player* player : roster[row.weakPosition]) {
            test::rateAll(*player, 60);
        }
        squad.resetDepthChart(gm());
        squad.setBoosts(gm());
        EXPECT_EQ(row.offence ? squad.offBoost : squad.defBoost, row.boost);
    }
}

TEST_F(TeamOverallsTest, BoostTieGoesToTheEarlierGroup)
{
    struct Row {
        const char* name;
        std::vector<Pos> weak; // these groups drop from 90 to 70; counts that split 70 exactly
        int offBoost;
        int defBoost;
    };
    const Row rows[] = {
        {"quarterback ties the line", {Pos::QB, Pos::OL, Pos::DL}, 0, 0},
        {"halfbacks tie the line, corners the safeties", {Pos::HB, Pos::OL, Pos::CB, Pos::S}, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Team squad;
        squad.uid = "SQD001"; // Balanced: 2 backs, 4 linemen; 4-3: 4 linemen, 2 corners, 2 safeties
        auto roster = signFullRoster(squad, 90);
        for (const Pos position : row.weak) {
            for (Player* player : roster[position]) {
                test::rateAll(*player, 70);
            }
        }
        squad.resetDepthChart(gm());
        squad.setBoosts(gm());
        EXPECT_EQ(squad.offBoost, row.offBoost);
        EXPECT_EQ(squad.defBoost, row.defBoost);
    }
}

TEST_F(TeamOverallsTest, MissingStartersMakeTheWeakestGroup)
{
    auto roster = signFullRoster(team, 90);
    for (Player* player : roster[Pos::TE]) {
        player->injuryLength = 2; // no tight end can go: the group is worth 0
    }
    for (Player* player : roster[Pos::S]) {
        player->redshirt = 2;
    }
    team.resetDepthChart(gm());
    // The other groups are worth 90, so a group in which nobody can play is the weakest by far and
    // takes the boost: tight ends are 3 on offence, safeties 3 on defence.
    team.setBoosts(gm());
    EXPECT_EQ(team.offBoost, 3);
    EXPECT_EQ(team.defBoost, 3);
}

// ---- Game-plan setters -------------------------------------------------------------------------

TEST_F(TeamOverallsTest, GamePlanSettersKeepValuesTheTeamsLineCanHold)
{
    team.setPlaybook(Offensive::Wishbone);
    team.setPlaybook(Defensive::Three4);
    team.setOffenseBoost(4);
    team.setDefenseBoost(3);
    team.setAggressive(80);
    EXPECT_EQ(team.offensivePlaybook, Offensive::Wishbone);
    EXPECT_EQ(team.defensivePlaybook, Defensive::Three4);
    EXPECT_EQ(team.offBoost, 4);
    EXPECT_EQ(team.defBoost, 3);
    EXPECT_EQ(team.aggressive, 80);

    // Each value here lies just outside its range, and the setter ignores it: the field keeps what
    // was set above instead of being clamped or put back to a default. The boosts end at 4 on
    // offence and 3 on defence.
    team.setPlaybook(static_cast<Offensive>(8));
    team.setPlaybook(static_cast<Defensive>(-1));
    team.setOffenseBoost(5);
    team.setDefenseBoost(-1);
    EXPECT_EQ(team.offensivePlaybook, Offensive::Wishbone);
    EXPECT_EQ(team.defensivePlaybook, Defensive::Three4);
    EXPECT_EQ(team.offBoost, 4);
    EXPECT_EQ(team.defBoost, 3);

    // Nine different numbers make a swap of two rates visible.
    team.setSubRates(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ((std::array<int, 9>{team.qbSubRate, team.hbSubRate, team.wrSubRate, team.teSubRate,
                                  team.olSubRate, team.dlSubRate, team.lbSubRate, team.cbSubRate,
                                  team.sSubRate}),
              (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TeamOverallsTest, DistributedOverallsSpendTheWholeBudget)
{
    static constexpr std::array<int, 3> kCost = {5, 3, 2};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Rand::seed(seed);
        const std::array<int, 3> values = Team::distributeOveralls(70);
        // Replay the draws: one randInt(0, 3) per point bought, until at most 1 is left.
        Rand::seed(seed);
        // For 70 the three values start at 64, and the budget of 60 is 6 points of each at 5 + 3 +
        // 2 = 10. A draw picks which value gains a point and its cost leaves the budget, so the
        // cheap ones do not come up more often. randInt(0, 3) leaves out its upper bound, which
        // keeps the pick a valid index.
        std::array<int, 3> expected = {64, 64, 64};
        int budget = 60;
        while (budget > 1) {
            const int pick = Rand::randInt(0, 3);
            ++expected[static_cast<std::size_t>(pick)];
            budget -= kCost[static_cast<std::size_t>(pick)];
        }
        EXPECT_EQ(values, expected);
        int spent = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            spent += (values[i] - 64) * kCost[i];
        }
        // Buying stops with 1 or less left, so at least 59 is spent. The last buy may overshoot:
        // with 2 left, a point that costs 5 brings the total to 58 + 5 = 63.
        EXPECT_GE(spent, 59);
        EXPECT_LE(spent, 64);
    }
    Rand::seed(3);
    // Targets far outside the scale are held at its ends, 0 and 100.
    for (const int value : Team::distributeOveralls(-100)) {
        EXPECT_EQ(value, 0);
    }
    for (const int value : Team::distributeOveralls(200)) {
        EXPECT_EQ(value, 100);
    }
}

// ---- League views --------------------------------------------------------------------------------

TEST_F(TeamOverallsTest, DebugTableListsTeamsBestFirst)
{
    auto make = [&](const char* uid, const char* name, int off, int def, int st, int overall) {
        auto squad = std::make_unique<Team>();
        squad->uid = uid;
        squad->name = name;
        squad->abbreviation = uid;
        squad->offenseOverall = off;
        squad->defenseOverall = def;
        squad->stOverall = st;
        squad->overall = overall;
        EXPECT_TRUE(gm().teamManager->addTeam(std::move(squad)));
    };
    make("RIC001", "Rice", 60, 55, 50, 57);
    make("ALA001", "Alabama", 90, 88, 80, 87);
    make("NAV001", "Navy", 61, 50, 52, 57);
    // Rice and Navy tie at 57 and stay in the order they were added, although Navy has the better
    // offence, 61 to 60; the overall alone decides the order.
    EXPECT_EQ(gm().teamManager->debugTeamOveralls(),
              "Team,Offense,Defense,ST,Overall\n"
              "Alabama,90,88,80,87\n"
              "Rice,60,55,50,57\n"
              "Navy,61,50,52,57\n");
}

TEST(TeamManagerUnits, PositionsBelongToOffenceDefenceOrSpecialTeams)
{
    struct Row {
        const char* code;
        int unit;
    };
    // Unit 0 is offence and 1 is defence. The result 2 also catches codes that fit neither, such
    // as ATH, RET or an empty one, so it does not prove that a code is a real special-teams
    // position.
    const Row rows[] = {{"QB", 0}, {"HB", 0}, {"WR", 0}, {"TE", 0}, {"OL", 0}, {"DL", 1},
                        {"LB", 1}, {"CB", 1}, {"S", 1},  {"K", 2},  {"P", 2},  {"KR", 2},
                        {"ATH", 2}, {"RET", 2}, {"", 2}};
    for (const Row& row : rows) {
        EXPECT_EQ(TeamManager::getType(row.code), row.unit) << row.code;
    }
}

} // namespace
} // namespace gd
