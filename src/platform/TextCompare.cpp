#include "platform/TextCompare.h"

#include <cstdint>

namespace pf {
namespace {

// Reads one UTF-8 code point at `i` and moves past it; a malformed byte reads as itself.
char32_t next(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1);
        i += 2;
        return c;
    }
    if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        i += 3;
        return c;
    }
    if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
        i += 4;
        return c;
    }
    ++i;
    return b0;
}

// Base letters of U+00C0..U+017F ('\0': no letter, compares by itself).
constexpr char kLatinBase[] =
    "AAAAAAACEEEEIIII" "DNOOOOO\0OUUUUYTs"  // C0..DF (D7 is the multiplication sign)
    "aaaaaaaceeeeiiii" "dnooooo\0ouuuuyty"  // E0..FF (F7 is the division sign)
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg"   // 100..11F
    "GgGgHhHhIiIiIiIi" "IiIiJjKkkLlLlLlL"   // 120..13F
    "lLlNnNnNnnNnOoOo" "OoOoRrRrRrSsSsSs"   // 140..15F
    "SsTtTtTtUuUuUuUu" "UuUuWwYyYZzZzZzs";  // 160..17F

char32_t lowerAscii(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// The letter without accent or case: the first level of the order.
char32_t primary(char32_t c)
{
    if (c >= 0xC0 && c <= 0x17F && kLatinBase[c - 0xC0] != '\0')
        c = static_cast<unsigned char>(kLatinBase[c - 0xC0]);
    return lowerAscii(c);
}

int caseOf(char32_t c);

// The letter without case but with its accent: the second level.
char32_t secondary(char32_t c)
{
    if (caseOf(c) == 0)
        return c;
    if (c <= 'Z')
        return c - 'A' + 'a';
    if (c <= 0xDE)
        return c + 0x20;
    if (c == 0x178)
        return 0xFF; // Y with diaeresis pairs with U+00FF
    return c + 1;    // in U+0100..U+017F an upper-case letter is followed by its lower case
}

// 0 lower case or caseless, 1 upper case: the third level.
int caseOf(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return 1;
    if (c >= 0xC0 && c <= 0x17F) {
        const char base = kLatinBase[c - 0xC0];
        return base >= 'A' && base <= 'Z' ? 1 : 0;
    }
    return 0;
}

template <class Key>
int compareBy(std::string_view a, std::string_view b, Key key)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ka = key(next(a, i));
        const auto kb = key(next(b, j));
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

} // namespace

int compareText(std::string_view a, std::string_view b)
{
    // Identical texts are equal at every level: a table sorting a column of few distinct
    // values (positions, class years) compares them often.
    if (a == b)
        return 0;
    // Most names are plain ASCII: while both are, the first level is their letters without
    // case, with no decoding, and the first such difference decides.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80)
            break;
        const char32_t px = lowerAscii(x);
        const char32_t py = lowerAscii(y);
        if (px != py)
            return px < py ? -1 : 1;
    }
    if (int r = compareBy(a, b, primary))
        return r;
    if (int r = compareBy(a, b, secondary))
        return r;
    if (int r = compareBy(a, b, caseOf))
        return r;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

} // namespace pf
