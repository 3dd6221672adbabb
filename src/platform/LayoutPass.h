#pragma once
// Turns the layout hints of the scene tree into screen rects (Node::rect),
// once per frame before drawing; the headless driver runs it too, so rects and
// scroll ranges are the same with and without a window.
//
// Rules:
//   - every root covers the whole screen unless it has a fixed size (then it is centred);
//   - a size of 0 on an axis stretches (Rect.h), scale multiplies the size;
//   - stack=none: a child is centred in its parent's box (the rect less padding)
//     and moved by its local position, x right and y up;
//   - stack=vertical / horizontal: active children follow one another with
//     `spacing` between them, fixed sizes first, stretching ones sharing the rest;
//     across the stack a fixed-size child is centred, a stretching one fills;
//   - fit=true: a stack is as long as its children need;
//   - ignoreLayout=true: the child is placed as with stack=none;
//   - the content of a ScrollView sits at the top-left of its parent, moved by the
//     scroll position; the pages of a PageView are as large as the view, side by side.
// Hidden nodes keep the rect they had.

namespace pf {

class World;

// Lays out every active node of the current scene and the kept roots on a screen of
// `width` x `height` units.
void layOut(World& world, float width, float height);

} // namespace pf
