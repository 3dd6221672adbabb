#pragma once
// Line splitting shared by the platform's text files (layouts, themes, preferences), and
// the '|'-separated lists of layout settings (dropdown entries, node paths).

#include <string>
#include <string_view>
#include <vector>

namespace pf {

// Splits text on "\n", "\r\n" or "\r" after dropping a leading byte-order mark. A line end
// at the very end does not start another line, so no empty last line is invented.
std::vector<std::string_view> splitLines(std::string_view text);

// `text` cut at every `separator`, empty pieces kept ("a||b" gives "a", "", "b"); "" gives
// no pieces. The pieces are views into `text`.
std::vector<std::string_view> splitOn(std::string_view text, char separator);

// The pieces joined by `separator`; splitOn reads them back when no piece holds it and
// the list is not a single empty piece.
std::string joinWith(const std::vector<std::string>& pieces, char separator);

} // namespace pf
