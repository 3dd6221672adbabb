#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The offseason lists and operations.
class OffseasonManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.offseasonManager = this; }
};

} // namespace gd
