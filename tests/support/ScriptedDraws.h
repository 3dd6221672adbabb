#pragma once
// Tests of routines that draw from Rand: a `script` makes the draws the rules should make,
// in their order, with the values the case needs, and returns true when they came out as
// it wants. A seed that satisfies it is searched for among the first few hundred thousand.

#include <cstdint>
#include <functional>

namespace gd::test {

// Finds a seed under which the script's draws come out as it wants, runs `op` from that
// seed, and checks that `op` drew exactly what the script drew: the number drawn next must
// be the same. Fails the current test when no seed does.
void onScriptedDraws(const std::function<bool()>& script, const std::function<void()>& op);

// A seed under which the script's draws come out as it wants; 0 (and a failed test) when
// none is found.
std::uint64_t seedWhere(const std::function<bool()>& script);

} // namespace gd::test
