/*
 * Turns text into numbers and back through two templates that the typed functions share. Parsing
 * writes the caller's value only after every check has passed, and formatting gives an empty
 * string if the conversion fails.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <cmath>

namespace pf {
namespace {

template <class T>
bool parseWhole(std::string_view text, T& out)
{
    if (text.empty())
        return false;
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks, takes no '+' and stops at the first character it can't
    // use, so ptr has to reach the end: "3x" stops at the x.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return false;
    // from_chars also reads "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return false;
    }
    out = value;
    return true;
}

template <class T>
std::string formatShortest(T value)
{
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

} // namespace

bool parseInt(std::string_view text, int& out) { return parseWhole(text, out); }
bool parseInt64(std::string_view text, std::int64_t& out) { return parseWhole(text, out); }
bool parseFloat(std::string_view text, float& out) { return parseWhole(text, out); }
bool parseDouble(std::string_view text, double& out) { return parseWhole(text, out); }
std::string formatFloat(float value) { return formatShortest(value); }
std::string formatDouble(double value) { return formatShortest(value); }
std::string formatInt(std::int64_t value) { return formatShortest(value); }

} // namespace pf
