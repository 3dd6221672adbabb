/*
 * Computes the screen rects of active nodes, from the roots down. natural() measures a node from
 * its hints and children, while free(), placeStack() and placeContent() turn that size into a
 * rect. place() stores the rect and descends, noting scroll contents in scrollOf_ on the way so
 * that they are recognised when their parent is laid out.
 */
#include "platform/LayoutPass.h"

#include "platform/Node.h"
#include "platform/PageView.h"
#include "platform/ScrollView.h"
#include "platform/World.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace pf {
namespace {

bool vertical(Stack s) { return s == Stack::Vertical; }

class Pass {
public:
    void placeRoot(Node& root, float width, float height)
    {
        const Rect screen{0, 0, width, height};
        place(root, free(root, screen));
    }

private:
    // The size a node asks for along one axis: fixed, fitted to its children, or 0 (stretch).
    float natural(const Node& n, bool alongY) const
    {
        // A fixed size wins over fitting, and 0 tells the caller that the node has no size of its
        // own and takes what is available.
        const LayoutHints& h = n.layoutHints();
        const float scale = alongY ? n.localScale().y : n.localScale().x;
        const float fixed = alongY ? h.height : h.width;
        if (fixed > 0)
            return fixed * scale;
        if (!h.fit)
            return 0;
        float total = 0;
        int count = 0;
        // Children add up along the stack's axis and overlap on the other. In a vertical stack
        // with spacing 10 and padding 5, children 30 and 50 high give 30 + 50 + 10 + 10 = 100,
        // while the width is the widest child plus 10.
        const bool along = h.stack != Stack::None && vertical(h.stack) == alongY;
        for (int i = 0; i < n.childCount(); ++i) {
            const Node* c = n.childAt(i);
            if (!c->activeSelf() || c->layoutHints().ignoreLayout)
                continue;
            const float s = natural(*c, alongY);
            total = along ? total + s : std::max(total, s);
            ++count;
        }
        if (along && count > 1)
            total += h.spacing * static_cast<float>(count - 1);
        return (total + 2 * h.padding) * scale;
    }

    static Rect inset(const Rect& r, float padding)
    {
        // Capping at half of each side keeps the inner size from going negative. A 10 x 40 rect
        // with padding 8 gets p = 5 on both axes, leaving 0 x 30.
        const float p = std::min({padding, r.width / 2, r.height / 2});
        return {r.x + p, r.y + p, r.width - 2 * p, r.height - 2 * p};
    }

    // stack=none placement: centred in `box` (or its anchored part), moved by the local
    // position (y up).
    Rect free(const Node& n, const Rect& parentBox) const
    {
        Rect box = parentBox;
        // The anchor holds left, top, right and bottom as fractions of the parent's box. In a box
        // 200 wide at x = 0, a[0] = 0.5 and a[2] = 1 give x = 100 and width 100.
        if (const LayoutHints& hints = n.layoutHints(); hints.anchored) {
            const auto& a = hints.anchor;
            box = {parentBox.x + parentBox.width * a[0], parentBox.y + parentBox.height * a[1],
                   parentBox.width * (a[2] - a[0]), parentBox.height * (a[3] - a[1])};
        }
        const float w = natural(n, false);
        const float h = natural(n, true);
        Rect r;
        r.width = w > 0 ? w : box.width;
        r.height = h > 0 ? h : box.height;
        r.x = box.centreX() - r.width / 2 + n.localPosition().x;
        // Screen y grows downwards, so the local y is subtracted.
        r.y = box.centreY() - r.height / 2 - n.localPosition().y;
        return r;
    }

    void place(Node& n, const Rect& r)
    {
        // The rect must be set before the children are laid out, because their box is cut from it.
        // The scroll content must be registered by then too, and it may sit deeper than a direct
        // child.
        n.setRect(r);
        if (auto* sv = n.getComponent<ScrollView>())
            if (Node* c = sv->content())
                scrollOf_[c] = sv;
        layOutChildren(n);
    }

