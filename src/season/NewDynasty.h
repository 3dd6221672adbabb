#pragma once
// Creating a new dynasty: the new-dynasty screen's job, callable without the screen. The
// loaded default league becomes the user's league: recruiting boards, coaches and rosters
// filled in, the user's new coach at his chosen team, the first season set up and saved.

#include "league/Avatar.h"

#include <optional>
#include <string>

namespace gd {

class GameManager;

struct NewDynasty {
    // The save name; the folder becomes "SAVE_" + saveName.
    std::string saveName;
    std::string firstName;
    std::string lastName;
    // Uid of the user's team.
    std::string teamID;
    // The face picked on the screen; none gives a random coach face.
    std::optional<Avatar> avatar;
};

// Runs the creation on the default league inside a worker job, ending with the save when
// `save` is set. False, with a log line, for an unknown team (nothing changed then) or a
// failed save (the dynasty then exists in memory only).
bool createDynasty(GameManager& gm, const NewDynasty& dynasty, bool save = true);

// The settings gridiron-sim and the tests use: a generated coach at the team with that
// abbreviation (the first league team when ""). Nullopt when there is no such team.
std::optional<NewDynasty> defaultDynasty(GameManager& gm, const std::string& saveName,
                                         const std::string& teamAbbreviation = "");

// defaultDynasty then createDynasty: a dynasty with a generated coach in one call.
bool createDefaultDynasty(GameManager& gm, const std::string& saveName, const std::string& teamAbbreviation = "",
                          bool save = false);

} // namespace gd
