// Computer recruiting's star roll on draws worked out ahead must pass the same prospects
// and leave Rand where the roll drawn chance by chance through Rand leaves it.
#include "recruiting/StarRoll.h"

#include "core/Rand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace gd {
namespace {

// The roll as the rules put it: for stars 2 to 5, chances of 50, 25 and 10 percent, each
// drawn only when the prestige reaches its threshold (95, 85, 75 for 5 stars, ten points
// lower a star) and no earlier chance succeeded; one star always passes.
bool rollThroughRand(float prestige, int stars)
{
    if (stars == 1) {
        return true;
    }
    if (stars < 2 || stars > 5) {
        return false;
    }
    const std::array<int, 3> chances = {50, 25, 10};
    for (std::size_t k = 0; k < chances.size(); ++k) {
        const float threshold = 95.0f - 10.0f * static_cast<float>(5 - stars) - 10.0f * static_cast<float>(k);
        if (prestige >= threshold && Rand::rand(0, 100) < chances[k]) {
            return true;
        }
    }
    return false;
}

using State = std::array<std::uint64_t, 4>;

State randState()
{
    State state;
    std::copy(std::begin(random_detail::state), std::end(random_detail::state), state.begin());
    return state;
}

void setRandState(const State& state)
{
    std::copy(state.begin(), state.end(), std::begin(random_detail::state));
}

// The state one output before `state`: xoshiro256**'s step undone.
State previous(const State& after)
{
    const auto rotr = [](std::uint64_t x, int k) { return (x >> k) | (x << (64 - k)); };
    const std::uint64_t s3x = rotr(after[3], 45); // s3 ^ s1
    const std::uint64_t s0 = after[0] ^ s3x;
    // after[1] ^ after[2] = s1 ^ (s1 << 17)
    const std::uint64_t u = after[1] ^ after[2];
    const std::uint64_t s1 = u ^ (u << 17) ^ (u << 34) ^ (u << 51);
    const std::uint64_t s2x = after[1] ^ s1; // s2 ^ s0
    return {s0, s1, s2x ^ s0, s3x ^ s1};
}

// Rolls `stars` (one prospect each) both ways from Rand's current state; the passes must
// match one by one and Rand must end in the same state. The walk on the draws worked out
// ahead is rolled a word of 64 prospects at a time, or, with a `piece`, that many at a time.
void expectSameRolls(float prestige, const std::vector<int>& stars, std::size_t piece = 0)
{
    const State start = randState();
    std::vector<bool> expected;
    for (const int star : stars) {
        expected.push_back(rollThroughRand(prestige, star));
    }
    const State expectedEnd = randState();

    setRandState(start);
    std::vector<std::uint16_t> rows;
    for (const int star : stars) {
        rows.push_back(StarRoll::row(star));
    }
    std::vector<bool> passed;
    {
        const StarRoll roll(prestige);
        StarDraws draws;
        // A piece longer than a word goes as words, and what is left of it.
        const std::size_t each = piece == 0 ? stars.size() : piece;
        for (std::size_t first = 0; first < stars.size(); first += each) {
            const std::size_t end = std::min(stars.size(), first + each);
            for (std::size_t from = first; from < end; from += 64) {
                const std::size_t count = std::min<std::size_t>(end - from, 64);
                const std::uint64_t word = draws.passes(roll, rows.data() + from, count);
                for (std::size_t k = 0; k < count; ++k) {
                    passed.push_back(((word >> k) & 1u) != 0);
                }
                EXPECT_EQ(word >> 1 >> (count - 1), 0u) << "a pass beyond the prospects rolled";
            }
        }
    }
    EXPECT_EQ(passed, expected) << "prestige " << prestige << ", pieces of " << piece;
    EXPECT_EQ(randState(), expectedEnd) << "prestige " << prestige << ", pieces of " << piece;
}

TEST(StarRollTest, PassesAndDrawsAsTheRollDrawnChanceByChance)
{
    // Every star count, including ones a class never has, in an order that mixes rolls of
    // no, one, two and three draws; long enough to refill the draws ahead many times.
    std::vector<int> stars;
    for (int k = 0; k < 3000; ++k) {
        stars.push_back((k * 7 + k / 5) % 7);
    }
    Rand::seed(21);
    for (const float prestige : {0.0f, 54.9f, 55.0f, 64.0f, 65.0f, 75.0f, 80.5f, 85.0f, 94.99f, 95.0f, 100.0f}) {
        expectSameRolls(prestige, stars);
    }
    // Walks that end anywhere in the first buffers of draws and their blocks, an empty one
    // included.
    for (std::size_t count = 0; count < 1400; count += 13) {
        expectSameRolls(95.0f, std::vector<int>(stars.begin(), stars.begin() + static_cast<std::ptrdiff_t>(count)));
    }
    // The walk rolled in pieces, as computer recruiting rolls a word of prospects at a time:
    // each piece goes on in the draws where the last one stopped, refills included.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{171}, std::size_t{1000}}) {
        expectSameRolls(75.0f, stars, piece);
        expectSameRolls(100.0f, stars, piece);
    }
}

TEST(StarRollTest, SkipsTheOutputsRandThrowsAway)
{
    // The stepping back used below, checked against the step itself.
    Rand::seed(3);
    const State seeded = randState();
    const State back = previous(seeded);
    random_detail::State stepped = {back[0], back[1], back[2], back[3]};
    random_detail::next(stepped);
    ASSERT_EQ((State{stepped[0], stepped[1], stepped[2], stepped[3]}), seeded);

    // An output whose top half is 0 gives rand(0, 100) a product with a low word of 0, below
    // 2^32 mod 100, so Rand throws it away and draws again. xoshiro256** outputs
    // rotl(s[1] * 5, 7) * 9: with s[1] = 0 the very next output is 0. The other words
    // (not all 0) make the outputs after it.
    const std::vector<int> stars(1500, 5);
    for (const State& state : {State{1, 0, 2, 3}, State{0x9E3779B97F4A7C15u, 0, 0x243F6A8885A308D3u, 7}}) {
        setRandState(state);
        expectSameRolls(100.0f, stars);
    }
    // A thrown-away output at every place of the first buffers of draws ahead, across
    // their refills: the state with s[1] = 0, stepped back `before` outputs.
    for (int before = 0; before < 1200; before += 7) {
        State state{0x0123456789ABCDEFu, 0, 0xFEDCBA9876543210u, 42};
        for (int k = 0; k < before; ++k) {
            state = previous(state);
        }
        setRandState(state);
        expectSameRolls(100.0f, stars);
    }
}

} // namespace
} // namespace gd
