#pragma once
// Portraits: an avatar's ids drawn into a portrait object of a screen, from the shape
// objects AvatarManager built at start-up. A portrait is any node with a child
// "Character" laid out like assets/layouts/Portrait.layout (build one with
// "Avatar size=56,56 include=Portrait"):
//   Head (tinted with the skin colour, with its whole image tree), the slots Nose,
//   Eyebrows, Hair and Beard (each: first child = the layers a face part is copied into),
//   Number (text), Jersey (image), Headset, Glasses (2 variants), CoachOutfit (3 variants,
//   each with the images "Primary" and "Secondary").
// A portrait missing some of these children is drawn without them. Main thread only.
//
// For a coach, or any avatar in a team's colours: updatePortrait(gm, portrait, avatar)
// then updatePortraitColors(portrait, team.primaryColor, team.secondaryColor). For a
// player: updatePortrait(gm, portrait, player), which sets his team's colours itself.

#include "platform/Color.h"

#include <string_view>

namespace pf {
class Node;
}

namespace gd {

class Avatar;
class GameManager;
class Player;

// What a colour lookup outside its list gives: opaque cyan, a colour no art uses. A listed
// colour equal to it counts as missing too.
inline constexpr pf::Color kMissingColor{0, 255, 255, 255};
// The jersey and number of a player who has no team and no committed team: neutral, so
// that a pooled portrait keeps no other team's colours.
inline constexpr std::string_view kNeutralJersey = "#8A9099";
inline constexpr std::string_view kNeutralNumber = "#FFFFFF";

// Draws the avatar. An unknown skin type, skin tone or nose changes nothing at all. An
// unknown eyebrow, beard or hair hides that slot; an unknown hair colour leaves hair,
// eyebrows and beard in their previous tint. Then the coach's parts (headset, outfit
// `outfit`, glasses `glasses` or none) or the player's (jersey, number) are shown.
void updatePortrait(GameManager& gm, pf::Node& portrait, const Avatar& avatar);

// Draws the player's avatar (the rest runs even when that changed nothing), then his
// number, and the jersey and number in his team's primary and secondary colours; a
// prospect takes the colours of the team he committed to, a player with neither wears
// neutral grey with a white number.
void updatePortrait(GameManager& gm, pf::Node& portrait, const Player& player);

// Puts `primary` on the jersey and on every outfit's "Primary", `secondary` on every
// outfit's "Secondary" ("#RRGGBB"; a text that is no colour gives a transparent part).
// The number is left alone.
void updatePortraitColors(pf::Node& portrait, std::string_view primary, std::string_view secondary);

} // namespace gd
