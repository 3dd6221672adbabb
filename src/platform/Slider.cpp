/*
 * Keeps a value within a range and reports its changes. Setters and drags go through clamped, and
 * setValue raises the change event only when the clamped result differs, so dragging on past an
 * end does not repeat it.
 */
#include "platform/Slider.h"

#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace pf {

float Slider::clamped(float value) const
{
    const float hi = std::max(min_, max_);
    if (std::isnan(value))
        value = min_;
    value = std::clamp(value, min_, hi);
    if (!whole_)
        return value;
    // Rounding can leave the range, so it is clamped again to the whole numbers inside: in 1.2 to
    // 3.7, 3.7 rounds to 4 and becomes 3.
    const float lo = std::ceil(min_);
    const float top = std::floor(hi);
    return lo > top ? min_ : std::clamp(std::round(value), lo, top); // no whole number in range: the end
}

void Slider::setValue(float value)
{
    const float next = clamped(value);
    if (next == value_)
        return;
    value_ = next;
    changed_.invoke(value_);
}

void Slider::setValueWithoutNotify(float value)
{
    value_ = clamped(value);
}

void Slider::reclamp()
{
    setValue(value_);
}

void Slider::setMinValue(float value)
{
    if (std::isnan(value))
        return;
    min_ = value;
    reclamp();
}

void Slider::setMaxValue(float value)
{
    if (std::isnan(value))
        return;
    max_ = value;
    reclamp();
}

void Slider::setWholeNumbers(bool on)
{
    whole_ = on;
    reclamp();
}

float Slider::normalizedValue() const
{
    const float range = std::max(min_, max_) - min_;
    return range > 0 ? (value_ - min_) / range : 0.0f;
}

bool Slider::takesInput() const
{
    return interactable_ && !destroyed() && world().acceptsInput(node());
}

bool Slider::pointerDown()
{
    if (!takesInput())
        return false;
    pressed_ = true;
    down_.invoke();
    return true;
}

bool Slider::dragTo(float value)
{
    if (!takesInput())
        return false;
    setValue(value);
    // Sends the stored value, not the argument, and does so even when the value did not move.
    dragged_.invoke(value_);
    return true;
}

bool Slider::pointerUp()
{
    // Cleared even when input is refused, so a slider disabled while held does not stay pressed.
    pressed_ = false;
    if (!takesInput())
        return false;
    up_.invoke();
    return true;
}

} // namespace pf
