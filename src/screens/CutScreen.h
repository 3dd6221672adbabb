#pragma once
// Roster cuts (scene "CutScreen", layout assets/layouts/CutScreen.layout), week -1: the
// user's players of the position filter's entry, best overall first, one pooled
// "CutPlayerCard" each under "Players". A row's "CutButton" warns ("Warn"); accepting
// deletes the player from the league with his statistics and awards. A cut keeps the
// list's scroll position; a new filter entry returns it to the top. A cut does not mark
// the game changed.
//
// The row template `cutPlayerCard` is set on the scene object; spare rows wait in
// "Offscreen" > "CutPlayerCard".

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"
#include "screens/PositionFilter.h"

#include <string>

namespace gd {

class CutScreen : public OffseasonScreen {
public:
    pf::NodeRef cutPlayerCard{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/CutPlayerCard"};
    PositionFilter positionFilter;
    // The player named in the open warning (a uid); "" after a cut.
    std::string selectedPlayer;

    CutScreen() { helpKey = "Cut"; }

    // Redraws the list; `resetScroll` false keeps the scroll position.
    void updatePlayersUI(bool resetScroll);
    // Remembers the player and opens the warning.
    void cutPlayerWarn(const std::string& playerID);
    // The accept of "Warn": the warned player is cut.
    void cutPlayer();

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void updateList() override { updatePlayersUI(true); }
    void declareFields(pf::FieldList& fields) override { fields.add("cutPlayerCard", cutPlayerCard); }
};

} // namespace gd
