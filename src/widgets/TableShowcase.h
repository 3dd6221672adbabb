#pragma once
// The test scenes of the tables, the roster lists and the position breakdown, one widget
// each on the loaded dynasty, for screenshots and the window checks of CI:
//
//   gridiron --dynasty-seed 1 --week 9 --scene PlayerStatsShowcase --screenshot players.png
//
// One component serves every scene; its `widget` setting names what the scene shows:
//   Players     every league player's season line (rushing first, so that the "TD" header
//               is on screen), the user's players highlighted;
//   Teams       the league's teams;          Coaches     the league's head coaches;
//   Recruiting  the league's recruiting classes, with the user's class rank;
//   Pipeline    the user's recruiting pipeline by state;
//   Roster      the user's roster list;      DepthChart  the user's depth charts;
//   Breakdown   the position breakdown of the user's team, opened as its prompt.
// A row tap or a card button writes what it reported into the scene's "Caption". Without a
// loaded dynasty the scene shows its "NotFound" text. Not one of the game's screens.

#include "widgets/Screen.h"

#include <string>

namespace gd {

class TableShowcase : public Screen {
public:
    // What the scene shows (see above).
    std::string widget;

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override { fields.add("widget", widget); }

private:
    void caption(const std::string& text);
    std::string playerCaption(const std::string& uid) const;
    void showPlayers();
    void showTeams();
    void showCoaches();
    void showRecruiting();
    void showPipeline();
    void showRoster();
    void showBreakdown();
};

} // namespace gd
