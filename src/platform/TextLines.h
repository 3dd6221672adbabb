#pragma once
// Line splitting shared by the platform's text files (layouts, themes, preferences).

#include <string_view>
#include <vector>

namespace pf {

// Splits text on "\n", "\r\n" or "\r" after dropping a leading byte-order mark. A line end
// at the very end does not start another line, so no empty last line is invented.
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace pf
