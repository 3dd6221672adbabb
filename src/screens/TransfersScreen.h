#pragma once
// The transfers into a team (scene "TransfersScreen", layout
// assets/layouts/TransfersScreen.layout), week -4: for the team the conference and team
// filter shows, the players who joined it this offseason (OffseasonManager::getTransfers),
// best overall first, one pooled "TransferRow" each under "Players" with the team he came
// from ("Transfer").
//
// The row template `transferRow` is set on the scene object; spare rows wait in
// "Offscreen" > "TransferRow".

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"

namespace gd {

class TransfersScreen : public OffseasonScreen {
public:
    pf::NodeRef transferRow{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/TransferRow"};

    // Redraws the list of the shown team.
    void updateLeavingUI();

protected:
    void registerPrompts() override { registerCards(); }
    void setupScreen() override { setUpTeamFilter(); }
    void updateList() override { updateLeavingUI(); }
    void declareFields(pf::FieldList& fields) override { fields.add("transferRow", transferRow); }
};

} // namespace gd
