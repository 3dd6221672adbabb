#pragma once
// Rectangles on the screen and the layout hints of a node. Screen units are
// pixels of the window at scale 1 (a 480x800 portrait window by default),
// x to the right and y downwards from the top-left corner of the window.

#include <array>

namespace pf {

// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The centre point's x.
    float centreX() const { return x + width / 2; }
    // The centre point's y.
    float centreY() const { return y + height / 2; }
    // True when (px, py) lies inside; the right and bottom edges are outside.
    bool contains(float px, float py) const
    {
        return px >= x && py >= y && px < x + width && py < y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// How a node arranges its active children.
enum class Stack {
    None,       // each child centred in the node's box, moved by its local position (y up)
    Vertical,   // children one below the other from the top
    Horizontal, // children side by side from the left
};

// What a layout sets on a node: "size=W,H stack=vertical spacing=4 padding=8 fit=true".
// A size of 0 on an axis stretches: across a stack, or without one, the child fills
// its parent's box on that axis; along a stack it shares the space the fixed
// children leave. The pass that turns these into rects is layOut (LayoutPass.h).
struct LayoutHints {
    float width = 0;           // fixed width, 0 stretches
    float height = 0;          // fixed height, 0 stretches
    Stack stack = Stack::None; // how its children are arranged
    float spacing = 0;         // gap between stacked children
    float padding = 0;         // inset of the children's box on every side
    bool fit = false;          // a stack grows along its axis to hold all its children
    bool ignoreLayout = false; // the parent's stack skips it; it is placed freely
    // Placed freely, it takes the part anchor = {x0, y0, x1, y1} of its parent's box
    // (fractions, y down from the top) instead of the whole box, so it keeps its share
    // at any size: the chest of a portrait, the lower third of a card.
    bool anchored = false;
    std::array<float, 4> anchor{0, 0, 1, 1};

    friend bool operator==(const LayoutHints&, const LayoutHints&) = default;
};

} // namespace pf
