/*
 * Turns pointer drags, wheel steps and leftover speed into a normalized scroll position. Drag,
 * scroll and update all go through moveContent, which divides screen units by the scroll range,
 * and then setNormalizedPosition, which clamps and raises the change event. beginDrag must come
 * before drag; drag also builds up the velocity that update spends once endDrag has cleared
 * dragging_.
 */
#include "platform/ScrollView.h"

#include "platform/Node.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

constexpr float kWheelStep = 40;         // screen units per wheel step
constexpr float kDecelerationRate = 0.135f; // share of the speed left after one second
constexpr float kStopSpeed = 1;          // below this a glide ends (units per second)

} // namespace

Node* ScrollView::content() const
{
    if (!contentPath_.empty())
        return node().find(contentPath_);
    if (Node* n = node().find("Viewport/Content"))
        return n;
    return node().child("Content");
}

float ScrollView::scrollRangeX() const
{
    const Node* c = content();
    // Measured against the content's own parent, so under "Viewport/Content" the viewport's size
    // counts, not this node's.
    const Node* view = c && c->parent() ? c->parent() : &node();
    return c ? std::max(0.0f, c->rect().width - view->rect().width) : 0.0f;
}

float ScrollView::scrollRangeY() const
{
    const Node* c = content();
    const Node* view = c && c->parent() ? c->parent() : &node();
    return c ? std::max(0.0f, c->rect().height - view->rect().height) : 0.0f;
}

void ScrollView::setNormalizedPosition(float x, float y)
{
    // std::clamp would let NaN through, so a NaN axis keeps its old position.
    x = std::isnan(x) ? x_ : std::clamp(x, 0.0f, 1.0f);
    y = std::isnan(y) ? y_ : std::clamp(y, 0.0f, 1.0f);
    if (x == x_ && y == y_)
        return;
    x_ = x;
    y_ = y;
    changed_.invoke(x_, y_);
}

void ScrollView::setVelocity(float x, float y)
{
    // A NaN speed would never compare equal to 0, and update would not come to rest.
    vx_ = std::isfinite(x) ? x : 0.0f;
    vy_ = std::isfinite(y) ? y : 0.0f;
}

void ScrollView::moveContent(float dx, float dy)
{
    float x = x_;
    float y = y_;
    const float rx = scrollRangeX();
    const float ry = scrollRangeY();
    if (horizontal_ && rx > 0)
        x = x_ - dx / rx;
    // With a range of 600, dy = 60 raises y by 0.1.
    if (vertical_ && ry > 0)
        y = y_ + dy / ry; // the content moving down shows what is above: towards the top (1)
    setNormalizedPosition(x, y);
}

bool ScrollView::takesInput() const
{
    return !destroyed() && world().acceptsInput(node());
}

bool ScrollView::pointerDown()
{
    if (!takesInput())
        return false;
    setVelocity(0, 0);
    return true;
}

bool ScrollView::beginDrag()
{
    if (!takesInput())
        return false;
    dragging_ = true;
    setVelocity(0, 0);
    return true;
}

bool ScrollView::drag(float dx, float dy)
{
    if (!takesInput() || !dragging_)
        return false;
    moveContent(dx, dy);
    // The floor keeps a frame of zero or tiny length from giving an infinite or huge speed.
    const float dt = std::max(static_cast<float>(world().deltaTime()), 1.0f / 120);
    // Smoothed like a finger's speed, so one jerky step does not fling the list.
    setVelocity(horizontal_ ? (vx_ + dx / dt) / 2 : 0.0f, vertical_ ? (vy_ + dy / dt) / 2 : 0.0f);
    return true;
}

bool ScrollView::endDrag()
{
    if (!dragging_)
        return false;
    // Cleared before the input check, so a view that stopped taking input during the drag does not
    // stay in it.
    dragging_ = false;
    if (!inertia_)
        setVelocity(0, 0);
    return takesInput();
}

bool ScrollView::scroll(float dx, float dy)
{
    if (!takesInput())
        return false;
    moveContent(-dx * kWheelStep, dy * kWheelStep);
    return true;
}

void ScrollView::update()
{
    if (dragging_ || (vx_ == 0 && vy_ == 0))
        return;
    const float dt = static_cast<float>(world().deltaTime());
    if (dt <= 0)
        return;
    // moveContent does not report a clamp; comparing positions around it shows which axis stood
    // still.
    const float beforeX = x_;
    const float beforeY = y_;
    moveContent(vx_ * dt, vy_ * dt);
    // Raising to dt makes the slowdown independent of frame rate: a speed of 1000 is 135 after one
    // second, however many frames that took.
    const float keep = std::pow(kDecelerationRate, dt);
    float vx = vx_ * keep;
    float vy = vy_ * keep;
    // At an end (or with nothing to scroll) the glide stops on that axis.
    if (x_ == beforeX)
        vx = 0;
    if (y_ == beforeY)
        vy = 0;
    setVelocity(std::abs(vx) < kStopSpeed ? 0.0f : vx, std::abs(vy) < kStopSpeed ? 0.0f : vy);
}

} // namespace pf
