/*
 * Checks the portrait catalogue in two stages: load parses the text into skin types, noses,
 * eyebrows and beards, and buildShapes then turns the entries into hidden nodes copied from a
 * layout. The first tests use a bare AvatarManager and need no world; the AvatarShapes fixture
 * puts one on a node to build the shapes. The stages fail differently: text that does not parse
 * leaves the earlier catalogue in place, while a catalogue whose art is missing ends up empty.
 * Entries are reached by index, and an index out of range gives null.
 */
#include "core/AvatarManager.h"

#include "core/ColorManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "support/MergedAssets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace gd {
namespace {

// Reads the file from the source tree, byte for byte. A file that cannot be opened gives an empty
// string, which the caller must check for.
std::string shippedArt()
{
    std::ifstream in(std::string(GRIDIRON_SOURCE_ASSETS) + "/art/portraits.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The smallest useful catalogue: tone, hair and hairColor lines belong to the last skin line above
// them, while nose, eyebrow and beard lines are shared by the skin types. The comment and the
// blank line must be skipped.
constexpr const char* kSmallArt = "# two skin types\n"
                                  "skin,light\n"
                                  "tone,#F6D9C4\n"
                                  "hair,buzz\n"
                                  "hairColor,#1C1410\n"
                                  "\n"
                                  "skin,dark\n"
                                  "tone,#5E3A24\n"
                                  "tone,#4E2F1D\n"
                                  "hair,afro\n"
                                  "hair,bald\n"
                                  "hairColor,#0B0908\n"
                                  "nose,button\n"
                                  "eyebrow,thick\n"
                                  "beard,goatee\n";

TEST(AvatarManager, ShippedArtHasEveryListFilled)
{
    AvatarManager art;
    const std::string text = shippedArt();
    ASSERT_FALSE(text.empty()) << "assets/art/portraits.txt is missing";
    ASSERT_TRUE(art.load(text));

    ASSERT_EQ(art.skinTones().size(), 4u);
    // skinTones and tones are parallel lists, one entry per skin type, so an index into one fits
    // the other.
    ASSERT_EQ(art.tones().size(), art.skinTones().size());
    for (const auto& skin : art.tones()) {
        EXPECT_GE(skin.colors.size(), 3u) << skin.type;
        EXPECT_LE(skin.colors.size(), 4u) << skin.type;
        EXPECT_GE(skin.hairs.size(), 6u) << skin.type;
        EXPECT_LE(skin.hairs.size(), 10u) << skin.type;
        EXPECT_GE(skin.hairColors.size(), 4u) << skin.type;
        EXPECT_LE(skin.hairColors.size(), 6u) << skin.type;
        for (const auto& colour : skin.colors) {
            // validHex also accepts eight digits with an alpha; the length of 7 limits the art to
            // "#RRGGBB".
            EXPECT_TRUE(ColorManager::validHex(colour) && colour.size() == 7) << colour;
        }
        for (const auto& colour : skin.hairColors) {
            EXPECT_TRUE(ColorManager::validHex(colour) && colour.size() == 7) << colour;
        }
    }
    for (const auto* list : {&art.noses(), &art.eyebrows(), &art.beards()}) {
        EXPECT_GE(list->size(), 4u);
        EXPECT_LE(list->size(), 6u);
    }
}

// Valid indices run from 0 to count - 1. With two types, 0 and 1 give a skin, while -1, 2 and 1000
// give null rather than being clamped or wrapped.
TEST(AvatarManager, GetSkinCoversExactlyTheSkinTypes)
{
    AvatarManager art;
    ASSERT_TRUE(art.load(kSmallArt));
    const int count = static_cast<int>(art.skinTones().size());
    ASSERT_EQ(count, 2);
    EXPECT_EQ(art.getSkin(-1), nullptr);
    EXPECT_EQ(art.getSkin(count), nullptr);
    EXPECT_EQ(art.getSkin(1000), nullptr);
    ASSERT_NE(art.getSkin(0), nullptr);
    EXPECT_EQ(art.getSkin(0)->type, "light");
    ASSERT_NE(art.getSkin(count - 1), nullptr);
    // The addresses are compared: getSkin points into the list that tones returns and makes no
    // copy.
    EXPECT_EQ(art.getSkin(count - 1), &art.tones().back());
    EXPECT_EQ(art.getSkin(count - 1)->colors, (std::vector<std::string>{"#5E3A24", "#4E2F1D"}));
    EXPECT_EQ(art.getSkin(count - 1)->hairs, (std::vector<std::string>{"afro", "bald"}));
}

TEST(AvatarManager, NothingLoadedMeansNoSkins)
{
    const AvatarManager art;
    EXPECT_EQ(art.getSkin(0), nullptr);
    EXPECT_TRUE(art.noses().empty());
}

TEST(AvatarManager, BadArtFailsAndKeepsTheOldCatalogue)
{
    const std::string ok = kSmallArt;
    struct Case {
        const char* why;
        std::string text;
    };
    // Most rows append one bad line or block to the sound text, so that just this part can cause
    // the refusal. "no beards" is a full catalogue without its last list, which shows that a list
    // may not be empty. The junk row gives its length of 5 because it begins with a NUL; without
    // it the string would be empty and repeat the "empty text" row.
    const Case cases[] = {
        {"tone before any skin", "tone,#FFFFFF\n" + ok},
        {"bad colour", ok + "skin,x\ntone,#GG0000\nhair,a\nhairColor,#000000\n"},
        {"shape id with a blank", ok + "nose,big nose\n"},
        {"unknown kind", ok + "ear,left\n"},
        {"missing value", ok + "nose\n"},
        {"extra field", ok + "nose,a,b\n"},
        {"empty value", ok + "beard,\n"},
        {"repeated nose", ok + "nose,button\n"},
        {"skin type without hair", ok + "skin,bare\ntone,#FFFFFF\nhairColor,#000000\n"},
        {"no beards", "skin,a\ntone,#FFFFFF\nhair,b\nhairColor,#000000\nnose,n\neyebrow,e\n"},
        {"empty text", ""},
        {"comments only", "# nothing\n"},
        {"binary junk", std::string("\0\xff\xfe,\x01", 5)},
    };
    for (const auto& c : cases) {
        AvatarManager art;
        // The sound catalogue goes in first so that there is something to lose; the two checks
        // after the failed load show it is still there.
        ASSERT_TRUE(art.load(ok));
        EXPECT_FALSE(art.load(c.text)) << c.why;
        EXPECT_EQ(art.skinTones().size(), 2u) << c.why;
        EXPECT_EQ(art.noses(), (std::vector<std::string>{"button"})) << c.why;
    }
}

TEST(AvatarManager, AcceptsWindowsLineEndsAndBlanksAroundFields)
{
    AvatarManager art;
    // One text joins four allowances: a byte-order mark, which would otherwise stick to the first
    // word, CRLF line ends, blanks on both sides of a comma, and a last line without a line end.
    ASSERT_TRUE(art.load("\xEF\xBB\xBFskin, light \r\ntone , #F6D9C4\r\nhair,buzz\r\n"
                         "hairColor,#1C1410\r\nnose,button\r\neyebrow,thick\r\nbeard,goatee"));
    EXPECT_EQ(art.skinTones(), (std::vector<std::string>{"light"}));
    EXPECT_EQ(art.getSkin(0)->colors, (std::vector<std::string>{"#F6D9C4"}));
    EXPECT_EQ(art.beards(), (std::vector<std::string>{"goatee"}));
}

} // namespace
} // namespace gd

namespace gd {
namespace {

// The shape objects built from a catalogue and the test shapes of TestPortraitArt.layout.
class AvatarShapes : public testing::Test {
protected:
    // The order of these members matters: each is made from the one above it, and C++ initialises
    // members in the order of declaration.
    test::MergedAssets assets{GRIDIRON_TEST_DATA "/layouts"};
    pf::World world{assets.assets()};
    pf::Node& host = world.createNode("AvatarManager");
    AvatarManager& art = host.addComponent<AvatarManager>(); // the shipped art, built at once

