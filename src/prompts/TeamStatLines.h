#pragma once
// A team's season statistics as the game card's "Preview" tab and the team card show
// them: one line per statistic, each a node named for it with a text child "Stat":
//
//   "Rank"      "#" and the rank given (the card decides which rank)
//   "PF", "PA"  points for and against per game, then " (" league rank ")"
//   "Streak"    "3 W" or "2 L" ("" for none), then " (" rank ")"
//   "OffYrd", "PassYrd", "RushYrd"     yards gained per game, with ranks
//   "DefYrd", "DPassYrd", "DRushYrd"   yards allowed per game, with ranks
//   "TurnDiff"  the season's turnover margin (a total), with its rank
//
// Per-game values divide the season total by the games played (by 1 before the first
// game) in single precision and are written "{0:0.00}". Main thread.

namespace pf {
class Node;
}

namespace gd {

class Team;

// Writes the lines under `lines`; a line missing from the layout is skipped.
void writeTeamStatLines(pf::Node& lines, const Team& team, int rank);
// Empties every line under `lines` (a side whose team is gone).
void clearTeamStatLines(pf::Node& lines);

} // namespace gd
