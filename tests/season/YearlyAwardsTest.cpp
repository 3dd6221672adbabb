/*
 * Tests the awards given at the end of a season: players of the year, the two all-conference and
 * all-national teams, and the MVP. The helpers give SEC players season lines that fall with rank,
 * so the digits at the end of an id tell where he should finish. A test then runs
 * assignYearlyAwards, or getPlayersOfTheYear when the MVP does not matter, and collects the
 * winners by type, id and conference. Players and statistics must be in place before the awards
 * run.
 */
#include "season/AwardLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace gd {
namespace {

// League and conference ids overlap, so an id means nothing without its type: 3 is the special
// teams player of the year for the league, but the first all-conference team for a conference.
constexpr int LEAGUE = Award::LEAGUE_YEARLY, CONF = Award::CONF_YEARLY;
// League ids.
constexpr int MVP = 0, OFF_POTY = 1, DEF_POTY = 2, ST_POTY = 3, ALL_AMERICAN_1 = 4,
              ALL_AMERICAN_2 = 5, QB_OF_THE_YEAR = 6, LB_OF_THE_YEAR = 12, K_OF_THE_YEAR = 15,
              P_OF_THE_YEAR = 16;
// Conference ids.
constexpr int CONF_OFF = 0, CONF_DEF = 1, CONF_ST = 2, ALL_CONF_1 = 3, ALL_CONF_2 = 4;

// The SEC (two teams, conference games), an independent (ND) and a lower-division team
// (FCS1); the season's last regular and championship games are done: week 15 of 2019.
class YearlyAwards : public test::AwardLeague {
protected:
    YearlyAwards()
    {
        addConference("SEC", 8);
        addConference("IND", 0);
        addConference("LOW", 8, true);
        addTeam("BAMA", "SEC");
        addTeam("UGA", "SEC");
        addTeam("ND", "IND");
        addTeam("FCS1", "LOW");
        gm.gameInfo->updateWeek(15, 2019);
    }

    // `count` SEC players at a position, "Sec" + code + rank ("SecOL01" the best), with
    // season statistics that rank them in that order; alternately on the two teams.
    void addRanked(Pos position, int count)
    {
        const std::string code = PlayerHelper::positionString(position);
        for (int rank = 1; rank <= count; ++rank) {
            // ranks builds the expected ids in the same format, so the two must change together.
            const std::string uid = "Sec" + code + (rank < 10 ? "0" : "") + std::to_string(rank);
            addPlayer(uid, position, rank % 2 ? "BAMA" : "UGA");
            // The best gets count and the last still gets 1, not 0: of five backs, SecHB01 has 5
            // touchdowns and SecHB05 has 1.
            giveStats(uid, position, static_cast<float>(count + 1 - rank));
        }
    }

    // Season statistics worth more the higher `value` is, in his position's own terms.
    void giveStats(const std::string& uid, Pos position, float value)
    {
        PlayerStat& line = season(uid);
        switch (position) {
        // Ten times the value keeps the best passer ahead of the other positions, so SecQB01 is
        // the expected MVP of a full league: 30 touchdowns against the best back's 5.
        case Pos::QB: line.updateStat("passing", "td", 10 * value); break;
        case Pos::HB: line.updateStat("rushing", "td", value); break;
        case Pos::WR: line.updateStat("receiving", "td", value); break;
        case Pos::TE: line.updateStat("receiving", "rec", value); break;
        case Pos::OL: line.updateStat("blocking", "pancake", value); break;
        case Pos::K: line.updateStat("kicking", "made50Plus", value); break;
        case Pos::P:
            // Punts and net yards are the same for each punter, so only in20 separates them.
            line.updateStat("punting", "punts", 1);
            line.updateStat("punting", "net", 45);
            line.updateStat("punting", "in20", value);
            break;
        // Defensive linemen, linebackers, cornerbacks and safeties are all ranked by
        // interceptions, so the largest group holds the best defender: nine linemen against seven
        // linebackers.
        default: line.updateStat("defense", "int", value); break;
        }
    }

    // The SEC's ranked players of a position from rank `from` to `to`, sorted.
    static std::vector<std::string> ranks(const char* code, int from, int to)
    {
        std::vector<std::string> uids;
        for (int rank = from; rank <= to; ++rank) {
            uids.push_back(std::string("Sec") + code + (rank < 10 ? "0" : "") + std::to_string(rank));
        }
        // Sorted like the result of winnersAt, so the two compare equal whatever order the awards
        // were given in.
        std::sort(uids.begin(), uids.end());
        return uids;
    }

