/*
 * Fills the two name pools from comma-separated lines and checks what is drawn from them. Lines
 * arrive directly, from the cached default asset or from a saved file, and a load succeeds only
 * once both pools hold a name. The drawing tests reseed the shared Rand generator and replay its
 * calls, so they depend on the number and order of draws.
 */
#include "league/NameManager.h"

#include "core/DefaultManager.h"
#include "core/Rand.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

using Lines = std::vector<std::string>;

class NameManagerTest : public testing::Test {
protected:
    test::TestGame game;
    GameManager& gm = game.gm();
    NameManager& names = *gm.nameManager;
};

TEST_F(NameManagerTest, CellsFillTheTwoPools)
{
    // "Ty" has no second cell and ",Okafor" an empty first one, so each feeds one pool. Outer
    // spaces go, a third cell is ignored, and a repeated line counts twice.
    EXPECT_TRUE(names.loadNames(Lines{"John,Smith", "Ty", ",Okafor", " Luis , Vega ,extra",
                                      "John,Smith"}));
    EXPECT_EQ(names.firstNames, (Lines{"John", "Ty", "Luis", "John"}));
    EXPECT_EQ(names.lastNames, (Lines{"Smith", "Okafor", "Vega", "Smith"}));
}

TEST_F(NameManagerTest, BothPoolsMustEndUpFilled)
{
    EXPECT_FALSE(names.loadNames(Lines{}));
    EXPECT_FALSE(names.loadNames(Lines{"Ty", "Bo"}));   // first names only
    EXPECT_TRUE(names.loadNames(Lines{",Okafor"}));     // appends: now both
    EXPECT_EQ(names.firstNames.size(), 2u);
    EXPECT_EQ(names.lastNames.size(), 1u);
}

TEST_F(NameManagerTest, EmptyPoolsDrawNothing)
{
    Rand::seed(9);
    const int next = Rand::rand(0, 1 << 30);
    // The same seed again: if an empty pool used up a random number, the next one would differ.
    Rand::seed(9);
    EXPECT_EQ(names.getFirstName(), "");
    EXPECT_EQ(names.getLastName(), "");
    EXPECT_EQ(Rand::rand(0, 1 << 30), next);
}

TEST_F(NameManagerTest, DrawsAreUniformIndexesFirstNameFirst)
{
    ASSERT_TRUE(names.loadNames(Lines{"Al,Ames", "Bo,Baker", "Cy,Cole", "Di"}));
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Rand::seed(seed);
        // randInt leaves out its upper bound, so four first names give indexes 0 to 3.
        const std::string first = names.firstNames[static_cast<std::size_t>(Rand::randInt(0, 4))];
        const std::string last = names.lastNames[static_cast<std::size_t>(Rand::randInt(0, 3))];
        Rand::seed(seed);
        EXPECT_EQ(names.getFullname(), first + " " + last);
    }
}

TEST_F(NameManagerTest, DefaultAssetGoesThroughTheLineReader)
{
    // The byte order mark must go first, or the "#" would not start its line.
    gm.defaultManager->defaultNamesB = "\xEF\xBB\xBF# first,last\r\n\r\n,,,\r\n  Amari , Cole \r\nRui\r\n";
    ASSERT_TRUE(names.loadNames());
    EXPECT_EQ(names.firstNames, (Lines{"Amari", "Rui"}));
    EXPECT_EQ(names.lastNames, (Lines{"Cole"}));
}

TEST_F(NameManagerTest, MissingOrOneSidedDefaultAssetFails)
{
    pf::LogCapture log;
    EXPECT_FALSE(names.loadNames());
    EXPECT_TRUE(log.contains("Default names asset is missing"));
    gm.defaultManager->defaultNamesB = "Ty\nBo\n";
    EXPECT_FALSE(names.loadNames());
}

TEST_F(NameManagerTest, FileLoadLogsThePoolSizes)
{
    ASSERT_TRUE(gm.fileManager->saveFile("names.txt", Lines{"Al,Ames", "Bo", ",Cole"}));
    pf::LogCapture log;
    EXPECT_TRUE(names.loadNames(std::string("names.txt")));
    EXPECT_EQ(log.lines(), Lines{"2_2"});
}

} // namespace
} // namespace gd
