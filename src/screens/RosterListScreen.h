#pragma once
// What the depth chart and roster screens share: a roster list (widgets/RosterUI.h) with
// the info, redshirt and edit actions on its cards. A card's info opens the player card;
// its edit opens "Edit" (prompts/EditPlayerPrompt.h), whose accept writes the player back
// and redraws without marking the game; its redshirt toggles the player's redshirt (a
// refused toggle too marks the game as changed), puts the players redshirting this season
// at the end of every chart of the user's team and redraws. Each redraw keeps the scroll.
//
//   class RosterScreen : public RosterListScreen {
//   public:
//       RosterScreen() : RosterListScreen("Roster") {}
//   protected:
//       void registerPrompts() override { ...; registerEdit(); }
//       void updateList() override { showRoster(shownTeam()); }
//   };
//
// Main thread.

#include "screens/OffseasonScreen.h"

#include <string>

namespace gd {

class RosterUI;
class Team;

class RosterListScreen : public OffseasonScreen {
public:
    // The roster list, or nullptr when the layout has none.
    RosterUI* rosterUI() const;

    void found(bool playersFound);
    void showPlayerInfo(const std::string& playerID) { cards.viewPlayerInfo(playerID); }
    void openEdit(const std::string& playerID);
    void editPlayer();
    void toggleRedshirt(const std::string& playerID);

protected:
    // `listPath`: the node of the roster list, from the screen's node.
    explicit RosterListScreen(std::string listPath) : listPath_(std::move(listPath)) {}
    // "Edit": accept editPlayer, cancel closes; call from registerPrompts.
    void registerEdit();
    // Draws `team` from the top with the card actions above.
    void showRoster(Team* team);
    // Draws the list's team again where the user left it.
    void redrawKeepingScroll();

private:
    std::string listPath_;
};

} // namespace gd
