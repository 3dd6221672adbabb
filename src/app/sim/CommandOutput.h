#pragma once
// Small shared pieces of gridiron-sim's commands: whole-number options, the default league,
// timing, memory.

#include "app/sim/SimOptions.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace gd {
class HeadlessGame;
}

namespace gd::sim {

// The whole-number option `name` between `min` and `max`, else `fallback` when absent;
// false with a message on stderr for a value that is not such a number.
bool intOption(const SimOptions& options, std::string_view name, int fallback, int min, int max, int& out);

// Loads the default league into `game` as start-up does; false, with a message on stderr,
// when the game did not start or the league did not load.
bool defaultLeagueLoaded(HeadlessGame& game);

// Milliseconds since `start`.
double millisecondsSince(std::chrono::steady_clock::time_point start);

// The process's peak resident memory in mebibytes (0 when the system does not tell).
double peakMemoryMB();

// Prints a JSON document (already dumped) or nothing, with a final line end.
void printLine(const std::string& text);

} // namespace gd::sim
