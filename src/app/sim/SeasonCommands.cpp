/*
 * Plays a dynasty through the calendar without a screen, checks the league after each step and
 * reports the seasons as JSON or text. Both commands create a game with newDynastyGame and keep it
 * in a DynastyRun, which step() moves on by one calendar task at a time while it collects timings
 * and problems. The season command stops at week 17; the dynasty command goes on through the
 * offseason to week 0, as often as asked, and also saves. Summaries are built as JSON at fixed
 * weeks, because the data they need is there at that point, and the text output prints from the
 * same JSON. A round trip can replace the game inside the run, so code must fetch the GameManager
 * again after a step.
 */
#include "app/sim/SeasonCommands.h"

#include "app/sim/CommandOutput.h"
#include "app/sim/SaveCommands.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "core/SettingsManager.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "season/Bowl.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "season/HeadlessUser.h"
#include "season/LeagueChecks.h"
#include "season/NewDynasty.h"
#include "season/OffseasonManager.h"
#include "season/SaveRoundTrip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace gd::sim {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// A dynasty played step by step; with a round trip after each step the game is replaced
// by the one the save was loaded into, so the registry is always looked up afresh.
struct DynastyRun {
    // Owned by the run and swapped by a round trip that loads. References from gm() do not outlive
    // that swap.
    std::unique_ptr<HeadlessGame> game;
    std::string saveName;
    // When set, a save that reads back differently ends the run.
    bool roundTrip = false;

    // Anything in this list makes the command exit with 1, even if the run went on after it.
    json problems = json::array();
    int gamesPlayed = 0;
    std::vector<double> weekMs;     // each "Season" step
    std::vector<double> seasonMs;   // each whole season with its offseason, week 0 to week 0
    // Set again each time the calendar passes from the offseason to week 0.
    Clock::time_point seasonStart = Clock::now();
    int roundTrips = 0;
    // One copy of the round-trip report for each trip that failed or differed, with the place it
    // happened.
    json roundTripFailures = json::array();
    double roundTripSaveMs = 0.0;
    double roundTripLoadMs = 0.0;
    std::string over; // the hub's message when the dynasty ended
    // The calendar step the save folder holds, once the run has saved it.
    int savedSeason = 0;
    int savedWeek = 0;
    // Stays as it was when the header cannot be read back after a save.
    std::int64_t savedAt = 0; // the time in the save's header

    GameManager& gm() { return game->gm(); }
    int seasonWeeks() const { return static_cast<int>(weekMs.size()); }
    // The mean of a round-trip time summed over every trip.
    double perTrip(double totalMs) const { return roundTrips ? totalMs / roundTrips : 0.0; }
};

// An id without a team is returned as it is, so a report still shows which one was meant.
std::string teamName(GameManager& gm, const std::string& uid)
{
    const Team* team = gm.teamManager->getTeamByID(uid);
    return team ? team->getFullName() : uid;
}

// Only a higher away score gives the away team: 24-17 away to home gives the away team, while
// 17-24 and a level 20-20 both give the home team.
std::string winnerOf(const Matchup& game)
{
    return game.awayScore > game.homeScore ? game.awayTeam : game.homeTeam;
}

// Season and week are read at the moment of the call, so for a problem found after a task they
// show where the calendar stands then, not where the task began. At week 3 of 2019 with step "X"
// the text is "season 2019 week 3 after X: ".
std::string where(GameManager& gm, std::string_view step)
{
    return "season " + formatInt(gm.gameInfo->season) + " week " + formatInt(gm.gameInfo->week) + " after " +
           std::string(step) + ": ";
}

void addProblems(DynastyRun& run, std::string_view step, const std::vector<std::string>& found)
{
    for (const std::string& problem : found)
        run.problems.push_back(where(run.gm(), step) + problem);
}

