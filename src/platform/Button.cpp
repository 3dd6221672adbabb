#include "platform/Button.h"

#include "platform/Node.h"
#include "platform/World.h"

namespace pf {

bool Button::click()
{
    if (!interactable_ || destroyed() || !world().acceptsInput(node()))
        return false;
    // The button itself stays allocated until the end of the frame even if a
    // listener destroys its node; the event runs from a copy of the list.
    clicked_.invoke();
    return true;
}

} // namespace pf
