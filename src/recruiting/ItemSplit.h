#pragma once
// Splitting the list fields of the recruiting file: "a|b|c" or "a.b.c", where an empty
// field is an empty list.

#include <string_view>

namespace gd {

// Calls `visit(item)` for every non-empty item of `field` split on `separator`, in order,
// and stops with false as soon as one call returns false.
template <class Visitor>
bool forEachItem(std::string_view field, char separator, Visitor&& visit)
{
    std::size_t start = 0;
    while (start <= field.size()) {
        std::size_t end = field.find(separator, start);
        if (end == std::string_view::npos) {
            end = field.size();
        }
        const std::string_view item = field.substr(start, end - start);
        if (!item.empty() && !visit(item)) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace gd
