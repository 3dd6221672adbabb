#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Every head coach of the loaded dynasty.
class CoachManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.coachManager = this; }
};

} // namespace gd
