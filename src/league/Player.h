#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Every player of the loaded dynasty.
class PlayerManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.playerManager = this; }
};

} // namespace gd
