#include "app/sim/CrashCommands.h"

#include "app/sim/CommandOutput.h"
#include "app/sim/SeasonCommands.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveFolder.h"
#include "core/SaveManager.h"
#include "platform/DataDirectory.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"
#include "season/SaveRoundTrip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gd::sim {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kCrashSave = "Crash";
constexpr const char* kRaceSave = "Race";

using Clock = std::chrono::steady_clock;

// A running child of this program: its pid, the read end of its stdout and the write end
// of its stdin.
struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
    FILE* in = nullptr;
};

// Starts this program with `words` (after its own path) on the same data directory.
bool spawnSelf(std::vector<std::string> words, Child& child)
{
    int outFds[2];
    int inFds[2];
    if (::pipe(outFds) != 0)
        return false;
    if (::pipe(inFds) != 0) {
        ::close(outFds[0]);
        ::close(outFds[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, inFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, outFds[0]);
    posix_spawn_file_actions_addclose(&actions, inFds[1]);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    words.insert(words.begin(), self);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = ::posix_spawn(&child.pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFds[1]);
    ::close(inFds[0]);
    if (failed != 0) {
        ::close(outFds[0]);
        ::close(inFds[1]);
        return false;
    }
    child.out = ::fdopen(outFds[0], "r");
    child.in = ::fdopen(inFds[1], "w");
    return child.out != nullptr && child.in != nullptr;
}

// Closes the pipes and waits for the child, killing it first when `kill` is set; its exit
// status (-1 when it was killed or did not run).
int reap(Child& child, bool kill = true)
{
    int code = -1;
    if (child.in)
        std::fclose(child.in);
    if (child.pid > 0) {
        if (kill)
            ::kill(child.pid, SIGKILL);
        int status = 0;
        if (::waitpid(child.pid, &status, 0) == child.pid && WIFEXITED(status))
            code = WEXITSTATUS(status);
    }
    if (child.out)
        std::fclose(child.out);
    child = Child{};
    return code;
}

// The next line the child prints, without its line end; "" when it closed its output.
std::string readLine(Child& child)
{
    char line[256] = {};
    if (!std::fgets(line, sizeof(line), child.out))
        return "";
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Where in its save a killed saver was stopped, told by what it left in the data directory.
std::string stageOfKill(const fs::path& dataDir, const std::string& saveName)
{
    std::error_code ec;
    const bool main = fs::exists(dataDir / (std::string(savePrefix) + saveName), ec);
    const bool staging = fs::exists(dataDir / SaveFolderWriter::stagingFolder(saveName), ec);
    const bool backup = fs::exists(dataDir / SaveFolderWriter::backupFolder(saveName), ec);
    if (staging && !backup)
        return "writing the files";
    if (backup && !main)
        return "between the two renames";
    if (backup)
        return "deleting the old folder";
    return "between two saves";
}

} // namespace

int saveLoopCommand(const SimOptions& /*options*/)
{
    std::unique_ptr<HeadlessGame> game = newDynastyGame(kCrashSave, "", true);
    if (!game)
        return 1;
    GameManager& gm = game->gm();
    // One save over the first one, timed, so the parent can spread its kills over a whole
    // save, the renames at its end included.
    const auto start = Clock::now();
    if (!game->runJob([&gm] { return gm.saveManager->saveFile(); }))
        return 1;
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    std::printf("ready %lld\n", static_cast<long long>(took.count()));
    std::fflush(stdout);
    for (;;) {
        if (!game->runJob([&gm] { return gm.saveManager->saveFile(); }))
            return 1;
    }
}

int saveCrashCommand(const SimOptions& options)
{
    int count = 0;
    if (!intOption(options, "--count", 200, 1, 100000, count))
        return 1;
    const fs::path dataDir = pf::dataDirectory();
    std::mt19937_64 draw(options.seed.value_or(std::random_device{}()));
    int cutOff = 0;
    std::map<std::string, int> stages{{"writing the files", 0},
                                      {"between the two renames", 0},
                                      {"deleting the old folder", 0},
                                      {"between two saves", 0}};
    std::vector<std::string> failures;
    for (int i = 0; i < count; ++i) {
        Child child;
        if (!spawnSelf({"--data-dir", dataDir.string(), "--seed", std::to_string(draw()), "save-loop"}, child)) {
            std::fputs("gridiron-sim: the saving process did not start\n", stderr);
            return 1;
        }
        // "ready" and how long the child's last save took: the kill lands anywhere in the
        // save it starts next, from its first file to its last rename.
        const std::string line = readLine(child);
        std::int64_t saveUs = 0;
        const bool ready = line.starts_with("ready ") && parseInt64(std::string_view(line).substr(6), saveUs);
        if (ready) {
            std::uniform_int_distribution<std::int64_t> delayUs(0, saveUs + saveUs / 10);
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(draw)));
        }
        reap(child);
        if (!ready) {
            failures.push_back("run " + std::to_string(i) + ": the saving process stopped before its first save");
            continue;
        }
        const std::string stage = stageOfKill(dataDir, kCrashSave);
        ++stages[stage];
        cutOff += stage != "between two saves";
        if (!loadSaveInFreshGame(pf::Assets(), kCrashSave))
            failures.push_back("run " + std::to_string(i) + ": the save did not load after the kill");
    }
    const bool ok = failures.empty();
    if (options.json) {
        printLine(json{{"runs", count}, {"cutOffMidSave", cutOff}, {"killedWhile", stages}, {"failures", failures}}
                      .dump(2));
        return ok ? 0 : 1;
    }
    std::printf("%d saving processes killed, %d of them in the middle of a save; %zu loads failed\n", count,
                cutOff, failures.size());
    for (const auto& [stage, kills] : stages)
        std::printf("  killed %s: %d\n", stage.c_str(), kills);
    for (const std::string& failure : failures)
        std::printf("  %s\n", failure.c_str());
    return ok ? 0 : 1;
}

