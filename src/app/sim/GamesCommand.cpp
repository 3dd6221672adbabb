/*
 * Plays a number of games between randomly drawn teams of the default league and reports averages,
 * timings and consistency counts. The command loads the league, sets the game plans and notes the
 * players' injuries, then plays game after game, putting the injuries back after each one. Every
 * game adds both of its sides to one tally, from which the text or JSON report is worked out at
 * the end. The exit status is 2 for a bad count, and 1 when the league cannot be used or when a
 * game ended tied or with quarters that do not add up to its score.
 */
#include "app/sim/GamesCommand.h"

#include "app/sim/CommandOutput.h"
#include "core/GameManager.h"
#include "core/Rand.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "season/HeadlessGame.h"
#include "season/WeekSimulator.h"
#include "sim/Game.h"
#include "sim/GameSimulator.h"
#include "sim/GameTotals.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace gd::sim {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kFirstSeason = 2019;

// A player's injury state as the league was loaded, so every game starts from it.
struct Health {
    // Not owned: the player belongs to the loaded game, which must outlive this record.
    Player* player;
    int injuryType;
    int injuryLength;
    int playThroughInjury;

    void restore() const
    {
        player->injuryType = injuryType;
        player->injuryLength = injuryLength;
        player->playThroughInjury = playThroughInjury;
    }
};

// What the games add up to, over both sides of every game.
struct Tally {
    int games = 0;
    int ties = 0;
    // Counts games, not sides: a game with several wrong sums still adds one.
    int quarterSumMismatches = 0;
    int overtimeGames = 0;
    int homeWins = 0;
    int maxInjuriesPerSide = 0;
    int injuries = 0;
    GameTotals sum; // every team game added up
    // One entry per game, in playing order.
    std::vector<double> milliseconds;

    // Called once for each side, so after N games `sum` covers 2N team games. Injuries are kept in
    // two ways: sides with 2 and 1 raise the total by 3, but the maximum only to 2.
    void add(const GameTotals& side)
    {
        sum.points += side.points;
        sum.passAttempts += side.passAttempts;
        sum.completions += side.completions;
        sum.passYards += side.passYards;
        sum.passTouchdowns += side.passTouchdowns;
        sum.interceptions += side.interceptions;
        sum.sacks += side.sacks;
        sum.rushAttempts += side.rushAttempts;
        sum.rushYards += side.rushYards;
        sum.rushTouchdowns += side.rushTouchdowns;
        sum.fumblesLost += side.fumblesLost;
        sum.punts += side.punts;
        sum.puntYards += side.puntYards;
        sum.fieldGoalsAttempted += side.fieldGoalsAttempted;
        sum.fieldGoalsMade += side.fieldGoalsMade;
        sum.extraPointsAttempted += side.extraPointsAttempted;
        sum.extraPointsMade += side.extraPointsMade;
        sum.twoPointTries += side.twoPointTries;
        sum.kickReturns += side.kickReturns;
        sum.kickReturnYards += side.kickReturnYards;
        maxInjuriesPerSide = std::max(maxInjuriesPerSide, side.injuries);
        injuries += side.injuries;
    }
};

// A zero denominator gives 0 instead of a NaN, which matters for averages such as yards per punt
// when nobody punted.
double ratio(double part, double whole)
{
    return whole > 0.0 ? part / whole : 0.0;
}

// Takes its own copy because nth_element reorders the values. With an even count it gives the
// upper of the two middle values, not their mean: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

int quarterSum(const std::array<int, 5>& quarters)
{
    return std::accumulate(quarters.begin(), quarters.end(), 0);
}

