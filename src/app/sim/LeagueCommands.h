#pragma once
// gridiron-sim commands on the default league: its summary, the check of the shipped data
// and seasons of schedules.

#include "app/sim/SimOptions.h"

namespace gd::sim {

// `league`: loads the default league as start-up does and prints a summary.
int leagueCommand(const SimOptions& options);
// `check-assets [--assets DIR]`: checks the shipped data against the loaders' and the
// schedulers' rules; exits 1 naming every problem.
int checkAssetsCommand(const SimOptions& options);
// `schedule --seasons N`: builds N season schedules on the default league and reports
// every violation and every missing game.
int scheduleCommand(const SimOptions& options);

} // namespace gd::sim
