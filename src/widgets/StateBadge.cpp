/*
 * Swaps the badge in a holder for a copy of a state's, drawn in the look of the first badge found.
 */
#include "widgets/StateBadge.h"

#include "league/State.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace gd {

bool StateBadge::show(pf::Node& holder, const State* state)
{
    pf::Node* source = state ? state->thumbnail.get() : nullptr;
    if (!source)
        return false;
    // Must run before the children are destroyed, as the sample is the source of the look. If no
    // Image is found, the next show tries again.
    if (!color_ && holder.childCount() > 0)
        if (const auto* image = holder.childAt(0)->findComponent<pf::Image>("Image")) {
            color_ = image->ownColor();
            theme_ = image->themeLabel();
        }
    // Relies on destroy lowering childCount at once.
    while (holder.childCount() > 0)
        holder.childAt(0)->destroy();
    pf::Node* copy = holder.world().copy(*source, &holder);
    if (!copy)
        return false;
    // The states' badges are kept hidden; the copy shows.
    copy->setActive(true);
    copy->setLocalPosition({0, 0, 0});
    copy->setLocalScale({1, 1, 1});
    if (color_)
        if (auto* image = copy->findComponent<pf::Image>("Image")) {
            image->setColor(*color_);
            image->setThemeLabel(theme_);
        }
    return true;
}

} // namespace gd
