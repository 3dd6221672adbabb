/*
 * Builds small conferences in a test game, lets them schedule a season and checks the games that
 * come out. The path runs from fillInTeams, which builds the member lists and checks the shape, to
 * schedule, which makes the division round robins, adds the cross-division rounds and shuffles the
 * weeks. Some tests call these steps singly, since week numbers show the round order only before
 * the shuffle, and the cross rounds need the home-game counts that the round robins leave behind.
 * The games live in the MatchupManager while a conference lists their uids, so the checks look
 * them up there.
 */
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include "ScheduleLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gd {
namespace {

using Type = Matchup::MatchupType;

constexpr int kSeason = 2019;

// One conference of the given line with divisions of `sizes` teams (uids: abbreviation and
// a number), member lists built.
Conference& buildConference(GameManager& gm, const std::string& line, const std::vector<int>& sizes)
{
    test::addConference(gm, line);
    Conference& conference = *gm.conferenceManager->conferences.back().second;
    // Runs on across the divisions so that uids stay unique: sizes {7, 7} give SVN0 to SVN6 in
    // division 0 and SVN7 to SVN13 in division 1.
    int number = 0;
    for (std::size_t division = 0; division < sizes.size(); ++division) {
        test::addTeams(gm, conference.abbreviation, conference.abbreviation, static_cast<int>(division),
                       sizes[division], number);
        number += sizes[division];
    }
    pf::LogCapture quiet; // shapes outside the rules are logged here
    // The result is not checked here, because for the bad shapes it is false; the tests that care
    // call fillInTeams again.
    gm.conferenceManager->fillInTeams();
    return conference;
}

// What one team got from its conference's schedule.
struct TeamTally {
    int games = 0;
    int home = 0;
    std::set<int> weeks;
};

// Counts every game of the conference per team, checking on the way that no team plays
// twice in a week, no pair meets twice, and the type says whether the two share a division.
std::map<std::string, TeamTally> tally(GameManager& gm, const Conference& conference)
{
    // Only teams with at least one game get an entry, so a caller that walks all members must
    // treat a missing one as zero games.
    std::map<std::string, TeamTally> teams;
    std::set<std::pair<std::string, std::string>> pairs;
    for (const std::string& uid : conference.matchups) {
        const Matchup* game = gm.matchupManager->getMatchup(uid);
        if (game == nullptr) {
            ADD_FAILURE() << "unregistered game " << uid;
            continue;
        }
        // at() throws for a team that is not a member, so a game against an outsider cannot pass
        // as a cross-division one.
        const int awayDivision = conference.teams.at(game->awayTeam);
        const int homeDivision = conference.teams.at(game->homeTeam);
        EXPECT_EQ(game->type, awayDivision == homeDivision ? Type::Division : Type::Conference);
        // minmax orders the two uids, so SVN3 at SVN1 and SVN1 at SVN3 give the same pair and the
        // second insert fails.
        EXPECT_TRUE(pairs.insert(std::minmax(game->awayTeam, game->homeTeam)).second)
            << game->awayTeam << " and " << game->homeTeam << " meet twice";
        for (const std::string* side : {&game->awayTeam, &game->homeTeam}) {
            TeamTally& t = teams[*side];
            ++t.games;
            EXPECT_TRUE(t.weeks.insert(game->week).second) << *side << " plays twice in week " << game->week;
        }
        ++teams[game->homeTeam].home;
    }
    return teams;
}

// A conference line with its division sizes and the result it must give. The home-game sets hold
// the counts allowed per team; not every one has to occur.
struct ShapeCase {
    const char* shape;
    const char* line;
    std::vector<int> sizes;
    int divisionWeeks;  // weeks of the round robins before the shuffle
    int lastWeek;
    int gamesPerTeam;
    std::set<int> homeGamesDivision0;
    std::set<int> homeGamesDivision1;
};

// In the rows with games, a division of odd size takes as many weeks as it has teams (7 takes 7)
// and an even one a week more (6 takes 7). Each cross-division game adds a week: 7+7 with 9 games
// has 6 division and 3 cross games, so lastWeek is 7 + 3 = 10. The home games add up as well: 14
// teams with 9 games make 63 games, which is 7 * 5 + 7 * 4.
const std::vector<ShapeCase>& shapeCases()
{
    static const std::vector<ShapeCase> cases = {
        {"7+7, 8 games", "Seven,SVN,B,East/West,8,1,0", {7, 7}, 7, 9, 8, {4}, {4}},
        {"7+7, 9 games", "Seven,SVN,B,East/West,9,1,0", {7, 7}, 7, 10, 9, {5}, {4}},
        {"6+6, 8 games (balanced)", "Six,SIX,B,East/West,8,1,0", {6, 6}, 7, 10, 8, {4}, {4}},
        {"6+6, 9 games", "Six,SIX,B,East/West,9,1,0", {6, 6}, 7, 11, 9, {4, 5}, {4, 5}},
        {"one of 12, 11 games", "Twelve,TWL,B,,11,1,0", {12}, 13, 13, 11, {5, 6}, {}},
        {"one of 10, 9 games", "Ten,TEN,B,,9,1,0", {10}, 11, 11, 9, {4, 5}, {}},
        {"independents", "Independents,IND,C,,0,0,0", {6}, 0, 0, 0, {}, {}},
        {"lower division", "Lower,LOW,F,,8,0,1", {8}, 0, 0, 0, {}, {}},
    };
    return cases;
}

TEST(ConferenceSchedule, LastWeekAndHomeGamesByShape)
{
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.shape);
        test::TestGame game;
        GameManager& gm = game.gm();
        Conference& conference = buildConference(gm, c.line, c.sizes);
        ASSERT_EQ(conference.scheduleShapeError(), "");
        conference.schedule(gm, kSeason);