// Plays one game of `away` at `home` and adds it to the tally.
void playOne(GameManager& gm, const std::string& away, const std::string& home, Tally& tally)
{
    const std::string matchupID =
        gm.matchupManager->createMatchup(away, home, Matchup::MatchupType::OutOfConference, 1, kFirstSeason);
    {
        // The time covers setting up the game, simulating it and writing its score to the matchup,
        // but not creating the matchup or adding to the tally.
        const Clock::time_point start = Clock::now();
        Game game(gm, matchupID);
        const int homeWon = GameSimulator::sim(game);
        Matchup& matchup = *game.matchup;
        matchup.updateScore(gm, game.finalScore());
        tally.milliseconds.push_back(millisecondsSince(start));

        ++tally.games;
        // The result of the simulation is added as a number, so the count relies on it being 1 for
        // a home win and 0 otherwise.
        tally.homeWins += homeWon;
        tally.ties += game.scoreA == game.scoreH ? 1 : 0;
        tally.overtimeGames += game.overtime > 0 ? 1 : 0;
        // Checks the game's own quarters and the copy in the matchup, so a score that goes wrong
        // on its way into the matchup is counted too. All five entries are summed: 7, 3, 0, 10, 0
        // fits a score of 20, while a score of 23 would be a mismatch.
        const bool addsUp = quarterSum(game.quarterScoreA) == game.scoreA && quarterSum(game.quarterScoreH) == game.scoreH &&
                            quarterSum(matchup.awayScoreQuarter) == matchup.awayScore &&
                            quarterSum(matchup.homeScoreQuarter) == matchup.homeScore;
        tally.quarterSumMismatches += addsUp ? 0 : 1;
        tally.add(GameTotals::of(game, false));
        tally.add(GameTotals::of(game, true));
    }
    // Comes after the block above so that the game, which points to the matchup, is destroyed
    // first. Removing it keeps matchups from piling up in the league over a long run.
    gm.matchupManager->removeMatchup(matchupID);
}

json averagesJson(const Tally& tally)
{
    // Each game has two sides: 5000 points in 100 games are divided by 200, which gives 25.0.
    const double teamGames = 2.0 * tally.games;
    const GameTotals& s = tally.sum;
    // Most entries are divided by team games, but the completion rate and the punt and return
    // averages use their own attempts as the denominator. The rate stays a fraction here, 0.6
    // where the text report shows 60.0 %.
    return json{{"points", ratio(s.points, teamGames)},
                {"scrimmagePlays", ratio(s.scrimmagePlays(), teamGames)},
                {"passAttempts", ratio(s.passAttempts, teamGames)},
                {"completions", ratio(s.completions, teamGames)},
                {"completionRate", ratio(s.completions, s.passAttempts)},
                {"passYards", ratio(s.passYards, teamGames)},
                {"passTouchdowns", ratio(s.passTouchdowns, teamGames)},
                {"interceptions", ratio(s.interceptions, teamGames)},
                {"sacks", ratio(s.sacks, teamGames)},
                {"rushAttempts", ratio(s.rushAttempts, teamGames)},
                {"rushYards", ratio(s.rushYards, teamGames)},
                {"rushTouchdowns", ratio(s.rushTouchdowns, teamGames)},
                {"fumblesLost", ratio(s.fumblesLost, teamGames)},
                {"punts", ratio(s.punts, teamGames)},
                {"puntAverage", ratio(s.puntYards, s.punts)},
                {"fieldGoalsAttempted", ratio(s.fieldGoalsAttempted, teamGames)},
                {"fieldGoalsMade", ratio(s.fieldGoalsMade, teamGames)},
                {"extraPointsAttempted", ratio(s.extraPointsAttempted, teamGames)},
                {"extraPointsMade", ratio(s.extraPointsMade, teamGames)},
                {"twoPointTries", ratio(s.twoPointTries, teamGames)},
                {"kickReturns", ratio(s.kickReturns, teamGames)},
                {"kickReturnAverage", ratio(s.kickReturnYards, s.kickReturns)}};
}

void printText(const Tally& tally, double msPerGame, double msMedian)
{
    const double teamGames = 2.0 * tally.games;
    const GameTotals& s = tally.sum;
    const auto per = [teamGames](int total) { return ratio(total, teamGames); };
    std::printf("%d games on the default league (out of conference, season %d)\n", tally.games, kFirstSeason);
    std::printf("Per team and game:\n");
    std::printf("  points            %6.1f\n", per(s.points));
    std::printf("  scrimmage plays   %6.1f\n", per(s.scrimmagePlays()));
    std::printf("  passing           %6.1f of %.1f (%.1f %%), %.1f yards, %.2f TD, %.2f INT, %.2f sacks\n",
                per(s.completions), per(s.passAttempts), 100.0 * ratio(s.completions, s.passAttempts),
                per(s.passYards), per(s.passTouchdowns), per(s.interceptions), per(s.sacks));
    std::printf("  rushing           %6.1f carries, %.1f yards, %.2f TD, %.2f fumbles lost\n", per(s.rushAttempts),
                per(s.rushYards), per(s.rushTouchdowns), per(s.fumblesLost));
    std::printf("  punts             %6.1f, %.1f yards each\n", per(s.punts), ratio(s.puntYards, s.punts));
    std::printf("  field goals       %6.2f of %.2f; extra points %.2f of %.2f; two-point tries %.2f\n",
                per(s.fieldGoalsMade), per(s.fieldGoalsAttempted), per(s.extraPointsMade), per(s.extraPointsAttempted),
                per(s.twoPointTries));
    std::printf("  kick returns      %6.2f, %.1f yards each\n", per(s.kickReturns),
                ratio(s.kickReturnYards, s.kickReturns));
    std::printf("Home wins %.1f %%, overtime %.1f %%, ties %d, quarter mismatches %d\n",
                100.0 * ratio(tally.homeWins, tally.games), 100.0 * ratio(tally.overtimeGames, tally.games),
                tally.ties, tally.quarterSumMismatches);
    // Divided by games, not team games, so this is both sides together: 3 injuries in 2 games
    // print as 1.50.
    std::printf("Injuries %.2f per game, at most %d a side\n", ratio(tally.injuries, tally.games),
                tally.maxInjuriesPerSide);
    std::printf("%.3f ms per game (median %.3f)\n", msPerGame, msMedian);
}

} // namespace

