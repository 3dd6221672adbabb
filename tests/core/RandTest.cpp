#include "core/Rand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace gd {
namespace {

constexpr std::string_view kUidAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

TEST(Rand, EmptyAndInvertedRangesGiveTheLowerBound)
{
    Rand::seed(1);
    struct Case {
        int min;
        int max;
        int expected;
    };
    const Case cases[] = {{5, 5, 5}, {5, 3, 5}, {0, 1, 0}, {-7, -7, -7}, {-3, -9, -3},
                          {INT_MAX, INT_MIN, INT_MAX}};
    for (const auto& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(Rand::rand(c.min, c.max), c.expected) << c.min << ".." << c.max;
            EXPECT_EQ(Rand::randInt(c.min, c.max), c.expected) << c.min << ".." << c.max;
        }
    }
}

TEST(Rand, DrawsStayInsideHalfOpenRanges)
{
    Rand::seed(2);
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 2}, {-5, 5}, {45, 60}, {INT_MIN, INT_MAX}, {INT_MAX - 3, INT_MAX},
                          {INT_MIN, INT_MIN + 2}};
    for (const auto& c : cases) {
        for (int draw = 0; draw < 2000; ++draw) {
            const int value = Rand::rand(c.min, c.max);
            EXPECT_GE(value, c.min);
            EXPECT_LT(value, c.max);
        }
    }
}

TEST(Rand, SmallRangeIsEvenlySpread)
{
    // A biased bounded draw (plain modulo on a short word) would tilt a six-sided roll.
    Rand::seed(3);
    std::array<int, 6> counts{};
    constexpr int kDraws = 120000;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++counts[static_cast<std::size_t>(Rand::rand(0, 6))];
    }
    for (int count : counts) {
        EXPECT_NEAR(count, kDraws / 6, kDraws / 6 * 0.03);
    }
}

TEST(Rand, SameSeedRepeatsTheSameGame)
{
    Rand::seed(2019);
    std::array<int, 32> first{};
    for (auto& value : first) {
        value = Rand::rand(0, 1000);
    }
    const float firstF = Rand::randF(0.0f, 1.0f);
    const std::string firstId = Rand::getID(6);

    Rand::seed(2019);
    for (int value : first) {
        EXPECT_EQ(Rand::rand(0, 1000), value);
    }
    EXPECT_EQ(Rand::randF(0.0f, 1.0f), firstF);
    EXPECT_EQ(Rand::getID(6), firstId);
}

TEST(Rand, SeededDrawsAreTheSameOnEveryMachine)
{
    // Pinned output of seed 42: a change here changes every seeded gridiron-sim run.
    Rand::seed(42);
    const std::array<int, 8> pinned = {8, 37, 68, 92, 99, 76, 71, 85};
    for (int value : pinned) {
        EXPECT_EQ(Rand::rand(0, 100), value);
    }
}

TEST(Rand, RandFStaysInRange)
{
    Rand::seed(4);
    for (int draw = 0; draw < 5000; ++draw) {
        const float value = Rand::randF(-2.5f, 7.5f);
        EXPECT_GE(value, -2.5f);
        EXPECT_LE(value, 7.5f);
    }
    EXPECT_EQ(Rand::randF(3.0f, 3.0f), 3.0f);
}

TEST(Rand, UidsUseTheSixtyTwoLettersAndDigits)
{
    Rand::seed(5);
    EXPECT_EQ(Rand::getID(0), "");
    EXPECT_EQ(Rand::getID(-4), "");
    std::array<bool, 62> seen{};
    for (int draw = 0; draw < 500; ++draw) {
        const std::string id = Rand::getID(6);
        ASSERT_EQ(id.size(), 6u);
        for (char c : id) {
            const auto at = kUidAlphabet.find(c);
            ASSERT_NE(at, std::string_view::npos) << id;
            seen[at] = true;
        }
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
}

TEST(Rand, HeadToHeadEdgeRatings)
{
    Rand::seed(6);
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_TRUE(Rand::headToHead(0.0f, 0.0f));
        EXPECT_TRUE(Rand::headToHead(75.0f, 0.0f));
        EXPECT_TRUE(Rand::headToHead(0.0f, -20.0f));
        // Non-finite or huge ratings must neither crash nor wrap around.
        EXPECT_TRUE(Rand::headToHead(INFINITY, 50.0f));
        EXPECT_TRUE(Rand::headToHead(NAN, NAN));
        EXPECT_TRUE(Rand::headToHead(1e30f, 1e30f));
    }
}

