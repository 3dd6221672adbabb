#pragma once
// The UTF-8 checks shared by the names the user types: save names (core/SaveName.h) and
// the edited player, coach and team names (widgets/NameCheck.h).

#include <cstddef>
#include <string_view>

namespace gd {

// Walks `text` as UTF-8; false at the first byte sequence that is not a well-formed code
// point (overlong forms, surrogates and values past U+10FFFF included). Sets `control`
// when a C0 or C1 control character or DEL is met before that point.
bool readUtf8(std::string_view text, bool& control);

// The number of code points of well-formed UTF-8 `text` (each byte that does not continue
// a sequence starts one).
std::size_t codePoints(std::string_view text);

} // namespace gd
