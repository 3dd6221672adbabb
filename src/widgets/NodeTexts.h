#pragma once
// The two things every card and row does to the controls it finds by path: write a text
// and show or hide a part. A missing control is a layout fault that the caller may ignore
// (the screen still works without that text); both report it.

#include <string>
#include <string_view>

namespace pf {
class Node;
}

namespace gd {

// Sets the Text at `path` below `from` ("Header/Name"); false when there is none.
bool setTextAt(const pf::Node& from, std::string_view path, std::string text);

// Shows or hides the node at `path` below `from`; false when there is none.
bool setActiveAt(const pf::Node& from, std::string_view path, bool active);

} // namespace gd
