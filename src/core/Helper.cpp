/*
 * Gives scene components their link to the registry, their prompts and their recycled list rows.
 * init() comes first: it finds the registry and hands the prompt container to the overlay, after
 * which addPrompt() fills the map that opening and closing work from. Opening closes the previous
 * prompt first, so one panel of a component shows at a time, and the blur, the modal node and the
 * open flag change together. The row functions keep no state and just move nodes between a list
 * and its pool.
 */
#include "core/Helper.h"

#include "core/GameManager.h"
#include "core/OverlayUI.h"
#include "core/Prompt.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/World.h"

#include <algorithm>

namespace gd {
namespace {

// The Text component at `path` below `panel`, or nullptr.
pf::Text* textAt(pf::Node& panel, std::string_view path)
{
    pf::Node* node = panel.find(path);
    return node ? node->getComponent<pf::Text>() : nullptr;
}

} // namespace

void Helper::init()
{
    // A second pass would no longer find "Prompts" under this node once it has moved to the
    // overlay, and would empty the prompts handle.
    if (initiated2)
        return;
    initiated2 = true;
    if (pf::Node* registry = world().find("GameManager"))
        gameManager = registry->getComponent<GameManager>();
    // Without a registry or its FileManager the path is asked from the platform directly, so
    // dataPath is still filled in.
    dataPath = (gameManager && gameManager->fileManager) ? gameManager->fileManager->dataPath().string()
                                                         : pf::dataDirectory().string();

    pf::Node* container = node().child("Prompts");
    pf::Node* overlayPrompts = (gameManager && gameManager->overlayUI)
                                   ? gameManager->overlayUI->node().child("Prompts")
                                   : nullptr;
    // The overlay's own "Prompts" holds the screens' containers and is never one itself.
    if (gameManager && container && container != overlayPrompts) {
        prompts = container;
        allPrompts.clear();
        if (overlayPrompts) {
            // Under the overlay the panels cover every screen and die with the next scene change.
            container->setParent(overlayPrompts);
        } else {
            pf::log("Helper: no overlay \"Prompts\" to move the prompts of \"" + node().name() + "\" under");
        }
        // Only z is flattened, here and on the panels below; x and y keep the layout's values.
        pf::Vec3 p = container->localPosition();
        p.z = 0;
        container->setLocalPosition(p);
        for (int i = 0; i < container->childCount(); ++i) {
            pf::Node* panel = container->childAt(i);
            pf::Vec3 q = panel->localPosition();
            q.z = 0;
            panel->setLocalPosition(q);
        }
    } else {
        prompts = nullptr;
    }
    promptsOpen = false;
}

void Helper::addPrompt(const std::string& name, std::function<void()> acceptCallback,
                       std::function<void()> cancelCallback)
{
    pf::Node* container = prompts.get();
    if (!container || allPrompts.contains(name))
        return;
    pf::Node* panel = container->child(name + "Prompt");
    if (!panel) {
        pf::log("Helper: \"" + node().name() + "\" has no prompt panel \"" + name + "Prompt\"");
        return;
    }
    // Registered even when the panel carries no Prompt component; it can then be opened and
    // closed, but the callbacks given are dropped.
    allPrompts.insert({name, panel});
    if (Prompt* prompt = panel->getComponent<Prompt>()) {
        // closeOwnerPrompts() follows this link from a card on the panel back to the screen that
        // registered it.
        prompt->owner = this;
        if (acceptCallback)
            prompt->setAcceptCallback(std::move(acceptCallback));
        if (cancelCallback)
            prompt->setCancelCallback(std::move(cancelCallback));
    }
}

pf::Node* Helper::getPrompt(const std::string& type)
{
    auto it = allPrompts.find(type);
    if (it == allPrompts.end()) {
        pf::log("Helper: \"" + node().name() + "\" has no prompt \"" + type + "\"");
        return nullptr;
    }
    return it->second.get();
}

void Helper::openPrompt(const std::string& type, const std::string& message)
{
    pf::Node* container = prompts.get();
    if (!container)
        return;
    // Has to run before the state below is set, since it clears currentPrompt and promptsOpen and
    // hides the container.
    closePrompts();
    container->setActive(true);
    promptsOpen = true;
    currentPrompt = type;
    if (gameManager && gameManager->overlayUI)
        gameManager->overlayUI->activateBlur(true);
    auto it = allPrompts.find(type);
    pf::Node* panel = it == allPrompts.end() ? nullptr : it->second.get();
    // While a prompt is open only its own controls take input; an unknown name shows no
    // panel, and then nothing of the screen does.
    world().setModalNode(panel ? panel : container);
    if (!panel)
        return;
    panel->setActive(true);
    if (!message.empty())
        if (pf::Text* text = textAt(*panel, "Content/Message"))
            text->setText(message);
}

void Helper::openPrompt(const std::string& type, const std::string& message, const std::string& title)
{
    openPrompt(type, message);
    // Looked up again because the call above returns nothing; it may have stopped early for lack
    // of a container or a registered panel.
    auto it = allPrompts.find(type);
    pf::Node* panel = it == allPrompts.end() ? nullptr : it->second.get();
    if (!panel || !prompts)
        return;
    if (pf::Text* text = textAt(*panel, "Header/Title"))
        text->setText(title);
}

void Helper::closePrompts()
{
    currentPrompt.clear();
    // Blur and modal node are shared with other screens, so they are released only if this
    // component has a prompt open. Otherwise a routine close here would take them from another
    // screen's prompt.
    if (promptsOpen && gameManager && gameManager->overlayUI)
        gameManager->overlayUI->activateBlur(false);
    if (promptsOpen)
        world().setModalNode(nullptr);
    for (const auto& [name, panel] : allPrompts)
        if (pf::Node* p = panel.get())
            p->setActive(false);
    if (pf::Node* container = prompts.get())
        container->setActive(false);
    // Cleared last, because both tests above depend on it.
    promptsOpen = false;
}

void Helper::closeOwnerPrompts()
{
    // The card's own Helper has no registry of prompts: the panel it sits on knows its owner.
    for (pf::Node* n = &node(); n; n = n->parent())
        if (Prompt* prompt = n->getComponent<Prompt>()) {
            // The nearest panel with a Prompt decides. If it has no owner, or the owner is this
            // component, the walk ends and the component closes its own prompts.
            if (Helper* owner = prompt->owner.get(); owner && owner != this) {
                owner->closePrompts();
                return;
            }
            break;
        }
    closePrompts();
}

void Helper::setupRows(pf::Node& content, pf::Node& rowTemplate, const pf::Vec3& scale, pf::Node& offscreen,
                       int number, bool clear)
{
    if (&content == &offscreen)
        return; // a list cannot be its own pool
    number = std::max(number, 0);
    // With 4 rows present and number 3, clear false fills up to 7 rows, while clear true aims at 3
    // and sends the fourth back to the pool.
    const int base = clear ? 0 : content.childCount();
    while (content.childCount() < base + number) {
        // Index 0 is right on each pass, since a row taken from the pool leaves it and the next
        // one moves up.
        pf::Node* row = offscreen.childCount() > 0 ? offscreen.childAt(0) : world().copy(rowTemplate, &content);
        if (!row || !row->setParent(&content)) {
            pf::log("Helper: cannot make a row from \"" + rowTemplate.name() + "\"");
            // Giving up is needed here: the row count would not grow, and the loop could run
            // forever.
            return;
        }
        row->setLocalPosition({0, 0, 0});
        row->setLocalScale(scale);
    }
    if (!clear)
        return;
    while (content.childCount() > number) {
        // Takes the first surplus row each time, as the later ones shift down: going from 5 rows
        // to 3 moves index 3 twice. The rows kept are the leading ones, in unchanged order.
        pf::Node* row = content.childAt(number);
        if (!row->setParent(&offscreen))
            return;
        row->setLocalPosition({0, 0, 0});
    }
}

void Helper::moveOffscreen(pf::Node& content, pf::Node& offscreen)
{
    if (&content == &offscreen)
        return;
    while (content.childCount() > 0) {
        // The list shrinks with each move, so the next row is again at index 0.
        pf::Node* row = content.childAt(0);
        pf::Node* pool = offscreen.child(row->name());
        if (!pool)
            pool = offscreen.child("Misc");
        if (!pool) {
            pf::log("Helper: no pool for the row \"" + row->name() + "\" under \"" + offscreen.name() + "\"");
            pool = &offscreen;
        }
        // A refused move leaves the row at index 0, so continuing would retry it endlessly; the
        // remaining rows stay in the list.
        if (!row->setParent(pool))
            return;
        row->setLocalPosition({0, 0, 0});
    }
}

} // namespace gd
