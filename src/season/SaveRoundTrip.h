#pragma once
// The save round trip: a game saved, the save loaded into a fresh game (a new World and
// registry), saved again from there and the two versions compared byte for byte. A save
// that reads back into the same league writes the same bytes; any file that differs names
// a field that does not survive saving and loading. The fresh game is handed back, so a
// caller can carry on playing from the loaded league.

#include "platform/Assets.h"
#include "season/HeadlessGame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gd {

class GameManager;

// The save time both saves of a round trip are stamped with: 2019-09-01 00:00:00 UTC.
inline constexpr std::int64_t roundTripEpoch = 1567296000;

struct SaveRoundTrip {
    // Both saves were written and the load succeeded.
    bool ok = false;
    // What went wrong when not ok ("saving", "loading" or "saving again"); the debug log
    // says more.
    std::string failure;
    // The save files whose bytes differ, in the order they are written ("/teams.kvr").
    std::vector<std::string> differingFiles;
    // One line per differing file: its name and the first line that differs.
    std::vector<std::string> differences;
    // The fresh game holding the loaded save; nullptr when it could not be made or loaded.
    std::unique_ptr<HeadlessGame> game;
    // Milliseconds of the first save, the load (making the fresh game included) and the
    // second save.
    double saveMs = 0.0;
    double loadMs = 0.0;
    double resaveMs = 0.0;

    // ok and no file differs.
    bool identical() const { return ok && differingFiles.empty(); }
};

// Gives the game of `gm` the save name `saveName` and saves it ("SAVE_" + name), loads that
// folder into a fresh game reading the same assets, saves it again from there under the
// same name and compares the two versions. Both saves are stamped `timestamp`. Run it while
// no job runs on `gm`; the folder holds the second version afterwards.
SaveRoundTrip roundTripSave(GameManager& gm, const std::string& saveName, std::int64_t timestamp = roundTripEpoch);

// A fresh game reading `assets` with the states, cities and names loaded and the save
// "SAVE_" + `saveName` loaded as the load screen does it (in a job); nullptr, with a log
// line, when the game does not start or the load fails.
std::unique_ptr<HeadlessGame> loadSaveInFreshGame(const pf::Assets& assets, const std::string& saveName);

} // namespace gd
