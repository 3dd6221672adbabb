/*
 * Edits a coach through a scratch avatar: the sliders are read into it and drawn as a preview,
 * while the coach himself is written only by updateCoach. loadCoach stores his uid and moves the
 * sliders to his face; from then on loaded() finds him by that uid for the team colours and for
 * the final write.
 */
#include "prompts/EditCoachPrompt.h"
#include "prompts/PromptOf.h"

#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "platform/Slider.h"

namespace gd {

EditCoachPrompt* EditCoachPrompt::of(Helper& screen)
{
    return promptOf<EditCoachPrompt>(screen, "EditCoach");
}

Coach* EditCoachPrompt::loaded() const
{
    return gameManager && gameManager->coachManager && !coach.empty() ? gameManager->coachManager->getCoach(coach)
                                                                      : nullptr;
}

void EditCoachPrompt::setUpExtra()
{
    coach.clear();
    if (pf::Slider* s = slider("Outfit")) {
        // Slider positions are indices counted from 0, so the highest is the count minus one.
        s->setMaxValue(Avatar::OUTFITS - 1);
        s->onValueChanged().add([this](float) { updateAvatar(); });
    }
    if (pf::Slider* s = slider("Glasses")) {
        s->setMaxValue(Avatar::GLASSES - 1);
        // The range is widened to -1, no glasses, before that value is set. The listener is added
        // last, so the set-up itself draws no preview.
        s->setMinValue(-1);
        s->setValueWithoutNotify(-1);
        s->onValueChanged().add([this](float) { updateAvatar(); });
    }
}

void EditCoachPrompt::updateAvatar()
{
    readFace(avatar, sliderValue("Outfit"), sliderValue("Glasses"));
    // Marks only the scratch avatar; the coach's own flag is not touched.
    avatar.isCoach(true);
    const Coach* shown = loaded();
    drawPreview(shown ? shown->teamID : "");
}

void EditCoachPrompt::loadCoach(const std::string& uid)
{
    setUp();
    const Coach* shown = gameManager && gameManager->coachManager ? gameManager->coachManager->getCoach(uid) : nullptr;
    if (!shown) {
        coach.clear();
        closeOwnerPrompts();
        return;
    }
    // Stored before the sliders move, because each redraw looks up the team colours through this
    // uid.
    coach = shown->uid;
    showFace(shown->avatar);
    if (pf::Slider* s = slider("Outfit"))
        s->setValue(static_cast<float>(shown->avatar.outfit));
    if (pf::Slider* s = slider("Glasses"))
        s->setValue(static_cast<float>(shown->avatar.glasses));
    updateAvatar();
    showNames(shown->firstName, shown->lastName);
}

bool EditCoachPrompt::updateCoach()
{
    Coach* shown = loaded();
    if (!shown)
        return false;
    // Both names are checked before the first write, so a refused one leaves name and face
    // unchanged.
    const auto names = typedNames();
    if (!names)
        return false;
    shown->setName(names->first, names->second);
    // Saved and put back so that the stored flag survives whatever readFace does to the avatar.
    const bool coachFlag = shown->avatar.coach;
    readFace(shown->avatar, sliderValue("Outfit"), sliderValue("Glasses"));
    shown->avatar.coach = coachFlag;
    return true;
}

} // namespace gd
