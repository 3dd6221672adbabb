#pragma once
// The culture-aware text order of the screens' name sorts: letters compare
// without case and accents first ("adams" < "Baker" < "élan" < "Evans"), then
// accents, then case (lower case first), and last the bytes, so two texts are
// equal only when identical. Works on UTF-8; accents are folded for the Latin
// letters of U+00C0..U+017F, other characters compare by code point.

#include <string_view>

namespace pf {

// Negative when a sorts before b, 0 when identical, positive after.
int compareText(std::string_view a, std::string_view b);

// A strict weak order for std::sort and ordered containers.
struct TextLess {
    bool operator()(std::string_view a, std::string_view b) const { return compareText(a, b) < 0; }
};

} // namespace pf
