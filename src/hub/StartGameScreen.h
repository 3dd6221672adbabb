#pragma once
// The new-dynasty screen (scene "StartGameScreen", from the main menu): the user picks a
// team in the picker ("Teams" > "TeamPicker"), reads its grades ("Info") and roster
// ("Roster"), types the coach's names and the save name and shapes the coach's face
// ("Options"), and starts. The creation is one worker job on a copy of what was entered
// (season/NewDynasty.h): the default league becomes the dynasty, season 2019 starts and
// the save is written; then the hub opens. A creation that fails rebuilds the default
// league and says so.
//
// Tabs "Bar" > "Info", "Roster", "Options" (marker "Bar" > "Selected") over "Tabs" > the
// same names. "Info" holds nine cards, each with a "Grade" text; "Options" the inputs
// "FirstName", "LastName", "SaveName", the slider groups "Skin", "Tone", "Nose", "Eyebrows",
// "Beard", "Hair", "HairColor", "Outfit", "Glasses" (each > "Slider"), the portrait "Avatar"
// and "StartButton". Main thread; the job touches only its own copy of the entries.

#include "hub/MenuSupport.h"
#include "league/Avatar.h"
#include "prompts/CardLinks.h"
#include "widgets/Screen.h"
#include "widgets/TabBar.h"

#include <array>
#include <string>
#include <string_view>

namespace pf {
class Color;
class Slider;
} // namespace pf

namespace gd {

class RosterUI;
class Team;
class TeamPicker;

class StartGameScreen : public Screen {
public:
    static constexpr std::string_view overwriteMessage = overwriteSaveMessage;
    static constexpr std::string_view createErrorMessage = "There was an error creating this dynasty";
    static constexpr std::string_view coachNameMessage =
        "Sorry, your coach's name cannot contain a comma, a line break or a tab.";
    static constexpr std::string_view noTeamMessage = "Sorry, you must choose a team first";
    // The slider groups, in the order the face is made from them.
    static constexpr std::array<std::string_view, 9> sliders = {"Skin",  "Tone", "Eyebrows", "Nose",   "Beard",
                                                                "Hair",  "HairColor", "Outfit", "Glasses"};

    // The coach's face as the sliders give it.
    Avatar coachAvatar;
    // Uid of the team chosen last; "" before.
    std::string teamSelected;
    // The creation job runs.
    bool creating = false;
    // The three inputs, trimmed.
    std::string firstName;
    std::string lastName;
    std::string saveName;

    void viewTeamInfo(const std::string& teamID) { cards_.viewTeamInfo(teamID); }
    void viewCoachInfo(const std::string& coachID) { cards_.viewCoachInfo(coachID); }

    // Shows a tab: "Info", "Roster" or "Options".
    void switchTab(const std::string& tab) { tabs_.switchTab(tab); }
    // The picker's callback (nullptr: the picker's current team).
    void selectedTeam(Team* team);
    // The ranges of "Tone", "Hair" and "HairColor" for a skin type; resets those three.
    void updateSliders(int skinType);
    // The face from the nine sliders, drawn into "Options" > "Avatar".
    void updateAvatar();
    // Any change of the three inputs.
    void updatedName();
    // The start button (false) and the overwrite warning's accept (true).
    void createDynasty(bool overwrite);
    void overwriteDynasty() { createDynasty(true); }
    // The job's completion.
    void dynastyCreated(bool result);

    const TabBar& tabBar() const { return tabs_; }

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void update() override { tabs_.update(); }

private:
    void initTabs();
    void initCoachUI();
    void initializeTeamPicker();
    void updateInfo(const Team& team);
    void updateInfoCard(std::string_view name, const std::string& value, const pf::Color& color);
    pf::Slider* slider(std::string_view group) const;
    TeamPicker* picker() const;
    RosterUI* roster() const;

    TabBar tabs_;
    CardLinks cards_;
};

} // namespace gd
