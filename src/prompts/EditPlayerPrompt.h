#pragma once
// The edit-player prompt "Edit": renames one player of the user's team, gives him another
// free jersey number and changes his face, with a preview portrait that follows every
// slider. Nothing is written until the screen's accept action calls updatePlayer.
//
// 1. The layout: the screen's prompt container includes the panel (a layout part):
//
//      Prompts active=false include=InfoPrompt|EditPrompt
//
//    assets/layouts/EditPrompt.layout: "Content" > "FirstName", "LastName" (inputs), the
//    face sliders (FacePrompt.h), "JerseyDropdown"; "Header" > "Avatar" (a portrait whose
//    "Character" > "Number" shows the chosen number); "Footer" > "AcceptButton",
//    "CancelButton".
//
// 2. Registration, in the screen's registerPrompts:
//
//      addPrompt("Edit", [this] { editPlayer(); }, [this] { closePrompts(); });
//
// 3. Opening it on a player:
//
//      openPrompt("Edit", "");
//      if (auto* edit = EditPlayerPrompt::of(*this))
//          edit->loadPlayer(uid);
//
// 4. The accept action:
//
//      void editPlayer() { if (auto* e = EditPlayerPrompt::of(*this)) e->updatePlayer();
//                          closePrompts(); redraw(); }
//
// A name that fails the name check (empty, a comma, a line break, bytes that are not
// UTF-8, longer than the input allows; blanks at the ends are trimmed) writes nothing. The
// edit does not mark the game as changed. Main thread.

#include "prompts/FacePrompt.h"

#include <string>
#include <vector>

namespace gd {

class GameManager;
class Helper;
class Player;

class EditPlayerPrompt : public FacePrompt {
public:
    // The player being edited, by uid; "" until the first load.
    std::string player;

    // The component of `screen`'s registered "Edit" panel, or nullptr.
    static EditPlayerPrompt* of(Helper& screen);

    // Fills the prompt from the player: the numbers offered (his own first, selected), the
    // sliders from his face, the names. An uid that names no player closes the prompts.
    void loadPlayer(const std::string& uid);
    // Writes names, number and face (outfit -1, glasses -1, coach flag untouched) to the
    // loaded player. False, writing nothing, without a player or for a refused name.
    bool updatePlayer();
    // The preview from the sliders and the chosen number, in his team's colours once a
    // player is loaded.
    void updateAvatar() override;
    // The numbers offered to him, as texts: his own, then the free numbers of his
    // position's tens digits (QB 0-19, LB 50s, 40s, 90s, ...); RET only his own.
    static std::vector<std::string> getNumbers(const GameManager& gm, const Player& player);
    // The chosen number: the selected option's integer, 0 without options.
    int chosenNumber() const;
    // The loaded player, or nullptr.
    Player* loaded() const;

protected:
    void setUpExtra() override;
};

} // namespace gd
