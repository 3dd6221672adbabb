/*
 * Checks the rules kept by the game object itself, mostly by calling one of its methods directly:
 * home advantage, the change of quarters, scoring, possession, effective ratings, injuries and
 * statistics sheets. Advantages and the number of injured players are taken when a game is made,
 * so tests set up teams, coaches and existing injuries first and call newGame after that. A
 * player's form and injury are read at the moment he is rated and can still be changed later.
 */
#include "league/Coach.h"
#include "league/Injury.h"
#include "sim/Game.h"
#include "sim/SimTestSupport.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

using Type = Matchup::MatchupType;
using test::SimTest;

class GameStateTest : public SimTest {
protected:
    // The fixture's defense() is the home team, the one whose coach counts for the home advantage.
    Coach& homeCoach() { return *gm.coachManager->getCoach(defense().coachID); }
};

// ---- home advantage ------------------------------------------------------------------------

TEST_F(GameStateTest, HomeAdvantageGrowsWithTheStadiumTheRankAndTheCoachsStreak)
{
    struct Row {
        int stadium;
        int rank;
        int streak;
        float c;
    };
    // Each row's c is added for home and taken from away. The stadium counts 0.02 at 95, 0.01 at
    // 85, 0.005 at 84 and 75, and 0.0025 at 74; rank 10 and a streak of 3 add 0.005 each. A streak
    // of 0 or 1 multiplies the sum instead: 0.025 * 0.0025 = 0.0000625.
    const Row rows[] = {
        {95, 10, 4, 0.02f + 0.005f + 0.005f}, // a big stadium, a top-40 team, a coach on a roll
        {95, 10, 3, 0.03f},
        {95, 41, 3, 0.025f},                  // unranked: no rank bonus
        {95, 10, 1, 0.025f * 0.0025f},       // a short streak all but cancels the crowd
        {95, 10, 0, 0.025f * 0.0025f},
        {95, 10, -2, 0.025f},                // a losing coach leaves it as it is
        {85, 50, -1, 0.01f},
        {84, 50, -1, 0.005f},
        {75, 50, -1, 0.005f},
        {74, 50, -1, 0.0025f},
    };
    for (const Row& row : rows) {
        defense().stadiumGrade = row.stadium;
        defense().nationalRank = row.rank;
        homeCoach().streak = row.streak;
        const Game& g = newGame(Type::OutOfConference);
        EXPECT_FLOAT_EQ(g.homeAdvantage, 1.0f + row.c) << row.stadium << " " << row.rank << " " << row.streak;
        EXPECT_FLOAT_EQ(g.awayAdvantage, 1.0f - row.c) << row.stadium << " " << row.rank << " " << row.streak;
    }
}

TEST_F(GameStateTest, ConferenceAndDivisionGamesHaveTheHomeAdvantageToo)
{
    defense().stadiumGrade = 95;
    defense().nationalRank = 10;
    homeCoach().streak = 4;
    for (Type type : {Type::Division, Type::Conference, Type::OutOfConference}) {
        // 0.02 for the stadium, 0.005 for the rank and 0.005 for the streak make 1.03 for each
        // type.
        EXPECT_FLOAT_EQ(newGame(type).homeAdvantage, 1.03f);
    }
}

TEST_F(GameStateTest, TitleGamesAndBowlsArePlayedOnNeutralGround)
{
    defense().stadiumGrade = 95;
    defense().nationalRank = 10;
    homeCoach().streak = 4;
    for (Type type : {Type::ConferenceChampionship, Type::Bowl, Type::NationalChampionship}) {
        const Game& g = newGame(type);
        EXPECT_EQ(g.homeAdvantage, 1.0f);
        EXPECT_EQ(g.awayAdvantage, 1.0f);
    }
}

TEST_F(GameStateTest, AnUnknownMatchupMakesAGameThatIsNotReady)
{
    // Such a game is over from the moment it is made, so a loop that plays until gameOver has
    // nothing to do.
    Game g(gm, "nosuch");
    EXPECT_FALSE(g.ready());
    EXPECT_TRUE(g.gameOver);
}

// ---- clock and quarters --------------------------------------------------------------------

