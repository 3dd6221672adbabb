#pragma once
// Screen navigation: the only way screens change. Keeps the current screen's
// name, a history of at most 100 screens for the back key and back buttons, the
// hub tab to restore, and the live hub through which worker jobs publish their
// progress text. Lives on the registry's child "ScreenManager" for the whole run.
//
// Screen names with rules of their own: "Initial" (the first screen, never
// loaded by name), "MainMenuScreen" and "MainGameScreen" (the hub). Entering
// the hub or the main menu empties the history.

#include "core/DropOutStack.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "platform/Handle.h"
#include "platform/TextCell.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace gd {

class HubScreen;

class ScreenManager : public Helper, public RegistryEntry {
public:
    // One visited screen and, for the hub, the tab to restore on coming back.
    struct History {
        std::string screen;
        int value = 0;
    };

    // Screens visited since the last reset, the current one on top.
    DropOutStack<History> history{100};
    // The current screen; "Initial" at start-up.
    std::string currentScreen = "Initial";
    // The hub tab the hub selects when it next starts; -1 for none.
    int tabValue = 0;
    // The live hub, found each frame while the hub is current; reads null once the hub is
    // destroyed. Main thread only: jobs write progress through setWaitStatus.
    pf::Handle<HubScreen> mgs;

    void bind(GameManager& gm) override { gm.screenManager = this; }

    // Switches to the screen `name` at the end of this frame. False with nothing changed when
    // `name` is already current or its layout does not load. Leaving the hub for the main
    // menu rebuilds the default league first, on this thread.
    bool loadScene(const std::string& name);
    // The current screen's name.
    const std::string& getCurrentScene() const { return currentScreen; }
    // The back action: an open prompt takes it (a prompt without callbacks swallows it); on
    // the hub it asks before leaving; elsewhere it returns to the previous screen. With one
    // screen or none in the history it does nothing.
    void back();
    // Loads `history`'s screen (nothing for nullopt) and, for the hub, restores its tab.
    void back(const std::optional<History>& history);
    // "Initial" empties the history; any other screen is pushed with value 0.
    void updateHistory(const std::string& screen);
    // Destroys every screen's prompt container and hides the blur; runs on every scene change.
    void sceneChanged();

    // Publishes a job's progress text to the live hub; dropped when there is no hub. Any
    // thread. Write the whole text before the step it announces; it is never read back.
    void setWaitStatus(std::string text);
    // The hub's progress text as jobs reach it; nullptr while no hub is known. Any thread.
    std::shared_ptr<pf::TextCell> waitStatusCell() const;
    // Sees every progress text as it is published, hub or not, on the publishing thread:
    // the hub shows only the latest, tools and tests may want them all. An empty function
    // removes it. Set it while no job runs.
    void setWaitStatusObserver(std::function<void(const std::string&)> observer);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // Forgets the hub: mgs and the text cell jobs write to.
    void dropHub();

    // The live hub's text cell as jobs reach it. A plain lock rather than
    // std::atomic<std::shared_ptr>: g++ 12's version unlocks its loads with relaxed
    // ordering, which ThreadSanitizer reports as a race with the next store.
    mutable std::mutex hubWaitStatusMutex_;
    std::shared_ptr<pf::TextCell> hubWaitStatus_;
    std::function<void(const std::string&)> waitStatusObserver_; // under hubWaitStatusMutex_
    int sceneListener_ = 0;
};

} // namespace gd
