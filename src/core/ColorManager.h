#pragma once

#include "platform/Color.h"

#include <array>
#include <string_view>

namespace gd {

// Colour-text helpers shared by the league model and the screens: team colours from their
// texts, and the one red-to-green scale of ratings, grades and recruit stars.
class ColorManager {
public:
    // The five bands of the scale, lowest (red) first.
    static constexpr std::array<std::string_view, 5> colors = {"#FF0003", "#FF6247", "#FFA547", "#FFC047",
                                                               "#96E03C"};

    // True for "#RRGGBB" or "#RRGGBBAA" with hex digits of either case; "" is not valid.
    static bool validHex(std::string_view hex);
    // The colour of "#RRGGBB" (opaque) or "#RRGGBBAA"; fully transparent black for a text
    // that is no colour, so a bad team colour shows as nothing rather than as a wrong colour.
    static pf::Color hexToColor(std::string_view hex);
    // The band of a 0 to 100 rating: below 60, 60s, 70s, 80s, 90 and up; values outside
    // 0 to 100 take the end bands.
    static pf::Color getGradeColor(int val);
    // The band of a recruit's stars: 2 to 5 stars the second to fifth band, anything else
    // the first.
    static pf::Color getStarsColor(int stars);
};

} // namespace gd
