#pragma once
// Saving, loading, listing and deleting dynasties. A dynasty is the folder "SAVE_" + save
// name in the data directory (its autosave "SAVE_" + name + "_AutoSave"), holding twelve
// line files. Loading and saving drive every subsystem, which core cannot see: they are
// virtual here, and the season layer registers the SaveManager that implements them
// (season/SaveFiles.h). This one is the null version for a world without the league model.
//
// Threads: saveFile, autoSave and loadSave run inside worker jobs; the main thread reads
// only `saving`, `loading` and `status` meanwhile, and reads `saves` between jobs.

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/SaveName.h"
#include "core/SaveRanges.h"
#include "platform/TextCell.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gd {

class Avatar;

// One save folder's summary for the save lists, read from its game-info header
// (GameInfo::getInfo) without loading the game.
class Save {
public:
    // A coach's career wins and losses as the header stores them.
    struct CareerRecord {
        int wins = 0;
        int losses = 0;
    };

    // The save name of the folder the summary was read from: the folder is
    // "SAVE_" + folderName(). An autosave carries its main save's name. The name the header
    // was written with is not used: a copied folder lists (and saves) under its own name.
    std::string saveName;
    // The folder's size text, e.g. "1.84 MB".
    std::string saveSize;
    // Read from a folder whose name ends in "_AutoSave".
    bool autoSave = false;
    // When it was written: seconds since 1970 UTC.
    std::int64_t timestamp = 0;
    // The save-format number of the header.
    int version = 0;
    // The user's coach.
    std::string firstName;
    std::string lastName;
    // The user team's full name and colours as stored.
    std::string teamName;
    std::string primaryColor;
    std::string secondaryColor;
    // The coach's portrait; set on every summary read from a header, nullptr only on a
    // default-made one. Shared and never changed: make a copy to edit it.
    std::shared_ptr<const Avatar> avatar;
    // Uid of the user's coach.
    std::string coachID;
    int season = 0;
    int week = 0;
    // The coach's career record.
    CareerRecord record;

    // The name of the folder it was read from, after "SAVE_" (and the row id of the load
    // and save screens): saveName, with "_AutoSave" appended for an autosave.
    std::string folderName() const;

    // Refreshes the summary from the live game: saveName, version, season and coachID from
    // GameInfo; the coach's names, a copy of his face and his career record; the user team's
    // full name and colours (a missing coach or team leaves its fields). week, timestamp,
    // saveSize and autoSave stay. Defined with the game-info file (season/GameInfoFile.cpp):
    // call it from the season layer or above.
    void update(GameManager& gameManager);
};

class SaveManager : public Helper, public RegistryEntry {
public:
    // True while a save job writes; the back key is ignored meanwhile. Set by the job's thread.
    std::atomic<bool> saving{false};
    // True while a load job reads; the back key is ignored meanwhile. Set by the job's thread.
    std::atomic<bool> loading{false};
    // The load's progress text, written by the load job before each step and copied by the
    // menus each frame; keeps the last step reached after the load ends (never reset here).
    pf::TextCell status;
    // The save list of the menus, newest first after getSaves(). Main thread, between jobs.
    std::vector<Save> saves;

    void bind(GameManager& gm) override { gm.saveManager = this; }

    // Clears the league and rebuilds the default one from DefaultManager's byte copies
    // (initializeDefaults must come first); false when any default loader fails.
    virtual bool loadDefaults();

    // Writes the dynasty into "SAVE_" + GameInfo.saveName. False when nothing was saved
    // (see saveFile(string)).
    bool saveFile();
    // Writes the dynasty into "SAVE_" + GameInfo.saveName + "_AutoSave"; the dynasty keeps
    // its save name. False when nothing was saved.
    bool autoSave();
    // Writes the dynasty into the folder "SAVE_" + `filename`, which must be GameInfo.saveName
    // (a name validSaveName accepts) or its autosave: every file complete and on disk before
    // it replaces the old folder, then clears GameInfo.touched and refreshes the list
    // entries. False, with the old folder intact, touched still set and a log line, for a
    // refused name, a full disk, a folder that cannot be made, or a user coach or team that
    // is missing.
    virtual bool saveFile(const std::string& filename);
    // Replaces the league with the save in "SAVE_" + `filename`. Clears the league first; on
    // false the league is partly loaded and the caller must rebuild the default league. The
    // save folder is only read, never changed.
    virtual bool loadSave(const std::string& filename);

    // The summary of "SAVE_" + `saveName`, or nullopt when its game-info file is missing,
    // holds a line longer than any the game writes, or its header does not read. Also tells
    // the save screens whether a name is taken.
    std::optional<Save> getInfo(const std::string& saveName) const;
    // Rebuilds `saves` from every readable save folder, newest first; folders without a
    // readable header are skipped.
    void getSaves();
    // Orders `saves` newest first (equal times by name, then the main save before its autosave).
    void sortSaves();
    // Deletes the folder "SAVE_" + `saveName` and its list entry: for a name ending in
    // "_AutoSave", the autosave entry of the name without that suffix, else the main entry.
    // False when the folder is missing, could not be deleted or another program kept saving
    // it for deleteLockWait (list untouched), or when no entry matched (the folder is gone
    // all the same).
    bool deleteSave(const std::string& saveName);

    // How long deleteSave waits for another program's save of the same folder.
    static constexpr std::chrono::milliseconds deleteLockWait{1000};

protected:
    // Finishes what an interrupted save left in the data directory (recoverSaveFolders).
    void start() override;
    // The summary in the game-info lines of the folder `saveName`; the league layer reads
    // it (GameInfo::getInfo). nullopt here.
    virtual std::optional<Save> readInfo(const std::string& saveName, const std::vector<std::string>& lines) const;
    // Whether `name` names one folder directly in the data directory (no path separator).
    static bool singleFolderName(std::string_view name);
    // Whether no line is longer than `maxBytes`, which no line of its file the game writes
    // reaches (saveRange::maxLineBytes, or maxListLineBytes for the files of whole-league
    // lists): a longer one fails the read instead of being kept.
    static bool linesOfSaveLength(const std::vector<std::string>& lines,
                                  std::size_t maxBytes = saveRange::maxLineBytes);
};

} // namespace gd
