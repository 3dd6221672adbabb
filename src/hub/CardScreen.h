#pragma once
// A screen of the hub's season pages that opens the league's cards: the game card
// ("GameInfo"), the player card ("Info"), the team card ("TeamInfo") and the coach card
// ("CoachInfo"). Each opener opens its prompt with the empty message and loads the record
// of that uid into the card; the cards link to one another through these openers, so a
// link from one card replaces it with the other.
//
//   class BowlScreen : public CardScreen {
//   protected:
//       void registerPrompts() override { registerCards({Card::Game, Card::Team, Card::Coach}); }
//   };
//
// The card panels come from the screen layout's "Prompts". Main thread.

#include "widgets/Screen.h"

#include <initializer_list>
#include <string>

namespace gd {

class CardScreen : public Screen {
public:
    enum class Card { Game, Player, Team, Coach };

    // Open that card on the record of the uid.
    void viewGameInfo(const std::string& matchupID);
    void viewPlayerInfo(const std::string& playerID);
    void viewTeamInfo(const std::string& teamID);
    void viewCoachInfo(const std::string& coachID);

protected:
    // Registers the prompts of `cards`, each with no accept action and closing as its
    // cancel, and links them to one another through the openers above. Call it from
    // registerPrompts.
    void registerCards(std::initializer_list<Card> cards);
};

} // namespace gd