TEST_F(GameStateTest, KickoffOpensTheGameWithQuarterOneAndFullClock)
{
    const Game& g = *game;
    EXPECT_EQ(g.quarter, 1);
    EXPECT_EQ(g.time, 900);
    EXPECT_EQ(g.state, Game::State::kickoff);
    // In the kickoff state possession names the kicking side, so startingPossession is the side
    // that kicks first.
    EXPECT_EQ(g.possession, g.startingPossession);
    EXPECT_EQ(g.scoreA + g.scoreH, 0);
}

TEST_F(GameStateTest, TheOpeningReceiversKickOffTheSecondHalfWhereverTheFirstEnded)
{
    // All four combinations are tried because either side may hold the ball when the half ends.
    // Only startingPossession may decide: if 0 kicked off the game, 1 kicks off the second half.
    for (int starting : {0, 1}) {
        for (int holder : {0, 1}) {
            Game& g = *game;
            g.startingPossession = starting;
            ball(37, 3, 4, 2, -5);
            g.possession = holder;
            g.newQuarter();
            EXPECT_EQ(g.quarter, 3);
            EXPECT_EQ(g.time, 900);
            EXPECT_EQ(g.state, Game::State::kickoff);
            EXPECT_EQ(g.possession, 1 - starting);
        }
    }
}

TEST_F(GameStateTest, ADriveCarriesOverIntoTheSecondAndFourthQuarters)
{
    for (int quarter : {1, 3}) {
        ball(62, 3, 4, quarter, -10);
        // The clock goes back to a full 900, and the 10 seconds of overrun are not taken off the
        // new quarter. Down, distance and spot must be left alone.
        game->newQuarter();
        EXPECT_EQ(game->quarter, quarter + 1);
        EXPECT_EQ(game->time, 900);
        EXPECT_EQ(game->state, Game::State::drive);
        EXPECT_EQ(game->down, 3);
        EXPECT_EQ(game->toGo, 4);
        EXPECT_EQ(game->yardline, 62);
        EXPECT_EQ(game->possession, 0);
    }
}

TEST_F(GameStateTest, AFourthQuarterThatEndsLevelGoesToOvertimeFromTheTwentyFive)
{
    ball(40, 2, 7, 4, -3, 17, 17);
    game->newQuarter();
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(game->quarter, 5);
    EXPECT_EQ(game->overtime, 1);
    EXPECT_EQ(game->state, Game::State::drive);
    // 75 is 25 yards from the goal, since the yard line counts up to 100.
    EXPECT_EQ(game->yardline, 75);
    EXPECT_EQ(game->down, 1);
    EXPECT_EQ(game->toGo, 10);
    EXPECT_EQ(game->possession, game->startingPossession);
}

TEST_F(GameStateTest, AFourthQuarterThatEndsWithADifferentScoreEndsTheGame)
{
    ball(40, 2, 7, 4, -3, 17, 14);
    game->newQuarter();
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(game->overtime, 0);
}

// ---- score and possession ------------------------------------------------------------------

TEST_F(GameStateTest, PointsGoToTheSideWithTheBallAndItsQuarterOvertimeIntoTheFifth)
{
    // Away gets 6 + 7 = 13 and home 3 + 2 = 5. Quarters count from 1 and the slots from 0, so
    // quarter 5 lands in index 4.
    ball(100, 1, 10, 2);
    game->updateScore(6);
    game->possession = 1;
    game->quarter = 4;
    game->updateScore(3);
    game->quarter = 5;
    game->updateScore(2);
    game->possession = 0;
    game->updateScore(7);
    EXPECT_EQ(game->scoreA, 13);
    EXPECT_EQ(game->scoreH, 5);
    EXPECT_EQ(game->quarterScoreA, (std::array<int, 5>{0, 6, 0, 0, 7}));
    EXPECT_EQ(game->quarterScoreH, (std::array<int, 5>{0, 0, 0, 3, 2}));
}

TEST_F(GameStateTest, ChangeOfPossessionMirrorsTheSpotNeverBehindTheOne)
{
    // The spot becomes 100 minus itself but at least 1: from 100 the plain result 0 is raised to
    // 1.
    const std::pair<int, int> spots[] = {{100, 1}, {99, 1}, {75, 25}, {50, 50}, {20, 80}, {1, 99}};
    for (const auto& [before, after] : spots) {
        ball(before, 3, 7);
        game->possessionChange(true);
        EXPECT_EQ(game->possession, 1);
        EXPECT_EQ(game->yardline, after) << before;
        EXPECT_EQ(game->down, 1);
        EXPECT_EQ(game->toGo, 10);
    }
}

