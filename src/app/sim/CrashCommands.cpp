#include "app/sim/CrashCommands.h"

#include "app/sim/CommandOutput.h"
#include "app/sim/SeasonCommands.h"
#include "core/GameManager.h"
#include "core/SaveFolder.h"
#include "core/SaveManager.h"
#include "platform/DataDirectory.h"
#include "season/HeadlessGame.h"
#include "season/SaveRoundTrip.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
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

// A running save-loop child: its pid and the read end of its stdout.
struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

// Starts this program as `save-loop` on the same data directory; the child saves over and
// over once it has printed its first line.
bool spawnSaver(const fs::path& dataDir, std::uint64_t seed, Child& child)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string dir = dataDir.string();
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> words{self, "--data-dir", dir, "--seed", seedText, "save-loop"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = ::posix_spawn(&child.pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (failed != 0) {
        ::close(pipeFds[0]);
        return false;
    }
    child.out = ::fdopen(pipeFds[0], "r");
    return child.out != nullptr;
}

void reap(Child& child)
{
    if (child.pid > 0) {
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
    }
    if (child.out)
        std::fclose(child.out);
    child = Child{};
}

// True while a save was cut off: its staging or backup folder is still there.
bool interrupted(const fs::path& dataDir)
{
    std::error_code ec;
    return fs::exists(dataDir / SaveFolderWriter::stagingFolder(kCrashSave), ec) ||
           fs::exists(dataDir / SaveFolderWriter::backupFolder(kCrashSave), ec);
}

} // namespace

int saveLoopCommand(const SimOptions& /*options*/)
{
    std::unique_ptr<HeadlessGame> game = newDynastyGame(kCrashSave, "", true);
    if (!game)
        return 1;
    GameManager& gm = game->gm();
    std::puts("ready");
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
    // Long enough to land anywhere in a save, which takes some tens of milliseconds.
    std::uniform_int_distribution<int> delayUs(0, 80000);
    int cutOff = 0;
    std::vector<std::string> failures;
    for (int i = 0; i < count; ++i) {
        Child child;
        if (!spawnSaver(dataDir, draw(), child)) {
            std::fputs("gridiron-sim: the saving process did not start\n", stderr);
            return 1;
        }
        char line[64] = {};
        const bool ready = std::fgets(line, sizeof(line), child.out) != nullptr;
        if (ready)
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(draw)));
        reap(child);
        if (!ready) {
            failures.push_back("run " + std::to_string(i) + ": the saving process stopped before its first save");
            continue;
        }
        cutOff += interrupted(dataDir);
        if (!loadSaveInFreshGame(pf::Assets(), kCrashSave))
            failures.push_back("run " + std::to_string(i) + ": the save did not load after the kill");
    }
    const bool ok = failures.empty();
    if (options.json) {
        printLine(json{{"runs", count}, {"cutOffMidSave", cutOff}, {"failures", failures}}.dump(2));
        return ok ? 0 : 1;
    }
    std::printf("%d saving processes killed, %d of them in the middle of a save; %zu loads failed\n", count,
                cutOff, failures.size());
    for (const std::string& failure : failures)
        std::printf("  %s\n", failure.c_str());
    return ok ? 0 : 1;
}

} // namespace gd::sim
