/*
 * Keeps paired scroll views in step by copying position and velocity from the moving one to its
 * partners. Handled pointer events go through drive, which copies at once, and update repeats the
 * copy while moving is set. Each copy clears the partner's flag, so two views naming each other
 * don't both drive.
 */
#include "widgets/ScrollRectPair.h"

#include "platform/Node.h"

namespace gd {

bool ScrollRectPair::drive(bool handled)
{
    if (handled) {
        moving = true;
        synchronise();
    }
    return handled;
}

bool ScrollRectPair::pointerDown()
{
    return drive(ScrollView::pointerDown());
}

bool ScrollRectPair::beginDrag()
{
    return drive(ScrollView::beginDrag());
}

bool ScrollRectPair::drag(float dx, float dy)
{
    return drive(ScrollView::drag(dx, dy));
}

bool ScrollRectPair::endDrag()
{
    return drive(ScrollView::endDrag());
}

bool ScrollRectPair::scroll(float dx, float dy)
{
    return drive(ScrollView::scroll(dx, dy));
}

void ScrollRectPair::update()
{
    ScrollView::update();
    if (moving)
        synchronise();
}

void ScrollRectPair::synchronise()
{
    // No return here: the resting position must still reach the partners. A press at zero velocity
    // therefore copies once and stops driving.
    if (velocityX() == 0 && velocityY() == 0)
        moving = false;
    const auto* values = node().getComponent<ScrollRectPairValues>();
    if (!values)
        return;
    for (pf::Node* partnerNode : values->pairWith.resolve(node())) {
        auto* partner = partnerNode->getComponent<ScrollRectPair>();
        if (!partner || partner == this || partner->destroyed())
            continue;
        partner->moving = false;
        // Starting from the partner's own values leaves an uncoupled axis unchanged: with only
        // pairHorizontal, (0.2, 0.7) driven from (0.5, 1) becomes (0.5, 0.7).
        float x = partner->horizontalNormalizedPosition();
        float y = partner->verticalNormalizedPosition();
        float vx = partner->velocityX();
        float vy = partner->velocityY();
        if (values->pairVertical) {
            y = verticalNormalizedPosition();
            vy = velocityY();
        }
        if (values->pairHorizontal) {
            x = horizontalNormalizedPosition();
            vx = velocityX();
        }
        partner->setNormalizedPosition(x, y);
        partner->setVelocity(vx, vy);
    }
}

} // namespace gd
