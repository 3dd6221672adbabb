// The edit prompts of players, coaches and teams, clicked as a player does on the seeded
// dynasty: what each offers and shows, what a write-back stores, and that a refused name
// writes nothing.

#include "core/AvatarManager.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "platform/ColorPicker.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Slider.h"
#include "prompts/EditCoachPrompt.h"
#include "prompts/EditPlayerPrompt.h"
#include "prompts/EditTeamPrompt.h"
#include "prompts/PromptsTwoFixture.h"

#include <set>

namespace gd::test {
namespace {

// Opens the edit prompts for a player, a coach and a team, changes their controls through the
// driver, and compares the league's records before and after Accept. Changes stay in the prompt as
// a preview until Accept writes them back, and one refused name holds back the whole write. Tests
// take a reference to the stored record first, so that it shows directly what was or was not
// written. After saveAndReload the record is looked up again by uid.
class EditPrompts : public PromptsOnDynasty {
protected:
    Player& quarterback()
    {
        const std::string uid = showcase->sampleFor("Edit");
        Player* qb = gm().playerManager->getPlayer(uid);
        EXPECT_NE(qb, nullptr);
        return *qb;
    }
    EditPlayerPrompt& editPlayer()
    {
        EXPECT_TRUE(showcase->openSample("Edit"));
        return *EditPlayerPrompt::of(*showcase);
    }
    pf::Slider& slider(const std::string& prompt, const std::string& name)
    {
        return *panel(prompt).findComponent<pf::Slider>("Content/" + name + "/Slider");
    }
    // The avatar's text form lets a test compare a whole face in one check.
    static std::string face(const Avatar& a) { return a.output(); }
};

TEST_F(EditPrompts, TheQuarterbackIsOfferedHisNumberThenTheFreeNumbersOfZeroToNineteen)
{
    const Player& qb = quarterback();
    std::set<int> used;
    // The roster includes the quarterback, so his own number counts as used and is not listed a
    // second time.
    for (const std::string& uid : userTeam().roster)
        used.insert(gm().playerManager->getPlayer(uid)->number);
    // His number comes first, then the free ones in rising order. If he wears 7 and teammates wear
    // 3 and 12, the list is 7, 0, 1, 2, 4, 5, 6, 8 and so on up to 19.
    std::vector<std::string> expected{std::to_string(qb.number)};
    for (int n = 0; n <= 19; ++n)
        if (!used.contains(n))
            expected.push_back(std::to_string(n));

    editPlayer();
    auto* numbers = panel("Edit").findComponent<pf::Dropdown>("Content/JerseyDropdown");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->options(), expected);
    EXPECT_EQ(numbers->value(), 0);
    EXPECT_EQ(text("Edit", "Header/Avatar/Character/Number"), std::to_string(qb.number));
    EXPECT_EQ(panel("Edit").findComponent<pf::InputField>("Content/FirstName")->text(), qb.firstName);
    EXPECT_EQ(panel("Edit").findComponent<pf::InputField>("Content/LastName")->text(), qb.lastName);
}

TEST_F(EditPrompts, ARefusedNameLeavesNamesNumberAndFaceAsTheyWere)
{
    Player& qb = quarterback();
    const std::string first = qb.firstName;
    const std::string last = qb.lastName;
    const int number = qb.number;
    const std::string before = face(qb.avatar);
    // Each name fails for a different reason. The byte FF never occurs in UTF-8, and the blanks
    // show that a name is judged by what is left after trimming.
    const struct {
        const char* what;
        std::string name;
    } refused[] = {{"empty", ""}, {"comma", "Smith, Jr"}, {"line break", "Smith\nJr"}, {"not UTF-8", "Sm\xFFith"},
                   {"blanks only", "   "}};
    for (const auto& c : refused) {
        editPlayer();
        // Entry 0 is his present number, so entry 1 is a real change. The nose slider likewise
        // moves to whichever of 0 and 1 differs from the stored value. Both edits are valid by
        // themselves, so finding them unwritten shows that the bad name stops the whole write.
        ASSERT_TRUE(driver().choose(at("Edit", "Content/JerseyDropdown"), 1)) << c.what;
        ASSERT_TRUE(driver().dragSlider(at("Edit", "Content/Nose/Slider"), qb.avatar.noseID == 0 ? 1.0f : 0.0f));
        ASSERT_TRUE(driver().type(at("Edit", "Content/LastName"), c.name)) << c.what;
        ASSERT_TRUE(click("Edit", "Footer/AcceptButton")) << c.what;
        EXPECT_FALSE(panel("Edit").activeSelf()) << c.what << ": the prompt closes all the same";
        EXPECT_EQ(qb.firstName, first) << c.what;
        EXPECT_EQ(qb.lastName, last) << c.what;
        EXPECT_EQ(qb.number, number) << c.what;
        EXPECT_EQ(face(qb.avatar), before) << c.what;
    }
}

TEST_F(EditPrompts, AnAcceptedEditIsStoredAndReadsBackAfterASaveAndLoad)
{
    Player& qb = quarterback();
    const std::string uid = qb.uid;
    // Cleared first so that the check after Accept can tell whether the edit set it.
    gm().gameInfo->touched = false;
    editPlayer();
    ASSERT_TRUE(driver().type(at("Edit", "Content/FirstName"), "  Zoë "));
    ASSERT_TRUE(driver().choose(at("Edit", "Content/JerseyDropdown"), 1));
    // Read while the prompt is still open, since the expected number depends on which numbers are
    // free on this roster.
    const int number = EditPlayerPrompt::of(*showcase)->chosenNumber();
    const bool coachFlag = qb.avatar.coach;
    ASSERT_TRUE(click("Edit", "Footer/AcceptButton"));

    EXPECT_EQ(qb.firstName, "Zoë") << "trimmed as the file reader would";
    EXPECT_EQ(qb.number, number);
    // Accepting a player's edit stores no outfit and no glasses, both as -1, but leaves the coach
    // flag as it was.
    EXPECT_EQ(qb.avatar.outfit, -1);
    EXPECT_EQ(qb.avatar.glasses, -1);
    EXPECT_EQ(qb.avatar.coach, coachFlag);
    EXPECT_FALSE(gm().gameInfo->touched) << "an edit does not mark the game";
    const std::string stored = face(qb.avatar);

    ASSERT_TRUE(saveAndReload());
    // Found by the uid copied at the start, so the check does not depend on qb still referring to
    // a live record after the load.
    const Player* back = gm().playerManager->getPlayer(uid);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->firstName, "Zoë");
    EXPECT_EQ(back->number, number);
    EXPECT_EQ(face(back->avatar), stored);
}

