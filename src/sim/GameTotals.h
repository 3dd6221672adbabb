#pragma once
// One side's totals of a game, summed from its players' sheets: what a box score or the
// gridiron-sim games report shows. Read it after GameSimulator::sim.

namespace gd {

class Game;

struct GameTotals {
    int points = 0;
    int passAttempts = 0;
    int completions = 0;
    int passYards = 0;
    int passTouchdowns = 0;
    int interceptions = 0; // thrown
    int sacks = 0;         // taken
    int rushAttempts = 0;  // scrambles included
    int rushYards = 0;
    int rushTouchdowns = 0;
    int fumblesLost = 0;   // every fumble is lost
    int punts = 0;
    int puntYards = 0;
    int fieldGoalsAttempted = 0;
    int fieldGoalsMade = 0;
    int extraPointsAttempted = 0;
    int extraPointsMade = 0;
    int twoPointTries = 0;
    int kickReturns = 0;
    int kickReturnYards = 0;
    int injuries = 0;      // players hurt in this game

    // Snaps from scrimmage: pass attempts, sacks and runs.
    int scrimmagePlays() const { return passAttempts + sacks + rushAttempts; }

    // The totals of the away side (`home` false) or the home side, by the players' teams.
    static GameTotals of(const Game& game, bool home);
};

} // namespace gd
