#pragma once
// What the menus, the saves screens and the new-dynasty screen share: their worker jobs,
// the default league rebuilt after a failed load or creation, the theme preference, the
// save portraits and the "name taken" check. Main thread unless said otherwise.

#include "core/CustomThread.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/ThreadManager.h"
#include "platform/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pf {
class Node;
class World;
} // namespace pf

namespace gd {

class Save;

// The question before a save folder of the typed name is written over.
inline constexpr std::string_view overwriteSaveMessage =
    "A file with this name already exsits. Do you want to overwrite it?";

// Starts `body` as a worker job; `done` runs on the main thread with its result, and only
// while `owner` still lives (a screen gone with its scene drops the completion).
template <class T>
void startScreenJob(T& owner, std::function<bool()> body, std::function<void(T&, bool)> done)
{
    owner.gameManager->threadManager->addThread(std::make_unique<CustomThread>(
        std::move(body), [self = pf::Handle<T>(&owner), done = std::move(done)](bool result) {
            if (T* screen = self.get())
                done(*screen, result);
        }));
}

// Rebuilds the default league on this thread (the default-data copies made and dropped
// around it), as after a failed load or creation; records the outcome in
// DefaultManager::defaultLeagueLoaded. False when it did not load.
bool restoreDefaultLeague(GameManager& gm);

// The end of a job that loads or makes a dynasty: the hub when it succeeded; else the
// default league rebuilt and the screen's "Error" with `errorMessage`.
void openHubOrReport(Helper& screen, bool loaded, std::string_view errorMessage);

// The preference key of the theme variant and the theme switch every menu and the hub share.
inline constexpr std::string_view themePreference = "Theme";
// Activates the stored variant ("Light" when none is stored).
void applyStoredTheme(pf::World& world);
// Stores the other variant ("Dark" after none or "Light") and activates it.
void switchStoredTheme(pf::World& world);

// Draws a save's coach into `portrait` in the save's team colours; hides it when the
// summary has no face.
void showSavePortrait(GameManager& gm, pf::Node& portrait, const Save& save);

// True when the data directory `dataPath` holds a folder "SAVE_" + `saveName` or its
// autosave folder, comparing names without regard to letter case, so that a file system
// which ignores case never merges two saves unasked.
bool saveFolderTaken(const std::string& dataPath, std::string_view saveName);

} // namespace gd
