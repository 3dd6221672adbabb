// Portraits drawn into the shipped Portrait part, on the seed-1 default dynasty.

#include "core/AvatarManager.h"
#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Rand.h"
#include "league/Avatar.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/HeadlessDriver.h"
#include "platform/Handle.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "recruiting/Recruit.h"
#include "recruiting/RecruitingManager.h"
#include "season/HeadlessGame.h"
#include "season/NewDynasty.h"
#include "widgets/Components.h"
#include "widgets/FaceShowcase.h"
#include "widgets/Portrait.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gd {
namespace {

// The default league with a new dynasty, made once for the whole test program.
HeadlessGame& dynasty()
{
    // The static is filled by the first call and handed out by later ones, so a change one test
    // makes to the dynasty is there for the next and has to be undone. The lambda checks with
    // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    static std::unique_ptr<HeadlessGame> game = [] {
        auto made = std::make_unique<HeadlessGame>();
        registerWidgetComponents(made->world().registry());
        // Seeding comes before the league and the dynasty are made, so their random draws repeat
        // from run to run.
        Rand::seed(1);
        EXPECT_TRUE(made->ready());
        EXPECT_TRUE(made->loadDefaultLeague());
        EXPECT_TRUE(createDefaultDynasty(made->gm(), "Portraits"));
        return made;
    }();
    return *game;
}

// Each test builds a fresh portrait under its own holder node, while the world, the managers and
// the players belong to the shared dynasty.
class PortraitTest : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use `portrait` without
    // checking it. TearDown still runs and removes the holder.
    void SetUp() override
    {
        ASSERT_TRUE(world().buildLayoutText("Avatar size=56,56 include=Portrait\n", "Row.layout", &holder));
        portrait = holder.child("Avatar");
        ASSERT_NE(portrait, nullptr);
    }
    void TearDown() override
    {
        // The handle is asked instead of `holder`, because a plain reference cannot tell whether
        // its node still exists.
        if (pf::Node* alive = kept.get()) // a scene load takes it with the old scene
            world().destroy(*alive);
        // Puts back the commitment that prospect() overwrote in the shared dynasty. Both take the
        // first recruit of the collection, so a test must not change which recruit comes first.
        if (committedBefore)
            gm().recruitingManager->recruits.begin().value()->committed = *committedBefore;
    }

    static GameManager& gm() { return dynasty().gm(); }
    static pf::World& world() { return dynasty().world(); }
    const AvatarManager& art() const { return *gm().avatarManager; }

    pf::Node* part(const std::string& path) const { return portrait->find("Character/" + path); }
    // Reads the part's own active flag, not its parents'. A part that does not exist counts as
    // hidden, so a false result alone does not prove that the part is there.
    bool shown(const std::string& path) const
    {
        const pf::Node* n = part(path);
        return n && n->activeSelf();
    }
    // Needs a part that exists and carries an Image, since neither lookup is checked.
    pf::Color colorOf(const std::string& path) const { return part(path)->getComponent<pf::Image>()->ownColor(); }
    // The tone indexes the colour list of the avatar's skin type, so both must be in range. Tests
    // with bad indices compare against a colour taken earlier instead of calling this.
    pf::Color skin(const Avatar& a) const
    {
        return ColorManager::hexToColor(art().getSkin(a.skinType)->colors[static_cast<std::size_t>(a.skinTone)]);
    }
    // Hair colours are listed per skin type, so the same hairColorID can mean another colour on
    // another skin.
    pf::Color hair(const Avatar& a) const
    {
        return ColorManager::hexToColor(art().getSkin(a.skinType)->hairColors[static_cast<std::size_t>(a.hairColorID)]);
    }

    // A face every list holds: skin type 0, tone 0, every shape 0; a player's parts.
    static Avatar face()
    {
        Avatar a;
        a.create(0, 0, 0, 0, 0, 0, 0, 0, -1);
        return a;
    }

    // Every shown part of the portrait: the whole face of `a`, each slot showing exactly the
    // layers of its shape, and every shown picture one the game can draw.
    void expectDrawnInFull(const Avatar& a, const std::string& who)
    {
        EXPECT_EQ(colorOf("Head"), skin(a)) << who;
        const struct {
            const char* slot;
            const pf::Node* shape;
        } slots[] = {{"Nose", art().noseShape(a.noseID)},
                     {"Eyebrows", art().eyebrowShape(a.eyebrowID)},
                     {"Hair", art().hairShape(a.skinType, a.hairID)},
                     {"Beard", art().beardShape(a.beardID)}};
        for (const auto& s : slots) {
            // A null shape means the slot must be hidden, any other that it must be shown. The
            // ASSERT leaves only this helper, which is why the loops that call it look at
            // HasFailure() afterwards.
            ASSERT_EQ(shown(s.slot), s.shape != nullptr) << who << " " << s.slot;
            if (!s.shape)
                continue;
            // The slot's first child holds the layer images, while the art's shape has them as
            // direct children. They are matched by index, so the shape needs a child for each
            // layer of the portrait.
            const pf::Node* layers = part(s.slot)->childAt(0);
            for (int i = 0; i < layers->childCount(); ++i)
                EXPECT_EQ(layers->childAt(i)->getComponent<pf::Image>()->sprite(),
                          s.shape->childAt(i)->getComponent<pf::Image>()->sprite())
                    << who << " " << s.slot << " layer " << i;
        }
        EXPECT_EQ(shown("Headset"), a.coach) << who;
        EXPECT_EQ(shown("Jersey"), !a.coach) << who;
        expectEveryShownPictureExists(*portrait->child("Character"), who);
    }

    void expectEveryShownPictureExists(const pf::Node& node, const std::string& who)
    {
        // A hidden node ends the walk, because nothing below it is seen. Outfits or glasses that
        // are switched off are therefore not checked for their pictures.
        if (!node.activeSelf())
            return;
        for (const pf::Image* image : node.getComponents<pf::Image>())
            EXPECT_TRUE(world().vectors().has(image->sprite()))
                << who << ": " << node.name() << " shows \"" << image->sprite() << "\"";
        for (int i = 0; i < node.childCount(); ++i)
            expectEveryShownPictureExists(*node.childAt(i), who);
    }

    // A prospect of the recruiting class, committed to `team` ("" none) for this test.
    Player& prospect(const std::string& team)
    {
        Recruit& recruit = *gm().recruitingManager->recruits.begin().value();
        // Only the first call saves the value. A test that commits the prospect to a team, then to
        // nobody, then to an unknown team still gets the original back, not one of its own values.
        if (!committedBefore)
            committedBefore = recruit.committed;
        recruit.committed = team;
        return *gm().playerManager->getPlayer(recruit.playerID);
    }
    // Empty until prospect() is called. An optional is needed because an empty string is itself a
    // real value here: a recruit without a commitment.
    std::optional<std::string> committedBefore;

    // Members are initialised in the order they are declared, so `holder` must stay above `kept`,
    // which takes its address.
    pf::Node& holder = world().createNode("Holder");
    pf::Handle<pf::Node> kept{&holder};
    pf::Node* portrait = nullptr;
};

