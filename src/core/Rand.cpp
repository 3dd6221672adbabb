#include "core/Rand.h"

#include <array>
#include <chrono>
#include <cstring>
#include <cmath>
#include <string_view>

namespace gd {

namespace {

// Exponent of the rating contest: a stronger rating wins more often than linearly.
constexpr float kContestExponent = 1.35f;

} // namespace

namespace random_detail {

constinit std::uint64_t state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1ull};

#ifndef NDEBUG
int openBatches = 0;
#endif

float ContestPowers::fill(Entry& entry, float x, std::uint32_t bits)
{
    entry.bits = bits;
    entry.power = std::pow(x, kContestExponent);
    return entry.power;
}

} // namespace random_detail

namespace {

constexpr std::string_view kIdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Safety net for randDistribute: real callers finish in a few dozen passes; inputs whose
// budget can never be spent (slots far above every spike) stop here.
constexpr int kMaxDistributePasses = 10000;

std::uint64_t splitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Draws made before the clock seeding below (by another static initialiser) still come
// from a valid state.
struct ClockSeed {
    ClockSeed()
    {
        const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
        const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
        Rand::seed(static_cast<std::uint64_t>(wall) ^ random_detail::rotl(static_cast<std::uint64_t>(mono), 32));
    }
} const clockSeed;

} // namespace

void Rand::seed(std::uint64_t value)
{
    for (auto& word : random_detail::state) {
        word = splitMix64(value);
    }
}

std::string Rand::getID(int length)
{
    std::string id;
    if (length <= 0) {
        return id;
    }
    id.reserve(static_cast<std::size_t>(length));
    for (int k = 0; k < length; ++k) {
        id += kIdAlphabet[static_cast<std::size_t>(
            randInt(0, static_cast<int>(kIdAlphabet.size())))];
    }
    return id;
}

std::vector<int> Rand::randDistribute(int arraySize, int defaultValue, int x)
{
    if (arraySize <= 0) {
        return {};
    }
    std::vector<int> values(static_cast<std::size_t>(arraySize), defaultValue);
    // Budgets are kept in 64 bits: taking and giving back points can pass the int range.
    std::int64_t budget = x;

    if (budget > 1) {
        // Taking phase: lower random slots until half the budget is owed back. A slot at 45
        // or below is emptied; once every slot is empty nothing more can be taken.
        std::int64_t owed = budget / 2;
        int takeable = defaultValue > 0 ? arraySize : 0;
        int passes = 0;
        do {
            int& slot = values[static_cast<std::size_t>(randInt(0, arraySize))];
            const int take = slot <= 45 ? slot : 1;
            const bool wasTakeable = slot > 0;
            slot -= take;
            if (wasTakeable && slot <= 0) {
                --takeable;
            }
            owed -= take;
            budget += take;
        } while (owed > 0 && takeable > 0 && ++passes < kMaxDistributePasses);
    }

    // Spiking phase: set random slots to a spike value until the budget is spent. A slot
    // already above the spike is lowered and gives its points back.
    int passes = 0;
    while (budget >= 1 && passes++ < kMaxDistributePasses) {
        int spike = 80;
        if (rand(0, 100) < 8) {
            spike = 85;
        } else if (rand(0, 100) < 3) {
            spike = 90;
        } else if (rand(0, 1000) < 6) {
            spike = 93;
        }
        int& slot = values[static_cast<std::size_t>(randInt(0, arraySize))];
        const int step = slot >= 0 ? spike - slot : 1;
        slot += step;
        budget -= step;
    }
    return values;
}

} // namespace gd
