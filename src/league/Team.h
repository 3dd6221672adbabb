#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Every team of the loaded dynasty.
class TeamManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.teamManager = this; }
};

} // namespace gd
