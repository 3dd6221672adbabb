/*
 * Builds leagues, lets the matchup manager fill their seasons, and checks the result against the
 * rules of scheduling. Two tests run the whole scheduler, on a generated league over many seeds
 * and on the shipped league, and hand the games to one shared checker. The remaining tests use a
 * small fixture league and place games by hand, so that one rule at a time decides: who may meet,
 * who is free, who hosts, which title games arise and how games are listed. Random choices come
 * from Rand, so a test that depends on a draw seeds it first. Member lists must be rebuilt with
 * fillInTeams after teams change.
 */
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include "ScheduleLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gd {
namespace {

using Type = Matchup::MatchupType;

// The fixture stores this year in gameInfo as well, because some calls, such as
// createConferenceChampionships and getMatchupsByWeek, take no season argument. Games dated
// kSeason - 1 serve as decoys that season filters must skip.
constexpr int kSeason = 2019;

// Under the sanitizers every draw and map lookup is many times slower; a twentieth of the
// seasons still runs every rule of the filling thousands of times.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSeededSeasons = 10;
#else
// Seeds run from 1 to this number, and each seed gets its own season year: seed 1 schedules 2020
// and seed 200 schedules 2219.
constexpr int kSeededSeasons = 200;
#endif

// Checks the rules every built season keeps; failures name the season's seed.
void expectSoundSeason(GameManager& gm, int season)
{
    // Collects two indexes in one walk over the games: the weeks in which each team plays, and the
    // pairs that have met. Both rely on insert reporting false for an element already present,
    // which turns a duplicate into a failure at the game that caused it.
    const TeamManager& teams = *gm.teamManager;
    const ConferenceManager& conferences = *gm.conferenceManager;
    std::map<std::string, std::set<int>> weeks;
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& [uid, game] : gm.matchupManager->matchups) {
        // A game of another season means the caller did not clear the matchups first. The fatal
        // assertion leaves only this function, so a caller that loops must look at HasFailure
        // itself.
        ASSERT_EQ(game->season, season);
        EXPECT_GE(game->week, 1);
        EXPECT_LE(game->week, MatchupManager::REGULAR_SEASON_WEEKS);
        for (const std::string* side : {&game->awayTeam, &game->homeTeam}) {
            EXPECT_TRUE(weeks[*side].insert(game->week).second)
                << *side << " plays twice in week " << game->week;
        }
        // minmax puts the two ids in alphabetical order, so A at B and B at A give the same key
        // and a return game counts as a second meeting.
        EXPECT_TRUE(pairs.insert(std::minmax(game->awayTeam, game->homeTeam)).second)
            << game->awayTeam << " and " << game->homeTeam << " meet twice";
        const Team& away = *teams.getTeamByID(game->awayTeam);
        const Team& home = *teams.getTeamByID(game->homeTeam);
        const Conference& awayConference = *conferences.getConference(away.conference);
        const Conference& homeConference = *conferences.getConference(home.conference);
        EXPECT_FALSE(awayConference.fcs && homeConference.fcs) << "two lower-division teams meet";
        // Out-of-conference games between members of one conference are accepted only if that
        // conference plays no conference games, as with independents. Games of other types must
        // stay inside one conference.
        if (game->type == Type::OutOfConference) {
            EXPECT_FALSE(away.conference == home.conference && awayConference.conferenceGames > 0)
                << away.uid << " and " << home.uid << " are conference mates";
        } else {
            EXPECT_EQ(away.conference, home.conference);
        }
    }
    // Only teams with at least one game appear in this map, so the loop gives just the upper
    // limit. It is also the only limit checked here for lower-division teams, which missingGames
    // leaves out.
    for (const auto& [uid, played] : weeks) {
        EXPECT_LE(played.size(), 12u) << uid;
    }
    // missingGames adds up the distance from twelve in both directions, so zero means that each
    // team outside the lower division has exactly twelve games. A surplus on one team cannot
    // cancel a gap on another.
    EXPECT_EQ(gm.matchupManager->missingGames(season, false), 0);
}

