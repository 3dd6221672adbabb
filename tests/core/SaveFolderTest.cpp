// A save folder is written whole: its files go into a hidden staging folder and replace the
// old folder only once complete, and start-up settles whatever a crash left halfway.

#include "core/FileManager.h"
#include "core/SaveFolder.h"
#include "platform/Log.h"

#include "TempDataDir.h"
#include "support/Unchangeable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace gd {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// GoogleTest makes a new fixture object for each test, so no test sees another's folders. Both
// listing helpers sort their result so that it can be compared with a literal list.
class SaveFolderTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // path.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()) << "no temporary data directory"; }

    // The entries of the data directory, sorted.
    std::vector<std::string> entries() const
    {
        // Directory iteration has no fixed order but does report dot names, so a staging folder,
        // backup or lock file left behind breaks the exact comparisons made with this list.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The names of the files in `folder`, sorted.
    std::vector<std::string> filesIn(const std::string& folder) const
    {
        // The iterator throws if the folder does not exist, so call this only where the folder is
        // expected.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path() / folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before `files`, whose initializer reads this path.
    test::TempDataDir dir;
    FileManager files{dir.path()};
};

TEST_F(SaveFolderTest, ACommittedSaveReplacesTheWholeOldFolder)
{
    dir.write("SAVE_Tide/teams.kvr", "old teams\n");
    // The new save never writes this name, so its absence afterwards shows that the folder was
    // replaced and not merged.
    dir.write("SAVE_Tide/leftover.kvr", "from an older version\n");
    {
        SaveFolderWriter writer(files, "Tide");
        ASSERT_TRUE(writer.begin());
        // While the save is written, the old folder is still the save of record.
        ASSERT_TRUE(writer.write("/teams.kvr", {"Alabama", "Auburn"}));
        EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "old teams\n");
        // Every line gets its own line break, an empty one too: "1" and "" come back as "1\n\n".
        ASSERT_TRUE(writer.write("/gameInfo.kvr", {"1", ""}));
        ASSERT_TRUE(writer.commit());
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_Tide"}));
    EXPECT_EQ(filesIn("SAVE_Tide"), (std::vector<std::string>{"gameInfo.kvr", "teams.kvr"}));
    EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "Alabama\nAuburn\n");
    EXPECT_EQ(dir.read("SAVE_Tide/gameInfo.kvr"), "1\n\n");
}

TEST_F(SaveFolderTest, AFirstSaveMakesTheFolder)
{
    SaveFolderWriter writer(files, "New Dynasty");
    ASSERT_TRUE(writer.begin());
    // A file with no lines is valid and reads back as empty text, not as one line break.
    ASSERT_TRUE(writer.write("/awards.kvr", {}));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_New Dynasty"}));
    EXPECT_EQ(dir.read("SAVE_New Dynasty/awards.kvr"), "");
}

TEST_F(SaveFolderTest, ASaveThatStopsHalfwayLeavesTheOldFolderAlone)
{
    dir.write("SAVE_Tide/teams.kvr", "old teams\n");
    {
        SaveFolderWriter writer(files, "Tide");
        ASSERT_TRUE(writer.begin());
        ASSERT_TRUE(writer.write("/conferences.kvr", {"SEC"}));
        // A folder where the players file's temporary file must go: the write fails as on a
        // refused disk.
        fs::create_directories(dir.path() / SaveFolderWriter::stagingFolder("Tide") / "players.kvr.saving" / "x");
        EXPECT_FALSE(writer.write("/players.kvr", {"a player"}));
    } // never committed
    // Destroying the uncommitted writer has removed the staging folder with all it held: the
    // finished conferences file and the directory that blocked the players file.
    EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_Tide"}));
    EXPECT_EQ(filesIn("SAVE_Tide"), (std::vector<std::string>{"teams.kvr"}));
    EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "old teams\n");
}