// One portrait shows all these faces in turn, so a part left over from the previous face fails the
// next check. The players go through the overload that also sets team colours, the coaches and
// random faces through the one that takes an avatar alone.
TEST_F(PortraitTest, EveryFaceOfTheDynastyDrawsInFull)
{
    int players = 0;
    for (const auto& [uid, player] : gm().playerManager->allPlayers) {
        updatePortrait(gm(), *portrait, *player);
        expectDrawnInFull(player->avatar, "player " + player->getName());
        // A player whose team is not found has no team colour to compare, so only his face is
        // checked.
        if (const Team* team = gm().teamManager->getTeamByID(player->teamID)) {
            EXPECT_EQ(colorOf("Jersey"), ColorManager::hexToColor(team->primaryColor)) << player->getName();
        }
        // Stops at the first bad face, which `who` names, instead of repeating the same failure
        // for thousands of others.
        if (HasFailure())
            return;
        ++players;
    }
    // Without this, an empty or tiny player list would let the loop above pass while testing next
    // to nothing.
    EXPECT_GT(players, 5000);
    for (const auto& [uid, coach] : gm().coachManager->coaches) {
        updatePortrait(gm(), *portrait, coach->avatar);
        ASSERT_TRUE(coach->avatar.coach) << coach->getName();
        expectDrawnInFull(coach->avatar, "coach " + coach->getName());
        // The outfit number is the index of the one active child: outfit 1 gives off, on, off.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(part("CoachOutfit")->childAt(i)->activeSelf(), i == coach->avatar.outfit);
        if (HasFailure())
            return;
    }
    Avatar random;
    for (int i = 0; i < 1000; ++i) {
        // The second argument alternates, so 500 of the 1000 faces are made with each value. The
        // same Avatar is refilled each time.
        ASSERT_TRUE(random.random(gm(), i % 2 == 0));
        updatePortrait(gm(), *portrait, random);
        expectDrawnInFull(random, "random face " + random.output());
        if (HasFailure())
            return;
    }
}