// Runs one league through many seeds, so the rules are tested against many different draws while a
// failing season can be repeated from its seed alone.
TEST(SeasonSchedule, SeededSeasonsOfADefaultShapedLeagueAreFullAndSound)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    test::addDefaultShapedLeague(gm);
    ASSERT_EQ(gm.teamManager->getNonFCS().size(), 130u);
    ASSERT_EQ(gm.teamManager->getFCS().size(), 16u);
    for (int seed = 1; seed <= kSeededSeasons; ++seed) {
        SCOPED_TRACE("seed " + formatInt(seed));
        // The teams stay and only the games go. Without this the checker would meet the previous
        // seed's games and stop at its season assertion.
        gm.matchupManager->clearMatchups();
        Rand::seed(static_cast<std::uint64_t>(seed));
        const int season = kSeason + seed;
        EXPECT_TRUE(gm.matchupManager->schedule(season));
        expectSoundSeason(gm, season);
        // HasFailure also sees failures recorded inside expectSoundSeason, including the non-fatal
        // ones that did not stop it.
        if (testing::Test::HasFailure()) {
            break; // one season's report is enough
        }
    }
}

// This test does not seed Rand itself, so it may check only what holds for whatever draws come:
// that schedule succeeds and the general rules are kept in three successive seasons.
TEST(SeasonSchedule, TheShippedLeagueGetsAFullSeason)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    pf::LogCapture quiet;
    ASSERT_TRUE(test::loadShippedLeague(gm));
    for (int season = kSeason; season < kSeason + 3; ++season) {
        gm.matchupManager->clearMatchups();
        EXPECT_TRUE(gm.matchupManager->schedule(season));
        expectSoundSeason(gm, season);
    }
}

// A hand-made league for the single rules: two conferences that play conference games
// (one of three, one of two divisions of three), independents and lower-division teams.
class SeasonScheduleTest : public testing::Test {
protected:
    // fillInTeams comes last because it builds the conferences' member lists from the registered
    // teams. Its result is checked with EXPECT because the fatal ASSERT macros return from the
    // function, which a constructor does not permit.
    SeasonScheduleTest()
    {
        gm().gameInfo->season = kSeason;
        // In these rows the fifth field is the number of conference games and the last marks the
        // lower division. Lower and Lower Two differ in the fifth field, 0 against 3, so tests can
        // tell the rule against two lower-division teams from the rule against conference mates.
        test::addConference(gm(), "Alpha,ALP,B,,2,1,0");
        test::addConference(gm(), "Beta,BET,B,North/South,3,1,0");
        test::addConference(gm(), "Independents,IND,C,,0,1,0");
        test::addConference(gm(), "Lower,LOW,F,,0,1,1");
        test::addConference(gm(), "Lower Two,LW2,F,,3,1,1");
        // Teams are named by prefix and index from 0, so this adds ALP0 to ALP2. The fourth
        // argument is the division: BETN teams are in division 0 and BETS teams in division 1.
        test::addTeams(gm(), "ALP", "ALP", 0, 3);
        test::addTeams(gm(), "BETN", "BET", 0, 3);
        test::addTeams(gm(), "BETS", "BET", 1, 3);
        test::addTeams(gm(), "IND", "IND", 0, 16);
        test::addTeams(gm(), "LOW", "LOW", 0, 2);
        test::addTeams(gm(), "LWB", "LW2", 0, 3);
        EXPECT_TRUE(gm().conferenceManager->fillInTeams());
    }

    GameManager& gm() { return game.gm(); }
    MatchupManager& schedule() { return *gm().matchupManager; }
    // The lookup result is dereferenced at once, so the uid must be registered. Tests of unknown
    // teams pass the uid to the manager instead.
    Team& team(const std::string& uid) { return *gm().teamManager->getTeamByID(uid); }

    // Gives the team `count` out-of-conference games against independents IND4.. in weeks
    // 1.. (IND0 to IND3 stay free).
    void fillWeeks(const std::string& uid, int count, int firstWeek = 1)
    {
        for (int k = 0; k < count; ++k) {
            schedule().createMatchup(uid, "IND" + formatInt(4 + k), Type::OutOfConference,
                                     firstWeek + k, kSeason);
        }
    }

    test::TestGame game;
};

