/*
 * Runs the file manager on a temporary data directory, in which save folders carry the prefix
 * "SAVE_". Text passes through joinLines on the way out and readLines on the way in, while
 * loadBytes skips that step. Failures come back as false, an empty list, zero or nullopt. Tests
 * often write or read through the directory helper instead of the manager, so that one side of a
 * round trip is checked without the other.
 */
#include "core/FileManager.h"

#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace gd {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// dir must stay above files: files is built from its path, and members are initialised in that
// order.
class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.path().empty()) << "no temporary data directory"; }

    test::TempDataDir dir;
    FileManager files{dir.path()};
};

TEST_F(FileManagerTest, SavedLinesReadBackWithBlankLinesInPlace)
{
    // The list ends in a blank line, the case a reader loses most easily: it is stored as one more
    // "\n" at the end and must come back as an empty string.
    const Lines info = {"4", "Smith,Tigers,2019", "", "coach1,2019,5", "[]", "0,0", ""};
    ASSERT_TRUE(files.createDirectory("SAVE_Dynasty"));
    ASSERT_TRUE(files.saveFile("SAVE_Dynasty/gameInfo.kvr", info));
    EXPECT_EQ(files.loadFile("SAVE_Dynasty/gameInfo.kvr"), info);
    // UTF-8 without a byte-order mark, every line ending in "\n".
    EXPECT_EQ(dir.read("SAVE_Dynasty/gameInfo.kvr"),
              "4\nSmith,Tigers,2019\n\ncoach1,2019,5\n[]\n0,0\n\n");
}

// A shorter list must replace the file as a whole, with no tail of the old text left. An empty
// list gives an empty file, not one blank line.
TEST_F(FileManagerTest, SavingOverALongerFileKeepsOnlyTheNewLines)
{
    ASSERT_TRUE(files.saveFile("teams.kvr", {"a", "b", "c", "d"}));
    ASSERT_TRUE(files.saveFile("teams.kvr", {"x"}));
    EXPECT_EQ(files.loadFile("teams.kvr"), (Lines{"x"}));
    EXPECT_EQ(dir.read("teams.kvr"), "x\n");
    ASSERT_TRUE(files.saveFile("teams.kvr", {}));
    EXPECT_EQ(dir.read("teams.kvr"), "");
    // The new text is first written under this name with ".saving" added; after a successful save
    // nothing of it may remain.
    EXPECT_FALSE(fs::exists(dir.path() / "teams.kvr.saving"));
}

TEST_F(FileManagerTest, FailedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(files.saveFile("players.kvr", {"kept"}));
    // A folder standing where the temporary file must go makes the write fail.
    fs::create_directory(dir.path() / "players.kvr.saving");
    // The entry inside keeps the folder from being removed by a plain remove, which works on empty
    // folders only.
    fs::create_directory(dir.path() / "players.kvr.saving" / "blocker");
    EXPECT_FALSE(files.saveFile("players.kvr", {"lost"}));
    EXPECT_EQ(files.loadFile("players.kvr"), (Lines{"kept"}));
    // A missing folder is a failure, not a silent no-op.
    EXPECT_FALSE(files.saveFile("SAVE_Nowhere/players.kvr", {"x"}));
}

// "\r\n" counts as one line end, and a lone "\r" or "\n" as one each. So "a\r\n\rb\nc" gives a,
// then an empty line ended by the second "\r", then b and c. A line end closes a line and does not
// open another: "a\n" is one line, "a\n\n" two.
TEST_F(FileManagerTest, ReadersAcceptEveryLineEnd)
{
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"unix", "a\nb\n", {"a", "b"}},
        {"windows", "a\r\nb\r\n", {"a", "b"}},
        {"old mac", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\n\rb\nc", {"a", "", "b", "c"}},
        {"no final newline", "a\nb", {"a", "b"}},
        {"byte-order mark", "\xEF\xBB\xBF" "a\nb\n", {"a", "b"}},
        {"blank last line", "a\n\n", {"a", ""}},
        {"only a newline", "\n", {""}},
        {"empty", "", {}},
        {"spaces kept", " a \n", {" a "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileManager::readLines(c.bytes), c.lines) << c.name;
        // The same bytes go through a real file too, which would show a change made by text-mode
        // reading.
        dir.write("lines.kvr", c.bytes);
        EXPECT_EQ(files.loadFile("lines.kvr"), c.lines) << c.name;
    }
}