// A new season stands at week 0 with full rosters and its recruiting class.
std::vector<std::string> checkSeasonStart(GameManager& gm)
{
    // Two checks that complement each other: each roster is held to the exact maximum size, then
    // the register as a whole is held to an exact total. The total also finds players who are
    // registered but belong to no roster.
    std::vector<std::string> problems;
    for (const auto& [uid, team] : gm.teamManager->allTeams)
        if (static_cast<int>(team->roster.size()) != RosterRequirements::max)
            problems.push_back(team->abbreviation + " has " + formatInt(static_cast<int>(team->roster.size())) +
                               " players");
    // All teams have full rosters, but only those outside the FCS add prospects. With 5 teams, 3
    // of them outside the FCS, the total is 5 times the roster maximum plus 3 times
    // PROSPECTS_PER_TEAM.
    const std::size_t expected = gm.teamManager->allTeams.size() * RosterRequirements::max +
                                 gm.teamManager->getNonFCS().size() * RecruitingManager::PROSPECTS_PER_TEAM;
    if (gm.playerManager->allPlayers.size() != expected)
        problems.push_back(formatInt(static_cast<std::int64_t>(gm.playerManager->allPlayers.size())) +
                           " players registered, " + formatInt(static_cast<std::int64_t>(expected)) + " expected");
    return problems;
}

// Records problems without stopping the run, so one bad step does not hide what later steps would
// show. Negative weeks are the offseason, and checkLeague is told whether the calendar is past it.
void checkStep(DynastyRun& run, std::string_view step)
{
    GameManager& gm = run.gm();
    addProblems(run, step, checkLeague(gm, gm.gameInfo->week >= 0));
    addProblems(run, step, checkSeason(gm));
    if (gm.gameInfo->week == 0)
        addProblems(run, step, checkSeasonStart(gm));
}

bool roundTripStep(DynastyRun& run, std::string_view step)
{
    json report;
    // This call may replace run.game. The gm() used for a failure below is therefore the loaded
    // game when there is one, and the old game otherwise.
    const bool same = dynastyRoundTrip(run.game, run.saveName, report);
    ++run.roundTrips;
    const json& trip = report["roundTrip"];
    run.roundTripSaveMs += trip["saveMs"].get<double>();
    run.roundTripLoadMs += trip["loadMs"].get<double>();
    if (!same) {
        // Copied because the report it lies in ends with this function, and "where" is added only
        // to the copy.
        json failure = trip;
        failure["where"] = where(run.gm(), step);
        run.roundTripFailures.push_back(failure);
    }
    return same;
}

// Runs the calendar's next task as the hub would. False when the dynasty cannot go on:
// a refused step (`over` set for the end of the dynasty) or a failed round trip.
bool step(DynastyRun& run)
{
    // This reference holds until the round trip on the last line, which may replace the game.
    // Nothing here may use it after that.
    GameManager& gm = run.gm();
    const std::optional<CalendarTask> task = taskForWeek(gm.gameInfo->week);
    if (!task) {
        run.problems.push_back(where(gm, "nothing") + "the calendar stands outside the season");
        return false;
    }
    const std::string_view name = taskTexts(*task).state;
    // Between two jobs the user sets his game plan and recruits, as on the screens.
    actAsHeadlessUser(gm);
    // Asked after the user has acted, so the answer takes his game plan and recruiting into
    // account.
    const std::string refusal = headlessCheckTask(gm, *task);
    if (!refusal.empty()) {
        // A refusal to start the offseason is how a dynasty ends, so it goes into `over` and does
        // not fail the run. A refusal of any other task is a problem.
        if (*task == CalendarTask::StartOffseason)
            run.over = refusal;
        else
            run.problems.push_back(where(gm, name) + refusal);
        return false;
    }
    // Counted before the job runs, because the job can move the calendar on and the week's games
    // could then no longer be picked out. Each comparison adds 1 for a game of this season and
    // week, and 0 otherwise.
    int games = 0;
    if (*task == CalendarTask::Season)
        for (const auto& [uid, game] : gm.matchupManager->matchups)
            games += game->season == gm.gameInfo->season && game->week == gm.gameInfo->week;
    const int weekBefore = gm.gameInfo->week;
    const auto start = Clock::now();
    const bool ran = run.game->runJob([&gm, task] { return runTask(gm, *task); });
    // A week that fails to finish is still timed and its games are counted; the problem is
    // recorded just below.
    if (*task == CalendarTask::Season) {
        run.weekMs.push_back(millisecondsSince(start));
        run.gamesPlayed += games;
    }
    if (!ran) {
        run.problems.push_back(where(gm, name) + "the job did not finish");
        return false;
    }
    // The hub autosaves after every simulated week when the dynasty asks for it.
    if (*task == CalendarTask::Season && gm.settingsManager->autosave &&
        !run.game->runJob([&gm] { return gm.saveManager->autoSave(); }))
        run.problems.push_back(where(gm, name) + "the autosave failed");
    // A move from a negative week to 0 means that the offseason has ended, so the time since the
    // last such move is one whole season. Week 0 alone would not tell this apart from the start of
    // a new dynasty.
    if (weekBefore < 0 && gm.gameInfo->week == 0) {
        run.seasonMs.push_back(millisecondsSince(run.seasonStart));
        run.seasonStart = Clock::now();
    }
    // The league is checked before the round trip, so problems come from the game that ran the
    // task and not from the one loaded after it. Without round trips the step succeeds here even
    // when the checks found problems.
    checkStep(run, name);
    return !run.roundTrip || roundTripStep(run, name);
}

