/*
 * Checks how teams are ranked before and during a season, who makes the top 25, and how results
 * move prestige. addTeam registers a team and also lists it in its conference, because the league
 * and lower-division lookups go by the conference member lists. A test then calls initialRank or
 * updateRanks on the registry and reads ranks and Elo back from the same Team objects. initialRank
 * orders by overall and hands out Elo, while updateRanks orders by the Elo already held.
 */
#include "league/Conference.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

// A league of three conferences and the independents, plus a lower-division conference.
class TeamRanksTest : public testing::Test {
protected:
    TeamRanksTest()
    {
        EXPECT_TRUE(gm().conferenceManager->loadConferences(
            {"Atlantic,ATL,B,,8,1,0", "Big West,BWC,B,,8,1,0", "Southern,SOU,B-,,8,1,0",
             "Independents,IND,C,,0,0,0", "Big Sky,BSC,D,,8,0,1"}));
    }

    GameManager& gm() { return game.gm(); }
    TeamManager& teams() { return *gm().teamManager; }

    // Registers a team with that overall and makes it a member of the conference.
    Team& addTeam(const std::string& conference, int overall)
    {
        auto team = std::make_unique<Team>();
        const std::string number = std::to_string(teams().allTeams.size());
        // Pads the registry size to five digits, so the eighth team gets T00007 and A7. Names stay
        // unique as long as no team is removed in between, and the padding works for numbers of up
        // to five digits.
        team->uid = "T" + std::string(5 - number.size(), '0') + number;
        team->abbreviation = "A" + number;
        team->conference = conference;
        team->overall = overall;
        // Taken before the move: ownership goes to the registry, but the Team stays at its heap
        // address, so callers can keep the reference.
        Team& registered = *team;
        EXPECT_TRUE(teams().addTeam(std::move(team)));
        gm().conferenceManager->getConference(conference)->teams.insert({registered.uid, 0});
        return registered;
    }

    // 130 league teams spread over the four league groups, with overalls 20..149 in a
    // scrambled registry order, and three lower-division teams.
    void buildFullLeague()
    {
        const char* groups[] = {"ATL", "BWC", "SOU", "IND"};
        for (int k = 0; k < 130; ++k) {
            // 37 and 130 share no factor, so k * 37 % 130 hits each value from 0 to 129 once and
            // no two overalls tie. The first four are 20, 57, 94 and 131.
            addTeam(groups[k % 4], 20 + (k * 37) % 130);
        }
        addTeam("BSC", 40);
        addTeam("BSC", 90); // better than many league teams, still ranked after all of them
        addTeam("BSC", 60);
    }

    // League teams by overall, best first (overalls are distinct).
    std::vector<Team*> leagueByOverall()
    {
        std::vector<Team*> league = teams().getTeams(teams().getNonFCS());
        std::sort(league.begin(), league.end(),
                  [](const Team* a, const Team* b) { return a->overall > b->overall; });
        return league;
    }

    test::TestGame game;
};

TEST(TeamRank, SetRankKeepsThePreviousRank)
{
    Team team;
    team.setRank(12);
    EXPECT_EQ(team.nationalRank, 12);
    EXPECT_EQ(team.lastNationalRank, 0);
    team.setRank(7);
    EXPECT_EQ(team.nationalRank, 7);
    EXPECT_EQ(team.lastNationalRank, 12);
    team.setElo(1622);
    EXPECT_EQ(team.eloRank, 1622);
}

