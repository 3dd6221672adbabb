/*
 * Keeps a horizontal strip resting on whole pages by deriving the scroll position from a page
 * index, target_. goToPage only records where a glide starts; update then moves the strip frame by
 * frame and raises the event on arrival, while the jumping calls set the position directly. A drag
 * suspends the glide, and endDrag picks a page and hands it to goToPage.
 */
#include "platform/PageView.h"

#include "platform/Node.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

constexpr float kGlideSeconds = 0.25f; // a glide to any page
constexpr float kSwipeShare = 1.0f / 6; // share of the width that turns a page

} // namespace

PageView::PageView()
{
    horizontal_ = true;
    vertical_ = false;
    inertia_ = false;
}

void PageView::declareFields(FieldList& fields)
{
    ScrollView::declareFields(fields);
    fields.add("enabled", enabled_);
    fields.add("page", target_);
}

void PageView::awake()
{
    horizontal_ = true;
    vertical_ = false;
    inertia_ = false;
    // The inner max keeps the upper bound at 0 when there are no pages, since clamp needs its
    // bounds in order.
    target_ = std::clamp(target_, 0, std::max(0, pageCount() - 1));
    setHorizontalNormalizedPosition(pagePosition(target_));
}

int PageView::pageCount() const
{
    const Node* c = content();
    return c ? c->childCount() : 0;
}

// The first page lies at 0 and the last at 1, so n pages are n - 1 steps apart: index 1 of 5 pages
// is at 0.25. Adding or removing pages therefore shifts the others.
float PageView::pagePosition(int page) const
{
    const int n = pageCount();
    return n > 1 ? static_cast<float>(page) / static_cast<float>(n - 1) : 0.0f;
}

bool PageView::addPage(Node& page)
{
    Node* c = content();
    if (!c || page.destroyed())
        return false;
    if (!page.setParent(c))
        return false;
    // The pages' share of the strip changed: stay on the page shown.
    setHorizontalNormalizedPosition(pagePosition(target_));
    return true;
}

void PageView::removeAllPages()
{
    // destroy() detaches the page at once, so child 0 is a different page each time and the loop
    // ends.
    if (Node* c = content())
        while (c->childCount() > 0)
            c->childAt(0)->destroy();
    setPageWithoutNotify(0);
}

int PageView::takeAllPages(Node& holder)
{
    int taken = 0;
    // With the content itself as holder the child count would not fall and the loop would not end.
    if (Node* c = content(); c && c != &holder) {
        while (c->childCount() > 0) {
            Node* page = c->childAt(0);
            if (!page->setParent(&holder))
                break; // the holder lies inside the page: leave the rest where it is
            page->setLocalPosition({0, 0, 0});
            ++taken;
        }
    }
    setPageWithoutNotify(0);
    return taken;
}

void PageView::setPageWithoutNotify(int index)
{
    target_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    moving_ = false;
    setVelocity(0, 0);
    setHorizontalNormalizedPosition(pagePosition(target_));
}

// A call during a glide starts a new one from the position reached so far.
void PageView::goToPage(int index)
{
    const int n = pageCount();
    target_ = std::clamp(index, 0, std::max(0, n - 1));
    moving_ = true;
    glideFrom_ = horizontalNormalizedPosition();
    glideSeconds_ = 0;
}

void PageView::jumpToPage(int index)
{
    const int n = pageCount();
    target_ = std::clamp(index, 0, std::max(0, n - 1));
    moving_ = false;
    setHorizontalNormalizedPosition(pagePosition(target_));
    ended_.invoke(target_);
}

bool PageView::beginDrag()
{
    if (!enabled_ || !ScrollView::beginDrag())
        return false;
    // The interrupted glide raises no event; the one that endDrag starts does so on arrival.
    moving_ = false;
    startPage_ = target_;
    dragStartX_ = horizontalNormalizedPosition();
    return true;
}

bool PageView::drag(float dx, float dy)
{
    (void)dy;
    return enabled_ && ScrollView::drag(dx, 0);
}

bool PageView::endDrag()
{
    if (!dragging())
        return false;
    ScrollView::endDrag();
    const int n = pageCount();
    if (n == 0)
        return true;
    // Example with 5 pages: a drag from page 1 (0.25) to 0.30 shows page 1.2, which rounds back to
    // 1, but it moved 0.2 of a page, more than a sixth, so page 2 is next. goToPage clamps a step
    // past either end.
    const float shownPages = horizontalNormalizedPosition() * static_cast<float>(std::max(0, n - 1));
    const float movedPages = (horizontalNormalizedPosition() - dragStartX_) * static_cast<float>(std::max(0, n - 1));
    int page = static_cast<int>(std::lround(shownPages));
    if (page == startPage_ && movedPages > kSwipeShare)
        page = startPage_ + 1;
    else if (page == startPage_ && movedPages < -kSwipeShare)
        page = startPage_ - 1;
    goToPage(page);
    return true;
}

bool PageView::scroll(float dx, float dy)
{
    (void)dx;
    (void)dy;
    return false; // pages turn by swipes and code, not by the wheel
}

void PageView::update()
{
    if (!moving_ || dragging())
        return;
    glideSeconds_ += static_cast<float>(world().deltaTime());
    const float goal = pagePosition(target_);
    const float u = std::min(1.0f, glideSeconds_ / kGlideSeconds);
    if (u >= 1) {
        setHorizontalNormalizedPosition(goal);
        // Cleared before the event, so a handler may start the next glide.
        moving_ = false;
        setVelocity(0, 0);
        ended_.invoke(target_);
        return;
    }
    const float eased = u * u * (3 - 2 * u); // starts and lands softly
    setHorizontalNormalizedPosition(glideFrom_ + (goal - glideFrom_) * eased);
}

} // namespace pf
