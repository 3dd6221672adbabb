/*
 * Turns numbers and names into the short strings the interface shows. The richer forms are built
 * from the simpler ones, so a change to the plain record, the per-game value or the year text
 * shows up in each form that contains it. Upper-casing and taking the first character work
 * directly on UTF-8 bytes and need no locale. Nothing is kept between calls.
 */
#include "widgets/DisplayTexts.h"

#include "core/Numbers.h"
#include "league/Player.h"
#include "league/Record.h"

#include <array>

namespace gd {
namespace {

constexpr std::array<std::string_view, 4> shortYears = {"FR", "SO", "JR", "SR"};
// The long names as the game has always shown them, "Sophmore" included.
constexpr std::array<std::string_view, 4> longYears = {"Freshman", "Sophmore", "Junior", "Senior"};

// Shared by the short and long forms, which differ only in the table passed in. The range check
// comes before the cast, since a negative year cast to an unsigned index would become huge. Year 1
// with redshirt 1 and the short table gives "SO (RS)".
std::string yearText(const std::array<std::string_view, 4>& names, int year, int redshirt)
{
    if (year < 0 || year >= static_cast<int>(names.size()))
        return "";
    std::string text(names[static_cast<std::size_t>(year)]);
    if (redshirt > 0)
        text += " (RS)";
    return text;
}

} // namespace

std::string classYearShort(int year, int redshirt)
{
    return yearText(shortYears, year, redshirt);
}

std::string classYearShort(const Player& player)
{
    return classYearShort(player.year, player.redshirt);
}

std::string classYearLong(int year, int redshirt)
{
    return yearText(longYears, year, redshirt);
}

std::string classYearLong(const Player& player)
{
    return classYearLong(player.year, player.redshirt);
}

std::string recordText(const Record& record)
{
    return formatInt(record.wins) + "-" + formatInt(record.losses);
}

std::string recordText(const Record& season, const Record& conference)
{
    return recordText(season) + " (" + recordText(conference) + ")";
}

bool inTop25(int nationalRank)
{
    // The lower bound keeps an unranked 0 from counting as a top rank.
    return nationalRank >= 1 && nationalRank <= 25;
}

std::string rankedName(int nationalRank, std::string_view name)
{
    std::string text = inTop25(nationalRank) ? "#" + formatInt(nationalRank) + " " : std::string();
    text += name;
    return text;
}

std::string perGame(int total, int games)
{
    // Both operands become float before the division, as an integer division would drop the
    // fraction. With no games the divisor is 1, so a total of 30 stays 30 and nothing is divided
    // by zero.
    const float perGameValue = static_cast<float>(total) / static_cast<float>(games > 0 ? games : 1);
    return formatFixed(perGameValue, 2);
}

std::string perGameWithRank(int total, int games, int rank)
{
    return perGame(total, games) + " (" + formatInt(rank) + ")";
}

namespace {

// The upper case of a Latin letter of U+00E0..U+017F, or the code point itself.
char32_t upperLatin(char32_t c)
{
    // In this block the lower case lies 0x20 above the upper case: U+00E9 becomes U+00C9. U+00F7
    // is the division sign and has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    // The upper case of U+00FF lies outside its own block, so the fixed distance does not apply.
    if (c == 0xFF)
        return 0x178;
    // Latin Extended-A pairs an upper-case letter with the lower case after it, the pairs
    // starting on even code points except in U+0139..U+0148 and U+0179..U+017E.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // The four excluded code points are not the lower half of a neighbouring pair; U+0131, for
    // one, would wrongly become U+0130. Otherwise the lower case steps back by one: U+0101 is odd
    // in an even-start pair and gives U+0100, while U+0142 is even in an odd-start range and gives
    // U+0141.
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
        return (c % 2 == (oddPairs ? 0u : 1u)) ? c - 1 : c;
    return c;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        // Two bytes hold code points up to U+07FF, enough here because the caller passes nothing
        // above U+017F.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string upperCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 >= 'a' && b0 <= 'z') {
            out += static_cast<char>(b0 - 'a' + 'A');
            ++i;
            continue;
        }
        // Two-byte characters up to U+017F; the rest is copied byte by byte.
        if ((b0 == 0xC3 || b0 == 0xC4 || b0 == 0xC5) && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // Joins five bits of the lead byte and six of the next: 0xC3 0xA9 gives U+00E9, which
            // is written back as 0xC3 0x89.
            const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            appendUtf8(out, upperLatin(c));
            i += 2;
            continue;
        }
        // Longer characters come through whole, because none of their bytes matches the ASCII
        // letters or the three lead bytes tested above.
        out += static_cast<char>(b0);
        ++i;
    }
    return out;
}

std::string firstCharacter(std::string_view text)
{
    if (text.empty())
        return "";
    const auto lead = static_cast<unsigned char>(text[0]);
    // Stays 0 for a byte that cannot start a character, such as a continuation byte, and the check
    // below then returns an empty text.
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // The size check also protects the loop and substr from a character cut off at the end of the
    // text.
    if (length == 0 || text.size() < length)
        return "";
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return "";
    return std::string(text.substr(0, length));
}

} // namespace gd
