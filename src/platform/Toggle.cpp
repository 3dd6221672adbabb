/*
 * Changes an on/off state: click() refuses blocked input, then flips through setIsOn, which stores
 * before notifying.
 */
#include "platform/Toggle.h"

#include "platform/World.h"

namespace pf {

void Toggle::setIsOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    changed_.invoke(on_);
}

bool Toggle::click()
{
    if (!interactable_ || destroyed() || !world().acceptsInput(node()))
        return false;
    setIsOn(!on_);
    return true;
}

} // namespace pf