TEST_F(EditPrompts, MovingSkinResetsToneHairColourAndHair)
{
    editPlayer();
    const AvatarManager& art = *gm().avatarManager;
    ASSERT_GE(art.skinTones().size(), 2u);
    pf::Slider& skin = slider("Edit", "Skin");
    // Tone and hair go to their far ends before skin is moved. Left at their starting values, they
    // could pass the checks below without having been reset.
    ASSERT_TRUE(driver().dragSlider(at("Edit", "Content/Tone/Slider"), slider("Edit", "Tone").maxValue()));
    ASSERT_TRUE(driver().dragSlider(at("Edit", "Content/Hair/Slider"), slider("Edit", "Hair").maxValue()));
    const float other = skin.value() == 0 ? 1.0f : 0.0f;
    ASSERT_TRUE(driver().dragSlider(at("Edit", "Content/Skin/Slider"), other));

    const AvatarSkinTone& tone = art.tones()[static_cast<std::size_t>(other)];
    EXPECT_EQ(slider("Edit", "Tone").value(), 0);
    EXPECT_EQ(slider("Edit", "HairColor").value(), 0);
    EXPECT_EQ(slider("Edit", "Hair").value(), -1);
    EXPECT_EQ(slider("Edit", "Tone").maxValue(), static_cast<float>(tone.colors.size() - 1));
    // Hair runs from -1 for none to the last index, so five styles give a maximum of 4. Converting
    // to float before subtracting gives -1 for an empty list, where the unsigned size would wrap
    // round.
    EXPECT_EQ(slider("Edit", "Hair").maxValue(), static_cast<float>(tone.hairs.size()) - 1);
    const Avatar& preview = EditPlayerPrompt::of(*showcase)->avatar;
    EXPECT_EQ(preview.skinType, static_cast<int>(other));
    EXPECT_EQ(preview.hairID, -1);
    EXPECT_FALSE(panel("Edit").find("Header/Avatar/Character/Hair")->activeSelf()) << "the preview has no hair";
}

