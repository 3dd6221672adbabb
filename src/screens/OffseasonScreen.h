#pragma once
// What the offseason task screens share beyond the Screen base: the three cards linked
// through the screen, the conference and team filter of the screens that show any team
// (its "ViewTeamButton" back to the user's team, an empty card uid standing for the shown
// team), and the position breakdown of the user's team behind "BreakdownButton".
//
//   class TransfersScreen : public OffseasonScreen {
//   protected:
//       void registerPrompts() override { registerCards(); }
//       void setupScreen() override { setUpTeamFilter(); }   // draws the user's team
//       void updateList() override { ...draw shownTeam()'s transfers... }
//   };
//
// Main thread.

#include "prompts/CardLinks.h"
#include "screens/TeamFilter.h"
#include "widgets/Screen.h"

#include <string>

namespace gd {

class Team;

class OffseasonScreen : public Screen {
public:
    // The team the list shows (a uid); the user's team once the filter is set up.
    std::string selectedTeam;

    // Shows `teamID` and redraws; an unknown uid changes nothing.
    void selectTeam(const std::string& teamID);
    // The filter and the list back on the user's team ("ViewTeamButton").
    void viewTeam();
    // The shown team, resolved now; nullptr when it is gone.
    Team* shownTeam() const;

    CardLinks cards;
    TeamFilter teamFilter;

protected:
    // Redraws the screen's list.
    virtual void updateList() {}
    // "Info", "TeamInfo" and "CoachInfo", closed by cancel; call from registerPrompts.
    void registerCards();
    // The team filter ("Filter" > "ConferenceDropdown", "TeamDropdown") on every conference,
    // brought to the user's team (the list drawn), "ViewTeamButton" and the cards' empty uid.
    void setUpTeamFilter();
    // "PositionBreakdown" (register from registerPrompts) behind "BreakdownButton": the
    // user's team, whatever team the list shows.
    void registerBreakdown();
    void setUpBreakdownButton();
    // The user's team's uid ("" without game information).
    std::string userTeamID() const;
};

} // namespace gd
