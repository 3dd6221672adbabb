/*
 * Plays the user's part against a World. An action on a control looks it up by path, calls the
 * control's own input methods and answers false with a log line when the control is missing or
 * refuses. advance() moves the clock, ticks the world and lays it out, so effects that take time
 * need frames run after the action.
 */
#include "platform/HeadlessDriver.h"

#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/PageView.h"
#include "platform/ReorderList.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "platform/World.h"

namespace pf {

HeadlessDriver::HeadlessDriver(World& world, double frameSeconds)
    : world_(world), step_(frameSeconds)
{
    // The world now uses a member of this driver, which is why the destructor has to detach it
    // before the clock is gone.
    world_.setClock(&clock_);
}

HeadlessDriver::~HeadlessDriver()
{
    world_.setClock(nullptr);
}

// Gives nullptr both for a path that finds no node and for a node without a T. That case is logged
// here, so callers just return false and keep refused() for a control that exists.
template <class T>
T* HeadlessDriver::control(std::string_view path, std::string_view action, std::string_view type)
{
    Node* node = world_.find(path);
    T* found = node ? node->getComponent<T>() : nullptr;
    if (!found)
        log(std::string(action) + ": no active " + std::string(type) + " at '" + std::string(path) + "'");
    return found;
}

// The result is false in every case, which lets callers put it last in an `||` chain, where it
// runs only after the control's own call failed.
bool HeadlessDriver::refused(std::string_view action, std::string_view path)
{
    log(std::string(action) + ": the control at '" + std::string(path) + "' does not take input");
    return false;
}

void HeadlessDriver::pressBack()
{
    world_.input().releaseBack();
}

bool HeadlessDriver::click(std::string_view path)
{
    Node* node = world_.find(path);
    Button* button = node ? node->getComponent<Button>() : nullptr;
    if (!button) {
        log("click: no active button at '" + std::string(path) + "'");
        return false;
    }
    if (!button->click()) {
        log("click: button at '" + std::string(path) + "' is not interactable");
        return false;
    }
    return true;
}

bool HeadlessDriver::choose(std::string_view path, int index)
{
    auto* d = control<Dropdown>(path, "choose", "dropdown");
    return d && (d->choose(index) || refused("choose", path));
}

bool HeadlessDriver::type(std::string_view path, std::string_view text)
{
    auto* f = control<InputField>(path, "type", "input field");
    // endEdit() runs only after type() succeeded. If endEdit() then refuses, the result is false
    // although the new text stays.
    return f && ((f->type(std::string(text)) && f->endEdit()) || refused("type", path));
}

bool HeadlessDriver::dragSlider(std::string_view path, float value)
{
    auto* s = control<Slider>(path, "drag", "slider");
    if (!s)
        return false;
    // The press has to be accepted before the value moves; the release then completes the gesture.
    if (!s->pointerDown())
        return refused("drag", path);
    s->dragTo(value);
    s->pointerUp();
    return true;
}

bool HeadlessDriver::toggle(std::string_view path)
{
    auto* t = control<Toggle>(path, "toggle", "toggle");
    return t && (t->click() || refused("toggle", path));
}

// The distance uses the rect from the last layout pass, so a frame must have run first. With a 480
// wide view, pages = 2 drags by -960.
bool HeadlessDriver::swipe(std::string_view path, float pages)
{
    auto* p = control<PageView>(path, "swipe", "page view");
    if (!p)
        return false;
    if (!p->beginDrag())
        return refused("swipe", path);
    // Dragging towards later pages moves the content left.
    p->drag(-pages * p->node().rect().width, 0);
    p->endDrag();
    return true;
}

bool HeadlessDriver::reorder(std::string_view path, int from, int to)
{
    auto* r = control<ReorderList>(path, "reorder", "reorder list");
    return r && (r->moveRow(from, to) || refused("reorder", path));
}

bool HeadlessDriver::pickColor(std::string_view path, const Color& color)
{
    auto* c = control<ColorPicker>(path, "pick", "colour picker");
    return c && (c->pick(color) || refused("pick", path));
}

bool HeadlessDriver::dragScroll(std::string_view path, float dx, float dy)
{
    auto* s = control<ScrollView>(path, "scroll", "scroll view");
    if (!s)
        return false;
    if (!s->pointerDown() || !s->beginDrag())
        return refused("scroll", path);
    s->drag(dx, dy);
    s->endDrag();
    return true;
}

void HeadlessDriver::runFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        advance(step_);
}

void HeadlessDriver::advance(double seconds)
{
    // The clock moves first so the tick sees the new time, and drawing comes last so the rects
    // reflect what the tick changed.
    clock_.advance(seconds);
    world_.tick();
    screen_.draw(world_);
}

bool HeadlessDriver::runUntil(const std::function<bool()>& done, int maxFrames)
{
    // With maxFrames = 3 the condition is tested up to four times, before each frame and once
    // after the last; with 0 it is tested once and no frame runs.
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        runFrames(1);
    }
    return done();
}

} // namespace pf