TEST_F(PortraitTest, NoHairAndNoBeardHideTheirSlotsButTheBrowsTakeTheHairColour)
{
    Avatar a = face();
    // -1 names no shape, which hides a slot without being an error, unlike the -1 for the nose or
    // skin in a later test. Hair colour 1 is another entry than the 0 that face() sets.
    a.hairID = -1;
    a.beardID = -1;
    a.hairColorID = 1;
    updatePortrait(gm(), *portrait, a);
    EXPECT_FALSE(shown("Hair"));
    EXPECT_FALSE(shown("Beard"));
    EXPECT_TRUE(shown("Eyebrows"));
    EXPECT_EQ(colorOf("Eyebrows/Layers/Layer"), hair(a));
    EXPECT_EQ(colorOf("Nose/Layers/Layer"), skin(a));
    EXPECT_EQ(colorOf("Head/Mouth"), skin(a)) << "the head's whole tree takes the skin colour";
}

TEST_F(PortraitTest, CoachGlassesAndOutfitsShowOneVariantAndNoPlayerParts)
{
    struct Case {
        int outfit;
        int glasses;
    };
    // The glasses value is a child index, with -1 for none. Case {1, 0} expects glasses child 0
    // and outfit child 1 to be active; case {0, -1} keeps the Glasses slot active with both of its
    // children off.
    for (const Case c : {Case{0, -1}, Case{1, 0}, Case{2, 1}}) {
        Avatar a = face();
        a.isCoach(true);
        a.outfit = c.outfit;
        a.glasses = c.glasses;
        updatePortrait(gm(), *portrait, a);
        EXPECT_TRUE(shown("Glasses")) << "shown even with no pair on, " << c.glasses;
        EXPECT_TRUE(shown("Headset"));
        EXPECT_TRUE(shown("CoachOutfit"));
        EXPECT_FALSE(shown("Number"));
        EXPECT_FALSE(shown("Jersey"));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(part("Glasses")->childAt(i)->activeSelf(), i == c.glasses) << c.glasses;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(part("CoachOutfit")->childAt(i)->activeSelf(), i == c.outfit) << c.outfit;
    }
    // The same portrait then shows a player: the coach's parts go again.
    updatePortrait(gm(), *portrait, face());
    // The last case left a coach with glasses on show, so these parts can only be hidden now if
    // the draw switched them off.
    EXPECT_FALSE(shown("Headset"));
    EXPECT_FALSE(shown("CoachOutfit"));
    EXPECT_FALSE(shown("Glasses"));
    EXPECT_TRUE(shown("Number"));
    EXPECT_TRUE(shown("Jersey"));
}

// A coach is drawn first, then faces with one bad index each. A bad index has to reject the whole
// face before anything is changed, not leave it half drawn.
TEST_F(PortraitTest, AFaceTheArtCannotDrawLeavesThePortraitAsItWas)
{
    Avatar drawn = face();
    drawn.isCoach(true);
    updatePortrait(gm(), *portrait, drawn);
    const pf::Color head = colorOf("Head");
    // Valid skin types end at size minus one, so the size itself is the first index past the list.
    const int skins = static_cast<int>(art().skinTones().size());
    struct Case {
        const char* why;
        int skinType;
        int skinTone;
        int nose;
    };
    // Each case breaks a single index and leaves the other two at 0, so no failing check can hide
    // behind another.
    for (const Case c : {Case{"skin type -1", -1, 0, 0}, Case{"skin type past the list", skins, 0, 0},
                         Case{"skin tone past the list", 0, 99, 0}, Case{"skin tone -1", 0, -1, 0},
                         Case{"nose past the list", 0, 0, 99}, Case{"nose -1", 0, 0, -1}}) {
        Avatar a = face(); // a player: had it drawn, the coach's parts would go
        a.skinType = c.skinType;
        a.skinTone = c.skinTone;
        a.noseID = c.nose;
        // No hair is a valid choice that would hide the slot, so hair still on show proves that
        // nothing of this face was applied. The two nose cases keep the old skin, so there the
        // headset and the hair decide, not the head colour.
        a.hairID = -1;
        updatePortrait(gm(), *portrait, a);
        EXPECT_TRUE(shown("Headset")) << c.why;
        EXPECT_TRUE(shown("Hair")) << c.why;
        EXPECT_EQ(colorOf("Head"), head) << c.why;
    }
}

