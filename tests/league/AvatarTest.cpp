/*
 * Checks how an avatar is written to and read from a token of ten numbers, how a random face is
 * drawn, and which faces fit the portrait art. The token tests need no game: they fill an avatar
 * with create() or load() and compare the text from output(). The face tests take their list sizes
 * from the loaded art of a test game, so they follow the art when it grows. Random faces come from
 * the shared generator Rand, where the order and number of draws decide the result, so one test
 * replays those draws step by step.
 */
#include "league/Avatar.h"

#include "core/AvatarManager.h"
#include "core/Rand.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

// A fresh avatar has zeros everywhere but in the last value, glasses, where -1 means none.
// initialize() has to bring a fully filled avatar back to exactly that state, the coach flag
// included.
TEST(Avatar, NewAvatarToken)
{
    Avatar avatar;
    EXPECT_EQ(avatar.output(), "[0.0.0.0.0.0.0.0.0.-1]");
    avatar.create(1, 2, 3, 4, 5, 6, 7, 2, 1);
    avatar.isCoach(true);
    avatar.initialize();
    EXPECT_EQ(avatar.output(), "[0.0.0.0.0.0.0.0.0.-1]");
    EXPECT_FALSE(avatar.coach);
}

// The values differ almost everywhere, so two swapped fields would show. Nose comes third and
// eyebrow fourth, the coach flag is eighth, and outfit and glasses close the token.
TEST(Avatar, LoadReadsTheTenValuesInTokenOrder)
{
    Avatar avatar;
    ASSERT_TRUE(avatar.load("1.2.3.4.5.6.7.1.2.0"));
    EXPECT_EQ(avatar.skinType, 1);
    EXPECT_EQ(avatar.skinTone, 2);
    EXPECT_EQ(avatar.noseID, 3);
    EXPECT_EQ(avatar.eyebrowID, 4);
    EXPECT_EQ(avatar.beardID, 5);
    EXPECT_EQ(avatar.hairID, 6);
    EXPECT_EQ(avatar.hairColorID, 7);
    EXPECT_TRUE(avatar.coach);
    EXPECT_EQ(avatar.outfit, 2);
    EXPECT_EQ(avatar.glasses, 0);
    EXPECT_EQ(avatar.output(), "[1.2.3.4.5.6.7.1.2.0]");

    Avatar copy(avatar);
    EXPECT_EQ(copy.output(), avatar.output());
}

TEST(Avatar, NegativeIdsKeepTheirSign)
{
    Avatar avatar;
    // Beard is the fifth value and -1 stands for no beard, so the minus sign has to survive both
    // reading and writing.
    ASSERT_TRUE(avatar.load("0.2.1.3.-1.4.0.0.0.-1"));
    EXPECT_EQ(avatar.beardID, -1);
    EXPECT_EQ(avatar.output(), "[0.2.1.3.-1.4.0.0.0.-1]");
}

TEST(Avatar, CoachFlagIsTrueOnlyForOne)
{
    for (const auto& [text, coach] : std::vector<std::pair<const char*, bool>>{
             {"0.0.0.0.0.0.0.1.0.-1", true},
             {"0.0.0.0.0.0.0.2.0.-1", false},
             {"0.0.0.0.0.0.0.-1.0.-1", false},
             {"0.0.0.0.0.0.0.0.0.-1", false}}) {
        Avatar avatar;
        // The flag starts as the opposite of what is expected, so load() must really write it. A
        // load that left it alone would fail in each of the four cases.
        avatar.isCoach(!coach);
        ASSERT_TRUE(avatar.load(text)) << text;
        EXPECT_EQ(avatar.coach, coach) << text;
    }
}

TEST(Avatar, BadTokensFailAndChangeNothing)
{
    for (const char* text : {"1.2.3.4.5.6.7.1.2",        // nine values
                             "1.2.3.4.5.6.7.1.2.0.0",    // eleven
                             "1.2.3.4.x.6.7.1.2.0",      // a letter
                             "1.2.3.4.5.6.7.1.2.",       // an empty last value
                             "[1.2.3.4.5.6.7.1.2.0]",    // brackets are the line parser's
                             "1,2,3,4,5,6,7,1,2,0", ""}) {
        Avatar avatar;
        // These values differ from the ones in the bad tokens, so a partial load would show. The
        // token before is "[9.8.6.7.5.4.3.0.2.1]"; had "1.2.3.4.x..." been stored as it was read,
        // the first four values would have changed.
        avatar.create(9, 8, 7, 6, 5, 4, 3, 2, 1);
        const std::string before = avatar.output();
        EXPECT_FALSE(avatar.load(text)) << text;
        EXPECT_EQ(avatar.output(), before) << text;
    }
}

