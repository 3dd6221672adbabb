// Elo stakes and rating changes between ranked teams of a 130-team league, and the form a
// player takes from his sheet of one game.

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/Team.h"
#include "season/WeekSimulator.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::TestGame;

// 130 bare teams; the two under test are the first two.
class EloTest : public testing::Test {
protected:
    // Builds the league anew for each test. The expected stakes are worked out for 130 teams: the
    // gap c is the winner's rank minus the loser's, divided by 130, and halves and quarters of the
    // league are counted on the same size. When the 1st beats the 40th, c is -39 / 130 = -0.3.
    void SetUp() override
    {
        for (int i = 0; i < 130; ++i) {
            auto team = std::make_unique<Team>();
            team->abbreviation = "T" + formatInt(i);
            team->nationalRank = i + 1;
            // A fatal failure here ends SetUp, and the test framework then skips the test body, so
            // away and home are not used while they are still null.
            ASSERT_TRUE(gm().teamManager->addTeam(std::move(team)));
        }
        // These are the first two teams in the container's own order, which need not be T0 and T1.
        // It makes no difference, because each case sets both ranks itself. The pointers are
        // borrowed from the manager, which owns the teams.
        away = gm().teamManager->allTeams.begin()->second.get();
        home = std::next(gm().teamManager->allTeams.begin())->second.get();
    }
    GameManager& gm() { return game.gm(); }

    TestGame game;
    Team* away = nullptr;
    Team* home = nullptr;
};

// A stake is a base set by the loser's rank, multiplied by a factor for the winner's rank and
// another for the gap c. The 1st beating the 40th gives 90 x 0.95 x 1.15 = 98.325, and the 10th
// beating the 20th leaves the base of 100 as it is.
TEST_F(EloTest, TheStakeGrowsWithTheLosersStandingAndTheUpset)
{
    struct Case {
        int winnerRank;
        int loserRank;
        float stake;
    };
    // The more negative c is, the more the stake is raised, and the rows sit in different bands of
    // it. The 5th over the 70th gives -65 / 130 = -0.5, which stays in the 1.15 band, while the
    // 2nd over the 90th gives -88 / 130, about -0.68, and has moved on to 1.25.
    const std::vector<Case> cases = {
        {100, 1, 180.0f},     // a top-5 loser, a winner from the bottom half, no upset bonus (c > 0)
        {3, 130, 106.875f},   // the last-ranked loser: base 75, x 0.95, c below -0.75 x 1.5
        {10, 20, 100.0f},     // ranks 16 to 30; a top-quarter winner; a small gap
        {50, 10, 143.0f},     // ranks 6 to 15; a winner in the upper half x 1.1
        {1, 40, 98.325f},     // the top half of the league x 0.95; c -0.3 x 1.15
        {5, 70, 81.9375f},    // the lower half: base 75; c exactly -0.5 still x 1.15
        {2, 90, 89.0625f},    // c -0.68 x 1.25
        {30, 60, 94.5f},     // c -0.23 x 1.05
    };
    for (const Case& c : cases) {
        away->nationalRank = c.winnerRank;
        home->nationalRank = c.loserRank;
        // The winner is passed first and the loser second, whichever of them is at home. The order
        // matters, since the base comes from the loser and the sign of c from the difference
        // between the two.
        EXPECT_FLOAT_EQ(WeekSimulator::getPotential(gm(), *away, *home), c.stake)
            << c.winnerRank << " beats " << c.loserRank;
    }
}

