/*
 * Exercises runs, line battles, tackling, fumbles and returns with ratings pushed to extremes, so
 * that an outcome is forced or nearly so. Whole plays go through SimRushing::rushingPlay, while
 * the later tests call checkLine, vsDefense, checkFumble and returns on their own. Stats pile up
 * over a game, so loops compare totals from before and after a play. Plays that went another way
 * are skipped, and a count or set at the end proves that enough of the wanted ones occurred.
 */
#include "core/Rand.h"
#include "sim/SimDefense.h"
#include "sim/SimGeneral.h"
#include "sim/SimRushing.h"
#include "sim/SimTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

namespace gd {
namespace {

using test::SimTest;
using Result = Game::PlayResult;

class RunningTest : public SimTest {
protected:
    int rushingYards(const Player& carrier) { return stat(game->getPlayer(carrier).rushing, &RushingStat::yds); }
    // Sums one stat, picked by member pointer, over the whole team. defense() names a fixed team
    // and not whoever lacks the ball: the fumble test still finds the recovery here after
    // possession has changed.
    int defenseTotal(int DefenseStat::*field)
    {
        return teamTotal(defense(), [field](const PlayerStat& s) { return stat(s.defense, field); });
    }
    // The heads of both lines for a run, `size` a side, every blocker's run blocking and
    // every defender's run stop set to one rating.
    struct Lines {
        std::vector<Player*> blockers;
        std::vector<Player*> line;
    };
    Lines runLines(std::size_t size, int blocking, int stop)
    {
        Lines lines{chart(offense(), "OL"), chart(defense(), "DL")};
        // The chart must list at least `size` players. Growing the vector would fill it with null
        // pointers, which the loops below dereference.
        lines.blockers.resize(size);
        lines.line.resize(size);
        for (Player* blocker : lines.blockers) {
            blocker->runBlocking = blocking;
        }
        for (Player* defender : lines.line) {
            defender->runStop = stop;
        }
        return lines;
    }
};

TEST_F(RunningTest, ATackleForLossLosesOneToThreeYardsNeverNone)
{
    rateAll(offense(), &Player::runBlocking, 0); // the line is blown up
    rateAll(offense(), &Player::breakTackle, 0);
    rateAll(defense(), &Player::runStop, 100);
    std::set<int> losses;
    for (int k = 0; k < 300; ++k) {
        ball(50, 1, 10);
        const int tflBefore = defenseTotal(&DefenseStat::tfl);
        const int tacklesBefore = defenseTotal(&DefenseStat::tackle);
        SimRushing::rushingPlay(*game);
        if (defenseTotal(&DefenseStat::tfl) == tflBefore) {
            continue; // a blocker held for once
        }
        // A loss is negative here, so it adds to the distance: gained -3 on first and 10 leaves 10
        // - (-3) = 13 to go.
        const int gained = game->yardline - 50;
        EXPECT_GE(gained, -3);
        EXPECT_LE(gained, -1);
        losses.insert(gained);
        EXPECT_EQ(defenseTotal(&DefenseStat::tackle), tacklesBefore + 1);
        EXPECT_EQ(game->playResult, Result::behindLine);
        EXPECT_EQ(game->toGo, 10 - gained);
        EXPECT_EQ(game->getPlayers.tackler->teamID, defense().uid);
    }
    // All three losses have to turn up over the 300 plays, which a fixed loss would fail.
    EXPECT_EQ(losses, (std::set<int>{-3, -2, -1}));
}

TEST_F(RunningTest, StoppedInHisOwnEndZoneIsASafety)
{
    rateAll(offense(), &Player::runBlocking, 0);
    rateAll(offense(), &Player::breakTackle, 0);
    rateAll(defense(), &Player::runStop, 100);
    int safeties = 0;
    for (int k = 0; k < 200; ++k) {
        // From the 2 a loss of one leaves the ball at the 1, still in play, while a loss of two or
        // three puts it at 0 or -1 and is a safety. Both branches below can therefore be reached.
        ball(2, 2, 10);
        const int before = defenseTotal(&DefenseStat::safety);
        SimRushing::rushingPlay(*game);
        if (game->yardline < 1) {
            ++safeties;
            EXPECT_EQ(game->playResult, Result::safety);
            EXPECT_EQ(defenseTotal(&DefenseStat::safety), before + 1);
            // The next line dereferences the tackler, so a null one has to end the test here.
            ASSERT_NE(game->getPlayers.tackler, nullptr);
            EXPECT_EQ(stat(game->getPlayer(*game->getPlayers.tackler).defense, &DefenseStat::safety) > 0, true);
        } else {
            EXPECT_NE(game->playResult, Result::safety);
        }
    }
    EXPECT_GT(safeties, 0);
}

TEST_F(RunningTest, ARunNobodyTacklesScoresFromAnywhereAndIsBookedToTheGoalLine)
{
    rateAll(defense(), &Player::tackling, 0);
    rateAll(offense(), &Player::breakTackle, 100);
    int touchdowns = 0;
    for (int start : {1, 5, 20, 50, 80, 99}) {
        for (int k = 0; k < 20; ++k) {
            ball(start, 2, 7);
            Player& carrier = *chart(offense(), "HB").front();
            const int yardsBefore = rushingYards(carrier);
            const int tdBefore = stat(game->getPlayer(carrier).rushing, &RushingStat::td);
            SimRushing::rushingPlay(*game);
            EXPECT_EQ(game->getPlayers.rusher, &carrier);
            if (game->getPlayers.tackler) {
                continue; // somebody got a hand on him after all
            }
            ++touchdowns;
            EXPECT_EQ(game->playResult, Result::score) << "from the " << start;
            EXPECT_EQ(game->yardline, 100);
            // The run is booked to the goal line and no further: from the 80 it is 20 yards,
            // however far his speed would have carried him.
            EXPECT_EQ(rushingYards(carrier) - yardsBefore, 100 - start) << "from the " << start;
            // The longest run is kept over the whole game, and the runs from the 1 come first.
            // Later starts may therefore find 99 there already, so only a lower bound can be
            // checked.
            EXPECT_GE(stat(game->getPlayer(carrier).rushing, &RushingStat::lng), 100 - start);
            EXPECT_EQ(stat(game->getPlayer(carrier).rushing, &RushingStat::td), tdBefore + 1);
        }
    }
    // Out of 120 runs more than 100 must go untouched, so the skip above cannot hide a broken
    // setup.
    EXPECT_GT(touchdowns, 100);
}

TEST_F(RunningTest, EveryRunIsOneCarryWithItsYards)
{
    Player& carrier = *chart(offense(), "HB").front();
    int carries = 0;
    int yards = 0;
    for (int k = 0; k < 300; ++k) {
        ball(30, 1, 10);
        SimRushing::rushingPlay(*game);
        ++carries;
        // Losses count as negative yards, so the sum has to match the carrier's net total and not
        // just his gains.
        yards += game->yardline - 30;
        EXPECT_NE(game->playResult, Result::none);
    }
    EXPECT_EQ(stat(game->getPlayer(carrier).rushing, &RushingStat::att), carries);
    EXPECT_EQ(rushingYards(carrier), yards);
}

// ---- line battle ---------------------------------------------------------------------------

TEST_F(RunningTest, BeatenBlockersLeaveThePlayAndFreeDefendersComeLastFirst)
{
    ball(40);
    // checkLine adds beaten blockers to this list, so it is emptied first to leave nothing but
    // this battle's.
    game->getPlayers.oline.clear();
    auto [blockers, line] = runLines(4, 0, 10000);
    // The copy is needed because checkLine removes beaten blockers from the vector it is given.
    const std::vector<Player*> original = blockers;
    const std::vector<Player*>& free = SimDefense::checkLine(line, blockers, 0, *game);
    // Both lines are worked from the back, so the last man of each comes out first.
    EXPECT_EQ(free, (std::vector<Player*>{line[3], line[2], line[1], line[0]}));
    EXPECT_TRUE(blockers.empty());
    EXPECT_EQ(game->getPlayers.oline, (std::vector<Player*>{original[3], original[2], original[1], original[0]}));
}

TEST_F(RunningTest, ADefenderPastABlockerMeetsTheNextAndAHolderTakesOnEveryManAfter)
{
    ball(40);
    game->getPlayers.oline.clear();
    // The defenders get past the weak blockers and are held by the strong one.
    auto [blockers, line] = runLines(3, 0, 1000);
    blockers[0]->runBlocking = 100000; // holds any of them
    const std::vector<Player*> original = blockers;
    // One strong blocker ends up holding all three defenders, so a block does not use him up. The
    // two weak ones behind him are beaten, last first, and leave the play.
    EXPECT_TRUE(SimDefense::checkLine(line, blockers, 0, *game).empty());
    EXPECT_EQ(blockers, (std::vector<Player*>{original[0]}));
    EXPECT_EQ(game->getPlayers.oline, (std::vector<Player*>{original[2], original[1]}));
}

TEST_F(RunningTest, ALoneDefenderPastTheBackOfALongLineStillMeetsTheBlockerAtItsHead)
{
    ball(40);
    // A battle first that leaves weak blocks behind in the game's buffers: the long line's
    // head must be rated afresh, not read from them.
    auto [blockers, line] = runLines(4, 0, 1000);
    // The warm-up battle gets its own copy of the blockers, since it strips that list and the real
    // battle needs all four.
    std::vector<Player*> first = blockers;
    SimDefense::checkLine(line, first, 0, *game);

    game->getPlayers.oline.clear();
    blockers[0]->runBlocking = 100000;
    line.resize(1);
    const std::vector<Player*> original = blockers;
    // A single defender rated 1000 gets past original[3], original[2] and original[1], each at 0,
    // and is then held by the head at 100000. Beating one man therefore sends him on to the next
    // and does not free him at once.
    EXPECT_TRUE(SimDefense::checkLine(line, blockers, 0, *game).empty());
    EXPECT_EQ(blockers, (std::vector<Player*>{original[0]}));
    EXPECT_EQ(game->getPlayers.oline, (std::vector<Player*>{original[3], original[2], original[1]}));
}

TEST_F(RunningTest, ABlockerWhoHoldsStaysInAndAPassBlockerCanPancakeHisMan)
{
    ball(40);
    game->getPlayers.oline.clear();
    std::vector<Player*> blockers = chart(offense(), "OL");
    blockers.resize(1);
    Player& blocker = *blockers[0];
    blocker.passBlocking = 10000;
    const std::vector<Player*> line = {chart(defense(), "DL").front()};
    line[0]->passRush = 1;
    // Kind 1 is the pass battle, which weighs passBlocking against passRush; kind 0 above used the
    // run ratings. At 10000 against 1 the blocker is sure to win by enough for a pancake.
    const std::vector<Player*>& free = SimDefense::checkLine(line, blockers, 1, *game);
    EXPECT_TRUE(free.empty());
    EXPECT_EQ(blockers.size(), 1u);
    EXPECT_TRUE(game->getPlayers.oline.empty());
    EXPECT_EQ(stat(game->getPlayer(blocker).blocking, &BlockingStat::pancakes), 1);
}

TEST_F(RunningTest, ALineBattleOfAnyOtherKindBlocksNobodyAndFreesNobody)
{
    ball(40);
    game->getPlayers.oline.clear();
    std::vector<Player*> blockers = chart(offense(), "OL");
    const std::vector<Player*> original = blockers;
    // Kind 2 is neither a run nor a pass battle, so the blockers must come back untouched and in
    // order.
    EXPECT_TRUE(SimDefense::checkLine(chart(defense(), "DL"), blockers, 2, *game).empty());
    EXPECT_EQ(blockers, original);
    EXPECT_TRUE(game->getPlayers.oline.empty());
}

// ---- tackling ------------------------------------------------------------------------------

TEST_F(RunningTest, ARunnerTackledByTheThirdDefenderGainsNothingAtThatLevel)
{
    Player& carrier = *chart(offense(), "HB").front();
    carrier.breakTackle = 50;
    carrier.speed = 100;
    std::vector<Player*> level = chart(defense(), "LB");
    level.resize(3);
    level[0]->tackling = 0;
    level[1]->tackling = 0;
    level[2]->tackling = 10000;
    int thirdMadeIt = 0;
    for (int k = 0; k < 100; ++k) {
        ball(40);
        // Two beaten defenders would be worth 5 to 10 yards each at speed 100, yet the ball must
        // still be on the 40. Gains within a level count only once the runner has cleared all of
        // it; a tackle by its last man discards them.
        Player* tackler = SimDefense::vsDefense(carrier, level, 0.05f, 0.1f, 1.0f, *game);
        if (tackler == level[2]) {
            ++thirdMadeIt;
            EXPECT_EQ(game->yardline, 40);
        }
    }
    // The two weak tacklers may still bring him down now and then, so a few misses are allowed.
    EXPECT_GT(thirdMadeIt, 90);
}

TEST_F(RunningTest, ARunnerPastEveryDefenderKeepsAllHisGainsUpToTheGoal)
{
    Player& carrier = *chart(offense(), "HB").front();
    carrier.breakTackle = 10000;
    carrier.speed = 100;
    std::vector<Player*> level = chart(defense(), "S");
    level.resize(2);
    for (Player* d : level) {
        d->tackling = 0;
    }
    for (int k = 0; k < 50; ++k) {
        ball(40);
        EXPECT_EQ(SimDefense::vsDefense(carrier, level, 0.05f, 0.1f, 1.0f, *game), nullptr);
        // Each defender passed is worth speed times 0.05 to 0.1, here 5 to 10 yards, so two of
        // them take the ball from the 40 to somewhere between 50 and 60.
        EXPECT_GE(game->yardline, 40 + 2 * 5);
        EXPECT_LE(game->yardline, 40 + 2 * 10);
    }
    // Even the smallest gain, 10 yards, would carry him from the 95 to 105, so the yardline has to
    // be held at 100.
    ball(95);
    EXPECT_EQ(SimDefense::vsDefense(carrier, level, 0.05f, 0.1f, 1.0f, *game), nullptr);
    EXPECT_EQ(game->yardline, 100);
}

TEST_F(RunningTest, ARunPastNobodyDrawsNothingAndKeepsTheBallInTheField)
{
    // The line's free rushers are most often nobody: such a run must leave the generator
    // where it was, or every later draw of the game would move.
    const Player& carrier = *chart(offense(), "HB").front();
    for (const int start : {40, 100, 104}) {
        ball(start);
        Rand::seed(11);
        EXPECT_EQ(SimDefense::vsDefense(carrier, {}, 0.05f, 0.1f, 1.0f, *game), nullptr);
        EXPECT_EQ(game->yardline, std::min(start, 100));
        // This is the first draw after seeding with 11, provided the run took none. Seeding again
        // and drawing once must give the same number; a single hidden draw would shift it to the
        // second.
        const int next = Rand::rand(0, 1000000);
        Rand::seed(11);
        EXPECT_EQ(next, Rand::rand(0, 1000000));
    }
}

TEST_F(RunningTest, ACarrierRatedOnceHasTheRatingsOfTheSideWithTheBall)
{
    // A play rates its carrier once and hands that down to every level he runs past: the
    // ratings must be his own side's, hot or cold, hurt or not, home or away.
    defense().stadiumGrade = 95; // a home edge, so that the side matters
    Game& g = newGame(Matchup::MatchupType::OutOfConference);
    Player& carrier = *chart(offense(), "HB").front();
    carrier.speed = 80;
    carrier.breakTackle = 55;
    for (const int streak : {-1, 0, 1}) {
        for (const int hurt : {-1, 12}) { // 12 is "MCL Tear", a skill penalty of 0.8
            carrier.streak = streak;
            carrier.injuryType = hurt;
            for (const int possession : {0, 1}) {
                g.possession = possession;
                const SimDefense::Carrier rated = SimDefense::rateCarrier(carrier, g);
                // The floats are compared exactly, which works only if rateCarrier goes through
                // the same calculation as getSkill and neither rounds nor reorders it.
                EXPECT_EQ(rated.speed, g.getSkill(0, carrier, 80.0f)) << streak << " " << hurt << " " << possession;
                EXPECT_EQ(rated.breakTackle, g.getSkill(0, carrier, 55.0f)) << streak << " " << hurt << " " << possession;
            }
        }
    }
}

// ---- fumbles and returns -------------------------------------------------------------------

TEST_F(RunningTest, AFumbleAtTheGoalLineGoesToTheDefenceAtItsOwnOne)
{
    // Seen from the other side, yardline 100 would be 0, which is off the field. The recovery has
    // to be put on the 1 instead.
    ball(100);
    game->getPlayers.getPlayers(*game, SimGetPlayers::PlayType::Rush);
    Player& carrier = *game->getPlayers.rusher;
    Player& tackler = *game->getPlayers.defense.dLine.front();
    carrier.carrying = 0;
    tackler.hitPower = 10000;
    for (Player* recoverer : game->getPlayers.defense.all) {
        recoverer->speed = 0; // he falls on it
    }
    // The fumbling side tackles at 10000 so that the recovery cannot be run back, which would move
    // the ball off the 1.
    for (Player* offensive : game->getPlayers.offense.all) {
        offensive->tackling = 10000;
    }
    const int time = game->time;
    const std::vector<Player*> defenders = game->getPlayers.defense.all;
    // Everything checked below follows from a fumble, so the test stops here if there was none.
    ASSERT_TRUE(SimDefense::checkFumble(carrier, tackler, game->getPlayers.offense.all, defenders, *game));
    EXPECT_EQ(game->possession, 1);
    EXPECT_EQ(game->yardline, 1);
    EXPECT_EQ(game->playResult, Result::turnover);
    EXPECT_EQ(game->time, time - 15);
    EXPECT_EQ(stat(game->getPlayer(carrier).general, &GeneralStat::fum), 1);
    EXPECT_EQ(stat(game->getPlayer(tackler).defense, &DefenseStat::ff), 1);
    EXPECT_EQ(defenseTotal(&DefenseStat::fr), 1);
    EXPECT_EQ(teamTotal(offense(), [](const PlayerStat& s) { return stat(s.defense, &DefenseStat::fr); }), 0)
        << "the fumbling side never recovers";
}

TEST_F(RunningTest, AHeldBallIsNoFumble)
{
    ball(40);
    game->getPlayers.getPlayers(*game, SimGetPlayers::PlayType::Rush);
    Player& carrier = *game->getPlayers.rusher;
    Player& tackler = *game->getPlayers.defense.dLine.front();
    carrier.carrying = 10000;
    tackler.hitPower = 0;
    for (int k = 0; k < 50; ++k) {
        EXPECT_FALSE(SimDefense::checkFumble(carrier, tackler, game->getPlayers.offense.all,
                                             game->getPlayers.defense.all, *game));
    }
    // A held ball must leave possession and yardline as they were, since the play goes on from the
    // same spot.
    EXPECT_EQ(game->possession, 0);
    EXPECT_EQ(game->yardline, 40);
}

class ReturnTest : public RunningTest {
protected:
    void SetUp() override
    {
        // The players are picked while the kicking side still has the ball, so the group called
        // offense is the one that covers the kick. The returner and coverage are then kept for the
        // tests to change their ratings.
        ball(35);
        game->getPlayers.getPlayers(*game, SimGetPlayers::PlayType::Kickoff);
        game->possessionChange(false); // the receiving side now has the ball at its 65
        returner = game->getPlayers.returner;
        coverage = game->getPlayers.offense.all;
    }
    Player* returner = nullptr;
    std::vector<Player*> coverage;
};

TEST_F(ReturnTest, AReturnTackledAtTheGoalLineOnTheVeryAttemptStillScores)
{
    returner->speed = 100000; // covers the field on the first stretch
    returner->breakTackle = 0;
    for (Player* tackler : coverage) {
        tackler->tackling = 10000;
    }
    game->yardline = 30;
    const int time = game->time;
    // The first stretch already reaches the goal, and that settles it before the tackle counts.
    // The score stands at 100 - 30 = 70 yards, with no broken tackle for him and no tackle for the
    // coverage.
    EXPECT_TRUE(SimGeneral::returns("KR", *returner, coverage, *game));
    EXPECT_EQ(game->yardline, 100);
    EXPECT_EQ(game->time, time - 15);
    const ReturnStat& kr = *game->getPlayer(*returner).kickReturn;
    EXPECT_EQ(kr.att, 1);
    EXPECT_EQ(kr.yds, 70);
    EXPECT_EQ(kr.td, 1);
    EXPECT_EQ(kr.brkt, 0) << "the first man had him";
    EXPECT_EQ(teamTotal(offense(), [](const PlayerStat& s) { return stat(s.defense, &DefenseStat::tackle); }), 0);
}

TEST_F(ReturnTest, AReturnerBroughtDownAtOnceGainsNothingAndTheTacklerIsCredited)
{
    returner->speed = 0;
    returner->breakTackle = 0;
    // Only the first man is made a sure tackler, and the credit below must go to him.
    coverage.front()->tackling = 10000;
    game->yardline = 22;
    EXPECT_FALSE(SimGeneral::returns("PR", *returner, coverage, *game));
    EXPECT_EQ(game->yardline, 22);
    EXPECT_EQ(stat(game->getPlayer(*coverage.front()).defense, &DefenseStat::tackle), 1);
    EXPECT_EQ(game->getPlayer(*returner).puntReturn->att, 1);
    // The kind of return picks the stat it is booked under, and a punt return must not create a
    // kick return entry.
    EXPECT_FALSE(game->getPlayer(*returner).kickReturn);
}

TEST_F(ReturnTest, AReturnerPastEveryoneScoresHavingBrokenEveryTackle)
{
    returner->breakTackle = 10000;
    for (Player* tackler : coverage) {
        tackler->tackling = 0;
    }
    game->yardline = 10;
    const int time = game->time;
    EXPECT_TRUE(SimGeneral::returns("INT", *returner, coverage, *game));
    EXPECT_EQ(game->time, time - 15);
    // An interception return is booked with the defensive stats: 90 yards from the 10, and the
    // touchdown.
    const DefenseStat& d = *game->getPlayer(*returner).defense;
    EXPECT_EQ(d.yds, 90);
    EXPECT_EQ(d.td, 1);
    EXPECT_FALSE(game->getPlayer(*returner).kickReturn);
    // The first return left the ball at the goal, so it goes back to the 10. The kick return entry
    // was still empty, so brkt counts this return alone: one broken tackle for each man in
    // coverage.
    game->yardline = 10;
    EXPECT_TRUE(SimGeneral::returns("KR", *returner, coverage, *game));
    EXPECT_EQ(game->getPlayer(*returner).kickReturn->brkt, static_cast<int>(coverage.size()));
}

} // namespace
} // namespace gd
