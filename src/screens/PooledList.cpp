/*
 * Brings the number of row nodes in a scroll view in line with a record count, lets the caller
 * draw each row, then settles the scroll position and the "NotFound" state. Callers pair it with
 * bindRowButton, since a reused row still carries the listeners of its last record.
 */
#include "screens/PooledList.h"

#include "core/Helper.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "widgets/NotFound.h"

#include <algorithm>

namespace gd {

pf::Node* PooledList::content() const
{
    return list_ ? list_->find("Scroll View/Viewport/Content") : nullptr;
}

bool PooledList::fill(Helper& screen, int count, const std::function<void(pf::Node& row, int index)>& draw,
                      ListScroll scroll) const
{
    pf::Node* rows = content();
    if (!rows || !template_ || !pool_) {
        updateNotFound(screen.node(), false);
        return false;
    }
    screen.setupRows(*rows, *template_, {1, 1, 1}, *pool_, count, true);
    // Bounds the loop by the rows that really exist, so childAt isn't asked for an index past the
    // end.
    const int shown = std::min(count, rows->childCount());
    for (int i = 0; i < shown; ++i) {
        pf::Node& row = *rows->childAt(i);
        row.setActive(true);
        if (draw)
            draw(row, i);
    }
    if (scroll == ListScroll::Top)
        if (auto* view = list_->findComponent<pf::ScrollView>("Scroll View")) {
            // The velocity is stopped as well, or leftover scrolling could carry the view away
            // from the top again.
            view->setVelocity(0, 0);
            view->setVerticalNormalizedPosition(1);
        }
    return updateNotFound(screen.node(), shown > 0);
}

float PooledList::scrollPosition() const
{
    const auto* view = list_ ? list_->findComponent<pf::ScrollView>("Scroll View") : nullptr;
    return view ? view->verticalNormalizedPosition() : 1.0f;
}

bool bindRowButton(pf::Node& row, std::string_view path, std::function<void()> action)
{
    auto* button = row.findComponent<pf::Button>(path);
    if (!button)
        return false;
    button->removeAllListeners();
    button->addListener(std::move(action));
    return true;
}

} // namespace gd
