#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The recruiting class and every team's recruiting board.
class RecruitingManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.recruitingManager = this; }
};

} // namespace gd
