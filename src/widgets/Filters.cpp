/*
 * Replaces a dropdown's entries or its change listener outright, so a screen can repeat either
 * call without piling up entries or handlers.
 */
#include "widgets/Filters.h"

#include "platform/Dropdown.h"

namespace gd {

void listenTo(pf::Dropdown& dropdown, std::function<void(int)> handler)
{
    dropdown.onValueChanged().removeAll();
    if (handler)
        dropdown.onValueChanged().add(std::move(handler));
}

void replaceOptions(pf::Dropdown& dropdown, const std::vector<std::string>& options)
{
    dropdown.clearOptions();
    dropdown.addOptions(options);
}

} // namespace gd
