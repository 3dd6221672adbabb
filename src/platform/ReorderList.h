#pragma once
// A list whose rows the user reorders by dragging, as the depth chart. Layout:
// [ReorderList content=Content placeholder=true] on the list node; the rows are
// the children of its content node ("Content" when `content` is empty, else the
// node itself). While a row is dragged it floats (its layout hint ignoreLayout
// is on) and an empty placeholder row named "Fake", as large as the row, holds
// the place where it would land; code that walks the rows skips "Fake". After
// each drop the row sits at its new index, the placeholder is gone, and the
// end-of-drop event runs once, even when the row lands where it was.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Vec3.h"

#include <string>

namespace pf {

class Node;

// What a drop did: the row, its index before the drag and after the drop.
struct ReorderDrop {
    Node* row = nullptr;
    int fromIndex = 0;
    int toIndex = 0;
};

class ReorderList : public Component {
public:
    // The node whose children are the rows, or nullptr.
    Node* content() const;
    // Starts dragging `row` (a child of the content); false when it is none, a drag
    // already runs, or the list does not take input (World::acceptsInput, interactable).
    bool beginDrag(Node& row);
    // Moves the landing place to `index` among the rows without the dragged one (clamped).
    bool dragTo(int index);
    // The landing index the drag would drop at now; -1 when not dragging.
    int landingIndex() const;
    // Drops the dragged row at the landing place and raises the end-of-drop event once.
    bool drop();
    // Ends a drag putting the row back where it was; no event.
    void cancelDrag();
    // The row being dragged, or nullptr.
    Node* draggedRow() const { return dragged_.get(); }
    // Headless: drags row `from` (child index) to index `to` and drops it, one event.
    bool moveRow(int from, int to);
    // True when a placeholder "Fake" row is shown while dragging.
    bool placeholder() const { return placeholder_; }
    // False makes drags refuse.
    bool interactable() const { return interactable_; }
    // Enables or disables drags.
    void setInteractable(bool on) { interactable_ = on; }

    // The list whose rows `row` is one of: the nearest ancestor's list whose content is
    // the row's parent, however deep the content lies below it (a list on a scroll view
    // with its rows under "Viewport" > "Content"); nullptr when `row` is no list's row.
    static ReorderList* ofRow(const Node& row);

    // Raised once after each drop.
    Event<const ReorderDrop&>& onDrop() { return dropped_; }

protected:
    void onDestroy() override { cancelDrag(); }
    void declareFields(FieldList& fields) override
    {
        fields.add("content", contentPath_);
        fields.add("placeholder", placeholder_);
        fields.add("interactable", interactable_);
    }

private:
    int rowsWithoutDragged() const;
    void endFloating();

    std::string contentPath_;
    bool placeholder_ = true;
    bool interactable_ = true;
    Handle<Node> dragged_;
    Handle<Node> fake_;
    int fromIndex_ = 0;
    int landing_ = 0;
    Vec3 restPosition_;
    Event<const ReorderDrop&> dropped_;
};

} // namespace pf