    // Loads a catalogue over the shipped one and builds its shapes from the test layout. The
    // expectation covers the parsing alone; the result tells whether the art was found, so a test
    // can ask for a failed build of a well-formed catalogue.
    bool build(const std::string& catalogue)
    {
        EXPECT_TRUE(art.load(catalogue));
        art.shapes = "TestPortraitArt";
        return art.buildShapes(*host.child("Art"));
    }
};

// Both skin types have a hair called buzz: a name may repeat under another skin type, unlike the
// repeated nose refused above.
constexpr const char* kSound = "skin,light\ntone,#F6D9C4\nhair,buzz\nhairColor,#1C1410\n"
                               "skin,dark\ntone,#5E3A24\nhair,buzz\nhairColor,#0B0908\n"
                               "nose,button\neyebrow,thick\nbeard,goatee\n";

TEST_F(AvatarShapes, EveryEntryGetsItsOwnHiddenShapeObject)
{
    // The message behind << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(art.artProblems().empty()) << "the shipped art is whole: " << art.artProblems().front();
    ASSERT_TRUE(build(kSound));
    const pf::Node* holder = host.child("Art");
    EXPECT_FALSE(holder->activeSelf());
    // The first index is the skin type and the second the hair within it, so (1, 0) is the first
    // hair of dark.
    EXPECT_EQ(art.hairShape(1, 0), holder->find("Skins/dark/Hairs/buzz"));
    EXPECT_NE(art.hairShape(1, 0), art.hairShape(0, 0)) << "each skin type holds its own hairs";
    EXPECT_EQ(art.skinObject(1), holder->find("Skins/dark"));
    EXPECT_EQ(art.noseShape(0), holder->find("Noses/button"));
    ASSERT_NE(art.beardShape(0), nullptr);
    // A shape is a parent of layers: the picture sits on its child, not on the shape node itself.
    EXPECT_EQ(art.beardShape(0)->childAt(0)->getComponent<pf::Image>()->sprite(), "face/beard/goatee");
    EXPECT_EQ(art.noseShape(1), nullptr);
    EXPECT_EQ(art.noseShape(-1), nullptr);
    EXPECT_EQ(art.hairShape(2, 0), nullptr);
    EXPECT_EQ(holder->child("Library"), nullptr) << "only the catalogue's shapes stay";
}

// These catalogues parse, so the fault shows only in buildShapes: a shape missing from the layout,
// a shape whose picture does not exist, and a hair with one layer where the slot has two.
TEST_F(AvatarShapes, AnEntryWithoutItsArtFailsTheLoad)
{
    struct Case {
        const char* catalogue;
        const char* problem;
    };
    const Case cases[] = {
        {"nose,missing\n", "Noses: no shape \"missing\" in TestPortraitArt.layout"},
        {"nose,nopicture\n", "Noses/nopicture/Layer: no picture \"face/nose/none-such\""},
        {"skin,bare\ntone,#FFFFFF\nhair,thin\nhairColor,#000000\n", "Hairs/thin: 1 layers, the slot Hair has 2"},
    };
    for (const Case& c : cases) {
        pf::LogCapture log;
        EXPECT_FALSE(build(std::string(kSound) + c.catalogue)) << c.catalogue;
        // The same manager serves all three rows, so a count of 1 also shows that the problems of
        // the row before were cleared.
        ASSERT_EQ(art.artProblems().size(), 1u) << c.catalogue;
        EXPECT_EQ(art.artProblems().front(), c.problem);
        EXPECT_TRUE(log.contains(c.problem));
        // The sound entries go as well: skin 0 and the nose button are fine in themselves, yet
        // neither can be reached after the failed build.
        EXPECT_EQ(art.getSkin(0), nullptr) << "no face is drawn from half the art";
        EXPECT_TRUE(art.noses().empty());
        EXPECT_EQ(art.noseShape(0), nullptr);
    }
}

} // namespace
} // namespace gd