TEST(Avatar, CreateTakesEyebrowBeforeNoseAndKeepsTheCoachFlag)
{
    for (bool coach : {true, false}) {
        Avatar avatar;
        avatar.isCoach(coach);
        avatar.create(1, 2, 3, 4, 5, 6, 7, 1, 0);
        EXPECT_EQ(avatar.eyebrowID, 3);
        EXPECT_EQ(avatar.noseID, 4);
        EXPECT_EQ(avatar.coach, coach);
        EXPECT_EQ(avatar.output(), std::string("[1.2.4.3.5.6.7.") + (coach ? "1" : "0") + ".1.0]");
    }
}

class AvatarFace : public testing::Test {
protected:
    test::TestGame game;
    GameManager& gm = game.gm();
    // This refers to the art manager itself, not to the pointer in gm, so it stays valid when a
    // test swaps that pointer.
    const AvatarManager& art = *gm.avatarManager;
};

TEST_F(AvatarFace, DrawsInTheOrderOfThePortraitArt)
{
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    for (bool coach : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            Rand::seed(seed);
            Avatar expected;
            // The upper bound is not drawn: randInt(0, 3) gives 0 to 2. A list's size can
            // therefore be passed as it is, and the result is a valid index.
            expected.skinType = Rand::randInt(0, count(art.skinTones()));
            // The number of tones, hairs and hair colours depends on the skin type, so the skin
            // type has to be drawn first.
            const AvatarSkinTone& skin = art.tones()[static_cast<std::size_t>(expected.skinType)];
            expected.skinTone = Rand::randInt(0, count(skin.colors));
            expected.noseID = Rand::randInt(0, count(art.noses()));
            expected.eyebrowID = Rand::randInt(0, count(art.eyebrows()));
            expected.beardID = Rand::randInt(0, count(art.beards()));
            expected.hairID = Rand::randInt(0, count(skin.hairs));
            expected.hairColorID = Rand::randInt(0, count(skin.hairColors));
            // Hair and beard are drawn before the chance of having none is, and -1 then replaces
            // the value. A player's face thus takes nine draws whether or not he is bald or
            // shaven.
            if (Rand::randInt(0, 7) == 0)
                expected.hairID = -1;
            if (Rand::randInt(0, 5) == 0)
                expected.beardID = -1;
            expected.coach = coach;
            // Only coaches draw an outfit and a chance of glasses, and the style of the glasses
            // takes a further draw only when that chance comes up. A coach's face therefore takes
            // eleven or twelve draws.
            if (coach) {
                expected.outfit = Rand::randInt(0, 3);
                if (Rand::randInt(0, 7) == 0)
                    expected.glasses = Rand::randInt(0, 2);
            }
            // The value that follows the face serves as a marker. If random() made one draw too
            // many or too few, the same call after it would most likely give another number.
            const int next = Rand::rand(0, 1 << 30);

            Rand::seed(seed);
            Avatar avatar;
            ASSERT_TRUE(avatar.random(gm, coach));
            EXPECT_EQ(avatar.output(), expected.output()) << "seed " << seed;
            EXPECT_EQ(Rand::rand(0, 1 << 30), next) << "seed " << seed << ": extra draws";
        }
    }
}

TEST_F(AvatarFace, PlayerFaceNeverTouchesOutfitOrGlasses)
{
    bool bald = false;
    bool shaven = false;
    for (int k = 0; k < 300; ++k) {
        Avatar avatar;
        // Neither value is what a new avatar holds, so any write to them by random() would be
        // noticed.
        avatar.outfit = 2;
        avatar.glasses = 1;
        ASSERT_TRUE(avatar.random(gm, false));
        EXPECT_EQ(avatar.outfit, 2);
        EXPECT_EQ(avatar.glasses, 1);
        EXPECT_FALSE(avatar.coach);
        ASSERT_NE(art.getSkin(avatar.skinType), nullptr);
        const AvatarSkinTone& skin = *art.getSkin(avatar.skinType);
        // Only upper bounds are checked here, because -1 is a valid result for hair and beard.
        EXPECT_LT(avatar.skinTone, static_cast<int>(skin.colors.size()));
        EXPECT_LT(avatar.hairID, static_cast<int>(skin.hairs.size()));
        EXPECT_LT(avatar.hairColorID, static_cast<int>(skin.hairColors.size()));
        EXPECT_LT(avatar.noseID, static_cast<int>(art.noses().size()));
        EXPECT_LT(avatar.eyebrowID, static_cast<int>(art.eyebrows().size()));
        EXPECT_LT(avatar.beardID, static_cast<int>(art.beards().size()));
        // The two rare results are collected over the whole loop. At one chance in seven and one
        // in five, 300 faces without either are practically impossible.
        bald = bald || avatar.hairID == -1;
        shaven = shaven || avatar.beardID == -1;
    }
    EXPECT_TRUE(bald);
    EXPECT_TRUE(shaven);
}

