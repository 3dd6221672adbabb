/*
 * Applies a user's pick, storing the colour before the event so that listeners calling color()
 * read the new one.
 */
#include "platform/ColorPicker.h"

#include "platform/World.h"

namespace pf {

bool ColorPicker::pick(const Color& color)
{
    if (!interactable_ || destroyed() || !world().acceptsInput(node()))
        return false;
    if (color == color_)
        return true;
    color_ = color;
    changed_.invoke(color_);
    return true;
}

} // namespace pf
