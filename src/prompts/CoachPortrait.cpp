/*
 * Draws a coach's face, then recolours the outfit from the team's two colours or from a pair read
 * off the portrait before its first recolouring. The object keeps that pair, so use one object per
 * portrait.
 */
#include "prompts/CoachPortrait.h"

#include "league/Coach.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "widgets/Portrait.h"

namespace gd {

void CoachPortrait::draw(GameManager& gm, pf::Node& portrait, const Coach* coach, const Team* team)
{
    // Must come before the recolouring: read after team A's colours were applied, the pair would
    // be A's. If either image is missing, the next call tries again.
    if (!layoutColors_) {
        const pf::Node* outfits = portrait.find("Character/CoachOutfit");
        const pf::Node* outfit = outfits && outfits->childCount() > 0 ? outfits->childAt(0) : nullptr;
        const auto* primary = outfit ? outfit->findComponent<pf::Image>("Primary") : nullptr;
        const auto* secondary = outfit ? outfit->findComponent<pf::Image>("Secondary") : nullptr;
        if (primary && secondary)
            layoutColors_.emplace(primary->ownColor().toHex(), secondary->ownColor().toHex());
    }
    pf::Node* character = portrait.child("Character");
    if (character)
        character->setActive(coach != nullptr);
    if (!coach)
        return;
    updatePortrait(gm, portrait, coach->avatar);
    if (team)
        updatePortraitColors(portrait, team->primaryColor, team->secondaryColor);
    else if (layoutColors_)
        updatePortraitColors(portrait, layoutColors_->first, layoutColors_->second);
}

} // namespace gd
