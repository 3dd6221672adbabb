// What Text, Image and GroupAlpha need of the world: theme colours and ancestors.

#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"

#include <algorithm>

namespace pf {
namespace {

Color themed(const Component& c, const std::string& label, const Color& own)
{
    if (label.empty())
        return own;
    return c.world().themes().color(label).value_or(own);
}

} // namespace

Color Text::color() const
{
    return themed(*this, theme_, color_);
}

Color Image::color() const
{
    return themed(*this, theme_, color_);
}

float groupAlphaOf(const Node& node)
{
    float alpha = 1;
    for (const Node* n = &node; n; n = n->parent())
        for (const GroupAlpha* g : n->getComponents<GroupAlpha>())
            alpha *= std::clamp(g->alpha(), 0.0f, 1.0f);
    return alpha;
}

} // namespace pf