    // The winners of an award whose uid starts with `prefix` ("SecOL"), sorted.
    std::vector<std::string> winnersAt(int type, int id, const std::string& conference,
                                       const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& uid : winners(type, id, conference)) {
            // The prefix works as a position filter because the ids are Sec plus the position
            // code, and no code in use is the start of another.
            if (uid.starts_with(prefix)) {
                found.push_back(uid);
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Position of a winner's first award among all winners (awardWinners order).
    std::ptrdiff_t firstAwardedAt(const std::string& uid)
    {
        // The -1 is below each real position, so a less-than comparison means something only for
        // players who have won an award.
        const auto it = awards.awardWinners.find(uid);
        return it == awards.awardWinners.end() ? -1 : std::distance(awards.awardWinners.begin(), it);
    }

    // Every position with twice its team size plus one player.
    void fillEveryPosition()
    {
        addRanked(Pos::QB, 3);
        addRanked(Pos::HB, 5);
        addRanked(Pos::WR, 5);
        addRanked(Pos::TE, 3);
        addRanked(Pos::OL, 11);
        addRanked(Pos::DL, 9);
        addRanked(Pos::LB, 7);
        addRanked(Pos::CB, 5);
        addRanked(Pos::S, 5);
        addRanked(Pos::K, 3);
        addRanked(Pos::P, 3);
    }
};

TEST_F(YearlyAwards, AllStarTeamsHoldTheirSizesAndSecondTeamsStartWhereFirstTeamsEnd)
{
    fillEveryPosition();
    awards.assignYearlyAwards();

    struct Group {
        const char* code;
        int size;
    };
    // The sizes add up to 24, the team total checked after the loop.
    const Group groups[] = {{"QB", 1}, {"HB", 2}, {"WR", 2}, {"TE", 1}, {"OL", 5}, {"DL", 4},
                            {"LB", 3}, {"CB", 2}, {"S", 2},  {"K", 1},  {"P", 1}};
    for (const Group& g : groups) {
        const std::string prefix = std::string("Sec") + g.code;
        const std::vector<std::string> first = ranks(g.code, 1, g.size);
        // For linebackers, size 3, the first team is ranks 1 to 3, the second is 4 to 6, and rank
        // 7 is left out.
        const std::vector<std::string> second = ranks(g.code, g.size + 1, 2 * g.size);
        EXPECT_EQ(winnersAt(CONF, ALL_CONF_1, "SEC", prefix), first) << g.code;
        EXPECT_EQ(winnersAt(CONF, ALL_CONF_2, "SEC", prefix), second) << g.code;
        // The SEC is the whole league here, so the all-national teams are the same.
        EXPECT_EQ(winnersAt(LEAGUE, ALL_AMERICAN_1, "", prefix), first) << g.code;
        EXPECT_EQ(winnersAt(LEAGUE, ALL_AMERICAN_2, "", prefix), second) << g.code;
        // The last of each group makes no team.
        const std::string last = ranks(g.code, 2 * g.size + 1, 2 * g.size + 1)[0];
        EXPECT_TRUE(player(last).awards.empty()) << last;
    }
    EXPECT_EQ(winners(CONF, ALL_CONF_1, "SEC").size(), 24u);
    EXPECT_EQ(winners(CONF, ALL_CONF_2, "SEC").size(), 24u);
    EXPECT_EQ(winners(LEAGUE, ALL_AMERICAN_1).size(), 24u);
    EXPECT_EQ(winners(LEAGUE, ALL_AMERICAN_2).size(), 24u);
}

TEST_F(YearlyAwards, PlayersOfTheYearAreTheBestAtEachTypeWithIdsKBeforeP)
{
    fillEveryPosition();
    awards.assignYearlyAwards();

    EXPECT_EQ(winners(LEAGUE, MVP), std::vector<std::string>{"SecQB01"});
    EXPECT_EQ(winners(LEAGUE, OFF_POTY), std::vector<std::string>{"SecQB01"});
    EXPECT_EQ(winners(LEAGUE, DEF_POTY), std::vector<std::string>{"SecDL01"}); // nine picks
    EXPECT_EQ(winners(LEAGUE, ST_POTY), std::vector<std::string>{"SecP01"});   // 19 to the kicker's 15
    EXPECT_EQ(winners(CONF, CONF_OFF, "SEC"), std::vector<std::string>{"SecQB01"});
    EXPECT_EQ(winners(CONF, CONF_DEF, "SEC"), std::vector<std::string>{"SecDL01"});
    EXPECT_EQ(winners(CONF, CONF_ST, "SEC"), std::vector<std::string>{"SecP01"});
    const char* byPosition[] = {"SecQB01", "SecHB01", "SecWR01", "SecTE01", "SecOL01", "SecDL01",
                                "SecLB01", "SecCB01", "SecS01",  "SecK01",  "SecP01"};
    // The position awards have consecutive ids from 6 to 16 in the order of byPosition, so k = 9
    // is the kicker at 15 and k = 10 the punter at 16.
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(winners(LEAGUE, QB_OF_THE_YEAR + k), std::vector<std::string>{byPosition[k]})
            << AwardManager::leagueYearly[static_cast<std::size_t>(QB_OF_THE_YEAR + k)];
    }
    EXPECT_EQ(winners(LEAGUE, K_OF_THE_YEAR), std::vector<std::string>{"SecK01"});
    EXPECT_EQ(winners(LEAGUE, P_OF_THE_YEAR), std::vector<std::string>{"SecP01"});
    EXPECT_TRUE(winners(LEAGUE, 17).empty()) << "nobody returned a kick";
}

TEST_F(YearlyAwards, AwardsAreGivenMVPFirstThenConferenceThenLeagueThenAllNational)
{
    fillEveryPosition();
    awards.assignYearlyAwards();

    const std::vector<std::shared_ptr<Award>>& won = player("SecQB01").awards;
    // A player who wins at each stage shows the order of the whole run, since his awards are kept
    // in the order given.
    const int expected[][2] = {{LEAGUE, MVP},      {CONF, CONF_OFF},         {CONF, ALL_CONF_1},
                               {LEAGUE, OFF_POTY}, {LEAGUE, QB_OF_THE_YEAR}, {LEAGUE, ALL_AMERICAN_1}};
    ASSERT_EQ(won.size(), 6u);
    for (std::size_t k = 0; k < won.size(); ++k) {
        EXPECT_EQ(won[k]->type, expected[k][0]) << k;
        EXPECT_EQ(won[k]->awardID, expected[k][1]) << k;
        EXPECT_EQ(won[k]->season, 2019);
        // Yearly awards carry no week: -1 stands there although the calendar is at week 15.
        EXPECT_EQ(won[k]->week, -1);
    }
    EXPECT_EQ(awards.awardWinners.begin()->first, "SecQB01");
}

TEST_F(YearlyAwards, AllStarTeamsTakeThePunterBeforeTheKicker)
{
    fillEveryPosition();
    awards.assignYearlyAwards();
    // Neither runner-up has an earlier award: his second-team place is his first.
    ASSERT_EQ(player("SecP02").awards.front()->awardID, ALL_CONF_2);
    ASSERT_EQ(player("SecK02").awards.front()->awardID, ALL_CONF_2);
    EXPECT_LT(firstAwardedAt("SecP02"), firstAwardedAt("SecK02"));
    // Safeties have two first-team places, so SecS02 is already honoured there, while the second
    // punter and kicker have to wait for the second team.
    EXPECT_LT(firstAwardedAt("SecS02"), firstAwardedAt("SecP02"));
}

TEST_F(YearlyAwards, ShortPositionListsGiveShortTeams)
{
    // Three offensive linemen do not fill five places, so all go to the first team and none is
    // held back for the second. The six defensive linemen split four and two, which makes 3 + 4 =
    // 7 first-team places.
    addRanked(Pos::OL, 3);
    addRanked(Pos::DL, 6);
    awards.getPlayersOfTheYear();
    EXPECT_EQ(winnersAt(CONF, ALL_CONF_1, "SEC", "SecOL"), ranks("OL", 1, 3));
    EXPECT_TRUE(winnersAt(CONF, ALL_CONF_2, "SEC", "SecOL").empty());
    EXPECT_EQ(winnersAt(CONF, ALL_CONF_1, "SEC", "SecDL"), ranks("DL", 1, 4));
    EXPECT_EQ(winnersAt(CONF, ALL_CONF_2, "SEC", "SecDL"), ranks("DL", 5, 6));
    EXPECT_EQ(winners(CONF, ALL_CONF_1, "SEC").size(), 7u);
}

TEST_F(YearlyAwards, AConferenceWithoutConferenceGamesGetsNoConferenceAwards)
{
    fillEveryPosition();
    addPlayer("NdQB01", Pos::QB, "ND");
    giveStats("NdQB01", Pos::QB, 10); // 100 touchdowns: the nation's best
    addPlayer("LowQB1", Pos::QB, "FCS1");
    giveStats("LowQB1", Pos::QB, 50); // lower division: never honoured
    awards.assignYearlyAwards();

    EXPECT_EQ(winners(LEAGUE, MVP), std::vector<std::string>{"NdQB01"});
    EXPECT_EQ(winners(LEAGUE, QB_OF_THE_YEAR), std::vector<std::string>{"NdQB01"});
    EXPECT_EQ(winnersAt(LEAGUE, ALL_AMERICAN_1, "", "NdQB"), std::vector<std::string>{"NdQB01"});
    // The independent takes the only first-team place at quarterback, which moves SecQB01 with his
    // 30 touchdowns to the national second team while he stays first in the SEC.
    EXPECT_EQ(winnersAt(LEAGUE, ALL_AMERICAN_2, "", "SecQB"), std::vector<std::string>{"SecQB01"});
    for (int id = 0; id < 5; ++id) {
        EXPECT_TRUE(winners(CONF, id, "IND").empty()) << id;
    }
    EXPECT_EQ(winnersAt(CONF, ALL_CONF_1, "SEC", "SecQB"), std::vector<std::string>{"SecQB01"})
        << "the SEC's own teams are unaffected";
    EXPECT_FALSE(awards.awardWinners.contains("LowQB1"));
}

TEST_F(YearlyAwards, PositionListsHoldOnlyThatPositionButKickersCanBeAnyone)
{
    addPlayer("SecQB01", Pos::QB, "BAMA");
    // His five interceptions beat the linebacker's one for the open defensive award, but the
    // linebacker award takes linebackers only, so SecLB01 still wins that.
    season("SecQB01").updateStat("defense", "int", 5); // a quarterback's trick-play picks
    addPlayer("SecLB01", Pos::LB, "UGA");
    season("SecLB01").updateStat("defense", "int", 1);
    addPlayer("SecWR01", Pos::WR, "BAMA");
    season("SecWR01").updateStat("kicking", "made40to49", 2); // the receiver who kicks
    awards.getPlayersOfTheYear();

    EXPECT_EQ(winners(LEAGUE, DEF_POTY), std::vector<std::string>{"SecQB01"}) << "open to all";
    EXPECT_EQ(winners(LEAGUE, QB_OF_THE_YEAR), std::vector<std::string>{}) << "he threw nothing";
    EXPECT_EQ(winners(LEAGUE, LB_OF_THE_YEAR), std::vector<std::string>{"SecLB01"});
    EXPECT_EQ(winners(LEAGUE, K_OF_THE_YEAR), std::vector<std::string>{"SecWR01"});
    // The receiver is on the team as its kicker: he has no catches that could place him at his own
    // position.
    EXPECT_EQ(winnersAt(CONF, ALL_CONF_1, "SEC", "Sec"), (std::vector<std::string>{"SecLB01", "SecWR01"}));
}

TEST_F(YearlyAwards, ExactlyOneMVPASeason)
{
    fillEveryPosition();
    awards.assignYearlyAwards();
    // Naming the MVP also cuts the race down to him.
    EXPECT_EQ(awards.mvpCandidates, std::vector<std::string>{"SecQB01"});
    awards.assignYearlyAwards(); // run again: no second MVP
    EXPECT_EQ(winners(LEAGUE, MVP), std::vector<std::string>{"SecQB01"});
    EXPECT_EQ(player("SecQB01").awards.front()->awardID, MVP);
}

TEST_F(YearlyAwards, ASeasonWithoutScoresNamesNobody)
{
    // He is registered and on a team but has no statistics, and that leaves each award without a
    // winner.
    addPlayer("SecQB01", Pos::QB, "BAMA");
    awards.assignYearlyAwards();
    EXPECT_TRUE(awards.mvpCandidates.empty());
    EXPECT_TRUE(awards.awardWinners.empty());
}

} // namespace
} // namespace gd
