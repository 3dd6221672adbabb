#pragma once
// Helpers for the insertion-ordered maps the managers keep their records in.

#include <tsl/ordered_map.h>

#include <utility>

namespace gd {

// Removes every entry for which `gone(key, value)` holds, keeping the order of the rest, in
// one pass. Erasing from an ordered map one key at a time moves everything behind it, so a
// batch deletion (an offseason's graduates, a recruiting class) goes through here.
template <class Map, class Predicate>
void eraseWhere(Map& map, Predicate gone)
{
    Map kept;
    kept.reserve(map.size());
    for (auto it = map.begin(); it != map.end(); ++it)
        if (!gone(it->first, it->second))
            kept.emplace(it->first, std::move(it.value()));
    map = std::move(kept);
}

} // namespace gd
