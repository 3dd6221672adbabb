#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

// Matches one line of a save file or asset against a pattern of fields, all or nothing.
// Both are split on one separator, empty fields kept, and every field is trimmed. Pattern
// fields: "%s" any text, "%a" a "[...]" text (inner part), "%i"/"%d" a 32-bit integer,
// "%f" a float, "%g" a letter grade (its band midpoint) or an integer, "%ls" a "[a.b.c]"
// list; anything else is a literal that must match exactly and yields no value.
class StringParser {
public:
    // One parsed value; only the field of its pattern kind is set.
    struct Val {
        std::int32_t i = 0;                          // "%i", "%d", "%g"
        float f = 0.0f;                              // "%f"
        std::string s;                               // "%s"
        std::optional<std::string> a;                // "%a"; unset for other kinds
        std::optional<std::vector<std::string>> ls;  // "%ls"; unset for other kinds
    };

    // True when `line` matches `matchStr`; `output` then holds one Val per value field in
    // pattern order. On false `output` is empty. Reuse one `output` across lines to keep
    // its storage.
    static bool readLine(std::string_view line, char splitChar, std::string_view matchStr,
                         std::vector<Val>& output);

    // readLine with the usual ',' separator.
    static bool readLine(std::string_view line, std::string_view matchStr,
                         std::vector<Val>& output);
};

} // namespace gd
