#pragma once
// A scrolling viewport over a larger content node. Layout:
// [ScrollView vertical=true horizontal=false content=Viewport/Content].
// The content is the node at `content` below the scroll view; left empty it is
// "Viewport/Content" when that exists, else "Content". The layout pass puts the
// content at the top-left of its parent, moved by the scroll position.
//
// Positions are normalized: x 0 is the left end, 1 the right; y 1 is the top,
// 0 the bottom. Velocity is in screen units per second that the content moves,
// x right and y down as the pointer does; after a drag the content glides on
// and slows down (inertia). Derived views (paired views) override the pointer
// entry points and call the base first.

#include "platform/Component.h"
#include "platform/Event.h"

#include <string>

namespace pf {

class Node;

class ScrollView : public Component {
public:
    // The content node, or nullptr when there is none.
    Node* content() const;
    // Horizontal normalized position, 0 left to 1 right.
    float horizontalNormalizedPosition() const { return x_; }
    // Vertical normalized position, 1 top to 0 bottom.
    float verticalNormalizedPosition() const { return y_; }
    // Sets both positions, each clamped to 0..1; raises the change event when either moved.
    void setNormalizedPosition(float x, float y);
    // Sets the horizontal position only.
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition(x, y_); }
    // Sets the vertical position only.
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition(x_, y); }
    // The content's horizontal speed in screen units per second.
    float velocityX() const { return vx_; }
    // The content's vertical speed in screen units per second (down is positive).
    float velocityY() const { return vy_; }
    // Sets the speed; (0, 0) stops a glide at once.
    void setVelocity(float x, float y);
    // True when the view scrolls sideways / up and down.
    bool horizontal() const { return horizontal_; }
    // True when the view scrolls up and down.
    bool vertical() const { return vertical_; }
    // How far the content can move, in screen units, from the last layout pass
    // (content size minus viewport size, never negative).
    float scrollRangeX() const;
    // Same vertically.
    float scrollRangeY() const;

    // The pointer went down on the view: stops a glide. False when not taking input.
    virtual bool pointerDown();
    // A drag begins. False when not taking input.
    virtual bool beginDrag();
    // The pointer moved by (dx, dy) screen units while dragging; the content follows it.
    virtual bool drag(float dx, float dy);
    // The drag ended; the content glides on with the drag's speed when inertia is on.
    virtual bool endDrag();
    // Wheel steps (y > 0 up, towards the top); each step moves 40 screen units.
    virtual bool scroll(float dx, float dy);
    // True between beginDrag and endDrag.
    bool dragging() const { return dragging_; }

    // Raised with (x, y) after each change of the normalized position.
    Event<float, float>& onValueChanged() { return changed_; }

protected:
    void update() override;
    void declareFields(FieldList& fields) override
    {
        fields.add("horizontal", horizontal_);
        fields.add("vertical", vertical_);
        fields.add("content", contentPath_);
        fields.add("inertia", inertia_);
        fields.add("x", x_);
        fields.add("y", y_);
    }
    // Moves the content by screen units (x right, y down), within the range.
    void moveContent(float dx, float dy);
    // True when pointer input may reach the view now.
    bool takesInput() const;

    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;

private:
    std::string contentPath_;
    float x_ = 0;
    float y_ = 1;
    float vx_ = 0;
    float vy_ = 0;
    bool dragging_ = false;
    Event<float, float> changed_;
};

} // namespace pf
