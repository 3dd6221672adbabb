#pragma once
// The depth chart screen (scene "DepthChartScreen", layout assets/layouts/DepthChartScreen.layout):
// the fifteen depth charts of the user's team, one at a time in the roster list's
// depth-chart mode on "Depth Chart" (its drag-to-reorder list and scroll view on the same
// node). The user drags a player to a new place (the next game plays the chart so),
// rebuilds one chart ("ReorderPosButton") or, after "ReorderWarn", all of them
// ("ReorderButton"), toggles redshirts, opens cards and edits players. A redshirting
// player always stands behind those of his chart who play: after every drop and every
// toggle the charts are settled again.
//
// Drops that change a chart, both rebuilds and redshirt toggles (a refused one too) mark
// the game as changed; a drop on the row's own place and an edit do not. Main thread.

#include "screens/RosterListScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class Team;

class DepthChartScreen : public RosterListScreen {
public:
    // The warning before every chart is rebuilt.
    static constexpr std::string_view reorderMessage =
        "Are you sure you want to reorder the entire depth chart? This cannot be undone";

    DepthChartScreen() : RosterListScreen("Depth Chart") { helpKey = "DepthChart2"; }

    // The uids the rows of "Depth Chart" > "Content" show now, top to bottom (the
    // placeholder "Fake" and hidden rows left out).
    std::vector<std::string> shownOrder() const;

    void reorderWarn();
    void reorderDepthChart();
    void reorderPosition();
    // After a drop: the shown order becomes the chart when it differs from it.
    void depthChartChanged();

protected:
    void registerPrompts() override;
    void setupScreen() override;

private:
    Team* team() const;
};

} // namespace gd
