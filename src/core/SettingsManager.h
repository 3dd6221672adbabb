#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The per-save settings (autosave).
class SettingsManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.settingsManager = this; }
};

} // namespace gd
