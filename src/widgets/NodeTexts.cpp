/*
 * Finds a control by path and changes its text or visibility; a path that leads nowhere changes
 * nothing and is reported as false, so callers need no null checks.
 */
#include "widgets/NodeTexts.h"

#include "platform/Node.h"
#include "platform/Text.h"

namespace gd {

bool setTextAt(const pf::Node& from, std::string_view path, std::string text)
{
    auto* label = from.findComponent<pf::Text>(path);
    if (!label)
        return false;
    label->setText(std::move(text));
    return true;
}

bool setActiveAt(const pf::Node& from, std::string_view path, bool active)
{
    pf::Node* node = from.find(path);
    if (!node)
        return false;
    node->setActive(active);
    return true;
}

} // namespace gd
