// The test main of every suite: each test runs with a fresh, empty data
// directory of its own under the system temp folder, so no test ever touches
// the user's real saves or preferences, and no test sees another's files.
//
// `<program> --play_seeded_dynasty=SEED:WEEK[:TEAM]` runs no test: it plays that seeded
// dynasty into the build tree's cache (support/SeededDynasty.h), where the tests of every
// program of the build find it; CTest does that first for the dynasties many suites load.

#include "core/Numbers.h"
#include "core/Rand.h"
#include "platform/DataDirectory.h"
#include "support/SeededDynasty.h"
#include "support/TestSeed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Makes a new unique folder from `pattern` ending in "XXXXXX"; empty on failure.
fs::path makeUniqueFolder(const fs::path& pattern)
{
    std::string name = pattern.string();
    return ::mkdtemp(name.data()) ? fs::path(name) : fs::path();
}

// Every test starts from the same seed, so a failure can be replayed exactly.
void seedRandomSourceForTest(const testing::TestInfo&)
{
    gd::Rand::seed(gd::test::testSeed);
}

class FreshDataDirectory : public testing::EmptyTestEventListener {
public:
    explicit FreshDataDirectory(fs::path sessionFolder) : session_(std::move(sessionFolder))
    {
        pointOutsideTests();
    }

    void OnTestStart(const testing::TestInfo& test) override
    {
        current_ = makeUniqueFolder(session_ / "test-XXXXXX");
        if (current_.empty()) {
            ADD_FAILURE() << "cannot make a temporary data directory under " << session_;
            return;
        }
        pf::overrideDataDirectory(current_);
        // Child processes (gridiron-sim run by a test) use the same folder.
        ::setenv("GRIDIRON_DATA_DIR", current_.c_str(), 1);
        seedRandomSourceForTest(test);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        pointOutsideTests();
        if (!current_.empty()) {
            std::error_code ec;
            fs::remove_all(current_, ec);
        }
        current_.clear();
    }

private:
    // Between tests (static set-up, environment tear-down) data still stays in the session folder.
    void pointOutsideTests()
    {
        const fs::path outside = session_ / "outside-tests";
        pf::overrideDataDirectory(outside);
        ::setenv("GRIDIRON_DATA_DIR", outside.c_str(), 1);
    }

    fs::path session_;
    fs::path current_;
};

// The dynasty named by "SEED:WEEK[:TEAM]"; false when the text is not one.
bool parseDynasty(const std::string& text, gd::SeededDynasty& dynasty)
{
    const std::size_t first = text.find(':');
    if (first == std::string::npos)
        return false;
    const std::size_t second = text.find(':', first + 1);
    const std::string seed = text.substr(0, first);
    const std::string week = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    std::int64_t seedValue = 0;
    std::int64_t weekValue = 0;
    if (!gd::parseInt64(seed, seedValue) || seedValue < 0 || !gd::parseInt64(week, weekValue))
        return false;
    dynasty = gd::SeededDynasty::at(static_cast<std::uint64_t>(seedValue), static_cast<int>(weekValue),
                                    second == std::string::npos ? std::string() : text.substr(second + 1));
    return true;
}

// Plays the dynasty of `--play_seeded_dynasty=...` into the cache; the exit status.
int playIntoCache(const std::string& text, const fs::path& session)
{
    gd::SeededDynasty dynasty;
    if (!parseDynasty(text, dynasty)) {
        std::fprintf(stderr, "--play_seeded_dynasty wants SEED:WEEK[:TEAM], not '%s'\n", text.c_str());
        return 2;
    }
    const fs::path data = session / "play";
    std::error_code ec;
    fs::create_directories(data, ec);
    pf::overrideDataDirectory(data);
    ::setenv("GRIDIRON_DATA_DIR", data.c_str(), 1);
    const fs::path save = gd::test::seededDynastySave(dynasty);
    if (save.empty()) {
        std::fprintf(stderr, "the seeded dynasty %s was not played\n", text.c_str());
        return 1;
    }
    std::printf("%s\n", save.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec)
        temp = "/tmp";
    const fs::path session = makeUniqueFolder(temp / "gridiron-tests-XXXXXX");
    if (session.empty()) {
        std::fprintf(stderr, "cannot make a temporary folder for the tests' data directories\n");
        return 1;
    }
    const std::string playFlag = "--play_seeded_dynasty=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(playFlag, 0) == 0) {
            const int played = playIntoCache(argument.substr(playFlag.size()), session);
            fs::remove_all(session, ec);
            return played;
        }
    }
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshDataDirectory(session));
    const int result = RUN_ALL_TESTS();
    fs::remove_all(session, ec);
    return result;
}