int gamesCommand(const SimOptions& options)
{
    int count = 0;
    // At least one game is required, so the averages below always have a game to divide by.
    if (!intOption(options, "--count", 100, 1, 1000000, count)) {
        return 2;
    }
    HeadlessGame headless;
    if (!defaultLeagueLoaded(headless)) {
        return 1;
    }
    GameManager& gm = headless.gm();
    // Every team plays the computer's game plan: best playbooks, then boosts.
    WeekSimulator::updateGameplans(gm);
    const std::vector<std::string> teams = gm.teamManager->getNonFCS();
    // The draw below needs an opponent left over after the first team is picked.
    if (teams.size() < 2) {
        std::fputs("gridiron-sim: the default league has fewer than two league teams\n", stderr);
        return 1;
    }
    // Noted before the first game, while the players are still as loaded. Roster entries for which
    // no player is found are skipped.
    std::vector<Health> health;
    for (const std::string& uid : teams) {
        for (const std::string& playerID : gm.teamManager->getTeamByID(uid)->roster) {
            if (Player* player = gm.playerManager->getPlayer(playerID)) {
                health.push_back({player, player->injuryType, player->injuryLength, player->playThroughInjury});
            }
        }
    }

    Tally tally;
    tally.milliseconds.reserve(static_cast<std::size_t>(count));
    const int teamCount = static_cast<int>(teams.size());
    for (int k = 0; k < count; ++k) {
        const int away = Rand::randInt(0, teamCount);
        // Drawn from one number fewer, then moved up past the away team, so a team never meets
        // itself and every opponent is equally likely if the draw is even. With 10 teams and away
        // 3, a draw of 2 stays 2, 3 becomes 4 and 8 becomes 9. Both draws count on the upper bound
        // being left out.
        int home = Rand::randInt(0, teamCount - 1);
        if (home >= away) {
            ++home;
        }
        playOne(gm, teams[static_cast<std::size_t>(away)], teams[static_cast<std::size_t>(home)], tally);
        // Puts back the players of every team, not just the two that played. Without this,
        // injuries would carry over and later games would start with weakened teams. It runs
        // outside the timed part of a game.
        for (const Health& h : health) {
            h.restore();
        }
    }

    // Adds up only the timed parts, so the mean leaves out the work between games. The median is
    // less moved by a few slow games: 1, 1 and 10 ms have a mean of 4 but a median of 1.
    const double total = std::accumulate(tally.milliseconds.begin(), tally.milliseconds.end(), 0.0);
    const double msPerGame = ratio(total, tally.games);
    const double msMedian = median(tally.milliseconds);
    if (options.json) {
        // The JSON library sorts object keys by name, so the order written here is not the order
        // printed.
        printLine(json{{"games", tally.games},
                       {"msPerGame", msPerGame},
                       {"msPerGameMedian", msMedian},
                       {"overtimeRate", ratio(tally.overtimeGames, tally.games)},
                       {"homeWinRate", ratio(tally.homeWins, tally.games)},
                       {"ties", tally.ties},
                       {"quarterSumMismatches", tally.quarterSumMismatches},
                       {"maxInjuriesPerSide", tally.maxInjuriesPerSide},
                       {"injuriesPerGame", ratio(tally.injuries, tally.games)},
                       {"perTeamGame", averagesJson(tally)}}
                      .dump(2));
    } else {
        printText(tally, msPerGame, msMedian);
    }
    // The report is printed either way; a single tie or quarter mismatch is enough to make the
    // command fail.
    return tally.ties == 0 && tally.quarterSumMismatches == 0 ? 0 : 1;
}

} // namespace gd::sim
