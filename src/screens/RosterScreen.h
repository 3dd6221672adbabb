#pragma once
// The roster screen (scene "RosterScreen", layout assets/layouts/RosterScreen.layout): the
// roster of any team in the roster list's list mode on "Roster", by position and sorted by
// a rating. The conference and team filter ("Top 25" in rank order, then every
// conference, the lower division's too) picks the team; it opens on the user's team and
// his quarterbacks. Players of every team open their cards and can be edited; the user's
// own players can be redshirted, which marks the game as changed (an edit does not).
// "BreakdownButton" shows the position breakdown of the team on display. Main thread.

#include "screens/RosterListScreen.h"

namespace gd {

class RosterScreen : public RosterListScreen {
public:
    RosterScreen() : RosterListScreen("Roster") { helpKey = "Roster2"; }

protected:
    void registerPrompts() override;
    void setupScreen() override;
    // Shows the shown team's roster from the top (selectTeam, viewTeam and the filter).
    void updateList() override { showRoster(shownTeam()); }
};

} // namespace gd
