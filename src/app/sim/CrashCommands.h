#pragma once
// gridiron-sim's crash test of saving: a child process saves a dynasty over and over and is
// killed at a random moment; the save it leaves must load every time.

#include "app/sim/SimOptions.h"

namespace gd::sim {

// `save-crash [--count N]`: N saving processes killed at random points, each followed by a
// load of the save in a fresh game (whose start-up settles a cut-off save). Fails when any
// load fails. Uses the data directory (--data-dir to keep it apart).
int saveCrashCommand(const SimOptions& options);

// `save-loop`: the child of save-crash: a new dynasty saved as "Crash", "ready" on stdout,
// then saved again and again until killed.
int saveLoopCommand(const SimOptions& options);

} // namespace gd::sim
