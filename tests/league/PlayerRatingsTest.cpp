/*
 * Checks how a Player is rated and how it develops: the overall formulas, the makers that fill a
 * player for a position, the random fill of stats and the progression step. Formula tests start
 * from rated(), which clears the skills first. The tests of random results mostly seed Rand, work
 * out the expected numbers by hand, seed it again with the same value and let the player draw.
 * That pins the order and number of draws as well as the results, so adding, dropping or moving a
 * draw inside Player breaks them. Rand is shared state, so the seed has to be set right before the
 * draws.
 */
#include "league/Player.h"

#include "core/Grade.h"
#include "core/Rand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gd {
namespace {

using Field = int Player::*;
using P = Player::Position;

// A player whose sixteen skills are all 0 except the ones given, so that a formula that
// reads a wrong skill shows.
Player rated(std::initializer_list<std::pair<Field, int>> skills)
{
    // Position, overall and progression keep their constructor values; overall is not brought in
    // line with the skills until getOverall() without a code or changePosition() runs.
    Player player;
    for (Field field : {&Player::passPower, &Player::passAccuracy, &Player::speed,
                        &Player::breakTackle, &Player::carrying, &Player::passBlocking,
                        &Player::runBlocking, &Player::routeRunning, &Player::catching,
                        &Player::passRush, &Player::runStop, &Player::tackling,
                        &Player::coverage, &Player::hitPower, &Player::kickPower,
                        &Player::kickAccuracy})
        player.*field = 0;
    // Values go straight into the fields without the clamping a maker does, and if a skill is
    // given twice the last value wins.
    for (const auto& [field, value] : skills)
        player.*field = value;
    return player;
}

// The player's own position plays no part here, because the code passed to getOverall() picks the
// formula.
struct OverallCase {
    const char* why;
    const char* code;
    Player player;
    int expected;
};

// The two OL rows work as a pair: 70.5 must give 70 and 71.5 must give 72. Rounding halves up
// would turn the first into 71, and cutting off the fraction would turn the second into 71.
TEST(PlayerOverall, EveryCodeWeighsItsOwnSkillsAndRoundsHalfToEven)
{
    // The skills in a row mostly differ so that a wrong weight moves the result. ST with tackling
    // 70 and speed 72 is (3 x 70 + 72) / 4 = 70.5, so 70, where a plain mean gives 71. CB is (3 x
    // 80 + 2 x 70 + 61) / 6 = 73.5, so 74. A code without a formula gives 35 whatever the skills
    // are.
    const std::vector<OverallCase> cases = {
        {"OL 70.5 rounds down to even", "OL",
         rated({{&Player::passBlocking, 70}, {&Player::runBlocking, 71}}), 70},
        {"OL 71.5 rounds up to even", "OL",
         rated({{&Player::passBlocking, 71}, {&Player::runBlocking, 72}}), 72},
        {"QB all 70", "QB",
         rated({{&Player::passPower, 70}, {&Player::passAccuracy, 70}, {&Player::speed, 70},
                {&Player::breakTackle, 70}, {&Player::carrying, 70}}),
         70},
        {"QB arm counts double: 450/7", "QB",
         rated({{&Player::passPower, 80}, {&Player::passAccuracy, 70}, {&Player::speed, 60},
                {&Player::breakTackle, 50}, {&Player::carrying, 40}}),
         64},
        {"HB 530/8", "HB",
         rated({{&Player::breakTackle, 80}, {&Player::speed, 70}, {&Player::catching, 60},
                {&Player::passBlocking, 50}, {&Player::carrying, 40}}),
         66},
        {"WR 591/8", "WR",
         rated({{&Player::routeRunning, 90}, {&Player::catching, 80}, {&Player::breakTackle, 70},
                {&Player::carrying, 60}, {&Player::speed, 51}}),
         74},
        {"TE 482/8", "TE",
         rated({{&Player::routeRunning, 90}, {&Player::catching, 80}, {&Player::speed, 70},
                {&Player::carrying, 60}, {&Player::breakTackle, 50}, {&Player::runBlocking, 41}}),
         60},
        {"DL 381/5", "DL",
         rated({{&Player::passRush, 90}, {&Player::runStop, 70}, {&Player::tackling, 61}}), 76},
        {"LB 231/3", "LB", rated({{&Player::tackling, 80}, {&Player::coverage, 71}}), 77},
        {"CB 73.5 to even", "CB",
         rated({{&Player::tackling, 80}, {&Player::coverage, 70}, {&Player::speed, 61}}), 74},
        {"S shares the CB formula", "S",
         rated({{&Player::tackling, 80}, {&Player::coverage, 70}, {&Player::speed, 61}}), 74},
        {"K 75.5 to even", "K", rated({{&Player::kickPower, 81}, {&Player::kickAccuracy, 70}}),
         76},
        {"P leg counts double: 251/3", "P",
         rated({{&Player::kickPower, 90}, {&Player::kickAccuracy, 71}}), 84},
        {"ATH 76.5 to even", "ATH", rated({{&Player::speed, 72}, {&Player::tackling, 81}}), 76},
        {"KR 75.5 to even", "KR", rated({{&Player::breakTackle, 80}, {&Player::speed, 62}}), 76},
        {"PR shares the KR formula", "PR",
         rated({{&Player::breakTackle, 80}, {&Player::speed, 62}}), 76},
        {"ST 70.5 to even", "ST", rated({{&Player::tackling, 70}, {&Player::speed, 72}}), 70},
        {"ST 71.5 to even", "ST", rated({{&Player::tackling, 71}, {&Player::speed, 73}}), 72},
        {"Hands is catching alone", "Hands",
         rated({{&Player::catching, 67}, {&Player::routeRunning, 99}}), 67},
        {"RET has no formula", "RET", rated({{&Player::speed, 90}}), 35},
        {"unknown code", "XX", rated({{&Player::speed, 90}}), 35},
        {"codes are case-sensitive", "ol",
         rated({{&Player::passBlocking, 90}, {&Player::runBlocking, 90}}), 35},
        {"empty code", "", rated({}), 35},
    };
    // The case is const, so this form of getOverall() has to work without storing its result in
    // the player.
    for (const auto& c : cases)
        EXPECT_EQ(c.player.getOverall(c.code), c.expected) << c.why;
}

TEST(PlayerOverall, OwnOverallFollowsThePosition)
{
    Player athlete = rated({{&Player::speed, 80}, {&Player::tackling, 71}});
    // Assigning the field alone recalculates nothing; the getOverall() call without a code, just
    // below, both returns the new value and stores it in overall.
    athlete.position = P::ATH;
    EXPECT_EQ(athlete.getOverall(), 76); // 75.5 to even
    EXPECT_EQ(athlete.overall, 76);

    // changePosition() has to refresh overall by itself, as no getOverall() call follows it.
    athlete.changePosition(P::LB);
    EXPECT_EQ(athlete.position, P::LB);
    EXPECT_EQ(athlete.overall, 47); // 2 x 71 tackling, no coverage: 142 / 3
    EXPECT_EQ(athlete.speed, 80);   // skills stay

    // Both skills of the KR formula are at 99, so a RET that borrowed that formula would rate 99
    // instead of the fallback 35.
    Player returner = rated({{&Player::speed, 99}, {&Player::breakTackle, 99}});
    returner.changePosition(P::RET);
    EXPECT_EQ(returner.overall, 35);
}

TEST(PlayerMakers, CreateOLClampsItsValues)
{
    Player lineman;
    // Overall must come from the clamped values: (100 + 0) / 2 = 50. Taken from the raw arguments
    // it would be 57.5, which rounds to 58.
    lineman.createOL(120, -5);
    EXPECT_EQ(lineman.position, P::OL);
    EXPECT_EQ(lineman.passBlocking, 100);
    EXPECT_EQ(lineman.runBlocking, 0);
    EXPECT_EQ(lineman.overall, 50);
}

struct MakerCase {
    P position;
    std::vector<Field> parameters; // in the maker's parameter order
    // A plain function pointer gives makers of two to six parameters one shape. The lambdas
    // convert to it because they capture nothing.
    void (*make)(Player&, const std::vector<int>&);
};

// A maker takes several ints in a row, so two swapped arguments still compile. Passing a different
// number in each place makes such a swap visible.
TEST(PlayerMakers, EachMakerSetsItsSkillsInParameterOrder)
{
    const std::vector<MakerCase> cases = {
        {P::QB,
         {&Player::passAccuracy, &Player::passPower, &Player::speed, &Player::breakTackle,
          &Player::carrying},
         [](Player& p, const std::vector<int>& v) { p.createQB(v[0], v[1], v[2], v[3], v[4]); }},
        {P::HB,
         {&Player::speed, &Player::breakTackle, &Player::passBlocking, &Player::catching,
          &Player::carrying},
         [](Player& p, const std::vector<int>& v) { p.createHB(v[0], v[1], v[2], v[3], v[4]); }},
        {P::WR,
         {&Player::catching, &Player::routeRunning, &Player::speed, &Player::breakTackle,
          &Player::carrying},
         [](Player& p, const std::vector<int>& v) { p.createWR(v[0], v[1], v[2], v[3], v[4]); }},
        {P::TE,
         {&Player::catching, &Player::routeRunning, &Player::speed, &Player::breakTackle,
          &Player::runBlocking, &Player::carrying},
         [](Player& p, const std::vector<int>& v) {
             p.createTE(v[0], v[1], v[2], v[3], v[4], v[5]);
         }},
        {P::OL, {&Player::passBlocking, &Player::runBlocking},
         [](Player& p, const std::vector<int>& v) { p.createOL(v[0], v[1]); }},
        {P::DL, {&Player::passRush, &Player::runStop, &Player::tackling, &Player::hitPower},
         [](Player& p, const std::vector<int>& v) { p.createDL(v[0], v[1], v[2], v[3]); }},
        {P::LB,
         {&Player::coverage, &Player::speed, &Player::runStop, &Player::tackling,
          &Player::hitPower},
         [](Player& p, const std::vector<int>& v) { p.createLB(v[0], v[1], v[2], v[3], v[4]); }},
        {P::CB, {&Player::coverage, &Player::speed, &Player::tackling, &Player::hitPower},
         [](Player& p, const std::vector<int>& v) { p.createCB(v[0], v[1], v[2], v[3]); }},
        {P::S, {&Player::coverage, &Player::speed, &Player::tackling, &Player::hitPower},
         [](Player& p, const std::vector<int>& v) { p.createS(v[0], v[1], v[2], v[3]); }},
        {P::K, {&Player::kickPower, &Player::kickAccuracy},
         [](Player& p, const std::vector<int>& v) { p.createK(v[0], v[1]); }},
        {P::P, {&Player::kickPower, &Player::kickAccuracy},
         [](Player& p, const std::vector<int>& v) { p.createP(v[0], v[1]); }},
    };
    // 91, 92, ... lie outside the 40..64 of randomizeStats, so each shows where it went.
    const std::vector<int> values = {91, 92, 93, 94, 95, 96};
    // The values also stay below 100, so clamping cannot change them, and there must be at least
    // as many as the longest maker takes, six for TE.
    for (const auto& c : cases) {
        const std::string code = PlayerHelper::positionString(c.position);
        Player player;
        c.make(player, values);
        EXPECT_EQ(player.position, c.position) << code;
        for (std::size_t k = 0; k < c.parameters.size(); ++k)
            EXPECT_EQ(player.*c.parameters[k], values[k]) << code << " parameter " << k;
        for (int index = 0; index < Player::SKILL_COUNT; ++index) {
            const int skill = player.getSkill(index);
            // A skill below 90 was not set from the arguments, so it has to come from the random
            // fill, which the maker must run before writing its own skills.
            if (skill < 90) {
                EXPECT_GE(skill, 40) << code << " skill " << index;
                EXPECT_LE(skill, 64) << code << " skill " << index;
            }
        }
        // Holds only if the maker works out overall after its last skill is written.
        EXPECT_EQ(player.overall, player.getOverall(code)) << code;
    }
}

TEST(PlayerMakers, RandomizeStatsDrawsPotentialSkillsThenDurability)
{
    Rand::seed(77);
    // The potential is the first draw. Leaving it out or moving it would shift all the draws that
    // follow.
    const int potential = Grade::randomStat("C");
    std::vector<int> draws;
    // The upper bound is exclusive, so rand(40, 65) gives 40 to 64.
    for (int k = 0; k < 16; ++k)
        draws.push_back(Rand::rand(40, 65));
    const int durability = Rand::rand(50, 85);

    Rand::seed(77);
    Player player;
    player.randomizeStats();
    EXPECT_EQ(player.progression, potential);
    // These bounds are fixed numbers, so a change in what grade C means fails here even though the
    // draw above would still agree.
    EXPECT_GE(player.progression, 73);
    EXPECT_LE(player.progression, 76);
    // Draw order: the file order with carrying and hit power moved to the end.
    const std::vector<Field> order = {
        &Player::passPower,    &Player::passAccuracy, &Player::speed,        &Player::breakTackle,
        &Player::passBlocking, &Player::runBlocking,  &Player::routeRunning, &Player::catching,
        &Player::passRush,     &Player::runStop,      &Player::tackling,     &Player::coverage,
        &Player::kickAccuracy, &Player::kickPower,    &Player::carrying,     &Player::hitPower};
    // In this order kickAccuracy is drawn ahead of kickPower; swapping the two gives each the
    // other's number.
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(player.*order[k], draws[k]) << "draw " << k;
    EXPECT_EQ(player.injury, durability);
}

// The gain the rules give for a drawn base gain c (and, for a secondary skill, factor f).
int expectedGain(int c, bool season)
{
    // A base of 4 gives 1.6 in season, rounded to 2, and 3.2 in the offseason, raised to 4. A base
    // of 1 gives 0.4 and so no gain in season, but 0.8 and so 1 in the offseason. The factor of a
    // secondary skill is already inside c when the caller passes it.
    const float scaled = static_cast<float>(c) * (season ? 0.4f : 0.8f);
    return static_cast<int>(season ? std::nearbyint(scaled) : std::ceil(scaled));
}

TEST(PlayerProgression, OffseasonGainIsTheCeilingOfTheSinglePrecisionProduct)
{
    // 5 x 0.8 in single precision is exactly 4 (in double it is a hair above, giving 5).
    Player star;
    // Potential 95 falls in the top band, whose base gain is drawn with randInt(4, 9), the same
    // call the loop uses to look for a 5.
    star.progression = 95;
    int seen = 0;
    for (std::uint64_t seed = 1; seed < 400 && seen < 5; ++seed) {
        Rand::seed(seed);
        // Only seeds whose first draw is 5 are of use. Seeding again below makes the player draw
        // that same 5.
        if (Rand::randInt(4, 9) != 5)
            continue;
        ++seen;
        Rand::seed(seed);
        EXPECT_EQ(star.statProgression(50, true, false), 4) << "seed " << seed;
    }
    // Guards against a loop that found no fitting seed and so checked nothing.
    EXPECT_EQ(seen, 5);
}

TEST(PlayerProgression, GainFollowsPotentialBandsAndTheDrawOrder)
{
    struct Band {
        int potential;
        int low;
        // Exclusive, as randInt() leaves out its upper bound: a band of 4 and 9 draws 4 to 8.
        int high;
    };
    // Each band appears with its highest and lowest potential, so a limit that is off by one
    // shows, such as 94 treated like 95.
    const std::vector<Band> bands = {{100, 4, 9}, {95, 4, 9}, {94, 4, 7}, {90, 4, 7},
                                     {89, 3, 5},  {80, 3, 5}, {79, 3, 4}, {70, 3, 4},
                                     {69, 2, 4},  {60, 2, 4}, {59, 2, 3}, {50, 2, 3},
                                     {49, 1, 3},  {0, 1, 3}};
    for (const Band& band : bands) {
        Player player;
        player.progression = band.potential;
        for (bool faster : {true, false}) {
            for (bool season : {true, false}) {
                for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                    Rand::seed(seed);
                    int c = Rand::randInt(band.low, band.high);
                    // The factor is a second draw, taken after the base gain and only for a slower
                    // skill. The product is rounded up before the season scaling: 7 x 0.5 = 3.5
                    // becomes 4, which then gives 2 in season.
                    if (!faster)
                        c = static_cast<int>(std::ceil(Rand::randF(0.25f, 0.75f) *
                                                       static_cast<float>(c)));
                    const int expected = expectedGain(c, season);
                    Rand::seed(seed);
                    // Starting at 60 keeps the cap of 99 out of play, since the largest gain here
                    // is 7.
                    EXPECT_EQ(player.statProgression(60, faster, season), expected)
                        << "potential " << band.potential << " faster " << faster
                        << " season " << season << " seed " << seed;
                }
            }
        }
    }
}

