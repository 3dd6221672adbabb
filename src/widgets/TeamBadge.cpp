/*
 * Colours a badge and picks a letter colour that stands out on it. The Node overload of
 * drawTeamBadge finds the two components and passes them to the Image overload, which asks
 * readableTextOn for the letter's colour. That choice rests on the helpers below: linear feeds
 * luminance, and luminance feeds contrast.
 */
#include "widgets/TeamBadge.h"

#include "core/ColorManager.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/NodeRef.h"
#include "platform/Text.h"
#include "widgets/DisplayTexts.h"

#include <cmath>

namespace gd {
namespace {

constexpr pf::Color white{255, 255, 255, 255};
constexpr pf::Color nearBlack{0x11, 0x18, 0x27, 255};

// Undoes the sRGB encoding of one channel, giving 0 for 0 and 1 for 255. Luminance weights apply
// to linear light, not to encoded values.
double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const pf::Color& c)
{
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Symmetric in its arguments and at least 1. White on pure black gives 1.05 / 0.05 = 21; the added
// 0.05 also keeps the divisor above zero.
double contrast(const pf::Color& a, const pf::Color& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

pf::Color readableTextOn(const pf::Color& background)
{
    // A tie goes to white. On pure yellow white reaches about 1.07 and near-black about 16.5, so
    // the letter is dark.
    return contrast(white, background) >= contrast(nearBlack, background) ? white : nearBlack;
}

void drawTeamBadge(pf::Image& image, pf::Text& letter, const Team& team)
{
    const pf::Color primary = ColorManager::hexToColor(team.primaryColor);
    image.setColor(primary);
    letter.setText(firstCharacter(team.name));
    letter.setColor(readableTextOn(primary));
}

bool drawTeamBadge(pf::Node& badge, const Team& team, std::string_view letterPath)
{
    auto* image = badge.getComponent<pf::Image>();
    pf::Node* letterNode = pf::resolveNodePath(badge, letterPath);
    auto* letter = letterNode ? letterNode->getComponent<pf::Text>() : nullptr;
    if (!image || !letter)
        return false;
    drawTeamBadge(*image, *letter, team);
    return true;
}

} // namespace gd
