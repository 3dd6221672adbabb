/*
 * Both helpers look a part up by its path, change it only when it is found and return whether it
 * was, so callers need no null check.
 */
#include "hub/TextAt.h"

#include "platform/Node.h"
#include "platform/Text.h"

namespace gd {

bool setTextAt(const pf::Node& from, std::string_view path, std::string text)
{
    auto* label = from.findComponent<pf::Text>(path);
    if (label)
        label->setText(std::move(text));
    return label != nullptr;
}

bool setActiveAt(const pf::Node& from, std::string_view path, bool active)
{
    pf::Node* node = from.find(path);
    if (node)
        node->setActive(active);
    return node != nullptr;
}

} // namespace gd