TEST_F(SaveFolderTest, ALineWithALineBreakIsRefused)
{
    SaveFolderWriter writer(files, "Tide");
    ASSERT_TRUE(writer.begin());
    // Lines are separated by line breaks on disk, so "Bo\nJackson" would come back as two lines.
    // One such line refuses the whole file, but the writer stays usable: the last write below
    // succeeds under the same name.
    EXPECT_FALSE(writer.write("/coaches.kvr", {"Nick,Saban", "Bo\nJackson"}));
    EXPECT_FALSE(writer.write("/coaches.kvr", {"Bo\rJackson"}));
    EXPECT_TRUE(writer.write("/coaches.kvr", {"Bo Jackson"}));
}

TEST_F(SaveFolderTest, AFileWhereTheFolderShouldBeIsLeftAndNothingIsSaved)
{
    dir.write("SAVE_Tide", "not a folder\n");
    SaveFolderWriter writer(files, "Tide");
    // After a failed begin, write and commit must also return false, so a caller that ignores the
    // first result still cannot replace the file.
    EXPECT_FALSE(writer.begin());
    EXPECT_FALSE(writer.write("/teams.kvr", {"x"}));
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(dir.read("SAVE_Tide"), "not a folder\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_Tide"}));
}

TEST_F(SaveFolderTest, StagingAndBackupNamesAreHiddenFromTheSaveList)
{
    EXPECT_EQ(SaveFolderWriter::stagingFolder("Tide"), ".SAVE_Tide.saving");
    EXPECT_EQ(SaveFolderWriter::backupFolder("Tide_AutoSave"), ".SAVE_Tide_AutoSave.backup");
    dir.write(SaveFolderWriter::stagingFolder("Tide") + "/teams.kvr", "x\n");
    dir.write(SaveFolderWriter::backupFolder("Tide") + "/teams.kvr", "x\n");
    dir.write("SAVE_Tide/teams.kvr", "x\n");
    // All three folders exist on disk, yet only the real save is listed, with its "SAVE_" prefix
    // removed.
    EXPECT_EQ(files.getDirectories(), (std::vector<std::string>{"Tide"}));
}

// What a crash can leave, and what start-up makes of it.
struct Leftover {
    // Shown with a failure through SCOPED_TRACE, since all rows run the same checks.
    const char* what;
    bool main;     // "SAVE_Tide" with "main" in its teams file
    bool backup;   // ".SAVE_Tide.backup" with "backup"
    bool staging;  // ".SAVE_Tide.saving" with "staging"
    const char* after; // the teams file of "SAVE_Tide" afterwards; "" for no folder
};

// The rule behind the table: an existing save folder wins, otherwise the backup takes its place,
// and staging files are never promoted because they may be incomplete. In the third row there is a
// backup and a staging folder but no main, so "SAVE_Tide" ends up holding "backup" and the other
// two names are gone.
TEST_F(SaveFolderTest, StartUpSettlesWhatAnInterruptedSaveLeft)
{
    const Leftover cases[] = {
        {"cut off while writing the files", true, false, true, "main"},
        {"cut off while writing the first save", false, false, true, ""},
        {"cut off between the two renames", false, true, true, "backup"},
        {"cut off before the backup was deleted", true, true, false, "main"},
        {"a backup alone", false, true, false, "backup"},
        {"nothing left over", true, false, false, "main"},
    };
    for (const Leftover& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows share one data directory, so each starts by emptying it.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            fs::remove_all(entry.path());
        if (c.main)
            dir.write("SAVE_Tide/teams.kvr", "main");
        if (c.backup)
            dir.write(SaveFolderWriter::backupFolder("Tide") + "/teams.kvr", "backup");
        if (c.staging)
            dir.write(SaveFolderWriter::stagingFolder("Tide") + "/teams.kvr", "staging");
        // Two bystanders that recovery must leave alone: a finished save of another name, and a
        // hidden folder that does not follow the staging or backup naming.
        dir.write("SAVE_Other/teams.kvr", "other");
        dir.write(".hidden/notes.txt", "the user's own");

        recoverSaveFolders(files);

        const std::string after = c.after;
        // The dot sorts before the letters, so ".hidden" comes first, as in the sorted result of
        // entries().
        EXPECT_EQ(entries(), after.empty() ? (std::vector<std::string>{".hidden", "SAVE_Other"})
                                           : (std::vector<std::string>{".hidden", "SAVE_Other", "SAVE_Tide"}));
        if (!after.empty()) {
            EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), after);
        }
        EXPECT_EQ(dir.read("SAVE_Other/teams.kvr"), "other");
        EXPECT_EQ(dir.read(".hidden/notes.txt"), "the user's own");
    }
}