// updateElo takes the winner from the sign of the score, looks up the stake for that pairing and
// scales it by the margin. What the winner gains the loser gives up, before the ratings are cut to
// whole numbers.
TEST_F(EloTest, RatingsMoveByTheStakeTimesTheMarginFactorTruncated)
{
    struct Case {
        int awayRank;
        int homeRank;
        // Positive when the home team wins, so -20 is an away win by 20. Zero goes to the home
        // team and moves the ratings as far as a one-point win does.
        int score; // home minus away
        int awayElo;
        int homeElo;
    };
    // The third row shows that the new rating is truncated, not the change: 1500 + 117.56 gives
    // 1617 and 1500 - 117.56 gives 1382. Cutting the change to 117 first would leave the loser on
    // 1383. The two ratings therefore need not add up to 3000 afterwards.
    const std::vector<Case> cases = {
        // The 100th beats the top team at home by one point: 180 x 0.85 = 153 each way.
        {1, 100, 1, 1347, 1653},
        // A level score counts as a home win.
        {1, 100, 0, 1347, 1653},
        // A top-3 team wins away at the last by 20: 106.875 x 1.1 = 117.56, truncated.
        {3, 130, -20, 1617, 1382},
        // Margin bands: 3 -> 0.95, 7 and 14 -> 1.05, 15 -> 1.10 (stake 100 between 10 and 20).
        {20, 10, 3, 1405, 1595},
        {20, 10, 7, 1395, 1605},
        {20, 10, 14, 1395, 1605},
        {20, 10, 15, 1390, 1610},
        {10, 20, -6, 1595, 1405},
    };
    for (const Case& c : cases) {
        away->nationalRank = c.awayRank;
        home->nationalRank = c.homeRank;
        // updateElo changes both teams in place, so each case has to start again from 1500.
        // Without this the expected ratings would depend on the cases before it.
        away->setElo(1500);
        home->setElo(1500);
        WeekSimulator::updateElo(gm(), *away, *home, c.score);
        EXPECT_EQ(away->eloRank, c.awayElo) << c.awayRank << " at " << c.homeRank << " by " << c.score;
        EXPECT_EQ(home->eloRank, c.homeElo) << c.awayRank << " at " << c.homeRank << " by " << c.score;
    }
}

// One player's sheet of a game, written through the statistics keys as the game does.
class FormTest : public testing::Test {
protected:
    using Pos = Player::Position;
    using Sheet = std::function<void(PlayerStat&)>;

    // A new player at `position` with streak `before`, judged on `sheet` alone.
    Player& judge(Pos position, const Sheet& sheet, int before = 0)
    {
        // Only the position and the streak are set by hand. Confidence keeps its starting value,
        // so what the tests read afterwards was left there by the form rule.
        auto made = std::make_unique<Player>();
        made->position = position;
        made->streak = before;
        // Ownership passes to the league here, so the player is reached through the returned
        // reference from now on. The uid is read from that reference too, because made has been
        // given away.
        Player& player = gm().playerManager->addPlayer(std::move(made));
        WeekSimulator::GameSheets sheets;
        auto stat = std::make_unique<PlayerStat>();
        stat->playerID = player.uid;
        sheet(*stat);
        // The map key and the sheet's playerID both carry the same uid, which ties the sheet to
        // the player. The map owns the sheet and is dropped when judge returns, while the player
        // stays in the league.
        sheets.emplace(player.uid, std::move(stat));
        WeekSimulator::updateConfidence(gm(), sheets);
        return player;
    }
    GameManager& gm() { return game.gm(); }

    TestGame game;
};

// Keeps the sheets in the tables short. No sheet here writes the same key twice, so the expected
// numbers do not rest on whether updateStat sets a value or adds to it.
void put(PlayerStat& s, StatFamily family, StatKey key, float value)
{
    s.updateStat(family, key, value);
}

