/*
 * Checks the passing play from its single decisions up to the whole play: coverage, choice of
 * target, throw quality, interceptions, sacks, scrambles and the statistics booked for them.
 * Ratings are pushed to extremes to settle a chosen contest in advance, and SimPassing and
 * SimDefense are then called directly on the current game. Statistics add up over the plays of a
 * test, so the whole-play tests read them before a pass and compare the difference afterwards.
 * Where chance remains, thousands of trials are measured against an expected share.
 */
#include "core/Rand.h"
#include "sim/SimDefense.h"
#include "sim/SimPassing.h"
#include "sim/SimTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace gd {
namespace {

using test::SimTest;
using Result = Game::PlayResult;

class PassingTest : public SimTest {
protected:
    Player& quarterback() { return *chart(offense(), "QB").front(); }
    int passing(int PassingStat::*field) { return stat(game->getPlayer(quarterback()).passing, field); }
    int defenseTotal(int DefenseStat::*field)
    {
        return teamTotal(defense(), [field](const PlayerStat& s) { return stat(s.defense, field); });
    }
    // Sack credit is a float, which the int-based helper above cannot read. A player without a
    // defensive sheet counts as 0.
    float defenseSacks()
    {
        float sacks = 0.0f;
        for (Player* player : roster(defense())) {
            const PlayerStat& s = game->getPlayer(*player);
            sacks += s.defense ? s.defense->sack : 0.0f;
        }
        return sacks;
    }

