#pragma once
// The outlines of the shapes of vector pictures (VectorArt.h) as points in the unit box,
// and their fills as triangles. Every outline made here runs clockwise on the screen
// (positive area with y down) once VectorArt has turned it, which the window's smooth
// edges rely on.

#include "platform/VectorArt.h"

#include <cstdint>
#include <vector>

namespace pf::outline {

using Points = std::vector<VectorPoint>;

// The signed area, positive for an outline clockwise on the screen.
float signedArea(const Points& p);
// Drops points that repeat their predecessor (smooth polygons make them at sharp corners).
void dropRepeats(Points& p);
// An ellipse of centre `c` at a level of detail.
Points ellipse(VectorPoint c, float rx, float ry, int level);
// A rectangle from its top-left corner, the corners rounded by `radius` (at most half a side).
Points roundedRect(VectorPoint at, float w, float h, float radius, int level);
// A thick line from `a` to `b` with round ends.
Points capsule(VectorPoint a, VectorPoint b, float width, int level);
// A band `width` thick along an ellipse from `start` to `end` degrees, ends round or flat.
Points thickArc(VectorPoint c, float rx, float ry, float start, float end, float width, bool roundCaps, int level);
// A closed curve through the midpoints of the control polygon's sides.
Points smoothed(const Points& control, int level);
// Fills an outline of positive area with triangles (three point indices each); false when
// it crosses itself. `convex` (ellipses, rectangles, capsules as made) skips the checks.
bool triangulate(const Points& p, std::vector<std::uint16_t>& out, bool convex);

} // namespace pf::outline
