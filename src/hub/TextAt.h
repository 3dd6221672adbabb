#pragma once
// Writing a text and showing a part found by path, for the hub's panels and cards.

#include <string>
#include <string_view>

namespace pf {
class Node;
}

namespace gd {

// Sets the Text at `path` below `from`; false when there is none.
bool setTextAt(const pf::Node& from, std::string_view path, std::string text);
// Shows or hides the node at `path` below `from`; false when there is none.
bool setActiveAt(const pf::Node& from, std::string_view path, bool active);

} // namespace gd