    // The pass rush gets home: the line cannot block, the rushers cannot be shed, the
    // quarterback holds on to the ball.
    void collapsePocket()
    {
        rateAll(offense(), &Player::passBlocking, 0);
        rateAll(offense(), &Player::breakTackle, 0);
        rateAll(offense(), &Player::carrying, 10000);
        rateAll(defense(), &Player::passRush, 100);
        rateAll(defense(), &Player::hitPower, 0);
    }
};

TEST_F(PassingTest, AGoodThrowIsNeverIntercepted)
{
    ball(40);
    Player& ballhawk = *chart(defense(), "CB").front();
    // With hands rated this high, a missing interception is down to the throw quality of 2.
    ballhawk.catching = 10000;
    for (bool open : {false, true}) {
        for (int k = 0; k < 2000; ++k) {
            EXPECT_FALSE(SimPassing::intercepted(2, open, ballhawk, *game));
        }
    }
}

TEST_F(PassingTest, APoorThrowIsPickedOffOnlyWhenTheTargetIsCoveredAFairOneEitherWay)
{
    ball(40);
    Player& ballhawk = *chart(defense(), "CB").front();
    ballhawk.catching = 10000;
    int poorCovered = 0;
    int fairOpen = 0;
    int fairCovered = 0;
    constexpr int kThrows = 4000;
    for (int k = 0; k < kThrows; ++k) {
        EXPECT_FALSE(SimPassing::intercepted(0, true, ballhawk, *game)) << "an open man's poor throw";
        poorCovered += SimPassing::intercepted(0, false, ballhawk, *game) ? 1 : 0;
        fairOpen += SimPassing::intercepted(1, true, ballhawk, *game) ? 1 : 0;
        fairCovered += SimPassing::intercepted(1, false, ballhawk, *game) ? 1 : 0;
    }
    // With 4000 throws the standard deviation of a 0.16 share is about 0.006 and of a 0.06 share
    // about 0.004, so the tolerances lie near five deviations and chance alone will hardly fail
    // the test.
    EXPECT_NEAR(static_cast<double>(poorCovered) / kThrows, 0.16, 0.03);
    EXPECT_NEAR(static_cast<double>(fairOpen) / kThrows, 0.06, 0.02);
    EXPECT_NEAR(static_cast<double>(fairCovered) / kThrows, 0.06, 0.02);
}

TEST_F(PassingTest, ASackLosesThreeToEightYardsAndCreditsOneTackle)
{
    collapsePocket();
    std::set<int> losses;
    for (int k = 0; k < 300; ++k) {
        ball(50, 2, 10);
        const int sacks = passing(&PassingStat::sack);
        const int tackles = defenseTotal(&DefenseStat::tackle);
        const int tfl = defenseTotal(&DefenseStat::tfl);
        const float credited = defenseSacks();
        const int allowed =
            teamTotal(offense(), [](const PlayerStat& s) { return stat(s.blocking, &BlockingStat::sacksAllowed); });
        SimPassing::pass(k % 3, *game);
        if (passing(&PassingStat::sack) == sacks || game->possession != 0) {
            continue; // no sack, or the ball came out
        }
        // Yard lines count up towards the opponent's goal, so a ball on 44 after starting from 50
        // is a loss of 6.
        const int lost = 50 - game->yardline;
        EXPECT_GE(lost, 3);
        EXPECT_LE(lost, 8);
        losses.insert(lost);
        EXPECT_EQ(defenseTotal(&DefenseStat::tackle), tackles + 1);
        EXPECT_EQ(defenseTotal(&DefenseStat::tfl), tfl + 1);
        EXPECT_FLOAT_EQ(defenseSacks(), credited + 1.0f);
        EXPECT_EQ(teamTotal(offense(), [](const PlayerStat& s) { return stat(s.blocking, &BlockingStat::sacksAllowed); }),
                  allowed + 1);
        EXPECT_EQ(game->playResult, Result::behindLine);
        EXPECT_FALSE(game->getPlayer(quarterback()).rushing) << "a sack is not a run";
    }
    // Set equality demands that all six losses turn up at least once, not just that none falls
    // outside the range.
    EXPECT_EQ(losses, (std::set<int>{3, 4, 5, 6, 7, 8}));
}

TEST_F(PassingTest, ASackInTheEndZoneIsASafety)
{
    collapsePocket();
    int safeties = 0;
    for (int k = 0; k < 200; ++k) {
        // From the 5, losses of 3 and 4 yards leave the ball on 2 and 1, while 5 to 8 yards bring
        // it to 0 or below, which is the end zone. Four of the six possible losses are therefore
        // safeties, which leaves the minimum of 50 in 200 plays plenty of room.
        ball(5, 3, 10);
        const int sacks = passing(&PassingStat::sack);
        const int before = defenseTotal(&DefenseStat::safety);
        SimPassing::pass(0, *game);
        if (passing(&PassingStat::sack) == sacks || game->possession != 0) {
            continue;
        }
        if (game->yardline < 1) {
            ++safeties;
            EXPECT_EQ(game->playResult, Result::safety);
            EXPECT_EQ(defenseTotal(&DefenseStat::safety), before + 1);
            EXPECT_EQ(stat(game->getPlayer(*game->getPlayers.tackler).defense, &DefenseStat::safety) >= 1, true);
        } else {
            EXPECT_EQ(game->playResult, Result::behindLine);
        }
    }
    EXPECT_GT(safeties, 50);
}

TEST_F(PassingTest, EveryPassPlayBooksItsYardsAndOnlyTouchdownsReachTheGoal)
{
    int attempts = 0;
    int completions = 0;
    int scrambles = 0;
    for (int k = 0; k < 1500; ++k) {
        // Starts run from 20 to 89. Since 70 and 3 share no factor, 210 plays pair each start with
        // each pass type, and 1500 plays go through that about seven times.
        const int start = 20 + k % 70;
        ball(start, 1 + k % 3, 10);
        const int att = passing(&PassingStat::att);
        const int cmp = passing(&PassingStat::cmp);
        const int yds = passing(&PassingStat::yds);
        const int td = passing(&PassingStat::td);
        const int runs = stat(game->getPlayer(quarterback()).rushing, &RushingStat::att);
        const int runYds = stat(game->getPlayer(quarterback()).rushing, &RushingStat::yds);
        SimPassing::pass(k % 3, *game);
        attempts += passing(&PassingStat::att) - att;
        const bool turnover = game->possession != 0;
        if (passing(&PassingStat::cmp) > cmp) {
            ++completions;
            // Yards are compared with the ball's movement while the offence still has it. From 85,
            // a 15-yard completion must book 15 yards, put the ball on 100 and count one
            // touchdown; a 10-yard one ends on 95 and counts none.
            if (!turnover) {
                EXPECT_EQ(passing(&PassingStat::yds) - yds, game->yardline - start);
                EXPECT_EQ(passing(&PassingStat::td) - td, game->yardline == 100 ? 1 : 0);
                EXPECT_EQ(game->playResult == Result::score, game->yardline == 100);
            } else {
                EXPECT_EQ(passing(&PassingStat::td), td) << "a fumble after the catch is no touchdown";
            }
        }
        if (stat(game->getPlayer(quarterback()).rushing, &RushingStat::att) > runs) {
            ++scrambles;
            EXPECT_GE(stat(game->getPlayer(quarterback()).rushing, &RushingStat::yds) - runYds, 0)
                << "a scramble never loses yards";
        }
        // With completions and turnovers ruled out, a play that ends behind the line may cost at
        // most 8 yards, the longest sack.
        if (game->playResult == Result::behindLine && !turnover && passing(&PassingStat::cmp) == cmp) {
            EXPECT_GE(game->yardline, start - 8);
        }
    }
    EXPECT_GT(completions, attempts / 3);
    EXPECT_LT(completions, attempts);
    EXPECT_GT(scrambles, 0);
}

TEST_F(PassingTest, FindingTheOpenManSortsReceiversAndDefendersFastestFirst)
{
    ball(40);
    std::vector<Player*> receivers = chart(offense(), "WR");
    receivers.resize(4);
    std::vector<Player*> defenders = chart(defense(), "CB");
    defenders.resize(3);
    const int speeds[] = {60, 90, 75, 90};
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        receivers[i]->speed = speeds[i];
    }
    defenders[0]->speed = 70;
    defenders[1]->speed = 95;
    defenders[2]->speed = 80;
    // findOpen sorts the caller's vectors in place, so the order before the call has to be copied
    // for the comparison. Speeds 60, 90, 75, 90 come out as entries 1, 3, 2, 0. The defenders' 70,
    // 95, 80 become 95, 80, 70.
    const std::vector<Player*> before = receivers;
    const std::vector<Player*>& open = SimPassing::findOpen(receivers, defenders, 1, *game);
    EXPECT_EQ(receivers, (std::vector<Player*>{before[1], before[3], before[2], before[0]})) << "ties keep their order";
    EXPECT_EQ(defenders[0]->speed, 95);
    EXPECT_EQ(defenders[2]->speed, 70);
    for (const Player* receiver : open) {
        EXPECT_NE(std::find(receivers.begin(), receivers.end(), receiver), receivers.end());
    }
}

