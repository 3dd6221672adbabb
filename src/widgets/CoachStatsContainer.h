#pragma once
// The coach table: one row per head coach with his name, his team's national rank, his
// prestige as a letter, four won-lost records and his title counts. Each cell carries the
// text it shows (`output`) beside the value it sorts by; records sort by wins, so 8-4 comes
// before 7-0. The user's coach's row is highlighted. Sorting, paging, pooled rows and row
// taps are the shared table's (StatsTable.h).
//
// In a layout, with its part (assets/layouts/CoachStatsTable.layout):
//
//   StatsContainer stack=vertical spacing=4 [CoachStatsContainer pagination=../Pages] include=CoachStatsTable
//
// Use: addRowCallback(selectCoach) once, then updateCoaches(gm, uids) with the coachID of
// every team listed; a vacant post ("") or any uid naming no coach is skipped, and a coach
// without a team shows rank 0 and a "0-0" season. The row colours are read from the theme
// once, in the set-up. Main thread.

#include "widgets/StatsTable.h"

#include <string>
#include <vector>

namespace gd {

class Coach;
class GameManager;
class Record;
class Team;

// A coach table cell: the sort value, and the text shown.
struct CoachStat : Stat {
    std::string output;
};

class CoachStatsContainer : public StatsTableOf<CoachStat> {
public:
    using StatDescription = gd::StatDescription;
    using Stat = CoachStat;

    static constexpr int MAX_ROWS = 50;

    CoachStatsContainer();

    // Set-up if not yet done; one row per uid naming a coach, in list order, sorted by
    // "Team Rk", best first, from page 1.
    void updateCoaches(GameManager& gm, const std::vector<std::string>& coaches);

    static std::vector<StatDescription> coachColumns();
    // The row of a coach; `team` is his team, or nullptr when he has none.
    static std::vector<CoachStat> coachRow(const Coach& coach, const Team* team);
    // Wins over games times games in single precision, 0 for no game: in effect the wins.
    static float recordValue(const Record& record);

protected:
    std::string cellText(int row, int column) const override;
    bool highlighted(int row) const override;
};

} // namespace gd
