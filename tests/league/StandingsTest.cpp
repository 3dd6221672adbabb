/*
 * Checks how played games become records and how records become places in a conference. Games are
 * entered with their scores set directly; updateRecord, or updateStandings for the whole league,
 * then recomputes each team's totals from them. rankTeams orders a division by comparing those
 * records, with division results counted afresh from the games, and writes the place to confRank.
 * Since ranking reads the stored records, they must be brought up to date first, unless a test
 * sets them by hand.
 */
#include "core/GameInfo.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include "ScheduleLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

using Type = Matchup::MatchupType;

constexpr int kSeason = 2019;

// A two-division conference (EAST0..2, WEST0..2), an independent and a lower-division team.
class StandingsTest : public testing::Test {
protected:
    // The teams are added before fillInTeams, which sorts them into conferences and divisions.
    // Only BIG has conference games and is outside the lower division, so it is the one conference
    // whose teams are ranked.
    StandingsTest()
    {
        gm().gameInfo->season = kSeason;
        test::addConference(gm(), "Big Conference,BIG,B,East/West,4,1,0");
        test::addConference(gm(), "Independents,IND,C,,0,0,0");
        test::addConference(gm(), "Lower,LOW,F,,0,0,1");
        test::addTeams(gm(), "EAST", "BIG", 0, 3);
        test::addTeams(gm(), "WEST", "BIG", 1, 3);
        test::addTeam(gm(), "IND0", "IND");
        test::addTeam(gm(), "LOW0", "LOW");
        EXPECT_TRUE(gm().conferenceManager->fillInTeams());
    }

    GameManager& gm() { return game.gm(); }
    Team& team(const std::string& uid) { return *gm().teamManager->getTeamByID(uid); }
    Conference& big() { return *gm().conferenceManager->getConference("BIG"); }

    // A game with its final score; 0-0 leaves it unplayed.
    Matchup& play(const std::string& away, const std::string& home, Type type, int awayScore,
                  int homeScore, int season = kSeason, int week = 1)
    {
        const std::string uid = gm().matchupManager->createMatchup(away, home, type, week, season);
        Matchup& game = *gm().matchupManager->getMatchup(uid);
        game.awayScore = awayScore;
        game.homeScore = homeScore;
        return game;
    }

    test::TestGame game;
};