TEST_F(EditPrompts, ALongStoredNameIsShownWholeAndKeptOnAccept)
{
    Player& qb = quarterback();
    const std::string longName = "Bartholomew-Alexander Fitzgerald";
    // Written straight into the record, since typing would put the name through the input field.
    // Accept is then pressed without touching the field, so the 32 characters must come through
    // the prompt unchanged.
    qb.lastName = longName;
    editPlayer();
    EXPECT_EQ(panel("Edit").findComponent<pf::InputField>("Content/LastName")->text(), longName);
    ASSERT_TRUE(click("Edit", "Footer/AcceptButton"));
    EXPECT_EQ(qb.lastName, longName);
}

TEST_F(EditPrompts, AnUnknownUidClosesThePromptAndTheWriteBackDoesNothing)
{
    editPlayer();
    EditPlayerPrompt& edit = *EditPlayerPrompt::of(*showcase);
    // A valid player was loaded just before. The failed load must drop him as well as close the
    // prompt, or updatePlayer could still write to him. The coach and team prompts follow the same
    // rule, the team one being given a null pointer in place of an unknown uid.
    edit.loadPlayer("nobody");
    EXPECT_FALSE(panel("Edit").activeSelf());
    EXPECT_FALSE(edit.updatePlayer());

    showcase->openSample("EditCoach");
    EditCoachPrompt& coach = *EditCoachPrompt::of(*showcase);
    coach.loadCoach("nobody");
    EXPECT_FALSE(panel("EditCoach").activeSelf());
    EXPECT_FALSE(coach.updateCoach());

    showcase->openSample("EditTeam");
    EditTeamPrompt& team = *EditTeamPrompt::of(*showcase);
    team.loadTeam(nullptr);
    EXPECT_FALSE(panel("EditTeam").activeSelf());
    EXPECT_FALSE(team.updateTeam());
}

TEST_F(EditPrompts, TheCoachPreviewShowsTheThirdOutfitAndNoGlasses)
{
    Coach& coach = *gm().coachManager->getCoach(userTeam().coachID);
    ASSERT_TRUE(showcase->openSample("EditCoach"));
    // Slider values are child indexes: 2 shows the third outfit and hides the others, while -1
    // matches no child and so shows no glasses.
    ASSERT_TRUE(driver().dragSlider(at("EditCoach", "Content/Outfit/Slider"), 2));
    ASSERT_TRUE(driver().dragSlider(at("EditCoach", "Content/Glasses/Slider"), -1));
    pf::Node& character = *panel("EditCoach").find("Header/Avatar/Character");
    pf::Node& outfits = *character.child("CoachOutfit");
    EXPECT_TRUE(outfits.activeSelf());
    for (int i = 0; i < outfits.childCount(); ++i)
        EXPECT_EQ(outfits.childAt(i)->activeSelf(), i == 2) << outfits.childAt(i)->name();
    pf::Node& glasses = *character.child("Glasses");
    for (int i = 0; i < glasses.childCount(); ++i)
        EXPECT_FALSE(glasses.childAt(i)->activeSelf()) << glasses.childAt(i)->name();
    EXPECT_TRUE(character.child("Headset")->activeSelf());

    const std::string lastBefore = coach.lastName;
    // Only the first name is typed, so the last name has to be written back as it was loaded.
    ASSERT_TRUE(driver().type(at("EditCoach", "Content/FirstName"), "Pat"));
    ASSERT_TRUE(click("EditCoach", "Footer/AcceptButton"));
    EXPECT_EQ(coach.firstName, "Pat");
    EXPECT_EQ(coach.lastName, lastBefore);
    EXPECT_EQ(coach.avatar.outfit, 2);
    EXPECT_EQ(coach.avatar.glasses, -1);
}

