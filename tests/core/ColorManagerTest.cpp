/*
 * Checks how colour texts are judged and converted and which colour a rating or a star count gets,
 * with static calls and tables of cases.
 */
#include "core/ColorManager.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// A valid text is "#" and exactly six or eight hex digits in either case. The short "#FFF" form is
// refused, and a trailing blank is not trimmed.
TEST(ColorManager, ValidHexForTeamColours)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"#9E1B32", true},  {"#ffcc00", true},   {"#aBcDeF", true},
                          {"#9E1B32FF", true}, {"#FFF", false},    {"#FFFFF", false},
                          {"#FFFFFFF", false}, {"9E1B32F", false}, {"#9E1G32", false},
                          {"", false},         {"#", false},       {"#9E1B32 ", false},
                          {"##9E1B32", false}, {"#9E1B32FFF", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorManager::validHex(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(ColorManager, TeamColourTextsBecomeColoursAndJunkIsTransparent)
{
    EXPECT_EQ(ColorManager::hexToColor("#00FF00"), (pf::Color{0, 255, 0, 255}));
    // The last two digits are the alpha, 0x80 = 128; with six digits, as in the line above, it is
    // 255.
    EXPECT_EQ(ColorManager::hexToColor("#00ff0080"), (pf::Color{0, 255, 0, 128}));
    for (const char* junk : {"", "green", "#0F0", "#00FF0", "#00GG00"}) {
        EXPECT_EQ(ColorManager::hexToColor(junk), (pf::Color{0, 0, 0, 0})) << '"' << junk << '"';
    }
}

// Each value is tried both as a rating and as a star count. Ratings change band at 60 and again at
// 90, with 79 and 89 in two bands between; values below 0 or above 100 take the end bands. Stars
// differ at the top: 5 is green, but 6 and above drop back to the lowest colour.
TEST(ColorManager, RatingsAndStarsFallIntoTheFiveBands)
{
    struct Case {
        int value;
        const char* grade;
        const char* stars;
    };
    const Case cases[] = {{-5, "#FF0003", "#FF0003"},  {0, "#FF0003", "#FF0003"},  {1, "#FF0003", "#FF0003"},
                          {2, "#FF0003", "#FF6247"},   {5, "#FF0003", "#96E03C"},  {6, "#FF0003", "#FF0003"},
                          {59, "#FF0003", "#FF0003"},  {60, "#FF6247", "#FF0003"}, {79, "#FFA547", "#FF0003"},
                          {89, "#FFC047", "#FF0003"},  {90, "#96E03C", "#FF0003"}, {140, "#96E03C", "#FF0003"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorManager::getGradeColor(c.value), ColorManager::hexToColor(c.grade)) << c.value;
        EXPECT_EQ(ColorManager::getStarsColor(c.value), ColorManager::hexToColor(c.stars)) << c.value;
    }
}

} // namespace
} // namespace gd