TEST_F(FileManagerTest, MissingFileReadsAsNoLines)
{
    EXPECT_TRUE(files.loadFile("SAVE_None/teams.kvr").empty());
    EXPECT_FALSE(files.exists("SAVE_None/teams.kvr"));
}

TEST_F(FileManagerTest, BytesReadBackUntouched)
{
    // The literal is split after the mark because "a" is a hex digit and would be read as part of
    // the \xBF escape.
    const std::string bytes = "\xEF\xBB\xBF" "a\r\nb\rc";
    dir.write("teams.kvr", bytes);
    EXPECT_EQ(files.loadBytes("teams.kvr"), bytes);
    dir.write("empty.kvr", "");
    // An empty file gives an empty string, which differs from the nullopt of a name that cannot be
    // read.
    EXPECT_EQ(files.loadBytes("empty.kvr"), "");
    // Missing, a folder, or a name outside the data directory: no bytes at all.
    ASSERT_TRUE(files.createDirectory("SAVE_Dynasty"));
    for (const char* name : {"SAVE_None/teams.kvr", "SAVE_Dynasty", "../teams.kvr"})
        EXPECT_EQ(files.loadBytes(name), std::nullopt) << name;
}

// Text assets are filtered more strictly than saved files, where blanks and empty lines count.
// Lines are trimmed at their ends, but blanks around inner commas stay, as in "Big Ten, B1G ,B+".
// A line of nothing but commas is dropped, while ",Smith" has text and stays.
TEST(FileManagerAsset, FilterDropsCommentsBlanksAndCommaLines)
{
    const std::string asset = "\xEF\xBB\xBF# Default conferences\r\n"
                              "\r\n"
                              "   \r\n"
                              ",,,,\r\n"
                              "  #indented comment\r\n"
                              "  Southeastern,SEC,A  \r\n"
                              "Big Ten, B1G ,B+\r\n"
                              ",Smith\r\n"
                              "Last,Line,C";
    EXPECT_EQ(FileManager::loadTextAsset(asset),
              (Lines{"Southeastern,SEC,A", "Big Ten, B1G ,B+", ",Smith", "Last,Line,C"}));
    EXPECT_TRUE(FileManager::loadTextAsset("").empty());
    EXPECT_TRUE(FileManager::loadTextAsset("\xEF\xBB\xBF").empty());
}

TEST(FileManagerAsset, JoinLinesEndsEveryLine)
{
    EXPECT_EQ(FileManager::joinLines({"a", "", "b"}), "a\n\nb\n");
    EXPECT_EQ(FileManager::joinLines({}), "");
}

TEST_F(FileManagerTest, RefusesNamesOutsideTheDataDirectory)
{
    // A sibling whose name begins with the data directory's own name: comparing the paths as plain
    // text would take it for a folder inside.
    const fs::path outside =
        dir.path().parent_path() / (dir.path().filename().string() + "-outside");
    const std::string absolute = (outside / "x.kvr").string();
    // "SAVE_a/../../escape.kvr" starts like a save folder and leaves the data directory only at
    // its second "..", so looking at the start of the name is not enough. The empty name is
    // refused too.
    for (const std::string& name : {absolute, std::string("../escape.kvr"),
                                    std::string("SAVE_a/../../escape.kvr"), std::string(".."),
                                    std::string("")}) {
        EXPECT_FALSE(files.saveFile(name, {"x"})) << name;
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_FALSE(files.directoryExists(name)) << name;
        EXPECT_FALSE(files.createDirectory(name)) << name;
        EXPECT_TRUE(files.loadFile(name).empty()) << name;
    }
    // A false result is not enough; the disk must also show that nothing was made outside.
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.kvr"));
    EXPECT_TRUE(files.directoryFiles("../..").empty());
}

