#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// The first and last names new players and coaches are named from.
class NameManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.nameManager = this; }
};

} // namespace gd
