#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gd {

// The one random source of the game. Every draw of the league, the game simulation,
// recruiting and the season goes through here. Not thread-safe: only one thread may draw
// at a time (the running worker job, or the main thread while no job runs).
class Rand {
public:
    // Restarts the generator from a fixed seed so a run repeats exactly (tests, gridiron-sim
    // --seed). Without a call the generator starts from the clock and every run differs.
    static void seed(std::uint64_t value);

    // Uniform integer in [min, max). An empty or inverted range gives min.
    static int rand(int min, int max);

    // rand(min, max) passed through a float, as the rules' callers expect: exact below 2^24.
    static int randInt(int min, int max);

    // Uniform float in [min, max), formed in double and rounded to float (may round to max).
    static float randF(float min, float max);

    // A uid-style text of `length` letters and digits; 0 or less gives "". Does not check
    // uniqueness: registries draw again while the id is taken.
    static std::string getID(int length);

    // Rating contest: true when rating `a` beats `b`. Ratings raised to 1.35 widen the gap;
    // ties go to `a`. Ratings below 0 (and NaN) count as 0.
    static bool headToHead(float a, float b);

    // `arraySize` attribute values around `defaultValue` with a budget `x` moved into a few
    // spikes (80, 85, 90 or 93). Inputs that can never spend the budget stop after a bounded
    // number of passes instead of looping forever.
    static std::vector<int> randDistribute(int arraySize, int defaultValue, int x);
};

} // namespace gd
