#pragma once
// gridiron-sim commands that play the calendar: one season of a new dynasty, or a dynasty
// through whole seasons and offseasons, each calendar step run as the hub runs it (one
// worker job) and the league's invariants checked after every step.

#include "app/sim/SimOptions.h"

#include <memory>
#include <string>

namespace gd {
class HeadlessGame;
}

namespace gd::sim {

// `season [--team ABBR]`: a new dynasty on the default league (not saved) played from week
// 0 to week 17: the final top 25, the conference champions, the bowl results and the
// national champion. JSON: weeks, gamesPlayed, msPerWeek, champion, problems and the rest.
int seasonCommand(const SimOptions& options);

// `dynasty [--name NAME] [--team ABBR] [--seasons N] [--roundtrip]`: a new dynasty saved as
// NAME, then N whole seasons with their offseasons. As the user it accepts his own
// extension, else his first offer, and stops with the hub's message when no job is left.
// With --roundtrip every step is followed by a save, a load into a fresh game, a second
// save compared byte for byte, and play goes on from the loaded game. Fails (exit 1) on a
// broken invariant or a round trip that differs.
int dynastyCommand(const SimOptions& options);

// A new dynasty on the default league with a generated coach at the team `team` (the first
// league team when ""), saved as `saveName` when `save` is set; nullptr, with a message on
// stderr, when the league does not load or the dynasty cannot be made.
std::unique_ptr<HeadlessGame> newDynastyGame(const std::string& saveName, const std::string& team, bool save);

} // namespace gd::sim
