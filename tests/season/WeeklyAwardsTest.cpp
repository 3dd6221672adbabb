/*
 * Tests the weekly awards and the MVP race against a small made-up league. The fixture builds
 * conferences and teams and sets the calendar; each test then gives players statistics, runs
 * getPlayersOfTheWeek or updateMVP, and reads the outcome back. Weekly awards are judged on a
 * player's last game and the MVP race on his season line, so a test has to fill the right one of
 * the two. MVPRace reuses the weekly league and adds its own players.
 */
#include "season/AwardLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

constexpr int OFF = 0, DEF = 1, ST = 2;
constexpr int LEAGUE_WEEKLY = Award::LEAGUE_WEEKLY, CONF_WEEKLY = Award::CONF_WEEKLY;

// Two conferences with conference games (SEC, ACC), an independent (ND) and a
// lower-division team (FCS1); the pipeline has moved on to week 4 of 2019, so the week
// just played is 3.
class WeeklyAwards : public test::AwardLeague {
protected:
    // IND has 0 conference games and so can only win league awards, and the last argument marks
    // LOW as the lower division. The calendar says week 4 because awards go to the week before it,
    // the 3 that weeklyWinner looks up.
    WeeklyAwards()
    {
        addConference("SEC", 8);
        addConference("ACC", 8);
        addConference("IND", 0);
        addConference("LOW", 8, true);
        addTeam("BAMA", "SEC");
        addTeam("UGA", "SEC");
        addTeam("CLEM", "ACC");
        addTeam("ND", "IND");
        addTeam("FCS1", "LOW");
        gm.gameInfo->updateWeek(4, 2019);
    }

    std::string weeklyWinner(bool league, const std::string& conf, int id)
    {
        const Award* award = awards.getWeekly(league, conf, id, 3);
        return award ? award->playerID : "";
    }
};

TEST_F(WeeklyAwards, EachCategoryGoesToItsTopScorerDatedTheWeekJustPlayed)
{
    addPlayer("BamaQB", Pos::QB, "BAMA");
    lastGame("BamaQB").updateStat("passing", "td", 3); // offense 19.8
    addPlayer("UgaHB1", Pos::HB, "UGA");
    lastGame("UgaHB1").updateStat("rushing", "td", 2); // offense 10.8
    addPlayer("BamaLB", Pos::LB, "BAMA");
    lastGame("BamaLB").updateStat("defense", "tackle", 10);
    lastGame("BamaLB").updateStat("defense", "int", 1); // defense 7.3
    addPlayer("UgaK01", Pos::K, "UGA");
    lastGame("UgaK01").updateStat("kicking", "made40to49", 2); // special teams 8
    addPlayer("ClemWR", Pos::WR, "CLEM");
    lastGame("ClemWR").updateStat("receiving", "td", 4); // offense 21.6, the league's best
    addPlayer("ClemCB", Pos::CB, "CLEM");
    lastGame("ClemCB").updateStat("defense", "int", 1); // defense 4
    addPlayer("NDLB01", Pos::LB, "ND");
    lastGame("NDLB01").updateStat("defense", "td", 2); // defense 24, the league's best
    addPlayer("LowQB1", Pos::QB, "FCS1");
    lastGame("LowQB1").updateStat("passing", "td", 10); // lower division: never wins
    gm.teamManager->getTeamByID("BAMA")->roster.push_back("Ghost1"); // not registered: skipped

    awards.getPlayersOfTheWeek();

    EXPECT_EQ(weeklyWinner(false, "SEC", OFF), "BamaQB");
    EXPECT_EQ(weeklyWinner(false, "SEC", DEF), "BamaLB");
    EXPECT_EQ(weeklyWinner(false, "SEC", ST), "UgaK01");
    EXPECT_EQ(weeklyWinner(false, "ACC", OFF), "ClemWR");
    EXPECT_EQ(weeklyWinner(false, "ACC", DEF), "ClemCB");
    EXPECT_EQ(weeklyWinner(false, "ACC", ST), "") << "nobody in the ACC scored on special teams";
    EXPECT_EQ(weeklyWinner(true, "", OFF), "ClemWR");
    EXPECT_EQ(weeklyWinner(true, "", DEF), "NDLB01") << "independents compete for the league's";
    EXPECT_EQ(weeklyWinner(true, "", ST), "UgaK01");
    for (const int id : {OFF, DEF, ST}) {
        EXPECT_EQ(weeklyWinner(false, "IND", id), "") << "no conference games, no conference awards";
        EXPECT_EQ(weeklyWinner(false, "LOW", id), "");
    }
    EXPECT_FALSE(awards.awardWinners.contains("LowQB1"));
    // Three for the SEC, two for the ACC, which has no special teams winner, and three for the
    // league.
    EXPECT_EQ(awardCount(), 8u);
    // Each output line ends in week and season, and the week is 3 although the calendar says 4.
    for (const std::string& line : awards.output()) {
        EXPECT_TRUE(line.ends_with(",3,2019")) << line;
    }
}

// An award needs a score above zero, so a negative best and a best of exactly zero both leave the
// category without a winner.
TEST_F(WeeklyAwards, AWeekWithNoPositiveScoreGivesNothing)
{
    addPlayer("BamaQB", Pos::QB, "BAMA");
    lastGame("BamaQB").updateStat("general", "fum", 1); // -2 in every category
    lastGame("BamaQB").updateStat("passing", "att", 1);
    addPlayer("UgaHB1", Pos::HB, "UGA");
    lastGame("UgaHB1").updateStat("rushing", "att", 3); // no yards: 0
    season("UgaHB1").updateStat("rushing", "td", 9);    // the season does not count here
    awards.getPlayersOfTheWeek();
    EXPECT_TRUE(awards.awardWinners.empty());
}

