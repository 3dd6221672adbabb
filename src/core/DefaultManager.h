#pragma once

#include "core/GameManager.h"
#include "platform/Component.h"

namespace gd {

// The eight default-data assets and their byte copies while defaults load.
class DefaultManager : public pf::Component, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.defaultManager = this; }
};

} // namespace gd
