// Ratings derived from a player's skills: the overall at any position or depth-chart code,
// the position makers that shape a new player, and the yearly skill progression.

#include "league/Player.h"
#include "league/PlayerSkills.h"

#include "core/Grade.h"
#include "core/Rand.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace gd {

namespace {

// A weighted sum over a divisor, divided in double, narrowed to float and rounded half to
// even (70.5 gives 70, 71.5 gives 72).
int weighted(int sum, int divisor)
{
    // The cast to double avoids integer division. A sum of 475 over 7 is 67.86 and gives 68, where
    // integer division would give 67.
    const float mean = static_cast<float>(static_cast<double>(sum) / divisor);
    return static_cast<int>(std::nearbyint(mean));
}

// Skills that progress at the full rate at a position; also the makers' parameters.
using P = Player;
// These lists are searched for membership, so the order inside them has no effect; it differs from
// the maker's parameter order here, where createQB takes accuracy before power.
constexpr skills::Field kQB[] = {&P::passPower, &P::passAccuracy, &P::speed, &P::breakTackle,
                                 &P::carrying};
constexpr skills::Field kHB[] = {&P::speed, &P::breakTackle, &P::passBlocking, &P::catching,
                                 &P::carrying};
constexpr skills::Field kWR[] = {&P::catching, &P::routeRunning, &P::speed, &P::breakTackle,
                                 &P::carrying};
constexpr skills::Field kTE[] = {&P::runBlocking, &P::catching, &P::routeRunning, &P::speed,
                                 &P::breakTackle, &P::carrying};
constexpr skills::Field kOL[] = {&P::passBlocking, &P::runBlocking};
constexpr skills::Field kDL[] = {&P::passRush, &P::runStop, &P::tackling, &P::hitPower};
constexpr skills::Field kLB[] = {&P::coverage, &P::speed, &P::runStop, &P::tackling,
                                 &P::hitPower};
constexpr skills::Field kDB[] = {&P::coverage, &P::speed, &P::tackling, &P::hitPower};
constexpr skills::Field kKicker[] = {&P::kickPower, &P::kickAccuracy};

// The span points into the constant arrays above, so it stays valid for the whole run.
std::span<const skills::Field> primarySkills(Player::Position position)
{
    switch (position) {
    case P::Position::QB:
        return kQB;
    case P::Position::HB:
        return kHB;
    case P::Position::WR:
        return kWR;
    case P::Position::TE:
        return kTE;
    case P::Position::OL:
        return kOL;
    case P::Position::DL:
        return kDL;
    case P::Position::LB:
        return kLB;
    case P::Position::CB:
    case P::Position::S:
        return kDB;
    case P::Position::K:
    case P::Position::P:
        return kKicker;
    case P::Position::ATH:
    case P::Position::RET:
        break;
    }
    return {}; // ATH and RET progress every skill at the reduced rate
}

// Compares member pointers one by one. It is used to fill the table in primaryMask, which the
// progression code reads instead.
bool isPrimary(Player::Position position, skills::Field field)
{
    for (skills::Field primary : primarySkills(position)) {
        if (primary == field)
            return true;
    }
    return false;
}

// isPrimary of every skill index, one bit each, for a position: progression asks it for
// every skill of every player twice a year.
std::uint32_t primaryMask(Player::Position position)
{
    // Sizing by RET relies on it having the highest value in the enum; a position added after it
    // would fall outside the table.
    constexpr int kPositions = static_cast<int>(Player::Position::RET) + 1;
    // Built once, on the first call, and read-only afterwards.
    static const std::array<std::uint32_t, kPositions> masks = [] {
        std::array<std::uint32_t, kPositions> table{};
        for (int p = 0; p < kPositions; ++p) {
            for (int index = 0; index < Player::SKILL_COUNT; ++index) {
                // Bit numbers follow skills::byIndex, the same order calculateProgression walks.
                // For OL, bits are set just where that table holds pass blocking or run blocking.
                if (isPrimary(static_cast<Player::Position>(p), skills::byIndex[static_cast<std::size_t>(index)]))
                    table[static_cast<std::size_t>(p)] |= std::uint32_t{1} << index;
            }
        }
        return table;
    }();
    const int p = static_cast<int>(position);
    // A position outside the table gets 0, which makes every skill secondary.
    return p >= 0 && p < kPositions ? masks[static_cast<std::size_t>(p)] : 0;
}

// Base gain range [low, high) by potential.
struct GainRange {
    int low;
    int high;
};

// Tested from the top down, so each branch covers what the ones above left. High is excluded: 95
// and up draws 4 to 8, 70 to 79 gives exactly 3, and below 50 draws 1 or 2. Loading does not clamp
// potential, so values beyond the usual scale end up in the first or last branch.
GainRange gainRange(int potential)
{
    if (potential >= 95)
        return {4, 9};
    if (potential >= 90)
        return {4, 7};
    if (potential >= 80)
        return {3, 5};
    if (potential >= 70)
        return {3, 4};
    if (potential >= 60)
        return {2, 4};
    if (potential >= 50)
        return {2, 3};
    return {1, 3};
}

// No progression step lifts a skill past this.
constexpr int kSkillCeiling = 99;

// Rand's own draws, for a single step outside a batch.
struct RandDraws {
    // Offers the same two calls as RandBatch, so that progressionGain can be used with either.
    int randInt(int min, int max) { return Rand::randInt(min, max); }
    float randF(float min, float max) { return Rand::randF(min, max); }
};

// The change for a skill of value `stat`: a base gain from `range`, cut for a secondary
// skill, scaled for the step; never lifts a skill past 99, and brings one above 99 down.
template <class Draws>
int progressionGain(GainRange range, int stat, bool faster, bool season, Draws& draws)
{
    // A primary skill uses one draw and a secondary skill two, with the base gain first. Changing
    // this order or count shifts the results of the skills drawn after it.
    int c = draws.randInt(range.low, range.high);
    if (!faster) {
        // A secondary skill keeps a quarter to three quarters of the base gain, rounded up.
        const float f = draws.randF(0.25f, 0.75f);
        // A base gain of 5 with f at 0.5 gives 2.5 and becomes 3. As the base is at least 1 and f
        // is positive, rounding up keeps this at 1 or more.
        c = static_cast<int>(std::ceil(f * static_cast<float>(c)));
    }
    // The in-season step is smaller and rounds to nearest, while the other step rounds up. From c
    // = 4 they give 1.6, so 2, and 3.2, so 4. From c = 1 they give 0 and 1, so an in-season step
    // can leave a skill unchanged.
    const float scaled = static_cast<float>(c) * (season ? 0.4f : 0.8f);
    const int gain = static_cast<int>(season ? std::nearbyint(scaled) : std::ceil(scaled));
    // A skill of 98 with a gain of 3 returns 1. A skill of 103 returns -4, which is the one way
    // the change turns negative.
    if (stat + gain > kSkillCeiling)
        return kSkillCeiling - stat;
    return gain;
}

} // namespace