int raceSaverCommand(const SimOptions& options)
{
    int count = 0;
    if (!intOption(options, "--count", 100, 1, 100000, count))
        return 1;
    // A league of its own under the race's save name, not saved until the start.
    std::unique_ptr<HeadlessGame> game = newDynastyGame(kRaceSave, "", false);
    if (!game)
        return 1;
    GameManager& gm = game->gm();
    std::printf("ready %s\n", gm.gameInfo->coachID.c_str());
    std::fflush(stdout);
    char go[16] = {};
    if (!std::fgets(go, sizeof(go), stdin))
        return 1;
    int saved = 0;
    for (int i = 0; i < count; ++i)
        saved += game->runJob([&gm] { return gm.saveManager->saveFile(); });
    std::printf("saved %d of %d\n", saved, count);
    std::fflush(stdout);
    return saved == count ? 0 : 1;
}

namespace {

// Loads the race's save in a fresh game: "" when it loads into a whole league of one of
// the `coaches`, else what is wrong.
std::string checkRaceSave(const std::vector<std::string>& coaches)
{
    std::unique_ptr<HeadlessGame> loaded = loadSaveInFreshGame(pf::Assets(), kRaceSave);
    if (!loaded)
        return "the save did not load";
    const std::vector<std::string> problems = checkLeague(loaded->gm());
    if (!problems.empty())
        return "the loaded league is not whole: " + problems.front();
    const std::string& coach = loaded->gm().gameInfo->coachID;
    if (std::find(coaches.begin(), coaches.end(), coach) == coaches.end())
        return "the save is of no saver's league (coach " + coach + ")";
    return "";
}

} // namespace

int saveRaceCommand(const SimOptions& options)
{
    int count = 0;
    if (!intOption(options, "--count", 100, 1, 100000, count))
        return 1;
    const fs::path dataDir = pf::dataDirectory();
    std::mt19937_64 draw(options.seed.value_or(std::random_device{}()));
    std::vector<std::string> failures;
    // The save that is there before the race, of a third league.
    std::vector<std::string> coaches;
    {
        std::unique_ptr<HeadlessGame> first = newDynastyGame(kRaceSave, "", true);
        if (!first)
            return 1;
        coaches.push_back(first->gm().gameInfo->coachID);
    }
    Child savers[2];
    for (Child& saver : savers) {
        if (!spawnSelf({"--data-dir", dataDir.string(), "--seed", std::to_string(draw()), "race-saver", "--count",
                        std::to_string(count)},
                       saver)) {
            std::fputs("gridiron-sim: a saving process did not start\n", stderr);
            return 1;
        }
    }
    for (Child& saver : savers) {
        const std::string line = readLine(saver);
        if (!line.starts_with("ready ")) {
            failures.push_back("a saving process stopped before the start");
            continue;
        }
        coaches.push_back(line.substr(6));
    }
    for (Child& saver : savers) {
        std::fputs("go\n", saver.in);
        std::fflush(saver.in);
    }
    // While they save, the save must load whenever it is read.
    const auto start = Clock::now();
    int loads = 0;
    std::vector<std::string> done;
    // Whether a saver is still at it; the exit is left to be collected by reap.
    const auto running = [&savers] {
        for (const Child& saver : savers) {
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(saver.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == 0)
                return true;
        }
        return false;
    };
    while (failures.empty() && running()) {
        if (const std::string problem = checkRaceSave(coaches); !problem.empty())
            failures.push_back("while the savers ran: " + problem);
        ++loads;
    }
    for (Child& saver : savers) {
        const std::string line = readLine(saver);
        done.push_back(line);
        if (reap(saver, false) != 0)
            failures.push_back("a saving process failed (" + (line.empty() ? std::string("no report") : line) + ")");
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (const std::string problem = checkRaceSave(coaches); !problem.empty())
        failures.push_back("after the race: " + problem);
    ++loads;
    const bool ok = failures.empty();
    if (options.json) {
        printLine(json{{"savesEach", count}, {"savers", done}, {"loads", loads}, {"seconds", seconds},
                       {"failures", failures}}
                      .dump(2));
        return ok ? 0 : 1;
    }
    std::printf("two processes saved \"%s\" %d times each in %.1f s (%s; %s); %d loads, %zu problems\n", kRaceSave,
                count, seconds, done.size() > 0 ? done[0].c_str() : "", done.size() > 1 ? done[1].c_str() : "", loads,
                failures.size());
    for (const std::string& failure : failures)
        std::printf("  %s\n", failure.c_str());
    return ok ? 0 : 1;
}

} // namespace gd::sim
