/*
 * Manages the overlay that outlives scene changes: its backdrop and the prompt containers under
 * "Prompts". Both awake() and start() look up the backdrop, and activateBlur() does nothing while
 * that handle is empty, so clearPrompts() can run before start().
 */
#include "core/OverlayUI.h"

#include "core/Prompt.h"
#include "platform/World.h"

#include <vector>

namespace gd {

void OverlayUI::awake()
{
    // Found this early because the navigator may clear the overlay before it starts.
    blur = node().child("Blur");
}

void OverlayUI::start()
{
    Helper::start();
    world().keepAcrossScenes(node());
    blur = node().child("Blur");
    activateBlur(false);
}

Prompt* OverlayUI::activePrompt() const
{
    pf::Node* holder = node().child("Prompts");
    if (!holder)
        return nullptr;
    for (int i = 0; i < holder->childCount(); ++i) {
        pf::Node* container = holder->childAt(i);
        // Children with other names are skipped, even if they hold active panels.
        if (container->name() != "Prompts")
            continue;
        for (int j = 0; j < container->childCount(); ++j) {
            pf::Node* panel = container->childAt(j);
            if (!panel->activeInHierarchy())
                continue;
            // An active panel without a Prompt does not end the search.
            if (Prompt* prompt = panel->getComponent<Prompt>())
                return prompt;
        }
    }
    return nullptr;
}

void OverlayUI::clearPrompts()
{
    activateBlur(false);
    // The modal node is reset before the containers go, so it is not left naming a destroyed
    // panel.
    world().setModalNode(nullptr);
    pf::Node* holder = node().child("Prompts");
    if (!holder)
        return;
    // Collected first, so destroying a container cannot disturb the walk over the holder's
    // children.
    std::vector<pf::Node*> containers;
    for (int i = 0; i < holder->childCount(); ++i)
        containers.push_back(holder->childAt(i));
    for (pf::Node* container : containers)
        container->destroy();
}

void OverlayUI::activateBlur(bool active)
{
    if (pf::Node* b = blur.get())
        b->setActive(active);
}

} // namespace gd