// Saves the dynasty as the hub's save does (a job) and notes the step it holds.
bool saveDynasty(DynastyRun& run, std::string_view when)
{
    GameManager& gm = run.gm();
    if (!run.game->runJob([&gm] { return gm.saveManager->saveFile(); })) {
        run.problems.push_back(where(gm, when) + "the save failed");
        return false;
    }
    // Noted only after the job has succeeded, so a failed save leaves the step of the last good
    // one.
    run.savedSeason = gm.gameInfo->season;
    run.savedWeek = gm.gameInfo->week;
    if (const std::optional<Save> header = gm.saveManager->getInfo(run.saveName))
        run.savedAt = header->timestamp;
    return true;
}

// The save folder as the run left it: the step it holds, and whether it loads there.
json savedDynasty(DynastyRun& run)
{
    json save{{"folder", std::string(savePrefix) + run.saveName},
              {"season", run.savedSeason},
              {"week", run.savedWeek},
              {"timestamp", run.savedAt}};
    // Loads into a separate game that is dropped on return, so the run's own game is untouched. A
    // save that loads but stands at another season or week counts as not loading.
    const std::unique_ptr<HeadlessGame> loaded = loadSaveInFreshGame(run.game->world().assets(), run.saveName);
    const bool same = loaded && loaded->gm().gameInfo->season == run.savedSeason &&
                      loaded->gm().gameInfo->week == run.savedWeek;
    save["loads"] = same;
    if (!same)
        run.problems.push_back(std::string(savePrefix) + run.saveName + " does not load at season " +
                               formatInt(run.savedSeason) + " week " + formatInt(run.savedWeek));
    return save;
}

// The season just played, read at week 17: champion, top 25, title games and bowls.
json seasonSummary(GameManager& gm)
{
    const int season = gm.gameInfo->season;
    // The champion stays empty unless a national championship game of this season is found below.
    json summary{{"season", season}, {"champion", ""}};
    std::vector<const Team*> ranked;
    for (const std::string& uid : gm.teamManager->getNonFCS())
        if (const Team* team = gm.teamManager->getTeamByID(uid))
            ranked.push_back(team);
    // The pointers are sorted, not the teams, so the order inside the manager does not change.
    std::sort(ranked.begin(), ranked.end(),
              [](const Team* a, const Team* b) { return a->nationalRank < b->nationalRank; });
    json top = json::array();
    for (std::size_t i = 0; i < ranked.size() && i < 25; ++i)
        top.push_back(json{{"rank", ranked[i]->nationalRank},
                           {"team", ranked[i]->getFullName()},
                           {"record", formatInt(ranked[i]->seasonRecord.wins) + "-" +
                                          formatInt(ranked[i]->seasonRecord.losses)}});
    summary["top25"] = top;
    json titles = json::array();
    json bowls = json::array();
    for (const auto& [uid, game] : gm.matchupManager->matchups) {
        // The manager can hold games of other seasons too, and they must not appear among this
        // season's titles and bowls.
        if (game->season != season)
            continue;
        const json result{{"away", teamName(gm, game->awayTeam)},
                          {"home", teamName(gm, game->homeTeam)},
                          {"score", formatInt(game->awayScore) + "-" + formatInt(game->homeScore)},
                          {"winner", teamName(gm, winnerOf(*game))}};
        // The national championship is listed among the bowls and also names the champion. Other
        // kinds of game are left out. A winner or bowl that cannot be looked up leaves its text
        // empty instead of dropping the game.
        if (game->type == Matchup::MatchupType::ConferenceChampionship) {
            const Team* winner = gm.teamManager->getTeamByID(winnerOf(*game));
            json title = result;
            title["conference"] = winner ? winner->conference : "";
            titles.push_back(title);
        } else if (game->type == Matchup::MatchupType::Bowl ||
                   game->type == Matchup::MatchupType::NationalChampionship) {
            const Bowl* bowl = gm.bowlManager->getBowlByMatchup(uid);
            json entry = result;
            entry["bowl"] = bowl ? bowl->name : "";
            entry["week"] = game->week;
            bowls.push_back(entry);
            if (game->type == Matchup::MatchupType::NationalChampionship)
                summary["champion"] = teamName(gm, winnerOf(*game));
        }
    }
    summary["conferenceChampions"] = titles;
    summary["bowls"] = bowls;
    // Read at week 17, after the coaching changes: the hub tells the user when he was fired.
    if (const Team* user = gm.gameInfo->team())
        summary["user"] = json{{"team", user->getFullName()},
                               {"record", formatInt(user->seasonRecord.wins) + "-" +
                                              formatInt(user->seasonRecord.losses)},
                               {"rank", user->nationalRank},
                               {"fired", gm.offseasonManager->fired}};
    return summary;
}

