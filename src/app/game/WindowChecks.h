#pragma once
// The window's own checks, shared by the one-scene run (main.cpp) and the pictures
// (Pictures.cpp): where a node lies in the frame, and whether the frame shows a node's
// colour there.

#include <string>

namespace pf {
class DesktopRenderer;
class Node;
class World;
} // namespace pf

namespace gd::game {

// The point at (fx, fy) of a node's rect (fractions from its top-left corner) in output
// pixels, or false (printed) when the node is not shown.
bool pointOf(pf::World& world, pf::DesktopRenderer& window, const std::string& name, float fx, float fy, int& x,
             int& y);

// The same for a node at hand, shown or not.
void pointOf(const pf::Node& node, const pf::DesktopRenderer& window, float fx, float fy, int& x, int& y);

// A node's centre in output pixels, or false (printed) when it is not shown.
bool centreOf(pf::World& world, pf::DesktopRenderer& window, const std::string& name, int& x, int& y);

// Compares the pixel of the last captured frame at the node's centre, or at "NODE@FX,FY"
// (fractions of its rect), with the colour of its Image; a picture's shading of that colour
// matches too. Prints the result; false on a mismatch or when it cannot be checked.
bool probe(pf::World& world, pf::DesktopRenderer& window, const std::string& target);

} // namespace gd::game
