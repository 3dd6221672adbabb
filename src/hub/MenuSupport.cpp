/*
 * Holds the steps the menu screens have in common. A finished load or creation goes through
 * openHubOrReport, which on failure calls restoreDefaultLeague before it shows the error. The
 * theme functions share one stored preference, and switching ends by applying what was just
 * stored.
 */
#include "hub/MenuSupport.h"

#include "core/DefaultManager.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "core/ScreenManager.h"
#include "league/Avatar.h"
#include "platform/Node.h"
#include "platform/Preferences.h"
#include "platform/Themes.h"
#include "platform/World.h"
#include "widgets/Portrait.h"

#include <filesystem>
#include <system_error>

namespace gd {
bool restoreDefaultLeague(GameManager& gm)
{
    // The order matters: loadDefaults runs between the making and the dropping of the default-data
    // copies.
    gm.defaultManager->initializeDefaults();
    const bool loaded = gm.saveManager->loadDefaults();
    gm.defaultManager->clearDefaults();
    gm.defaultManager->defaultLeagueLoaded = loaded;
    return loaded;
}

void openHubOrReport(Helper& screen, bool loaded, std::string_view errorMessage)
{
    GameManager& gm = *screen.gameManager;
    if (loaded) {
        gm.screenManager->loadScene("MainGameScreen");
        return;
    }
    // The result is not needed here, since restoreDefaultLeague records it in defaultLeagueLoaded,
    // which the main menu reads during setup.
    restoreDefaultLeague(gm);
    screen.openPrompt("Error", std::string(errorMessage));
}

void applyStoredTheme(pf::World& world)
{
    const pf::Preferences preferences = pf::Preferences::open();
    world.themes().activate(pf::Themes::defaultTheme, preferences.getString(themePreference, "Light"));
}

void switchStoredTheme(pf::World& world)
{
    pf::Preferences preferences = pf::Preferences::open();
    // The empty fallback tells "nothing stored" apart, though it counts as "Light": the first
    // switch stores "Dark", the next "Light".
    const std::string shown = preferences.getString(themePreference, "");
    preferences.setString(themePreference, shown.empty() || shown == "Light" ? "Dark" : "Light");
    applyStoredTheme(world);
}

void showSavePortrait(GameManager& gm, pf::Node& portrait, const Save& save)
{
    if (!save.avatar) {
        portrait.setActive(false);
        return;
    }
    // Switched on again because an earlier draw may have hidden the same node.
    portrait.setActive(true);
    updatePortrait(gm, portrait, *save.avatar);
    updatePortraitColors(portrait, save.primaryColor, save.secondaryColor);
}

bool saveFolderTaken(const std::string& dataPath, std::string_view saveName)
{
    const std::string main = std::string(savePrefix) + std::string(saveName);
    const std::string autoSave = main + std::string(autoSaveSuffix);
    std::error_code error;
    // The error-code overloads keep a missing or unreadable directory from throwing; the loop then
    // ends and the answer is false.
    for (std::filesystem::directory_iterator it(dataPath, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory(error))
            continue;
        const std::string name = it->path().filename().string();
        if (sameIgnoringCase(name, main) || sameIgnoringCase(name, autoSave))
            return true;
    }
    return false;
}

} // namespace gd
