/*
 * Converts between numbers and en-US text without consulting a locale. The parsers trim the text,
 * check its syntax themselves and store a result only once the whole text is accepted. The
 * floating-point formatters turn away NaN and infinities, then let decompose() split the value
 * into decimal digits and a point position. From there layout() and fixed() edit those digits as
 * text, so fixed() rounds in decimal and not in binary.
 */
#include "core/Numbers.h"

#include "core/Trim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace gd {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Accumulates an unsigned magnitude and applies the sign last, because the minimum of a signed
// type has no positive counterpart in that type.
template <typename Int>
bool parseInteger(std::string_view text, Int& value)
{
    using Unsigned = std::make_unsigned_t<Int>;
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text and a lone sign both end here; otherwise they would pass the loop below and read
    // as 0.
    if (text.empty()) {
        return false;
    }
    // Magnitude limit: one more for negatives, so the type's minimum still fits.
    const Unsigned limit =
        static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u);
    Unsigned magnitude = 0;
    for (const char c : text) {
        if (!isDigit(c)) {
            return false;
        }
        const auto digit = static_cast<Unsigned>(c - '0');
        if constexpr (sizeof(Int) < sizeof(std::uint64_t)) {
            // Every save field goes through here: a 64-bit running value cannot wrap before
            // it passes the 32-bit limit, so one compare per digit is enough.
            const std::uint64_t next = std::uint64_t{magnitude} * 10 + digit;
            if (next > limit) {
                return false;
            }
            magnitude = static_cast<Unsigned>(next);
        } else {
            // No wider type is used here, so the test comes before the multiplication. With limit
            // 9223372036854775807 and magnitude 922337203685477580, digit 7 passes because (limit
            // - 7) / 10 equals the magnitude, while digit 8 gives a quotient one lower and fails.
            if (magnitude > (limit - digit) / 10) {
                return false;
            }
            magnitude = magnitude * 10 + digit;
        }
    }
    // Two's complement: negating the magnitude in unsigned arithmetic gives the value.
    value = negative ? static_cast<Int>(Unsigned{0} - magnitude) : static_cast<Int>(magnitude);
    return true;
}

