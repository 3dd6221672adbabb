// Light and dark themes: labelled nodes follow the active variant live.

#include "PlatformTestSupport.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Themes.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// Loads a small theme, builds nodes that carry its labels and follows their colours through a
// switch of variant. A labelled component shows the active variant's colour for its label and
// falls back to the layout's colour when the variant has none. The two variants are uneven on
// purpose: Light lacks Label and Dark lacks Row2, so one node gains a theme colour in the switch
// while another loses it. The remaining tests cover the lists, failed loads and the shipped
// themes.
constexpr std::string_view kThemes =
    "# row colours\n"
    "theme Theme\n"
    "  variant Light\n"
    "    Row1 #FFFFFF\n"
    "    Row2 #EEEEEE\n"
    "    RowHighlight #FDE68A\n"
    "  variant Dark\n"
    "    Row1 #1F2937\n"
    "    Label #F9FAFB\n";

// The layout colours differ from the theme's, so a check can tell which source won. Row1 carries
// two components with different labels, which must be resolved separately.
constexpr std::string_view kRows =
    "Table\n"
    "  Row1 [Image theme=Row1 color=#123456] [Text text=QB theme=Label color=#000000]\n"
    "  Row2 [Image theme=Row2 color=#654321]\n"
    "  Plain [Image color=#ABCDEF]\n";

// Takes well-formed colours only, because the optional is dereferenced without a check.
Color hex(std::string_view text)
{
    return *Color::parse(text);
}

TEST(Themes, ASwitchRecoloursLabelledNodesAndLeavesTheOthers)
{
    World world{test::testAssets()};
    ASSERT_TRUE(world.themes().loadText(kThemes, "themes.txt"));
    ASSERT_TRUE(world.buildLayoutText(kRows, "Rows.layout", nullptr));
    Image* row1 = world.find("Row1")->getComponent<Image>();
    Text* label = world.find("Row1")->getComponent<Text>();
    Image* row2 = world.find("Row2")->getComponent<Image>();
    Image* plain = world.find("Plain")->getComponent<Image>();

    EXPECT_EQ(world.themes().activeVariant("Theme"), "Light") << "the first variant starts active";
    EXPECT_EQ(row1->color(), hex("#FFFFFF"));
    EXPECT_EQ(row2->color(), hex("#EEEEEE"));
    EXPECT_EQ(label->color(), hex("#000000")) << "Light has no Label: the layout's colour";

    std::vector<std::string> changes;
    // Added after loading and building, so the list holds nothing but changes made by the activate
    // calls below.
    world.themes().changed().add([&](const std::string& theme) { changes.push_back(theme); });
    ASSERT_TRUE(world.themes().activate("Theme", "Dark"));
    EXPECT_EQ(row1->color(), hex("#1F2937"));
    EXPECT_EQ(label->color(), hex("#F9FAFB"));
    EXPECT_EQ(row2->color(), hex("#654321")) << "Dark lacks Row2: back to the layout's colour";
    EXPECT_EQ(plain->color(), hex("#ABCDEF"));
    // The layout's colour is kept beside the shown one; without it the fallback for Row2 would
    // have nothing to return to.
    EXPECT_EQ(row1->ownColor(), hex("#123456"));

    ASSERT_TRUE(world.themes().activate("Theme", "Dark"));
    // Two successful calls leave one entry, as the second finds Dark already active.
    EXPECT_EQ(changes, (std::vector<std::string>{"Theme"})) << "activating the active variant is no change";
}

TEST(Themes, TheFacilityListsLabelsAndVariants)
{
    Themes themes;
    ASSERT_TRUE(themes.loadText(kThemes, "themes.txt"));
    EXPECT_EQ(themes.variants("Theme"), (std::vector<std::string>{"Light", "Dark"}));
    // Labels are merged over the variants in order of first appearance: three from Light, then
    // Label from Dark. Row1 is in both but listed once.
    EXPECT_EQ(themes.labels("Theme"), (std::vector<std::string>{"Row1", "Row2", "RowHighlight", "Label"}));
    EXPECT_EQ(themes.color("RowHighlight"), hex("#FDE68A"));
    // An unknown label and an unknown theme both give an empty optional, and neither falls back to
    // another theme.
    EXPECT_FALSE(themes.color("Theme", "Background"));
    EXPECT_FALSE(themes.color("Other", "Row1"));
    LogCapture capture;
    EXPECT_FALSE(themes.activate("Theme", "Sepia"));
    EXPECT_EQ(themes.activeVariant("Theme"), "Light");
    EXPECT_TRUE(capture.contains("themes: no variant 'Sepia' in theme 'Theme'"));
}

TEST(Themes, ABadThemeFileChangesNothing)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // The messages name the file and the line, counted from 1. In the first case two good lines
    // come before the bad one, so nothing may be applied until the whole text has been read.
    for (const Case& c : {
             Case{"theme Theme\n  variant Light\n    Row1 #GGGGGG\n", "themes.txt:3: bad colour '#GGGGGG' for Row1"},
             Case{"  variant Light\n", "themes.txt:1: expected 'variant NAME' indented 2 spaces under a theme"},
             Case{"theme Theme\n  Row1 #FFFFFF\n", "themes.txt:2: expected 'LABEL #RRGGBB' indented 4 spaces under a variant"},
             Case{"theme Theme\n\tvariant Light\n", "themes.txt:2: tab in a theme line (indent with 2 spaces)"},
         }) {
        Themes themes;
        // Sets a colour in the same theme and variant that some of the texts open, so a
        // half-applied load that cleared or replaced it would show.
        themes.setColor("Theme", "Light", "Row1", hex("#010203"));
        LogCapture capture;
        EXPECT_FALSE(themes.loadText(c.text, "themes.txt")) << c.text;
        EXPECT_TRUE(capture.contains(c.message)) << c.message;
        EXPECT_EQ(themes.color("Row1"), hex("#010203"));
    }
}

TEST(Themes, TheShippedThemesHaveBothVariantsWithTheRowLabels)
{
    World world; // the game's own assets
    const Themes& themes = world.themes();
    // The order matters as well as the names, since the first variant is the one that starts
    // active.
    ASSERT_EQ(themes.variants("Theme"), (std::vector<std::string>{"Light", "Dark"}));
    for (const char* label : {"Row1", "Row2", "RowHighlight", "Background", "Label"})
        EXPECT_TRUE(themes.color(label)) << label;
}

} // namespace
} // namespace pf