TEST_F(SaveFolderTest, ANewSaveFirstRestoresAnOrphanedBackup)
{
    dir.write(SaveFolderWriter::backupFolder("Tide") + "/teams.kvr", "backup");
    {
        SaveFolderWriter writer(files, "Tide");
        ASSERT_TRUE(writer.begin());
        // The restore happens in begin itself, before anything is written or committed.
        EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "backup");
        // The save is given up: the restored folder stays the save of record.
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_Tide"}));
    EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "backup");
}

TEST_F(SaveFolderTest, ASecondWriterWaitsForTheFirstOrGivesUpWithoutTouchingIt)
{
    dir.write("SAVE_Tide/teams.kvr", "old teams\n");
    SaveFolderWriter first(files, "Tide");
    ASSERT_TRUE(first.begin());
    ASSERT_TRUE(first.write("/teams.kvr", {"first"}));
    {
        // Another program (here another writer object) cannot begin while the first holds
        // the folder: it gives up after its wait, leaving the first one's files alone.
        SaveFolderWriter second(files, "Tide", std::chrono::milliseconds(30));
        pf::LogCapture log;
        EXPECT_FALSE(second.begin());
        EXPECT_TRUE(log.contains("another program is saving"));
        // Both writers use the same staging path for "Tide". A commit that went ahead here would
        // publish the first writer's unfinished files.
        EXPECT_FALSE(second.commit());
    }
    // The second writer is already destroyed here, so its clean-up has spared the staging folder
    // as well.
    EXPECT_EQ(dir.read(SaveFolderWriter::stagingFolder("Tide") + "/teams.kvr"), "first\n");
    // Nor may a start-up clear the save in progress away.
    recoverSaveFolders(files);
    EXPECT_EQ(dir.read(SaveFolderWriter::stagingFolder("Tide") + "/teams.kvr"), "first\n");
    ASSERT_TRUE(first.commit());
    EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "first\n");

    // Once it is done the next writer goes ahead; no lock file stays behind.
    SaveFolderWriter third(files, "Tide", std::chrono::milliseconds(30));
    // The first writer object is still alive, so this passes only if commit itself gives up the
    // lock and does not leave that to the destructor.
    ASSERT_TRUE(third.begin());
    ASSERT_TRUE(third.write("/teams.kvr", {"third"}));
    ASSERT_TRUE(third.commit());
    EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "third\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_Tide"}));
}