// The total is kept as confidence and then turned into a streak of 1 for hot, -1 for cold or 0 for
// neither. The limits differ by position: 24 is cold for a QB, 30 is hot for a TE, and 20 leaves a
// DL at 0.
TEST_F(FormTest, EachPositionIsJudgedByItsOwnLine)
{
    using F = StatFamily;
    using K = StatKey;
    struct Case {
        const char* what;
        Pos position;
        Sheet sheet;
        float confidence;
        int streak;
    };
    const std::vector<Case> cases = {
        {"QB with 14 attempts is not judged", Pos::QB,
         [](PlayerStat& s) {
             // The line is a perfect one with six touchdowns, so the zero has to come from the low
             // number of attempts. The next case, with 20 attempts, is judged.
             put(s, F::Passing, K::Att, 14);
             put(s, F::Passing, K::Cmp, 14);
             put(s, F::Passing, K::Td, 6);
             put(s, F::Passing, K::Yds, 400);
         },
         0.0f, 0},
        {"QB 12 of 20, 2 td, 1 int, 180 yds: 24 is cold", Pos::QB,
         [](PlayerStat& s) {
             put(s, F::Passing, K::Att, 20);
             put(s, F::Passing, K::Cmp, 12);
             put(s, F::Passing, K::Td, 2);
             put(s, F::Passing, K::Int, 1);
             put(s, F::Passing, K::Yds, 180);
         },
         24.0f, -1},
        {"QB 25 of 30, 4 td, 350 yds is hot", Pos::QB,
         [](PlayerStat& s) {
             put(s, F::Passing, K::Att, 30);
             put(s, F::Passing, K::Cmp, 25);
             put(s, F::Passing, K::Td, 4);
             put(s, F::Passing, K::Yds, 350);
         },
         140.0f, 1},
        {"HB 20 carries, 2 td, 120 yds is hot", Pos::HB,
         [](PlayerStat& s) {
             put(s, F::Rushing, K::Att, 20);
             put(s, F::Rushing, K::Td, 2);
             put(s, F::Rushing, K::Yds, 120);
         },
         70.0f, 1},
        {"HB fumbles count from the general line", Pos::HB,
         [](PlayerStat& s) {
             put(s, F::Rushing, K::Att, 10);
             put(s, F::Rushing, K::Yds, 60);
             put(s, F::General, K::Fum, 2);
         },
         -45.0f, -1},
        {"WR with 4 targets is not judged", Pos::WR,
         [](PlayerStat& s) {
             put(s, F::Receiving, K::Tgts, 4);
             put(s, F::Receiving, K::Drops, 4);
         },
         0.0f, 0},
        {"WR 5 targets, 1 drop, 1 fumble, 30 yds is cold", Pos::WR,
         [](PlayerStat& s) {
             put(s, F::Receiving, K::Tgts, 5);
             put(s, F::Receiving, K::Rec, 3);
             put(s, F::Receiving, K::Drops, 1);
             put(s, F::Receiving, K::Yds, 30);
             put(s, F::General, K::Fum, 1);
         },
         -56.0f, -1},
        {"TE judged on blocking alone", Pos::TE,
         [](PlayerStat& s) {
             // Two catches on two targets add nothing to the total. The 30 comes from the three
             // pancakes, at the same rate that gives an OL 60 for six. With the three targets of
             // the next case, catching counts as well.
             put(s, F::Receiving, K::Tgts, 2);
             put(s, F::Receiving, K::Rec, 2);
             put(s, F::Blocking, K::Pancake, 3);
         },
         30.0f, 1},
        {"TE catching and blocking", Pos::TE,
         [](PlayerStat& s) {
             put(s, F::Receiving, K::Tgts, 3);
             put(s, F::Receiving, K::Rec, 1);
             put(s, F::Receiving, K::Yds, 20);
             put(s, F::Blocking, K::SackAllowed, 1);
         },
         -51.0f, -1},
        {"OL under 15 snaps is not judged", Pos::OL,
         [](PlayerStat& s) {
             put(s, F::General, K::Snap, 14);
             put(s, F::Blocking, K::SackAllowed, 3);
         },
         0.0f, 0},
        {"OL 6 pancakes is hot", Pos::OL,
         [](PlayerStat& s) {
             put(s, F::General, K::Snap, 60);
             put(s, F::Blocking, K::Pancake, 6);
         },
         60.0f, 1},
        {"K with no line at all is neither", Pos::K, [](PlayerStat&) {}, 0.0f, 0},
        {"K 7 field goals and 2 extra points is hot", Pos::K,
         [](PlayerStat& s) {
             put(s, F::Kicking, K::Made20to29, 4);
             put(s, F::Kicking, K::Made40to49, 3);
             put(s, F::Kicking, K::MadeXP, 2);
         },
         76.0f, 1},
        {"K one missed extra point is cold", Pos::K, [](PlayerStat& s) { put(s, F::Kicking, K::MissXP, 1); },
         -10.0f, -1},
        {"P 5 punts averaging 52 yards", Pos::P,
         [](PlayerStat& s) {
             put(s, F::Punting, K::Punts, 5);
             put(s, F::Punting, K::Yds, 260);
             put(s, F::Punting, K::In20, 2);
             put(s, F::Punting, K::Tb, 1);
         },
         20.0f, 0},
        {"P 2 short punts", Pos::P,
         [](PlayerStat& s) {
             // Yards are a total for the game, so 70 over two punts is an average of 35. Two punts
             // are enough to be judged, unlike the four targets of a WR.
             put(s, F::Punting, K::Punts, 2);
             put(s, F::Punting, K::Yds, 70);
         },
         -30.0f, -1},
        {"DL 30 snaps, 5 tackles, a sack", Pos::DL,
         [](PlayerStat& s) {
             put(s, F::General, K::Snap, 30);
             put(s, F::Defense, K::Tackle, 5);
             put(s, F::Defense, K::Sack, 1);
         },
         20.0f, 0},
        {"CB 40 snaps, 8 tackles, an interception: exactly hot", Pos::CB,
         [](PlayerStat& s) {
             // The limits include their own value: 35 is already hot here, and -45 is already cold
             // for the S in the next case.
             put(s, F::General, K::Snap, 40);
             put(s, F::Defense, K::Tackle, 8);
             put(s, F::Defense, K::Int, 1);
         },
         35.0f, 1},
        {"S 90 quiet snaps: exactly cold", Pos::S,
         [](PlayerStat& s) {
             put(s, F::General, K::Snap, 90);
             put(s, F::Defense, K::Tackle, 0);
         },
         -45.0f, -1},
        {"LB under 20 snaps is not judged", Pos::LB,
         [](PlayerStat& s) {
             put(s, F::General, K::Snap, 19);
             put(s, F::Defense, K::Tackle, 10);
         },
         0.0f, 0},
    };
    for (const Case& c : cases) {
        // A streak of 1 going in shows that an unjudged player is set back to 0.
        const Player& player = judge(c.position, c.sheet, 1);
        // A hot game leaves the streak at 1 when it was 1 before, so the value is a state and not
        // a count of games. A cold game takes it straight from 1 to -1.
        EXPECT_FLOAT_EQ(player.confidence, c.confidence) << c.what;
        EXPECT_EQ(player.streak, c.streak) << c.what;
    }
}