    void layOutChildren(Node& n)
    {
        const Rect box = inset(n.rect(), n.layoutHints().padding);
        std::vector<Node*> stacked;
        for (int i = 0; i < n.childCount(); ++i) {
            Node* c = n.childAt(i);
            if (!c->activeSelf())
                continue;
            // Tested before the stack rules, so scroll content is placed by its scroll position
            // and takes no room in a stack.
            if (auto it = scrollOf_.find(c); it != scrollOf_.end()) {
                placeContent(*c, *it->second, box);
                continue;
            }
            if (n.layoutHints().stack == Stack::None || c->layoutHints().ignoreLayout)
                place(*c, free(*c, box));
            else
                stacked.push_back(c);
        }
        if (!stacked.empty())
            placeStack(n, stacked, box);
    }

    void placeStack(const Node& n, const std::vector<Node*>& children, const Rect& box)
    {
        const LayoutHints& h = n.layoutHints();
        const bool alongY = vertical(h.stack);
        const float length = alongY ? box.height : box.width;
        // The unsigned size() - 1 needs at least one child, which layOutChildren ensures.
        float fixed = h.spacing * static_cast<float>(children.size() - 1);
        int stretching = 0;
        for (const Node* c : children) {
            const float s = natural(*c, alongY);
            fixed += s;
            stretching += s > 0 ? 0 : 1;
        }
        // Unsized children split what is left. With length 300, spacing 10 and sizes 80, 0 and 0,
        // fixed is 100 and each unsized child gets 100. When the fixed part is already too long
        // the share is 0 and the stack runs past the box.
        const float share = stretching ? std::max(0.0f, length - fixed) / static_cast<float>(stretching) : 0.0f;
        float at = alongY ? box.y : box.x;
        for (Node* c : children) {
            const float along = natural(*c, alongY);
            const float across = natural(*c, !alongY);
            const float size = along > 0 ? along : share;
            Rect r;
            if (alongY) {
                r.width = across > 0 ? across : box.width;
                r.height = size;
                // The local position shifts a child only across the stack; along it, the running
                // offset decides.
                r.x = box.centreX() - r.width / 2 + c->localPosition().x;
                r.y = at;
            } else {
                r.width = size;
                r.height = across > 0 ? across : box.height;
                r.x = at;
                r.y = box.centreY() - r.height / 2 - c->localPosition().y;
            }
            at += size + h.spacing;
            place(*c, r);
        }
    }

    // The content of a scroll view: top-left of its parent's box, moved by the scroll.
    void placeContent(Node& content, const ScrollView& view, const Rect& box)
    {
        Rect r;
        const auto* pages = dynamic_cast<const PageView*>(&view);
        if (pages) {
            // Inactive pages count too, so hiding one leaves a gap instead of moving the later
            // pages.
            const float pageCount = static_cast<float>(content.childCount());
            r.width = box.width * std::max(1.0f, pageCount);
            r.height = box.height;
        } else {
            const float w = natural(content, false);
            const float h = natural(content, true);
            r.width = w > 0 ? w : box.width;
            r.height = h > 0 ? h : box.height;
        }
        // Only the overhang scrolls: content 500 wide in a box of 300 has a range of 200, and
        // position 0.25 moves it left by 50. Vertically 1 is the top, hence the 1 - position
        // below.
        const float rangeX = std::max(0.0f, r.width - box.width);
        const float rangeY = std::max(0.0f, r.height - box.height);
        r.x = box.x - rangeX * view.horizontalNormalizedPosition();
        r.y = box.y - rangeY * (1 - view.verticalNormalizedPosition());
        if (!pages) {
            place(content, r);
            return;
        }
        // Pages bypass place() on the content, so its stack and padding and the pages' own size
        // hints have no effect; each page fills one box.
        content.setRect(r);
        for (int i = 0; i < content.childCount(); ++i) {
            Node* page = content.childAt(i);
            if (page->activeSelf())
                place(*page, Rect{r.x + box.width * static_cast<float>(i), r.y, box.width, box.height});
        }
    }

    std::unordered_map<const Node*, const ScrollView*> scrollOf_; // lookup only
};

} // namespace

// The Pass lives for one call, so the scroll lookup is rebuilt each time. Inactive roots are
// skipped and their nodes keep their earlier rects.
void layOut(World& world, float width, float height)
{
    Pass pass;
    for (Node* root : world.sceneRoots())
        if (root->activeSelf())
            pass.placeRoot(*root, width, height);
    for (Node* root : world.keptRoots())
        if (root->activeSelf())
            pass.placeRoot(*root, width, height);
}

} // namespace pf
