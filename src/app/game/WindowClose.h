#pragma once
// What closing the game's window does. On the hub with unsaved changes it asks first, with
// the hub's own exit warning: the window stays open until the player answers, accept
// closes it, cancel (or the back key) stays on the hub. While a job of the hub writes the
// dynasty the close waits for the job and then asks (or closes). On every other screen, and
// on a hub with nothing unsaved, the window closes at once. Main thread only.

#include "platform/Handle.h"

#include <functional>

namespace pf {
class World;
}

namespace gd {
class MainGameScreen;
class Prompt;
} // namespace gd

namespace gd::game {

class WindowClose {
public:
    // The window was asked to close (its close button, the system's quit). True when it
    // closes now; false when it stays open, asking or waiting for a job.
    bool request(pf::World& world);
    // Once a frame: true when the window should close now (the player accepted the warning
    // asked by request). Puts the warning's own accept back once it is answered.
    bool poll(pf::World& world);
    // True while the warning asked by request is open.
    bool asking() const { return asking_; }

private:
    MainGameScreen* hubOf(pf::World& world) const;
    void restoreAccept();

    bool asking_ = false;
    bool waiting_ = false; // a close request held until the hub's job ends
    bool accepted_ = false;
    pf::Handle<Prompt> warn_;
    std::function<void()> hubAccept_; // the warning's accept as the hub set it
};

} // namespace gd::game