// With no punts there is no average to take, and the return against him adds nothing, so the 30 is
// owed to the three field goals. That total is hot for a TE but leaves a P at 0.
TEST_F(FormTest, APunterWithoutPuntsIsJudgedOnHisKicksAlone)
{
    const Player& player = judge(Pos::P, [](PlayerStat& s) {
        // A punting line with returns against but no punts, and three field goals.
        put(s, StatFamily::Punting, StatKey::Returns, 1);
        put(s, StatFamily::Kicking, StatKey::Made30to39, 3);
    });
    EXPECT_FLOAT_EQ(player.confidence, 30.0f);
    EXPECT_EQ(player.streak, 0);
}

// Without a rule for the position the streak of 1 survives the call. This differs from a player
// who has a rule but played too little, whose streak is set back to 0.
TEST_F(FormTest, AthletesAndReturnersHaveNoFormRule)
{
    for (const Pos position : {Pos::ATH, Pos::RET}) {
        const Player& player = judge(position, [](PlayerStat& s) {
            put(s, StatFamily::Rushing, StatKey::Att, 20);
            put(s, StatFamily::Rushing, StatKey::Td, 3);
        }, 1);
        EXPECT_FLOAT_EQ(player.confidence, 0.0f);
        EXPECT_EQ(player.streak, 1);
    }
}

TEST_F(FormTest, ARosterPlayerWhoDidNotPlayEndsTheGameNeutral)
{
    auto made = std::make_unique<Team>();
    made->abbreviation = "T";
    // The pointer is taken before the move. Handing over the unique_ptr does not move the team
    // itself, so it still points at the same object once the manager owns it.
    Team* team = made.get();
    ASSERT_TRUE(gm().teamManager->addTeam(std::move(made)));
    Player& played = gm().playerManager->createPlayer(Pos::QB, 70);
    Player& benched = gm().playerManager->createPlayer(Pos::QB, 70);
    team->addPlayer(gm(), played);
    team->addPlayer(gm(), benched);
    played.streak = -1;
    benched.streak = 1;
    benched.confidence = 99.0f;

    // The reset has to come before the update. It clears the whole roster, and the update then
    // writes only to those who have a sheet; the other way round it would wipe the form just given
    // to the player who took part.
    WeekSimulator::resetConfidence(gm(), *team);
    WeekSimulator::GameSheets sheets;
    auto stat = std::make_unique<PlayerStat>();
    stat->playerID = played.uid;
    put(*stat, StatFamily::Passing, StatKey::Att, 30);
    put(*stat, StatFamily::Passing, StatKey::Cmp, 25);
    put(*stat, StatFamily::Passing, StatKey::Td, 4);
    put(*stat, StatFamily::Passing, StatKey::Yds, 350);
    sheets.emplace(played.uid, std::move(stat));
    WeekSimulator::updateConfidence(gm(), sheets);

    // The same passing line is worth 140 in the table above, so he goes from cold to hot. The
    // benched player has no sheet, and his zeroes come from the reset.
    EXPECT_EQ(played.streak, 1);
    EXPECT_EQ(benched.streak, 0);
    EXPECT_FLOAT_EQ(benched.confidence, 0.0f);
}

} // namespace
} // namespace gd
