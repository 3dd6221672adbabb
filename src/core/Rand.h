#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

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
    // The contest in two steps, for loops that meet the same ratings again and again: the
    // power of each rating once, then one contest per meeting. headToHead(a, b) is
    // contest(contestPower(a), contestPower(b)).
    static float contestPower(float rating);
    static bool contest(float powerA, float powerB);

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

#ifndef NDEBUG
// Batches holding the state: Rand itself must not draw while one is open, or the batch
// would hand back a state that forgets those draws.
extern int openBatches;
#endif

inline void checkNoBatch()
{
#ifndef NDEBUG
    assert(openBatches == 0 && "Rand drew while a RandBatch holds the state");
#endif
}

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

// randF's float from the top 53 bits of a draw: the bits as a uniform double in [0, 1),
// times the span, plus min, rounded to float (may round to max).
constexpr float toRange(std::uint64_t top53, float min, float max)
{
    const float span = max - min;
    return static_cast<float>(static_cast<double>(top53) * 0x1.0p-53 * static_cast<double>(span) +
                              static_cast<double>(min));
}

// The largest top 53 bits for which toRange(bits, kMin, kMax) is at most kLimit. Each step of
// toRange keeps the order of its input when the span is not negative, so the float is at
// most kLimit exactly for the bits up to this one; found by halving with toRange itself.
template <float kMin, float kMax, float kLimit>
constexpr std::uint64_t lastAtMost()
{
    static_assert(kMin <= kMax && kMin <= kLimit, "an ordered range and a limit it can meet");
    std::uint64_t atMost = 0;              // toRange(atMost) <= kLimit
    std::uint64_t above = std::uint64_t{1} << 53; // past the last bits, or toRange(above) > kLimit
    while (above - atMost > 1) {
        const std::uint64_t middle = atMost + (above - atMost) / 2;
        (toRange(middle, kMin, kMax) <= kLimit ? atMost : above) = middle;
    }
    return atMost;
}

// float -> int truncating toward zero for every float in (-2^31, 2^31); INT32_MIN for any
// other (NaN, too large, too small). This is what the processor's truncating conversion
// gives, in one instruction and without a compare: a float in that range truncates to an
// int above INT32_MIN, so INT32_MIN tells exactly the inputs that need truncateToInt's
// sorting out. Without SSE the sorted-out value itself, which is the same in that range.
inline int truncateOrMin(float value)
{
#if defined(__SSE__) || defined(_M_X64)
    return _mm_cvttss_si32(_mm_set_ss(value));
#else
    if (!(value > -2147483648.0f) || value >= 2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int>(value);
#endif
}

// float -> int truncating toward zero, saturating instead of overflowing; NaN gives 0.
inline int truncateToInt(float value)
{
    const int fast = truncateOrMin(value);
    if (fast != INT32_MIN) [[likely]] {
        return fast;
    }
    // Outside the int range (-2^31 itself among them) or NaN.
    if (value != value) {
        return 0;
    }
    return value > 0.0f ? INT32_MAX : INT32_MIN;
}

// The draws of Rand on a given state: Rand's own, or a batch's copy.
inline int rand(State& s, int min, int max)
{
    if (max <= min) {
        return min;
    }
    const auto range = static_cast<std::uint32_t>(std::int64_t{max} - min);
    return static_cast<int>(std::int64_t{min} + below(s, range));
}

inline int randInt(State& s, int min, int max)
{
    return truncateToInt(static_cast<float>(rand(s, min, max)));
}

inline float randF(State& s, float min, float max)
{
    return toRange(next(s) >> 11, min, max);
}

// randF(s, kMin, kMax) <= kLimit, decided on the draw's bits without forming the float.
template <float kMin, float kMax, float kLimit>
inline bool randFAtMost(State& s)
{
    constexpr std::uint64_t last = lastAtMost<kMin, kMax, kLimit>();
    return (next(s) >> 11) <= last;
}

// roll = rand(s, 0, truncateToInt(powerA + powerB)); powerA >= roll. One test sends every
// total that is not a positive truncation to the slow side: a total of 0 or less, which
// draws nothing and rolls 0, and the sums truncateOrMin cannot convert (INT32_MIN), which
// truncateToInt sorts out there. A contest meets the ratings of a play thousands of times a
// game, and the two range compares this saves were a good part of its cost.
inline bool contest(State& s, float powerA, float powerB)
{
    const float sum = powerA + powerB;
    int total = truncateOrMin(sum);
    if (total <= 0) [[unlikely]] {
        total = truncateToInt(sum);
        if (total <= 0) {
            return powerA >= 0.0f;
        }
    }
    const auto roll = static_cast<int>(below(s, static_cast<std::uint32_t>(total)));
    return powerA >= static_cast<float>(roll);
}

// x^1.35 for the rating contest. The contest raises the same few hundred ratings again and
// again (a skill with form, boost, advantage and injury applied, or a fixed target), so
// the results are kept by the bits of the float: a hit gives the very float powf gave.
class ContestPowers {
public:
    // x > 0 (NaN excluded).
    float operator()(float x)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        Entry& entry = entries_[(bits * 0x9E3779B1u) >> (32 - kBits)];
        // A hit is the rule (a game raises some two hundred ratings, thousands of times): laid
        // out straight, with the filling call out of the way.
        if (entry.bits == bits) [[likely]] {
            return entry.power;
        }
        return fill(entry, x, bits);
    }

private:
    static constexpr int kBits = 12;
    // Only ratings above 0 are raised, so the bits 0 (+0.0) mark an empty entry.
    struct Entry {
        std::uint32_t bits = 0;
        float power = 0.0f;
    };
    static float fill(Entry& entry, float x, std::uint32_t bits);
    std::array<Entry, std::size_t{1} << kBits> entries_{};
};

