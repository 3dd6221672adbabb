#pragma once
// The league's head-coaching changes of this offseason (scene "CoachingChangesScreen",
// layout assets/layouts/CoachingChangesScreen.layout), week -5: retirements, firings,
// coaches hired away from another team, coaches hired without a team and extensions, in
// that order, one pooled "CoachChangeCard" each under "Changes": the coach in the colours
// of the team the row names, what happened, and buttons for the team's and the coach's
// cards. Drawing sorts OffseasonManager::coachChanges itself by type, so the saved
// offseason keeps that order.
//
// The row template `coachChangesCard` is set on the scene object; spare rows wait in
// "Offscreen" > "CoachChangeCard".

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"
#include "season/OffseasonManager.h"

#include <string>

namespace gd {

class Coach;
class Team;

class CoachingChangesScreen : public OffseasonScreen {
public:
    pf::NodeRef coachChangesCard{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/CoachChangeCard"};

    // Orders the changes by type and redraws the list.
    void updateUI();
    // The sentence of a change's row; `team` is the team the row names.
    static std::string description(const OffseasonManager::CoachChange& change, const Coach& coach,
                                   const Team* oldTeam, const Team* newTeam);
    // The uid of the team a change's row names ("" for none).
    static const std::string& shownTeam(const OffseasonManager::CoachChange& change);

protected:
    void registerPrompts() override { registerCards(); }
    void setupScreen() override { updateUI(); }
    void updateList() override { updateUI(); }
    void declareFields(pf::FieldList& fields) override { fields.add("coachChangesCard", coachChangesCard); }

private:
    void updateCoachChangeCard(pf::Node& row, const Coach& coach, const Team& team, const std::string& text);
};

} // namespace gd
