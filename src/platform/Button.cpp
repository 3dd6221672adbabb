#include "platform/Button.h"

#include "platform/Node.h"

namespace pf {

bool Button::click()
{
    if (!interactable_ || destroyed() || !node().activeInHierarchy())
        return false;
    // A copy: listeners may clear or extend the list while we walk it. The button
    // itself stays allocated until the end of the frame even if its node is destroyed.
    const std::vector<std::function<void()>> running = listeners_;
    for (const auto& listener : running)
        if (listener)
            listener();
    return true;
}

} // namespace pf