TEST_F(AvatarFace, CoachFaceGetsAnOutfitAndSometimesGlasses)
{
    bool glasses = false;
    for (int k = 0; k < 300; ++k) {
        Avatar avatar;
        ASSERT_TRUE(avatar.random(gm, true));
        EXPECT_TRUE(avatar.coach);
        EXPECT_GE(avatar.outfit, 0);
        EXPECT_LE(avatar.outfit, 2);
        EXPECT_GE(avatar.glasses, -1);
        EXPECT_LE(avatar.glasses, 1);
        // Most coaches draw no glasses and keep -1, so it is enough that one of the 300 has a
        // pair.
        glasses = glasses || avatar.glasses >= 0;
    }
    EXPECT_TRUE(glasses);
}

TEST_F(AvatarFace, AFaceFitsWhenEveryIdNamesAnEntryOfTheArt)
{
    const AvatarSkinTone& last = art.tones().back();
    const int lastSkin = static_cast<int>(art.skinTones().size()) - 1;
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    Avatar edge;
    // Each id is the last valid one, that is the list's size less one. The arguments go in
    // create() order, eyebrow before nose.
    edge.create(lastSkin, count(last.colors) - 1, count(art.eyebrows()) - 1, count(art.noses()) - 1,
                count(art.beards()) - 1, count(last.hairs) - 1, count(last.hairColors) - 1, Avatar::OUTFITS - 1,
                Avatar::GLASSES - 1);
    EXPECT_TRUE(edge.fits(art)) << edge.output();
    Avatar none = edge;
    none.hairID = -1;
    none.beardID = -1;
    none.glasses = -1;
    EXPECT_TRUE(none.fits(art)) << "bald, clean-shaven, no glasses";
    // -1 is accepted for hair, beard, glasses and outfit, but the table below shows it refused for
    // skin type and eyebrows.
    none.outfit = -1;
    EXPECT_TRUE(none.fits(art)) << "no outfit, as the player edit stores it";

    // Each case changes one field of the valid face, named through a pointer to member, so a
    // refusal can only come from that field. Values equal to a list's size are the first ones past
    // its end.
    const struct {
        const char* why;
        int Avatar::*id;
        int value;
    } outside[] = {
        {"skin type", &Avatar::skinType, lastSkin + 1},   {"skin type -1", &Avatar::skinType, -1},
        {"tone", &Avatar::skinTone, count(last.colors)},  {"hair", &Avatar::hairID, count(last.hairs)},
        {"hair -2", &Avatar::hairID, -2},                 {"hair colour", &Avatar::hairColorID, count(last.hairColors)},
        {"nose", &Avatar::noseID, count(art.noses())},    {"eyebrows", &Avatar::eyebrowID, count(art.eyebrows())},
        {"eyebrows -1", &Avatar::eyebrowID, -1},          {"beard", &Avatar::beardID, count(art.beards())},
        {"outfit", &Avatar::outfit, Avatar::OUTFITS},     {"outfit -2", &Avatar::outfit, -2},
        {"glasses", &Avatar::glasses, Avatar::GLASSES},   {"glasses -2", &Avatar::glasses, -2},
    };
    for (const auto& c : outside) {
        Avatar face = edge;
        face.*c.id = c.value;
        EXPECT_FALSE(face.fits(art)) << c.why;
    }
}

TEST_F(AvatarFace, WithoutPortraitArtNothingChanges)
{
    AvatarManager noArt; // never loaded: no skin types
    AvatarManager* shipped = gm.avatarManager;
    gm.avatarManager = &noArt;
    Avatar avatar;
    avatar.create(1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_FALSE(avatar.random(gm, true));
    // The coach flag is still 0 although a coach's face was asked for, so random() has to check
    // the art before it writes anything.
    EXPECT_EQ(avatar.output(), "[1.1.1.1.1.1.1.0.1.1]");
    gm.avatarManager = nullptr;
    EXPECT_FALSE(avatar.random(gm, false));
    EXPECT_EQ(avatar.output(), "[1.1.1.1.1.1.1.0.1.1]");
    // noArt ends with this function while gm lives on in the fixture, so the pointer has to be put
    // back. The checks above are EXPECTs, which let the test run on to this line after a failure.
    gm.avatarManager = shipped;
}

} // namespace
} // namespace gd