        EXPECT_EQ(conference.lastWeek, c.lastWeek);
        const auto teams = tally(gm, conference);
        std::set<int> weeksUsed;
        for (const auto& [uid, division] : conference.teams) {
            SCOPED_TRACE(uid);
            const TeamTally& t = teams.count(uid) ? teams.at(uid) : TeamTally{};
            EXPECT_EQ(t.games, c.gamesPerTeam);
            if (c.gamesPerTeam > 0) {
                const std::set<int>& allowed = division == 0 ? c.homeGamesDivision0 : c.homeGamesDivision1;
                EXPECT_EQ(allowed.count(t.home), 1u) << "hosts " << t.home;
            }
            for (const int week : t.weeks) {
                EXPECT_GE(week, 1);
                // The bound is the season and not lastWeek, because the shuffle may move a game to
                // a later week than the conference's last round.
                EXPECT_LE(week, MatchupManager::REGULAR_SEASON_WEEKS);
                weeksUsed.insert(week);
            }
        }
        // After the shuffle the conference still uses exactly lastWeek weeks.
        EXPECT_EQ(static_cast<int>(weeksUsed.size()), c.lastWeek);
        // tally() has shown that each listed uid is registered; equal sizes add that no game is
        // registered without being listed.
        EXPECT_EQ(gm.matchupManager->matchups.size(), conference.matchups.size());
    }
}

// Stops before shuffleWeeks, while a game's week still tells which step made it. The home-game
// counts are reset first and filled by scheduleDivision, since scheduleConference depends on them.
TEST(ConferenceSchedule, RoundRobinsComeFirstThenCrossRoundsBeforeTheShuffle)
{
    for (const ShapeCase& c : shapeCases()) {
        if (c.gamesPerTeam == 0) {
            continue;
        }
        SCOPED_TRACE(c.shape);
        test::TestGame game;
        GameManager& gm = game.gm();
        Conference& conference = buildConference(gm, c.line, c.sizes);
        conference.resetHomeGames();
        conference.scheduleDivision(gm, kSeason);
        EXPECT_EQ(conference.lastWeek, c.divisionWeeks);
        conference.scheduleConference(gm, kSeason);
        EXPECT_EQ(conference.lastWeek, c.lastWeek);
        for (const std::string& uid : conference.matchups) {
            const Matchup& m = *gm.matchupManager->getMatchup(uid);
            if (m.type == Type::Division) {
                EXPECT_GE(m.week, 1);
                EXPECT_LE(m.week, c.divisionWeeks);
            } else {
                EXPECT_GT(m.week, c.divisionWeeks);
                EXPECT_LE(m.week, c.lastWeek);
            }
        }
        // Every team meets each division mate exactly once.
        for (const auto& [uid, t] : tally(gm, conference)) {
            const int division = conference.teams.at(uid);
            int divisionGames = 0;
            // Goes through the team's own list of uids, so this also fails if a game was left off
            // one of its two teams. In a division of 7 the count must be 6.
            for (const std::string& id : gm.teamManager->getTeamByID(uid)->matchups) {
                divisionGames += gm.matchupManager->getMatchup(id)->type == Type::Division ? 1 : 0;
            }
            EXPECT_EQ(divisionGames, c.sizes[static_cast<std::size_t>(division)] - 1) << uid;
        }
    }
}

