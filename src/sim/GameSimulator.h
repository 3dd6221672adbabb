#pragma once
// Plays one Game from the opening kickoff to the end: the play-state machine over
// "kickoff", "drive", "pat", "fg" and "punt", quarters, overtime, the points and
// possession changes that follow each play, injury rolls after every step, and games
// played at the end.
//
// Clock costs (seconds): pass 18, run 21, either 45 while runClock is set; field goal 5,
// punt 5, every return 15, onside kick 8; touchbacks, tries and turnovers on downs 0.

namespace gd {

class Game;
class Player;

class GameSimulator {
public:
    // Plays the game to its end (never level). 1 for a home win, 0 for an away win. A game
    // that is not ready() plays nothing.
    static int sim(Game& game);
    // One step in state "drive": the fourth-down choice, a turnover on downs, or a play.
    static void runPlay(Game& game);
    // One scrimmage play called by the play caller, and its clock cost.
    static void playDown(Game& game);
    // Applies the result of the step just run: points, downs, possession, next state; then
    // the injury rolls.
    static void processPlay(Game& game);
    // Injury rolls for everyone on the field in the last step that picked personnel:
    // the defence, then the offence.
    static void addInjuries(Game& game);
    // One player's injury roll after a step.
    static void checkInjury(Game& game, Player& player);
    // One game played for every sheet with a snap.
    static void updateGamePlayed(Game& game);
};

} // namespace gd