// --- Overalls -------------------------------------------------------------------------------

int Player::getOverall(std::string_view code) const
{
    // Sorted by the code's first letter first: depth-chart rebuilds ask this for every
    // player on every chart.
    const char first = code.empty() ? '\0' : code[0];
    // In each formula below the weights add up to the divisor, so a player with 70 in every skill
    // used rates 70. An empty code takes the default branch, and a known first letter without a
    // full match also ends at the 35 below.
    switch (first) {
    case 'Q':
        if (code == "QB")
            return weighted(2 * passPower + 2 * passAccuracy + speed + breakTackle + carrying, 7);
        break;
    case 'H':
        if (code == "HB")
            return weighted(3 * breakTackle + 2 * speed + catching + passBlocking + carrying, 8);
        // The one code that returns a skill directly, with no weighting.
        if (code == "Hands")
            return catching;
        break;
    case 'W':
        if (code == "WR")
            return weighted(2 * routeRunning + 2 * catching + 2 * breakTackle + carrying + speed, 8);
        break;
    case 'T':
        if (code == "TE")
            return weighted(routeRunning + catching + speed + carrying + 2 * breakTackle +
                                2 * runBlocking,
                            8);
        break;
    case 'O':
        if (code == "OL")
            return weighted(passBlocking + runBlocking, 2);
        break;
    case 'D':
        if (code == "DL")
            return weighted(2 * passRush + 2 * runStop + tackling, 5);
        break;
    case 'L':
        if (code == "LB")
            return weighted(2 * tackling + coverage, 3);
        break;
    case 'C':
        if (code == "CB")
            return weighted(3 * tackling + 2 * coverage + speed, 6);
        break;
    case 'S':
        // The same formula as CB, so a player rates equally at both.
        if (code == "S")
            return weighted(3 * tackling + 2 * coverage + speed, 6);
        if (code == "ST")
            return weighted(3 * tackling + speed, 4);
        break;
    case 'K':
        if (code == "K")
            return weighted(kickPower + kickAccuracy, 2);
        // Kick and punt returns share one formula, in which breaking tackles counts three times as
        // much as speed.
        if (code == "KR")
            return weighted(3 * breakTackle + speed, 4);
        break;
    case 'P':
        if (code == "P")
            return weighted(2 * kickPower + kickAccuracy, 3);
        if (code == "PR")
            return weighted(3 * breakTackle + speed, 4);
        break;
    case 'A':
        if (code == "ATH")
            return weighted(speed + tackling, 2);
        break;
    default:
        break;
    }
    return 35; // RET and unknown codes
}