TEST(PlayerProgression, GainRangesOfAStarAndAWalkOn)
{
    const auto gains = [](int potential, bool season) {
        Player player;
        player.progression = potential;
        std::set<int> seen;
        for (int k = 0; k < 500; ++k)
            seen.insert(player.statProgression(50, true, season));
        return seen;
    };
    // A base of 4 to 8 times 0.4 runs from 1.6 to 3.2, which rounds to 2 or 3. Times 0.8 and
    // rounded up, the same bases give 4 to 7.
    EXPECT_EQ(gains(95, true), (std::set<int>{2, 3}));
    EXPECT_EQ(gains(95, false), (std::set<int>{4, 5, 6, 7}));
    // The lowest band draws 1 or 2, so a season step can leave even a primary skill unchanged.
    EXPECT_EQ(gains(40, true), (std::set<int>{0, 1}));
    EXPECT_EQ(gains(40, false), (std::set<int>{1, 2}));
}

TEST(PlayerProgression, SkillsStopAt99)
{
    Player player;
    player.progression = 100;
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(player.statProgression(99, true, false), 0);
        // At this potential the smallest offseason gain is 4, so the cap cuts each draw down to
        // the 2 points left.
        EXPECT_EQ(player.statProgression(97, true, false), 2);
    }
    // A 100 read from a file comes down to 99, in either step.
    for (bool season : {true, false}) {
        Player kicker;
        kicker.kickPower = 100;
        const StatProgression change = kicker.progressStat(14, true, season);
        EXPECT_EQ(change.category, 14);
        EXPECT_EQ(change.change, -1);
        EXPECT_EQ(kicker.kickPower, 99);
    }
}

