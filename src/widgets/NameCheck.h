#pragma once
// The one check of the names typed into the edit prompts and the new-dynasty screen
// (player, coach and team names): the save files write them into comma-separated lines,
// one record a line, so a comma or a line end would split a record and a control
// character would garble it, and the file reader trims blanks off every field. Save names
// have their own, stricter rule (core/SaveName.h); both share the UTF-8 check (core/Utf8.h).

#include <optional>
#include <string>
#include <string_view>

namespace gd {

// True when `name` can be stored: not empty, well-formed UTF-8, and holding no comma, no
// line end and no control character (C0 controls such as "\n", "\r" and tabs, DEL, the C1
// controls U+0080 to U+009F, and the Unicode line and paragraph separators U+2028 and
// U+2029). The caller trims what the user typed first, as the screens store trimmed names.
bool validName(std::string_view name);

// What a name input's text stores as: the text without blanks at either end, when that
// passes validName and holds at most `characterLimit` code points (0: no limit); nullopt
// for a text that cannot be stored.
std::optional<std::string> typedName(std::string_view typed, int characterLimit = 0);

} // namespace gd
