#pragma once
// The position filter of the offseason screens: "Filter" > "PositionDropdown" with the
// twelve entries "All", "QB" ... "S", "P", "K" (P before K), on "All" after set-up. A new
// entry stores its code and redraws the screen's list.
//
//   PositionFilter positions_;                                   // a member of the screen
//   if (auto* d = node().findComponent<pf::Dropdown>("Filter/PositionDropdown"))
//       positions_.setUp(*d, [this] { updateUI(); });
//   ... offseason->getProgression(team, positions_.position()) ...
//
// The roster list's own entries are RosterUI::positions ("ALL"). Main thread.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace pf {
class Dropdown;
}

namespace gd {

// The entries of the position filter, in dropdown order.
inline constexpr std::array<std::string_view, 12> positionEntries = {"All", "QB", "HB", "WR", "TE", "OL",
                                                                     "DL",  "LB", "CB", "S",  "P",  "K"};

class PositionFilter {
public:
    PositionFilter() = default;
    // The dropdown's listener points at this object.
    PositionFilter(const PositionFilter&) = delete;
    PositionFilter& operator=(const PositionFilter&) = delete;

    // The dropdown's entries become the twelve, on "All" (no event); the dropdown's change
    // sets the position and calls `changed`.
    void setUp(pf::Dropdown& dropdown, std::function<void()> changed);
    // The chosen entry's code ("All" before any choice).
    const std::string& position() const { return position_; }
    // Chooses entry `index` (the dropdown's listener); out of range or the same entry: nothing.
    void positionSelected(int index);

private:
    int index_ = 0;
    std::string position_ = "All";
    std::function<void()> changed_;
};

} // namespace gd
