#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Every award of the dynasty.
class AwardManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.awardManager = this; }
};

} // namespace gd
