/*
 * Keeps the chosen dropdown index and its position code in step and tells the screen when they
 * change.
 */
#include "screens/PositionFilter.h"

#include "platform/Dropdown.h"
#include "widgets/Filters.h"

#include <vector>

namespace gd {

void PositionFilter::setUp(pf::Dropdown& dropdown, std::function<void()> changed)
{
    changed_ = std::move(changed);
    index_ = 0;
    position_ = std::string(positionEntries[0]);
    replaceOptions(dropdown, std::vector<std::string>(positionEntries.begin(), positionEntries.end()));
    listenTo(dropdown, [this](int index) { positionSelected(index); });
}

void PositionFilter::positionSelected(int index)
{
    // Valid indexes run from 0 to 11; picking the current entry again causes no redraw.
    if (index == index_ || index < 0 || index >= static_cast<int>(positionEntries.size()))
        return;
    index_ = index;
    position_ = std::string(positionEntries[static_cast<std::size_t>(index)]);
    // Runs after both fields are stored, so the callback already reads the new code from
    // position().
    if (changed_)
        changed_();
}

} // namespace gd
