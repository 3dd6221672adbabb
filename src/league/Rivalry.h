#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <string>

namespace gd {

// The rivalries between teams.
class RivalryManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.rivalryManager = this; }

    // True when some rivalry pairs the two teams, in either order.
    bool checkRivalry(const std::string& /*a*/, const std::string& /*b*/) const { return false; } // stand-in
};

} // namespace gd
