#pragma once
// The persistent overlay on the object "Overlay": the blurred backdrop "Blur"
// and "Prompts", the parent of every screen's prompt container. It lives for
// the whole run; the containers under it die at every scene change.

#include "core/Helper.h"
#include "platform/Handle.h"
#include "platform/Node.h"

namespace gd {

class Prompt;

class OverlayUI : public Helper {
public:
    // The backdrop behind an open prompt; found when the overlay is created.
    pf::Handle<pf::Node> blur;

    // The Prompt of the first shown panel, screen containers and panels in child order;
    // nullptr when no prompt is shown. Shown means the panel, its container and the
    // overlay are all active.
    Prompt* activePrompt() const;
    // Hides the blur and destroys every screen's prompt container with its panels.
    void clearPrompts();
    // Shows or hides the blur.
    void activateBlur(bool active);

protected:
    void awake() override;
    void start() override;
};

} // namespace gd
