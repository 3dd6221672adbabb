/*
 * Checks how a Team orders its players on fifteen named depth charts and how the rest of the game
 * reads those charts. The fixture owns a game and one team; a test signs players with chosen
 * ratings, usually calls resetDepthChart to rank them, and then compares charts or picks by uid or
 * by pointer. Ratings, injuries and redshirts are often changed after signing, so whether the
 * change comes before or after the reset is part of what is tested. The later groups build on the
 * charts: saving them as one line, computer redshirts, the minimum check, choosing who takes the
 * field, substitution draws and playing-time grades.
 */
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include "RosterFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gd {
namespace {

using Pos = Player::Position;
using Chart = std::vector<std::string>;

// A team of the league with a roster the test signs one player at a time.
class DepthChartTest : public testing::Test {
protected:
    DepthChartTest() { team.uid = "TEX001"; }

    GameManager& gm() { return game.gm(); }

    // Signs a player rated `rating` everywhere; class year and redshirt as given.
    Player& sign(Pos position, int rating = 60, int year = 0, int redshirt = 0)
    {
        return signTo(team, position, rating, year, redshirt);
    }

    // The counter is shared by every team of a test, so two teams never hold players with the same
    // uid. Year runs from 0 for a freshman to 3 for a senior; redshirt is 0 when unused, 1 when
    // used up and 2 while sitting out this season. Tests keep the returned reference across later
    // signings, so a player must not move in memory when more are added.
    Player& signTo(Team& to, Pos position, int rating = 60, int year = 0, int redshirt = 0)
    {
        return test::signPlayer(gm(), to, "PL" + formatInt(nextPlayer++), position, rating, year, redshirt);
    }

    // A 60-man roster built with the creation counts, everyone rated `rating`.
    void signFullRoster(int rating = 70)
    {
        // Equal ratings make the order within a position a tie, so a test that needs a known order
        // here must set one itself or read it back from the chart.
        const std::pair<Pos, int> counts[] = {{Pos::QB, 3}, {Pos::HB, 5},  {Pos::WR, 7},  {Pos::TE, 3},
                                              {Pos::OL, 10}, {Pos::DL, 10}, {Pos::LB, 10}, {Pos::CB, 5},
                                              {Pos::S, 5},  {Pos::P, 1},   {Pos::K, 1}};
        for (const auto& [position, count] : counts) {
            for (int k = 0; k < count; ++k) {
                sign(position, rating);
            }
        }
    }

    // Uses at() because an unknown code then throws and fails the test, where operator[] would
    // quietly add an empty chart and change the count of fifteen.
    const Chart& chart(const std::string& code) { return team.depthChart.at(code); }

    // The players of a chart, by uid, of the players given.
    static Chart uids(std::initializer_list<const Player*> players)
    {
        Chart list;
        for (const Player* player : players) {
            list.push_back(player->uid);
        }
        return list;
    }
    // Serves the pickers that return lists of pointers; the entries are dereferenced without a
    // check, so a null among them would crash rather than fail. Comparing uids gives a readable
    // message when an order is wrong.
    static Chart uids(const std::vector<Player*>& players)
    {
        Chart list;
        for (const Player* player : players) {
            list.push_back(player->uid);
        }
        return list;
    }

