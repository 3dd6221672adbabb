// Where saves and preferences live, and what happens when that folder is unusable.

#include "platform/DataDirectory.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace pf {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // The old value is copied into a string because the pointer from getenv may become invalid
        // once the variable is changed.
        if (const char* old = std::getenv(name))
            old_ = old;
        // A null value means the variable is to be absent, which is different from being set to an
        // empty string.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty optional records that the variable did not exist before, so it is removed again
        // instead of being left behind empty.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive this object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Clears the test harness's override for one test and restores it afterwards.
class WithoutOverride {
public:
    // The member initializer reads the location before the body clears the override. An empty path
    // stands for no override.
    WithoutOverride() : saved_(dataDirectoryLocation()) { overrideDataDirectory({}); }
    ~WithoutOverride() { overrideDataDirectory(saved_); }

private:
    fs::path saved_;
};

TEST(DataDirectory, EveryTestGetsAFreshEmptyFolderOutsideTheUsersHome)
{
    const fs::path dir = dataDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(dir.string().find(".local/share/gridiron-dynasty"), std::string::npos);
}

TEST(DataDirectory, TheOverrideWinsOverTheEnvironment)
{
    // Read while the harness's override is still in force, so the paths built from it stay inside
    // the test's own folder.
    const fs::path base = dataDirectory();
    ScopedEnv env("GRIDIRON_DATA_DIR", (base / "from-env").c_str());
    WithoutOverride clear;
    EXPECT_EQ(dataDirectoryLocation(), base / "from-env");
    // Needs no cleanup here: the destructor of clear puts the saved location back at the end of
    // the test.
    overrideDataDirectory(base / "from-option");
    EXPECT_EQ(dataDirectoryLocation(), base / "from-option");
    EXPECT_EQ(dataDirectory(), base / "from-option");
    EXPECT_TRUE(fs::is_directory(base / "from-option")) << "created on first use";
}

TEST(DataDirectory, WithoutOverridesItFollowsXdgThenHome)
{
    const fs::path base = dataDirectory();
    WithoutOverride clear;
    ScopedEnv noEnv("GRIDIRON_DATA_DIR", nullptr);
    ScopedEnv home("HOME", (base / "home").c_str());
    {
        // Each block limits its XDG_DATA_HOME to one case. The old value returns at the closing
        // brace, before the next case sets its own.
        ScopedEnv xdg("XDG_DATA_HOME", (base / "xdg").c_str());
        EXPECT_EQ(dataDirectoryLocation(), base / "xdg" / "gridiron-dynasty");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path"); // invalid by the XDG rules: ignored
        EXPECT_EQ(dataDirectoryLocation(), base / "home" / ".local" / "share" / "gridiron-dynasty");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(dataDirectoryLocation(), base / "home" / ".local" / "share" / "gridiron-dynasty");
        EXPECT_EQ(dataDirectory(), base / "home" / ".local" / "share" / "gridiron-dynasty");
    }
    {
        // With the override, GRIDIRON_DATA_DIR, XDG_DATA_HOME and HOME all gone, no source is
        // left, so the result is an empty path and a log line.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv noHome("HOME", nullptr);
        LogCapture capture;
        EXPECT_TRUE(dataDirectory().empty());
        EXPECT_TRUE(capture.contains("data directory: none configured"));
    }
}

TEST(DataDirectory, AFolderThatCannotBeCreatedIsNamedAndGivesNothing)
{
    const fs::path base = dataDirectory();
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the loop tries to use its path as a folder.
    std::ofstream(base / "saves.txt") << "a file where a folder should be\n";
    WithoutOverride clear;
    // The first path is the file itself, the second would need that file as its parent folder.
    // Neither can become a directory.
    for (const fs::path& bad : {base / "saves.txt", base / "saves.txt" / "gridiron"}) {
        overrideDataDirectory(bad);
        // A new capture per path keeps the message of the first round from satisfying the check of
        // the second.
        LogCapture capture;
        EXPECT_TRUE(dataDirectory().empty()) << bad;
        EXPECT_TRUE(capture.contains("data directory: cannot create " + bad.string())) << bad;
    }
}

TEST(DataDirectory, AFolderThatCannotBeWrittenIsNamedAndStillRead)
{
    // /proc/self is a folder nobody may add files to, root included.
    WithoutOverride clear;
    overrideDataDirectory("/proc/self");
    LogCapture capture;
    // Unlike a folder that cannot be created, this one is still returned, so existing files in it
    // can be read.
    EXPECT_EQ(dataDirectory(), fs::path("/proc/self"));
    EXPECT_TRUE(capture.contains("data directory: cannot write to /proc/self; nothing can be saved there"));
}

} // namespace
} // namespace pf