// The overload that stores its result. Code that writes skills directly must call it afterwards,
// or `overall` keeps the rating of the old skills.
int Player::getOverall()
{
    overall = getOverall(PlayerHelper::positionString(position));
    return overall;
}

// The position is set first because getOverall reads it to pick the formula. Skills and potential
// stay the same.
void Player::changePosition(Position newPosition)
{
    position = newPosition;
    getOverall();
}

// --- Makers ---------------------------------------------------------------------------------

void Player::randomizeStats()
{
    // Fills in the background values for the makers: skills from 40 to 64 and durability from 50
    // to 84, as the upper bound is excluded. Position and overall are left for the maker to set.
    progression = Grade::randomStat("C");
    for (skills::Field field : skills::randomizeOrder)
        this->*field = Rand::rand(40, 65);
    injury = Rand::rand(50, 85);
}

// All the makers share this order. randomizeStats goes first because it would overwrite the given
// values, these then pass through SanityCheck::grade, and getOverall goes last because it needs
// both the position and the final skills.
void Player::createQB(int passAccuracyValue, int passPowerValue, int speedValue,
                      int breakTackleValue, int carryingValue)
{
    randomizeStats();
    position = Position::QB;
    passAccuracy = SanityCheck::grade(passAccuracyValue);
    passPower = SanityCheck::grade(passPowerValue);
    speed = SanityCheck::grade(speedValue);
    breakTackle = SanityCheck::grade(breakTackleValue);
    carrying = SanityCheck::grade(carryingValue);
    getOverall();
}

void Player::createHB(int speedValue, int breakTackleValue, int passBlockingValue,
                      int catchingValue, int carryingValue)
{
    randomizeStats();
    position = Position::HB;
    speed = SanityCheck::grade(speedValue);
    breakTackle = SanityCheck::grade(breakTackleValue);
    passBlocking = SanityCheck::grade(passBlockingValue);
    catching = SanityCheck::grade(catchingValue);
    carrying = SanityCheck::grade(carryingValue);
    getOverall();
}

void Player::createWR(int catchingValue, int routeRunningValue, int speedValue,
                      int breakTackleValue, int carryingValue)
{
    randomizeStats();
    position = Position::WR;
    catching = SanityCheck::grade(catchingValue);
    routeRunning = SanityCheck::grade(routeRunningValue);
    speed = SanityCheck::grade(speedValue);
    breakTackle = SanityCheck::grade(breakTackleValue);
    carrying = SanityCheck::grade(carryingValue);
    getOverall();
}

// Run blocking is the fifth parameter here, after break tackle, although kTE lists it first. All
// six are ints, so a swapped pair still compiles.
void Player::createTE(int catchingValue, int routeRunningValue, int speedValue,
                      int breakTackleValue, int runBlockingValue, int carryingValue)
{
    randomizeStats();
    position = Position::TE;
    catching = SanityCheck::grade(catchingValue);
    routeRunning = SanityCheck::grade(routeRunningValue);
    speed = SanityCheck::grade(speedValue);
    breakTackle = SanityCheck::grade(breakTackleValue);
    runBlocking = SanityCheck::grade(runBlockingValue);
    carrying = SanityCheck::grade(carryingValue);
    getOverall();
}

void Player::createOL(int passBlockingValue, int runBlockingValue)
{
    randomizeStats();
    position = Position::OL;
    passBlocking = SanityCheck::grade(passBlockingValue);
    runBlocking = SanityCheck::grade(runBlockingValue);
    getOverall();
}

// Hit power is a primary skill for DL and progresses at the full rate, but the DL overall does not
// count it.
void Player::createDL(int passRushValue, int runStopValue, int tacklingValue, int hitPowerValue)
{
    randomizeStats();
    position = Position::DL;
    passRush = SanityCheck::grade(passRushValue);
    runStop = SanityCheck::grade(runStopValue);
    tackling = SanityCheck::grade(tacklingValue);
    hitPower = SanityCheck::grade(hitPowerValue);
    getOverall();
}

