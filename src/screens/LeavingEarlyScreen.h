#pragma once
// The players leaving a team before next season (scene "PlayersLeavingScreen", layout
// assets/layouts/PlayersLeavingScreen.layout), week -5: for the team the conference and
// team filter shows, its transfers, early draft entrants and graduates
// (OffseasonManager::getPlayersLeaving), one pooled "LeavingRow" each under "Players".
// A drafted or transferring player of the user's own team who was not called yet shows a
// "CallButton": the "Call" prompt's slider buys up to eight 15-minute steps of this week's
// recruiting time, and each step raises the chance that he stays.
//
// The row template `leavingRow` is set on the scene object; spare rows wait in
// "Offscreen" > "LeavingRow".

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"
#include "season/OffseasonManager.h"

#include <string>

namespace gd {

class Player;
class TeamRecruiting;

class LeavingEarlyScreen : public OffseasonScreen {
public:
    // One call step, in minutes of recruiting time.
    static constexpr int stepMinutes = 15;
    // The steps one call may take.
    static constexpr int maxSteps = 8;

    pf::NodeRef leavingRow{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/LeavingRow"};
    // The player of the call being set up (a uid); "" until a call button is tapped.
    std::string selectedPlayer;

    LeavingEarlyScreen() { helpKey = "Leaving"; }

    // Redraws the list of the shown team.
    void updateLeavingUI();
    // Sets up the call of that player and opens "Call".
    void selectPlayer(const std::string& playerID);
    // The call prompt's texts: the minutes left and the chance of the slider's steps.
    void updateCallUI();
    // The chance, in percent, that `steps` steps keep the selected player.
    float getChance(int steps) const;
    // The percentage a player of `overall` gains per step.
    static int ratePerStep(int overall);
    // The accept of "Call".
    void call();
    // The most steps `minutes` of time left can pay for, at most maxSteps, never below 0.
    static int stepsFor(int minutes);

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void updateList() override { updateLeavingUI(); }
    void declareFields(pf::FieldList& fields) override { fields.add("leavingRow", leavingRow); }

private:
    void drawRow(pf::Node& row, const OffseasonManager::PlayerLeaving& leaving, const Player& player);
    // The user's recruiting board, or nullptr.
    TeamRecruiting* board() const;
    int stepsChosen() const;
};

} // namespace gd
