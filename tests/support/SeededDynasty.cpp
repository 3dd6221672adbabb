#include "support/SeededDynasty.h"

#include "core/GameManager.h"
#include "core/Rand.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "platform/DataDirectory.h"
#include "platform/TextLines.h"
#include "season/HeadlessGame.h"
#include "season/Startup.h"
#include "support/TestSeed.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace gd::test {
namespace fs = std::filesystem;

namespace {

// A stamp of a file's last write time and size; empty when it cannot be read.
std::string stampOf(const fs::path& file)
{
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec).time_since_epoch().count();
    if (ec)
        return {};
    const auto size = fs::file_size(file, ec);
    if (ec)
        return {};
    return formatInt(static_cast<std::int64_t>(written)) + "/" + formatInt(static_cast<std::int64_t>(size));
}

std::string hashOf(const std::string& text)
{
    return formatInt(static_cast<std::int64_t>(std::hash<std::string>{}(text) & 0x7FFFFFFFFFFFFFFF));
}

// The libraries that play a dynasty (season and the layers below it), as the build
// names them; a dynasty is the same in every test program linked with the same builds
// of them.
std::vector<fs::path> playingLibraries()
{
    std::vector<fs::path> libraries;
#ifdef GRIDIRON_TEST_PLAYING_LIBRARIES
    for (const std::string_view path : pf::splitOn(GRIDIRON_TEST_PLAYING_LIBRARIES, '|'))
        if (!path.empty())
            libraries.emplace_back(std::string(path));
#endif
    return libraries;
}

// The name of the folder the dynasties of this program are kept in: "shared-<stamp>",
// shared by every test program of the build tree, when the program was linked after the
// last build of each playing library (so it holds their code); else
// "<program>-<stamp>", of this build of this program alone.
std::string folderName(const fs::path& exe)
{
    const std::string exeStamp = stampOf(exe);
    if (exeStamp.empty())
        return "tests-unknown";
    std::error_code ec;
    const auto linked = fs::last_write_time(exe, ec);
    std::string libraries;
    const std::vector<fs::path> playing = playingLibraries();
    bool shared = !ec && !playing.empty();
    for (const fs::path& library : playing) {
        const std::string stamp = stampOf(library);
        std::error_code libraryError;
        if (stamp.empty() || fs::last_write_time(library, libraryError) > linked || libraryError) {
            shared = false;
            break;
        }
        libraries += library.string() + "=" + stamp + ";";
    }
    if (shared)
        return "shared-" + hashOf(libraries);
    return exe.filename().string() + "-" + hashOf(exeStamp);
}

// The folder of this build of the dynasties' code under the build tree's cache, made when
// missing; a new build removes the folders of the older builds it replaces.
fs::path programFolder()
{
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        const std::string name = ec ? std::string("tests-unknown") : folderName(exe);
        const std::string kind = name.substr(0, name.rfind('-') + 1); // "shared-" or "<program>-"
        const fs::path root = GRIDIRON_TEST_CACHE;
        const fs::path mine = root / name;
        fs::create_directories(root, ec);
        if (fs::create_directory(mine, ec)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
                const std::string other = entry.path().filename().string();
                if (entry.path() != mine && other.rfind(kind, 0) == 0 &&
                    other.find('-', kind.size()) == std::string::npos)
                    fs::remove_all(entry.path(), ec);
            }
        }
        return mine;
    }();
    return folder;
}

std::string keyOf(const SeededDynasty& dynasty)
{
    std::string key = "seed" + std::to_string(dynasty.seed) + "-team" +
                      (dynasty.team.empty() ? std::string("First") : dynasty.team) + "-week" +
                      formatInt(dynasty.week);
    if (dynasty.userRecruits)
        key += "-recruits";
    return key + "-" + dynasty.saveName;
}

// Holds an exclusive lock on a file while alive; other processes wait for it.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

// Plays the dynasty in a game of its own whose data directory is `staging`, and saves it
// there. The current data directory (the running test's) is given back afterwards.
bool playInto(const fs::path& staging, const SeededDynasty& dynasty)
{
    const fs::path testData = pf::dataDirectory();
    pf::overrideDataDirectory(staging);
    HeadlessGame game;
    pf::overrideDataDirectory(testData);
    if (!game.ready())
        return false;
    const JobRunner runJob = [&game](std::function<bool()> body) { return game.runJob(std::move(body)); };
    return playSeededDynasty(game.gm(), dynasty, runJob) && runJob([&game] { return game.gm().saveManager->saveFile(); });
}

} // namespace

fs::path seededDynastySave(const SeededDynasty& dynasty)
{
    static std::map<std::string, fs::path> known; // this process's finds
    const std::string key = keyOf(dynasty);
    if (const auto it = known.find(key); it != known.end())
        return it->second;

    const fs::path folder = programFolder();
    const fs::path kept = folder / key;
    const fs::path save = kept / (std::string(savePrefix) + dynasty.saveName);
    FileLock lock(folder / (key + ".lock"));
    if (!lock.held()) {
        ADD_FAILURE() << "cannot lock " << (folder / (key + ".lock"));
        return {};
    }
    std::error_code ec;
    if (!fs::is_directory(save, ec)) {
        // Played into a staging folder and renamed into place in one step, so a process that
        // dies half way leaves no half save behind.
        std::string pattern = (folder / (key + ".staging-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) {
            ADD_FAILURE() << "cannot make a staging folder under " << folder;
            return {};
        }
        const fs::path staging = pattern;
        const bool played = playInto(staging, dynasty);
        if (played)
            fs::rename(staging, kept, ec);
        if (!played || ec) {
            fs::remove_all(staging, ec);
            ADD_FAILURE() << "the seeded dynasty " << key << " could not be " << (played ? "kept" : "played")
                          << " (see the log)";
            return {};
        }
    }
    known.emplace(key, save);
    return save;
}

bool loadSeededDynasty(TestGame& game, const SeededDynasty& dynasty)
{
    const fs::path save = seededDynastySave(dynasty);
    if (save.empty())
        return false;
    GameManager& gm = game.gm();
    const fs::path copy = gm.fileManager->dataPath() / save.filename();
    std::error_code ec;
    fs::remove_all(copy, ec);
    fs::copy(save, copy, fs::copy_options::recursive, ec);
    if (ec) {
        ADD_FAILURE() << "cannot copy " << save << " to " << copy << ": " << ec.message();
        return false;
    }
    const bool loaded = loadSaveWithStartupData(gm, dynasty.saveName, [&game](std::function<bool()> body) {
        return runHeadlessJob(game.gm(), game.driver, std::move(body));
    });
    if (!loaded)
        ADD_FAILURE() << "the seeded dynasty " << keyOf(dynasty) << " did not load (see the log)";
    // Playing reseeds Rand, and only the first test of a program plays: from here every test
    // draws the same numbers, whichever it was.
    Rand::seed(testSeed);
    return loaded;
}

bool SharedDynasty::load(const SeededDynasty& dynasty, TestGame::Scenes scenes)
{
    game_ = std::make_unique<TestGame>(scenes);
    loaded_ = loadSeededDynasty(*game_, dynasty);
    return loaded_;
}

void SharedDynasty::reset()
{
    game_.reset();
    loaded_ = false;
}

} // namespace gd::test
