#pragma once
// A horizontal page view that snaps to whole pages, as the hub's tab pages.
// Layout: [PageView] on a node whose child "Content" (or "Viewport/Content")
// holds the pages in order; every page is as large as the view. It is a
// ScrollView, so getComponent<ScrollView>() finds it and setVelocity(0, 0)
// stops it. A swipe, or goToPage, glides to the page in a quarter of a
// second; when the glide ends the end-of-change event reports the page index.

#include "platform/Event.h"
#include "platform/ScrollView.h"

namespace pf {

class PageView : public ScrollView {
public:
    PageView();

    // Number of pages (children of the content).
    int pageCount() const;
    // The page shown, or being glided to.
    int currentPage() const { return target_; }
    // Moves `page` to be the last page; false for a destroyed node or no content.
    bool addPage(Node& page);
    // Destroys every page and goes back to page 0 without an event.
    void removeAllPages();
    // Takes every page out without destroying it: each becomes, in page order, the last
    // child of `holder` (a hidden pool, so pooled cards can be reused), at local position
    // 0; then back to page 0 without an event. Returns how many pages were taken.
    int takeAllPages(Node& holder);
    // Shows page `index` (clamped) at once without raising the end-of-change event, as a
    // list that was refilled starts again from its first page.
    void setPageWithoutNotify(int index);
    // Glides to page `index` (clamped); the end-of-change event follows when it arrives.
    // From code this works even while swiping is disabled.
    void goToPage(int index);
    // Jumps to page `index` (clamped) at once and raises the end-of-change event.
    void jumpToPage(int index);
    // False makes swipes do nothing (goToPage still works).
    bool enabled() const { return enabled_; }
    // Allows or refuses swipes.
    void setEnabled(bool on) { enabled_ = on; }
    // True while gliding to a page.
    bool moving() const { return moving_; }

    bool beginDrag() override;
    bool drag(float dx, float dy) override;
    // Snaps to the nearest page, or one page on when the swipe went past a sixth of the width.
    bool endDrag() override;
    bool scroll(float dx, float dy) override;

    // Raised with the page index when a page change ends.
    Event<int>& onPageChangeEnded() { return ended_; }

protected:
    void awake() override;
    void update() override;
    void declareFields(FieldList& fields) override;

private:
    float pagePosition(int page) const;

    bool enabled_ = true;
    bool moving_ = false;
    int target_ = 0;
    int startPage_ = 0;
    float dragStartX_ = 0;
    float glideFrom_ = 0;    // normalized position the glide started at
    float glideSeconds_ = 0; // time into the glide
    Event<int> ended_;
};

} // namespace pf
