/*
 * Decides whether a typed name can be stored, and trims it first when it comes straight from an
 * input.
 */
#include "widgets/NameCheck.h"

#include "core/Trim.h"
#include "core/Utf8.h"

namespace gd {

bool validName(std::string_view name)
{
    if (name.empty())
        return false;
    bool control = false;
    // The call reports malformed text through its result and control characters through the flag,
    // so both must be tested.
    if (!readUtf8(name, control) || control)
        return false;
    if (name.find(',') != std::string_view::npos)
        return false;
    // U+2028 and U+2029 are 0xE2 0x80 0xA8 and 0xE2 0x80 0xA9.
    return name.find("\xE2\x80\xA8") == std::string_view::npos && name.find("\xE2\x80\xA9") == std::string_view::npos;
}

std::optional<std::string> typedName(std::string_view typed, int characterLimit)
{
    const std::string_view name = trim(typed);
    if (!validName(name))
        return std::nullopt;
    // Counts code points, not bytes, and only after trimming: "É" takes one place although it has
    // two bytes.
    if (characterLimit > 0 && codePoints(name) > static_cast<std::size_t>(characterLimit))
        return std::nullopt;
    return std::string(name);
}

} // namespace gd