// The conversion every contest total and randInt goes through: truncation inside the int
// range, saturation outside it, 0 for NaN.
TEST(Rand, TruncationSaturatesAtTheEdges)
{
    const std::pair<float, int> cases[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {0.99f, 0},
        {-0.99f, 0},
        {7.9f, 7},
        {-7.9f, -7},
        {2147483520.0f, 2147483520}, // the largest float below 2^31
        {2147483648.0f, INT32_MAX},
        {1e30f, INT32_MAX},
        {INFINITY, INT32_MAX},
        {-2147483520.0f, -2147483520},
        {-2147483648.0f, INT32_MIN},
        {-1e30f, INT32_MIN},
        {-INFINITY, INT32_MIN},
        {NAN, 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(random_detail::truncateToInt(value), expected) << value;
    }
}

// A contest draws once from [0, total) when its total is positive and not at all otherwise,
// whatever the sum: the state after it shows whether it drew.
TEST(Rand, ContestDrawsOnlyForAPositiveTotal)
{
    const std::pair<float, float> powers[] = {
        {30.0f, 45.5f}, {0.3f, 0.4f}, {0.0f, 0.0f},  {-5.0f, 2.0f},   {0.0f, 1.0f},
        {1.0f, 0.0f},   {NAN, 1.0f},  {1e30f, 1e30f}, {3e9f, 0.0f},   {-3e9f, 1.0f},
        {INFINITY, 5.0f},
    };
    for (const auto& [a, b] : powers) {
        Rand::seed(21);
        const float sum = a + b;
        const int total = sum != sum ? 0 : sum >= 2147483648.0f ? INT32_MAX : sum <= 0.0f ? 0 : static_cast<int>(sum);
        const bool expected = a >= static_cast<float>(Rand::rand(0, total));
        const int next = Rand::rand(0, 1000000);
        Rand::seed(21);
        EXPECT_EQ(Rand::contest(a, b), expected) << a << " vs " << b;
        EXPECT_EQ(Rand::rand(0, 1000000), next) << a << " vs " << b;
    }
}

// The contest keeps the powers it has worked out; with far more distinct ratings than it
// keeps, every outcome must still be the one of the plain formula.
TEST(Rand, HeadToHeadKeepsThePlainFormulasOutcomes)
{
    std::vector<std::pair<float, float>> ratings;
    for (int i = 0; i < 20000; ++i) {
        const float skill = static_cast<float>(i % 101);
        ratings.emplace_back(skill * (1.0f + static_cast<float>(i % 7) * 0.0025f), 40.0f + static_cast<float>(i % 13) * 0.7f);
    }
    Rand::seed(77);
    std::vector<bool> expected;
    for (const auto& [a, b] : ratings) {
        const float aa = a > 0.0f ? std::pow(a, 1.35f) : 0.0f;
        const float bb = b > 0.0f ? std::pow(b, 1.35f) : 0.0f;
        expected.push_back(aa >= static_cast<float>(Rand::rand(0, static_cast<int>(aa + bb))));
    }
    Rand::seed(77);
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        ASSERT_EQ(Rand::headToHead(ratings[i].first, ratings[i].second), expected[i]) << "contest " << i;
    }
}

// A batch draws what Rand would have drawn, and Rand goes on from where the batch stopped.
TEST(Rand, BatchDrawsTheSameSequenceAndHandsTheStateBack)
{
    Rand::seed(9);
    std::vector<int> expected;
    for (int i = 0; i < 300; ++i) {
        expected.push_back(Rand::rand(0, 100 + i));
    }
    const int after = Rand::rand(0, 1000000);
    Rand::seed(9);
    {
        RandBatch batch;
        for (int i = 0; i < 300; ++i) {
            ASSERT_EQ(batch.rand(0, 100 + i), expected[static_cast<std::size_t>(i)]) << "draw " << i;
        }
        EXPECT_EQ(batch.rand(5, 5), 5) << "an empty range draws nothing";
    }
    EXPECT_EQ(Rand::rand(0, 1000000), after);
}

