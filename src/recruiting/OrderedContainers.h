#pragma once
// Insertion-ordered containers for the many small collections of recruiting (a prospect's
// points by team, a board's visits by week, the topics of one call). They keep their
// elements in a std::vector rather than tsl's default std::deque: an empty one allocates
// nothing, and a class holds tens of thousands of them. Trap: inserting may move the
// elements, so a reference into one is good only until the next insertion.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace gd {

// Insertion-ordered map; erase keeps the order of the rest.
template <class Key, class T>
using OrderedMap = tsl::ordered_map<Key, T, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, T>>, std::vector<std::pair<Key, T>>>;

// Insertion-ordered set; erase keeps the order of the rest.
template <class Key>
using OrderedSet = tsl::ordered_set<Key, std::hash<Key>, std::equal_to<Key>, std::allocator<Key>, std::vector<Key>>;

// The recruiting topics pitched to a prospect, in the order first pitched.
using TopicSet = OrderedSet<int>;

} // namespace gd
