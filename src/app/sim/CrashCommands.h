#pragma once
// gridiron-sim's crash test of saving: a child process saves a dynasty over and over and is
// killed at a random moment; the save it leaves must load every time.

#include "app/sim/SimOptions.h"

namespace gd::sim {

// `save-crash [--count N]`: N saving processes killed at random points, each followed by a
// load of the save in a fresh game (whose start-up settles a cut-off save). Fails when any
// load fails. Uses the data directory (--data-dir to keep it apart).
int saveCrashCommand(const SimOptions& options);

// `save-loop`: the child of save-crash: a new dynasty saved as "Crash" and saved once more,
// "ready" and that save's time in microseconds on stdout, then saved again and again until
// killed.
int saveLoopCommand(const SimOptions& options);

// `save-race [--count N]`: two processes save dynasties of their own leagues N times each
// under one save name, over a save of a third league, while this one loads the save again
// and again. Fails when any load fails or reads a league that is not whole or of none of
// the three, or when a saver failed a save.
int saveRaceCommand(const SimOptions& options);

// `race-saver [--count N]`: a child of save-race: a new dynasty (not saved), "ready" and
// its coach uid on stdout, then at "go" on stdin N saves and "saved K of N".
int raceSaverCommand(const SimOptions& options);

} // namespace gd::sim
