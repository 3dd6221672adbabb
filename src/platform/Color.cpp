/*
 * Converts between hex colour text and four 8-bit channels.
 */
#include "platform/Color.h"

namespace pf {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color> Color::parse(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha is preset to 255, so the short form, which fills only three channels, comes out
    // opaque.
    std::uint8_t channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = hexDigit(text[i]);
        int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // For "1A", hi is 1 and lo is 10, giving 1 * 16 + 10 = 26.
        channels[c] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::toHex() const
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (std::uint8_t v : {r, g, b, a}) {
        // The high half comes first: 26 >> 4 is 1 and 26 & 15 is 10, giving "1A".
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

} // namespace pf
