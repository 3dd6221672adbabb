#pragma once
// The game without a window: a World with every model component, the first scene built
// and started, and worker jobs run to completion frame by frame. gridiron-sim, the
// benchmarks and the tests drive the game through it.

#include "platform/HeadlessDriver.h"
#include "platform/World.h"

#include <chrono>
#include <functional>

namespace gd {

class GameManager;

// Runs `body` as a worker job on the registry's ThreadManager, frames ticking on `driver`
// until its completion ran; its result, or false (logged) when it did not finish within
// `timeout`. Main thread, while no other job runs.
bool runHeadlessJob(GameManager& gm, pf::HeadlessDriver& driver, std::function<bool()> body,
                    std::chrono::milliseconds timeout = std::chrono::minutes(10));

class HeadlessGame {
public:
    // Registers the model's components and builds the first scene ("Initial") from `assets`.
    explicit HeadlessGame(pf::Assets assets = pf::Assets());

    // True when the registry started with every manager; false (the log says why) otherwise.
    bool ready() const { return gm_ != nullptr; }
    // The registry; only when ready().
    GameManager& gm() { return *gm_; }
    pf::World& world() { return world_; }
    pf::HeadlessDriver& driver() { return driver_; }

    // Runs `body` as a worker job, frames ticking on this thread until its completion
    // callback ran; its result, or false when it did not finish within `timeout`.
    bool runJob(std::function<bool()> body, std::chrono::milliseconds timeout = std::chrono::minutes(10));

    // The launch: byte copies of the default data, then the start-up job (states, names and
    // the default league), then the copies dropped. False when a step failed (logged).
    bool loadDefaultLeague();

private:
    pf::World world_;
    pf::HeadlessDriver driver_{world_};
    GameManager* gm_ = nullptr;
};

} // namespace gd