// Two decimals are enough for prestige and averages in a report.
double rounded(double value)
{
    // For example 3.14159 becomes 314.159, is rounded to 314 and comes back as 3.14.
    return std::round(value * 100.0) / 100.0;
}

// The prospects committed to a team so far: how many, and how many of each star rating.
struct ClassCount {
    int committed = 0;
    std::array<int, 5> stars{}; // [0] one star ... [4] five stars
    int starSum = 0;

    // Prospects of three and five stars give 2 committed, one each in stars[2] and stars[4], and a
    // sum of 8. A rating outside 1 to 5 still counts in the total and the sum, but has no slot in
    // the array.
    void add(const Recruit& recruit)
    {
        ++committed;
        if (recruit.stars >= 1 && recruit.stars <= 5)
            ++stars[static_cast<std::size_t>(recruit.stars - 1)];
        starSum += recruit.stars;
    }
};

// A commit whose id is no longer known to the recruiting manager is passed over, so the count can
// be lower than the length of the list.
ClassCount classOf(GameManager& gm, const TeamRecruiting& board)
{
    ClassCount count;
    for (const std::string& uid : board.commits)
        if (const Recruit* recruit = gm.recruitingManager->getPlayer(uid))
            count.add(*recruit);
    return count;
}

// Computer teams whose prestige lies this close to the user's team's are its peers.
constexpr float kPeerPrestige = 5.0f;

// The user's class so far beside the classes of the computer teams of about his prestige.
json userClass(GameManager& gm)
{
    // Without a user team or its recruiting board the result is an empty object. Readers have to
    // test for "committed" before they use the other keys, as printUserClass does.
    const Team* user = gm.gameInfo->team();
    const TeamRecruiting* board = user ? gm.recruitingManager->getRecruiting(user->uid) : nullptr;
    if (!board)
        return json::object();
    const ClassCount mine = classOf(gm, *board);
    const float prestige = user->programPrestige;
    int peers = 0;
    int peerCommitted = 0;
    int peerStars = 0;
    for (const auto& [uid, other] : gm.recruitingManager->teams) {
        const Team* team = gm.teamManager->getTeamByID(uid);
        // The limit itself is included: at a prestige of 60, teams from 55 to 65 are peers. The
        // user's own team is left out so that it is not compared with itself.
        if (!team || uid == user->uid || std::abs(team->programPrestige - prestige) > kPeerPrestige)
            continue;
        const ClassCount theirs = classOf(gm, *other);
        ++peers;
        peerCommitted += theirs.committed;
        peerStars += theirs.starSum;
    }
    // The peers' stars are averaged over their prospects, not over their teams. Two peers with 10
    // and 20 commits and 30 and 40 stars give 15 committed and 70 / 30 = 2.33 stars. Each division
    // gives 0 when there is nothing to divide by.
    return json{{"team", user->getFullName()},
                {"prestige", rounded(prestige)},
                {"committed", mine.committed},
                {"starCounts", mine.stars},
                {"meanStars", rounded(mine.committed ? static_cast<double>(mine.starSum) / mine.committed : 0.0)},
                {"peers",
                 json{{"teams", peers},
                      {"prestigeFrom", rounded(prestige - kPeerPrestige)},
                      {"prestigeTo", rounded(prestige + kPeerPrestige)},
                      {"committed", rounded(peers ? static_cast<double>(peerCommitted) / peers : 0.0)},
                      {"meanStars", rounded(peerCommitted ? static_cast<double>(peerStars) / peerCommitted : 0.0)}}}};
}

