#pragma once
// The coach statistics (scene "CoachStats", layout assets/layouts/CoachStats.layout): the
// coach table (CoachStatsContainer) for the head coaches of one conference's teams or of
// every team, lower division included, and the coach panel "CoachCard" of the tapped row
// with his coach card, his team's card and the coach edit, which edits any coach. A visit
// starts on the user's conference with the user's coach in the panel. Vacant posts and
// uids naming no coach never reach the table. Nothing here marks the game changed.
// Main thread.

#include "platform/Color.h"
#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <string>
#include <vector>

namespace gd {

class Coach;
class CoachStatsContainer;

class CoachStatsScreen : public Screen {
public:
    // The filter's entries: "All", then every conference.
    std::vector<std::string> conferences;
    // The coach uids given to the table.
    std::vector<std::string> coaches;
    // The coach in the panel, by uid.
    std::string selectedCoach;
    // The conference shown, by abbreviation; "" for "All".
    std::string selectedConference;
    CardLinks cards;

    void initUI();
    void fillInConferences();
    void conferenceSelected(int index);
    // The table's row callback: fills the coach panel; an unknown uid changes nothing.
    void selectCoach(const std::string& coachID);
    void viewTeam();
    void openEdit();
    // The edit's accept: writes it (a refused name changes nothing), fills the table again
    // and selects the same coach again.
    void editCoach();

    // The table on the child "StatsContainer", or nullptr.
    CoachStatsContainer* statsContainer() const;
    // The selected coach, or nullptr.
    Coach* selected() const;

protected:
    void registerPrompts() override;
    void setupScreen() override;

private:
    // The thumbnail's colour as the layout sets it, for a coach without a team.
    pf::Color thumbnailColor_{30, 58, 138, 255};
};

} // namespace gd