TEST_F(TeamRanksTest, FirstRankingSpreadsEloFrom1750DownTo1253Over130Teams)
{
    buildFullLeague();
    teams().initialRank();

    const std::vector<Team*> league = leagueByOverall();
    ASSERT_EQ(league.size(), 130u);
    for (std::size_t i = 0; i < league.size(); ++i) {
        EXPECT_EQ(league[i]->nationalRank, static_cast<int>(i) + 1) << "overall " << league[i]->overall;
    }
    // Elo falls by 500 / 130, about 3.846, per place and loses its fraction: the second team's
    // 1746.15 becomes 1746 and the last one's 1253.85 becomes 1253. That is why neighbours differ
    // by 3 or 4.
    EXPECT_EQ(league[0]->eloRank, 1750);
    EXPECT_EQ(league[1]->eloRank, 1746);
    EXPECT_EQ(league[2]->eloRank, 1742);
    EXPECT_EQ(league[3]->eloRank, 1738);
    EXPECT_EQ(league[128]->eloRank, 1257);
    EXPECT_EQ(league[129]->eloRank, 1253);
    for (std::size_t i = 1; i < league.size(); ++i) {
        const int drop = league[i - 1]->eloRank - league[i]->eloRank;
        EXPECT_TRUE(drop == 3 || drop == 4) << "between ranks " << i << " and " << i + 1;
    }
}

TEST_F(TeamRanksTest, LowerDivisionRanksFollowTheLeagueAtElo1250)
{
    buildFullLeague();
    teams().initialRank();

    std::vector<Team*> lower = teams().getTeams(teams().getFCS());
    ASSERT_EQ(lower.size(), 3u);
    // Follows the order in which the teams were added: 90 is best and takes 131, right after the
    // 130 league teams, then come 60 and 40.
    const int expectedRank[] = {133, 131, 132}; // overalls 40, 90, 60
    for (std::size_t j = 0; j < lower.size(); ++j) {
        EXPECT_EQ(lower[j]->nationalRank, expectedRank[j]);
        EXPECT_EQ(lower[j]->eloRank, 1250);
    }
}

TEST_F(TeamRanksTest, TwoTeamLeagueGets1750And1500)
{
    // The step is 500 over the number of league teams, so these two stand 250 apart. The weaker
    // one is added first, so registry order would give the wrong ranks.
    Team& weaker = addTeam("ATL", 70);
    Team& stronger = addTeam("IND", 80);
    teams().initialRank();
    EXPECT_EQ(stronger.eloRank, 1750);
    EXPECT_EQ(stronger.nationalRank, 1);
    EXPECT_EQ(weaker.eloRank, 1500);
    EXPECT_EQ(weaker.nationalRank, 2);
}

TEST_F(TeamRanksTest, EqualOverallsStillGetEveryRankOnce)
{
    for (int k = 0; k < 5; ++k) {
        addTeam(k < 3 ? "ATL" : "SOU", 75);
    }
    teams().initialRank();
    // Multisets keep duplicates, so a rank given twice or left out shows up. Which of the equal
    // teams gets which place is left open.
    std::multiset<int> ranks;
    std::multiset<int> elos;
    for (const auto& entry : teams().allTeams) {
        ranks.insert(entry.second->nationalRank);
        elos.insert(entry.second->eloRank);
    }
    EXPECT_EQ(ranks, (std::multiset<int>{1, 2, 3, 4, 5}));
    // -250 / 2.5 = 100 points per place.
    EXPECT_EQ(elos, (std::multiset<int>{1750, 1650, 1550, 1450, 1350}));
}

TEST_F(TeamRanksTest, NewSeasonRankingRemembersLastSeasonsRank)
{
    Team& champion = addTeam("ATL", 60);
    Team& rival = addTeam("ATL", 90);
    champion.setRank(1);
    rival.setRank(9);
    teams().initialRank();
    EXPECT_EQ(rival.nationalRank, 1);
    EXPECT_EQ(rival.lastNationalRank, 9);
    EXPECT_EQ(champion.nationalRank, 2);
    EXPECT_EQ(champion.lastNationalRank, 1);
}