// The poll as the rankings show it at week 0: the top 25 with each team's rank before it.
json preseasonPoll(GameManager& gm)
{
    std::vector<const Team*> ranked;
    // Filtering by rank instead of cutting the list at 25 leaves out teams ranked 0 or below,
    // which would otherwise sort to the top.
    for (const Team* team : gm.teamManager->getTeams(gm.teamManager->getNonFCS()))
        if (team->nationalRank >= 1 && team->nationalRank <= 25)
            ranked.push_back(team);
    std::sort(ranked.begin(), ranked.end(),
              [](const Team* a, const Team* b) { return a->nationalRank < b->nationalRank; });
    json poll = json::array();
    for (const Team* team : ranked)
        poll.push_back(
            json{{"rank", team->nationalRank}, {"lastRank", team->lastNationalRank}, {"team", team->getFullName()}});
    return json{{"season", gm.gameInfo->season}, {"top25", poll}};
}

// Reads the keys that seasonSummary writes. Indexing a const JSON object requires the key to
// exist, so a key renamed or dropped there has to be changed here as well.
void printSeason(const json& summary)
{
    std::printf("Season %d\n", summary["season"].get<int>());
    std::printf("Final top 25:\n");
    for (const json& row : summary["top25"])
        std::printf("  %2d %-40s %s\n", row["rank"].get<int>(), row["team"].get<std::string>().c_str(),
                    row["record"].get<std::string>().c_str());
    std::printf("Conference champions:\n");
    for (const json& title : summary["conferenceChampions"])
        std::printf("  %-6s %s (%s %s at %s)\n", title["conference"].get<std::string>().c_str(),
                    title["winner"].get<std::string>().c_str(), title["score"].get<std::string>().c_str(),
                    title["away"].get<std::string>().c_str(), title["home"].get<std::string>().c_str());
    std::printf("Bowls:\n");
    for (const json& bowl : summary["bowls"])
        std::printf("  %-34s %s at %s, %s\n", bowl["bowl"].get<std::string>().c_str(),
                    bowl["away"].get<std::string>().c_str(), bowl["home"].get<std::string>().c_str(),
                    bowl["score"].get<std::string>().c_str());
    std::printf("National champion: %s\n", summary["champion"].get<std::string>().c_str());
}

void printUserClass(const json& userClass, const char* what)
{
    // The empty object from userClass prints nothing.
    if (!userClass.contains("committed"))
        return;
    const json& peers = userClass["peers"];
    std::printf("%s (prestige %.2f): %d %s, %.2f stars on average; %d teams of prestige %.2f to %.2f: %.2f, "
                "%.2f stars\n",
                userClass["team"].get<std::string>().c_str(), userClass["prestige"].get<double>(),
                userClass["committed"].get<int>(), what, userClass["meanStars"].get<double>(), peers["teams"].get<int>(),
                peers["prestigeFrom"].get<double>(), peers["prestigeTo"].get<double>(),
                peers["committed"].get<double>(), peers["meanStars"].get<double>());
}

// An empty list gives 0, as when the run stopped before its first week or before a season was
// completed.
double mean(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

void printProblems(const json& problems)
{
    if (problems.empty())
        return;
    std::printf("%zu problem%s:\n", problems.size(), problems.size() == 1 ? "" : "s");
    for (const json& problem : problems)
        std::printf("  %s\n", problem.get<std::string>().c_str());
}

} // namespace