// Shows which games enter which totals. Title games, bowls and the national championship count in
// the overall record but not in the conference record, even between two conference mates.
TEST_F(StandingsTest, RecordsCountPlayedGamesOfThisSeason)
{
    struct Case {
        const char* game;
        Type type;
        int season;
        int awayScore;
        int homeScore;
        int awayWins, awayLosses, homeWins, homeLosses;
        bool conferenceGame;
    };
    // The first two rows draw the line between an unplayed game and a tie: 0-0 counts for nothing,
    // while 7-7 gives each side a loss and 7 points for and against.
    const Case cases[] = {
        {"not played yet (0-0)", Type::Division, kSeason, 0, 0, 0, 0, 0, 0, false},
        {"a 7-7 tie is a loss for both", Type::Division, kSeason, 7, 7, 0, 1, 0, 1, true},
        {"division road win", Type::Division, kSeason, 21, 14, 1, 0, 0, 1, true},
        {"cross-division home win", Type::Conference, kSeason, 3, 10, 0, 1, 1, 0, true},
        {"a 3-0 game is played", Type::Conference, kSeason, 3, 0, 1, 0, 0, 1, true},
        {"out of conference", Type::OutOfConference, kSeason, 24, 17, 1, 0, 0, 1, false},
        {"title game", Type::ConferenceChampionship, kSeason, 24, 27, 0, 1, 1, 0, false},
        {"bowl", Type::Bowl, kSeason, 30, 20, 1, 0, 0, 1, false},
        {"national championship", Type::NationalChampionship, kSeason, 14, 35, 0, 1, 1, 0, false},
        {"last season's game", Type::Division, kSeason - 1, 28, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // The same two teams serve all rows. This is possible because updateRecord replaces the
        // totals; the games themselves have to be cleared, or they would be counted again.
        gm().matchupManager->clearMatchups();
        play("EAST0", "EAST1", c.type, c.awayScore, c.homeScore, c.season);
        Team& away = team("EAST0");
        Team& home = team("EAST1");
        away.updateRecord(gm());
        home.updateRecord(gm());
        EXPECT_EQ(away.seasonRecord.wins, c.awayWins);
        EXPECT_EQ(away.seasonRecord.losses, c.awayLosses);
        EXPECT_EQ(home.seasonRecord.wins, c.homeWins);
        EXPECT_EQ(home.seasonRecord.losses, c.homeLosses);
        // A counted game gives the visitor exactly one win or one loss, so an expected record of
        // 0-0 means the points must stay 0 too. That covers last season's 28-0, whose scores are
        // not zero.
        const bool counted = c.awayWins + c.awayLosses > 0;
        EXPECT_EQ(away.overallPF, counted ? c.awayScore : 0);
        EXPECT_EQ(away.overallPA, counted ? c.homeScore : 0);
        EXPECT_EQ(home.overallPF, counted ? c.homeScore : 0);
        EXPECT_EQ(away.conferenceRecord.wins, c.conferenceGame ? c.awayWins : 0);
        EXPECT_EQ(away.conferenceRecord.losses, c.conferenceGame ? c.awayLosses : 0);
        EXPECT_EQ(home.conferenceRecord.losses, c.conferenceGame ? c.homeLosses : 0);
        EXPECT_EQ(away.conferencePF, c.conferenceGame ? c.awayScore : 0);
        EXPECT_EQ(home.conferencePA, c.conferenceGame ? c.awayScore : 0);
    }
}

TEST_F(StandingsTest, UpdateStandingsRecomputesEveryTeamFromScratch)
{
    play("EAST0", "WEST0", Type::Conference, 10, 3);
    play("IND0", "LOW0", Type::OutOfConference, 3, 35);
    team("EAST0").seasonRecord.wins = 9; // stale numbers are replaced, not added to
    // LOW0 is at home and wins 35-3, so its points against must drop from the stale 40 to 3. This
    // also shows that lower-division teams get records, although they are not ranked.
    team("LOW0").overallPA = 40;
    gm().teamManager->updateStandings();
    EXPECT_EQ(team("EAST0").seasonRecord.wins, 1);
    EXPECT_EQ(team("WEST0").conferenceRecord.losses, 1);
    EXPECT_EQ(team("LOW0").seasonRecord.wins, 1);
    EXPECT_EQ(team("LOW0").overallPA, 3);
    EXPECT_EQ(team("IND0").seasonRecord.losses, 1);
}

// The games are created in the order week 9, 2, 5, so creation order would fail. Last season's
// game is in week 1 and would head the list if the season were ignored.
TEST_F(StandingsTest, GetMatchupsListsThisSeasonByWeek)
{
    const Matchup& week9 = play("EAST0", "EAST1", Type::Division, 0, 0, kSeason, 9);
    play("EAST0", "EAST2", Type::Division, 0, 0, kSeason - 1, 1);
    const Matchup& week2 = play("WEST0", "EAST0", Type::Conference, 0, 0, kSeason, 2);
    const Matchup& week5 = play("EAST0", "IND0", Type::OutOfConference, 0, 0, kSeason, 5);
    EXPECT_EQ(team("EAST0").getMatchups(gm()),
              (std::vector<Matchup*>{gm().matchupManager->getMatchup(week2.uid),
                                     gm().matchupManager->getMatchup(week5.uid),
                                     gm().matchupManager->getMatchup(week9.uid)}));
}

// One team's numbers for the standings table: records are set directly, division games
// are played against the independent so they count in no other standings.
struct Line {
    // The field order matters, since the table fills these by position: {2, 1, 2, 0, 2, 1, 40} is
    // 2-1 in the conference, 2-0 in the division, 2-1 overall and national rank 40.
    int conferenceWins = 0, conferenceLosses = 0;
    int divisionWins = 0, divisionLosses = 0;
    int overallWins = 0, overallLosses = 0;
    int nationalRank = 0;
};

TEST_F(StandingsTest, EachStepOfTheComparisonDecidesWhenTheEarlierOnesTie)
{
    // Each row ties on the steps before the one it names. For example, 3-0 beats 4-1 by share, 1.0
    // to 0.8, despite fewer wins; 4-0 beats 2-0 by wins at equal share; and 8-2 beats 9-4 overall,
    // 0.8 to about 0.69. In the row for national rank the leader has the better one, 3 against 7.
    struct Case {
        const char* step;
        Line leader;
        Line trailer;
    };
    // The leader always has the worse national rank, so an earlier step must decide.
    const Case cases[] = {
        {"a team without a conference game sorts last", {0, 3, 0, 0, 0, 3, 40}, {0, 0, 0, 0, 6, 0, 1}},
        {"conference win share", {3, 0, 0, 0, 3, 0, 40}, {4, 1, 0, 0, 8, 1, 1}},
        {"conference wins at equal share", {4, 0, 0, 0, 4, 0, 40}, {2, 0, 0, 0, 9, 0, 1}},
        {"division win share", {2, 1, 2, 0, 2, 1, 40}, {2, 1, 1, 1, 2, 1, 1}},
        {"division wins at equal share", {2, 0, 2, 0, 2, 0, 40}, {2, 0, 1, 0, 2, 0, 1}},
        {"fewer division losses", {0, 2, 0, 1, 0, 2, 40}, {0, 2, 0, 2, 0, 2, 1}},
        {"overall win share", {1, 1, 1, 1, 8, 2, 40}, {1, 1, 1, 1, 9, 4, 1}},
        {"overall wins at equal share", {1, 0, 0, 0, 8, 0, 40}, {1, 0, 0, 0, 6, 0, 1}},
        {"fewer overall losses", {0, 1, 0, 0, 0, 1, 40}, {0, 1, 0, 0, 0, 2, 1}},
        {"national rank breaks a full tie", {2, 1, 1, 0, 7, 3, 3}, {2, 1, 1, 0, 7, 3, 7}},
        {"both without conference games go by what follows", {0, 0, 0, 0, 2, 0, 40}, {0, 0, 0, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Each row runs twice with the two teams exchanged, so a result that merely followed the
        // order of the member list would fail one of the runs.
        for (const bool leaderFirst : {true, false}) {
            gm().matchupManager->clearMatchups();
            const std::vector<std::pair<std::string, Line>> lines = {
                {"EAST0", leaderFirst ? c.leader : c.trailer},
                {"EAST1", leaderFirst ? c.trailer : c.leader}};
            for (const auto& [uid, line] : lines) {
                Team& t = team(uid);
                // These records are assigned and do not match the games below. updateRecord or
                // updateStandings would overwrite them, so the test calls rankTeams directly.
                t.conferenceRecord = {line.conferenceWins, line.conferenceLosses};
                t.seasonRecord = {line.overallWins, line.overallLosses};
                t.nationalRank = line.nationalRank;
                for (int k = 0; k < line.divisionWins; ++k) {
                    // Division results have no stored record to set; they are counted from games
                    // by their type. That is why IND0 can be the opponent although it belongs to
                    // another conference.
                    play(uid, "IND0", Type::Division, 10, 7);
                }
                for (int k = 0; k < line.divisionLosses; ++k) {
                    play(uid, "IND0", Type::Division, 7, 10);
                }
            }
            // EAST2 is out of the way: no conference game, the worst numbers of all.
            team("EAST2").conferenceRecord = {0, 0};
            team("EAST2").seasonRecord = {0, 9};
            team("EAST2").nationalRank = 99;
            big().rankTeams(gm());
            const std::string leader = leaderFirst ? "EAST0" : "EAST1";
            const std::string trailer = leaderFirst ? "EAST1" : "EAST0";
            EXPECT_EQ(team(leader).confRank, 1);
            EXPECT_EQ(team(trailer).confRank, 2);
            EXPECT_EQ(team("EAST2").confRank, 3);
        }
    }
}

// Without games all records are equal, so each comparison falls through to the national rank. In
// the east 4, 12 and 30 become places 1, 2 and 3.
TEST_F(StandingsTest, BeforeAnyGameEachDivisionFollowsTheNationalRanksFromOne)
{
    const std::vector<std::pair<std::string, int>> ranks = {
        {"EAST0", 30}, {"EAST1", 4}, {"EAST2", 12}, {"WEST0", 2}, {"WEST1", 50}, {"WEST2", 9}};
    for (const auto& [uid, rank] : ranks) {
        team(uid).nationalRank = rank;
    }
    // Records are computed before ranking, because rankConferences compares what updateStandings
    // has stored.
    gm().teamManager->updateStandings();
    gm().conferenceManager->rankConferences();
    EXPECT_EQ(team("EAST1").confRank, 1);
    EXPECT_EQ(team("EAST2").confRank, 2);
    EXPECT_EQ(team("EAST0").confRank, 3);
    // confRank restarts in the other division: two division leaders.
    EXPECT_EQ(team("WEST0").confRank, 1);
    EXPECT_EQ(team("WEST2").confRank, 2);
    EXPECT_EQ(team("WEST1").confRank, 3);
}

// Conferences without standings are skipped, so their confRank is neither cleared nor recomputed.
// The check on EAST0 confirms that the ranking did run.
TEST_F(StandingsTest, IndependentsAndLowerDivisionKeepTheirSavedRank)
{
    team("IND0").confRank = 4;
    team("LOW0").confRank = 7;
    gm().conferenceManager->rankConferences();
    EXPECT_EQ(team("IND0").confRank, 4);
    EXPECT_EQ(team("LOW0").confRank, 7);
    EXPECT_NE(team("EAST0").confRank, 0);
}

// EAST0 wins 21-14, loses 0-3 and ties 10-10, which makes one win and two losses. The last
// argument selects the figure: 1 gives wins, 2 gives losses, and the other values tried, 0 and 7,
// give the share 1/3. A team without division games gets 0 and not the NaN of 0/0.
TEST_F(StandingsTest, DivisionRecordCountsOnlyThisSeasonsPlayedDivisionGames)
{
    play("EAST0", "EAST1", Type::Division, 21, 14); // road win
    play("EAST2", "EAST0", Type::Division, 3, 0);   // road loss
    play("EAST0", "EAST2", Type::Division, 10, 10); // a tie is a loss
    play("EAST0", "WEST0", Type::Conference, 35, 0);
    play("EAST0", "EAST1", Type::Division, 0, 0);                // not played
    play("EAST1", "EAST0", Type::Division, 0, 28, kSeason - 1);  // last season
    const Team& east = team("EAST0");
    EXPECT_FLOAT_EQ(big().getDivisionRecord(gm(), east, 1), 1.0f);
    EXPECT_FLOAT_EQ(big().getDivisionRecord(gm(), east, 2), 2.0f);
    EXPECT_FLOAT_EQ(big().getDivisionRecord(gm(), east, 0), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(big().getDivisionRecord(gm(), east, 7), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(big().getDivisionRecord(gm(), team("WEST1"), 0), 0.0f);
}

// The selector works as in getDivisionRecord, but the figures come from the stored record and no
// game is needed. 6-2 gives 6/8 = 0.75, and 0-0 gives 0 because the division by zero is avoided.
TEST_F(StandingsTest, OverallRecordComesFromTheSeasonRecord)
{
    Team& east = team("EAST0");
    east.seasonRecord = {6, 2};
    EXPECT_FLOAT_EQ(big().getOverallRecord(gm(), east, 1), 6.0f);
    EXPECT_FLOAT_EQ(big().getOverallRecord(gm(), east, 2), 2.0f);
    EXPECT_FLOAT_EQ(big().getOverallRecord(gm(), east, 0), 0.75f);
    east.seasonRecord = {0, 0};
    EXPECT_FLOAT_EQ(big().getOverallRecord(gm(), east, 0), 0.0f);
}

// The constructor has already called fillInTeams once, so this is the second run. Members must be
// rebuilt, not appended: the size stays 6 and does not become 12.
TEST_F(StandingsTest, FillInTeamsTwiceGivesTheSameMembers)
{
    ASSERT_TRUE(gm().conferenceManager->fillInTeams());
    // This reference names the same object that big() returns, so the checks after addTeam and
    // clearTeams see their changes.
    const Conference& conference = big();
    EXPECT_EQ(conference.conferenceSize, 6);
    EXPECT_EQ(conference.divisionSize, 3);
    EXPECT_EQ(conference.divisionTeams.at(0), (std::vector<std::string>{"EAST0", "EAST1", "EAST2"}));
    EXPECT_EQ(conference.divisionTeams.at(1), (std::vector<std::string>{"WEST0", "WEST1", "WEST2"}));
    // The teams map leads from a uid to its division index, while divisionTeams leads from the
    // index to the uids. The two must agree: WEST2 is listed under 1 and maps to 1.
    EXPECT_EQ(conference.teams.at("WEST2"), 1);
    EXPECT_EQ(gm().conferenceManager->getConference("LOW")->teams.size(), 1u);
    // Adding a member twice changes nothing.
    big().addTeam(team("EAST0"));
    EXPECT_EQ(conference.conferenceSize, 6);
    big().clearTeams();
    EXPECT_EQ(conference.conferenceSize, 0);
    EXPECT_TRUE(conference.divisionTeams.empty());
}

} // namespace
} // namespace gd
