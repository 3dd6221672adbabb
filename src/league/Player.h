#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <string>

namespace gd {

// One player of the league. // stand-in
class Player {
public:
    std::string teamID; // stand-in
    std::string uid;    // stand-in

    // Sets the uid of the player's team ("" for none). // stand-in
    void setTeamID(const std::string& id) { teamID = id; } // stand-in
};

// Every player of the loaded dynasty.
class PlayerManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.playerManager = this; }
};

} // namespace gd