// Both prepared games are in week 4 while the table asks about week 5. A refusal for IND0 and IND1
// therefore comes from the pair having met, not from a busy week.
TEST_F(SeasonScheduleTest, WhoMayMeetWhom)
{
    schedule().createMatchup("IND0", "IND1", Type::OutOfConference, 4, kSeason);
    schedule().createMatchup("IND2", "IND3", Type::OutOfConference, 4, kSeason - 1);
    // The fcs field says whether lower-division opponents are allowed on this pass, and allowed is
    // the expected answer.
    struct Case {
        const char* a;
        const char* b;
        bool fcs;
        bool allowed;
        const char* why;
    };
    // Most refusals are asked with fcs true, so the ban on lower-division opponents cannot be what
    // refused them. LOW0 and LOW1 share a conference without conference games, where mates could
    // otherwise meet, so that row isolates the rule against two lower-division teams.
    const Case cases[] = {
        {"ALP0", "ALP0", true, false, "the same team"},
        {"ALP0", "ALP1", true, false, "conference mates"},
        {"BETN0", "BETS0", true, false, "mates across divisions"},
        {"IND4", "IND5", false, true, "independents may meet each other"},
        {"LOW0", "LOW1", true, false, "two lower-division teams"},
        {"LOW0", "LWB0", true, false, "lower-division teams of two conferences"},
        {"LWB0", "LWB1", true, false, "lower-division mates with conference games"},
        {"ALP0", "LOW0", false, false, "lower division not allowed on this pass"},
        {"LOW0", "ALP0", false, false, "either side lower division"},
        {"ALP0", "LOW0", true, true, "lower division allowed"},
        {"ALP0", "BETN0", false, true, "two league conferences"},
        {"IND0", "IND1", false, false, "already meeting this season"},
        {"IND1", "IND0", false, false, "already meeting, either order"},
        {"IND2", "IND3", false, true, "last season's game does not count"},
        {"ALP0", "NOBODY", true, false, "an unknown team"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(schedule().potentialMatchup(c.a, c.b, kSeason, 5, c.fcs), c.allowed) << c.why;
    }
}

TEST_F(SeasonScheduleTest, FreeTeamsHaveFewerThanTwelveGamesAndAnOpenWeek)
{
    // ALP0 plays in weeks 1 to 12. Asking about week 13, which is open, leaves the limit of twelve
    // games as the only reason for it not to be free.
    fillWeeks("ALP0", 12);
    schedule().createMatchup("ALP1", "BETN0", Type::OutOfConference, 3, kSeason);
    schedule().createMatchup("ALP2", "BETN1", Type::OutOfConference, 3, kSeason - 1);
    EXPECT_FALSE(schedule().isFree("ALP0", kSeason, 13)); // twelve games
    EXPECT_FALSE(schedule().isFree("ALP1", kSeason, 3));  // plays that week
    EXPECT_TRUE(schedule().isFree("ALP1", kSeason, 4));
    EXPECT_TRUE(schedule().isFree("ALP2", kSeason, 3)); // last season's game
    EXPECT_FALSE(schedule().isFree("NOBODY", kSeason, 3));
    // ALP0, ALP1 and BETN0 all play in week 3. With the first two gone, ALP2 heads the list, and
    // its game of last season does not hold it back.
    const std::vector<std::string> free = schedule().getFreeTeams(kSeason, 3);
    EXPECT_EQ(std::count(free.begin(), free.end(), "ALP0"), 0);
    EXPECT_EQ(std::count(free.begin(), free.end(), "BETN0"), 0);
    EXPECT_EQ(free.front(), "ALP2"); // registry order
    EXPECT_EQ(schedule().getScheduleSize("ALP0", kSeason), 12);
    EXPECT_EQ(schedule().getScheduleSize("ALP2", kSeason), 0);
}

// LOW0 has no games and could fill the bye of any X team, so only the twelve-game limit keeps the
// scheduler from adding one. An unchanged number of games shows that the limit holds even when an
// opponent and a week are available.
TEST_F(SeasonScheduleTest, TeamsAtTwelveGamesGetNothingMore)
{
    gm().teamManager->clearTeams();
    // Thirteen independents in a round robin: twelve games and one bye each.
    const std::vector<std::string> teams = test::addTeams(gm(), "X", "IND", 0, 13);
    test::addTeam(gm(), "LOW0", "LOW");
    gm().conferenceManager->fillInTeams();
    // The week formula puts no team in two games of one week: for a fixed team, a + b gives a
    // different remainder for each opponent. Team 0 meets teams 1 to 12 in weeks 2 to 13 and rests
    // in week 1; in general team a rests in week 2a % 13 + 1. That makes 78 games.
    for (std::size_t a = 0; a < teams.size(); ++a) {
        for (std::size_t b = a + 1; b < teams.size(); ++b) {
            schedule().createMatchup(teams[a], teams[b], Type::OutOfConference,
                                     static_cast<int>((a + b) % 13) + 1, kSeason);
        }
    }
    const std::size_t before = schedule().matchups.size();
    schedule().scheduleOutOfConference(kSeason);
    EXPECT_EQ(schedule().matchups.size(), before);
    EXPECT_EQ(schedule().missingGames(kSeason, false), 0);
}

TEST_F(SeasonScheduleTest, LowerDivisionOpponentsOnlyOnOddPasses)
{
    // A and B may meet on pass 0; the lower-division S only from pass 1 on. So A-B take the
    // first week of the filling's order, A-S the second (A and S are busy in the first only
    // on pass 1) and B-S the third.
    gm().teamManager->clearTeams();
    test::addTeam(gm(), "A", "IND");
    test::addTeam(gm(), "B", "IND");
    test::addTeam(gm(), "S", "LOW");
    gm().conferenceManager->fillInTeams();
    // Seeding, shuffling a copy of the week list and seeding again reveals the order the scheduler
    // will use. This works only while that shuffle of weeks 1 to 13 remains the first use of Rand
    // in scheduleOutOfConference and starts from the same ascending list.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        schedule().clearMatchups();
        // The filling's first draws are its week order.
        Rand::seed(seed);
        std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        MatchupManager::shuffleList(order);
        Rand::seed(seed);
        schedule().scheduleOutOfConference(kSeason);
        ASSERT_EQ(schedule().matchups.size(), 3u);
        // With three teams a week holds at most one game, and each possible pairing includes S or
        // A, so two lookups find it. An empty set stands for a week without a game and fails the
        // comparisons below.
        const auto teamsOf = [&](int week) {
            const Matchup* game = schedule().getMatchup("S", kSeason, week);
            game = game ? game : schedule().getMatchup("A", kSeason, week);
            return game ? std::set<std::string>{game->awayTeam, game->homeTeam} : std::set<std::string>{};
        };
        EXPECT_EQ(teamsOf(order[0]), (std::set<std::string>{"A", "B"})) << "seed " << seed;
        EXPECT_EQ(teamsOf(order[1]), (std::set<std::string>{"A", "S"})) << "seed " << seed;
        EXPECT_EQ(teamsOf(order[2]), (std::set<std::string>{"B", "S"})) << "seed " << seed;
    }
}