TEST_F(WeeklyAwards, OnePlayerCanSweepOffenseAndSpecialTeams)
{
    addPlayer("BamaHB", Pos::HB, "BAMA");
    // The rushing touchdowns win offense and the kick return wins special teams. With nobody else
    // in the league he takes both twice, for the SEC and for the league.
    lastGame("BamaHB").updateStat("rushing", "td", 2);
    lastGame("BamaHB").updateStat("kickReturn", "td", 1);
    awards.getPlayersOfTheWeek();

    const std::vector<std::shared_ptr<Award>>& won = player("BamaHB").awards;
    ASSERT_EQ(won.size(), 4u);
    // His awards are kept in the order given: conference before league, and offense before special
    // teams within each.
    const int expected[][2] = {{CONF_WEEKLY, OFF}, {CONF_WEEKLY, ST}, {LEAGUE_WEEKLY, OFF}, {LEAGUE_WEEKLY, ST}};
    for (std::size_t k = 0; k < won.size(); ++k) {
        EXPECT_EQ(won[k]->type, expected[k][0]) << k;
        EXPECT_EQ(won[k]->awardID, expected[k][1]) << k;
    }
    EXPECT_EQ(won[0]->conference, "SEC");
    EXPECT_EQ(won[2]->conference, "");
}

// Seven league players with season scores 1..7 times six rushing touchdowns, a stronger
// lower-division passer and a stronger free agent who do not count.
class MVPRace : public WeeklyAwards {
protected:
    // Back07 leads with seven touchdowns and Back01 trails with one. The two passers have 20 each,
    // so either would head the race if a lower-division player or one without a team were let in.
    MVPRace()
    {
        const char* teams[] = {"BAMA", "UGA", "CLEM", "ND", "BAMA", "UGA", "CLEM"};
        for (int k = 0; k < 7; ++k) {
            const std::string uid = "Back0" + std::to_string(k + 1);
            addPlayer(uid, Pos::HB, teams[k]);
            season(uid).updateStat("rushing", "td", static_cast<float>(k + 1));
        }
        addPlayer("LowQB1", Pos::QB, "FCS1");
        season("LowQB1").updateStat("passing", "td", 20);
        addPlayer("FreeQB", Pos::QB, "");
        season("FreeQB").updateStat("passing", "td", 20);
    }

    const std::vector<std::string> topFive{"Back07", "Back06", "Back05", "Back04", "Back03"};
};

TEST_F(MVPRace, FiveCandidatesThroughWeek14AndOnlyTheLeaderAfter)
{
    struct Case {
        int week;
        std::vector<std::string> race;
    };
    // Weeks 0, -1 and -4 behave like the weeks up to 14, while -5 goes with 15 to 17, so the sign
    // of the week alone does not decide the length.
    const Case cases[] = {
        {1, topFive},  {14, topFive}, {0, topFive},  {-4, topFive},     {-1, topFive},
        {15, {"Back07"}}, {16, {"Back07"}}, {17, {"Back07"}}, {-5, {"Back07"}},
    };
    for (const Case& c : cases) {
        gm.gameInfo->updateWeek(c.week, 2019);
        awards.updateMVP();
        EXPECT_EQ(awards.mvpCandidates, c.race) << "week " << c.week;
    }
    ASSERT_EQ(awards.getMVPCandidates().size(), 1u);
    EXPECT_EQ(awards.getMVPCandidates()[0], &player("Back07"));
}

TEST_F(MVPRace, FewerScorersThanPlacesMakeAShortRace)
{
    // Back07 now has no season sheet at all, while the other four keep one that scores zero.
    // Neither kind may fill a place, which leaves Back06 and Back05.
    gm.statManager->seasonStats.erase("Back07");
    for (const char* uid : {"Back01", "Back02", "Back03", "Back04"}) {
        season(uid).rushing->td = 0;
    }
    awards.updateMVP();
    EXPECT_EQ(awards.mvpCandidates, (std::vector<std::string>{"Back06", "Back05"}));
}

TEST_F(MVPRace, BeforeTheFirstGameTheRaceIsEmpty)
{
    gm.statManager->clearSeasons();
    // The leftover candidate shows that updateMVP rebuilds the list and does not keep the old one
    // when nobody qualifies.
    awards.mvpCandidates = {"Back01"};
    awards.updateMVP();
    EXPECT_TRUE(awards.mvpCandidates.empty());
}

TEST_F(MVPRace, OnceTheMVPIsNamedTheRaceListsOnlyHim)
{
    gm.gameInfo->updateWeek(15, 2019);
    // Id 0 is the MVP award. Back02 is far behind Back07 in touchdowns, so finding him alone
    // proves that the award decides here and not the scores.
    awards.addLeagueYearly(0, "Back02");
    for (const int week : {15, 16, 17, -5, -2}) {
        gm.gameInfo->updateWeek(week, 2019);
        awards.updateMVP();
        EXPECT_EQ(awards.mvpCandidates, std::vector<std::string>{"Back02"}) << "week " << week;
    }
    gm.gameInfo->updateWeek(3, 2020); // a new season: last season's MVP no longer counts
    awards.updateMVP();
    EXPECT_EQ(awards.mvpCandidates, topFive);
}

} // namespace
} // namespace gd
