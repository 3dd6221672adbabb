#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Every scheduled or played game.
class MatchupManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.matchupManager = this; }
};

} // namespace gd
