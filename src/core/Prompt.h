#pragma once
// The component of one prompt panel: its accept and cancel callbacks and the
// clicks of its "Footer" > "AcceptButton" and "CancelButton". A panel without
// callbacks (the modal progress prompts) swallows the back key.

#include "core/Helper.h"
#include "platform/Component.h"
#include "platform/Handle.h"

#include <functional>

namespace gd {

class Prompt : public pf::Component {
public:
    // Runs when the accept button is clicked; empty by default.
    std::function<void()> acceptCallback;
    // Runs when the cancel button is clicked; empty by default.
    std::function<void()> cancelCallback;
    // The screen (or other component) that registered this panel (Helper::addPrompt): the
    // one whose closePrompts closes it. Empty before registration and once that one is gone.
    pf::Handle<Helper> owner;

    // Runs the accept callback when set. The callback may replace itself or close the panel.
    void acceptClick();
    // Runs the cancel callback when set. The callback may replace itself or close the panel.
    void cancelClick();
    // Replaces the accept callback (an empty function removes it).
    void setAcceptCallback(std::function<void()> e) { acceptCallback = std::move(e); }
    // Replaces the cancel callback (an empty function removes it).
    void setCancelCallback(std::function<void()> e) { cancelCallback = std::move(e); }
    // The back key on this panel: runs the cancel callback, else the accept callback, and
    // reports true; false, with nothing run, when neither is set.
    bool back();

protected:
    // Hooks up the footer's buttons; the whole panel exists by then.
    void awake() override;
};

} // namespace gd
