/*
 * Drives a form of seven face sliders, two name inputs and a preview portrait, each found by path
 * under the prompt's node at the moment of use. setUp runs once: it sets the slider ranges,
 * attaches the listeners and ends in updateSliders(0). After that a skin change goes through
 * updateSliders, which resets the sliders that depend on the skin type, while the other face
 * sliders go straight to updateAvatar, supplied by the derived prompt. A control that the layout
 * lacks is skipped.
 */
#include "prompts/FacePrompt.h"

#include "core/AvatarManager.h"
#include "core/GameManager.h"
#include "core/Utf8.h"
#include "league/Team.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "widgets/NameCheck.h"
#include "widgets/Portrait.h"

#include <algorithm>

namespace gd {
namespace {

constexpr std::array<std::string_view, 2> nameInputs = {"FirstName", "LastName"};

// The cast comes before the subtraction, so an empty list gives -1; in std::size_t, 0 - 1 would
// wrap to a huge number.
int lastIndex(std::size_t count)
{
    return static_cast<int>(count) - 1;
}

} // namespace

pf::Slider* FacePrompt::slider(std::string_view name) const
{
    return node().findComponent<pf::Slider>("Content/" + std::string(name) + "/Slider");
}

int FacePrompt::sliderValue(std::string_view name) const
{
    // The cast drops the fraction towards zero, so a "Hair" or "Beard" value of -1 stays -1. A
    // caller cannot tell a missing slider from one that stands at 0.
    const pf::Slider* s = slider(name);
    return s ? static_cast<int>(s->value()) : 0;
}

pf::InputField* FacePrompt::nameInput(std::string_view name) const
{
    return node().findComponent<pf::InputField>("Content/" + std::string(name));
}

void FacePrompt::setUp()
{
    // The flag is raised before the work starts, so a call that comes back here during set-up
    // returns at once and no listener is added twice.
    if (initiated)
        return;
    initiated = true;
    init();
    avatar = Avatar();
    avatar.isCoach(false);
    for (std::size_t i = 0; i < nameInputs.size(); ++i)
        if (pf::InputField* input = nameInput(nameInputs[i])) {
            // Noted before showNames can raise the input's limit; the layout's own number could
            // not be read back from the input later.
            limits_[i] = input->characterLimit();
            input->setTextWithoutNotify("");
        }

    const AvatarManager* art = gameManager ? gameManager->avatarManager : nullptr;
    if (art) {
        // The maxima are last indexes, not counts: five noses give a maximum of 4. Without the art
        // the layout's maxima stay.
        if (pf::Slider* s = slider("Skin"))
            s->setMaxValue(static_cast<float>(lastIndex(art->skinTones().size())));
        if (pf::Slider* s = slider("Nose"))
            s->setMaxValue(static_cast<float>(lastIndex(art->noses().size())));
        if (pf::Slider* s = slider("Eyebrows"))
            s->setMaxValue(static_cast<float>(lastIndex(art->eyebrows().size())));
        if (pf::Slider* s = slider("Beard"))
            s->setMaxValue(static_cast<float>(lastIndex(art->beards().size())));
    }
    if (pf::Slider* s = slider("Hair"))
        s->setMinValue(-1);
    if (pf::Slider* s = slider("Beard")) {
        // The minimum goes first, so that -1 already lies inside the range when the value is set.
        s->setMinValue(-1);
        s->setValueWithoutNotify(-1);
    }
    // Runs with the fixed ranges in place but before the listeners below exist, so a face slider
    // moved in an override does not yet redraw the preview.
    setUpExtra();

    // "Skin" has its own listener because other ranges hang on it. updateSliders redraws by
    // itself, so the loop below leaves "Skin" out to avoid a second redraw.
    if (pf::Slider* s = slider("Skin"))
        s->onValueChanged().add([this](float value) { updateSliders(static_cast<int>(value)); });
    for (std::string_view name : faceSliders)
        if (name != "Skin")
            if (pf::Slider* s = slider(name))
                s->onValueChanged().add([this](float) { updateAvatar(); });
    // Gives "Tone", "Hair" and "HairColor" their first ranges and draws the first preview.
    updateSliders(0);
}

void FacePrompt::updateSliders(int skinType)
{
    const AvatarManager* art = gameManager ? gameManager->avatarManager : nullptr;
    // Stays nullptr without the art or for an index outside the list. The three sliders then keep
    // their old maxima but are still reset, and the preview is still redrawn.
    const AvatarSkinTone* tone = art && skinType >= 0 && skinType < static_cast<int>(art->tones().size())
                                     ? &art->tones()[static_cast<std::size_t>(skinType)]
                                     : nullptr;
    // Silent: one redraw at the end, not one per reset slider.
    if (pf::Slider* s = slider("Tone")) {
        // An empty colour list would give a maximum of -1, below the minimum of 0, hence the
        // clamp. "Hair" needs none: its minimum is -1, so an empty list leaves the single value
        // -1.
        if (tone)
            s->setMaxValue(static_cast<float>(std::max(0, lastIndex(tone->colors.size()))));
        s->setValueWithoutNotify(0);
    }
    if (pf::Slider* s = slider("Hair")) {
        if (tone)
            s->setMaxValue(static_cast<float>(lastIndex(tone->hairs.size())));
        s->setValueWithoutNotify(s->minValue());
    }
    if (pf::Slider* s = slider("HairColor")) {
        if (tone)
            s->setMaxValue(static_cast<float>(std::max(0, lastIndex(tone->hairColors.size()))));
        s->setValueWithoutNotify(0);
    }
    updateAvatar();
}

void FacePrompt::showFace(const Avatar& face)
{
    // Must follow the order of faceSliders, with the nose before the eyebrows, since the loop
    // pairs the two by index.
    const int values[] = {face.skinType, face.skinTone, face.noseID, face.eyebrowID,
                          face.beardID,  face.hairID,   face.hairColorID};
    for (std::size_t i = 0; i < faceSliders.size(); ++i)
        if (pf::Slider* s = slider(faceSliders[i])) {
            // The same skin type raises no change, so its art's ranges are set here too.
            if (i == 0 && static_cast<int>(s->value()) == values[0]) {
                s->setValueWithoutNotify(static_cast<float>(values[0]));
                updateSliders(values[0]);
                continue;
            }
            // The notifying setter is needed: for "Skin" it runs updateSliders, which sets the
            // ranges that the later tone and hair values must fit into.
            s->setValue(static_cast<float>(values[i]));
        }
}

void FacePrompt::readFace(Avatar& face, int outfit, int glasses) const
{
    // Avatar::create takes the eyebrow before the nose.
    face.create(sliderValue("Skin"), sliderValue("Tone"), sliderValue("Eyebrows"), sliderValue("Nose"),
                sliderValue("Beard"), sliderValue("Hair"), sliderValue("HairColor"), outfit, glasses);
}

void FacePrompt::showNames(const std::string& first, const std::string& last)
{
    const std::string* names[] = {&first, &last};
    for (std::size_t i = 0; i < nameInputs.size(); ++i)
        if (pf::InputField* input = nameInput(nameInputs[i])) {
            // A stored name longer than the layout allows is shown whole, never cut.
            const int length = static_cast<int>(codePoints(*names[i]));
            // The limit is set before the text so that it already fits. With a layout limit of 12,
            // a stored name of 15 code points raises it to 15, and a next name of 8 brings it back
            // to 12. A noted limit of 0 or less is written as 0 whatever the name's length.
            input->setCharacterLimit(limits_[i] > 0 ? std::max(limits_[i], length) : 0);
            input->setTextWithoutNotify(*names[i]);
        }
}

pf::Node* FacePrompt::drawPreview(const std::string& teamID)
{
    // The test of gameManager is folded into the lookup, so a portrait that was found also means
    // gameManager may be dereferenced below.
    pf::Node* portrait = gameManager ? node().find("Header/Avatar") : nullptr;
    if (!portrait)
        return nullptr;
    updatePortrait(*gameManager, *portrait, avatar);
    if (const Team* team = gameManager->teamManager && !teamID.empty() ? gameManager->teamManager->getTeamByID(teamID)
                                                                        : nullptr)
        updatePortraitColors(*portrait, team->primaryColor, team->secondaryColor);
    return portrait;
}

std::optional<std::pair<std::string, std::string>> FacePrompt::typedNames() const
{
    const pf::InputField* first = nameInput("FirstName");
    const pf::InputField* last = nameInput("LastName");
    if (!first || !last)
        return std::nullopt;
    // Checks against the input's present limit rather than limits_, because showNames may have
    // raised it for a long stored name. One rejected name rejects the pair.
    std::optional<std::string> a = typedName(first->text(), first->characterLimit());
    std::optional<std::string> b = typedName(last->text(), last->characterLimit());
    if (!a || !b)
        return std::nullopt;
    return std::pair{std::move(*a), std::move(*b)};
}

} // namespace gd
