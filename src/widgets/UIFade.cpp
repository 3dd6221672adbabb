/*
 * Passes the animation's "updateAnimation" message on to the owner's callback.
 */
#include "widgets/UIFade.h"

namespace gd {

void UIFade::awake()
{
    addMessageHandler("updateAnimation", [this] { updateAnimation(); });
}

void UIFade::updateAnimation()
{
    if (callback_)
        callback_();
}

} // namespace gd
