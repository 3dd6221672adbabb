#include "core/ColorManager.h"

#include <algorithm>

namespace gd {

bool ColorManager::validHex(std::string_view hex)
{
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#') {
        return false;
    }
    return std::all_of(hex.begin() + 1, hex.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

} // namespace gd
