#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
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

using State = std::uint64_t[4];

inline std::uint64_t next(State& s)
{
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

inline std::uint64_t next()
{
    return next(state);
}

// Unbiased integer in [0, range) by Lemire's multiply-and-reject; range >= 1.
inline std::uint32_t below(State& s, std::uint32_t range)
{
    std::uint64_t m = (next(s) >> 32) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
        while (low < threshold) {
            m = (next(s) >> 32) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

inline std::uint32_t below(std::uint32_t range)
{
    return below(state, range);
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

// The draws of a tight loop that makes no other draw, from a copy of the state the
// compiler can keep in registers; the state is handed back when the batch ends. Exactly the
// draws Rand::rand would give in the same order, as long as nothing else draws meanwhile.
class RandBatch {
public:
    RandBatch() { std::copy(std::begin(random_detail::state), std::end(random_detail::state), std::begin(s_)); }
    ~RandBatch() { std::copy(std::begin(s_), std::end(s_), std::begin(random_detail::state)); }
    RandBatch(const RandBatch&) = delete;
    RandBatch& operator=(const RandBatch&) = delete;

    // Rand::rand(min, max).
    int rand(int min, int max)
    {
        if (max <= min) {
            return min;
        }
        const auto range = static_cast<std::uint32_t>(std::int64_t{max} - min);
        return static_cast<int>(std::int64_t{min} + random_detail::below(s_, range));
    }

private:
    std::uint64_t s_[4];
};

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
