#pragma once

#include <string_view>
#include <vector>

namespace gd {

// `text` cut at every `separator`, empty pieces kept ("a..b" gives "a", "", "b"; "" gives
// one empty piece). The pieces are views into `text`.
inline std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace gd
