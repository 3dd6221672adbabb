#pragma once
// The team statistics table: one row per team with its national rank, its streak and its
// season totals of points and yards per game, with the turnover margin. The user's team's
// row is highlighted wherever it lands. Sorting, paging, pooled rows and row taps are the
// shared table's (StatsTable.h).
//
// In a layout, with its part (assets/layouts/TeamStatsTable.layout: header, body, the long
// and mid header templates and the 12-cell row template):
//
//   StatsContainer stack=vertical spacing=4 [TeamStatsContainer pagination=../Pages] include=TeamStatsTable
//
// Use: addRowCallback(selectTeam) once, then updateTeams(teams) on every choice of teams
// (a conference's, or every league team's); after an edit fill it again with the same
// list. updateUI() redraws the page in the current order. The row colours are read from
// the theme once, in the set-up. Main thread.

#include "widgets/StatsTable.h"

#include <string>
#include <vector>

namespace gd {

class Team;

class TeamStatsContainer : public StatsTableOf<Stat> {
public:
    using StatDescription = gd::StatDescription;
    using Stat = gd::Stat;

    static constexpr int MAX_ROWS = 50;

    TeamStatsContainer();

    // Set-up if not yet done; one row per team of the list, in list order (null entries
    // skipped), sorted by "Rank", best first, from page 1.
    void updateTeams(const std::vector<Team*>& teams);
    // Re-sorts in the current column and direction and redraws the current page.
    void updateUI();

    // The columns, "Team" to "Turnover \nDiff".
    static std::vector<StatDescription> teamColumns();
    // The row of one team: its uid, then one cell per column.
    static std::vector<Stat> teamRow(const Team& team);
    // The "Streak" text of a streak: "3 <color=green>W</color>", "3 <color=red>L</color>", "" for 0.
    static std::string streakText(int streak);

protected:
    std::string cellText(int row, int column) const override;
    bool highlighted(int row) const override;
};

} // namespace gd
