#pragma once

#include <string_view>

namespace gd {

// Colour-text helpers shared by the league model and the screens.
class ColorManager {
public:
    // True for "#RRGGBB" or "#RRGGBBAA" with hex digits of either case; "" is not valid.
    static bool validHex(std::string_view hex);
};

} // namespace gd
