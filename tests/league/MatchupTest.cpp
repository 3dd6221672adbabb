/*
 * Checks how a game is read from and written to a comma-separated line, how a result is stored in
 * it, and how the schedule manager keeps its own map of games in step with the uid lists held by
 * teams and conferences. A line has six fields while the game is only scheduled and nineteen once
 * it is played. Teams must be registered before a line naming them can load, so the fixture adds
 * three of them first. The manager tests then create, load, remove and clear games and look at the
 * lists on both sides.
 */
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using Type = Matchup::MatchupType;

// Three registered teams with known uids; nothing else of the league is needed here.
class MatchupTest : public testing::Test {
protected:
    // The game member is already built when this body runs, even though it is declared last.
    // Failures are only recorded here, since a fatal assertion cannot be used in a constructor.
    MatchupTest()
    {
        for (const char* uid : {"AWAY01", "HOME01", "OTHR01"}) {
            auto team = std::make_unique<Team>();
            team->uid = uid;
            team->abbreviation = uid;
            EXPECT_TRUE(gm().teamManager->addTeam(std::move(team)));
        }
    }

    GameManager& gm() { return game.gm(); }
    MatchupManager& schedule() { return *gm().matchupManager; }
    // Dereferences the lookup without a check, so pass only the uids registered above. The
    // reference lets a test change the team in place.
    Team& team(const char* uid) { return *gm().teamManager->getTeamByID(uid); }

    test::TestGame game;
};

TEST_F(MatchupTest, ScheduledAndPlayedLinesRoundTrip)
{
    // Six leading fields are followed by five away scores, five home scores, overtime and the two
    // ranks: 6 + 5 + 5 + 1 + 2 = 19. The third line is a 3-0 game decided in the fifth period
    // between teams with rank 0.
    for (const char* line : {"GAME01,3,2019,4,AWAY01,HOME01",
                             "GAME02,2,2019,7,AWAY01,HOME01,7,0,3,7,0,0,14,0,3,0,0,12,5",
                             "GAME03,5,2020,15,HOME01,AWAY01,0,0,0,0,3,0,0,0,0,0,1,0,0"}) {
        Matchup matchup;
        ASSERT_TRUE(matchup.load(gm(), line)) << line;
        EXPECT_EQ(matchup.output(), line);
    }
}

TEST_F(MatchupTest, PlayedLineScoresAreTheQuarterSums)
{
    Matchup matchup;
    ASSERT_TRUE(
        matchup.load(gm(), "GAME02,2,2019,7,AWAY01,HOME01,7,0,3,7,0,0,14,0,3,6,1,12,5"));
    EXPECT_EQ(matchup.uid, "GAME02");
    EXPECT_EQ(matchup.type, Type::Conference);
    EXPECT_EQ(matchup.season, 2019);
    EXPECT_EQ(matchup.week, 7);
    EXPECT_EQ(matchup.awayTeam, "AWAY01");
    EXPECT_EQ(matchup.homeTeam, "HOME01");
    // Totals are not stored in the line but summed on loading: 7 + 0 + 3 + 7 + 0 = 17 for the away
    // team and 0 + 14 + 0 + 3 + 6 = 23 for the home team.
    EXPECT_EQ(matchup.awayScore, 17);
    EXPECT_EQ(matchup.homeScore, 23);
    EXPECT_EQ(matchup.homeScoreQuarter[4], 6);
    EXPECT_EQ(matchup.overtime, 1);
    EXPECT_EQ(matchup.awayRank, 12);
    EXPECT_EQ(matchup.homeRank, 5);
}

TEST_F(MatchupTest, ScheduledLineHasNoScoresOrRanks)
{
    Matchup matchup;
    ASSERT_TRUE(matchup.load(gm(), "GAME01,1,2019,3,AWAY01,HOME01"));
    EXPECT_EQ(matchup.type, Type::Division);
    EXPECT_EQ(matchup.awayScore + matchup.homeScore + matchup.awayRank + matchup.homeRank, 0);
    EXPECT_EQ(matchup.overtime, 0);
}

