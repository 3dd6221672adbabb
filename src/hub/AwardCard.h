#pragma once
// The award card: one winner or candidate of an award, as the MVP race, the players of
// the week and the yearly awards show it, drawn into a node built from the layout part
// assets/layouts/AwardCard.layout ("Card size=0,112 [RoundedImage theme=Panel radius=10]
// padding=12 include=AwardCard"). Its children, looked up by name:
//
//   Name, Team, Position, Type        texts
//   Logo > Background, Logo > Abbreviation   the team's primary colour and the first
//                                     character of its abbreviation
//   Avatar                            the player's portrait (widgets/Portrait.h)
//   InfoButton, PlayerInfoButton      open the player's card
//   TeamInfoButton                    opens his team's card
//
// Cards are reused (pooled rows, the fixed cards of a screen redrawn on a filter change),
// so every fill drops the buttons' earlier listeners first. Main thread.

#include <functional>
#include <string>

namespace pf {
class Node;
}

namespace gd {

class GameManager;
class Player;

// Where a card's buttons lead: each takes the uid of the player or of his team.
struct AwardCardLinks {
    std::function<void(const std::string&)> viewPlayer;
    std::function<void(const std::string&)> viewTeam;
};

// Draws `player` into `card` with `type` as its award line. A player whose team is gone
// (or who has none) keeps his name, position and portrait; the team texts are empty, the
// logo hidden and "TeamInfoButton" without an action.
void updateAwardCard(GameManager& gm, pf::Node& card, const Player& player, const std::string& type,
                     const AwardCardLinks& links);

} // namespace gd
