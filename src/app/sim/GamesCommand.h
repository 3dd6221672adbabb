#pragma once
// gridiron-sim games: simulated games on the default league, with the averages a box
// score reader checks and the time each game takes.

#include "app/sim/SimOptions.h"

namespace gd::sim {

// `games [--count N]`: loads the default league as start-up does, sets the computer game
// plans, and plays N games between random pairs of league teams, each as an
// out-of-conference game of the first season from the rosters as loaded. Prints the
// per-team-game averages, ties, overtime, injuries and the milliseconds per game; exits 1
// when a game ended level or its quarters did not add up to its score.
int gamesCommand(const SimOptions& options);

} // namespace gd::sim
