#pragma once
// Per-frame input the game reads: for now the device's back key, which on the
// desktop is the release of the escape key. Main thread only.

namespace pf {

class Input {
public:
    // True during exactly the one frame after the back key was released.
    bool backReleased() const { return back_; }
    // Reports a release of the back (escape) key; it shows in the next frame.
    void releaseBack() { pending_ = true; }

private:
    friend class World;
    void beginFrame()
    {
        back_ = pending_;
        pending_ = false;
    }
    void endFrame() { back_ = false; }

    bool pending_ = false;
    bool back_ = false;
};

} // namespace pf
