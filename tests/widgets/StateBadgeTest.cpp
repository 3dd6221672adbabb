// Home-state badges on cards: the copy of a state's outline takes the look of the holder's
// sample, also after the holder was emptied, and a state with no badge changes nothing.

#include "league/State.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "support/TestGame.h"
#include "widgets/StateBadge.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(StateBadge, CopiesTakeTheSamplesLookAndAMissingBadgeChangesNothing)
{
    test::TestGame game;
    pf::World& world = game.world;
    ASSERT_TRUE(world.buildLayoutText("Badges\n"
                                      "  Kept active=false\n"
                                      "    TX\n"
                                      "      Image [Image sprite=state/TX theme=StateBadge color=#2563EB]\n"
                                      "Holder\n"
                                      "  Sample\n"
                                      "    Image [Image color=#123456]\n",
                                      "Badges.layout", nullptr));
    pf::Node& holder = *world.find("Holder");
    const State texas("Texas", "TX", 5, world.find("Badges")->find("Kept/TX"), {});
    const State noBadge("Nowhere", "NW", 1, pf::Handle<pf::Node>(), {});

    StateBadge badge;
    EXPECT_FALSE(badge.show(holder, nullptr));
    EXPECT_FALSE(badge.show(holder, &noBadge));
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.childAt(0)->name(), "Sample") << "nothing to show leaves the holder as it is";

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(badge.show(holder, &texas));
        ASSERT_EQ(holder.childCount(), 1);
        pf::Node& copy = *holder.childAt(0);
        EXPECT_EQ(copy.name(), "TX");
        EXPECT_TRUE(copy.activeSelf()) << "the kept badges are hidden, their copies are not";
        const auto& image = *copy.findComponent<pf::Image>("Image");
        EXPECT_EQ(image.ownColor(), (pf::Color{0x12, 0x34, 0x56, 255}));
        EXPECT_EQ(image.themeLabel(), "") << "the sample's look, not the kept badge's";
        EXPECT_EQ(image.sprite(), "state/TX");
        // An emptied holder has no sample left; the look noted at the first show stays.
        copy.destroy();
    }
}

} // namespace
} // namespace gd
