#pragma once
// Runs the worker jobs' completion callbacks on the main thread: each frame it
// looks at its jobs, newest first, and for every finished one joins its thread,
// runs its callback and drops it. A job added during that pass (a callback that
// starts the next job) is looked at in the next frame. No queue, no pool: each
// job has its own thread from the moment it is made.

#include "core/CustomThread.h"
#include "core/GameManager.h"
#include "platform/Component.h"

#include <chrono>
#include <memory>
#include <vector>

namespace pf {
class HeadlessDriver;
}

namespace gd {

class ThreadManager : public pf::Component, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.threadManager = this; }

    // Takes over a job (running or already done); its callback runs in a later frame. Main thread.
    void addThread(std::unique_ptr<CustomThread> thread);
    // Jobs whose callback has not run yet.
    int count() const { return static_cast<int>(threads_.size()); }
    // For headless callers: runs frames on `driver` until no job is left (callbacks that
    // start further jobs included), pausing about a millisecond between frames while jobs
    // run. False when jobs are still left after `timeout` of wall time.
    bool runUntilIdle(pf::HeadlessDriver& driver, std::chrono::milliseconds timeout);

protected:
    // The per-frame poll.
    void update() override;
    // Waits for every job still running, so none outlives the managers it works on; their
    // callbacks do not run.
    void onDestroy() override;

private:
    std::vector<std::unique_ptr<CustomThread>> threads_; // in the order added
};

} // namespace gd
