// Colour tags in labels: the streak marks and the injury rows.

#include "PlatformTestSupport.h"

#include "platform/RichText.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// Checks how text with colour tags is split into runs, each a piece of text with one colour.
// parseColorTags takes the base colour for untagged text from its caller, white in most of these
// cases, and a Text component passes its own. Colour names and hex values are then read on their
// own through parseHtmlColor.
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
// The name "green" means half-bright green, 128; full 255 needs "#00FF00".
constexpr Color kGreen{0, 128, 0, 255};

TEST(ColorTags, AStreakParsesIntoTwoColouredRuns)
{
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Color orange{0xFF, 0xA5, 0x47, 255};
    // Quotes around the value are optional and case does not matter. Eight hex digits end with
    // alpha, so 80 gives 128. Empty text gives no runs, not one empty run.
    for (const Case& c : {
             Case{"3 <color=red>L</color>", {{"3 ", kWhite}, {"L", kRed}}},
             Case{"12 <color=green>W</color>", {{"12 ", kWhite}, {"W", kGreen}}},
             Case{"Injury Skill: <color='red'>76 (-9)</color>", {{"Injury Skill: ", kWhite}, {"76 (-9)", kRed}}},
             Case{"<color=\"#FFA547\">B+</color> grade", {{"B+", orange}, {" grade", kWhite}}},
             Case{"<COLOR=Red>x</COLOR>", {{"x", kRed}}},
             Case{"<color=#FF000080>dim</color>", {{"dim", Color{255, 0, 0, 128}}}},
             Case{"", {}},
         }) {
        EXPECT_EQ(parseColorTags(c.text, kWhite), c.runs) << c.text;
    }
}

TEST(ColorTags, TagsNestAndBadTagsStayAsText)
{
    // A closing tag returns to the colour around it: "d" is red again, not white.
    EXPECT_EQ(parseColorTags("a<color=red>b<color=green>c</color>d</color>e", kWhite),
              (std::vector<TextRun>{{"a", kWhite}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", kWhite}}));
    for (const char* text : {"<color=plaid>x</color>", "1 < 2", "</color>", "<color=red", "<b>bold</b>"})
        EXPECT_EQ(stripColorTags(text), text) << "kept as written";
    EXPECT_EQ(parseColorTags("<color=red>open", kWhite), (std::vector<TextRun>{{"open", kRed}}))
        << "an unclosed tag colours to the end";
}

TEST(ColorTags, ALabelDrawsItsTagsOverItsOwnColour)
{
    World world{test::testAssets()};
    ASSERT_TRUE(world.buildLayoutText("Streak [Text text=\"3 <color=red>L</color>\" color=#111827]\n", "t", nullptr));
    Text* t = world.find("Streak")->getComponent<Text>();
    // The base colour is the label's color field, #111827, not white.
    EXPECT_EQ(t->runs(), (std::vector<TextRun>{{"3 ", Color{0x11, 0x18, 0x27, 255}}, {"L", kRed}}));
    EXPECT_EQ(t->plainText(), "3 L");
}

TEST(ColorTags, NamesAndHexBothRead)
{
    EXPECT_EQ(parseHtmlColor("green"), kGreen);
    EXPECT_EQ(parseHtmlColor("#00FF00"), (Color{0, 255, 0, 255}));
    EXPECT_EQ(parseHtmlColor("Grey"), (Color{128, 128, 128, 255}));
    // The short three-digit form is not accepted.
    EXPECT_FALSE(parseHtmlColor("#0F0"));
    EXPECT_FALSE(parseHtmlColor("chartreuse"));
}

} // namespace
} // namespace pf
