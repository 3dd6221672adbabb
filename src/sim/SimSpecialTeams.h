#pragma once
// Every kicking down and the try after a touchdown: kickoffs with returns and touchbacks,
// onside kicks, field goals, punts with coffin corners, fair catches and returns, extra
// points and two-point tries. Ratings are effective values of the kicking side.

#include <string_view>

namespace gd {

class Game;

class SimSpecialTeams {
public:
    // A kickoff from the 35; a return touchdown sets playResult score.
    static void kickoff(Game& game);
    // The kick itself; the receiving side then has the ball. True when it is returned,
    // false for a touchback at the 25.
    static bool kickoffKick(Game& game);
    // The personnel's returner runs it back past the kicking unit; true for a touchdown.
    // Without a returner nothing happens (false).
    static bool kickReturn(std::string_view type, Game& game);
    // An onside kick from the 35, 10 to 17 yards; the receiving side usually takes over
    // where it stops, the kicking side keeps it after a well-placed kick it wins the scramble
    // for. Costs 8 seconds.
    static void onsideKick(Game& game);
    // A field-goal attempt on fourth down (state "fg"): made is playResult score, missed a
    // turnover 7 yards further back. Costs 5 seconds.
    static void kickFieldGoal(Game& game);
    // One kick at the uprights from the current yard line (field goal or extra point).
    static bool fieldGoalAttempt(Game& game);
    // A punt (state "punt"), with coffin corners, returns and touchbacks at the 20.
    static void punt(Game& game);
    // The try after a touchdown, from the 3: the kick or the two-point play by the play
    // caller. Costs no time.
    static void pat(Game& game);
    // An extra-point kick (a 20-yard field goal): playResult fieldGoal when good, none when not.
    static void kickXP(Game& game);
    // A two-point play, a run or (always short) pass.
    static void goFor2(Game& game);
    // 117 - yardline.
    static int fgDistance(const Game& game);
    // 100 - yardline.
    static int puntDistance(const Game& game);
};

} // namespace gd