TEST_F(MatchupTest, BadLinesFail)
{
    // Only exactly six or nineteen fields are accepted, and a number must be whole and use up its
    // entire field, which rules out both "x" and "4.5".
    for (const char* line : {
             "GAME01,3,2019,4,AWAY01,HOME01,7",                                   // seven fields
             "GAME01,3,2019,4,AWAY01,HOME01,7,0,3,7,0,0,14,0,3,0,0,12",           // eighteen
             "GAME01,3,2019,4,AWAY01,HOME01,7,0,3,7,0,0,14,0,3,0,0,12,5,1",       // twenty
             "GAME01,3,2019,4,AWAY01,HOME01,7,0,x,7,0,0,14,0,3,0,0,12,5",         // letter
             "GAME01,three,2019,4,AWAY01,HOME01", "GAME01,3,2019,4.5,AWAY01,HOME01",
             "GAME01,0,2019,4,AWAY01,HOME01", // no such kind of game
             "GAME01,7,2019,4,AWAY01,HOME01", "",
         }) {
        Matchup matchup;
        EXPECT_FALSE(matchup.load(gm(), line)) << line;
    }
}

// The teams are looked up after the fields are stored, so a failed load can leave a filled object
// behind. Callers have to go by the return value, not by the contents.
TEST_F(MatchupTest, UnknownTeamFailsButTheFieldsAreRead)
{
    Matchup matchup;
    EXPECT_FALSE(matchup.load(gm(), "GAME01,3,2019,4,AWAY01,NOBODY"));
    EXPECT_EQ(matchup.uid, "GAME01");
    EXPECT_EQ(matchup.homeTeam, "NOBODY");
    EXPECT_FALSE(matchup.load(gm(), "GAME01,3,2019,4,NOBODY,HOME01"));
}

TEST_F(MatchupTest, ResultIsWrittenAndReadBack)
{
    // Set before updateScore, which copies the current ranks into the game; the later output shows
    // 8 and 21.
    team("AWAY01").nationalRank = 8;
    team("HOME01").nationalRank = 21;
    // The arguments give the week before the season, while the line has the season first.
    Matchup matchup("AWAY01", "HOME01", Type::OutOfConference, 3, 2019);
    matchup.setUid("GAME01");
    // Until a score is set, the game is written in the short form.
    EXPECT_EQ(matchup.output(), "GAME01,3,2019,3,AWAY01,HOME01");

    Matchup::FinalScore game;
    game.scoreA = 27;
    game.scoreH = 24;
    // The periods must add up to the totals, 27 and 24, because only the periods are written and a
    // reload sums them again.
    game.quarterScoreA = {7, 7, 3, 7, 3};
    game.quarterScoreH = {0, 10, 7, 7, 0};
    game.overtime = 2; // one full overtime round: two possessions
    matchup.updateScore(gm(), game);
    EXPECT_EQ(matchup.overtime, 1);
    EXPECT_EQ(matchup.awayRank, 8);
    EXPECT_EQ(matchup.homeRank, 21);
    const std::string line = matchup.output();
    EXPECT_EQ(line, "GAME01,3,2019,3,AWAY01,HOME01,7,7,3,7,3,0,10,7,7,0,1,8,21");

    Matchup again;
    ASSERT_TRUE(again.load(gm(), line));
    EXPECT_EQ(again.awayScore, 27);
    EXPECT_EQ(again.homeScore, 24);
    EXPECT_EQ(again.awayScoreQuarter, matchup.awayScoreQuarter);
    EXPECT_EQ(again.homeScoreQuarter, matchup.homeScoreQuarter);
    EXPECT_EQ(again.overtime, 1);
    EXPECT_EQ(again.output(), line);
}

TEST_F(MatchupTest, OvertimePeriodsAreHalfTheGameCounter)
{
    // Integer division drops the odd possession: a counter of 7 gives 3 periods, and 1 gives none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 3}};
    for (const auto& [counter, periods] : cases) {
        Matchup matchup("AWAY01", "HOME01", Type::Bowl, 15, 2019);
        Matchup::FinalScore game;
        game.scoreA = 3;
        game.overtime = counter;
        matchup.updateScore(gm(), game);
        EXPECT_EQ(matchup.overtime, periods) << counter;
    }
}