// Puts games into the conference by hand to see which ones the shuffle moves. Nothing has been
// scheduled, so lastWeek is still 0, yet all thirteen weeks take part.
TEST(ConferenceSchedule, EachConferenceShufflesItsOwnWeeksAndLeavesLaterWeeksAlone)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Conference& conference = buildConference(gm, "Ten,TEN,B,,9,1,0", {10});
    MatchupManager& schedule = *gm.matchupManager;
    const std::string title = schedule.createMatchup("TEN0", "TEN1", Type::ConferenceChampionship, 14, kSeason);
    // Week 5 lies among the shuffled weeks, so only the season keeps this game in place, while the
    // title game in week 14 lies outside them.
    const std::string lastYear = schedule.createMatchup("TEN2", "TEN3", Type::Division, 5, kSeason - 1);
    std::vector<std::string> weekly;
    for (int week = 1; week <= 13; ++week) {
        weekly.push_back(schedule.createMatchup("TEN4", "TEN5", Type::Division, week, kSeason));
    }
    conference.matchups = weekly;
    conference.matchups.push_back(title);
    conference.matchups.push_back(lastYear);
    conference.shuffleWeeks(gm, kSeason);
    EXPECT_EQ(schedule.getMatchup(title)->week, 14);
    EXPECT_EQ(schedule.getMatchup(lastYear)->week, 5);
    std::set<int> weeks;
    for (const std::string& uid : weekly) {
        weeks.insert(schedule.getMatchup(uid)->week);
    }
    EXPECT_EQ(weeks.size(), 13u); // a permutation of 1..13
    EXPECT_EQ(*weeks.begin(), 1);
    EXPECT_EQ(*weeks.rbegin(), 13);
}

TEST(ConferenceSchedule, HomeGameCountsAndTheirOrder)
{
    Conference conference;
    ASSERT_TRUE(conference.load("Four,FOR,B,East/West,5,0,0"));
    conference.divisionSize = 4;
    conference.resetHomeGames();
    ASSERT_EQ(conference.homeGames.size(), 2u);
    for (const auto& [team, times] : std::vector<std::pair<std::string, int>>{{"A", 2}, {"B", 1}, {"C", 3}, {"D", 1}}) {
        for (int k = 0; k < times; ++k) {
            conference.updateHomeGame(0, team);
        }
    }
    EXPECT_EQ(conference.homeGames[0].at("C"), 3);
    // The two with fewer home games come first, each half in random order.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Rand::seed(seed);
        const std::vector<std::string> order = conference.sortByHomeGames(0);
        ASSERT_EQ(order.size(), 4u);
        // With counts A 2, B 1, C 3 and D 1 the lower half is B and D. Sets are compared because
        // the order within a half depends on the seed.
        EXPECT_EQ(std::set<std::string>(order.begin(), order.begin() + 2), (std::set<std::string>{"B", "D"}));
        EXPECT_EQ(std::set<std::string>(order.begin() + 2, order.end()), (std::set<std::string>{"A", "C"}));
    }
    EXPECT_TRUE(conference.sortByHomeGames(1).empty()); // nobody hosted there
    conference.resetHomeGames();
    EXPECT_TRUE(conference.homeGames[0].empty());
    EXPECT_EQ(conference.homeGames.size(), 2u);
}

struct BadShape {
    const char* shape;
    const char* line;
    std::vector<int> sizes;
};

// The limits follow from the sizes. A lone division of 8 gives each team only 7 games, so 8 cannot
// be reached; 7+7 with 13 games has 6 division and 7 cross games, which takes 7 + 7 = 14 weeks.
const BadShape kBadShapes[] = {
    {"divisions of 7 and 6", "Uneven,UNV,B,East/West,8,1,0", {7, 6}},
    {"an empty second division", "Half,HLF,B,East/West,8,1,0", {7, 0}},
    {"one division of 8 with 8 games", "Eight,EGT,B,,8,1,0", {8}},
    {"7+7 with 13 games needs 14 weeks", "Long,LNG,B,East/West,13,1,0", {7, 7}},
    {"6+6 with 10 games: 5 balanced rounds", "Lopsided,LOP,B,East/West,10,1,0", {6, 6}},
    {"2+2 with 2 games: no home-game order", "Tiny,TNY,B,East/West,2,0,0", {2, 2}},
};

