#pragma once
// Small stand-ins for the game's screens, for tests of prompts, navigation and
// progress texts before the real screens exist. Layouts name them as
// [TestScreen] and [TestHub] (tests/data/layouts).

#include "core/HubScreen.h"

namespace pf {
class ComponentRegistry;
}

namespace gd::test {

// Any screen: the common set-up and nothing else; tests register its prompts.
class TestScreen : public Helper {
};

// The hub: registers its modal "Wait" prompt (no callbacks) and "Warn" when it starts,
// shows the jobs' progress text in "Wait", and counts the exit warnings.
class TestHub : public HubScreen {
public:
    // The exit warning's message.
    static constexpr const char* exitMessage =
        "If you exit, any unsaved progress will be lost! Are you sure you want to leave";

    // How often exitWarn ran.
    int exitWarnings = 0;

    // Opens "Warn": accept goes to the main menu, cancel closes it.
    void exitWarn() override;

protected:
    void start() override;
    void update() override;
};

// Registers "TestScreen" and "TestHub".
void registerStandInScreens(pf::ComponentRegistry& registry);

} // namespace gd::test