// One table per thread: Rand is used by one thread at a time, but the table must not be
// what two threads share when a test draws from several in turn. Reached through a
// function: the sanitizers' null check misreads a thread-local object named from a header.
inline ContestPowers& contestPowers()
{
    thread_local constinit ContestPowers table;
    return table;
}

} // namespace random_detail

// The draws of a tight loop, from a copy of the state the compiler can keep in registers;
// the state is handed back when the batch ends. Exactly the draws Rand would give in the
// same order, as long as nothing draws through Rand meanwhile: code that does (a rare
// branch calling into other systems) runs under a Pause.
class RandBatch {
public:
    RandBatch() { take(); }
    ~RandBatch() { give(); }
    RandBatch(const RandBatch&) = delete;
    RandBatch& operator=(const RandBatch&) = delete;

    // Rand::rand, Rand::randInt, Rand::randF, Rand::headToHead and Rand::contest.
    int rand(int min, int max) { return random_detail::rand(s_, min, max); }
    int randInt(int min, int max) { return random_detail::randInt(s_, min, max); }
    float randF(float min, float max) { return random_detail::randF(s_, min, max); }
    // randF(kMin, kMax) <= kLimit, the same draw decided on its bits: for a roll that only
    // compares the float, in a loop where the conversions count.
    template <float kMin, float kMax, float kLimit>
    bool randFAtMost()
    {
        return random_detail::randFAtMost<kMin, kMax, kLimit>(s_);
    }
    bool headToHead(float a, float b) { return contest(Rand::contestPower(a), Rand::contestPower(b)); }
    bool contest(float powerA, float powerB) { return random_detail::contest(s_, powerA, powerB); }

    // The state back with Rand for the life of the pause, taken again at its end.
    class Pause {
    public:
        explicit Pause(RandBatch& batch) : batch_(batch) { batch_.give(); }
        ~Pause() { batch_.take(); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        RandBatch& batch_;
    };

private:
    void take()
    {
        std::copy(std::begin(random_detail::state), std::end(random_detail::state), std::begin(s_));
#ifndef NDEBUG
        ++random_detail::openBatches;
#endif
    }
    void give()
    {
        std::copy(std::begin(s_), std::end(s_), std::begin(random_detail::state));
#ifndef NDEBUG
        --random_detail::openBatches;
#endif
    }

    std::uint64_t s_[4];
};

inline int Rand::rand(int min, int max)
{
    random_detail::checkNoBatch();
    return random_detail::rand(random_detail::state, min, max);
}

inline int Rand::randInt(int min, int max)
{
    random_detail::checkNoBatch();
    return random_detail::randInt(random_detail::state, min, max);
}

inline float Rand::randF(float min, float max)
{
    random_detail::checkNoBatch();
    return random_detail::randF(random_detail::state, min, max);
}

inline float Rand::contestPower(float rating)
{
    // A negative rating would make pow() NaN; such ratings count as no rating at all.
    return rating > 0.0f ? random_detail::contestPowers()(rating) : 0.0f;
}

inline bool Rand::contest(float powerA, float powerB)
{
    random_detail::checkNoBatch();
    return random_detail::contest(random_detail::state, powerA, powerB);
}

inline bool Rand::headToHead(float a, float b)
{
    return contest(contestPower(a), contestPower(b));
}

} // namespace gd