TEST(ConferenceSchedule, ShapesOutsideTheRulesFailTheLoadAndAreNotScheduled)
{
    for (const BadShape& c : kBadShapes) {
        SCOPED_TRACE(c.shape);
        test::TestGame game;
        GameManager& gm = game.gm();
        Conference& conference = buildConference(gm, c.line, c.sizes);
        EXPECT_NE(conference.scheduleShapeError(), "");
        {
            pf::LogCapture log;
            EXPECT_FALSE(gm.conferenceManager->fillInTeams());
            EXPECT_TRUE(log.contains("conference " + conference.abbreviation + " ("));
        }
        pf::LogCapture log;
        conference.schedule(gm, kSeason);
        EXPECT_TRUE(log.contains("Conference " + conference.abbreviation + ": schedule skipped"));
        // The steps on their own refuse it too.
        conference.resetHomeGames();
        conference.scheduleDivision(gm, kSeason);
        conference.scheduleConference(gm, kSeason);
        conference.shuffleWeeks(gm, kSeason);
        // None of the refused steps may leave part of a schedule behind, neither in the conference
        // nor in the manager.
        EXPECT_TRUE(conference.matchups.empty());
        EXPECT_TRUE(gm.matchupManager->matchups.empty());
        EXPECT_EQ(conference.lastWeek, 0);
    }
}

// The ten regular teams would fit by themselves. The conference has one division, number 0, so a
// single team in division 1 makes the whole fillInTeams fail.
TEST(ConferenceSchedule, ATeamOutsideItsConferencesDivisionsIsRefused)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    test::addConference(gm, "Ten,TEN,B,,9,1,0");
    test::addTeams(gm, "TEN", "TEN", 0, 10);
    test::addTeam(gm, "STRAY", "TEN", 1);
    pf::LogCapture log;
    EXPECT_FALSE(gm.conferenceManager->fillInTeams());
    EXPECT_TRUE(log.contains("STRAY is in division 1 of 1"));
}

// Zero conference games, the lower-division flag or a lack of teams each exempt a conference from
// the shape rules. In LOW five teams have only four division mates each, yet 8 games are accepted.
TEST(ConferenceSchedule, ShapesTheBuilderNeverSchedulesAlwaysFit)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    for (const auto& [line, sizes] : std::vector<std::pair<const char*, std::vector<int>>>{
             {"Independents,IND,C,,0,0,0", {3}},
             {"Lower,LOW,F,,8,0,1", {5}},
             {"Empty,EMP,C,East/West,9,1,0", {}},
         }) {
        Conference& conference = buildConference(gm, line, sizes);
        EXPECT_EQ(conference.scheduleShapeError(), "") << line;
    }
    EXPECT_TRUE(gm.conferenceManager->fillInTeams());
    gm.conferenceManager->schedule(kSeason);
    EXPECT_TRUE(gm.matchupManager->matchups.empty());
}

// The reset leaves the counts empty, so there is no order to pair the divisions by, and the step
// must back out before it creates a game.
TEST(ConferenceSchedule, CrossRoundsWithoutTheRoundRobinsFirstAreSkipped)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Conference& conference = buildConference(gm, "Seven,SVN,B,East/West,9,1,0", {7, 7});
    conference.resetHomeGames();
    pf::LogCapture log;
    conference.scheduleConference(gm, kSeason); // nobody has hosted: no home-game order
    EXPECT_TRUE(log.contains("cross-division games skipped"));
    EXPECT_TRUE(conference.matchups.empty());
}

// The two counts pin the shipped data, so adding a conference or a team there means changing them
// here.
TEST(ConferenceSchedule, TheShippedConferencesFitTheBuilder)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    pf::LogCapture log;
    EXPECT_TRUE(test::loadShippedLeague(gm));
    EXPECT_EQ(gm.conferenceManager->conferences.size(), 13u);
    EXPECT_EQ(gm.teamManager->allTeams.size(), 146u);
    for (const auto& [abbreviation, conference] : gm.conferenceManager->conferences) {
        EXPECT_EQ(conference->scheduleShapeError(), "") << abbreviation;
    }
}

TEST(ConferenceSchedule, ScheduleDebugListsEachConferencesLastWeek)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    buildConference(gm, "Ten,TEN,B,,9,1,0", {10});
    gm.conferenceManager->schedule(kSeason);
    // Capture starts after schedule so that only the debug output is compared; ten teams take 11
    // weeks for their round robin.
    pf::LogCapture log;
    gm.conferenceManager->scheduleDebug();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Ten: 11"}));
}

} // namespace
} // namespace gd
