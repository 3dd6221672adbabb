// GCC 12 in the sanitizer builds reports std::function members inside
// std::regex's compiler as "maybe uninitialized" (a false positive in the
// library's own code, GCC bug 105562); it concerns no value of ours, so it is
// silenced for this file only.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "platform/Regex.h"

namespace pf {

bool Regex::compile(std::string_view pattern, bool ignoreCase)
{
    regex_.reset();
    auto flags = std::regex::ECMAScript;
    if (ignoreCase)
        flags |= std::regex::icase;
    try {
        regex_ = std::make_shared<const std::regex>(std::string(pattern), flags);
    } catch (const std::regex_error&) {
        return false;
    }
    return true;
}

bool Regex::fullMatch(std::string_view text) const
{
    if (!regex_)
        return false;
    try {
        return std::regex_match(text.begin(), text.end(), *regex_);
    } catch (const std::regex_error&) {
        return false; // too complex for the matcher
    }
}

bool Regex::search(std::string_view text) const
{
    if (!regex_)
        return false;
    try {
        return std::regex_search(text.begin(), text.end(), *regex_);
    } catch (const std::regex_error&) {
        return false;
    }
}

std::string Regex::escape(std::string_view text)
{
    static constexpr std::string_view special = "\\^$.|?*+()[]{}/-";
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (special.find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace pf
