// Layout files: the grammar, and bad layouts named by file and line.

#include "PlatformTestSupport.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutReader.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

using test::testAssets;

// The tests cover two stages: readLayout() turns text into a flat list of nodes with depth, line
// and settings, and buildLayoutText() turns such text into live nodes with components. The first
// tests inspect the list directly. A table of bad layouts then goes through the build stage, which
// must log one exact message with file and line and leave the world unchanged. The remaining tests
// check that good layouts give the right nodes and settings, that components wake after the tree
// is complete, and that the default asset folder is set.
TEST(LayoutReader, ReadsNamesNestingSettingsAndComments)
{
    // The sample mixes line endings on purpose: CR LF, LF alone, and a single CR after Canvas. It
    // also begins with a UTF-8 byte order mark and ends without a line break, and none of this may
    // change the nodes or the line numbers.
    const char* text =
        "\xEF\xBB\xBF# The overlay that covers every screen\r\n"
        "Overlay [OverlayUI]\r\n"
        "  Blur [Image color=#00000080] active=false   # hidden until a prompt opens\r\n"
        "\r\n"
        "  Prompts\n"
        "    \"Warn Prompt\" position=0,-12.5,0 scale=2,2,1\n"
        "      Message [Text text=\"If you exit, any \\\"unsaved\\\" progress\\nwill be lost!\" color=#FF0000]\n"
        "Canvas\r"
        "  Row#1 [Text text=a=b]";
    Layout layout;
    ASSERT_TRUE(readLayout(text, "Overlay.layout", layout));
    ASSERT_EQ(layout.nodes.size(), 7u);

    const LayoutNode& overlay = layout.nodes[0];
    EXPECT_EQ(overlay.name, "Overlay");
    EXPECT_EQ(overlay.line, 2);
    ASSERT_EQ(overlay.components.size(), 1u);
    EXPECT_EQ(overlay.components[0].type, "OverlayUI");

    const LayoutNode& blur = layout.nodes[1];
    EXPECT_EQ(blur.depth, 1);
    EXPECT_FALSE(blur.active);
    // active=false stands outside the brackets and belongs to the node, so the component has just
    // its colour.
    ASSERT_EQ(blur.components[0].settings.size(), 1u);
    EXPECT_EQ(blur.components[0].settings[0].key, "color");
    EXPECT_EQ(blur.components[0].settings[0].value, "#00000080") << "a '#' inside a token is no comment";

    // Nodes are listed in reading order: Overlay, Blur, Prompts, then this one. Comments and blank
    // lines add no entry.
    const LayoutNode& warn = layout.nodes[3];
    EXPECT_EQ(warn.name, "Warn Prompt");
    // Four spaces at 2 per level make depth 2.
    EXPECT_EQ(warn.depth, 2);
    EXPECT_EQ(warn.line, 6);
    EXPECT_EQ(warn.position, (Vec3{0, -12.5f, 0}));
    EXPECT_EQ(warn.scale, (Vec3{2, 2, 1}));

    const LayoutNode& message = layout.nodes[4];
    // Inside quotes, a backslash before a quote gives a plain quote and \n gives a real line
    // break. The comma and spaces need no escape.
    EXPECT_EQ(message.components[0].settings[0].value, "If you exit, any \"unsaved\" progress\nwill be lost!");
    EXPECT_EQ(message.components[0].settings[1].value, "#FF0000");

    EXPECT_EQ(layout.nodes[5].name, "Canvas");
    // The line above is at depth 3. A line may go back any number of levels at once, while going
    // deeper is limited to one.
    EXPECT_EQ(layout.nodes[5].depth, 0);
    // A '#' in the middle of a name does not start a comment either.
    EXPECT_EQ(layout.nodes[6].name, "Row#1");
    EXPECT_EQ(layout.nodes[6].components[0].settings[0].value, "a=b") << "split at the first '=' only";
}

TEST(LayoutReader, AnEmptyFileIsAnEmptyLayout)
{
    Layout layout;
    // A file of blank lines and comments is valid, so the result is true with no nodes and not an
    // error.
    ASSERT_TRUE(readLayout("\n# nothing yet\n\n", "Empty.layout", layout));
    EXPECT_TRUE(layout.nodes.empty());
}