// The bits form of a randF comparison: the same outcome as the float, draw by draw, and
// the last bits it lets through are the last whose float is still at most the limit.
template <float kMin, float kMax, float kLimit>
void expectAtMostLikeTheFloat(std::uint64_t seed)
{
    constexpr std::uint64_t last = random_detail::lastAtMost<kMin, kMax, kLimit>();
    volatile float min = kMin; // worked out at run time, as randF does
    EXPECT_LE(random_detail::toRange(last, min, kMax), kLimit);
    if (last + 1 < std::uint64_t{1} << 53) {
        EXPECT_GT(random_detail::toRange(last + 1, min, kMax), kLimit);
    }
    Rand::seed(seed);
    std::vector<bool> expected;
    for (int i = 0; i < 20000; ++i) {
        expected.push_back(Rand::randF(kMin, kMax) <= kLimit);
    }
    Rand::seed(seed);
    RandBatch batch;
    int atMost = 0;
    for (int i = 0; i < 20000; ++i) {
        const bool bits = batch.randFAtMost<kMin, kMax, kLimit>();
        ASSERT_EQ(bits, expected[static_cast<std::size_t>(i)]) << kLimit << " draw " << i;
        atMost += bits;
    }
    EXPECT_GT(atMost, 0) << kLimit;
}

TEST(Rand, BitsComparisonGivesTheFloatsOutcome)
{
    expectAtMostLikeTheFloat<0.0f, 100.0f, 0.2f>(11); // the injury roll's
    expectAtMostLikeTheFloat<0.0f, 100.0f, 50.0f>(12);
    expectAtMostLikeTheFloat<-3.0f, 7.0f, 6.9999995f>(13);
    expectAtMostLikeTheFloat<0.0f, 1.0f, 1.0f>(14); // every draw, the float's rounding to max included
}

TEST(Rand, NegativeRatingCountsAsZero)
{
    // A rating of 0 (or below) only wins when the roll is exactly 0: 1 in 501 against 100.
    Rand::seed(7);
    int wins = 0;
    constexpr int kDraws = 20000;
    for (int draw = 0; draw < kDraws; ++draw) {
        wins += Rand::headToHead(-10.0f, 100.0f) ? 1 : 0;
    }
    EXPECT_LT(wins, kDraws / 100);
}

TEST(Rand, StrongerRatingWinsAtTheContestOdds)
{
    Rand::seed(8);
    const float a = std::pow(80.0f, 1.35f);
    const float b = std::pow(60.0f, 1.35f);
    const int n = static_cast<int>(a + b);
    const double exact = (std::floor(a) + 1.0) / n;

    constexpr int kDraws = 100000;
    int wins = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        wins += Rand::headToHead(80.0f, 60.0f) ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(wins) / kDraws, exact, 0.01);
}

bool isSpike(int value)
{
    return value == 80 || value == 85 || value == 90 || value == 93;
}

TEST(Rand, DistributeWithoutBudgetKeepsTheBase)
{
    Rand::seed(9);
    EXPECT_EQ(Rand::randDistribute(5, 60, 0), std::vector<int>(5, 60));
    EXPECT_TRUE(Rand::randDistribute(0, 60, 20).empty());
    EXPECT_TRUE(Rand::randDistribute(-3, 60, 20).empty());
}

TEST(Rand, DistributeBudgetOfOneMakesOneSpike)
{
    Rand::seed(10);
    for (int round = 0; round < 100; ++round) {
        const auto values = Rand::randDistribute(4, 60, 1);
        ASSERT_EQ(values.size(), 4u);
        EXPECT_EQ(std::count_if(values.begin(), values.end(), isSpike), 1);
        EXPECT_EQ(std::count(values.begin(), values.end(), 60), 3);
    }
}

TEST(Rand, DistributeQuarterbackSkillsSpikeAFew)
{
    Rand::seed(11);
    for (int round = 0; round < 200; ++round) {
        const auto values = Rand::randDistribute(5, 60, 20);
        ASSERT_EQ(values.size(), 5u);
        int spikes = 0;
        for (int value : values) {
            // Ten single points are taken first, so an untouched slot ends between 50 and 60.
            if (isSpike(value)) {
                ++spikes;
            } else {
                EXPECT_GE(value, 50);
                EXPECT_LE(value, 60);
            }
        }
        EXPECT_GE(spikes, 1);
    }
}

TEST(Rand, DistributeEndsWhenTheBudgetCanNeverBeSpent)
{
    // Slots far above every spike hand points back forever; all-zero slots can never pay
    // what is owed. Both must return.
    Rand::seed(12);
    const auto high = Rand::randDistribute(2, 200, 14);
    EXPECT_EQ(high.size(), 2u);
    const auto empty = Rand::randDistribute(3, 0, 100);
    EXPECT_EQ(empty.size(), 3u);
    const auto huge = Rand::randDistribute(2, 1000000, INT_MAX);
    EXPECT_EQ(huge.size(), 2u);
}

} // namespace
} // namespace gd
