#pragma once
// Wildcard matching of typed text, where only "*" is special: it stands for any run of
// characters, also an empty one; every other byte matches itself (case-sensitive). Made
// for user input: no recursion, and at most text x pattern length steps, so no pattern
// ("*a*a*a...") or text length can hang or overflow the stack, as a backtracking regex can.

#include <string_view>

namespace pf {

// True when the whole of `text` matches `pattern`.
bool globMatch(std::string_view pattern, std::string_view text);

} // namespace pf
