#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

namespace gd {

// One player: rostered, prospect or free.
class Player {
public:
    // Playing positions.
    enum class Position : int { QB = 0, HB, WR, TE, OL, DL, LB, CB, S, K, P, ATH, RET }; // stand-in

    std::string teamID;                  // stand-in
    std::string uid;                     // stand-in
    Position position = Position::ATH;   // stand-in
    int year = 0;                        // stand-in
    int redshirt = 0;                    // stand-in
};

// Every player of the loaded dynasty.
class PlayerManager : public Helper, public RegistryEntry {
public:
    tsl::ordered_map<std::string, std::unique_ptr<Player>> allPlayers; // stand-in

    void bind(GameManager& gm) override { gm.playerManager = this; }

    // The player of that uid, or nullptr.
    Player* getPlayer(const std::string& playerID) // stand-in
    {
        auto it = allPlayers.find(playerID);
        return it == allPlayers.end() ? nullptr : it->second.get();
    }
};

} // namespace gd
