#pragma once
// The common part of the three award screens (the MVP race, the players of the week, the
// yearly awards): the player, team and coach cards with their links, the award card
// drawn with links to them (AwardCard.h), and the calendar's award seasons. Main thread.

#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <string>

namespace pf {
class Node;
}

namespace gd {

class Player;

class AwardScreen : public Screen {
public:
    // The player, team and coach cards of the screen's layout, linked to one another.
    CardLinks cards;

    // Draws `player` into `card` with `type` as its award line, its buttons opening his
    // player card and his team's card on this screen.
    void updateCard(pf::Node& card, const Player& player, const std::string& type);

protected:
    // "Info", "TeamInfo" and "CoachInfo", linked to one another.
    void registerPrompts() override;
    // The current calendar week (0 without a dynasty).
    int week() const;
    // True in the weeks that show the season's final awards: 15 to 17 and -5, the
    // offseason step right after the season (the season number still names it).
    bool awardsGiven() const;
};

} // namespace gd
