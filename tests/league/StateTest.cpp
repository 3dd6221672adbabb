/*
 * Checks the state table that StateManager::loadStates builds and the lookups that read it: tiers,
 * neighbours, distances, random draws, cities and thumbnails. The table itself does not depend on
 * the cities asset, which a test supplies as text through the default manager before it loads.
 * Distances come from a search over the neighbour rows, and proximity turns a distance into a
 * grade. Random states and cities draw on the shared Rand generator, so a test that needs a
 * certain roll has to seed it first.
 */
#include "core/DefaultManager.h"
#include "core/Rand.h"
#include "league/State.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

// Google Test builds a new fixture for every test, so the state table and the edits made to its
// managers do not carry over to the next one.
class StateTest : public testing::Test {
protected:
    // Builds the map with the given cities asset text (or none).
    bool loadStates(const char* cities)
    {
        if (cities) {
            gm().defaultManager->defaultStatesB = std::string(cities);
        } else {
            gm().defaultManager->defaultStatesB.reset();
        }
        pf::LogCapture quiet; // the test scene has no state thumbnails
        return states().loadStates();
    }

    GameManager& gm() { return game.gm(); }
    StateManager& states() { return *gm().stateManager; }

    test::TestGame game;
};

TEST_F(StateTest, TableHas51StatesInTableOrder)
{
    loadStates("");
    ASSERT_EQ(states().statesList.size(), 51u);
    ASSERT_EQ(states().states.size(), 51u);
    EXPECT_EQ(states().statesList.front(), "WA");
    EXPECT_EQ(states().statesList[11], "TX");
    EXPECT_EQ(states().statesList.back(), "AK");
    const State* dc = states().getState("DC");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->name, "D.C.");
    EXPECT_EQ(dc->recruiting, 2);
    // An unknown abbreviation gives a null pointer, so the result has to be tested before it is
    // read.
    EXPECT_EQ(states().getState("ZZ"), nullptr);
    EXPECT_EQ(states().getState(""), nullptr);
}

TEST_F(StateTest, TierListsHoldTheirStatesInTableOrder)
{
    loadStates("");
    // Pairs of tier and number of states. 4 + 6 + 10 + 17 + 14 = 51, so the five lists together
    // hold as many names as the table.
    const std::pair<int, std::size_t> counts[] = {{5, 4}, {4, 6}, {3, 10}, {2, 17}, {1, 14}};
    for (const auto& [tier, count] : counts) {
        EXPECT_EQ(states().statesByStars.at(tier).size(), count) << "tier " << tier;
    }
    EXPECT_EQ(states().statesByStars.at(5), (std::vector<std::string>{"CA", "TX", "GA", "FL"}));
    EXPECT_EQ(states().statesByStars.at(4),
              (std::vector<std::string>{"LA", "AL", "NC", "OH", "WV", "VA"}));
    EXPECT_EQ(states().statesByStars.at(1).back(), "AK");
}

TEST_F(StateTest, NeighbourRowsKeepTheirDistances)
{
    loadStates("");
    const State* hawaii = states().getState("HI");
    ASSERT_NE(hawaii, nullptr);
    ASSERT_EQ(hawaii->adjacentStates.size(), 2u);
    EXPECT_EQ(hawaii->adjacentStates[0].state, "AK");
    // A row's distance is a cost, not a count of steps: Hawaii reaches Alaska in one step of cost
    // 2, while Missouri's first neighbour costs 1.
    EXPECT_EQ(hawaii->adjacentStates[0].distance, 2);
    EXPECT_EQ(hawaii->adjacentStates[1].state, "CA");
    const State* missouri = states().getState("MO");
    ASSERT_NE(missouri, nullptr);
    EXPECT_EQ(missouri->adjacentStates.size(), 8u);
    EXPECT_EQ(missouri->adjacentStates[0].distance, 1);
}

TEST_F(StateTest, ShortestDistancesFollowTheOneWaySteps)
{
    loadStates("");
    struct Case {
        const char* start;
        const char* goal;
        int distance;
        int grade;
    };
    // A step leads from a state to one that its own row lists, so a route may cost more one way
    // than back: Colorado to Oklahoma is 1, the return a detour of 2. The grade falls as the
    // distance grows: 0 gives 100, 1 gives 95, 2 gives 85, 3 gives 75 and 11 gives 55.
    const Case cases[] = {
        {"TX", "TX", 0, 100}, {"TX", "CA", 3, 75}, // through NM and AZ
        {"CO", "OK", 1, 95},  {"OK", "CO", 2, 85}, // Oklahoma does not list Colorado
        {"SC", "GA", 1, 95},  {"GA", "SC", 2, 85}, {"DE", "NJ", 1, 95}, {"NJ", "DE", 2, 85},
        {"WA", "AK", 1, 95},  {"HI", "AK", 2, 85}, {"HI", "CA", 2, 85}, {"ME", "HI", 11, 55},
        {"TX", "LA", 1, 95},  {"TX", "MS", 2, 85},
        {"VT", "ZZ", 11, 55}, // an unknown goal gives the farthest state's distance
    };
    for (const Case& c : cases) {
        EXPECT_EQ(states().getDistance(c.start, c.goal), c.distance) << c.start << "-" << c.goal;
        EXPECT_EQ(states().proximity(c.start, c.goal), c.grade) << c.start << "-" << c.goal;
    }
}

