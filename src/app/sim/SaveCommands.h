#pragma once
// gridiron-sim commands on save folders: the save list as the load screen shows it, and a
// new dynasty saved, with the save round trip that checks a save reads back unchanged.

#include "app/sim/SimOptions.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gd {
class HeadlessGame;
}

namespace gd::sim {

// `saves`: the saves of the data directory, newest first: name, autosave flag, coach,
// team, season, week, size and time.
int savesCommand(const SimOptions& options);

// The --roundtrip part of `dynasty`: round-trips the game of `game` as `saveName` and puts
// the times, the differing files and their first differing lines into `report` (a JSON
// object, key "roundTrip"). When the load worked, `game` becomes the fresh game holding
// the loaded save, so the dynasty carries on from the loaded league. False when a step
// failed or any file differs.
bool dynastyRoundTrip(std::unique_ptr<HeadlessGame>& game, const std::string& saveName, nlohmann::json& report);

} // namespace gd::sim
