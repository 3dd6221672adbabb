#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "league/PlayerStat.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

namespace gd {

// Player statistics by game, season and career.
class StatManager : public Helper, public RegistryEntry {
public:
    tsl::ordered_map<std::string, std::unique_ptr<PlayerStat>> seasonStats; // stand-in

    void bind(GameManager& gm) override { gm.statManager = this; }

    // stand-in
    void removeStats(const std::string& playerID) { seasonStats.erase(playerID); }
};

} // namespace gd
