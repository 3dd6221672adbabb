#include "support/SeededDynasty.h"

#include "core/GameManager.h"
#include "core/Rand.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "platform/DataDirectory.h"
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

namespace gd::test {
namespace fs = std::filesystem;

namespace {

// The folder of this build of this program under the build tree's cache, made when
// missing; a new build removes the folders of its program's older builds.
fs::path programFolder()
{
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        const std::string name = ec ? std::string("tests") : exe.filename().string();
        std::string stamp = "unknown";
        if (!ec) {
            const auto written = fs::last_write_time(exe, ec).time_since_epoch().count();
            const auto size = fs::file_size(exe, ec);
            if (!ec)
                stamp = formatInt(static_cast<std::int64_t>(
                    std::hash<std::string>{}(formatInt(static_cast<std::int64_t>(written)) + "/" +
                                             formatInt(static_cast<std::int64_t>(size))) &
                    0x7FFFFFFFFFFFFFFF));
        }
        const fs::path root = GRIDIRON_TEST_CACHE;
        const fs::path mine = root / (name + "-" + stamp);
        fs::create_directories(root, ec);
        if (fs::create_directory(mine, ec)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
                const std::string other = entry.path().filename().string();
                if (entry.path() != mine && other.rfind(name + "-", 0) == 0 &&
                    other.find('-', name.size() + 1) == std::string::npos)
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