TEST_F(SeasonScheduleTest, MissingGamesLeavesLowerDivisionOut)
{
    gm().teamManager->clearTeams();
    test::addTeams(gm(), "IND", "IND", 0, 14);
    test::addTeams(gm(), "LOW", "LOW", 0, 2);
    gm().conferenceManager->fillInTeams();
    // IND0 plays everyone else: 13 games, one too many. The other 13 have one game each, 11
    // missing apiece. The lower-division teams have none and do not count.
    for (int week = 1; week <= 13; ++week) {
        schedule().createMatchup("IND0", "IND" + formatInt(week), Type::OutOfConference, week, kSeason);
    }
    // The capture starts after the games are made, so it holds what missingGames writes. Passing
    // true makes it log each counted team with its number of games, not the number missing. The
    // total expected is 1 + 143 = 144.
    pf::LogCapture log;
    EXPECT_EQ(schedule().missingGames(kSeason, true), 1 + 13 * 11);
    EXPECT_TRUE(log.contains("IND0: 13"));
    EXPECT_TRUE(log.contains("IND13: 1"));
    EXPECT_FALSE(log.contains("LOW0"));
}

// Hosting is decided in steps: a prestige difference of 20 or more, then the smaller share of home
// games, then a draw. ALP0 has a share of 2/2 and BETN0 of 0/2, so without a large gap BETN0
// hosts.
TEST_F(SeasonScheduleTest, HostByPrestigeGapThenHomeShareThenCoin)
{
    // Two games each so that the home shares are numbers: ALP0 hosted both, BETN0 neither.
    schedule().createMatchup("IND4", "ALP0", Type::OutOfConference, 1, kSeason);
    schedule().createMatchup("IND5", "ALP0", Type::OutOfConference, 2, kSeason);
    schedule().createMatchup("BETN0", "IND6", Type::OutOfConference, 1, kSeason);
    schedule().createMatchup("BETN0", "IND7", Type::OutOfConference, 2, kSeason);
    struct Case {
        float prestige;
        float opponentPrestige;
        bool teamHosts;
        const char* why;
    };
    // The last two rows give BETN0 the home game through the share, not through prestige. In the
    // third row 80.5 - 60.9 is 19.6, which a comparison after rounding would count as 20, giving
    // ALP0 the game.
    const Case cases[] = {
        {81.0f, 61.0f, true, "a gap of 20 gives the stronger program the home game"},
        {61.0f, 81.0f, false, "a gap of -20 gives the opponent the home game"},
        {80.5f, 60.9f, false, "19.6 is truncated to 19: the lower home share hosts"},
        {50.0f, 50.0f, false, "equal prestige: the lower home share hosts"},
    };
    for (const Case& c : cases) {
        team("ALP0").programPrestige = c.prestige;
        team("BETN0").programPrestige = c.opponentPrestige;
        // The candidate list has one entry, so the random pick of an opponent has no influence.
        // findMatchup both creates the game and returns the opponent's uid.
        const std::string opponent = schedule().findMatchup("ALP0", {"BETN0"}, kSeason, 3, false);
        ASSERT_EQ(opponent, "BETN0") << c.why;
        const Matchup& created = *schedule().getMatchup("ALP0", kSeason, 3);
        EXPECT_EQ(created.type, Type::OutOfConference);
        EXPECT_EQ(created.homeTeam, c.teamHosts ? "ALP0" : "BETN0") << c.why;
        // Removing the game frees week 3 and the pairing for the next row and puts the home shares
        // back to 2/2 and 0/2.
        schedule().removeMatchup(created.uid);
    }
}

