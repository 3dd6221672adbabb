#pragma once
// The players of the week (scene "WeeklyScreen", layout
// assets/layouts/WeeklyScreen.layout): for one week and the league or one conference, the
// offensive, defensive and special-teams winners in the cards "OFFCard", "DEFCard" and
// "STCard" under "Winners" > "Scroll View" > "Viewport" > "Content". The filters
// "Filter" > "ConferenceDropdown" ("League", then the league conferences by name) and
// "Filter" > "WeekDropdown" (the weeks whose games have been played, the latest chosen)
// redraw it when their entry changes.

#include "hub/AwardScreen.h"

#include <string>
#include <vector>

namespace gd {

class PlayersOfTheWeekScreen : public AwardScreen {
public:
    // The conference filter's entries in dropdown order; 0 is "League".
    std::vector<std::string> conferences;
    // Index into `conferences`.
    int conferenceSelected = 0;
    // Index of the week entry; the week is the index + 1.
    int weekSelected = 0;

    // Fills the conference filter and points it at conferenceChanged.
    void fillInConferences();
    // Fills the week filter and points it at weekChanged.
    void fillInWeeks();
    // Draws the three cards of the chosen week and league or conference.
    void updateUI();
    // The filters' change handlers: store a new index and redraw; the same index does
    // nothing.
    void conferenceChanged(int index);
    void weekChanged(int index);

    // How many week entries the filter offers in calendar week `week`: the weeks whose
    // games are played (13 once the regular season is over; none in weeks -4 to 1).
    static int weekOptions(int week);

protected:
    void setupScreen() override;
};

} // namespace gd
