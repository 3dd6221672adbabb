/*
 * Draws an avatar's ids into a portrait node by copying prebuilt shape layers into slots, tinting
 * them and switching on either the coach's or the player's parts. The avatar overload does the
 * drawing. The player overload calls it first, then adds the number and the team colours, which a
 * coach gets from a separate call to updatePortraitColors. Portrait nodes are reused, so what one
 * call leaves untouched keeps its look from the call before. The small helpers accept a null node,
 * which lets a portrait lack a part without a check at the call.
 */
#include "widgets/Portrait.h"

#include "core/AvatarManager.h"
#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Avatar.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "recruiting/Recruit.h"
#include "recruiting/RecruitingManager.h"

#include <string>
#include <vector>

namespace gd {
namespace {

bool missing(const pf::Color& c)
{
    // Colours are 8-bit, so "within 1e-10 of the marker" is equality.
    return c == kMissingColor;
}

// The colour of list[index], or the marker when the index is outside the list.
pf::Color colorAt(const std::vector<std::string>& list, int index)
{
    // The sign is tested before the cast: -1 turned into std::size_t would be a huge number, and
    // the cast is only right for indices from 0 up.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return kMissingColor;
    return ColorManager::hexToColor(list[static_cast<std::size_t>(index)]);
}

void setImageColor(pf::Node* node, const pf::Color& color)
{
    if (node)
        if (pf::Image* image = node->getComponent<pf::Image>())
            image->setColor(color);
}

// The image of the node, then each child's tree in child order.
void tint(pf::Node* node, const pf::Color& color)
{
    if (!node)
        return;
    // The slot's own image is coloured as well as its layers, so a part may keep its picture at
    // either level.
    setImageColor(node, color);
    for (int i = 0; i < node->childCount(); ++i)
        tint(node->childAt(i), color);
}

void setActive(pf::Node* node, bool active)
{
    if (node)
        node->setActive(active);
}

// Shows the slot with the shape's layers copied into its layer container, or hides it.
void fill(pf::Node* slot, const pf::Node* shape)
{
    if (!slot)
        return;
    // A null shape hides the slot and copies nothing, so the old layers stay in it unseen until
    // the next shape overwrites them.
    slot->setActive(shape != nullptr);
    pf::Node* layers = shape ? slot->childAt(0) : nullptr;
    if (!layers)
        return;
    // The shorter child list sets the limit: a shape with 3 layers in a container of 2 has its
    // first 2 copied.
    for (int i = 0; i < layers->childCount() && i < shape->childCount(); ++i) {
        pf::Node* to = layers->childAt(i);
        const pf::Node* from = shape->childAt(i);
        const pf::Image* picture = from->getComponent<pf::Image>();
        pf::Image* image = to->getComponent<pf::Image>();
        // Without an image on both sides the layer keeps its sprite but still takes the shape's
        // scale, position and size.
        if (picture && image)
            image->setSprite(picture->sprite());
        to->setLocalScale(from->localScale());
        to->setLocalPosition(from->localPosition());
        to->setSize(from->layoutHints().width, from->layoutHints().height);
    }
}

// Shows child i of `variants` exactly when i is `chosen`.
void showVariant(pf::Node* variants, int chosen)
{
    if (!variants)
        return;
    // An index that matches no child, such as -1, switches every variant off, which is how an
    // avatar goes without glasses.
    for (int i = 0; i < variants->childCount(); ++i)
        variants->childAt(i)->setActive(i == chosen);
}

} // namespace

void updatePortrait(GameManager& gm, pf::Node& portrait, const Avatar& avatar)
{
    const AvatarManager* art = gm.avatarManager;
    const AvatarSkinTone* skin = art ? art->getSkin(avatar.skinType) : nullptr;
    if (!skin)
        return;
    // Skin tone and nose are checked before the first change to the portrait, so a refused avatar
    // leaves the earlier drawing whole instead of half replaced.
    const pf::Color skinColor = colorAt(skin->colors, avatar.skinTone);
    if (missing(skinColor))
        return;
    const pf::Node* nose = art->noseShape(avatar.noseID);
    if (!nose)
        return;
    const pf::Node* eyebrows = art->eyebrowShape(avatar.eyebrowID);
    const pf::Node* beard = art->beardShape(avatar.beardID);
    const pf::Node* hair = art->hairShape(avatar.skinType, avatar.hairID);
    // The hair colours belong to the skin type, so the same hairColorID can mean another colour
    // under another skin type.
    const pf::Color hairColor = colorAt(skin->hairColors, avatar.hairColorID);

    pf::Node* character = portrait.child("Character");
    if (!character)
        return;
    auto part = [character](const char* name) { return character->child(name); };
    fill(part("Nose"), nose);
    fill(part("Eyebrows"), eyebrows);
    fill(part("Hair"), hair);
    fill(part("Beard"), beard);

    // Tinting walks the whole tree of each part, so it reaches the layers that fill has just given
    // their sprites.
    tint(part("Head"), skinColor);
    tint(part("Nose"), skinColor);
    if (!missing(hairColor)) {
        tint(part("Hair"), hairColor);
        tint(part("Eyebrows"), hairColor);
        tint(part("Beard"), hairColor);
    }

    const bool coach = avatar.coach;
    // Both sets are switched on each draw because the portrait may have shown the other kind of
    // person before.
    setActive(part("Number"), !coach);
    setActive(part("Jersey"), !coach);
    setActive(part("Headset"), coach);
    setActive(part("CoachOutfit"), coach);
    setActive(part("Glasses"), coach);
    if (coach) {
        showVariant(part("Glasses"), avatar.glasses);
        showVariant(part("CoachOutfit"), avatar.outfit);
    }
}

void updatePortrait(GameManager& gm, pf::Node& portrait, const Player& player)
{
    updatePortrait(gm, portrait, player.avatar);

    const Team* team = gm.teamManager ? gm.teamManager->getTeamByID(player.teamID) : nullptr;
    // Only a player whose teamID finds no team is looked up among the recruits, so a team he
    // already plays for wins over a commitment.
    if (!team && gm.recruitingManager && gm.teamManager)
        if (const Recruit* recruit = gm.recruitingManager->getPlayer(player.uid))
            team = gm.teamManager->getTeamByID(recruit->committed);

    pf::Node* character = portrait.child("Character");
    if (!character)
        return;
    pf::Node* number = character->child("Number");
    pf::Text* text = number ? number->getComponent<pf::Text>() : nullptr;
    if (text) {
        text->setText(formatInt(player.number));
        text->setColor(ColorManager::hexToColor(team ? std::string_view(team->secondaryColor) : kNeutralNumber));
    }
    // Set on every call, even without a team, so that a reused portrait drops the jersey colour of
    // the player before.
    setImageColor(character->child("Jersey"),
                  ColorManager::hexToColor(team ? std::string_view(team->primaryColor) : kNeutralJersey));
}

void updatePortraitColors(pf::Node& portrait, std::string_view primary, std::string_view secondary)
{
    pf::Node* character = portrait.child("Character");
    if (!character)
        return;
    const pf::Color first = ColorManager::hexToColor(primary);
    const pf::Color second = ColorManager::hexToColor(secondary);
    setImageColor(character->child("Jersey"), first);
    // Hidden outfits are coloured too, so the colours hold whichever variant updatePortrait shows,
    // before or after this call.
    if (pf::Node* outfits = character->child("CoachOutfit"))
        for (int i = 0; i < outfits->childCount(); ++i) {
            setImageColor(outfits->childAt(i)->child("Primary"), first);
            setImageColor(outfits->childAt(i)->child("Secondary"), second);
        }
}

} // namespace gd