// Each failure returns null, so callers need one test before they use the game. The job works on
// references to locals of this function, and its result is awaited here before they go.
std::unique_ptr<HeadlessGame> newDynastyGame(const std::string& saveName, const std::string& team, bool save)
{
    auto game = std::make_unique<HeadlessGame>();
    if (!defaultLeagueLoaded(*game))
        return nullptr;
    GameManager& gm = game->gm();
    const std::optional<NewDynasty> dynasty = defaultDynasty(gm, saveName, team);
    if (!dynasty) {
        std::fprintf(stderr, "gridiron-sim: no team '%s' in the league\n", team.c_str());
        return nullptr;
    }
    if (!game->runJob([&gm, &dynasty, save] { return createDynasty(gm, *dynasty, save); })) {
        std::fputs("gridiron-sim: the dynasty could not be created (the debug log below says why)\n", stderr);
        return nullptr;
    }
    return game;
}

int seasonCommand(const SimOptions& options)
{
    DynastyRun run;
    run.saveName = "Season";
    // Passes false for saving, so this command asks for no save folder of its own; the name just
    // fills the dynasty's details.
    run.game = newDynastyGame(run.saveName, options.value("--team"), false);
    if (!run.game)
        return 1;
    checkStep(run, "the new dynasty");
    const auto start = Clock::now();
    // The week is tested before the step, so the task of week 17 is not run and the season is
    // still there to be summarised. A failed step ends the loop too.
    while (run.gm().gameInfo->week != 17 && step(run)) {
    }
    const double totalMs = millisecondsSince(start);
    addProblems(run, "the season", checkSeasonComplete(run.gm()));
    json summary = seasonSummary(run.gm());
    // Read at week 17: the prospects committed during the season; the rest sign in the offseason.
    summary["userClass"] = userClass(run.gm());
    // Both parts are needed: a clean list alone would not show that the season got to week 17.
    const bool ok = run.problems.empty() && run.gm().gameInfo->week == 17;
    if (options.json) {
        json report = summary;
        report["weeks"] = run.seasonWeeks();
        report["gamesPlayed"] = run.gamesPlayed;
        report["msPerWeek"] = mean(run.weekMs);
        report["msTotal"] = totalMs;
        report["problems"] = run.problems;
        printLine(report.dump(2));
        return ok ? 0 : 1;
    }
    printSeason(summary);
    printUserClass(summary["userClass"], "committed so far");
    std::printf("%d weeks, %d games, %.1f ms per week, %.0f ms in all\n", run.seasonWeeks(), run.gamesPlayed,
                mean(run.weekMs), totalMs);
    printProblems(run.problems);
    return ok ? 0 : 1;
}

