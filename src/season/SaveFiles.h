#pragma once
// The SaveManager of the game: saving and loading over every manager of the model, and
// the default league. A save folder holds twelve files, written in the order of
// saveFileNames and read back in a fixed order of their own, each by its manager.

#include "core/SaveManager.h"

#include <array>
#include <functional>
#include <string_view>

namespace gd {

class LeagueSaveManager : public SaveManager {
public:
    // The files of a save folder in the order they are written (joined to the folder name
    // as they are, slash included).
    static constexpr std::array<std::string_view, 12> saveFileNames = {
        "/conferences.kvr", "/teams.kvr",  "/rivalries.kvr", "/coaches.kvr",    "/schedules.kvr", "/players.kvr",
        "/stats.kvr",       "/gameInfo.kvr", "/bowls.kvr",  "/awards.kvr",     "/recruiting.kvr", "/offseason.kvr"};

    // Test hook: when set and true for a file name of saveFileNames, the write of that file
    // fails as on a full disk. Set it while no save runs; the game never sets it.
    std::function<bool(std::string_view fileName)> failWrite;

    // Empties every manager of the league in its fixed order; states, cities and names stay.
    void clear();
    bool loadDefaults() override;

    using SaveManager::saveFile;
    bool saveFile(const std::string& filename) override;
    // Clears the league, then reads the save: its header must read and all twelve files must
    // be there, with no line longer than any the game writes, before any is parsed; they
    // are read while no other program saves that folder (waiting for one that does).
    // `status` names each step before it runs and keeps the step that failed. Every
    // manager's follow-up runs between the loaders (fillInTeams, fillInCoaches,
    // updateTeams, standings, team statistics). The dynasty takes the folder's name.
    bool loadSave(const std::string& filename) override;

protected:
    std::optional<Save> readInfo(const std::string& saveName, const std::vector<std::string>& lines) const override;

private:
    // After the folder `filename` was written: the main save's list entry from its own
    // folder (and GameInfo.updateSave with it), and for an autosave also the flagged entry.
    void refreshSaves(const std::string& filename);
};

} // namespace gd