TEST_F(StateTest, ProximityBandsForFourToSevenSteps)
{
    loadStates("");
    // Walk outward from Florida and check each distance lands in its grade band.
    for (const std::string& goal : states().statesList) {
        const int distance = states().getDistance("FL", goal);
        // The grade stays at 65 from 4 to 6 and drops to 55 from 7 on. The distance comes from
        // getDistance itself, so this checks the mapping to grades, not the route.
        const int expected = distance == 0   ? 100
                             : distance == 1 ? 95
                             : distance == 2 ? 85
                             : distance == 3 ? 75
                             : distance <= 6 ? 65
                                             : 55;
        EXPECT_EQ(states().proximity("FL", goal), expected) << goal << " at " << distance;
    }
}

TEST_F(StateTest, EveryStateReachesEveryOther)
{
    loadStates("");
    // With an unknown goal the search takes every reachable state, so its result is the
    // largest finite distance; no real goal may be farther.
    for (const std::string& start : states().statesList) {
        const int farthest = states().getDistance(start, "??");
        for (const std::string& goal : states().statesList) {
            if (goal != start) {
                const int distance = states().getDistance(start, goal);
                EXPECT_GT(distance, 0) << start << "-" << goal;
                EXPECT_LE(distance, farthest) << start << "-" << goal;
            }
        }
    }
}

TEST_F(StateTest, PipelineNeedsMorePlayersFromRicherStates)
{
    loadStates("");
    // The minimum grows with the tier: LA stands in the tier 4 list and needs 7 players, CA in
    // tier 5 needs 9. An unknown state gives 0.
    const std::pair<const char*, int> cases[] = {
        {"ID", 2}, {"WA", 4}, {"AZ", 5}, {"LA", 7}, {"CA", 9}, {"ZZ", 0}};
    for (const auto& [state, players] : cases) {
        EXPECT_EQ(states().pipelineMin(state), players) << state;
    }
}

// A seed whose first Rand::rand(0, 100) is `roll`.
std::uint64_t seedRolling(int roll)
{
    // The loop has no upper limit and ends on a match alone, so the roll must be a value that
    // Rand::rand(0, 100) can give. On return the generator has already spent that draw.
    for (std::uint64_t seed = 1;; ++seed) {
        Rand::seed(seed);
        if (Rand::rand(0, 100) == roll) {
            return seed;
        }
    }
}

TEST_F(StateTest, RandomHomeStateTierFollowsTheRoll)
{
    loadStates("");
    // The rolls are the edges of the bands: 60 and up gives tier 5, 30 to 59 tier 4, 15 to 29 tier
    // 3, 5 to 14 tier 2 and 0 to 4 tier 1.
    const std::pair<int, int> cases[] = {{99, 5}, {60, 5}, {59, 4}, {30, 4}, {29, 3}, {15, 3},
                                         {14, 2}, {5, 2},  {4, 1},  {0, 1}};
    for (const auto& [roll, tier] : cases) {
        // Seeding again brings the wanted roll back as the next draw; getRandomState has to use it
        // as its first for the tier to match.
        Rand::seed(seedRolling(roll));
        const std::string state = states().getRandomState();
        const State* drawn = states().getState(state);
        ASSERT_NE(drawn, nullptr) << roll;
        EXPECT_EQ(drawn->recruiting, tier) << "roll " << roll << " gave " << state;
    }
}

