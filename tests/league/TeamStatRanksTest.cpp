/*
 * Checks how season totals become ranks for ten team statistics, and how points are rebuilt from
 * played games. Each test registers teams, fills their teamStats directly or through play, and
 * calls a static function of TeamStatsManager that writes its results back into the same
 * teamStats. Ranking sorts by the value per game or, for turnover margin and streak, by the total.
 * Equal values per game go by nationalRank, so that has to be set first. updatePoints handles one
 * team, and loadedTeamStats recomputes the points before it ranks.
 */
#include "league/TeamStatsManager.h"

#include "core/GameInfo.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

// The ten ranked statistics: season total, rank field, better direction, per game or not.
struct Category {
    const char* name;
    int TeamStat::*total;
    int TeamStat::*rank;
    bool higherIsBetter;
    bool perGame;
};
const Category kCategories[] = {
    {"points for", &TeamStat::pf, &TeamStat::pfRank, true, true},
    {"points against", &TeamStat::pa, &TeamStat::paRank, false, true},
    {"passing offense", &TeamStat::offPassYrd, &TeamStat::offPassYrdRank, true, true},
    {"rushing offense", &TeamStat::offRushYrd, &TeamStat::offRushYrdRank, true, true},
    {"total offense", &TeamStat::offYrd, &TeamStat::offYrdRank, true, true},
    {"passing defense", &TeamStat::defPassYrd, &TeamStat::defPassYrdRank, false, true},
    {"rushing defense", &TeamStat::defRushYrd, &TeamStat::defRushYrdRank, false, true},
    {"total defense", &TeamStat::defYrd, &TeamStat::defYrdRank, false, true},
    {"turnover margin", &TeamStat::turnDiff, &TeamStat::turnDiffRank, true, false},
    {"streak", &TeamStat::streak, &TeamStat::streakRank, true, false},
};

class TeamStatRanksTest : public testing::Test {
protected:
    TeamStatRanksTest()
    {
        EXPECT_TRUE(gm().conferenceManager->loadConferences(
            {"Southern,SOU,B,,8,1,0", "Independents,IND,C,,0,0,0", "Big Sky,BSC,D,,8,0,1"}));
        // play() files its games under 2024 by default, so the current season has to match or
        // updatePoints would pass them over.
        gm().gameInfo->season = 2024;
    }

    GameManager& gm() { return game.gm(); }
    TeamManager& teams() { return *gm().teamManager; }

    // A member of the conference with that national rank.
    Team& addTeam(const std::string& conference = "SOU", int nationalRank = 0)
    {
        auto team = std::make_unique<Team>();
        const std::string number = std::to_string(teams().allTeams.size());
        team->uid = "T" + std::string(5 - number.size(), '0') + number;
        team->abbreviation = "S" + number;
        team->conference = conference;
        team->nationalRank = nationalRank;
        Team& registered = *team;
        EXPECT_TRUE(teams().addTeam(std::move(team)));
        gm().conferenceManager->getConference(conference)->teams.insert({registered.uid, 0});
        return registered;
    }

    // A game between the two teams with its final score.
    void play(Team& away, Team& home, int awayScore, int homeScore, int season = 2024)
    {
        // createMatchup gives back a uid, so the game is looked up again to set its score. A score
        // of 0-0 counts as not played.
        const std::string uid = gm().matchupManager->createMatchup(
            away.uid, home.uid, Matchup::MatchupType::Conference, 1, season);
        Matchup* matchup = gm().matchupManager->getMatchup(uid);
        matchup->awayScore = awayScore;
        matchup->homeScore = homeScore;
    }

    test::TestGame game;
};

