#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The US states with their recruiting tiers, neighbours and cities.
class StateManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.stateManager = this; }
};

} // namespace gd
