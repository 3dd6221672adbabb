/*
 * Builds a HeadlessGame for each command, inspects it and reports what it finds: the league's
 * make-up, problems in the shipped data, or problems in freshly built schedules. Findings are
 * gathered as plain strings and reported last, either as one JSON object or as text, where
 * problems go to stderr and figures to stdout. The exit code follows the findings in both forms,
 * so 0 means that none were reported. The commands share no game or other state; each game ends
 * with its command.
 */
#include "app/sim/LeagueCommands.h"

#include "app/sim/CommandOutput.h"
#include "core/DefaultManager.h"
#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "season/AssetCheck.h"
#include "season/Bowl.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace gd::sim {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

void printProblems(const std::vector<std::string>& problems)
{
    for (const std::string& p : problems)
        std::fprintf(stderr, "problem: %s\n", p.c_str());
}

} // namespace

// The counts come straight from the managers of the loaded game, while checkLeague supplies the
// problems that decide the exit code. A league that fails to load ends the command with 1 before
// anything is counted.
int leagueCommand(const SimOptions& options)
{
    // The clock starts before the game is built, so loadMs covers starting the game as well as
    // loading the league, but not the checks and counts after it.
    const Clock::time_point start = Clock::now();
    HeadlessGame game;
    if (!defaultLeagueLoaded(game))
        return 1;
    const double loadMs = millisecondsSince(start);
    GameManager& gm = game.gm();
    const std::vector<std::string> problems = checkLeague(gm);
    const std::size_t leagueTeams = gm.teamManager->getNonFCS().size();
    const std::size_t lowerTeams = gm.teamManager->getFCS().size();

    json conferences = json::array();
    for (const auto& [abbreviation, c] : gm.conferenceManager->conferences)
        conferences.push_back({{"abbreviation", abbreviation},
                               {"name", c->name},
                               {"teams", c->teams.size()},
                               {"divisions", c->divisions},
                               {"conferenceGames", c->conferenceGames},
                               {"championshipGame", c->championshipGame},
                               {"lowerDivision", c->fcs}});
    if (options.json) {
        printLine(json{{"conferences", gm.conferenceManager->conferences.size()},
                       {"conferenceList", conferences},
                       {"teams", gm.teamManager->allTeams.size()},
                       {"leagueTeams", leagueTeams},
                       {"lowerDivisionTeams", lowerTeams},
                       {"players", gm.playerManager->allPlayers.size()},
                       {"coaches", gm.coachManager->coaches.size()},
                       {"rivalries", gm.rivalryManager->rivalries.size()},
                       {"bowls", gm.bowlManager->bowls.size()},
                       {"loadMs", loadMs},
                       {"peakMemoryMB", peakMemoryMB()},
                       {"problems", problems}}
                      .dump(2));
    } else {
        std::printf("Default league: %zu conferences, %zu teams (%zu league, %zu lower division)\n",
                    gm.conferenceManager->conferences.size(), gm.teamManager->allTeams.size(), leagueTeams,
                    lowerTeams);
        for (const auto& [abbreviation, c] : gm.conferenceManager->conferences)
            std::printf("  %-4s %-32s %3zu teams, %d %-10s %2d conference games%s%s\n", abbreviation.c_str(),
                        c->name.c_str(), c->teams.size(), c->divisions, c->divisions == 1 ? "division," : "divisions,",
                        c->conferenceGames, c->championshipGame ? ", title game" : "",
                        c->fcs ? ", lower division" : "");
        std::printf("%zu players, %zu coaches, %zu rivalries, %zu bowls\n", gm.playerManager->allPlayers.size(),
                    gm.coachManager->coaches.size(), gm.rivalryManager->rivalries.size(),
                    gm.bowlManager->bowls.size());
        std::puts("Top 10 by the first ranking:");
        for (const std::string& uid : gm.teamManager->getTop25()) {
            const Team& team = *gm.teamManager->getTeamByID(uid);
            // Stops at the first rank past 10 rather than after ten rows, which relies on getTop25
            // giving the teams in rank order.
            if (team.nationalRank > 10)
                break;
            std::printf("  %2d. %-32s overall %d\n", team.nationalRank, team.getFullName().c_str(), team.overall);
        }
        std::printf("Loaded in %.1f ms, peak memory %.1f MB; %zu problems\n", loadMs, peakMemoryMB(),
                    problems.size());
        printProblems(problems);
    }
    return problems.empty() ? 0 : 1;
}

int checkAssetsCommand(const SimOptions& options)
{
    const std::string folder = options.value("--assets");
    HeadlessGame game(folder.empty() ? pf::Assets() : pf::Assets(folder));
    // The check needs a started game, so assets that cannot start one end here with a message
    // instead of a list of problems.
    if (!game.ready()) {
        std::fputs("gridiron-sim: the game did not start from these assets (see the log)\n", stderr);
        return 1;
    }
    // The defaults have to be in memory while checkAssets runs. The problems are strings held by
    // the vector, so they can still be printed after clearDefaults.
    game.gm().defaultManager->initializeDefaults();
    const std::vector<std::string> problems = checkAssets(game.gm());
    game.gm().defaultManager->clearDefaults();
    if (options.json) {
        printLine(json{{"problems", problems}}.dump(2));
    } else {
        printProblems(problems);
        std::printf("%zu problems in the shipped data\n", problems.size());
    }
    return problems.empty() ? 0 : 1;
}

int scheduleCommand(const SimOptions& options)
{
    int seasons = 0;
    // The count must be at least 1, because the time per season is divided by it further down. A
    // bad value exits with 2, apart from the 1 that reports faulty schedules.
    if (!intOption(options, "--seasons", 1, 1, 100000, seasons))
        return 2;
    HeadlessGame game;
    if (!defaultLeagueLoaded(game))
        return 1;
    GameManager& gm = game.gm();
    std::vector<std::string> violations;
    int missing = 0;
    const Clock::time_point start = Clock::now();
    // The years run from 2019, so a count of 3 schedules 2019, 2020 and 2021. Clearing the
    // matchups first lets each year be scheduled and checked without the games of the year before.
    for (int season = 2019; season < 2019 + seasons; ++season) {
        gm.matchupManager->clearMatchups();
        gm.matchupManager->schedule(season);
        for (const std::string& v : checkSchedule(gm, season))
            violations.push_back("season " + std::to_string(season) + ": " + v);
        missing += gm.matchupManager->missingGames(season, false);
    }
    const double ms = millisecondsSince(start);
    if (options.json) {
        printLine(json{{"seasons", seasons},
                       {"violations", violations},
                       {"missingGames", missing},
                       {"msPerSeason", ms / seasons}}
                      .dump(2));
    } else {
        printProblems(violations);
        std::printf("%d seasons scheduled, %zu violations, %d missing games, %.2f ms per season\n", seasons,
                    violations.size(), missing, ms / seasons);
    }
    // Either finding is enough to fail: no violations but one missing game still exits with 1.
    return violations.empty() && missing == 0 ? 0 : 1;
}

} // namespace gd::sim
