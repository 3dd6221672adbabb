#pragma once
// The recruiting standings (scene "RecruitingStandings", layout
// assets/layouts/RecruitingStandings.layout): the recruiting class table
// (RecruitingStatsContainer) for every top-division team or one conference, and the team
// panel of the tapped row with its coach's portrait and its class rank among every
// league team's class, the lower division included. A visit starts on the user's
// conference with the user's team in the panel; "ViewTeamButton" while the filter shows
// that conference leaves the table's page and order alone. No edit. Main thread.

#include "screens/TeamTableScreen.h"
#include "widgets/RecruitingStatsContainer.h"

namespace gd {

class RecruitingStandings : public TeamTableOf<RecruitingStatsContainer> {
public:
    RecruitingStandings() : TeamTableOf(false) {}

protected:
    bool viewTeamRefills() const override { return false; }
    // "#" and the class rank; "" for a team the ranking does not hold.
    std::string panelRank(const Team& team) const override;
    void drawPanelExtras(const Team& team) override;
};

} // namespace gd
