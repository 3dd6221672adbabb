#pragma once
// Inline colour tags in label texts, as the game writes them:
//   "3 <color=green>W</color>", "Injury Skill: <color='red'>76 (-9)</color>",
//   "<color=#FFC047>B+</color>", "<color=\"#00000080\">shade</color>".
// Tags nest; a tag that does not read (unknown colour, no closing '>') and a
// "</color>" without an open tag are kept as plain text.

#include "platform/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// One stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` into runs: untagged text in `base`, tagged text in its tag's colour.
// Neighbouring runs of one colour are merged and empty runs dropped.
std::vector<TextRun> parseColorTags(std::string_view text, Color base);
// The text without its colour tags, as it reads on screen.
std::string stripColorTags(std::string_view text);
// A colour by rich-text name (red, green, blue, yellow, orange, white, black, grey,
// gray, silver, cyan, aqua, magenta, fuchsia, lime, maroon, navy, olive, purple,
// teal, brown, darkblue, lightblue), case-insensitive; nullopt for other names.
std::optional<Color> namedColor(std::string_view name);
// A colour name or "#RRGGBB" / "#RRGGBBAA"; nullopt when it is neither.
std::optional<Color> parseHtmlColor(std::string_view text);

} // namespace pf
