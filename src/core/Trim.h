#pragma once

#include <string_view>

namespace gd {

// ASCII white space as the text files use it: blank, tab, line ends, vertical tab, form feed.
inline bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// `text` without white space at either end; a view into the same characters.
inline std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace gd
