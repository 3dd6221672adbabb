#pragma once
// The common base of the game's scene components (managers, screens, tabs,
// tables, prompt components): the link to the registry and the data path,
// a screen's named prompts, and pooled list rows.
// A derived component that overrides start() calls Helper::start() first.
//
// Prompts: a screen with prompts has a direct child "Prompts" holding one panel
// per prompt, named the prompt's name + "Prompt" ("WarnPrompt"). A panel has
// "Header" > "Title", "Content" > "Message" (progress prompts also "Content" >
// "Status") and "Footer" with optional "AcceptButton" and "CancelButton", and
// carries a Prompt component. init() moves the container under the overlay's
// "Prompts", where it stays until the next scene change destroys it.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Node.h"
#include "platform/Vec3.h"

#include <functional>
#include <string>

#include <tsl/ordered_map.h>

namespace gd {

class GameManager;

class Helper : public pf::Component {
public:
    // The registry, found by init(); nullptr before it or when there is none.
    GameManager* gameManager = nullptr;
    // The persistent data directory.
    std::string dataPath;
    // This screen's prompt container (moved under the overlay), or empty when it has none.
    pf::Handle<pf::Node> prompts;
    // Registered prompt panels by prompt name, in registration order.
    tsl::ordered_map<std::string, pf::Handle<pf::Node>> allPrompts;
    // Name of the prompt last opened; "" when none is open.
    std::string currentPrompt;
    // Set once init() has run.
    bool initiated2 = false;
    // True while one of this component's prompts is open (the blur is on).
    bool promptsOpen = false;

    // The common set-up; a second call does nothing. Needs the registry to have started
    // (it moves the container under gameManager->overlayUI).
    void init();

    // Registers the panel `name` + "Prompt" as the prompt `name` and sets its callbacks, each
    // only when given (an empty function leaves that callback as it is). Does nothing without
    // a container or when `name` is already registered (the first registration stays); a
    // missing panel is logged and not registered.
    void addPrompt(const std::string& name, std::function<void()> acceptCallback = {},
                   std::function<void()> cancelCallback = {});
    // The registered panel, or nullptr (logged) for a name never registered.
    pf::Node* getPrompt(const std::string& type);
    // Closes every prompt, then shows the container, the blur and the panel `type`; a
    // `message` other than "" replaces its "Content" > "Message" text. An unregistered
    // `type` still shows the container and the blur, with no panel. Nothing without a container.
    void openPrompt(const std::string& type, const std::string& message);
    // openPrompt(type, message), then sets "Header" > "Title" to `title` (also when "").
    void openPrompt(const std::string& type, const std::string& message, const std::string& title);
    // Hides every registered panel and the container, and the blur when a prompt was open.
    // Safe as a prompt's own callback.
    void closePrompts();
    // For a component that sits on a prompt panel (an information card): closes every prompt
    // of the screen that registered the panel, through that screen's closePrompts, so the
    // blur goes and the input focus is lifted. A component on no registered panel closes
    // its own prompts.
    void closeOwnerPrompts();

    // Makes `content` hold `number` rows more than it has (`clear` false) or exactly `number`
    // rows (`clear` true), reusing rows from `offscreen` before copying `rowTemplate`; new
    // rows get position (0,0,0) and `scale`, surplus rows go back to `offscreen`. Rows that
    // stay are left as they are: the caller fills every row afterwards.
    void setupRows(pf::Node& content, pf::Node& rowTemplate, const pf::Vec3& scale, pf::Node& offscreen,
                   int number, bool clear);
    // Moves every row of `content` into the child of `offscreen` named like the row, or its
    // child "Misc"; a row with neither is logged and put directly under `offscreen`.
    void moveOffscreen(pf::Node& content, pf::Node& offscreen);

protected:
    void start() override { init(); }
};

} // namespace gd