// ALP0's share is 0/0, a NaN, and comparisons of less or greater with NaN are false, so the shares
// cannot name a host. The prestige values stay as addTeams set them; a gap of 20 would decide
// before the draw and leave only one host in the set.
TEST_F(SeasonScheduleTest, ATeamWithoutGamesHasNoHomeShareAndTheCoinDecides)
{
    schedule().createMatchup("IND4", "BETN0", Type::OutOfConference, 1, kSeason);
    schedule().createMatchup("BETN0", "IND5", Type::OutOfConference, 2, kSeason);
    EXPECT_TRUE(std::isnan(schedule().getHomeGamePercent("ALP0", kSeason)));
    EXPECT_FLOAT_EQ(schedule().getHomeGamePercent("BETN0", kSeason), 0.5f);
    std::set<std::string> hosts;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Rand::seed(seed);
        ASSERT_EQ(schedule().findMatchup("ALP0", {"BETN0"}, kSeason, 3, false), "BETN0");
        const Matchup& created = *schedule().getMatchup("ALP0", kSeason, 3);
        hosts.insert(created.homeTeam);
        schedule().removeMatchup(created.uid);
    }
    EXPECT_EQ(hosts, (std::set<std::string>{"ALP0", "BETN0"}));
}

// Candidates that may not meet ALP0 do not use up the ten places: ALP1 and LOW0 are passed over,
// and the ten are IND0 to IND9. IND10 to IND15 must not be picked under any of the 200 seeds,
// while each of the ten must be picked at least once.
TEST_F(SeasonScheduleTest, FindMatchupLooksAtTheFirstTenPossibleOpponentsOnly)
{
    std::vector<std::string> free = {"ALP1", "LOW0"}; // a mate and a lower-division team first
    for (int k = 0; k < 16; ++k) {
        free.push_back("IND" + formatInt(k));
    }
    std::set<std::string> picked;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Rand::seed(seed);
        const std::string opponent = schedule().findMatchup("ALP0", free, kSeason, 1, false);
        picked.insert(opponent);
        // Without the removal ALP0 would be busy in week 1, and the opponents already met would
        // drop out, moving later ones into the first ten.
        schedule().removeMatchup(schedule().getMatchup("ALP0", kSeason, 1)->uid);
    }
    std::set<std::string> firstTen;
    for (int k = 0; k < 10; ++k) {
        firstTen.insert("IND" + formatInt(k));
    }
    EXPECT_EQ(picked, firstTen);
    // A mate, a lower-division team and the team itself leave no candidate. The empty game list
    // also confirms that the earlier loop removed what it created.
    EXPECT_EQ(schedule().findMatchup("ALP0", {"ALP1", "LOW0", "ALP0"}, kSeason, 1, false), "");
    EXPECT_TRUE(schedule().matchups.empty());
}

