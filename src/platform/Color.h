#pragma once
// An 8-bit RGBA colour as layouts and themes write it: "#RRGGBB" or "#RRGGBBAA".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255; // 0 transparent, 255 opaque

    // Reads "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; nullopt otherwise.
    static std::optional<Color> parse(std::string_view text);
    // "#RRGGBBAA" in upper case; parse(toHex()) gives the same colour back.
    std::string toHex() const;
    // "#RRGGBB" in upper case, the alpha dropped (how the league stores team colours).
    std::string toHexRGB() const { return toHex().substr(0, 7); }

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace pf
