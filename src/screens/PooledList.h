#pragma once
// A screen's pooled list: a scroll view whose "Viewport" > "Content" holds one row per
// record, copied from a row template and reused from a pool of spare rows, with the
// screen's "NotFound" shown exactly when there is no record.
//
// Layout (the pool bears the row's name; the template sits apart from it, active under
// the hidden "Offscreen"):
//
//   Players
//     "Scroll View" [ScrollView]
//       Viewport
//         Content stack=vertical spacing=8 fit=true
//   NotFound active=false [Text text="..." theme=Muted align=center]
//   Offscreen active=false
//     LeavingRow
//     Templates
//       LeavingRow size=0,96 include=LeavingRow
//
// Use, with the template a field of the screen (`row=Offscreen/Templates/LeavingRow`):
//
//   PooledList list{node().find("Players"), row.resolve(node()), node().find("Offscreen/LeavingRow")};
//   list.fill(*this, static_cast<int>(records.size()), [&](pf::Node& r, int i) {
//       setTextAt(r, "Name", ...);
//       bindRowButton(r, "InfoButton", [this, uid = records[i].player] { cards.viewPlayerInfo(uid); });
//   });
//
// Main thread.

#include <functional>
#include <string_view>

namespace pf {
class Node;
}

namespace gd {

class Helper;

// Where a redraw leaves the scroll view.
enum class ListScroll {
    Top,  // back to the first row (vertical position 1), as after a new filter
    Keep, // where the user left it, as after a change to one record
};

class PooledList {
public:
    // `list` holds "Scroll View"; `rowTemplate` is copied when the pool is empty; `pool`
    // keeps the spare rows. Any may be nullptr: fill then draws nothing.
    PooledList(pf::Node* list, pf::Node* rowTemplate, pf::Node* pool)
        : list_(list), template_(rowTemplate), pool_(pool)
    {
    }

    // "Scroll View" > "Viewport" > "Content", or nullptr.
    pf::Node* content() const;

    // Makes the content hold exactly `count` rows (Helper::setupRows, scale 1), draws row i
    // with draw(row, i), moves the scroll view as `scroll` says and shows `screen`'s
    // "NotFound" exactly when `count` is 0. Returns whether any row is shown; false, with
    // only "NotFound" shown, when a node of the list is missing.
    bool fill(Helper& screen, int count, const std::function<void(pf::Node& row, int index)>& draw,
              ListScroll scroll = ListScroll::Top) const;

    // The scroll view's vertical position (1 top, 0 bottom); 1 without a scroll view.
    float scrollPosition() const;

private:
    pf::Node* list_;
    pf::Node* template_;
    pf::Node* pool_;
};

// Gives the button at `path` below a pooled `row` the row's own action: the listeners of
// the record the row showed before are dropped first. False when there is no button.
bool bindRowButton(pf::Node& row, std::string_view path, std::function<void()> action);

} // namespace gd