TEST_F(TeamStatRanksTest, TiesAreDecidedByTheRawSeasonTotal)
{
    // Sorting and sharing use different values: teams are sorted by points per game, then by
    // national rank, but a team shares the rank above it only when the raw totals are equal. In
    // the first scenario 60 in 2 games (30.0) comes before 60 in 3 (20.0), yet both get 1. In the
    // second both average 30.0, but 60 and 90 differ, so the ranks are 2 and 1. After a shared
    // rank the next team gets its position, as in 1, 2, 2, 4.
    struct Entry {
        int games;
        int points;
        int nationalRank;
        int expectedRank;
    };
    struct Scenario {
        const char* what;
        std::vector<Entry> entries;
    };
    const Scenario scenarios[] = {
        {"30.0 a game sorts first but shares the rank of 60 points in 3 games",
         {{2, 60, 5, 1}, {3, 60, 1, 1}}},
        {"equal 30.0 a game goes by national rank and the second keeps his position",
         {{2, 60, 5, 2}, {3, 90, 2, 1}}},
        {"ranks run 1, 2, 2, 4", {{2, 80, 4, 1}, {2, 60, 3, 2}, {2, 60, 2, 2}, {2, 40, 1, 4}}},
        {"teams without a game come last", {{0, 0, 1, 2}, {2, 10, 9, 1}, {0, 0, 2, 2}}},
        {"a shutout offense shares the total of teams without a game",
         {{0, 0, 1, 2}, {2, 0, 9, 2}, {2, 14, 3, 1}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        // The conference keeps its own list of uids, so it is emptied together with the registry.
        // Numbering then starts again at T00000 for each scenario.
        teams().clearTeams();
        gm().conferenceManager->getConference("SOU")->teams.clear();
        std::vector<Team*> built;
        for (const Entry& entry : scenario.entries) {
            Team& team = addTeam("SOU", entry.nationalRank);
            team.teamStats.games = entry.games;
            team.teamStats.pf = entry.points;
            built.push_back(&team);
        }
        TeamStatsManager::updateTeamRankings(gm());
        for (std::size_t k = 0; k < built.size(); ++k) {
            EXPECT_EQ(built[k]->teamStats.pfRank, scenario.entries[k].expectedRank) << "team " << k;
        }
    }
}

TEST_F(TeamStatRanksTest, EachStatisticRanksItsOwnWayIntoItsOwnField)
{
    // Two games for 100 (50.0 a game) against four games for 120 (30.0 a game).
    for (const Category& category : kCategories) {
        SCOPED_TRACE(category.name);
        teams().clearTeams();
        gm().conferenceManager->getConference("SOU")->teams.clear();
        Team& fewer = addTeam("SOU", 2);
        Team& more = addTeam("SOU", 1);
        fewer.teamStats.games = 2;
        fewer.teamStats.*category.total = 100;
        more.teamStats.games = 4;
        more.teamStats.*category.total = 120;
        TeamStatsManager::updateTeamRankings(gm());

        const bool fewerHigher = category.perGame; // 50.0 beats 30.0 per game; 120 beats 100 in total
        // For points against, the first team's 50.0 is higher but lower is better, so the second
        // team leads. For turnover margin 120 beats 100 and higher is better, which gives the same
        // order.
        const bool fewerFirst = fewerHigher == category.higherIsBetter;
        EXPECT_EQ(fewer.teamStats.*category.rank, fewerFirst ? 1 : 2);
        EXPECT_EQ(more.teamStats.*category.rank, fewerFirst ? 2 : 1);
    }
}

TEST_F(TeamStatRanksTest, BeforeAnyGameEveryoneIsFirstExceptInStreak)
{
    const int streaks[] = {3, -2, 0, 1}; // carried over from last season
    std::vector<Team*> built;
    for (int k = 0; k < 4; ++k) {
        Team& team = addTeam(k < 3 ? "SOU" : "IND", k + 1);
        team.teamStats.streak = streaks[k];
        built.push_back(&team);
    }
    TeamStatsManager::updateTeamRankings(gm());
    // The other nine totals are all 0 and share rank 1, while the four streaks differ. Four
    // different ranks for four teams mean that none is shared, across both conferences.
    std::set<int> streakRanks;
    for (const Team* team : built) {
        for (const Category& category : kCategories) {
            if (category.total != &TeamStat::streak) {
                EXPECT_EQ(team->teamStats.*category.rank, 1) << category.name;
            }
        }
        streakRanks.insert(team->teamStats.streakRank);
    }
    EXPECT_EQ(streakRanks, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(TeamStatRanksTest, LowerDivisionTeamsKeepTheirRanks)
{
    Team& league = addTeam("SOU", 1);
    Team& independent = addTeam("IND", 2);
    Team& lower = addTeam("BSC", 3);
    league.teamStats.games = 2;
    league.teamStats.pf = 40;
    independent.teamStats.games = 2;
    independent.teamStats.pf = 30;
    lower.teamStats.games = 2;
    lower.teamStats.pf = 90; // would be first
    // A rank set beforehand tells skipping from ranking: 45.0 a game would make it 1, and a reset
    // would make it 0.
    lower.teamStats.pfRank = 7;
    TeamStatsManager::updateTeamRankings(gm());
    EXPECT_EQ(league.teamStats.pfRank, 1);
    EXPECT_EQ(independent.teamStats.pfRank, 2);
    EXPECT_EQ(lower.teamStats.pfRank, 7);
    EXPECT_EQ(lower.teamStats.paRank, 0);
}

TEST_F(TeamStatRanksTest, PointsCountOnlyThisSeasonsPlayedGames)
{
    Team& us = addTeam();
    Team& them = addTeam();
    // Starting at 999 shows that the sums are rebuilt from zero and not added to the old values.
    us.teamStats.pf = 999;
    us.teamStats.pa = 999;
    us.teamStats.games = 3;
    play(us, them, 21, 14);       // away win
    // Here we are the home side, so our points are homeScore, 3, and the points against us
    // awayScore, 10.
    play(them, us, 10, 3);        // home loss
    play(us, them, 0, 7);         // shut out on the road: played
    play(them, us, 0, 0);         // not played yet
    play(us, them, 50, 0, 2023);  // last season
    us.matchups.push_back("Gone01"); // a uid without a game is passed over

    TeamStatsManager::updatePoints(gm(), us);
    EXPECT_EQ(us.teamStats.pf, 21 + 3 + 0);
    EXPECT_EQ(us.teamStats.pa, 14 + 10 + 7);
    EXPECT_EQ(us.teamStats.games, 3); // nothing but the points changes
}

TEST_F(TeamStatRanksTest, AfterALoadPointsAreRecomputedThenRanked)
{
    Team& first = addTeam("SOU", 2);
    Team& second = addTeam("SOU", 1);
    Team& lower = addTeam("BSC", 3);
    for (Team* team : {&first, &second, &lower}) {
        team->teamStats.games = 1; // the teams line brings the games, not the points
    }
    play(first, second, 35, 17);
    lower.teamStats.pf = 12; // stale points from before the load
    // Points have to be summed before the ranking. Ranked on the zeros they start with, both
    // league teams would share first place.
    TeamStatsManager::loadedTeamStats(gm());

    EXPECT_EQ(first.teamStats.pf, 35);
    EXPECT_EQ(second.teamStats.pa, 35);
    EXPECT_EQ(first.teamStats.pfRank, 1);
    EXPECT_EQ(second.teamStats.pfRank, 2);
    EXPECT_EQ(first.teamStats.pa, 17);
    EXPECT_EQ(first.teamStats.paRank, 1); // fewer points allowed
    EXPECT_EQ(second.teamStats.paRank, 2);
    // The lower-division team has its stale 12 points recomputed to 0 but still gets no rank.
    EXPECT_EQ(lower.teamStats.pf, 0);
    EXPECT_EQ(lower.teamStats.pfRank, 0);
}

} // namespace
} // namespace gd
