#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Player statistics by game, season and career.
class StatManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.statManager = this; }
};

} // namespace gd