TEST_F(SeasonScheduleTest, PrestigeOrderRunsFromTheLowestUp)
{
    team("IND0").programPrestige = 70.0f;
    team("IND1").programPrestige = 20.5f;
    team("IND2").programPrestige = 99.0f;
    team("IND3").programPrestige = 45.0f;
    EXPECT_EQ(schedule().sortTeams({"IND0", "IND1", "IND2", "IND3"}, true),
              (std::vector<std::string>{"IND1", "IND3", "IND0", "IND2"}));
    // Without the prestige flag the order is random, so the result is compared as a set.
    const std::vector<std::string> shuffled = schedule().sortTeams({"IND0", "IND1", "IND2", "IND3"}, false);
    EXPECT_EQ(std::set<std::string>(shuffled.begin(), shuffled.end()),
              (std::set<std::string>{"IND0", "IND1", "IND2", "IND3"}));
}

// The title games are read from confRank alone, so the test sets the ranks directly and plays no
// games. In Beta both leaders have rank 1, one in each division, and they meet although other
// teams hold rank 2.
TEST_F(SeasonScheduleTest, TitleGamesOnlyWhereThereAreStandings)
{
    // Alpha: one division, ranks 1 and 2 meet and rank 1 hosts. Beta: the two division
    // leaders, the division 1 leader hosting. Independents and lower division have the flag
    // but no standings: no game, whatever their stale confRank says.
    const std::vector<std::pair<std::string, int>> ranks = {
        {"ALP0", 2}, {"ALP1", 3}, {"ALP2", 1}, {"BETN0", 2}, {"BETN1", 1}, {"BETN2", 3},
        {"BETS0", 3}, {"BETS1", 2}, {"BETS2", 1}, {"IND0", 1}, {"IND1", 2}, {"LOW0", 1}, {"LOW1", 2}};
    for (const auto& [uid, rank] : ranks) {
        team(uid).confRank = rank;
    }
    schedule().createConferenceChampionships();
    ASSERT_EQ(schedule().matchups.size(), 2u);
    const Matchup& alpha = *schedule().getMatchup("ALP2", kSeason, 14);
    EXPECT_EQ(alpha.type, Type::ConferenceChampionship);
    EXPECT_EQ(alpha.awayTeam, "ALP0");
    EXPECT_EQ(alpha.homeTeam, "ALP2");
    const Matchup& beta = *schedule().getMatchup("BETN1", kSeason, 14);
    EXPECT_EQ(beta.awayTeam, "BETN1");
    EXPECT_EQ(beta.homeTeam, "BETS2");
    EXPECT_EQ(beta.season, kSeason);
}

// Alpha has one team and so no second-ranked opponent. Beta has three teams but all in division 0,
// which leaves division 1 without a leader.
TEST_F(SeasonScheduleTest, NoTitleGameWithoutTheTeamsForIt)
{
    gm().teamManager->clearTeams();
    test::addTeam(gm(), "ALP0", "ALP");
    test::addTeams(gm(), "BETN", "BET", 0, 3);
    {
        // This capture has its own block so that it ends before the next one begins. What
        // fillInTeams logs about the sparse league stays out of the log searched below.
        pf::LogCapture quiet;
        gm().conferenceManager->fillInTeams();
    }
    pf::LogCapture log;
    schedule().createConferenceChampionships();
    EXPECT_TRUE(schedule().matchups.empty());
    EXPECT_TRUE(log.contains("Conference ALP: no championship game"));
    EXPECT_TRUE(log.contains("Conference BET: no championship game"));
}

