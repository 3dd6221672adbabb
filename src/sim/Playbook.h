#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The built-in offensive and defensive playbooks.
class PlaybookManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.playbookManager = this; }
};

} // namespace gd