TEST_F(EditPrompts, APickedRedIsStoredAsHexAndTheTeamLoadsBackFromASave)
{
    Team& team = userTeam();
    const std::string uid = team.uid;
    const std::string secondary = team.secondaryColor;
    ASSERT_TRUE(showcase->openSample("EditTeam"));
    EXPECT_EQ(text("EditTeam", "Header/Logo/Abbreviation").substr(0, 1), team.name.substr(0, 1));
    // The picker starts on the primary colour, which is why the secondary must stay the same. The
    // stored text has no alpha: 255, 0, 0, 128 becomes #FF0000.
    ASSERT_TRUE(driver().pickColor(at("EditTeam", "Content/ColorPicker"), pf::Color{255, 0, 0, 128}));
    // The empty name is only a passing state to watch the preview. A valid one replaces it before
    // Accept, which would otherwise refuse the edit.
    ASSERT_TRUE(driver().type(at("EditTeam", "Content/Name"), ""));
    EXPECT_EQ(text("EditTeam", "Header/Logo/Abbreviation"), "") << "the logo letter empties at once";
    ASSERT_TRUE(driver().type(at("EditTeam", "Content/Name"), "Springfield"));
    ASSERT_TRUE(driver().type(at("EditTeam", "Content/Nickname"), "Atoms"));
    ASSERT_TRUE(click("EditTeam", "Footer/AcceptButton"));
    EXPECT_EQ(team.primaryColor, "#FF0000");
    EXPECT_EQ(team.secondaryColor, secondary);
    EXPECT_EQ(team.name, "Springfield");
    EXPECT_EQ(team.nickname, "Atoms");

    ASSERT_TRUE(saveAndReload());
    const Team* back = gm().teamManager->getTeamByID(uid);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->primaryColor, "#FF0000");
    EXPECT_EQ(back->name, "Springfield");
}

TEST_F(EditPrompts, ACommaInTheNicknameChangesNothingOfTheTeam)
{
    Team& team = userTeam();
    // These are copies, because team refers to the live record and would change along with it if
    // the write went through.
    const std::string name = team.name, nickname = team.nickname, primary = team.primaryColor,
                      secondary = team.secondaryColor;
    ASSERT_TRUE(showcase->openSample("EditTeam"));
    // The toggle sends the picker's next colour to the secondary. Its background shows which of
    // the two is being edited, and only one is lit at a time.
    ASSERT_TRUE(click("EditTeam", "Content/Secondary/Toggle"));
    EXPECT_TRUE(shown("EditTeam", "Content/Secondary/Toggle/Background"));
    EXPECT_FALSE(shown("EditTeam", "Content/Primary/Toggle/Background"));
    ASSERT_TRUE(driver().pickColor(at("EditTeam", "Content/ColorPicker"), pf::Color{0, 0, 255, 255}));
    ASSERT_TRUE(driver().type(at("EditTeam", "Content/Name"), "New Name"));
    // The comma makes this nickname the one bad value. The new name and the blue are acceptable,
    // yet neither may be stored.
    ASSERT_TRUE(driver().type(at("EditTeam", "Content/Nickname"), "Big, Red"));
    ASSERT_TRUE(click("EditTeam", "Footer/AcceptButton"));
    EXPECT_EQ(team.name, name);
    EXPECT_EQ(team.nickname, nickname);
    EXPECT_EQ(team.primaryColor, primary);
    EXPECT_EQ(team.secondaryColor, secondary);
}

} // namespace
} // namespace gd::test
