#pragma once
// The Dynasty panel ("MainTab" > "DynastyInfo", above the task list): the user's team
// badge with its record, the coach card (portrait, contract, prestige, job security,
// career records), the week, the national rank with its trend and the coach's streak.
// Its buttons open the rankings, the scores and the team and coach cards; they are bound
// again on every redraw, each with one action.

#include "hub/HubTab.h"
#include "platform/Color.h"

#include <string>

namespace gd {

class DynastyTab : public HubTab {
public:
    void refresh() override { updateDynastyUI(); }
    // Redraws the panel from GameInfo's team and coach and binds its buttons.
    void updateDynastyUI();

    // The job-security word of `jobSecurity`: "Great" from 85, "Good" from 70, "Bad" from 50,
    // else "Hot Seat"; and its colour (the grade colours of 100, 85, 65 and 40).
    static std::string securityString(float jobSecurity);
    static pf::Color getSecurityColor(float jobSecurity);
    // "Year 3 - Contract: 1 year left" ("years" for any other count).
    static std::string yearText(int year, int contract);
    // "Offseason" for a negative week, "Preseason" for 0, else "Week " + week.
    static std::string weekText(int week);
    // "3 Win Streak", "3 Loss Streak" or "No Streak".
    static std::string streakText(int streak);
    // Which trend mark a rank shows: "TrendEven" when it did not move or had no earlier
    // rank (lastRank 0), "TrendUp" when it climbed to a smaller number, else "TrendDown".
    static std::string trendMark(int rank, int lastRank);
};

} // namespace gd
