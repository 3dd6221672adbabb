#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The injury catalogue and the per-play injury rolls.
class InjuryManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.injuryManager = this; }
};

} // namespace gd
