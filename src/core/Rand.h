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

// The generator itself, inline: a game draws some twenty thousand times, so a draw must
// cost no call. xoshiro256**: fast, small state, passes the usual statistical batteries;
// our own bounded and floating-point conversions keep seeded runs identical on every
// standard library.
namespace random_detail {

// The one state, defined in Rand.cpp; seeded from the clock at start-up.
extern std::uint64_t state[4];

inline std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

inline std::uint64_t next()
{
    const std::uint64_t result = rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

inline std::uint32_t nextWord()
{
    return static_cast<std::uint32_t>(next() >> 32);
}

// Unbiased integer in [0, range) by Lemire's multiply-and-reject; range >= 1.
inline std::uint32_t below(std::uint32_t range)
{
    std::uint64_t m = std::uint64_t{nextWord()} * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
        while (low < threshold) {
            m = std::uint64_t{nextWord()} * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

// Uniform double in [0, 1) from the top 53 bits.
inline double unit()
{
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// float -> int truncating toward zero, saturating instead of overflowing; NaN gives 0.
inline int truncateToInt(float value)
{
    if (!(value > -2147483648.0f)) {
        return value != value ? 0 : INT32_MIN;
    }
    if (value >= 2147483648.0f) {
        return INT32_MAX;
    }
    return static_cast<int>(value);
}

} // namespace random_detail

inline int Rand::rand(int min, int max)
{
    if (max <= min) {
        return min;
    }
    const auto range = static_cast<std::uint32_t>(std::int64_t{max} - min);
    return static_cast<int>(std::int64_t{min} + random_detail::below(range));
}

inline int Rand::randInt(int min, int max)
{
    return random_detail::truncateToInt(static_cast<float>(rand(min, max)));
}

inline float Rand::randF(float min, float max)
{
    const float span = max - min;
    return static_cast<float>(random_detail::unit() * static_cast<double>(span) + static_cast<double>(min));
}

} // namespace gd
