#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The rivalries between teams.
class RivalryManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.rivalryManager = this; }
};

} // namespace gd
