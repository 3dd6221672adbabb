#pragma once
// A team's games as recruiting needs them, found through the team's own matchup list
// rather than the whole schedule.

#include <array>

namespace gd {

class GameManager;
class Matchup;
class Team;

// Weeks 0..16 of the season to the team's first game of that week in its own list
// (nullptr for a week without one). Only games of the current season count.
using TeamWeeks = std::array<const Matchup*, 17>;

// The team's games of the current season by week, in one walk of team.matchups.
TeamWeeks teamGamesByWeek(const GameManager& gm, const Team& team);

// The team's first game of `week` in the current season, or nullptr.
const Matchup* teamGame(const GameManager& gm, const Team& team, int week);

} // namespace gd
