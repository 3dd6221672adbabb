#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Saving, loading, listing and deleting dynasties.
class SaveManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.saveManager = this; }
};

} // namespace gd
