// Stored preferences: the theme and the help screens already shown.

#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pf {
namespace {

// Checks that preferences written by one Preferences object are read back by the next, and that
// bad input changes nothing. A set call writes the file at once and reports whether that worked,
// so a test can end one object and open another to stand for two runs. This helper and writeFile
// go around the class to compare or plant the exact text on disk. Tests that expect absent keys or
// an absent file count on a fresh data directory.
std::string readFile(const std::filesystem::path& p)
{
    // Binary mode keeps line ends as they are on disk, so the comparison with "\n" holds on
    // Windows too.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the text is on disk before the
// caller opens the file. Binary mode keeps the "\r\n" of the test text unchanged.
void writeFile(const std::filesystem::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

TEST(Preferences, WhatOneRunStoresTheNextRunReads)
{
    {
        Preferences prefs = Preferences::open();
        EXPECT_FALSE(prefs.hasKey("Theme")) << "a fresh data directory has no preferences";
        ASSERT_TRUE(prefs.setString("Theme", "Dark"));
        ASSERT_TRUE(prefs.setInt("MainScreen", 1));
        ASSERT_TRUE(prefs.setInt("DepthChart2", 1));
        // Theme keeps its place as the first entry in the file text expected below, although it
        // was set last.
        ASSERT_TRUE(prefs.setString("Theme", "Light")); // replaced in place
    }
    Preferences next = Preferences::open();
    EXPECT_EQ(next.getString("Theme"), "Light");
    EXPECT_EQ(next.getInt("MainScreen"), 1);
    EXPECT_TRUE(next.hasKey("DepthChart2"));
    EXPECT_FALSE(next.hasKey("Roster2"));
    EXPECT_EQ(readFile(next.file()),
              "# Gridiron Dynasty preferences\nstring Theme=Light\nint MainScreen=1\nint DepthChart2=1\n");
}

TEST(Preferences, AbsentOrOtherTypedKeysGiveTheFallback)
{
    Preferences prefs = Preferences::open();
    ASSERT_TRUE(prefs.setString("Theme", "Dark"));
    ASSERT_TRUE(prefs.setInt("Recruit", 1));
    EXPECT_EQ(prefs.getString("Custom", "Light"), "Light");
    EXPECT_EQ(prefs.getInt("Custom", -1), -1);
    // The key exists but holds a string, so the fallback 7 comes back instead of a conversion or
    // an error.
    EXPECT_EQ(prefs.getInt("Theme", 7), 7);
    EXPECT_EQ(prefs.getString("Recruit", "none"), "none");
}

TEST(Preferences, StringsWithLineBreaksAndBackslashesRoundTrip)
{
    // Holds a real line feed and carriage return, an '=', and also a backslash followed by the
    // letter n. That last pair must not come back as a line break, so backslashes need escaping as
    // well.
    const std::string awkward = "line one\nline two\r\\end=\\n";
    {
        Preferences prefs = Preferences::open();
        ASSERT_TRUE(prefs.setString("Note", awkward));
    }
    EXPECT_EQ(Preferences::open().getString("Note"), awkward);
}

TEST(Preferences, DeletedKeysStayDeleted)
{
    {
        Preferences prefs = Preferences::open();
        ASSERT_TRUE(prefs.setInt("Cut", 1));
        ASSERT_TRUE(prefs.setInt("Leaving", 1));
        ASSERT_TRUE(prefs.deleteKey("Cut"));
        // Deleting a key that was never set counts as success.
        ASSERT_TRUE(prefs.deleteKey("NeverSet"));
    }
    Preferences next = Preferences::open();
    EXPECT_FALSE(next.hasKey("Cut"));
    EXPECT_TRUE(next.hasKey("Leaving"));
}

TEST(Preferences, BadKeysAreRefused)
{
    Preferences prefs = Preferences::open();
    LogCapture capture;
    // Entries are stored as "type key=value" lines. A key with '=' would be cut at the wrong place
    // when read, and one with a line break would split its entry in two.
    for (const char* key : {"", "Theme=Dark", "Two\nLines", "Carriage\rReturn"})
        EXPECT_FALSE(prefs.setInt(key, 1)) << key;
    EXPECT_FALSE(std::filesystem::exists(prefs.file())) << "nothing was written";
    EXPECT_EQ(capture.lines().size(), 4u);
}

TEST(Preferences, BadLinesAreSkippedAndNamed)
{
    const std::filesystem::path file = dataDirectory() / "preferences.txt";
    // The "\r\n" ends must be stripped when reading, or Theme would come back as "Dark\r".
    writeFile(file,
              "# hand-edited\r\n"
              "string Theme=Dark\r\n"
              "int MainScreen=one\r\n"
              "float Volume=0.5\r\n"
              "\r\n"
              "int Gameplan=1\r\n"
              "Injury\r\n"
              "string Bad=\\q\r\n"
              "int Injury=99999999999\r\n");
    // Has to exist before prefs, since the constructor reads the file and logs.
    LogCapture capture;
    Preferences prefs(file);
    EXPECT_EQ(prefs.getString("Theme"), "Dark");
    EXPECT_EQ(prefs.getInt("Gameplan"), 1);
    EXPECT_FALSE(prefs.hasKey("MainScreen"));
    EXPECT_FALSE(prefs.hasKey("Volume"));
    EXPECT_FALSE(prefs.hasKey("Bad"));
    EXPECT_FALSE(prefs.hasKey("Injury"));
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], file.string() + ":3: skipped a preference line that does not read");
    EXPECT_EQ(lines[4], file.string() + ":9: skipped a preference line that does not read");
}

TEST(Preferences, AFailedWriteKeepsTheOldFileAndTheOldValue)
{
    const std::filesystem::path folder = dataDirectory() / "prefs";
    std::filesystem::create_directories(folder);
    Preferences prefs(folder / "preferences.txt");
    ASSERT_TRUE(prefs.setString("Theme", "Dark"));
    std::filesystem::remove_all(folder); // the folder vanishes under us
    LogCapture capture;
    EXPECT_FALSE(prefs.setString("Theme", "Light"));
    // The new value reaches memory only if the write succeeds, so a failed set leaves "Dark" in
    // place.
    EXPECT_EQ(prefs.getString("Theme"), "Dark") << "memory stays in step with the file";
    EXPECT_TRUE(capture.contains("cannot write " + (folder / "preferences.txt").string()));
}

TEST(Preferences, WithoutAFileNothingIsStored)
{
    // Braces are needed: with round brackets this line would declare a function. An empty path
    // means there is no file, and then a set is refused in memory too.
    Preferences prefs{std::filesystem::path()};
    LogCapture capture;
    EXPECT_FALSE(prefs.setString("Theme", "Dark"));
    EXPECT_FALSE(prefs.hasKey("Theme"));
    EXPECT_TRUE(capture.contains("no data directory"));
}

} // namespace
} // namespace pf
