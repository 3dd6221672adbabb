#pragma once
// A headless game for tests: a World with every model component registered and
// the first scene ("Initial": the registry and the overlay) built and started.

#include "core/GameManager.h"
#include "platform/HeadlessDriver.h"
#include "platform/World.h"

#include <memory>

namespace gd::test {

class TestGame {
public:
    // Builds and starts the first scene; fails the current test when start-up does not
    // find every manager.
    TestGame();

    pf::World world;
    pf::HeadlessDriver driver{world};

    // The registry; valid for the fixture's life.
    GameManager& gm() { return *gm_; }

private:
    GameManager* gm_ = nullptr;
};

} // namespace gd::test