// One row of the table below. The field what labels the case in failure output and is also turned
// into the test's name, so two rows must not share it.
struct BadLayout {
    const char* what;
    const char* text;
    const char* message; // expected log line
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BadLayout& c, std::ostream* out)
{
    *out << c.what;
}

// Takes one table row as its parameter, so each bad layout runs and fails as a test of its own.
class LayoutErrors : public testing::TestWithParam<BadLayout> {};

TEST_P(LayoutErrors, FailWithFileAndLineAndBuildNothing)
{
    const BadLayout& c = GetParam();
    World world(testAssets());
    Node& parent = world.createNode("Canvas");
    // Created after the parent node, so that the captured lines come from the build call alone.
    LogCapture capture;
    EXPECT_FALSE(world.buildLayoutText(c.text, "Screen.layout", &parent));
    EXPECT_EQ(parent.childCount(), 0);
    // The one root is the Canvas made above. A partly built layout would show here or as a child
    // of it.
    EXPECT_EQ(world.sceneRoots().size(), 1u);
    // Exactly one line means that the work stops at the first error instead of reporting errors
    // that follow from it.
    ASSERT_EQ(capture.lines().size(), 1u);
    // Compared as a whole, so a change of wording in the reader has to be repeated in the table.
    EXPECT_EQ(capture.lines()[0], c.message);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutReader, LayoutErrors,
    testing::Values(
        BadLayout{"odd indent", "Canvas\n   Title", "Screen.layout:2: indentation must be a multiple of 2 spaces"},
        BadLayout{"skipped level", "Canvas\n  Header\n      Title",
                  "Screen.layout:3: indented more than one level below the line above"},
        BadLayout{"indented first node", "\n  Canvas", "Screen.layout:2: the first node must not be indented"},
        BadLayout{"tab", "Canvas\n\tTitle", "Screen.layout:2: tab in indentation (indent with 2 spaces)"},
        BadLayout{"unclosed quote", "Canvas\n  Title [Text text=\"Gridiron]",
                  "Screen.layout:2: missing closing '\"'"},
        BadLayout{"bad escape", "Title [Text text=\"a\\tb\"]", "Screen.layout:1: unknown escape '\\t' in quotes"},
        BadLayout{"missing bracket", "Canvas\n  Title [Text text=Hi",
                  "Screen.layout:2: missing ']' after [Text"},
        BadLayout{"stray bracket", "Title ]", "Screen.layout:1: ']' without '['"},
        BadLayout{"nested bracket", "Title [Text [Image]]", "Screen.layout:1: '[' inside [Text]"},
        BadLayout{"empty brackets", "Title []", "Screen.layout:1: expected a component type after '['"},
        BadLayout{"bare word in brackets", "Title [Text bold]",
                  "Screen.layout:1: expected key=value in [Text], found 'bold'"},
        BadLayout{"bare word after name", "Title Text", "Screen.layout:1: expected key=value or [Component], found 'Text'"},
        BadLayout{"no name", "[Text]", "Screen.layout:1: a line must start with the node name"},
        BadLayout{"empty name", "\"\" [Text]", "Screen.layout:1: empty node name"},
        BadLayout{"slash in name", "Canvas/Title", "Screen.layout:1: node name 'Canvas/Title' contains '/'"},
        BadLayout{"unknown node setting", "Title visible=false",
                  "Screen.layout:1: unknown node setting 'visible' (active, position, scale, size, stack, spacing, padding, fit, ignoreLayout, anchor or include)"},
        BadLayout{"bad active", "Title active=no", "Screen.layout:1: active must be true or false, found 'no'"},
        BadLayout{"short position", "Title position=1,2",
                  "Screen.layout:1: position must be three numbers X,Y,Z, found '1,2'"},
        BadLayout{"word in scale", "Title scale=1,x,1",
                  "Screen.layout:1: scale must be three numbers X,Y,Z, found '1,x,1'"},
        BadLayout{"repeated key", "Title [Text text=a text=b]",
                  "Screen.layout:1: setting 'text' given twice in [Text]"},
        BadLayout{"unknown type", "Canvas\n  # the score\n  Score [Scoreboard]",
                  "Screen.layout:3: unknown component type 'Scoreboard'"},
        BadLayout{"unknown key", "Canvas\n  Title [Text colour=#FFFFFF]", "Screen.layout:2: Text has no setting 'colour'"},
        BadLayout{"bad colour", "Blur [Image color=#GG000080]", "Screen.layout:1: bad value '#GG000080' for Image.color"},
        BadLayout{"bad bool", "Play [Button interactable=yes]",
                  "Screen.layout:1: bad value 'yes' for Button.interactable"}),
    [](const testing::TestParamInfo<BadLayout>& info) {
        // GoogleTest does not accept spaces in a parameter name, so each character other than a
        // letter or digit becomes an underscore: "odd indent" turns into odd_indent.
        std::string name;
        // The cast in the loop matters because isalnum is undefined for negative values, which a
        // plain char can hold.
        for (char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(LayoutBuild, MakesNodesAndControlsWithTheirSettings)
{
    World world(testAssets());
    ASSERT_TRUE(world.buildLayoutText("Overlay\n"
                                      "  Blur [Image color=#00000080] active=false\n"
                                      "  Prompts position=0,0,-5\n"
                                      "    ErrorPrompt\n"
                                      "      Footer\n"
                                      "        AcceptButton [Image] [Button interactable=false]\n"
                                      "      Content\n"
                                      "        Message [Text text=\"There was an error loading this save\"]\n",
                                      "Overlay.layout", nullptr));
    Node* overlay = world.find("Overlay");
    ASSERT_NE(overlay, nullptr);
    Node* blur = overlay->child("Blur");
    ASSERT_NE(blur, nullptr);
    EXPECT_FALSE(blur->activeSelf());
    // The last two digits of #00000080 are the alpha, and hexadecimal 80 is 128.
    EXPECT_EQ(blur->getComponent<Image>()->color(), (Color{0, 0, 0, 128}));
    EXPECT_EQ(overlay->child("Prompts")->localPosition(), (Vec3{0, 0, -5}));
    // The path is relative to the node it is called on, so it does not begin with Overlay.
    Node* accept = overlay->find("Prompts/ErrorPrompt/Footer/AcceptButton");
    ASSERT_NE(accept, nullptr);
    EXPECT_FALSE(accept->getComponent<Button>()->interactable());
    // Both bracket groups on the line become components of the same node.
    EXPECT_EQ(accept->componentCount(), 2);
    EXPECT_EQ(overlay->find("Prompts/ErrorPrompt/Content/Message")->getComponent<Text>()->text(),
              "There was an error loading this save");
    EXPECT_EQ(overlay->find("Prompts/ErrorPrompt/Content/Message")->getComponent<Text>()->typeName(), "Text");
}

TEST(LayoutBuild, AwakeSeesTheWholeLayout)
{
    // A prompt panel wires its footer buttons when it is created.
    struct Panel : Component {
        bool sawAccept = false;
        // The button lies two levels below the panel and comes later in the text. If awake ran as
        // soon as its own component was made, the search would find nothing and the flag would
        // stay false.
        void awake() override { sawAccept = node().find("Footer/AcceptButton") != nullptr; }
    };
    World world(testAssets());
    // The name given here is the one the layout uses in brackets, and it has to be known before
    // the build.
    world.registry().add<Panel>("Panel");
    ASSERT_TRUE(world.buildLayoutText("WarnPrompt [Panel]\n  Footer\n    AcceptButton [Button]\n", "Warn", nullptr));
    EXPECT_TRUE(world.find("WarnPrompt")->getComponent<Panel>()->sawAccept);
}

TEST(LayoutBuild, TheShippedLayoutsFolderComesFromTheBuild)
{
    EXPECT_FALSE(Assets::defaultDirectory().empty());
    // filename() is the last element of the path and is empty when the path ends in a separator,
    // so this also requires a folder path without a trailing slash.
    EXPECT_EQ(Assets::defaultDirectory().filename(), "assets");
}

} // namespace
} // namespace pf