TEST_F(MatchupTest, ThreeNothingIsPlayed)
{
    Matchup matchup("AWAY01", "HOME01", Type::Division, 1, 2019);
    matchup.setUid("GAME01");
    Matchup::FinalScore game;
    // Only the home side scores, so a zero on one side must not make the game look unplayed. The
    // fields left unset here come out as zeros in the long form.
    game.scoreH = 3;
    game.quarterScoreH = {0, 0, 0, 3, 0};
    matchup.updateScore(gm(), game);
    EXPECT_EQ(matchup.output(), "GAME01,1,2019,1,AWAY01,HOME01,0,0,0,0,0,0,0,0,3,0,0,0,0");
}

TEST_F(MatchupTest, SwapExchangesOnlyTheTeams)
{
    Matchup matchup;
    ASSERT_TRUE(
        matchup.load(gm(), "GAME02,2,2019,7,AWAY01,HOME01,7,0,3,7,0,0,14,0,3,0,0,12,5"));
    matchup.swap();
    EXPECT_EQ(matchup.awayTeam, "HOME01");
    EXPECT_EQ(matchup.homeTeam, "AWAY01");
    // Both totals are 17, so they cannot show whether scores moved. The first away quarter can: it
    // stays 7, where the home side had 0, and the away rank stays 12 rather than 5. After a swap
    // on a played game, those numbers therefore stand beside the other team's uid.
    EXPECT_EQ(matchup.awayScore, 17);
    EXPECT_EQ(matchup.homeScore, 17);
    EXPECT_EQ(matchup.awayScoreQuarter[0], 7);
    EXPECT_EQ(matchup.awayRank, 12);
}

TEST_F(MatchupTest, CreateAddsToTheAwayTeamFirst)
{
    // Creating a game registers it and appends its uid to both teams, so HOME01, which plays in
    // both games, lists them in order of creation.
    const std::string first = schedule().createMatchup("AWAY01", "HOME01", Type::Division, 1, 2019);
    const std::string second = schedule().createMatchup("HOME01", "OTHR01", Type::Division, 2, 2019);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_NE(first, second);
    EXPECT_EQ(team("AWAY01").matchups, (std::vector<std::string>{first}));
    EXPECT_EQ(team("HOME01").matchups, (std::vector<std::string>{first, second}));
    EXPECT_EQ(team("OTHR01").matchups, (std::vector<std::string>{second}));
    const Matchup* game = schedule().getMatchup(first);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->uid, first);
    EXPECT_EQ(game->awayTeam, "AWAY01");
    EXPECT_EQ(game->week, 1);
    EXPECT_EQ(schedule().output().front(), first + ",1,2019,1,AWAY01,HOME01");
}

TEST_F(MatchupTest, CreateNeverReusesARegisteredUid)
{
    // Uids come from the shared generator, so seeding it reveals the next two in advance. After
    // the same seed, createMatchup draws the first again, finds it registered and has to go on to
    // the second.
    Rand::seed(91);
    const std::string taken = Rand::getID(6);
    const std::string next = Rand::getID(6);
    Rand::seed(91);
    // An empty game is enough, since the collision is judged by the map key.
    schedule().matchups.insert({taken, std::make_unique<Matchup>()});
    EXPECT_EQ(schedule().createMatchup("AWAY01", "HOME01", Type::Bowl, 15, 2019), next);
    EXPECT_EQ(schedule().matchups.size(), 2u);
}

TEST_F(MatchupTest, RemoveTakesTheGameOutEverywhere)
{
    const std::string first = schedule().createMatchup("AWAY01", "HOME01", Type::Division, 1, 2019);
    // The middle game has the teams the other way round, so removal must find its uid in the home
    // and the away team's list alike, and take it from between two others in AWAY01's.
    const std::string second = schedule().createMatchup("HOME01", "AWAY01", Type::Division, 8, 2019);
    const std::string third = schedule().createMatchup("OTHR01", "AWAY01", Type::Division, 9, 2019);
    schedule().removeMatchup(second);
    EXPECT_EQ(schedule().getMatchup(second), nullptr);
    EXPECT_EQ(team("AWAY01").matchups, (std::vector<std::string>{first, third}));
    EXPECT_EQ(team("HOME01").matchups, (std::vector<std::string>{first}));
    // The games that stay keep their order.
    EXPECT_EQ(schedule().matchups.begin()->first, first);
    // Stepping to the second entry by adding to begin() relies on a map that keeps insertion order
    // and has random access iterators.
    EXPECT_EQ((schedule().matchups.begin() + 1)->first, third);
}

