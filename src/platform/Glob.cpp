#include "platform/Glob.h"

#include <cstddef>

namespace pf {

bool globMatch(std::string_view pattern, std::string_view text)
{
    // Greedy walk with one resume point: on a mismatch the last "*" takes one more
    // character of the text. Each resume moves the text start on by one, so the walk is
    // bounded by text x pattern steps.
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace pf
