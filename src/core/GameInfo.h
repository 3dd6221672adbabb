#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The loaded dynasty as a whole: save name, the user's coach and team, the calendar.
class GameInfo : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.gameInfo = this; }
};

} // namespace gd