TEST_F(GameStateTest, AGainToExactlyTheLineToGainIsAFirstDown)
{
    Player* tackler = chart(defense(), "LB").front();
    struct Row {
        int from;
        int to;
        int toGo;
        Game::PlayResult result;
        int toGoAfter;
    };
    // updatePlay takes the gain off toGo and leaves the rest there, even at zero or below: 6 - 6 =
    // 0 is a first down, 6 - 5 = 1 is not, a loss of 3 gives 13, and a gain of 22 gives -12.
    const Row rows[] = {
        {30, 36, 6, Game::PlayResult::firstDown, 0},
        {30, 35, 6, Game::PlayResult::behindLine, 1},
        {30, 27, 10, Game::PlayResult::behindLine, 13},
        {30, 52, 10, Game::PlayResult::firstDown, -12},
    };
    for (const Row& row : rows) {
        // The ball is put where the play ends; the second argument of updatePlay tells where it
        // began.
        ball(row.to, 2, row.toGo);
        game->updatePlay(tackler, row.from);
        EXPECT_EQ(game->playResult, row.result) << row.from << " to " << row.to;
        EXPECT_EQ(game->toGo, row.toGoAfter);
        EXPECT_EQ(game->yardline, row.to);
    }
}

TEST_F(GameStateTest, APlayThatNobodyTacklesOrThatReachesTheGoalIsATouchdown)
{
    for (int spot : {3, 40, 99}) {
        ball(spot, 1, 10);
        game->updatePlay(nullptr, spot);
        EXPECT_EQ(game->playResult, Game::PlayResult::score);
        EXPECT_EQ(game->yardline, 100);
    }
    ball(100, 1, 10);
    // A tackler is given this time, but the ball is already at 100, and that is a touchdown all
    // the same.
    game->updatePlay(chart(defense(), "S").front(), 90);
    EXPECT_EQ(game->playResult, Game::PlayResult::score);
}

// ---- effective ratings ---------------------------------------------------------------------

TEST_F(GameStateTest, EffectiveRatingAddsFormAndBoostThenAdvantageAndInjury)
{
    defense().stadiumGrade = 95;
    defense().nationalRank = 10;
    homeCoach().streak = 4;
    offense().offBoost = 2; // the away receivers
    defense().defBoost = 1; // the home linebackers
    Game& g = newGame(Type::OutOfConference);
    g.possession = 0; // away has the ball
    Player& receiver = *chart(offense(), "WR").front();
    Player& back = *chart(offense(), "HB").front();
    Player& linebacker = *chart(defense(), "LB").front();
    // A streak of 1 adds 3 points and -1 takes 3 off. The receiver also has the team boost of 3
    // and rates 76 * 0.97, while the back is in another group and rates 67 * 0.97.
    receiver.streak = 1;
    back.streak = -1;
    EXPECT_FLOAT_EQ(g.getSkill(0, receiver, 70.0f), (70.0f + 3.0f + 3.0f) * 0.97f);
    EXPECT_FLOAT_EQ(g.getSkill(0, back, 70.0f), (70.0f - 3.0f) * 0.97f);
    EXPECT_FLOAT_EQ(g.getSkill(1, linebacker, 70.0f), (70.0f + 3.0f) * 1.03f);
    // The first argument is 0 for the side with the ball and 1 for the side without it, so the
    // same home linebacker moves from 1 to 0 with possession and keeps his home factor.
    g.possession = 1; // now the home side has the ball: offense 0 names it
    EXPECT_FLOAT_EQ(g.getSkill(0, linebacker, 70.0f), (70.0f + 3.0f) * 1.03f);

    linebacker.injuryType = 12; // "MCL Tear", skill penalty 0.8
    linebacker.injuryLength = 2;
    linebacker.playThroughInjury = 1;
    // The penalty multiplies the finished rating, so it cuts form and boost as well.
    EXPECT_FLOAT_EQ(g.getSkill(0, linebacker, 70.0f), (70.0f + 3.0f) * 1.03f * 0.8f);
}

