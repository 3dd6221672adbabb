// The test main of every suite: each test runs with a fresh, empty data
// directory of its own under the system temp folder, so no test ever touches
// the user's real saves or preferences, and no test sees another's files.

#include "core/Rand.h"
#include "platform/DataDirectory.h"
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
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshDataDirectory(session));
    const int result = RUN_ALL_TESTS();
    fs::remove_all(session, ec);
    return result;
}
