#pragma once
// Writing one save folder as a whole. The files go into a staging folder that the save
// lists never show (".SAVE_<name>.saving"); only once every file is written and on disk
// does the staging folder take the place of "SAVE_<name>". The old folder is renamed to
// ".SAVE_<name>.backup" first and deleted only after the new one is in place, so at every
// moment of a save one complete folder exists. Start-up (recoverSaveFolders) finishes
// what an interrupted save left behind.
//
// Two programs may share one data directory (two games, or the game and gridiron-sim).
// A SaveFolderLock on the folder keeps them apart: a writer holds it exclusively from
// making its staging folder to its last rename, a reader shares it while it reads the
// files, and start-up repairs only folders whose lock nobody holds.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class FileManager;

// An advisory lock (flock) on one save folder, named by the folder's name after "SAVE_".
// It lives in the hidden file ".SAVE_<name>.lock" beside the folder, which an exclusive
// holder deletes when it lets go, so the data directory keeps no lock files between saves.
// The system drops the lock when its holder ends, however it ends: a killed writer never
// leaves a save locked. Locks of one process exclude each other too (each has its own open
// file). Not thread-safe itself: one lock object per thread.
class SaveFolderLock {
public:
    enum class Result {
        Locked,      // held now
        Busy,        // another holder did not let go within the wait
        Unavailable, // the lock file cannot be made or opened (a data directory that cannot be written)
    };

    // How long a writer or a reader waits for another program's save to finish.
    static constexpr std::chrono::milliseconds defaultWait{10000};

    SaveFolderLock(const FileManager& files, std::string_view folderName);
    // Lets go (unlock()).
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Waits at most `wait` until no other holder is left, then holds the lock alone.
    Result lockExclusive(std::chrono::milliseconds wait);
    // Waits at most `wait` until no exclusive holder is left, then holds the lock beside any
    // other shared holders. Makes no lock file where none can be made: it opens an existing
    // one read-only or gives Unavailable.
    Result lockShared(std::chrono::milliseconds wait);
    // Lets go. An exclusive holder deletes the lock file first; a shared one deletes it when
    // it can take the lock alone at once.
    void unlock();
    bool held() const { return fd_ >= 0; }

    // ".SAVE_<name>.lock".
    static std::string lockFile(std::string_view folderName);

private:
    Result lock(bool exclusive, std::chrono::milliseconds wait);

    std::filesystem::path path_;
    int fd_ = -1;
    bool exclusive_ = false;
};

class SaveFolderWriter {
public:
    // The folder "SAVE_" + `saveName` under the data directory of `files`, which must
    // outlive the writer; `lockWait` is how long begin() waits for another program's save
    // of the same folder.
    SaveFolderWriter(const FileManager& files, std::string_view saveName,
                     std::chrono::milliseconds lockWait = SaveFolderLock::defaultWait);
    // Removes the staging folder unless commit() succeeded: a failed save leaves only the
    // previous folder. Lets go of the lock.
    ~SaveFolderWriter();
    SaveFolderWriter(const SaveFolderWriter&) = delete;
    SaveFolderWriter& operator=(const SaveFolderWriter&) = delete;

    // Takes the folder's lock, then makes an empty staging folder, after settling what an
    // earlier interrupted save of this name left (a backup without its folder is restored,
    // a backup beside it deleted). False, with a log line and nothing changed, when another
    // program keeps saving this folder for the whole wait, when the data directory cannot
    // be written, when "SAVE_<name>" is something other than a folder or holds anything
    // that could not be deleted (a read-only folder), or when an old backup cannot be
    // deleted.
    bool begin();
    // Writes the file `fileName` ("/teams.kvr") into the staging folder and flushes it to
    // disk. False, with a log line, when the write fails or a line holds a line break (it
    // would read back as two lines).
    bool write(std::string_view fileName, const std::vector<std::string>& lines);
    // Puts the staging folder in place of the save folder, then lets go of the lock. False,
    // with the previous folder kept, when a flush or a rename fails. Call once, after every
    // write succeeded.
    bool commit();

    // ".SAVE_<name>.saving": where a save of `saveName` is written before it is complete.
    static std::string stagingFolder(std::string_view saveName);
    // ".SAVE_<name>.backup": the previous folder while the new one is put in place.
    static std::string backupFolder(std::string_view saveName);

private:
    const FileManager& files_;
    std::string saveName_;
    std::chrono::milliseconds lockWait_;
    SaveFolderLock lock_;
    bool begun_ = false;
    bool committed_ = false;
};

// Settles every save left half-done by a crash, at start-up: a backup whose save folder is
// missing is renamed back into place (the swap was cut short), a backup beside its save
// folder is deleted (the swap was done), and every staging folder is deleted (its save
// never completed, so the folder of record is the previous one). A folder whose lock
// another program holds is being saved right now and is left alone. Logs each repair.
void recoverSaveFolders(const FileManager& files);

// Whether `folder` could be renamed and everything in it (at any depth) deleted: the folder
// and every folder in it writable, nothing marked immutable or append-only. A folder that
// is not there is removable. The data directory holding it is not checked.
bool removableFolder(const std::filesystem::path& folder);

} // namespace gd