TEST_F(GameStateTest, AWholeSkillRatesAsTheSameSkillGivenAsAFloat)
{
    // The play routines rate a player's own integer skills through the integer form, which
    // adds form and boost as whole points: it must give the very float of the general form.
    defense().stadiumGrade = 95;
    defense().nationalRank = 10;
    homeCoach().streak = 4;
    offense().offBoost = 2; // the away receivers
    Game& g = newGame(Type::OutOfConference);
    Player& receiver = *chart(offense(), "WR").front();
    Player& quarterback = *chart(offense(), "QB").front();
    // One player from the boosted group and one outside it, with each form, injury, possession and
    // side, make 80 settings of 101 skills each. The comparison is exact, because even a
    // difference in the last bit could tip a close comparison.
    for (Player* player : {&receiver, &quarterback}) {
        for (int streak : {-2, -1, 0, 1, 2}) {
            for (int hurt : {-1, 12}) {
                player->streak = streak;
                player->injuryType = hurt;
                for (int possession : {0, 1}) {
                    g.possession = possession;
                    for (int offense : {0, 1}) {
                        for (int skill = 0; skill <= 100; ++skill) {
                            ASSERT_EQ(g.getSkill(offense, *player, skill),
                                      g.getSkill(offense, *player, static_cast<float>(skill)))
                                << player->uid << " streak " << streak << " injury " << hurt << " skill " << skill;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(GameStateTest, OnlyOneBoostAppliesAndOnlyToItsOwnPositionGroup)
{
    offense().offBoost = 4; // linemen
    offense().defBoost = 0; // defensive linemen, if the team were on defence
    Game& g = newGame();
    g.possession = 0;
    EXPECT_FLOAT_EQ(g.getSkill(0, *chart(offense(), "OL").front(), 60.0f), 63.0f);
    // The boost follows the player's position and not the side he is rated for: a defensive
    // lineman rated for the side with the ball still gets his 3 points.
    EXPECT_FLOAT_EQ(g.getSkill(0, *chart(offense(), "DL").front(), 60.0f), 63.0f);
    EXPECT_FLOAT_EQ(g.getSkill(0, *chart(offense(), "QB").front(), 60.0f), 60.0f);
    EXPECT_FLOAT_EQ(g.getSkill(0, *chart(offense(), "K").front(), 60.0f), 60.0f);
}

// ---- injuries ------------------------------------------------------------------------------

class GameInjuryTest : public GameStateTest {
protected:
    // An injury's id is its index in the manager's list, and the pointer leads into that list, not
    // to a copy.
    const InjuryManager::Injury* injury(int id) { return &gm.injuryManager->injuries[static_cast<std::size_t>(id)]; }
};

TEST_F(GameInjuryTest, AHealthyPlayerHurtInTheGameMissesWeeksAndCountsForHisSide)
{
    Player& back = *chart(offense(), "HB").front();
    game->addInjury(back, injury(17)); // "Hamstring Tear", 2 to 4 weeks
    EXPECT_EQ(back.injuryType, 17);
    EXPECT_GE(back.injuryLength, 2);
    EXPECT_LE(back.injuryLength, 4);
    EXPECT_EQ(game->awayInjuries, std::vector<Player*>{&back});
    EXPECT_TRUE(game->homeInjuries.empty());
    EXPECT_EQ(game->totalAwayInjuries, 1);
    EXPECT_FALSE(Team::isEligible(back));
}

TEST_F(GameInjuryTest, NoInjuryDrawnMeansNothingHappens)
{
    Player& back = *chart(offense(), "HB").front();
    // A null injury stands for a draw without result, so it must be accepted and leave player and
    // lists alone.
    game->addInjury(back, nullptr);
    EXPECT_EQ(back.injuryType, -1);
    EXPECT_TRUE(game->awayInjuries.empty());
}

TEST_F(GameInjuryTest, AThirdInjuryOfOneSideInOneGameIsDropped)
{
    const std::vector<Player*> linemen = chart(defense(), "DL");
    for (Player* lineman : {linemen[0], linemen[1], linemen[2]}) {
        // The first two calls fill the side's limit for one game. The third must leave the player
        // himself untouched as well, not only the list.
        game->addInjury(*lineman, injury(9));
    }
    EXPECT_EQ(game->homeInjuries, (std::vector<Player*>{linemen[0], linemen[1]}));
    EXPECT_EQ(linemen[2]->injuryType, -1);
    EXPECT_EQ(game->totalHomeInjuries, 2);
    game->addInjury(*chart(offense(), "DL").front(), injury(9));
    EXPECT_EQ(game->awayInjuries.size(), 1u) << "the other side has its own two";
}

TEST_F(GameInjuryTest, ASideWithSevenInjuredPlayersGetsNoMore)
{
    std::vector<Player*> players = roster(offense());
    for (int k = 0; k < 7; ++k) {
        // They are hurt before the game is made, since the totals are counted then. Taking them
        // from the end of the roster leaves the quarterback tested below healthy.
        test::hurt(*players[static_cast<std::size_t>(50 - k)]);
    }
    Game& g = newGame();
    EXPECT_EQ(g.totalAwayInjuries, 7);
    EXPECT_EQ(g.totalHomeInjuries, 0);
    Player& quarterback = *chart(offense(), "QB").front();
    g.addInjury(quarterback, injury(0));
    EXPECT_EQ(quarterback.injuryType, -1);
    EXPECT_TRUE(g.awayInjuries.empty());
}

TEST_F(GameInjuryTest, APlayerHurtAgainWhilePlayingThroughKeepsHisInjuryAndSitsLonger)
{
    Player& tackle = *chart(offense(), "OL").front();
    tackle.injuryType = 10; // "Turf Toe"
    tackle.injuryLength = 3;
    tackle.playThroughInjury = 1;
    Game& g = newGame();
    EXPECT_EQ(g.totalAwayInjuries, 1);
    // The new injury does not replace the old one: the type stays, 3 weeks become 4, and he stops
    // playing through. He is listed as hurt in this game, but the total must not count the same
    // player twice.
    g.addInjury(tackle, injury(9)); // "Sprained Ankle", at most 2 weeks
    EXPECT_EQ(tackle.injuryType, 10);
    EXPECT_EQ(tackle.injuryLength, 4);
    EXPECT_EQ(tackle.playThroughInjury, 0);
    EXPECT_EQ(g.totalAwayInjuries, 1) << "he was counted at kick-off";
    EXPECT_EQ(g.awayInjuries, std::vector<Player*>{&tackle});
}

// ---- statistics sheets ---------------------------------------------------------------------

TEST_F(GameStateTest, ASheetIsMadeOnFirstUseAndFoundByUidOrByPlayer)
{
    Player& kicker = *chart(offense(), "K").front();
    EXPECT_TRUE(game->playerStats.empty());
    // credit creates the sheet, and the lookups after it must return that one and not make a
    // second, which the size of 1 confirms.
    game->credit(kicker, StatFamily::Kicking, StatKey::MadeXP, 1.0f);
    PlayerStat& byUid = game->getPlayer(kicker.uid);
    EXPECT_EQ(&byUid, &game->getPlayer(kicker));
    EXPECT_EQ(byUid.playerID, kicker.uid);
    ASSERT_TRUE(byUid.kicking);
    EXPECT_EQ(byUid.kicking->madeXP, 1);
    EXPECT_EQ(game->playerStats.size(), 1u);

    // Every roster player can have a sheet; the index keeps finding each.
    for (Player* player : roster(defense())) {
        game->credit(*player, StatFamily::General, StatKey::Snap, 1.0f);
    }
    // A separate loop, so that each sheet is looked up after all the others have been added.
    for (Player* player : roster(defense())) {
        EXPECT_EQ(&game->getPlayer(*player), &game->getPlayer(player->uid));
        EXPECT_EQ(game->getPlayer(*player).general->snaps, 1);
    }
}

TEST_F(GameStateTest, TheFinalScoreCarriesScoresQuartersAndTheOvertimeCounter)
{
    game->scoreA = 31;
    game->scoreH = 28;
    game->quarterScoreA = {7, 7, 7, 3, 7};
    game->quarterScoreH = {0, 14, 7, 7, 0};
    // Two possessions make one round and whole-number division drops the odd one: 3 / 2 = 1.
    game->overtime = 3;
    Matchup& matchup = *game->matchup;
    matchup.updateScore(gm, game->finalScore());
    EXPECT_EQ(matchup.awayScore, 31);
    EXPECT_EQ(matchup.homeScore, 28);
    EXPECT_EQ(matchup.awayScoreQuarter, game->quarterScoreA);
    EXPECT_EQ(matchup.overtime, 1);
}

} // namespace
} // namespace gd