TEST_F(SaveFolderTest, TwoWritersSavingAtOnceNeverMixTheirFiles)
{
    constexpr int kSaves = 50;
    const std::array<std::string, 3> names = {"/teams.kvr", "/players.kvr", "/gameInfo.kvr"};
    // Each call is a complete save with its own writer, and it puts the same tag in all three
    // files. Files with different tags therefore come from different saves.
    const auto saveAll = [&](const std::string& tag) {
        SaveFolderWriter writer(files, "Tide");
        if (!writer.begin())
            return false;
        for (const std::string& name : names)
            if (!writer.write(name, {tag}))
                return false;
        return writer.commit();
    };
    // One save must exist before the reader starts, because an empty first file counts as mixed.
    ASSERT_TRUE(saveAll("before"));

    // Whatever is read under the readers' lock is one whole save.
    std::atomic<bool> writing{true};
    std::atomic<int> mixed{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (writing) {
            SaveFolderLock lock(files, "Tide");
            if (lock.lockShared(SaveFolderLock::defaultWait) != SaveFolderLock::Result::Locked)
                continue;
            // The first file sets the tag that the others must match while the shared lock is
            // held.
            const std::string first = dir.read("SAVE_Tide" + names[0]);
            for (const std::string& name : names)
                mixed += dir.read("SAVE_Tide" + name) != first || first.empty();
            ++reads;
            // Released before the recovery below, so that it runs without this thread's own lock
            // on the folder.
            lock.unlock();
            // A second game starting meanwhile settles only what nobody is writing.
            recoverSaveFolders(files);
        }
    });
    std::atomic<int> failed{0};
    std::vector<std::thread> writers;
    for (const char* who : {"a", "b"}) {
        // `who` is captured by value because the loop variable is gone while the thread still
        // runs.
        writers.emplace_back([&, who] {
            for (int i = 0; i < kSaves; ++i)
                failed += !saveAll(std::string(who) + std::to_string(i));
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    // Cleared only after both writers have ended, so the reader overlaps the whole run. It is
    // joined before the counters are checked.
    writing = false;
    reader.join();

    EXPECT_EQ(failed, 0);
    EXPECT_EQ(mixed, 0);
    // Without at least one successful read, a mixed count of 0 would prove nothing.
    EXPECT_GT(reads, 0);
    const std::string last = dir.read("SAVE_Tide" + names[0]);
    // Each thread counts from 0 to 49, so whichever commits last leaves its own final tag, "a49"
    // or "b49".
    EXPECT_TRUE(last == "a" + std::to_string(kSaves - 1) + "\n" || last == "b" + std::to_string(kSaves - 1) + "\n")
        << last;
    for (const std::string& name : names)
        EXPECT_EQ(dir.read("SAVE_Tide" + name), last);
    EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_Tide"}));
}

TEST_F(SaveFolderTest, ASaveThatCouldNotCleanUpFailsBeforeTouchingAnything)
{
    struct Case {
        const char* what;
        std::string locked; // relative to the data directory
    };
    const Case cases[] = {
        {"a read-only save folder", "SAVE_Tide"},
        {"a file of the save folder that cannot be deleted", "SAVE_Tide/teams.kvr"},
        {"an old copy beside the folder that cannot be deleted", SaveFolderWriter::backupFolder("Tide") + "/teams.kvr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dir.path()))
            fs::remove_all(entry.path());
        dir.write("SAVE_Tide/teams.kvr", "old teams\n");
        // Only the backup row starts with a dot. It needs its file created here, while the other
        // two rows lock what was just written.
        if (c.locked.starts_with("."))
            dir.write(c.locked, "older teams\n");
        // Taken per row because the backup row begins with two entries and the others with one.
        const std::vector<std::string> before = entries();
        {
            test::Unchangeable locked(dir.path() / c.locked);
            // GTEST_SKIP returns from the whole test, so the remaining rows are skipped too.
            if (!locked.done())
                GTEST_SKIP() << "no way to make a file undeletable here";
            // Declared after `locked`, so the failed writer is destroyed while the path still
            // cannot be changed.
            SaveFolderWriter writer(files, "Tide");
            pf::LogCapture log;
            EXPECT_FALSE(writer.begin());
            EXPECT_TRUE(log.contains("nothing was saved"));
            EXPECT_EQ(entries(), before);
            EXPECT_EQ(dir.read("SAVE_Tide/teams.kvr"), "old teams\n");
        }
        // Once it can be changed again, the save goes through and leaves nothing behind.
        SaveFolderWriter writer(files, "Tide");
        ASSERT_TRUE(writer.begin());
        ASSERT_TRUE(writer.write("/teams.kvr", {"new teams"}));
        ASSERT_TRUE(writer.commit());
        // In the backup row this also shows that the old copy was deleted by the successful save.
        EXPECT_EQ(entries(), (std::vector<std::string>{"SAVE_Tide"}));
    }
}

} // namespace
} // namespace gd
