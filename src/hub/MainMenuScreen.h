#pragma once
// The main menu (scene "MainMenuScreen"): continue the newest save, open the load screen,
// start a new dynasty, see the other games, switch the theme, visit the forum. The
// continue button shows the newest save's coach, the load button the coaches of the three
// newest saves. The default league is in memory whenever the menu shows; a continue that
// fails to load rebuilds it.
//
//   MainMenuScreen [MainMenuScreen forumAddress=https://...]   ("" hides "ForumButton")
//     NewGameButton, ContinueButton (> Avatar), LoadButton (> Avatar0..Avatar2),
//     ChangeThemeButton, OtherGamesButton, ForumButton; Prompts: "Loading", "Error".

#include "widgets/Screen.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gd {

class MainMenuScreen : public Screen {
public:
    static constexpr std::string_view loadErrorMessage = "There was an error loading this save";
    static constexpr std::string_view dataErrorMessage =
        "The game data could not be read, so no new dynasty can be started. Reinstall the game and start it again.";

    // The discussion forum's address; "" (as shipped) hides "ForumButton".
    std::string forumAddress;
    // A continue load runs.
    bool loading = false;
    // The progress text last shown in "Loading".
    std::string status;

    // The buttons' actions.
    void newGame();
    void continueGame() { loadDynasty(); }
    void loadGame();
    void changeTheme();
    void updateTheme();
    void viewForum();
    // Loads the newest save (its autosave folder for an autosave entry) as a job behind "Loading".
    void loadDynasty();
    // The load's completion: the hub, or "Error" with the default league rebuilt.
    void dynastyLoaded(bool result);

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void update() override;
    void declareFields(pf::FieldList& fields) override { fields.add("forumAddress", forumAddress); }

private:
    // The save portraits of the continue and load buttons.
    void showSaves();

    std::uint64_t statusSeen_ = 0;
};

} // namespace gd
