#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Screen navigation with a bounded history and the back key.
class ScreenManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.screenManager = this; }
};

} // namespace gd