template <typename Real>
bool parseReal(std::string_view text, Real& value)
{
    text = trim(text);
    // Check the en-US syntax ourselves, and copy it without group separators and '+' into
    // a clean buffer that from_chars reads (it would also take "inf" and "nan").
    char stack[128];
    std::string heap;
    char* out = stack;
    // Each character written below consumes at least one character of input, so a buffer as long
    // as the text is enough and the writes through `out` need no bounds checks.
    if (text.size() >= sizeof(stack)) {
        heap.resize(text.size());
        out = heap.data();
    }
    char* const begin = out;
    std::size_t k = 0;
    const std::size_t n = text.size();

    if (k < n && (text[k] == '+' || text[k] == '-')) {
        if (text[k] == '-') {
            *out++ = '-';
        }
        ++k;
    }
    bool mantissaDigits = false;
    if (k < n && isDigit(text[k])) {
        mantissaDigits = true;
        // Commas are dropped wherever they stand after the first digit, and group sizes are not
        // checked: "1,23" reads as 123, while ",5" fails for want of a leading digit.
        while (k < n && (isDigit(text[k]) || text[k] == ',')) {
            if (text[k] != ',') {
                *out++ = text[k];
            }
            ++k;
        }
    }
    if (k < n && text[k] == '.') {
        *out++ = '.';
        ++k;
        while (k < n && isDigit(text[k])) {
            mantissaDigits = true;
            *out++ = text[k++];
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" go on, but ".", "-" and empty
    // text stop here.
    if (!mantissaDigits) {
        return false;
    }
    if (k < n && (text[k] == 'e' || text[k] == 'E')) {
        *out++ = 'e';
        ++k;
        if (k < n && (text[k] == '+' || text[k] == '-')) {
            if (text[k] == '-') {
                *out++ = '-';
            }
            ++k;
        }
        // An exponent mark needs a digit after it, so "1e" and "1e+" are bad text rather than 1.
        if (k >= n || !isDigit(text[k])) {
            return false;
        }
        while (k < n && isDigit(text[k])) {
            *out++ = text[k++];
        }
    }
    if (k != n) {
        return false;
    }
    Real parsed{};
    const auto [ptr, ec] = std::from_chars(begin, out, parsed, std::chars_format::general);
    // An out-of-range value such as "1e400" sets `ec`; the pointer test insists that the whole
    // buffer was used. `value` is still untouched at this point.
    if (ec != std::errc() || ptr != out) {
        return false;
    }
    value = parsed;
    return true;
}

// A finite value as its shortest round-trip digits: |value| = 0.DIGITS x 10^point.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; "0" for zero
    int point = 1;
};

// With `significant` above 0 the value is rounded to that many significant digits first
// (trailing zeros dropped); otherwise its shortest round-trip digits are taken.
template <typename Real>
Decimal decompose(Real value, int significant = 0)
{
    // Needs a finite value, since "inf" and "nan" have no exponent to split off. For example,
    // 1234.5 is written as "1.2345e+03", which gives digits "12345", exponent 3 and point 4,
    // meaning 0.12345 x 10^4.
    char buffer[64];
    const auto result = significant > 0 ? std::to_chars(buffer, buffer + sizeof(buffer), value,
                                                        std::chars_format::scientific, significant - 1)
                                        : std::to_chars(buffer, buffer + sizeof(buffer), value,
                                                        std::chars_format::scientific);
    // Form: [-]d[.ddd]e(+|-)xx
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (std::size_t k = 0; k < e; ++k) {
        if (text[k] != '.') {
            d.digits += text[k];
        }
    }
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    // from_chars accepts a leading '-' but not a '+', so the plus has to go first.
    if (!expText.empty() && expText.front() == '+') {
        expText.remove_prefix(1);
    }
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    d.point = exponent + 1;
    // Rounding to a fixed count can leave padding: "5.005000e+01" becomes "5005". The last digit
    // always stays, so zero remains "0".
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    // Negative zero arrives as "-0e+00"; dropping its sign here makes it print as "0".
    if (d.digits == "0") {
        d.negative = false;
        d.point = 1;
    }
    return d;
}

std::string nonFinite(double value)
{
    // NaN must be tested first: it compares false with 0 and would otherwise come out as
    // "Infinity".
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// Plain digits for decimal exponents from -5 below 15, otherwise "1.5E+20" style.
std::string layout(const Decimal& d)
{
    std::string text = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    const int exponent = d.point - 1;
    if (exponent >= -5 && exponent < 15) {
        // The point falls before, after or inside the digits: "5" with point -2 gives "0.005",
        // "12" with point 4 gives "1200", and "12345" with point 4 gives "1234.5".
        if (d.point <= 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-d.point), '0');
            text += d.digits;
        } else if (d.point >= count) {
            text += d.digits;
            text.append(static_cast<std::size_t>(d.point - count), '0');
        } else {
            text.append(d.digits, 0, static_cast<std::size_t>(d.point));
            text += '.';
            text.append(d.digits, static_cast<std::size_t>(d.point));
        }
        return text;
    }
    // Digits "15" with point 21 give "1.5E+20"; a single digit takes no point, as in "1E+20".
    text += d.digits[0];
    if (count > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits, so 1e-6 prints as "1E-06".
    if (magnitude < 10) {
        text += '0';
    }
    text += formatInt(magnitude);
    return text;
}

template <typename Real>
std::string shortest(Real value)
{
    if (!std::isfinite(value)) {
        return nonFinite(static_cast<double>(value));
    }
    return layout(decompose(value));
}

// Longest display precision we honour; more places would only add zeros.
constexpr int kMaxDecimals = 40;

template <typename Real>
std::string fixed(Real value, int decimals)
{
    if (!std::isfinite(value)) {
        return nonFinite(static_cast<double>(value));
    }
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    Decimal d = decompose(value);

    // Keep the digits down to the last shown place; round half away from zero on the rest.
    const int keep = d.point + decimals;
    // The first digit lies at least two places past the last one shown, so the value cannot round
    // up to it: 0.004 with one decimal has point -2 and keep -1.
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
    } else if (keep < static_cast<int>(d.digits.size())) {
        // For 2.675 with two decimals the digits are "2675" and keep is 3; the dropped '5' rounds
        // "267" up to "268".
        const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
        d.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int k = keep - 1;
            // Nines turn to zeros as the carry moves left.
            while (k >= 0 && d.digits[static_cast<std::size_t>(k)] == '9') {
                d.digits[static_cast<std::size_t>(k)] = '0';
                --k;
            }
            if (k >= 0) {
                ++d.digits[static_cast<std::size_t>(k)];
            } else {
                // The carry ran off the front, so the number gains a place: 9.99 with one decimal
                // goes from "99" to "100" with point 2, printed "10.0". The same step handles keep
                // 0, where 0.06 becomes "1" with point 0, printed "0.1".
                d.digits.insert(d.digits.begin(), '1');
                ++d.point;
            }
        }
        // Reached when keep is 0 and nothing rounded up, as with 0.04 at one decimal.
        if (d.digits.empty()) {
            d.digits = "0";
            d.point = 1;
        }
    }
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos;

    // Lay the digits out around the point: integer part, then exactly `decimals` places.
    std::string text = d.negative && !zero ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // Positions outside the digits read as '0', which supplies both the zeros after the point and
    // the trailing padding: 0.05 with three decimals has point -1 and reads positions -1, 0 and 1
    // as "050".
    auto digitAt = [&](int position) {
        return position >= 0 && position < count ? d.digits[static_cast<std::size_t>(position)]
                                                 : '0';
    };
    if (d.point <= 0) {
        text += '0';
    } else {
        for (int k = 0; k < d.point; ++k) {
            text += digitAt(k);
        }
    }
    if (decimals > 0) {
        text += '.';
        for (int k = 0; k < decimals; ++k) {
            text += digitAt(d.point + k);
        }
    }
    return text;
}

} // namespace

