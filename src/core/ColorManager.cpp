/*
 * Turns colour texts and ratings into colours; both scale lookups pick an index into the shared
 * five-entry table and parse that entry through hexToColor on each call.
 */
#include "core/ColorManager.h"

#include <algorithm>

namespace gd {

bool ColorManager::validHex(std::string_view hex)
{
    // The length test runs first because front() on an empty view is undefined.
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#') {
        return false;
    }
    return std::all_of(hex.begin() + 1, hex.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

pf::Color ColorManager::hexToColor(std::string_view hex)
{
    return pf::Color::parse(hex).value_or(pf::Color{0, 0, 0, 0});
}

pf::Color ColorManager::getGradeColor(int val)
{
    const int band = val < 60 ? 0 : val < 70 ? 1 : val < 80 ? 2 : val < 90 ? 3 : 4;
    return hexToColor(colors[band]);
}

pf::Color ColorManager::getStarsColor(int stars)
{
    // Four stars give index 3, "#FFC047"; 1 or 6 stars give index 0.
    const int band = stars >= 2 && stars <= 5 ? stars - 1 : 0;
    return hexToColor(colors[band]);
}

} // namespace gd
