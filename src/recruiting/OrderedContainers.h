#pragma once
// Insertion-ordered containers for the many small collections of recruiting (a prospect's
// points by team, a board's visits by week, the topics of one call). They keep their
// elements in a std::vector rather than tsl's default std::deque: an empty one allocates
// nothing, and a class holds tens of thousands of them. Trap: inserting may move the
// elements, so a reference into one is good only until the next insertion.

#include "core/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace gd {

// The hash and equality of a key. Text keys here are record uids (teams, prospects), which
// the registries' uid hash handles in a few multiplies; the order of a map or set is its
// insertion order whatever the hash.
template <class Key>
struct OrderedKey {
    using Hash = std::hash<Key>;
    using Equal = std::equal_to<Key>;
};
template <>
struct OrderedKey<std::string> {
    using Hash = UidHash;
    using Equal = UidEqual;
};

// Insertion-ordered map; erase keeps the order of the rest.
template <class Key, class T>
using OrderedMap = tsl::ordered_map<Key, T, typename OrderedKey<Key>::Hash, typename OrderedKey<Key>::Equal,
                                    std::allocator<std::pair<Key, T>>, std::vector<std::pair<Key, T>>>;

// Insertion-ordered set; erase keeps the order of the rest.
template <class Key>
using OrderedSet = tsl::ordered_set<Key, typename OrderedKey<Key>::Hash, typename OrderedKey<Key>::Equal,
                                    std::allocator<Key>, std::vector<Key>>;

// The recruiting topics pitched to a prospect, in the order first pitched.
using TopicSet = OrderedSet<int>;

} // namespace gd