TEST(PlayerProgression, CategoriesOutsideTheSkillsChangeNothingAndDrawNothing)
{
    // 16 is the slot of the overall in a progression result, so it must not be taken for a skill.
    for (int category : {16, -1, 17, -2}) {
        Rand::seed(5);
        const int next = Rand::rand(0, 1 << 30);
        Rand::seed(5);
        Player player;
        const StatProgression change = player.progressStat(category, true, true);
        EXPECT_EQ(change.category, category);
        EXPECT_EQ(change.change, 0);
        EXPECT_EQ(player.progression, 60);
        EXPECT_EQ(player.overall, 35);
        // The next number equals the one drawn right after seeding, so progressStat() drew nothing
        // in between. The wide range makes a chance match unlikely.
        EXPECT_EQ(Rand::rand(0, 1 << 30), next) << category;
    }
}

// Replays a progression step by hand: skills in index order, the given ones at full rate.
void expectStepMatches(Player player, const std::set<int>& primary, bool season)
{
    // Copied before the step, because calculateProgression() changes the player it runs on. The
    // player itself comes in by value, so the caller's stays as it was.
    Player replay = player;
    Rand::seed(31);
    const Progression progress = player.calculateProgression(season);
    Rand::seed(31);
    const int before = replay.overall;
    // Sixteen skills plus the overall. The assertion ends the helper here, before the indexing
    // below could run past the end.
    ASSERT_EQ(progress.stats.size(), 17u);
    EXPECT_EQ(progress.player, player.uid);
    for (int index = 0; index < Player::SKILL_COUNT; ++index) {
        const StatProgression expected =
            replay.progressStat(index, primary.count(index) > 0, season);
        EXPECT_EQ(progress.stats[static_cast<std::size_t>(index)].category, index);
        EXPECT_EQ(progress.stats[static_cast<std::size_t>(index)].change, expected.change)
            << "skill " << index;
        EXPECT_EQ(player.getSkill(index), replay.getSkill(index)) << "skill " << index;
    }
    // Stores the new overall in the replay, which the comparisons below read.
    replay.getOverall();
    EXPECT_EQ(progress.stats[16].category, 16);
    EXPECT_EQ(progress.stats[16].change, replay.overall - before);
    EXPECT_EQ(player.overall, replay.overall);
    EXPECT_EQ(PlayerHelper::getStatChange("OVR", progress), replay.overall - before);
}

