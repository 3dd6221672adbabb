#pragma once
// SettingsScreen (scene "SettingsScreen", from the hub's Settings page): the loaded
// dynasty's one setting, autosave after every simulated week, on the switch "AutoSave" >
// "Toggle", with "AutoSave" > "InfoButton" explaining it. OtherGamesScreen (scene
// "OtherGamesScreen", from the main menu): the list of other games under "Content" >
// "Scroll View" > "Viewport" > "Content", each entry's "PlayButton" opening its store page;
// the game ships no such list (no store address is invented), so it shows its "NotFound".

#include "widgets/Screen.h"

#include <string_view>

namespace gd {

class SettingsScreen : public Screen {
public:
    static constexpr std::string_view autosaveInfo =
        "Enabling this will automatically save the game after each week.";

    // The switch set to the stored setting at once, without its callback; then each flip
    // stores the setting and marks the game changed.
    void initButtons();

protected:
    void registerPrompts() override;
    void setupScreen() override { initButtons(); }
};

class OtherGamesScreen : public Screen {
protected:
    void setupScreen() override;
};

} // namespace gd
