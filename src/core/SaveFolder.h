#pragma once
// Writing one save folder as a whole. The files go into a staging folder that the save
// lists never show (".SAVE_<name>.saving"); only once every file is written and on disk
// does the staging folder take the place of "SAVE_<name>". The old folder is renamed to
// ".SAVE_<name>.backup" first and deleted only after the new one is in place, so at every
// moment of a save one complete folder exists. Start-up (recoverSaveFolders) finishes
// what an interrupted save left behind.

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class FileManager;

class SaveFolderWriter {
public:
    // The folder "SAVE_" + `saveName` under the data directory of `files`, which must
    // outlive the writer.
    SaveFolderWriter(const FileManager& files, std::string_view saveName);
    // Removes the staging folder unless commit() succeeded: a failed save leaves only the
    // previous folder.
    ~SaveFolderWriter();
    SaveFolderWriter(const SaveFolderWriter&) = delete;
    SaveFolderWriter& operator=(const SaveFolderWriter&) = delete;

    // Makes an empty staging folder, after settling what an earlier interrupted save of this
    // name left (a backup without its folder is restored). False, with a log line, when it
    // cannot be made or "SAVE_<name>" is something other than a folder.
    bool begin();
    // Writes the file `fileName` ("/teams.kvr") into the staging folder and flushes it to
    // disk. False, with a log line, when the write fails or a line holds a line break (it
    // would read back as two lines).
    bool write(std::string_view fileName, const std::vector<std::string>& lines);
    // Puts the staging folder in place of the save folder. False, with the previous folder
    // kept, when a flush or a rename fails. Call once, after every write succeeded.
    bool commit();

    // ".SAVE_<name>.saving": where a save of `saveName` is written before it is complete.
    static std::string stagingFolder(std::string_view saveName);
    // ".SAVE_<name>.backup": the previous folder while the new one is put in place.
    static std::string backupFolder(std::string_view saveName);

private:
    const FileManager& files_;
    std::string saveName_;
    bool begun_ = false;
    bool committed_ = false;
};

// Settles every save left half-done by a crash, at start-up: a backup whose save folder is
// missing is renamed back into place (the swap was cut short), a backup beside its save
// folder is deleted (the swap was done), and every staging folder is deleted (its save
// never completed, so the folder of record is the previous one). Logs each repair.
void recoverSaveFolders(const FileManager& files);

} // namespace gd