TEST_F(PortraitTest, AnUnknownHairColourKeepsTheHairTint)
{
    Avatar a = face();
    updatePortrait(gm(), *portrait, a);
    // Taken while hairColorID is still 0; after the next line, hair(a) would index past the colour
    // list.
    const pf::Color before = hair(a);
    a.hairColorID = 99;
    a.hairID = 1;
    // Tone and hair shape change along with the bad colour, to show that only the tint is held
    // back while the new skin and the new shape are drawn.
    a.skinTone = 1;
    updatePortrait(gm(), *portrait, a);
    EXPECT_EQ(colorOf("Hair/Layers/Base"), before);
    EXPECT_EQ(colorOf("Eyebrows/Layers/Layer"), before);
    EXPECT_EQ(colorOf("Beard/Layers/Layer"), before);
    EXPECT_EQ(colorOf("Head"), skin(a)) << "the rest is drawn";
    EXPECT_EQ(part("Hair/Layers/Base")->getComponent<pf::Image>()->sprite(),
              art().hairShape(0, 1)->childAt(0)->getComponent<pf::Image>()->sprite());
}

TEST_F(PortraitTest, PlayersWearTheirTeamsColoursAndProspectsTheirCommitment)
{
    const Team& user = *gm().gameInfo->team();
    const Player& starter = *gm().playerManager->getPlayer(user.roster.front());
    updatePortrait(gm(), *portrait, starter);
    EXPECT_EQ(colorOf("Jersey"), ColorManager::hexToColor(user.primaryColor));
    // Updates recolour this same text component, so the reference stays good for all the draws
    // below.
    const pf::Text& number = *part("Number")->getComponent<pf::Text>();
    EXPECT_EQ(number.text(), std::to_string(starter.number));
    EXPECT_EQ(number.ownColor(), ColorManager::hexToColor(user.secondaryColor));
    // The rectangles are read after a frame, so that the layout has placed the parts.
    dynasty().driver().runFrames(1);
    const pf::Rect square = portrait->rect();
    const pf::Rect chest = part("Number")->rect();
    // y grows downwards. In the 56 high portrait the number must start at least 44.8 below the top
    // and end by 56.
    EXPECT_GE(chest.y, square.y + square.height * 0.8f) << "the number sits on the chest, below the face";
    EXPECT_LE(chest.y + chest.height, square.y + square.height);

    const Team& other = *gm().teamManager->allTeams.nth(5)->second;
    Player& recruit = prospect(other.uid);
    // With no team of his own, the only colours the recruit can show are those of his commitment.
    ASSERT_TRUE(recruit.teamID.empty());
    updatePortrait(gm(), *portrait, recruit);
    EXPECT_EQ(colorOf("Jersey"), ColorManager::hexToColor(other.primaryColor)) << "a prospect wears his commitment";
    EXPECT_EQ(number.ownColor(), ColorManager::hexToColor(other.secondaryColor));

    // The same pooled portrait, a prospect with no team in sight: nothing of the last team stays.
    for (const std::string& committed : {std::string(), std::string("NO-SUCH-TEAM")}) {
        // Drawing the starter first puts team colours on the portrait again. Otherwise the second
        // round would find the neutral colours of the first and pass without any reset.
        updatePortrait(gm(), *portrait, starter);
        updatePortrait(gm(), *portrait, prospect(committed));
        EXPECT_EQ(colorOf("Jersey"), ColorManager::hexToColor(kNeutralJersey)) << committed;
        EXPECT_EQ(number.ownColor(), ColorManager::hexToColor(kNeutralNumber)) << committed;
    }
    // A teamless player who is no prospect at all (a free player) has no recruit to look up.
    Player free = starter;
    // The change is made on a copy, so the starter in the shared dynasty keeps his team and uid.
    free.teamID.clear();
    free.uid = "FREE01";
    ASSERT_EQ(gm().recruitingManager->getPlayer(free.uid), nullptr);
    updatePortrait(gm(), *portrait, starter);
    updatePortrait(gm(), *portrait, free);
    EXPECT_EQ(colorOf("Jersey"), ColorManager::hexToColor(kNeutralJersey));
}

