#pragma once
// Runs a World without a window, for tests and the headless tool: a manual
// clock that moves a fixed step per frame, a layout pass after every frame on
// a 480 x 800 screen (NullRenderer), the back key, and the user's actions on
// every control by path (as World::find: active nodes, from a root). Each
// action goes through the control's own input entry point, as the window's
// pointer does, so a refused action (not interactable, outside the open prompt)
// is refused here too: the action returns false and logs one line.

#include "platform/Clock.h"
#include "platform/Color.h"
#include "platform/Renderer.h"

#include <functional>
#include <string>
#include <string_view>

namespace pf {

class Node;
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
    // Clicks the Button on the node at `path` right away.
    bool click(std::string_view path);
    // Chooses entry `index` of the Dropdown at `path`.
    bool choose(std::string_view path, int index);
    // Types `text` as the whole new text of the InputField at `path`, then ends the edit.
    bool type(std::string_view path, std::string_view text);
    // Presses the Slider at `path`, drags it to `value` and releases it.
    bool dragSlider(std::string_view path, float value);
    // Clicks the Toggle at `path`.
    bool toggle(std::string_view path);
    // Swipes the PageView at `path` by `pages` page widths (positive: towards later
    // pages); the glide to the page then runs over the next frames.
    bool swipe(std::string_view path, float pages);
    // Drags row `from` of the ReorderList at `path` to index `to` and drops it.
    bool reorder(std::string_view path, int from, int to);
    // Picks `color` in the ColorPicker at `path`.
    bool pickColor(std::string_view path, const Color& color);
    // Drags the ScrollView at `path` by (dx, dy) screen units and lets go.
    bool dragScroll(std::string_view path, float dx, float dy);

    // Runs `frames` frames, moving the clock one step before each.
    void runFrames(int frames);
    // Runs one frame that lasts `seconds`.
    void advance(double seconds);
    // Runs frames until `done()` holds, checking before each; false when it still
    // does not hold after `maxFrames` frames.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    // The clock, to move the wall clock or jump ahead.
    ManualClock& clock() { return clock_; }
    // The screen the layout pass uses.
    NullRenderer& screen() { return screen_; }

private:
    template <class T>
    T* control(std::string_view path, std::string_view action, std::string_view type);
    bool refused(std::string_view action, std::string_view path);

    World& world_;
    ManualClock clock_;
    NullRenderer screen_;
    double step_;
};

} // namespace pf
