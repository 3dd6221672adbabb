#pragma once
// Runs a World without a window, for tests and the headless tool: a manual
// clock that moves a fixed step per frame, the back key, clicks by path.

#include "platform/Clock.h"

#include <functional>
#include <string_view>

namespace pf {

class World;

class HeadlessDriver {
public:
    // Drives `world` with its own manual clock, `frameSeconds` per frame; the world must outlive it.
    explicit HeadlessDriver(World& world, double frameSeconds = 1.0 / 60.0);
    // Gives the world its system clock back.
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Releases the back key; the game sees it during the next frame only.
    void pressBack();
    // Clicks the Button on the node at `path` (as World::find: active nodes, from a
    // root) right away; false, logged, when there is none or it is not clickable.
    bool click(std::string_view path);
    // Runs `frames` frames, moving the clock one step before each.
    void runFrames(int frames);
    // Runs frames until `done()` holds, checking before each; false when it still
    // does not hold after `maxFrames` frames.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    // The clock, to move the wall clock or jump ahead.
    ManualClock& clock() { return clock_; }

private:
    World& world_;
    ManualClock clock_;
    double step_;
};

} // namespace pf