// The portrait shows a player here, so the coach outfits are hidden, yet all three must take both
// colours. A coach shown later then has them whichever outfit he wears.
TEST_F(PortraitTest, OutfitColoursGoOnEveryVariantAndLeaveTheNumber)
{
    updatePortrait(gm(), *portrait, face());
    const pf::Color number = part("Number")->getComponent<pf::Text>()->ownColor();
    updatePortraitColors(*portrait, "#123456", "#ABCDEF");
    for (int i = 0; i < 3; ++i) {
        const std::string outfit = part("CoachOutfit")->childAt(i)->name();
        EXPECT_EQ(colorOf("CoachOutfit/" + outfit + "/Primary"), ColorManager::hexToColor("#123456"));
        EXPECT_EQ(colorOf("CoachOutfit/" + outfit + "/Secondary"), ColorManager::hexToColor("#ABCDEF"));
    }
    EXPECT_EQ(colorOf("Jersey"), ColorManager::hexToColor("#123456"));
    EXPECT_EQ(part("Number")->getComponent<pf::Text>()->ownColor(), number);
    // The jersey was opaque #123456 just before, so alpha 0 shows that the bad text was applied as
    // a clear colour and not ignored.
    updatePortraitColors(*portrait, "navy", "#ABCDEF");
    EXPECT_EQ(colorOf("Jersey").a, 0) << "a text that is no colour shows nothing";
}

TEST_F(PortraitTest, APortraitMissingPartsDrawsThePartsItHas)
{
    // Both cut-down portraits hang under the holder, so TearDown removes them with it.
    pf::Node& sparse = world().createNode("Sparse", &holder);
    ASSERT_TRUE(world().buildLayoutText("Character\n"
                                        "  Head [Image sprite=face/head]\n"
                                        "  Hair\n"
                                        "  Glasses\n",
                                        "Sparse.layout", &sparse));
    Avatar a = face();
    a.isCoach(true);
    // Asks for the second pair of glasses although the Glasses node has no children, so the
    // missing variant must be tolerated.
    a.glasses = 1;
    updatePortrait(gm(), sparse, a);
    EXPECT_EQ(sparse.find("Character/Head")->getComponent<pf::Image>()->ownColor(), skin(a));
    EXPECT_TRUE(sparse.find("Character/Hair")->activeSelf()) << "a slot without layers is still shown";
    updatePortraitColors(sparse, "#123456", "#ABCDEF");

    pf::Node& bare = world().createNode("Bare", &holder);
    // Without a Character node all three update calls have to return quietly, and the child count
    // shows that they did not build one.
    updatePortrait(gm(), bare, a);
    updatePortrait(gm(), bare, *gm().playerManager->getPlayer(gm().gameInfo->team()->roster.front()));
    updatePortraitColors(bare, "#123456", "#ABCDEF");
    EXPECT_EQ(bare.childCount(), 0) << "nothing to draw into, nothing made";
}

TEST_F(PortraitTest, TheFaceShowcaseDrawsTheDynastysFaces)
{
    // Loading the scene takes the fixture's holder with it, so `portrait` must not be used from
    // here on.
    ASSERT_TRUE(world().loadScene("FaceShowcase"));
    dynasty().driver().runFrames(3);
    pf::Node* canvas = world().find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const FaceShowcase* showcase = canvas->getComponent<FaceShowcase>();
    ASSERT_NE(showcase, nullptr);
    EXPECT_TRUE(showcase->filled());
    const Team& user = *gm().gameInfo->team();
    const pf::Node* jersey = canvas->find("Players/Large/P1/Character/Jersey");
    ASSERT_NE(jersey, nullptr);
    EXPECT_EQ(jersey->getComponent<pf::Image>()->ownColor(), ColorManager::hexToColor(user.primaryColor));
    // C1, C2 and C3 must show outfits 0, 1 and 2.
    for (int outfit = 0; outfit < 3; ++outfit) {
        const pf::Node* variants = canvas->find("Coaches/Large/C" + std::to_string(outfit + 1) + "/Character/CoachOutfit");
        ASSERT_NE(variants, nullptr);
        EXPECT_TRUE(variants->childAt(outfit)->activeSelf()) << "each coach portrait shows another outfit";
    }
    EXPECT_NE(canvas->find("States/Row/B1/Badge/TX/Image"), nullptr) << "a badge copied from the state";
}

} // namespace
} // namespace gd
