#pragma once
// Position changes (scene "PositionChangeScreen", layout
// assets/layouts/PositionChangeScreen.layout), week -3: the user's players of the position
// filter's entry, best overall first, one pooled "PositionChangeCard" each under "Players".
// A row's "ChangeButton" opens "Change", which shows his position and overall beside the
// overall he would have at the chosen new position; accepting moves him there and rebuilds
// all of the team's depth charts.
//
// The row template `positionChangeCard` is set on the scene object; spare rows wait in
// "Offscreen" > "PositionChangeCard".

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"
#include "screens/PositionFilter.h"

#include <array>
#include <string>
#include <string_view>

namespace gd {

class Player;

class PositionChangeScreen : public OffseasonScreen {
public:
    // The positions a player can be moved to, in the prompt's order.
    static constexpr std::array<std::string_view, 11> newPositions = {"QB", "HB", "WR", "TE", "OL", "DL",
                                                                      "LB", "CB", "S",  "P",  "K"};

    pf::NodeRef positionChangeCard{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/PositionChangeCard"};
    PositionFilter positionFilter;
    // The player of the open "Change" prompt (a uid).
    std::string selectedPlayer;

    PositionChangeScreen() { helpKey = "Change"; }

    // Redraws the list from the top.
    void updatePlayersUI();
    // Opens "Change" for that player, on "QB".
    void openChangePosition(const std::string& playerID);
    // The prompt's overall at newPositions[index].
    void updateNewOverall(int index);
    // The prompt's current position and overall.
    void updateChangeUI();
    // The accept of "Change".
    void changePosition();

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void updateList() override { updatePlayersUI(); }
    void declareFields(pf::FieldList& fields) override { fields.add("positionChangeCard", positionChangeCard); }

private:
    Player* player() const;
};

} // namespace gd
