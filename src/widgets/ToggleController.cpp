/*
 * Animates a switch between two end states by interpolating colour, icon alpha and handle position
 * from one progress value. A click only raises a flag; update then runs one animation step a frame
 * until SmoothMove, the last part of the step, lets StopSwitching flip the state. During the
 * animation isOn still holds the state being left, so every step interpolates away from it. The
 * end positions must be worked out by sizeSetup before the handle is first placed.
 */
#include "widgets/ToggleController.h"

#include "platform/Button.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace gd {
namespace {

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

pf::Color lerp(const pf::Color& from, const pf::Color& to, float u)
{
    // Rounds to the nearest value instead of cutting off: halfway from 22 to 156 is 89. With u
    // kept within 0 to 1 the result lies between the two channels and fits the byte.
    const auto channel = [u](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * u));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// A null icon or one without a GroupAlpha is passed over, so the icons are optional.
void setAlpha(pf::Node* icon, float alpha)
{
    if (auto* group = icon ? icon->getComponent<pf::GroupAlpha>() : nullptr)
        group->setAlpha(alpha);
}

} // namespace

void ToggleController::declareFields(pf::FieldList& fields)
{
    fields.add("isOn", isOn);
    fields.add("onColorBg", onColorBg);
    fields.add("offColorBg", offColorBg);
    fields.add("toggleBgImage", toggleBgImage);
    fields.add("toggle", toggle);
    fields.add("handle", handle);
    fields.add("handleOffset", handleOffset);
    fields.add("onIcon", onIcon);
    fields.add("offIcon", offIcon);
    fields.add("speed", speed);
}

void ToggleController::sizeSetup()
{
    // Both awake and start call this; the flag makes the second call keep the first result.
    if (initiated_)
        return;
    initiated_ = true;
    // Rects exist only after a layout pass; the layout's fixed sizes are there at once.
    const pf::Node* handleNode = handle.resolve(node());
    const pf::Node* track = toggle.resolve(node());
    handleSize = handleNode ? handleNode->layoutHints().width : 0;
    const float width = track ? track->layoutHints().width : 0;
    // Positions are measured from the track's centre, so the two ends mirror each other. A track
    // 64 wide with a handle of 26 and an offset of 3 gives 32 - 13 - 3 = 16 for on and -16 for
    // off.
    onPosX = width / 2 - handleSize / 2 - handleOffset;
    offPosX = -onPosX;
}

void ToggleController::awake()
{
    sizeSetup();
}

void ToggleController::start()
{
    sizeSetup();
    if (pf::Node* buttonNode = node().child("Button"))
        if (auto* button = buttonNode->getComponent<pf::Button>()) {
            // Cleared first so that the button ends up with this one listener.
            button->removeAllListeners();
            button->addListener([this] { Switching(); });
        }
    // Places everything for the layout's state without animating, so the callback is not run at
    // start.
    Toggle(isOn, false);
}

void ToggleController::update()
{
    if (switching)
        Toggle(isOn, true);
}

void ToggleController::onDestroy()
{
    // The progress is shared: a switch that dies mid-way must not leave the next one half done.
    if (switching)
        t = 0;
    switching = false;
}

void ToggleController::Switching()
{
    switching = true;
}

void ToggleController::addListener(std::function<void(bool)> callback)
{
    callback_ = std::move(callback);
}

void ToggleController::setTrackColor(const pf::Color& color)
{
    pf::Node* track = toggleBgImage.resolve(node());
    if (auto* image = track ? track->getComponent<pf::Image>() : nullptr)
        image->setColor(color);
}

void ToggleController::Toggle(bool toggleStatus)
{
    isOn = toggleStatus;
    Toggle(toggleStatus, true);
}

void ToggleController::Toggle(bool toggleStatus, bool update)
{
    pf::Node* on = onIcon.resolve(node());
    pf::Node* off = offIcon.resolve(node());
    pf::Node* handleNode = handle.resolve(node());
    // The jump leaves t and switching alone; it sets only the state and what is shown.
    if (!update) {
        isOn = toggleStatus;
        setTrackColor(isOn ? onColorBg : offColorBg);
        if (handleNode)
            handleNode->setLocalPosition({isOn ? onPosX : offPosX, 0, 0});
        // The shown icon is set again in full: an animation may have left it faded.
        if (on) {
            on->setActive(isOn);
            setAlpha(on, 1);
        }
        if (off) {
            off->setActive(!isOn);
            setAlpha(off, 1);
        }
        return;
    }
    // At rest one icon is inactive; both must be active for one to fade out while the other fades
    // in.
    if ((on && !on->activeSelf()) || (off && !off->activeSelf())) {
        if (on)
            on->setActive(true);
        if (off)
            off->setActive(true);
    }
    // Each of these four calls advances t, and SmoothMove has to stay last: it may reset t to 0,
    // and a fade run after that would fall back to the start of the animation.
    SmoothColor(toggleStatus);
    // The icon of the state being left fades out, the other in.
    Transparency(toggleStatus ? on : off, 1, 0);
    Transparency(toggleStatus ? off : on, 0, 1);
    const float x = SmoothMove(toggleStatus);
    if (handleNode)
        handleNode->setLocalPosition({x, 0, 0});
}

void ToggleController::SmoothColor(bool status)
{
    t += speed * static_cast<float>(world().deltaTime());
    const pf::Color& from = status ? onColorBg : offColorBg;
    const pf::Color& to = status ? offColorBg : onColorBg;
    setTrackColor(lerp(from, to, clamp01(t)));
}

void ToggleController::Transparency(pf::Node* icon, float from, float to)
{
    t += speed * static_cast<float>(world().deltaTime());
    setAlpha(icon, from + (to - from) * clamp01(t));
}

float ToggleController::SmoothMove(bool status)
{
    t += speed * static_cast<float>(world().deltaTime());
    const float from = status ? onPosX : offPosX;
    const float to = status ? offPosX : onPosX;
    // The position is taken before StopSwitching can reset t. In the finishing step t is above 1,
    // so the clamp puts the handle exactly on its end.
    const float x = from + (to - from) * clamp01(t);
    StopSwitching();
    return x;
}

void ToggleController::StopSwitching()
{
    // At speed 2 and 60 frames a second a frame adds about 0.133, so t reaches 0.93 after seven
    // frames and passes 1 in the eighth.
    if (t <= 1)
        return;
    // The fields are settled before the callback runs, so it sees the finished state, and a switch
    // started from it begins at 0.
    switching = false;
    t = 0;
    isOn = !isOn;
    if (callback_)
        callback_(isOn);
}

} // namespace gd