TEST_F(TeamRanksTest, WeeklyRankingFollowsEloAndLeavesLowerDivisionAlone)
{
    struct Row {
        const char* conference;
        int elo;
        int startRank;
        int expectedRank;
    };
    const Row rows[] = {
        {"ATL", 1510, 1, 3}, {"BWC", 1720, 2, 1}, {"IND", 1300, 3, 4},
        {"SOU", 1600, 4, 2}, {"BSC", 1900, 5, 5}, // a lower-division team above everyone by Elo
    };
    std::vector<Team*> built;
    for (const Row& row : rows) {
        // All overalls are 70, so the expected order can come only from Elo: 1720, 1600, 1510,
        // 1300.
        Team& team = addTeam(row.conference, 70);
        team.setElo(row.elo);
        team.setRank(row.startRank);
        built.push_back(&team);
    }
    teams().updateRanks();
    for (std::size_t k = 0; k < built.size(); ++k) {
        SCOPED_TRACE(rows[k].conference);
        EXPECT_EQ(built[k]->nationalRank, rows[k].expectedRank);
        // setRank(5) on a new team left 0 as its last rank. Ranking it again would have put 5
        // here, so 0 shows that the lower-division team was skipped.
        EXPECT_EQ(built[k]->lastNationalRank, rows[k].conference == std::string("BSC") ? 0 : rows[k].startRank);
        EXPECT_EQ(built[k]->eloRank, rows[k].elo);
    }
}

TEST_F(TeamRanksTest, Top25AfterTheFirstRankingIsTheBest25ByOverall)
{
    buildFullLeague();
    teams().initialRank();
    const std::vector<Team*> league = leagueByOverall();
    std::vector<std::string> best;
    for (std::size_t i = 0; i < 25; ++i) {
        best.push_back(league[i]->uid);
    }
    EXPECT_EQ(teams().getTop25(), best);
}

TEST_F(TeamRanksTest, Top25LeavesOutUnrankedTeams)
{
    Team& ranked = addTeam("ATL", 70);
    Team& unranked = addTeam("SOU", 70); // never ranked: nationalRank 0
    Team& outside = addTeam("BWC", 70);
    // 25 and 26 sit on both sides of the limit. Since 0 means unranked, a plain test for a rank of
    // 25 or less would let the unranked team in.
    ranked.setRank(25);
    outside.setRank(26);
    EXPECT_EQ(unranked.nationalRank, 0);
    EXPECT_EQ(teams().getTop25(), std::vector<std::string>{ranked.uid});
}

TEST(TeamPrestige, ChangesByResultAndPrestigeLetter)
{
    struct Row {
        float start;
        int reason;
        float expected;
        const char* what;
    };
    // The size of a change depends on the reason and the letter: a win adds 0.2 to an F, 0.05 to a
    // B and 0.025 to an A. The row at 89.99 shows where the letter changes, since an A would end
    // at 90.015 and not at 90.04. The upper limit of 99 is applied even when the reason is
    // unknown.
    const Row rows[] = {
        {88.5f, 2, 88.6f, "B+ wins a rivalry game"},
        {98.95f, 8, 99.0f, "A+ national champion is capped"},
        {95.0f, 5, 94.9f, "A loses a bowl"},
        {85.0f, 5, 85.1f, "B loses a bowl and still gains"},
        {95.0f, 0, 95.025f, "A wins a game"},
        {85.0f, 1, 84.9f, "B loses a game"},
        {75.0f, 1, 74.925f, "C loses a game"},
        {65.0f, 3, 64.9f, "D loses a rivalry game"},
        {50.0f, 0, 50.2f, "F wins a game"},
        {50.0f, 9, 54.0f, "F loses the national championship"},
        {75.0f, 6, 75.75f, "C wins the conference title game"},
        {65.0f, 7, 65.75f, "D loses the conference title game"},
        {85.0f, 4, 85.25f, "B wins a bowl"},
        {89.99f, 0, 90.04f, "89.99 is still a B+: the fraction is dropped"},
        {59.9f, 0, 60.1f, "59.9 is still an F"},
        {60.0f, 0, 60.1f, "60 is a D-"},
        {-3.0f, 1, -3.2f, "no floor below zero"},
        {70.0f, 10, 70.0f, "an unknown reason changes nothing"},
        {70.0f, -1, 70.0f, "a negative reason changes nothing"},
        {100.0f, 42, 99.0f, "but the cap still applies"},
        {98.99f, 4, 99.0f, "A+ bowl win reaches the cap"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Team team;
        team.programPrestige = row.start;
        team.updatePrestige(row.reason);
        EXPECT_FLOAT_EQ(team.programPrestige, row.expected);
    }
}

} // namespace
} // namespace gd