// The sort key is the better rank of the two teams: 3 for played, 10 for alpha, 25 for edge and 26
// for unranked. The games are created in another order, so a list that was not sorted would fail.
// Week 5 and last season's week 4 provide games to be left out.
TEST_F(SeasonScheduleTest, WeekListFiltersAndSortsByTheBetterRank)
{
    const std::vector<std::pair<std::string, int>> ranks = {
        {"IND0", 25}, {"IND1", 60}, {"IND2", 26}, {"IND3", 40}, {"IND4", 3}, {"IND5", 20},
        {"ALP0", 10}, {"BETN0", 70}};
    for (const auto& [uid, rank] : ranks) {
        team(uid).nationalRank = rank;
    }
    const std::string edge = schedule().createMatchup("IND0", "IND1", Type::OutOfConference, 4, kSeason);
    const std::string unranked = schedule().createMatchup("IND2", "IND3", Type::OutOfConference, 4, kSeason);
    const std::string played = schedule().createMatchup("IND4", "IND5", Type::OutOfConference, 4, kSeason);
    const std::string alpha = schedule().createMatchup("ALP0", "BETN0", Type::OutOfConference, 4, kSeason);
    schedule().createMatchup("IND6", "IND7", Type::OutOfConference, 5, kSeason);
    schedule().createMatchup("IND8", "IND9", Type::OutOfConference, 4, kSeason - 1);
    // Played as numbers 3 and 20; the rankings have changed since.
    schedule().getMatchup(played)->updateScore(gm(), {24, 21, {7, 7, 3, 7, 0}, {7, 7, 0, 7, 0}, 0});
    // The two uses of rank part here. The played game still sorts by the 3 it was played with, but
    // the Top 25 filter goes by the current 50 and 45 and drops it. Edge shows that 25 itself is
    // within the limit, and unranked that 26 is not.
    team("IND4").nationalRank = 50;
    team("IND5").nationalRank = 45;

    const auto uids = [](const std::vector<Matchup*>& games) {
        std::vector<std::string> list;
        for (const Matchup* game : games) {
            list.push_back(game->uid);
        }
        return list;
    };
    EXPECT_EQ(uids(schedule().getMatchupsByWeek("All", 4)),
              (std::vector<std::string>{played, alpha, edge, unranked}));
    EXPECT_EQ(uids(schedule().getMatchupsByWeek("Top 25", 4)), (std::vector<std::string>{alpha, edge}));
    EXPECT_EQ(uids(schedule().getMatchupsByWeek("BET", 4)), (std::vector<std::string>{alpha}));
    // The overload without a filter does not sort by rank; the games come in the order they were
    // created.
    EXPECT_EQ(uids(schedule().getMatchupsByWeek(4)), (std::vector<std::string>{edge, unranked, played, alpha}));
}

// The team may be the visitor or the host, and a missing game or an unknown team gives a null
// pointer. Last season's game in the same week shows that the season takes part in the search.
TEST_F(SeasonScheduleTest, ATeamsGameOfAWeek)
{
    const std::string first = schedule().createMatchup("ALP0", "BETN0", Type::OutOfConference, 6, kSeason);
    schedule().createMatchup("ALP0", "BETN1", Type::OutOfConference, 6, kSeason - 1);
    EXPECT_EQ(schedule().getMatchup("ALP0", kSeason, 6)->uid, first);
    EXPECT_EQ(schedule().getMatchup("BETN0", kSeason, 6)->uid, first);
    EXPECT_EQ(schedule().getMatchup("ALP0", kSeason, 7), nullptr);
    EXPECT_EQ(schedule().getMatchup("NOBODY", kSeason, 6), nullptr);
}

// Games are created out of week order to show that the listing groups them. Only weeks with games
// get a heading, so week 14 follows week 2, and within week 2 creation order is kept. A nickname
// is added where one is set, and the title game prints with the OOC label.
TEST_F(SeasonScheduleTest, FullScheduleListsTheGamesWeekByWeek)
{
    team("ALP0").nickname = "Aces";
    schedule().createMatchup("BETN0", "BETS0", Type::Conference, 2, kSeason);
    schedule().createMatchup("ALP0", "ALP1", Type::Division, 1, kSeason);
    schedule().createMatchup("IND0", "ALP0", Type::OutOfConference, 2, kSeason);
    schedule().createMatchup("ALP2", "ALP1", Type::ConferenceChampionship, 14, kSeason);
    schedule().createMatchup("IND3", "IND4", Type::OutOfConference, 2, kSeason - 1);
    EXPECT_EQ(schedule().getFullSchedule(kSeason), "Week: 1\n"
                                                   "Division:   ALP0 Aces @ ALP1\n"
                                                   "Week: 2\n"
                                                   "Conference: BETN0 @ BETS0\n"
                                                   "OOC:        IND0 @ ALP0 Aces\n"
                                                   "Week: 14\n"
                                                   "OOC:        ALP2 @ ALP1\n");
}

// A set of 13 values from 13 entries means that none was lost or repeated. Five seeds must give at
// least two different orders, which a shuffle that ignored Rand would not.
TEST_F(SeasonScheduleTest, ShuffledListsKeepTheirElements)
{
    std::vector<int> weeks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::set<std::vector<int>> orders;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Rand::seed(seed);
        std::vector<int> order = weeks;
        MatchupManager::shuffleList(order);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 13u);
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);
}

} // namespace
} // namespace gd
