#pragma once
// The player row of the offseason and team screens: one player of a pooled list.
// Its children, each optional in the layout:
//   "Name"      first name, a blank, last name
//   "Overall"   the overall as a whole number, in its grade colour
//   "Position"  the position code ("QB"); PlayerRowParts::upperCasePosition writes it in capitals
//   "Year"      "FR".."SR", + " (RS)" for a redshirt (widgets/DisplayTexts.h)
//   "Stats"     the two to five ratings of his position (RosterUI::displayStats)
//   "Avatar" > "Avatar"  his portrait in his team's colours (PlayerRowParts::portrait
//               names another path, the leaving row's is "Avatar" itself)
//   "InfoButton", "PlayerInfoButton"  open his player card
//
// Use, in a pooled list's draw:
//
//   drawPlayerRow(*gameManager, row, *player, [this](const std::string& uid) { cards.viewPlayerInfo(uid); });
//   drawPlayerRow(*gameManager, row, *player, open, {.portrait = "Avatar", .upperCasePosition = true, .stats = false});
//
// The row's buttons drop the listeners of the player it showed before. Main thread.

#include <functional>
#include <string>
#include <string_view>

namespace pf {
class Node;
}

namespace gd {

class GameManager;
class Player;

// How a screen's row differs from the plain player row.
struct PlayerRowParts {
    std::string_view portrait = "Avatar/Avatar";
    bool upperCasePosition = false;
    bool stats = true;
};

// Fills `row` for `player`; both info buttons call openCard(player's uid).
void drawPlayerRow(GameManager& gm, pf::Node& row, const Player& player,
                   const std::function<void(const std::string&)>& openCard, const PlayerRowParts& parts = {});

} // namespace gd