TEST(PlayerProgression, PrimarySkillsOfThePositionProgressAtTheFullRate)
{
    struct Case {
        P position;
        std::set<int> primary; // skill indexes
    };
    // Read against the skill order in rated(), each set holds the skills that the position's maker
    // takes. ATH and RET have none, so all their skills move at the slower rate.
    const std::vector<Case> cases = {
        {P::QB, {0, 1, 2, 3, 4}},   {P::HB, {2, 3, 5, 8, 4}},  {P::WR, {8, 7, 2, 3, 4}},
        {P::TE, {6, 8, 7, 2, 3, 4}}, {P::OL, {5, 6}},          {P::DL, {9, 10, 11, 13}},
        {P::LB, {12, 2, 10, 11, 13}}, {P::CB, {12, 2, 11, 13}}, {P::S, {12, 2, 11, 13}},
        {P::K, {14, 15}},           {P::P, {14, 15}},          {P::ATH, {}},
        {P::RET, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PlayerHelper::positionString(c.position));
        Player player;
        player.setUID("Prog01");
        player.progression = 85;
        // Also brings overall up to date, so the overall change in the result measures the step
        // alone and not a stale starting value.
        player.changePosition(c.position);
        for (bool season : {true, false})
            expectStepMatches(player, c.primary, season);
    }
}

} // namespace
} // namespace gd