// The LB overall reads just tackling and coverage. Speed, run stop and hit power affect
// progression and other codes, such as ST for speed.
void Player::createLB(int coverageValue, int speedValue, int runStopValue, int tacklingValue,
                      int hitPowerValue)
{
    randomizeStats();
    position = Position::LB;
    coverage = SanityCheck::grade(coverageValue);
    speed = SanityCheck::grade(speedValue);
    runStop = SanityCheck::grade(runStopValue);
    tackling = SanityCheck::grade(tacklingValue);
    hitPower = SanityCheck::grade(hitPowerValue);
    getOverall();
}

void Player::createCB(int coverageValue, int speedValue, int tacklingValue, int hitPowerValue)
{
    randomizeStats();
    position = Position::CB;
    coverage = SanityCheck::grade(coverageValue);
    speed = SanityCheck::grade(speedValue);
    tackling = SanityCheck::grade(tacklingValue);
    hitPower = SanityCheck::grade(hitPowerValue);
    getOverall();
}

// Differs from createCB in the position alone, as the two share their primary skills and overall
// formula.
void Player::createS(int coverageValue, int speedValue, int tacklingValue, int hitPowerValue)
{
    randomizeStats();
    position = Position::S;
    coverage = SanityCheck::grade(coverageValue);
    speed = SanityCheck::grade(speedValue);
    tackling = SanityCheck::grade(tacklingValue);
    hitPower = SanityCheck::grade(hitPowerValue);
    getOverall();
}

void Player::createK(int kickPowerValue, int kickAccuracyValue)
{
    randomizeStats();
    position = Position::K;
    kickPower = SanityCheck::grade(kickPowerValue);
    kickAccuracy = SanityCheck::grade(kickAccuracyValue);
    getOverall();
}

// Takes the same skills as createK, but the P overall counts power twice. Power 80 with accuracy
// 60 rates 70 as a kicker and 73 as a punter.
void Player::createP(int kickPowerValue, int kickAccuracyValue)
{
    randomizeStats();
    position = Position::P;
    kickPower = SanityCheck::grade(kickPowerValue);
    kickAccuracy = SanityCheck::grade(kickAccuracyValue);
    getOverall();
}

// --- Progression ----------------------------------------------------------------------------

Progression Player::calculateProgression(bool season)
{
    // Changes this player and reports what was changed: one entry per skill index, then one for
    // the overall.
    Progression result;
    result.player = uid;
    result.stats.reserve(SKILL_COUNT + 1);
    // This is the stored overall, so the reported difference is right only if it was up to date
    // with the skills before the call.
    const int before = overall;
    const std::uint32_t primary = primaryMask(position);
    const GainRange range = gainRange(progression);
    {
        // The sixteen skills draw one after another with nothing else drawing between them:
        // a batch gives the same draws in the same order as Rand would.
        RandBatch draws;
        for (int index = 0; index < SKILL_COUNT; ++index) {
            const bool faster = (primary >> index) & 1u;
            // A reference into the player, so the addition below updates the skill itself.
            int& skill = this->*skills::byIndex[static_cast<std::size_t>(index)];
            const int change = progressionGain(range, skill, faster, season, draws);
            skill += change;
            result.stats.emplace_back(index, change);
        }
    }
    getOverall();
    // SKILL_COUNT, one past the last skill index, marks the entry for the overall. A rise from 70
    // to 72 is stored as 2.
    result.stats.emplace_back(SKILL_COUNT, overall - before);
    return result;
}

// Progresses one skill, with the caller and not the position deciding whether it gets the full
// rate. An unknown type changes nothing and reports 0. The stored overall is not refreshed here,
// so the caller runs getOverall when it has finished.
StatProgression Player::progressStat(int type, bool faster, bool season)
{
    if (type < 0 || type >= SKILL_COUNT)
        return StatProgression(type, 0);
    int& skill = this->*skills::byIndex[static_cast<std::size_t>(type)];
    const int change = statProgression(skill, faster, season);
    skill += change;
    return StatProgression(type, change);
}

// Works out a change without applying it. Each call draws afresh, so two calls with the same
// arguments can give different results.
int Player::statProgression(int stat, bool faster, bool season) const
{
    RandDraws draws;
    return progressionGain(gainRange(progression), stat, faster, season, draws);
}

} // namespace gd
