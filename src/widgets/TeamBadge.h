#pragma once
// A team's badge, as rows, cards and prompts show a team at a glance: a small image in the
// team's primary colour with the first character of the team's name on it (not the
// abbreviation), written white or near-black, whichever reads better on that colour.

#include "platform/Color.h"

#include <string_view>

namespace pf {
class Image;
class Node;
class Text;
} // namespace pf

namespace gd {

class Team;

// White or near-black (#111827), whichever has the higher contrast with `background`
// (the sRGB contrast ratio of the web's accessibility rules), so that a letter on a team
// colour stays readable whatever the colour. The alpha of `background` is ignored.
pf::Color readableTextOn(const pf::Color& background);

// Tints `image` with the team's primary colour and writes the first character of the
// team's name into `letter` in readableTextOn that colour. A text's theme label still wins
// over its colour: leave badge letters unbound.
void drawTeamBadge(pf::Image& image, pf::Text& letter, const Team& team);

// drawTeamBadge on the Image of `badge` and the Text of its child at `letterPath`; false,
// changing nothing, when either is missing.
bool drawTeamBadge(pf::Node& badge, const Team& team, std::string_view letterPath = "Name");

} // namespace gd
