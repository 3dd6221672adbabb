#pragma once

#include "core/GameManager.h"
#include "platform/Component.h"

namespace gd {

// Polls the worker jobs once per frame and runs their completions on the main thread.
class ThreadManager : public pf::Component, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.threadManager = this; }
};

} // namespace gd