bool parseInt(std::string_view text, std::int32_t& value)
{
    return parseInteger(text, value);
}

bool parseInt64(std::string_view text, std::int64_t& value)
{
    return parseInteger(text, value);
}

bool parseFloat(std::string_view text, float& value)
{
    return parseReal(text, value);
}

bool parseDouble(std::string_view text, double& value)
{
    return parseReal(text, value);
}

std::string formatInt(std::int64_t value)
{
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string formatGrouped(std::int64_t value)
{
    const std::string digits = formatInt(value);
    // The sign is kept out of the count, otherwise -123456 would get a comma right after the
    // minus.
    const std::size_t sign = digits.front() == '-' ? 1 : 0;
    std::string text = digits.substr(0, sign);
    const std::size_t count = digits.size() - sign;
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 gets one with six left
        // and one with three left.
        if (i > 0 && (count - i) % 3 == 0)
            text += ',';
        text += digits[sign + i];
    }
    return text;
}

std::string formatShortest(float value)
{
    return shortest(value);
}

std::string formatShortest(double value)
{
    return shortest(value);
}

std::string formatGeneral(float value)
{
    if (!std::isfinite(value)) {
        return nonFinite(static_cast<double>(value));
    }
    // The shortest digits when seven carry the value, so it reads back unchanged.
    constexpr int kSignificant = 7;
    const Decimal d = decompose(value);
    // The second pass rounds the value itself, not its shortest digits, which avoids rounding
    // twice. 50.050003f has eight digits, so it is cut to seven and prints as "50.05".
    return layout(static_cast<int>(d.digits.size()) <= kSignificant ? d : decompose(value, kSignificant));
}

std::string formatFixed(float value, int decimals)
{
    return fixed(value, decimals);
}

std::string formatFixed(double value, int decimals)
{
    return fixed(value, decimals);
}

} // namespace gd