int dynastyCommand(const SimOptions& options)
{
    DynastyRun run;
    run.saveName = options.value("--name", "Dynasty");
    std::string why;
    // Tested before the league is loaded, because the name becomes part of the save folder's name.
    if (!validSaveName(run.saveName, &why)) {
        std::fprintf(stderr, "gridiron-sim: %s\n", why.c_str());
        return 1;
    }
    int seasons = 0;
    if (!intOption(options, "--seasons", 0, 0, 1000, seasons))
        return 1;
    run.roundTrip = options.has("--roundtrip");
    const auto start = Clock::now();
    run.game = newDynastyGame(run.saveName, options.value("--team"), true);
    if (!run.game)
        return 1;
    checkStep(run, "the new dynasty");
    json summaries = json::array();
    // Read while the calendar is at week 0 and kept until week 17, when it joins the summary of
    // the season it opened.
    json preseason = preseasonPoll(run.gm());
    // The new dynasty is itself round-tripped before any week is played. If that fails, the loop
    // is skipped and the run is still saved and reported.
    bool going = !run.roundTrip || roundTripStep(run, "the new dynasty");
    // Counts returns to week 0, not steps, so the loop has no increment of its own. With 2 seasons
    // it ends at the second return, after both offseasons; with 0 the dynasty is just created and
    // saved.
    for (int played = 0; going && played < seasons;) {
        going = step(run);
        if (!going)
            break;
        // Fetched again in each pass, since the step may have put another game in place.
        GameManager& gm = run.gm();
        if (gm.gameInfo->week == 17) {
            addProblems(run, "the season", checkSeasonComplete(gm));
            json summary = seasonSummary(gm);
            summary["preseason"] = preseason;
            summaries.push_back(summary);
            // The save is brought up to the end of each season, as a player would save it
            // then (a round trip has just saved it).
            if (!run.roundTrip)
                saveDynasty(run, "the season");
        }
        // After the last signing day of the offseason, before the class joins the teams.
        if (gm.gameInfo->week == -4 && !summaries.empty()) {
            // The class belongs to the season just played, which is the last summary. An empty
            // object reads as 0 commits through value(), so a user without a team is reported here
            // too.
            json signedClass = userClass(gm);
            if (signedClass.value("committed", 0) == 0)
                run.problems.push_back(where(gm, "the last signing day") + "the user's team signed nobody");
            summaries.back()["userClass"] = std::move(signedClass);
        }
        if (gm.gameInfo->week == 0) {
            // The poll read here belongs to the season about to start. After the last one it has
            // no summary to join and goes into the report on its own.
            ++played;
            preseason = preseasonPoll(gm);
        }
    }
    // The save holds the end of the run, stamped with the time it was made (a round trip
    // stamps its saves with a fixed time).
    saveDynasty(run, "the run");
    // Has to follow the save above, since it loads the folder and compares it with the step noted
    // there. A failed save is already among the problems by now.
    const json save = savedDynasty(run);
    const double totalMs = millisecondsSince(start);
    GameManager& gm = run.gm();
    // A dynasty that ended by itself is not a failure, so `over` has no part in this.
    const bool ok = run.problems.empty() && run.roundTripFailures.empty();
    if (options.json) {
        json report{{"save", save},
                    {"team", gm.gameInfo->team() ? gm.gameInfo->team()->getFullName() : ""},
                    {"season", gm.gameInfo->season},
                    {"week", gm.gameInfo->week},
                    {"seasonsPlayed", static_cast<int>(run.seasonMs.size())},
                    {"over", run.over},
                    {"weeks", run.seasonWeeks()},
                    {"gamesPlayed", run.gamesPlayed},
                    {"msPerWeek", mean(run.weekMs)},
                    {"msPerSeason", mean(run.seasonMs)},
                    {"msTotal", totalMs},
                    {"seasons", summaries},
                    {"preseason", preseason},
                    {"problems", run.problems}};
        if (run.roundTrip)
            report["roundTrip"] = json{{"count", run.roundTrips},
                                       {"msPerSave", run.perTrip(run.roundTripSaveMs)},
                                       {"msPerLoad", run.perTrip(run.roundTripLoadMs)},
                                       {"failures", run.roundTripFailures}};
        printLine(report.dump(2));
        return ok ? 0 : 1;
    }
    std::printf("Dynasty %s%s: %s\n", std::string(savePrefix).c_str(), run.saveName.c_str(),
                gm.gameInfo->team() ? gm.gameInfo->team()->getFullName().c_str() : "(no team)");
    for (const json& summary : summaries) {
        // The defaults cover a season summarised without a user team, which has no "user" key.
        const json user = summary.value("user", json::object());
        std::printf("  %d: champion %s; %s %s, ranked %d%s\n", summary["season"].get<int>(),
                    summary["champion"].get<std::string>().c_str(), user.value("team", std::string()).c_str(),
                    user.value("record", std::string()).c_str(), user.value("rank", 0),
                    user.value("fired", false) ? ", and the coach was fired" : "");
        // Missing when the run stopped between week 17 and the last signing day.
        if (summary.contains("userClass")) {
            std::printf("    ");
            printUserClass(summary["userClass"], "signed");
        }
    }
    std::printf("  %zu season%s played in %.1f s (%.0f ms per season, %.1f ms per week)\n", run.seasonMs.size(),
                run.seasonMs.size() == 1 ? "" : "s", totalMs / 1000.0, mean(run.seasonMs), mean(run.weekMs));
    if (run.roundTrip)
        std::printf("  %d round trips, %zu differing; %.1f ms per save, %.1f ms per load\n", run.roundTrips,
                    run.roundTripFailures.size(), run.perTrip(run.roundTripSaveMs), run.perTrip(run.roundTripLoadMs));
    for (const json& failure : run.roundTripFailures)
        std::printf("  round trip %s: %s\n", failure["where"].get<std::string>().c_str(),
                    failure.dump().c_str());
    if (!run.over.empty())
        std::printf("  The dynasty is over: %s\n", run.over.c_str());
    std::printf("  %s holds season %d week %d%s\n", save["folder"].get<std::string>().c_str(), run.savedSeason,
                run.savedWeek, save["loads"].get<bool>() ? " and loads there" : ", but does not load there");
    printProblems(run.problems);
    return ok ? 0 : 1;
}

} // namespace gd::sim