    // Declared before the team so that it is built first and destroyed last; the team never
    // outlives the game whose managers hold its players.
    test::TestGame game;
    Team team;
    int nextPlayer = 0;
};

// ---- Building the charts --------------------------------------------------------------------

TEST(DepthChartIndexTest, EveryCodeFindsItsChartAndNothingElseDoes)
{
    // The index of a code is its place in depthChartPositions, so the array order and the lookup
    // must change together.
    for (std::size_t i = 0; i < Team::depthChartPositions.size(); ++i)
        EXPECT_EQ(Team::depthChartIndex(Team::depthChartPositions[i]), static_cast<int>(i)) << i;
    // Near misses of real codes: prefixes such as "H", which could begin both "HB" and "Hands",
    // codes with a letter too many, and wrong case. A lookup that compared only the first letters
    // would accept some of these.
    for (const std::string_view code : {"", "Q", "QBB", "H", "HBX", "Han", "Handz", "SS", "STT", "KRR", "PP", "ATH", "RET",
                                        "ALL", "qb", "hands"})
        EXPECT_EQ(Team::depthChartIndex(code), -1) << code;
}

TEST_F(DepthChartTest, EachPositionStandsOnItsOwnCharts)
{
    struct Row {
        Pos position;
        std::vector<std::string> charts;
    };
    const std::vector<Row> rows = {
        {Pos::QB, {"QB"}},
        {Pos::HB, {"HB", "KR", "PR", "ST", "Hands"}},
        {Pos::WR, {"WR", "KR", "PR", "ST", "Hands"}},
        {Pos::TE, {"TE", "ST", "Hands"}}, // a tight end never returns kicks
        {Pos::OL, {"OL"}},
        {Pos::DL, {"DL"}},
        {Pos::LB, {"LB", "ST", "Hands"}},
        {Pos::CB, {"CB", "KR", "PR", "ST", "Hands"}},
        {Pos::S, {"S", "KR", "PR", "ST", "Hands"}},
        {Pos::K, {"K", "P"}}, // kickers and punters stand on both kicking charts
        {Pos::P, {"K", "P"}},
        {Pos::ATH, {}},
        {Pos::RET, {}},
    };
    for (const Row& row : rows) {
        // A new team for each row leaves exactly one player on the roster, so a chart can only be
        // that single player or empty. Players of earlier rows remain in the game but not on this
        // roster.
        Team fresh;
        fresh.uid = "NEW001";
        const Player& player = signTo(fresh, row.position);
        fresh.resetDepthChart(gm());
        SCOPED_TRACE(PlayerHelper::positionString(row.position));
        for (const std::string_view code : Team::depthChartPositions) {
            const Chart& list = fresh.depthChart.at(std::string(code));
            const bool expected =
                std::find(row.charts.begin(), row.charts.end(), code) != row.charts.end();
            // The two checks work together: the first alone would also pass for an unexpected
            // chart holding the player twice, and the second demands that such a chart be empty.
            EXPECT_EQ(list == Chart{player.uid}, expected) << code;
            EXPECT_EQ(list.empty(), !expected) << code;
        }
    }
}

TEST_F(DepthChartTest, BestPlayerStartsAndRedshirtsSitBehindEveryone)
{
    const Player& backup = sign(Pos::QB, 62);
    const Player& starter = sign(Pos::QB, 75);
    const Player& redshirt = sign(Pos::QB, 90, 0, 2); // the best arm, but sitting out the year
    const Player& third = sign(Pos::QB, 55);
    team.resetDepthChart(gm());
    // By rating the order would be 90, 75, 62, 55; the redshirt is moved behind the others, which
    // gives 75, 62, 55, 90.
    EXPECT_EQ(chart("QB"), uids({&starter, &backup, &third, &redshirt}));
}

TEST_F(DepthChartTest, KickingChartsRankByTheirOwnCode)
{
    // "P" weighs leg power double; "K" weighs power and accuracy alike.
    Player& kicker = sign(Pos::K, 50);
    // The skills are set before getOverall() is called, so what it computes is based on the new
    // values. The kicker's power and accuracy add up to 70 + 95 = 165 against the punter's 99 + 50
    // = 149, while the punter is far ahead on power alone.
    kicker.kickPower = 70;
    kicker.kickAccuracy = 95;
    kicker.getOverall();
    Player& punter = sign(Pos::P, 50);
    punter.kickPower = 99;
    punter.getOverall();
    team.resetDepthChart(gm());
    // These two conditions are the premise of the test: the ranking must really flip between the
    // codes, or the chart comparisons below would prove nothing.
    ASSERT_GT(kicker.getOverall("K"), punter.getOverall("K"));
    ASSERT_GT(punter.getOverall("P"), kicker.getOverall("P"));
    EXPECT_EQ(chart("K"), uids({&kicker, &punter}));
    EXPECT_EQ(chart("P"), uids({&punter, &kicker}));
}

TEST_F(DepthChartTest, ResettingOneChartLeavesTheOthersAlone)
{
    const Player& slow = sign(Pos::HB, 60);
    const Player& fast = sign(Pos::HB, 80);
    team.resetDepthChart(gm());
    // The weaker back is put first on purpose, since a rebuild by rating would swap the two and
    // show at once.
    team.updateDepthChart("HB", uids({&slow, &fast}));
    // Signed after the full reset, so he can only reach the chart through the reset of "QB" that
    // follows.
    const Player& newQB = sign(Pos::QB, 70);
    team.resetDepthChart(gm(), "QB");
    EXPECT_EQ(chart("QB"), uids({&newQB}));
    EXPECT_EQ(chart("HB"), uids({&slow, &fast})); // the user's order survives
    team.resetDepthChart(gm(), "XX");             // unknown code: nothing happens
    EXPECT_EQ(chart("HB"), uids({&slow, &fast}));
    team.resetDepthChart(gm(), "HB");
    // Naming the chart itself does discard the user's order: 80 stands ahead of 60 again.
    EXPECT_EQ(chart("HB"), uids({&fast, &slow}));
}

TEST_F(DepthChartTest, SoftResetKeepsTheUsersOrderAmongPlayersWhoPlay)
{
    Player& a = sign(Pos::WR, 60);
    Player& b = sign(Pos::WR, 70);
    Player& c = sign(Pos::WR, 80);
    Player& d = sign(Pos::WR, 90);
    team.resetDepthChart(gm());
    // The ratings in this order are 60, 90, 70, 80. After a and d become redshirts, b and c move
    // up as a pair and a and d follow as a pair, each pair in its old order. A full reset would
    // have ranked by rating and given c, b, d, a.
    team.updateDepthChart("WR", uids({&a, &d, &b, &c})); // the user's choice, not by rating
    d.redshirt = 2;                                      // toggled on the roster screen
    a.redshirt = 2;
    team.softResetDepthChart(gm());
    EXPECT_EQ(chart("WR"), uids({&b, &c, &a, &d}));
}

TEST_F(DepthChartTest, UserOrderKeepsOnlyRosterPlayersOnce)
{
    const Player& a = sign(Pos::CB, 60);
    const Player& b = sign(Pos::CB, 70);
    team.resetDepthChart(gm());
    // The unknown uid is dropped and the second b is ignored, so the first mention of a player
    // decides his place.
    team.updateDepthChart("CB", {b.uid, "NOBODY", a.uid, b.uid});
    EXPECT_EQ(chart("CB"), uids({&b, &a}));
    team.updateDepthChart("XX", {a.uid}); // unknown code: ignored
    // The ignored code must not leave a sixteenth entry behind in the map.
    EXPECT_EQ(team.depthChart.size(), 15u);
}

TEST_F(DepthChartTest, InitializingKeepsExistingCharts)
{
    const Player& qb = sign(Pos::QB);
    team.resetDepthChart(gm());
    // Runs on charts that are already filled: it may not clear them or add entries, so calling it
    // again after a reset is harmless to the order.
    team.initializeDepthChart();
    EXPECT_EQ(team.depthChart.size(), 15u);
    EXPECT_EQ(chart("QB"), uids({&qb}));
}

// ---- The depth-chart line --------------------------------------------------------------------

TEST_F(DepthChartTest, DepthChartLineRoundTrips)
{
    signFullRoster();
    team.resetDepthChart(gm());
    // The user's own order on two charts.
    Chart qbs = chart("QB");
    // With everyone rated alike, reversing gives an order that could not be told from a reset by
    // rating alone, so the test compares exact uids: loading has to keep the written order and not
    // rank again.
    std::reverse(qbs.begin(), qbs.end());
    team.updateDepthChart("QB", qbs);
    const std::string line = team.outputDepthChart();
    // Fifteen charts need fourteen commas, and that holds even when some charts are empty.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 14);
    EXPECT_EQ(team.outputDepthChart("QB"), qbs[0] + "." + qbs[1] + "." + qbs[2]);

    // A fresh copy of the team's charts, as the game-info reader restores them.
    Team copy;
    // The loader receives no game manager, so the roster is what it can check uids against.
    // Without this copy the players would be dropped as strangers and the charts would come back
    // empty.
    copy.roster = team.roster;
    ASSERT_TRUE(copy.loadDepthChart(line));
    for (const std::string_view code : Team::depthChartPositions) {
        EXPECT_EQ(copy.depthChart.at(std::string(code)), chart(std::string(code))) << code;
    }
    // Writing the loaded charts must give the same text, so saving and loading repeatedly does not
    // drift.
    EXPECT_EQ(copy.outputDepthChart(), line);
}

TEST_F(DepthChartTest, EmptyFieldGivesAnEmptyChart)
{
    const Player& qb = sign(Pos::QB);
    sign(Pos::S);
    team.resetDepthChart(gm());
    // The chart must hold somebody first, or its emptiness after loading would not show that an
    // empty field clears a chart.
    ASSERT_FALSE(chart("S").empty());
    // A chart without players and an unknown code both give an empty string, so a caller cannot
    // tell them apart from the result.
    EXPECT_EQ(team.outputDepthChart("OL"), "");
    EXPECT_EQ(team.outputDepthChart("XX"), "");

    //                    QB           HB WR TE OL DL LB CB S  K  P  KR PR ST Hands
    const std::string line = qb.uid + ",,,,,,,,,,,,,,";
    // One uid followed by fourteen commas makes fifteen fields, of which only the first has a
    // player.
    ASSERT_TRUE(team.loadDepthChart(line));
    EXPECT_EQ(chart("QB"), uids({&qb}));
    EXPECT_TRUE(chart("S").empty()); // the ninth field is empty
    EXPECT_TRUE(chart("KR").empty());
    EXPECT_EQ(team.outputDepthChart(), line);
}

TEST_F(DepthChartTest, LineWithTheWrongNumberOfFieldsChangesNothing)
{
    signFullRoster();
    team.resetDepthChart(gm());
    const std::string before = team.outputDepthChart();
    // Thirteen commas make fourteen fields, one too few, and fifteen commas make sixteen, one too
    // many; the last two lines have a single field.
    for (const std::string& line : {std::string(13, ','), std::string(15, ','), std::string(""),
                                    std::string("A.B.C")}) {
        EXPECT_FALSE(team.loadDepthChart(line)) << '"' << line << '"';
        // Compared after each bad line, because a loader that filled charts while still counting
        // fields would leave the team half changed when it returns false.
        EXPECT_EQ(team.outputDepthChart(), before);
    }
}

TEST_F(DepthChartTest, LineDropsPlayersWhoAreNotOnTheTeam)
{
    const Player& qb1 = sign(Pos::QB, 70);
    const Player& qb2 = sign(Pos::QB, 60);
    Team rival;
    rival.uid = "OKL001";
    // A real player of the game, unlike the made-up uid in the line below, so being known to the
    // player manager is not enough: he must be on this roster.
    const Player& theirs = signTo(rival, Pos::QB);
    // The first field lists qb2, an unknown uid, the rival, qb1, qb2 again and two empty names.
    // What is left is qb2 then qb1, in the order of the line although qb1 has the higher rating.
    // No reset has run before, so loading does not depend on one.
    ASSERT_TRUE(team.loadDepthChart(qb2.uid + ".GHOST1." + theirs.uid + "." + qb1.uid + "." + qb2.uid +
                                    "..,,,,,,,,,,,,,,"));
    EXPECT_EQ(chart("QB"), uids({&qb2, &qb1}));
}

// ---- Computer redshirts --------------------------------------------------------------------

TEST_F(DepthChartTest, AutoRedshirtSitsYoungBackupsBeyondTheMinimum)
{
    // Four quarterbacks, best first; the minimum is 2, so only the third and fourth may sit,
    // and only when they are freshmen or sophomores.
    struct Row {
        const char* name;
        std::array<int, 4> years;
        std::array<int, 4> redshirtsAfter;
    };
    // In "mixed" the third quarterback is a senior and keeps playing while the freshman behind him
    // sits, so the walk must not stop at the first player who is too old. In "upperclass backups
    // play" the two freshmen are the top two and are needed for the minimum.
    const Row rows[] = {
        {"young backups sit", {3, 2, 0, 1}, {0, 0, 2, 2}},
        {"upperclass backups play", {0, 0, 2, 3}, {0, 0, 0, 0}},
        {"mixed", {1, 3, 3, 0}, {0, 0, 0, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Team squad;
        squad.uid = "SQD001";
        std::vector<Player*> qbs;
        for (int k = 0; k < 4; ++k) {
            // The ratings are 90, 80, 70 and 60, so index k is also the rank on the chart. The
            // list keeps this signing order even when the chart is reordered later.
            qbs.push_back(&signTo(squad, Pos::QB, 90 - 10 * k, row.years[static_cast<std::size_t>(k)]));
        }
        // The chart must exist before the redshirts are handed out, since the rank on it decides
        // who is beyond the minimum.
        squad.resetDepthChart(gm());
        squad.autoRedshirt(gm());
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(qbs[k]->redshirt, row.redshirtsAfter[k]) << k;
        }
        // The redshirted quarterbacks moved behind the others.
        const Chart& list = squad.depthChart.at("QB");
        ASSERT_EQ(list.size(), 4u);
        // Walks the chart once and remembers whether a redshirt has been passed; a playing
        // quarterback after that point is a failure. No reset is called in between, so
        // autoRedshirt has to reorder the chart itself.
        bool seenRedshirt = false;
        for (const std::string& uid : list) {
            const bool sits = gm().playerManager->getPlayer(uid)->redshirt == 2;
            EXPECT_FALSE(seenRedshirt && !sits) << "a redshirt stands ahead of " << uid;
            seenRedshirt = seenRedshirt || sits;
        }
    }
}

TEST_F(DepthChartTest, AutoRedshirtCountsOnlyTheChartsOwnPosition)
{
    // The punter outrates the kicker on the "K" chart, but only kickers count there, so the
    // freshman kicker is the one kicker the team needs; the punter is the one punter.
    Player& kicker = sign(Pos::K, 50);
    Player& punter = sign(Pos::P, 90);
    // A sophomore behind the one punter the team needs, so by age and depth he could sit; only the
    // used redshirt keeps him from it, and the value must stay 1 rather than become 2.
    Player& usedUp = sign(Pos::P, 40, 1, 1); // redshirt already used: stays used
    team.resetDepthChart(gm());
    // The punter really is first on the kicking chart. If he counted as a kicker there, the
    // freshman would look like a spare and be redshirted.
    ASSERT_EQ(chart("K").front(), punter.uid);
    team.autoRedshirt(gm());
    EXPECT_EQ(kicker.redshirt, 0);
    EXPECT_EQ(punter.redshirt, 0);
    EXPECT_EQ(usedUp.redshirt, 1);
    // The flag is expected although none of the three redshirt values has changed in this case.
    EXPECT_TRUE(gm().gameInfo->touched);
}

TEST_F(DepthChartTest, LeagueRedshirtPassLeavesTheUsersTeamAlone)
{
    // Both teams are registered because the league-wide pass goes through the team manager, which
    // the fixture's own team was never given to here.
    Team* mine = &test::registerTeam(gm(), "MINE01", "MIN");
    Team* theirs = &test::registerTeam(gm(), "THEM01", "THM");
    std::vector<Player*> myQBs;
    std::vector<Player*> theirQBs;
    for (int k = 0; k < 3; ++k) {
        // Three freshmen rated 80, 79 and 78 on each team: with a minimum of two, the third would
        // sit on either one, so only the choice of user team can explain a difference.
        myQBs.push_back(&signTo(*mine, Pos::QB, 80 - k));
        theirQBs.push_back(&signTo(*theirs, Pos::QB, 80 - k));
    }
    mine->resetDepthChart(gm());
    theirs->resetDepthChart(gm());
    // Has to be set before the pass, which uses it to recognize the team to leave alone.
    gm().gameInfo->teamID = mine->uid;
    gm().teamManager->autoRedshirt();
    EXPECT_EQ(myQBs[2]->redshirt, 0);
    EXPECT_EQ(theirQBs[2]->redshirt, 2);
}

// ---- The chart check --------------------------------------------------------------------------

TEST_F(DepthChartTest, ChartCheckCountsPlayersWhoAreNotRedshirting)
{
    struct Row {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        void (*change)(std::vector<Player*>& qbs, std::vector<Player*>& returners,
                       std::vector<Player*>& kickers);
        bool passes;
    };
    const Row rows[] = {
        {"full roster", [](auto&, auto&, auto&) {}, true},
        {"only quarterback redshirting", [](auto& q, auto&, auto&) { q[0]->redshirt = 2; }, false},
        {"only quarterback injured", [](auto& q, auto&, auto&) { q[0]->injuryLength = 4; }, true},
        {"eleven returners left",
         [](auto&, auto& r, auto&) {
             // There are 5 + 2 + 2 + 3 = 12 returners, so this sits one and the row below sits
             // two. The subtraction is unsigned and would wrap to a huge number if the list were
             // ever shorter than eleven.
             for (std::size_t k = 0; k < r.size() - 11; ++k) {
                 r[k]->redshirt = 2;
             }
         },
         true},
        {"ten returners left",
         [](auto&, auto& r, auto&) {
             for (std::size_t k = 0; k < r.size() - 10; ++k) {
                 r[k]->redshirt = 2;
             }
         },
         false},
        {"kicker redshirting, the punter can kick", [](auto&, auto&, auto& k) { k[0]->redshirt = 2; }, true},
        {"both kickers redshirting",
         [](auto&, auto&, auto& k) {
             k[0]->redshirt = 2;
             k[1]->redshirt = 2;
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Team squad;
        squad.uid = "SQD001";
        std::vector<Player*> qbs{&signTo(squad, Pos::QB)};
        std::vector<Player*> returners;
        // Receivers first: the rows sit receivers, of whom the team has two to spare.
        const std::pair<Pos, int> counts[] = {{Pos::WR, 5}, {Pos::HB, 2}, {Pos::CB, 2}, {Pos::S, 3}};
        for (const auto& [position, count] : counts) {
            for (int k = 0; k < count; ++k) {
                returners.push_back(&signTo(squad, position));
            }
        }
        // The rest at exactly their chart minimums.
        const std::pair<Pos, int> others[] = {{Pos::TE, 1}, {Pos::OL, 4}, {Pos::DL, 4}, {Pos::LB, 3}};
        for (const auto& [position, count] : others) {
            for (int k = 0; k < count; ++k) {
                signTo(squad, position);
            }
        }
        std::vector<Player*> kickers{&signTo(squad, Pos::K), &signTo(squad, Pos::P)};
        // The change comes before the reset, so the charts are built with the redshirts and
        // injuries already in place.
        row.change(qbs, returners, kickers);
        squad.resetDepthChart(gm());
        EXPECT_EQ(squad.checkRequirements(gm()), row.passes);
    }
}

// ---- Pickers ---------------------------------------------------------------------------------

TEST_F(DepthChartTest, StarterTakesTheFieldUnlessHurtOrAlreadyOnIt)
{
    Player& starter = sign(Pos::QB, 80);
    Player& backup = sign(Pos::QB, 70);
    Player& third = sign(Pos::QB, 60);
    team.resetDepthChart(gm());
    const std::vector<Player*> none;

    EXPECT_EQ(team.getPosition(gm(), "QB", 0, none), &starter);
    EXPECT_EQ(team.getPosition(gm(), "QB", 1, none), &backup); // the substitution offset
    // A negative offset counts as zero and does not read before the start of the chart.
    EXPECT_EQ(team.getPosition(gm(), "QB", -3, none), &starter);
    const std::vector<Player*> onField{&starter};
    EXPECT_EQ(team.getPosition(gm(), "QB", 0, onField), &backup);

    // The injury is set without a reset, so the starter is still first on the chart and the picker
    // has to skip him at the moment of picking.
    starter.injuryLength = 3;
    EXPECT_EQ(team.getPosition(gm(), "QB", 0, none), &backup);
    starter.playThroughInjury = 1; // he plays hurt
    EXPECT_EQ(team.getPosition(gm(), "QB", 0, none), &starter);
    backup.redshirt = 2;
    // The backup still holds the second place on the chart, but as a redshirt he is passed over,
    // so offset 1 reaches the third quarterback.
    EXPECT_EQ(team.getPosition(gm(), "QB", 1, none), &third);
}

TEST_F(DepthChartTest, EmptyChartFallsBackToTheBestPasserOnTheRoster)
{
    Player& qb = sign(Pos::QB, 80);
    Player& slowBack = sign(Pos::HB, 60);
    Player& bigArm = sign(Pos::HB, 60);
    bigArm.passPower = 95;
    bigArm.passAccuracy = 95;
    bigArm.getOverall();
    team.resetDepthChart(gm());
    // The only name on the "QB" chart is now unusable, which sends the search to the whole roster,
    // ranked by rating at "QB". The two backs differ only in passing, so that is what separates
    // them.
    qb.injuryLength = 2;
    const std::vector<Player*> none;
    EXPECT_EQ(team.getPosition(gm(), "QB", 0, none), &bigArm);
    const std::vector<Player*> onField{&bigArm};
    EXPECT_EQ(team.getPosition(gm(), "QB", 0, onField), &slowBack);
    // Nobody left at all: no player rather than a read past the end.
    const std::vector<Player*> everyone{&bigArm, &slowBack};
    EXPECT_EQ(team.getPosition(gm(), "QB", 0, everyone), nullptr);
    // The list version answers with an empty list where the single version gives null, so its
    // callers need no null check per entry.
    EXPECT_TRUE(team.getPosition(gm(), "QB", 2, 0, everyone).empty());

    Team empty;
    EXPECT_EQ(empty.getPosition(gm(), "QB", 0, none), nullptr);
}

TEST_F(DepthChartTest, SeveralFromOneChartAreToppedUpFromTheRoster)
{
    Player& wr1 = sign(Pos::WR, 80);
    Player& wr2 = sign(Pos::WR, 75);
    Player& wr3 = sign(Pos::WR, 70);
    Player& cb = sign(Pos::CB, 50);
    cb.catching = 90; // the best hands left on the roster
    cb.getOverall();
    Player& ol = sign(Pos::OL, 40);
    team.resetDepthChart(gm());
    const std::vector<Player*> none;

    EXPECT_EQ(uids(team.getPosition(gm(), "WR", 2, 0, none)), uids({&wr1, &wr2}));
    // Offset 1 starts at the second receiver.
    EXPECT_EQ(uids(team.getPosition(gm(), "WR", 2, 1, none)), uids({&wr2, &wr3}));
    // The shortfall comes from the whole roster, the starter the offset skipped included.
    EXPECT_EQ(uids(team.getPosition(gm(), "WR", 3, 1, none)), uids({&wr2, &wr3, &wr1}));
    // With a count of zero or less nothing is picked, and no shortfall is filled either.
    EXPECT_TRUE(team.getPosition(gm(), "WR", 0, 0, none).empty());
    EXPECT_TRUE(team.getPosition(gm(), "WR", -1, 0, none).empty());
    const std::vector<Player*> onField{&wr1};
    // The starter is on the field, so the third man must come from outside the chart: the
    // cornerback with 90 catching is preferred to the lineman rated 40.
    EXPECT_EQ(uids(team.getPosition(gm(), "WR", 3, 0, onField)), uids({&wr2, &wr3, &cb}));
    // Asking for more than the roster holds gives what there is.
    EXPECT_EQ(team.getPosition(gm(), "WR", 9, 0, none).size(), 5u);
    (void)ol;
}

TEST_F(DepthChartTest, SeveralChartsAtOnceNeverFieldAPlayerTwice)
{
    signFullRoster();
    // Two star backs who also top the kick-return chart.
    sign(Pos::HB, 90);
    sign(Pos::HB, 88);
    team.resetDepthChart(gm());
    const std::vector<Player*> none;
    // The three arrays run in parallel: entry i of each gives the code, the number of players and
    // the offset of one request.
    const std::array<std::string_view, 2> codes = {"HB", "KR"};
    const std::array<int, 2> counts = {2, 3};
    const std::array<int, 2> offsets = {0, 0};
    const std::vector<Player*> picked = team.getPositions(gm(), codes, counts, offsets, none);
    ASSERT_EQ(picked.size(), 5u);
    for (std::size_t i = 0; i < picked.size(); ++i) {
        for (std::size_t j = i + 1; j < picked.size(); ++j) {
            EXPECT_NE(picked[i], picked[j]);
        }
    }
    // Code by code: the two backs first, then the next three returners on the chart.
    EXPECT_EQ(picked[0]->uid, chart("HB")[0]);
    EXPECT_EQ(picked[1]->uid, chart("HB")[1]);
    // The first two returners were already taken as backs, so the return chart is entered at its
    // third place. The off-limits set therefore has to grow while the codes are worked through.
    EXPECT_EQ(picked[2]->uid, chart("KR")[2]);
    EXPECT_EQ(picked[3]->uid, chart("KR")[3]);
    EXPECT_EQ(picked[4]->uid, chart("KR")[4]);
}

TEST_F(DepthChartTest, SeveralChartsTakeTheirOwnOffsetsAndSkipZeroCounts)
{
    const Player& wr1 = sign(Pos::WR, 80);
    const Player& wr2 = sign(Pos::WR, 70);
    const Player& te1 = sign(Pos::TE, 80);
    const Player& te2 = sign(Pos::TE, 70);
    const Player& hb = sign(Pos::HB, 80);
    team.resetDepthChart(gm());
    const std::vector<Player*> none;
    const std::array<std::string_view, 3> codes = {"WR", "TE", "HB"};
    const std::array<int, 3> counts = {1, 1, 0};
    const std::array<int, 3> offsets = {1, 0, 0};
    // Offset 1 skips wr1, offset 0 takes te1, and the back is left out because his count is zero.
    EXPECT_EQ(uids(team.getPositions(gm(), codes, counts, offsets, none)), uids({&wr2, &te1}));
    // Codes beyond the shortest list are not walked.
    const std::array<int, 2> twoOffsets = {0, 1};
    const std::array<int, 3> allOnes = {1, 1, 1};
    // Only two offsets are given, so "HB" is not looked at although its count is now 1; reading a
    // third offset would run past the array.
    EXPECT_EQ(uids(team.getPositions(gm(), codes, allOnes, twoOffsets, none)), uids({&wr1, &te2}));
    (void)hb;
}

TEST_F(DepthChartTest, ByOverallRanksEveryEligiblePlayerAtTheCode)
{
    Player& lb = sign(Pos::LB, 70);
    Player& dl = sign(Pos::DL, 80);
    Player& s = sign(Pos::S, 60);
    Player& hurt = sign(Pos::LB, 95);
    hurt.injuryLength = 1;
    Player& redshirt = sign(Pos::CB, 95, 0, 2);
    const Team::OffLimits nobody = Team::getOffLimits({});
    // No charts have been built, so the ranking comes from the roster itself. Position does not
    // limit it: the lineman rated 80 beats the linebacker rated 70 at "LB", while the two rated 95
    // are missing because one is hurt and the other redshirts.
    EXPECT_EQ(uids(team.byOverall(gm(), nobody, "LB")), uids({&dl, &lb, &s}));
    // The null entry is not counted, so a gap in the list of players on the field is harmless.
    const std::vector<Player*> onField{&dl, nullptr};
    const Team::OffLimits offLimits = Team::getOffLimits(onField);
    EXPECT_EQ(offLimits.size(), 1u);
    EXPECT_EQ(uids(team.byOverall(gm(), offLimits, "LB")), uids({&lb, &s}));
    EXPECT_FALSE(Team::checkElligble(dl, offLimits));
    EXPECT_TRUE(Team::checkElligble(lb, offLimits));
    EXPECT_FALSE(Team::checkElligble(redshirt, nobody));
}

TEST_F(DepthChartTest, OffLimitsHoldsAFullFieldAndMore)
{
    // The set works with addresses, so the players are allocated one by one; stored by value, they
    // would move when the vector grows and the recorded pointers would dangle.
    std::vector<std::unique_ptr<Player>> crowd;
    Team::OffLimits offLimits;
    for (int k = 0; k < 40; ++k) {
        crowd.push_back(std::make_unique<Player>());
        offLimits.insert(crowd.back().get());
        offLimits.insert(crowd.back().get()); // once only
    }
    EXPECT_EQ(offLimits.size(), 40u);
    for (const auto& player : crowd) {
        EXPECT_TRUE(offLimits.contains(player.get()));
    }
    const Player stranger;
    EXPECT_FALSE(offLimits.contains(&stranger));
}

TEST_F(DepthChartTest, PlaceOnTheChartSkipsIgnoredPlayers)
{
    const Player& qb1 = sign(Pos::QB, 80);
    const Player& qb2 = sign(Pos::QB, 70);
    const Player& qb3 = sign(Pos::QB, 60);
    const Player& ath = sign(Pos::ATH, 60);
    team.resetDepthChart(gm());
    const std::vector<std::string> graduating{qb1.uid};
    // Places count from zero. The third quarterback has two ahead of him, and leaving out the
    // graduating one moves him from 2 to 1.
    EXPECT_EQ(team.getDepthChartPosition(qb3, graduating), 1);
    EXPECT_EQ(team.getDepthChartPosition(qb3, {}), 2);
    // An ignored player can be asked about himself: his place is the number of others ahead of
    // him, here none.
    EXPECT_EQ(team.getDepthChartPosition(qb1, graduating), 0);
    EXPECT_EQ(team.getDepthChartPosition(qb2, {}), 1);
    EXPECT_EQ(team.getDepthChartPosition(ath, {}), -1); // no athlete chart
    Team rival;
    EXPECT_EQ(rival.getDepthChartPosition(qb1, {}), -1);
}

// ---- Substitution roll ---------------------------------------------------------------------------

TEST_F(DepthChartTest, SubstitutionRollDrawsAgainstTheRateOfTheCode)
{
    struct Row {
        const char* code;
        // A pointer to a member lets the table name the rate to compare with, and the loop reads
        // it from the team as team.*row.rate.
        int Team::*rate; // nullptr: a code that never draws
    };
    const Row rows[] = {
        {"QB", &Team::qbSubRate}, {"HB", &Team::hbSubRate}, {"WR", &Team::wrSubRate},
        {"TE", &Team::teSubRate}, {"OL", &Team::olSubRate}, {"DL", &Team::dlSubRate},
        {"LB", &Team::lbSubRate}, {"CB", &Team::cbSubRate}, {"S", &Team::sSubRate},
        {"K", nullptr},           {"P", nullptr},           {"KR", nullptr},
        {"PR", nullptr},          {"ST", nullptr},          {"Hands", nullptr},
        {"ATH", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Rand::seed(seed);
            // The seed is replayed to count draws. The number drawn after getSub equals the second
            // of the fresh sequence if it used one, and the first if it used none.
            const bool sub = team.getSub(row.code);
            const int after = Rand::randInt(0, 100);
            Rand::seed(seed);
            const int first = Rand::randInt(0, 100);
            const int second = Rand::randInt(0, 100);
            if (row.rate) {
                // The comparison is strict, so a rate of 0 can never call for a substitute: the
                // lowest possible draw is 0.
                EXPECT_EQ(sub, first < team.*row.rate);
                EXPECT_EQ(after, second); // exactly one draw
            } else {
                EXPECT_FALSE(sub);
                EXPECT_EQ(after, first); // no draw at all
            }
        }
    }
}

TEST_F(DepthChartTest, StartingQuarterbackIsNeverRotatedByDefault)
{
    Rand::seed(7);
    for (int k = 0; k < 500; ++k) {
        EXPECT_FALSE(team.getSub("QB"));
    }
    // The first of the nine rates belongs to the quarterback. At 100 he is replaced, while the
    // back with rate 0 stays in.
    team.setSubRates(100, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(team.getSub("QB"));
    EXPECT_FALSE(team.getSub("HB"));
}

// ---- Playing time -------------------------------------------------------------------------------

TEST_F(DepthChartTest, PlayingTimeGradeFallsWithTheCompetition)
{
    struct Row {
        Pos position;
        int competitors; // returning players rated within 4 of the prospect or better
        int grade;
    };
    // The same number of rivals weighs differently by position: one costs a quarterback 15 points
    // but a back only 5, and a lineman faces three before he drops to 95.
    const Row rows[] = {
        {Pos::QB, 0, 100}, {Pos::QB, 1, 85}, {Pos::QB, 2, 65}, {Pos::QB, 3, 45},
        {Pos::HB, 1, 95},  {Pos::HB, 2, 85}, {Pos::HB, 3, 75}, {Pos::HB, 4, 65}, {Pos::HB, 6, 45},
        {Pos::OL, 3, 95},  {Pos::OL, 4, 85}, {Pos::OL, 7, 75}, {Pos::OL, 8, 65}, {Pos::OL, 12, 45},
        {Pos::K, 1, 85},   {Pos::TE, 2, 65},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(PlayerHelper::positionString(row.position) + " x" + formatInt(row.competitors));
        Team squad;
        squad.uid = "SQD001";
        for (int k = 0; k < row.competitors; ++k) {
            // A rating of 76 is exactly 4 below the prospect's 80, the lowest that still counts.
            // The years cycle through 0, 1 and 2, so none of these rivals is a senior who would be
            // gone.
            signTo(squad, row.position, 76, k % 3);
        }
        signTo(squad, row.position, 75, 1);     // more than 4 below the prospect: no threat
        signTo(squad, row.position, 90, 3, 0); // a senior in his last season
        squad.resetDepthChart(gm());
        EXPECT_EQ(squad.playingTime(gm(), PlayerHelper::positionString(row.position), 80), row.grade);
    }
}

TEST_F(DepthChartTest, SeniorRedshirtingThisSeasonStillCompetes)
{
    // A senior who sits out keeps his last season and is back next year, so he is one rival and
    // gives 85, as in the table above; a senior with redshirt 0 would not count.
    sign(Pos::QB, 90, 3, 2);
    team.resetDepthChart(gm());
    EXPECT_EQ(team.playingTime(gm(), "QB", 80), 85);
    // An unknown code finds no rivals and gets the full grade instead of an error.
    EXPECT_EQ(team.playingTime(gm(), "XX", 80), 100);
}

} // namespace
} // namespace gd
