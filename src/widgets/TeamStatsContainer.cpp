/*
 * Turns teams into rows of cells for the shared sortable table. updateTeams runs the set-up,
 * builds the rows with teamRow and hands them to fill together with teamColumns; the two overrides
 * then adjust the streak's text and the highlighting. A row holds the team's uid ahead of its
 * visible cells, so column c lives in cell c + 1, and teamRow must push its cells in the order of
 * teamColumns.
 */
#include "widgets/TeamStatsContainer.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Team.h"

#include <cstdlib>

namespace gd {
namespace {

// The index of "Streak" in teamColumns(); a column inserted before it means changing this number
// too.
constexpr int kStreakColumn = 2;

Stat cell(int value)
{
    Stat s;
    s.i = value;
    return s;
}

// A season total per game played, over 1 game before the first.
Stat perGameCell(int total, int games)
{
    Stat s;
    // Dividing as floats keeps the fraction: 100 points in 8 games give 12.5.
    s.f = static_cast<float>(total) / static_cast<float>(games == 0 ? 1 : games);
    return s;
}

} // namespace

TeamStatsContainer::TeamStatsContainer()
    : StatsTableOf<Stat>(TableTraits{.maxRows = MAX_ROWS,
                                     .initialSortBy = 1,
                                     .themeColors = TableTraits::ThemeColors::AtSetUp,
                                     .usesShort = false,
                                     .usesMid = true})
{
}

std::vector<StatDescription> TeamStatsContainer::teamColumns()
{
    return {
        {"Team", LONG, TEXT, true},
        {"Rank", MID, INTEGER, true},
        {"Streak", MID, INTEGER, false},
        {"PF/G", MID, FLOAT, false},
        {"PA/G", MID, FLOAT, true},
        {"Off \nTot Yrd/G", MID, FLOAT, false},
        {"Passing \nYrd/G", MID, FLOAT, false},
        {"Rushing \nYrd/G", MID, FLOAT, false},
        {"Allowed \nYrd/G", MID, FLOAT, true},
        {"Passing D \nYrd/G", MID, FLOAT, true},
        {"Rushing D \nYrd/G", MID, FLOAT, true},
        {"Turnover \nDiff", MID, INTEGER, false},
    };
}

std::vector<Stat> TeamStatsContainer::teamRow(const Team& team)
{
    const TeamStat& s = team.teamStats;
    std::vector<Stat> row;
    row.reserve(13);
    Stat id;
    id.str = team.uid;
    row.push_back(std::move(id));
    Stat name;
    name.str = team.name;
    row.push_back(std::move(name));
    row.push_back(cell(team.nationalRank));
    row.push_back(cell(s.streak));
    // These eight totals match the columns from "PF/G" to "Rushing D" one for one; a swapped pair
    // would show under the wrong headings.
    for (int total : {s.pf, s.pa, s.offYrd, s.offPassYrd, s.offRushYrd, s.defYrd, s.defPassYrd, s.defRushYrd})
        row.push_back(perGameCell(total, s.games));
    row.push_back(cell(s.turnDiff));
    return row;
}

std::string TeamStatsContainer::streakText(int streak)
{
    if (streak == 0)
        return "";
    // Widened before abs because the lowest int has no positive counterpart in an int. A streak of
    // -3 gives "3" with a red L.
    const std::string count = formatInt(std::abs(static_cast<long long>(streak)));
    return streak > 0 ? count + " <color=green>W</color>" : count + " <color=red>L</color>";
}

void TeamStatsContainer::updateTeams(const std::vector<Team*>& teams)
{
    initiate();
    std::vector<Row> newRows;
    newRows.reserve(teams.size());
    for (const Team* team : teams)
        if (team)
            newRows.push_back(teamRow(*team));
    fill(teamColumns(), std::move(newRows), 1);
}

void TeamStatsContainer::updateUI()
{
    sort(sortBy, 0, false);
}

std::string TeamStatsContainer::cellText(int row, int column) const
{
    // Cell 0 is the uid, so the streak of column 2 is read from cell 3.
    if (column == kStreakColumn)
        return streakText(cellAt(row, column + 1).i);
    return StatsTableOf<Stat>::cellText(row, column);
}

bool TeamStatsContainer::highlighted(int row) const
{
    return rowIsUsersTeam(row);
}

} // namespace gd
