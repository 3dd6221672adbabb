#pragma once
// Overtime: rounds of one possession each from the opponent's 25, until a round ends with
// different scores; from the fifth round (half-round 9) on every possession is a single
// two-point try.

namespace gd {

class Game;

class SimOvertime {
public:
    // Starts the next overtime half-round or ends the game. Runs when the fourth quarter
    // ends level and after every possession of overtime; counts `overtime` up first.
    static void overtimeRoundUpdate(Game& game);
};

} // namespace gd
