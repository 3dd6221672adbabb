#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The bowl games and the playoff.
class BowlManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.bowlManager = this; }
};

} // namespace gd
