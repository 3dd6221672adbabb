#include "core/AvatarManager.h"

#include "core/ColorManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace gd {
namespace {

std::string shippedArt()
{
    std::ifstream in(std::string(GRIDIRON_SOURCE_ASSETS) + "/art/portraits.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
    ASSERT_EQ(art.tones().size(), art.skinTones().size());
    for (const auto& skin : art.tones()) {
        EXPECT_GE(skin.colors.size(), 3u) << skin.type;
        EXPECT_LE(skin.colors.size(), 4u) << skin.type;
        EXPECT_GE(skin.hairs.size(), 6u) << skin.type;
        EXPECT_LE(skin.hairs.size(), 10u) << skin.type;
        EXPECT_GE(skin.hairColors.size(), 4u) << skin.type;
        EXPECT_LE(skin.hairColors.size(), 6u) << skin.type;
        for (const auto& colour : skin.colors) {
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
        ASSERT_TRUE(art.load(ok));
        EXPECT_FALSE(art.load(c.text)) << c.why;
        EXPECT_EQ(art.skinTones().size(), 2u) << c.why;
        EXPECT_EQ(art.noses(), (std::vector<std::string>{"button"})) << c.why;
    }
}

TEST(AvatarManager, AcceptsWindowsLineEndsAndBlanksAroundFields)
{
    AvatarManager art;
    ASSERT_TRUE(art.load("\xEF\xBB\xBFskin, light \r\ntone , #F6D9C4\r\nhair,buzz\r\n"
                         "hairColor,#1C1410\r\nnose,button\r\neyebrow,thick\r\nbeard,goatee"));
    EXPECT_EQ(art.skinTones(), (std::vector<std::string>{"light"}));
    EXPECT_EQ(art.getSkin(0)->colors, (std::vector<std::string>{"#F6D9C4"}));
    EXPECT_EQ(art.beards(), (std::vector<std::string>{"goatee"}));
}

} // namespace
} // namespace gd
