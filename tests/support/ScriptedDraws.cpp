/*
 * Tries seeds from 1 upward until the script's draws come out as wanted, relying on Rand to repeat
 * its numbers after the same seed.
 */
#include "support/ScriptedDraws.h"

#include "core/Rand.h"

#include <gtest/gtest.h>

namespace gd::test {

namespace {

constexpr std::uint64_t kSeeds = 400000;

} // namespace

void onScriptedDraws(const std::function<bool()>& script, const std::function<void()>& op)
{
    constexpr int kProbe = 1 << 30;
    for (std::uint64_t seed = 1; seed < kSeeds; ++seed) {
        Rand::seed(seed);
        if (!script()) {
            continue;
        }
        // The draw after the script marks its position in the sequence; op, started from the same
        // seed, must leave Rand at that position.
        const int next = Rand::rand(0, kProbe);
        Rand::seed(seed);
        op();
        EXPECT_EQ(Rand::rand(0, kProbe), next) << "the rules drew more or fewer numbers than scripted";
        return;
    }
    ADD_FAILURE() << "no seed gives the scripted draws";
}

std::uint64_t seedWhere(const std::function<bool()>& script)
{
    for (std::uint64_t seed = 1; seed < kSeeds; ++seed) {
        Rand::seed(seed);
        if (script()) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives the scripted draws";
    return 0;
}

} // namespace gd::test
