// The injury row's texts: the penalties in single precision (a double product would give
// 62 for 0.9 x 70), the weeks, and an injury index outside the table.

#include "league/Player.h"
#include "screens/InjuryTexts.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// The tests build a player and a one-entry injury table by hand, without a dynasty or a screen,
// and pass them to the functions that look up an injury and write its texts. Both penalty factors
// are 0.9, which makes the rounding visible.
InjuryManager::Injury sprainedAnkle()
{
    InjuryManager::Injury injury;
    injury.name = "Sprained Ankle";
    injury.injuryPenalty = 0.9f;
    injury.skillPenalty = 0.9f;
    return injury;
}

// 0.9f lies slightly below 0.9. Times 70 it rounds to exactly 63 in single precision, while the
// unrounded product stays just under 63 and would be cut to 62.
TEST(InjuryTexts, PenaltiesAreSinglePrecisionProductsTruncated)
{
    Player player;
    player.overall = 70;
    player.injury = 85;
    player.injuryLength = 2;
    const InjuryManager::Injury injury = sprainedAnkle();
    const InjuryPenalty penalty = injuryPenalty(player, injury);
    EXPECT_EQ(penalty.skill, 76);
    EXPECT_EQ(penalty.overall, 63);

    const InjuryTexts texts = injuryTexts(player, &injury);
    EXPECT_EQ(texts.info, "Sprained Ankle: 2 Weeks");
    EXPECT_EQ(texts.skill, "Injury Skill: <color='red'>76 (-9)</color>");
    EXPECT_EQ(texts.overall, "Injury Overall: <color='red'>63 (-7)</color>");

    player.injuryLength = 1;
    EXPECT_EQ(injuryTexts(player, &injury).info, "Sprained Ankle: 1 Week");
}

TEST(InjuryTexts, AnIndexOutsideTheTableHasNoName)
{
    InjuryManager injuries;
    injuries.injuries.push_back(sprainedAnkle());
    Player player;
    player.injuryLength = 3;
    // The table has one entry, so 1 is the first index past its end.
    for (const int type : {-1, 1, 99}) {
        player.injuryType = type;
        EXPECT_EQ(injuryOf(injuries, player), nullptr) << type;
    }
    player.injuryType = 0;
    // The addresses are compared: the result points into the table and isn't a copy.
    EXPECT_EQ(injuryOf(injuries, player), &injuries.injuries[0]);

    const InjuryTexts texts = injuryTexts(player, nullptr);
    EXPECT_EQ(texts.info, "Injury: 3 Weeks");
    EXPECT_EQ(texts.skill, "Injury Skill:");
    EXPECT_EQ(texts.overall, "Injury Overall:");
}

} // namespace
} // namespace gd
