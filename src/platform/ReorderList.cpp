/*
 * Moves one row at a time among the children of content(). beginDrag notes where the row came
 * from, dragTo sets landing_, and drop or cancelDrag ends the drag through endFloating. With a
 * placeholder the row floats outside the layout and keeps its index while the placeholder shows
 * the gap; without one the row itself moves on each dragTo.
 */
#include "platform/ReorderList.h"

#include "platform/Node.h"
#include "platform/World.h"

#include <algorithm>

namespace pf {

Node* ReorderList::content() const
{
    if (!contentPath_.empty())
        return node().find(contentPath_);
    if (Node* c = node().child("Content"))
        return c;
    return &node();
}

int ReorderList::rowsWithoutDragged() const
{
    const Node* c = content();
    if (!c)
        return 0;
    // This is also the highest landing index: 5 rows and a placeholder make 6 children, and 6 - 2
    // = 4.
    return c->childCount() - (dragged_ ? 1 : 0) - (fake_ ? 1 : 0);
}

bool ReorderList::beginDrag(Node& row)
{
    Node* c = content();
    if (dragged_ || !c || row.parent() != c || row.destroyed() || !interactable_ || destroyed() ||
        !world().acceptsInput(node()) || !row.activeInHierarchy())
        return false;
    dragged_ = Handle<Node>(&row);
    fromIndex_ = row.siblingIndex();
    landing_ = fromIndex_;
    if (placeholder_) {
        Node& fake = c->addChild("Fake");
        // A row that hasn't been laid out yet has no rect size, so its layout hints stand in.
        fake.setSize(row.rect().width > 0 ? row.rect().width : row.layoutHints().width,
                     row.rect().height > 0 ? row.rect().height : row.layoutHints().height);
        fake_ = Handle<Node>(&fake);
        restPosition_ = row.localPosition();
        row.layoutHints().ignoreLayout = true;
    }
    dragTo(fromIndex_);
    return true;
}

bool ReorderList::dragTo(int index)
{
    Node* row = dragged_.get();
    if (!row)
        return false;
    landing_ = std::clamp(index, 0, std::max(0, rowsWithoutDragged()));
    if (!placeholder_) {
        row->setSiblingIndex(landing_);
        return true;
    }
    Node* fake = fake_.get();
    if (!fake)
        return false;
    // Among the children without the placeholder the row keeps its index; the
    // placeholder goes before the landing_-th of the other rows.
    fake->setSiblingIndex(fake->parent()->childCount() - 1);
    // Example: with rows A B C D and B dragged, landing 2 means before D. The placeholder waits at
    // the end, so B's index is 1; as 2 >= 1, B has to be counted too and the placeholder goes to
    // 3, between C and D.
    const int rowIndex = row->siblingIndex();
    fake->setSiblingIndex(landing_ >= rowIndex ? landing_ + 1 : landing_);
    return true;
}

int ReorderList::landingIndex() const
{
    return dragged_ ? landing_ : -1;
}

void ReorderList::endFloating()
{
    if (Node* fake = fake_.get())
        fake->destroy(); // detached at once, so the indices below are the rows'
    fake_ = Handle<Node>();
    if (Node* row = dragged_.get()) {
        if (placeholder_) {
            row->layoutHints().ignoreLayout = false;
            row->setLocalPosition(restPosition_);
        }
    }
}

bool ReorderList::drop()
{
    Node* row = dragged_.get();
    if (!row) {
        // The row is gone or no drag was running; this clears away a leftover placeholder.
        cancelDrag();
        return false;
    }
    endFloating();
    row->setSiblingIndex(landing_);
    // Cleared before the event, so a handler can begin another drag.
    dragged_ = Handle<Node>();
    const ReorderDrop result{row, fromIndex_, row->siblingIndex()};
    dropped_.invoke(result);
    return true;
}

void ReorderList::cancelDrag()
{
    Node* row = dragged_.get();
    endFloating();
    if (row)
        row->setSiblingIndex(fromIndex_);
    dragged_ = Handle<Node>();
}

ReorderList* ReorderList::ofRow(const Node& row)
{
    const Node* content = row.parent();
    // The content may lie several levels below the list's node, so the search climbs through the
    // ancestors.
    for (const Node* n = content; n; n = n->parent())
        for (ReorderList* list : n->getComponents<ReorderList>())
            if (list->content() == content)
                return list;
    return nullptr;
}

bool ReorderList::moveRow(int from, int to)
{
    Node* c = content();
    Node* row = c ? c->childAt(from) : nullptr;
    // This takes the same path as a drag by hand, so the same refusals, clamping and event apply.
    if (!row || !beginDrag(*row))
        return false;
    dragTo(to);
    return drop();
}

} // namespace pf
