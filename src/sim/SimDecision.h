#pragma once
// The coaching of both sides: run or pass, how deep, fourth down, onside kicks and the try
// after a touchdown, in regulation and in overtime. Every decision is made for the side
// with the ball; its team's `aggressive` (0..100) and offensive playbook bias the rolls,
// and a roll r(n) < aggressive (Rand::randInt(0, n) below it) is the bold choice: a larger
// n makes it rarer, and aggressive 0 never takes it.

namespace gd {

class Game;

class SimDecision {
public:
    // Field goal, punt or go for it on fourth down in regulation.
    enum FourthDown : int { FieldGoal = 0, Punt = 1, GoForIt = 2 };
    // Pass depths.
    enum PassType : int { Short = 0, Medium = 1, Long = 2 };

    // True for an onside kick: only when trailing late in the fourth quarter.
    static bool onsideDecision(const Game& game);
    // True for a pass, false for a run. Clears runClock first and sets it when the side
    // with the ball leads by more than 13 (and the clock situation does not decide first).
    static bool getPlayType(Game& game);
    // Short, Medium or Long.
    static int getPassType(const Game& game);
    // FieldGoal, Punt or GoForIt.
    static int fourthDownDecision(const Game& game);
    // Overtime fourth down: true go for it, false kick (there is no punt in overtime).
    static bool fourthDownDecisionOT(const Game& game);
    // The try in regulation: true go for two, false kick. The six points are already on
    // the board; a level score always kicks.
    static bool patDecision(const Game& game);
    // The try in overtime; from the fifth half-round on always two.
    static bool patDecisionOT(const Game& game);

    // min(toGo, 100 - yardline): the line to gain, or the goal when it is nearer.
    static int yardsToGo(const Game& game);
    // 117 - yardline: the length of a field goal from here.
    static int fieldGoalDistance(const Game& game);
    // Own score minus the other side's.
    static int lead(const Game& game);
};

} // namespace gd
