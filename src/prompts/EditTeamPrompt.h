#pragma once
// The edit-team prompt "EditTeam": renames any team (its location name and nickname) and
// picks its two colours, shown live on a logo preview. The team changes only when the
// screen's accept action calls updateTeam.
//
// 1. The layout part: Prompts active=false include=TeamInfoPrompt|EditTeamPrompt
//    (assets/layouts/EditTeamPrompt.layout: "Content" > "Name", "Nickname" (inputs),
//    "Primary" and "Secondary" > "Toggle" (a button; its "Background" marks the colour
//    being picked) and "Background" (the swatch), "ColorPicker"; "Header" > "Logo" >
//    "Background", "Abbreviation").
// 2. Registration: addPrompt("EditTeam", [this] { editTeam(); }, [this] { closePrompts(); });
// 3. Opening: openPrompt("EditTeam", ""); if (auto* e = EditTeamPrompt::of(*this)) e->loadTeam(team);
// 4. The accept action: e->updateTeam(); closePrompts(); redraw and select the team again.
//
// Colours are stored "#RRGGBB" (alpha dropped), so the team always loads again from a
// save; refused names write nothing; the edit does not mark the game as changed. Main thread.

#include "core/Helper.h"
#include "platform/Color.h"

#include <array>
#include <string>

namespace gd {

class Team;

class EditTeamPrompt : public Helper {
public:
    // Set-up done.
    bool initiated = false;
    // The team being edited, by uid; "" until the first load.
    std::string team;
    // True while the primary colour is being picked.
    bool currentColor = true;
    pf::Color primaryColor{255, 255, 255, 255};
    pf::Color secondaryColor{0, 0, 0, 255};
    // The edited location name (the team's `name`) and nickname.
    std::string location = "Location";
    std::string nickname = "Nickname";

    // The component of `screen`'s registered "EditTeam" panel, or nullptr.
    static EditTeamPrompt* of(Helper& screen);

    // The set-up, once (white and black, "Location" and "Nickname", the primary picked).
    void setUp();
    // Fills the prompt from the team; nullptr closes the prompts.
    void loadTeam(const Team* shown);
    // Writes name, nickname and both colours to the loaded team. False, writing nothing,
    // without a team or for a refused name.
    bool updateTeam();
    // Picks the primary (true) or the secondary colour: the marks and the picker follow.
    void chooseColor(bool primary);
    // The picker's new colour goes to the colour being picked.
    void colorChanged(const pf::Color& color);
    // Inputs, logo letter and colours from the edited values.
    void updateUI();
    // The swatches and the logo from the edited colours.
    void updateColors();
    // The loaded team, or nullptr.
    Team* loaded() const;

protected:
    void start() override { setUp(); }

private:
    std::array<int, 2> limits_{};
};

} // namespace gd
