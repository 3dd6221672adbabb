// gridiron's command line: the seeded dynasty's options and the words it refuses.

#include "app/game/GameOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace gd::game {
namespace {

// An option takes its value from the next word or from behind an equals sign: "--dynasty-seed",
// "1" and "--team=CASC" go through the same parser. A switch such as --recruit takes no value, so
// the --scene right behind it is still read as an option.
TEST(GameOptions, ASeededDynastyWithItsTeamWeekAndTheme)
{
    GameOptions options;
    std::string error;
    // A value may itself begin with a dash: the word behind --week is taken as it stands, so -3
    // becomes the week and is not looked up as an option.
    const std::vector<std::string_view> words{"--dynasty-seed", "1",        "--team=CASC",  "--week", "-3",
                                              "--recruit",      "--scene",  "WidgetShowcase", "--theme", "Dark",
                                              "--screenshot",   "shot.png", "--prompt", "TeamInfo"};
    ASSERT_TRUE(parseGameOptions(words, options, error)) << error;
    EXPECT_EQ(options.dynastySeed, 1u);
    EXPECT_EQ(options.team, "CASC");
    EXPECT_EQ(options.week, -3);
    EXPECT_TRUE(options.userRecruits);
    EXPECT_EQ(options.scene, "WidgetShowcase");
    EXPECT_EQ(options.theme, "Dark");
    EXPECT_EQ(options.prompt, "TeamInfo");
    // None of the words gives a frame count, so the 3 is the parser's own number.
    EXPECT_EQ(options.frames, 3) << "a screenshot ends after a few frames";
}

// Clicks and choices share one list, which keeps the order between the two kinds: the choice typed
// between two clicks stays at index 1. Two separate lists would lose that.
TEST(GameOptions, ClicksAndChoicesRepeatInTheirOrder)
{
    GameOptions options;
    std::string error;
    const std::vector<std::string_view> words{"--click", "Overlay/Prompts/Prompts/HelpPrompt/Footer/AcceptButton",
                                              "--choose", "Canvas/Screen/Filter/PositionDropdown=11",
                                              "--click=Canvas/Screen/Players/Scroll View/Viewport/Content/Row/CutButton"};
    ASSERT_TRUE(parseGameOptions(words, options, error)) << error;
    ASSERT_EQ(options.inputs.size(), 3u);
    using Kind = ScriptedInput::Kind;
    EXPECT_EQ(options.inputs[0].kind, Kind::Click);
    EXPECT_EQ(options.inputs[0].path, "Overlay/Prompts/Prompts/HelpPrompt/Footer/AcceptButton");
    EXPECT_EQ(options.inputs[1].kind, Kind::Choose);
    // The choice is split at its equals sign: "PositionDropdown=11" ends the path before the sign
    // and gives index 11.
    EXPECT_EQ(options.inputs[1].path, "Canvas/Screen/Filter/PositionDropdown");
    EXPECT_EQ(options.inputs[1].index, 11);
    EXPECT_EQ(options.inputs[2].path, "Canvas/Screen/Players/Scroll View/Viewport/Content/Row/CutButton");
    EXPECT_EQ(options.frames, 3) << "the window stretches the run to its inputs";

    // In turn these lack the equals sign, the number behind it and the path before it; the last
    // two give a negative number and a text that is no number.
    for (std::string_view bad : {"Canvas/Filter/Dropdown", "Canvas/Filter/Dropdown=", "=3", "Canvas/D=-1", "Canvas/D=x"}) {
        GameOptions refused;
        const std::vector<std::string_view> choice{"--choose", bad};
        EXPECT_FALSE(parseGameOptions(choice, refused, error)) << bad;
        EXPECT_NE(error.find("bad choice"), std::string::npos) << error;
    }
}

// The first four rows use dynasty options without --dynasty-seed. In the others the seed option is
// there, but a value is missing, malformed, out of range or given to a switch. The week has a
// limit at both ends: 18 and -6 are refused, while -3 passes in the test above.
TEST(GameOptions, RefusedDynastyOptionsSayWhy)
{
    const struct {
        std::vector<std::string_view> words;
        std::string_view error;
    } cases[] = {
        {{"--week", "3"}, "give --dynasty-seed too"},
        {{"--team", "CASC", "--scene", "X"}, "give --dynasty-seed too"},
        {{"--recruit"}, "give --dynasty-seed too"},
        {{"--scene", "PromptShowcase", "--prompt", "Info"}, "give --dynasty-seed too"},
        {{"--dynasty-seed", "1", "--prompt"}, "option --prompt needs a value"},
        {{"--dynasty-seed", "-1"}, "bad seed '-1'"},
        {{"--dynasty-seed", "1", "--week", "18"}, "bad week '18'"},
        {{"--dynasty-seed", "1", "--week", "-6"}, "bad week '-6'"},
        {{"--dynasty-seed", "1", "--week"}, "option --week needs a value"},
        {{"--dynasty-seed", "1", "--recruit=yes"}, "option --recruit takes no value"},
    };
    for (const auto& c : cases) {
        GameOptions options;
        std::string error;
        EXPECT_FALSE(parseGameOptions(c.words, options, error)) << c.error;
        // The expected text may stand anywhere in the message, so the words around it can change
        // without failing this check.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Pictures are a mode of their own: --pictures goes with a theme and a filter but refuses a scene,
// a seed or a click. It works the other way too, as --only and the theme word "both" are refused
// without it.
TEST(GameOptions, PicturesTakeTheirFolderThemesAndAFilter)
{
    GameOptions options;
    std::string error;
    const std::vector<std::string_view> words{"--pictures", "out", "--theme", "both", "--only", "Scout*"};
    ASSERT_TRUE(parseGameOptions(words, options, error)) << error;
    EXPECT_EQ(options.pictures, "out");
    EXPECT_EQ(options.theme, "both");
    EXPECT_EQ(options.only, "Scout*");
    // A picture run has -1 here, not the 3 frames of a screenshot or of scripted input.
    EXPECT_EQ(options.frames, -1);

    const struct {
        std::vector<std::string_view> words;
        std::string_view error;
    } cases[] = {
        {{"--theme", "both"}, "give --pictures DIR too"},
        {{"--only", "Hub*"}, "give --pictures DIR too"},
        {{"--pictures", "out", "--scene", "ScoutScreen"}, "it takes only"},
        {{"--pictures", "out", "--dynasty-seed", "1"}, "it takes only"},
        {{"--pictures", "out", "--click", "AcceptButton"}, "it takes only"},
        {{"--pictures"}, "option --pictures needs a value"},
    };
    for (const auto& c : cases) {
        GameOptions refused;
        EXPECT_FALSE(parseGameOptions(c.words, refused, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
} // namespace gd::game