TEST_F(FileManagerTest, DeletesOnlySaveFoldersInTheDataDirectory)
{
    dir.write("SAVE_Dynasty/teams.kvr", "x\n");
    dir.write("SAVE_Dynasty/deep/more.kvr", "x\n");
    dir.write("Settings/prefs.txt", "x\n");
    dir.write("Settings/SAVE_Nested/teams.kvr", "x\n");
    dir.write("SAVE_File", "not a folder\n");

    // Deletion needs an existing folder directly in the data directory, named "SAVE_" and
    // something more. The names fail for a missing prefix, a nested place, an empty name behind
    // the prefix, being a file, leaving the directory or not existing.
    for (const char* name : {"Settings", "Settings/SAVE_Nested", "SAVE_", "SAVE_Dynasty/deep",
                             "SAVE_File", "../SAVE_Dynasty", "/SAVE_Dynasty", "SAVE_Missing"}) {
        EXPECT_FALSE(files.deleteDirectory(name)) << name;
    }
    EXPECT_TRUE(fs::exists(dir.path() / "Settings/SAVE_Nested/teams.kvr"));
    EXPECT_TRUE(fs::exists(dir.path() / "SAVE_Dynasty/deep/more.kvr"));
    EXPECT_TRUE(fs::exists(dir.path() / "SAVE_File"));

    EXPECT_TRUE(files.deleteDirectory("SAVE_Dynasty"));
    EXPECT_FALSE(fs::exists(dir.path() / "SAVE_Dynasty"));
    // Deleting it a second time is a failure, since the folder is gone.
    EXPECT_FALSE(files.deleteDirectory("SAVE_Dynasty"));
}

TEST_F(FileManagerTest, ListsSaveNamesWithoutStrippingInsideNames)
{
    dir.write("SAVE_Tigers/gameInfo.kvr", "x\n");
    dir.write("SAVE_Tigers_AutoSave/gameInfo.kvr", "x\n");
    dir.write("SAVE_MySAVE_1/gameInfo.kvr", "x\n");
    dir.write("Unrelated/gameInfo.kvr", "x\n");
    dir.write("Unrelated/SAVE_Nested/gameInfo.kvr", "x\n");
    dir.write("SAVE_NotAFolder", "x\n");
    fs::create_directory(dir.path() / "SAVE_");

    // One leading "SAVE_" is cut off and the rest kept, so "SAVE_MySAVE_1" is listed as
    // "MySAVE_1". The names come sorted; files, nested folders and a bare "SAVE_" are left out.
    EXPECT_EQ(files.getDirectories(), (Lines{"MySAVE_1", "Tigers", "Tigers_AutoSave"}));
    EXPECT_TRUE(files.directoryExists("SAVE_MySAVE_1"));
}

TEST_F(FileManagerTest, NoDataDirectoryListsNothing)
{
    FileManager missing(dir.path() / "not-made-yet");
    EXPECT_TRUE(missing.getDirectories().empty());
    EXPECT_TRUE(missing.directoryFiles("Tigers").empty());
    EXPECT_EQ(missing.getSaveSize("Tigers"), 0);
}

// directoryFiles and getSaveSize take the save's name without "SAVE_", unlike directoryExists or
// deleteDirectory, which take the folder's name.
TEST_F(FileManagerTest, SaveFilesAndSizeCountEveryDepth)
{
    dir.write("SAVE_Tigers/teams.kvr", std::string(100, 't'));
    dir.write("SAVE_Tigers/players.kvr", std::string(250, 'p'));
    dir.write("SAVE_Tigers/old/backup.kvr", std::string(7, 'b'));
    dir.write("SAVE_Tigers_AutoSave/teams.kvr", std::string(1000, 'a'));

    const auto found = files.directoryFiles("Tigers");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    // 100 + 250 + 7 bytes, the nested backup included. The 1000 bytes of Tigers_AutoSave stay out,
    // though its name begins the same way.
    EXPECT_EQ(files.getSaveSize("Tigers"), 357);
    EXPECT_EQ(files.getSaveSize("Tigers_AutoSave"), 1000);
    EXPECT_EQ(files.getSaveSize("Nobody"), 0);
}

TEST_F(FileManagerTest, ExistsMeansAFileAndDirectoryExistsAFolder)
{
    dir.write("SAVE_Tigers/teams.kvr", "x\n");
    EXPECT_TRUE(files.exists("SAVE_Tigers/teams.kvr"));
    EXPECT_FALSE(files.exists("SAVE_Tigers"));
    EXPECT_TRUE(files.directoryExists("SAVE_Tigers"));
    EXPECT_FALSE(files.directoryExists("SAVE_Tigers/teams.kvr"));
    // Creating a folder that is already there succeeds, and the next call makes the missing parent
    // along with the inner folder.
    EXPECT_TRUE(files.createDirectory("SAVE_Tigers"));
    EXPECT_TRUE(files.createDirectory("SAVE_Lions/deeper"));
    EXPECT_TRUE(files.directoryExists("SAVE_Lions/deeper"));
}

} // namespace
} // namespace gd