TEST_F(MatchupTest, RemovingNothingChangesNothing)
{
    const std::string first = schedule().createMatchup("AWAY01", "HOME01", Type::Division, 1, 2019);
    // An empty uid and an unknown one are both accepted quietly, leaving the map and the team
    // lists as they were.
    for (const std::string uid : {"", "NOSUCH"}) {
        schedule().removeMatchup(uid);
        EXPECT_EQ(schedule().matchups.size(), 1u);
        EXPECT_EQ(team("AWAY01").matchups, (std::vector<std::string>{first}));
        EXPECT_EQ(team("HOME01").matchups, (std::vector<std::string>{first}));
    }
}

TEST_F(MatchupTest, ClearEmptiesTeamAndConferenceLists)
{
    // The second field, B10, is the key by which the conference is looked up below.
    ASSERT_TRUE(gm().conferenceManager->loadConferences({"Big Ten,B10,B+,East/West,9,1,0"}));
    const std::string first = schedule().createMatchup("AWAY01", "HOME01", Type::Division, 1, 2019);
    // Added by hand because the fixture's teams were put in no conference.
    gm().conferenceManager->getConference("B10")->matchups.push_back(first);
    // Emptying the map alone would leave uids in the team and conference lists that no longer lead
    // to a game.
    schedule().clearMatchups();
    EXPECT_TRUE(schedule().matchups.empty());
    EXPECT_EQ(schedule().getMatchup(first), nullptr);
    EXPECT_TRUE(team("AWAY01").matchups.empty());
    EXPECT_TRUE(team("HOME01").matchups.empty());
    EXPECT_TRUE(gm().conferenceManager->getConference("B10")->matchups.empty());
}

TEST_F(MatchupTest, LoadRegistersInFileOrderAndFillsTeamLists)
{
    const std::vector<std::string> lines = {
        "GAME02,2,2019,7,AWAY01,HOME01,7,0,3,7,0,0,14,0,3,0,0,12,5",
        "GAME01,3,2019,4,HOME01,OTHR01",
    };
    ASSERT_TRUE(schedule().loadMatchups(lines));
    EXPECT_EQ(schedule().output(), lines);
    EXPECT_EQ(team("AWAY01").matchups, (std::vector<std::string>{"GAME02"}));
    EXPECT_EQ(team("HOME01").matchups, (std::vector<std::string>{"GAME02", "GAME01"}));
    EXPECT_EQ(team("OTHR01").matchups, (std::vector<std::string>{"GAME01"}));
}

TEST_F(MatchupTest, RepeatedUidFailsTheLoadAtTheSecondLine)
{
    // Loading stops at the second line and keeps what came before: the first GAME01 stays with
    // week 4 instead of being overwritten by week 5, and the valid third line is not reached, so
    // OTHR01 has no games.
    EXPECT_FALSE(schedule().loadMatchups({"GAME01,3,2019,4,AWAY01,HOME01",
                                          "GAME01,3,2019,5,HOME01,OTHR01",
                                          "GAME03,3,2019,6,HOME01,OTHR01"}));
    EXPECT_EQ(schedule().matchups.size(), 1u);
    EXPECT_EQ(schedule().getMatchup("GAME01")->week, 4);
    EXPECT_EQ(team("OTHR01").matchups.size(), 0u);
}

TEST_F(MatchupTest, BadScheduleFilesFail)
{
    const std::vector<std::vector<std::string>> files = {
        {},
        {",3,2019,4,AWAY01,HOME01"}, // a game without a uid could never be removed
        {"GAME01,3,2019,4,AWAY01,HOME01", "GAME02,3,2019,4,AWAY01,NOBODY"},
        {"GAME01,3,2019,4,AWAY01,HOME01", "GAME02,3,2019,4,AWAY01,HOME01,7"},
    };
    for (const auto& lines : files) {
        // A failed load keeps the games read before the bad line. Without clearing, the GAME01
        // left by the third file would make the fourth fail as a repeat, and its seven-field line
        // would go untested.
        schedule().clearMatchups();
        EXPECT_FALSE(schedule().loadMatchups(lines));
        // The valid first line may remain registered, but the bad line must not add a game.
        EXPECT_LE(schedule().matchups.size(), 1u);
    }
}

} // namespace
} // namespace gd