TEST_F(PassingTest, AReceiverWithNobodyOnHimIsOpen)
{
    ball(40);
    const Player& receiver = *chart(offense(), "WR").front();
    for (int k = 0; k < 100; ++k) {
        // A null defender is a valid argument and means that nobody covers the receiver.
        EXPECT_TRUE(SimDefense::checkCoverage(receiver, nullptr, 2, *game));
    }
    std::vector<Player*> receivers = {chart(offense(), "WR").front()};
    receivers.front()->routeRunning = 10000;
    std::vector<Player*> nobody;
    EXPECT_EQ(SimPassing::findOpen(receivers, nobody, 0, *game).size(), 1u);
}

// The coverage contest takes its sides' powers from a table of whole ratings: it must
// decide, and draw, as headToHead(r x the depth's multiplier, c) of the effective ratings,
// home edge and form included, on the table and off it.
TEST_F(PassingTest, TheCoverageContestIsTheHeadToHeadOfBothSides)
{
    Player& receiver = *chart(offense(), "WR").front();
    Player& defender = *chart(defense(), "CB").front();
    struct Ratings {
        int route, speed, coverage, defenderSpeed;
    };
    const Ratings ratings[] = {{0, 0, 0, 0},       {40, 95, 70, 88},        {99, 99, 10, 20},
                               {100, 100, 100, 100}, {250, 255, 250, 255}, {10000, 50, 3, 10000}};
    const float multiplier[] = {1.2f, 1.0f, 0.8f, 0.8f}; // any deeper type counts as long
    // Side 0 is passed for the receiver and side 1 for the defender whichever team has the ball.
    const auto rating = [this](int side, const Player& player, int skill) {
        return game->getSkill(side, player, static_cast<float>(skill));
    };
    for (const auto type : {Matchup::MatchupType::Bowl, Matchup::MatchupType::Conference}) {
        newGame(type);
        for (int possession : {0, 1}) {
            ball(40);
            game->possession = possession;
            for (const Ratings& rated : ratings) {
                receiver.routeRunning = rated.route;
                receiver.speed = rated.speed;
                defender.coverage = rated.coverage;
                defender.speed = rated.defenderSpeed;
                // The defender gets the opposite form, so the two adjustments cannot cancel each
                // other out.
                for (int form : {-1, 0, 1}) {
                    receiver.streak = form;
                    defender.streak = -form;
                    // The weighted mean is cut to a whole number before the multiplier is applied,
                    // and changing that order could change close results. With unadjusted ratings
                    // of 40 and 95 against 70 and 88, r is 175 / 3 cut to 58 and c is 228 / 3 =
                    // 76, so pass type 0 pits 58 x 1.2 = 69.6 against 76.
                    const int r = static_cast<int>(
                        (2.0f * rating(0, receiver, receiver.routeRunning) + rating(0, receiver, receiver.speed)) / 3.0f);
                    const int c = static_cast<int>(
                        (2.0f * rating(1, defender, defender.coverage) + rating(1, defender, defender.speed)) / 3.0f);
                    for (int passType = 0; passType < 4; ++passType) {
                        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                            Rand::seed(seed);
                            const bool expected =
                                Rand::headToHead(static_cast<float>(r) * multiplier[passType], static_cast<float>(c));
                            // One more draw after the contest shows how far the generator has
                            // moved. If both runs from the same seed give the same next number out
                            // of about a billion, the contest used up the same draws, which keeps
                            // the rest of a seeded game unchanged.
                            const int nextExpected = Rand::rand(0, 1 << 30);
                            Rand::seed(seed);
                            EXPECT_EQ(SimDefense::checkCoverage(receiver, &defender, passType, *game), expected)
                                << "r " << r << " c " << c << " type " << passType;
                            EXPECT_EQ(Rand::rand(0, 1 << 30), nextExpected) << "the same draws";
                        }
                    }
                }
            }
        }
    }
}