TEST_F(StateTest, RandomHomeStatesCoverEveryTier)
{
    loadStates("");
    std::set<int> tiers;
    // Tier 1 has the narrowest band, the rolls 0 to 4, so it takes several hundred draws to make a
    // miss most unlikely.
    for (int draw = 0; draw < 500; ++draw) {
        tiers.insert(states().getState(states().getRandomState())->recruiting);
    }
    EXPECT_EQ(tiers, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(StateTest, CitiesComeFromTheStatesAsset)
{
    // City and state are the first two fields, trimmed of spaces, and what follows is ignored, so
    // the third row gives TX plain "Dallas". A row without a comma, with empty fields or with an
    // unknown state adds no city and does not fail the load.
    ASSERT_TRUE(loadStates("# city,state\n"
                           "Austin,TX\n"
                           "  Dallas , TX , founded 1841\n"
                           "Springfield,ZZ\n"
                           "NoCommaHere\n"
                           ",,,\n"
                           "\n"
                           "Boise,ID\n"));
    EXPECT_EQ(states().getState("TX")->cities, (std::vector<std::string>{"Austin", "Dallas"}));
    EXPECT_EQ(states().getState("ID")->cities, (std::vector<std::string>{"Boise"}));
    std::set<std::string> drawn;
    for (int draw = 0; draw < 50; ++draw) {
        drawn.insert(states().getRandomCity("TX"));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Austin", "Dallas"}));
    EXPECT_EQ(states().getRandomCity("ID"), "Boise");
}

TEST_F(StateTest, NoCityGivesNowhere)
{
    loadStates("Austin,TX\n");
    EXPECT_EQ(states().getRandomCity("ZZ"), "Nowhere");
    EXPECT_EQ(states().getRandomCity(""), "Nowhere");
    // A state of the table that the asset gave no city.
    EXPECT_EQ(states().getRandomCity("WA"), "Nowhere");
    EXPECT_EQ(states().getState("WA")->getRandomCity(), "Nowhere");
}

TEST_F(StateTest, ReloadingRebuildsTheCitiesFromScratch)
{
    loadStates("Austin,TX\n");
    // The second load rebuilds rather than appends: 51 names, not 102, and four states in tier 5,
    // not eight.
    loadStates("Houston,TX\n");
    EXPECT_EQ(states().getState("TX")->cities, (std::vector<std::string>{"Houston"}));
    EXPECT_EQ(states().statesList.size(), 51u);
    EXPECT_EQ(states().statesByStars.at(5).size(), 4u);
}

TEST_F(StateTest, MissingAssetStillBuildsTheTable)
{
    // The manager is called directly because the fixture's loadStates keeps its log capture to
    // itself, and the message has to be checked here.
    gm().defaultManager->defaultStatesB.reset();
    pf::LogCapture log;
    EXPECT_FALSE(states().loadStates());
    EXPECT_TRUE(log.contains("default states"));
    EXPECT_EQ(states().statesList.size(), 51u);
    EXPECT_EQ(states().getRandomCity("TX"), "Nowhere");
}

TEST_F(StateTest, EveryStateHasABadgeOfItsOwnOutline)
{
    loadStates("");
    std::set<std::string> pictures;
    for (const std::string& abbreviation : states().statesList) {
        const State* state = states().getState(abbreviation);
        const pf::Node* badge = state->thumbnail.get();
        ASSERT_NE(badge, nullptr) << abbreviation;
        EXPECT_EQ(badge->name(), abbreviation);
        const pf::Node* image = badge->child("Image");
        ASSERT_NE(image, nullptr) << abbreviation;
        const pf::Image* picture = image->getComponent<pf::Image>();
        ASSERT_NE(picture, nullptr) << abbreviation;
        EXPECT_TRUE(game.world.vectors().has(picture->sprite())) << abbreviation << ": " << picture->sprite();
        pictures.insert(picture->sprite());
    }
    EXPECT_EQ(pictures.size(), 51u) << "no two states share an outline";
    EXPECT_EQ(game.world.find("TX"), nullptr) << "the badges wait hidden until a card copies one";
}

TEST_F(StateTest, MissingThumbnailsAreLoggedOnceWithTheirCount)
{
    // A scene without the shipped badges.
    game.world.destroy(*states().node().child("Thumbnails"));
    // List and flag go together with the node: the list would still hold handles to the old
    // badges, and initiated has to be false for loadStates to pick up thumbnails again.
    states().stateThumbnails.clear();
    states().initiated = false;
    gm().defaultManager->defaultStatesB = std::string();
    pf::LogCapture log;
    states().loadStates();
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("thumbnail") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.contains("51 of the 51 states have no thumbnail"));
    EXPECT_FALSE(states().getState("TX")->thumbnail);
}

TEST_F(StateTest, ThumbnailsAreMatchedByObjectName)
{
    pf::Node& texas = game.world.createNode("TX");
    // With one handle in the list, TX finds its node and 51 - 1 = 50 states are reported without.
    // The scene's own badges do not fill the gap, as OK stays empty.
    states().stateThumbnails = {pf::Handle<pf::Node>(&texas)};
    states().initiated = false; // pick the thumbnails up as a fresh start would
    pf::LogCapture log;
    gm().defaultManager->defaultStatesB = std::string();
    states().loadStates();
    EXPECT_EQ(states().getState("TX")->thumbnail.get(), &texas);
    EXPECT_FALSE(states().getState("OK")->thumbnail);
    EXPECT_TRUE(log.contains("50 of the 51 states have no thumbnail"));
}

} // namespace
} // namespace gd
