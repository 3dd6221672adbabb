#pragma once
// Scroll views that scroll together, as a table's header row and its body: dragging,
// flinging or wheeling one moves its partners along the coupled axes.
//
//   Header [ScrollRectPair horizontal=true vertical=false] [ScrollRectPairValues pairWith=../Body pairHorizontal=true]
//     Viewport
//       Content stack=horizontal fit=true
//   Body [ScrollRectPair horizontal=true] [ScrollRectPairValues pairWith=../Header pairHorizontal=true]
//     Viewport
//       Content stack=vertical fit=true
//
// ScrollRectPair is the platform's scroll view (getComponent<pf::ScrollView>() finds it);
// after each pointer event it handles (press, drag start, each drag step, drag end,
// wheel step) it starts driving its partners, and every frame while it drives them it
// hands them its normalised position and velocity on the coupled axes. It stops driving
// in the pass in which its own velocity is zero on both axes (that pass still runs). A
// partner it drives stops driving its own partners. Main thread.

#include "platform/NodeRef.h"
#include "platform/ScrollView.h"

namespace gd {

// The pairing of a ScrollRectPair, on the same node: the partner views by path from that
// node and the coupled axes.
class ScrollRectPairValues : public pf::Component {
public:
    // The partners' nodes, each carrying a ScrollRectPair; a destroyed one is skipped.
    pf::NodeRefList pairWith;
    // Couples the vertical position and velocity.
    bool pairVertical = false;
    // Couples the horizontal position and velocity.
    bool pairHorizontal = false;

protected:
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("pairWith", pairWith);
        fields.add("pairVertical", pairVertical);
        fields.add("pairHorizontal", pairHorizontal);
    }
};

class ScrollRectPair : public pf::ScrollView {
public:
    // True while this view drives its partners.
    bool moving = false;

    bool pointerDown() override;
    bool beginDrag() override;
    bool drag(float dx, float dy) override;
    bool endDrag() override;
    bool scroll(float dx, float dy) override;

protected:
    void update() override;

private:
    // After a handled event: drive the partners and hand them this view's state now.
    bool drive(bool handled);
    void synchronise();
};

} // namespace gd