TEST_F(PassingTest, WithNoOpenReceiverTheBetterHandsOfTwoAreThrownToMoreOften)
{
    ball(40);
    std::vector<Player*> receivers = chart(offense(), "WR");
    receivers.resize(2);
    for (Player* receiver : receivers) {
        receiver->routeRunning = 0; // nobody gets open
    }
    receivers[0]->catching = 50;
    receivers[1]->catching = 90;
    std::vector<Player*> defenders = chart(defense(), "CB");
    int toSureHands = 0;
    constexpr int kThrows = 6000;
    for (int k = 0; k < kThrows; ++k) {
        // The target is recognised by his rating and not by his index, so the count stays right
        // even if the list is reordered.
        toSureHands += SimPassing::findTarget(receivers, defenders, 0, *game)->catching == 90 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(toSureHands) / kThrows, 0.69, 0.03);
    std::vector<Player*> one = {receivers[0]};
    EXPECT_EQ(SimPassing::findTarget(one, defenders, 0, *game), receivers[0]);
    // Without receivers there is no target, and a caller has to cope with the null result.
    std::vector<Player*> none;
    EXPECT_EQ(SimPassing::findTarget(none, defenders, 0, *game), nullptr);
}

TEST_F(PassingTest, TheCoveringDefenderComesFromTheGroupThePassDepthCalls)
{
    std::vector<Player*> secondary = chart(defense(), "CB");
    std::vector<Player*> linebackers = chart(defense(), "LB");
    // Expected share of cornerbacks by pass type: the higher the type, the more often the
    // secondary covers it. The two lists come from different charts, so the defender's position
    // tells which one he was picked from.
    const std::pair<int, double> depths[] = {{0, 0.51}, {1, 0.60}, {2, 0.79}};
    for (const auto& [type, fromSecondary] : depths) {
        int deep = 0;
        constexpr int kPlays = 6000;
        for (int k = 0; k < kPlays; ++k) {
            const Player* defender = SimDefense::findCoveringPlayer(secondary, linebackers, type);
            deep += defender->position == Player::Position::CB ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(deep) / kPlays, fromSecondary, 0.03) << "type " << type;
    }
    std::vector<Player*> nobody;
    // An empty secondary may give a null defender or a linebacker; both are accepted.
    for (int k = 0; k < 50; ++k) {
        const Player* defender = SimDefense::findCoveringPlayer(nobody, linebackers, 2);
        EXPECT_TRUE(defender == nullptr || defender->position == Player::Position::LB);
    }
}

TEST_F(PassingTest, ThrowQualityCountsTheContestsWon)
{
    ball(40);
    Player& passer = quarterback();
    // A rating of a million wins both contests, so the quality must be exactly 2. With accuracy
    // then set to 0, the power contest alone still guarantees 1.
    passer.passPower = 1000000;
    passer.passAccuracy = 1000000;
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(SimPassing::passAttempt(passer, 2, *game), 2);
    }
    passer.passAccuracy = 0; // wins the accuracy contest only on a roll of 0
    int total = 0;
    for (int k = 0; k < 1000; ++k) {
        const int quality = SimPassing::passAttempt(passer, 0, *game);
        EXPECT_GE(quality, 1);
        total += quality;
    }
    // A total below 1050 over 1000 throws means the accuracy contest was won fewer than 50 times,
    // under 5 percent.
    EXPECT_LT(total, 1050);
}

} // namespace
} // namespace gd
