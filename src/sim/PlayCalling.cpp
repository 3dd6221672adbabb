// Play calling for the side with the ball: run or pass and how deep, fourth downs, onside
// kicks and tries. Rolls are drawn only where a decision reaches them.

#include "sim/SimDecision.h"

#include "core/Rand.h"
#include "league/Playbook.h"
#include "sim/Game.h"

#include <algorithm>

namespace gd {

namespace {

// The bold choice of a roll r(n): Rand::randInt(0, n) below the team's aggressive setting.
bool bold(const Game& game, int n)
{
    return Rand::randInt(0, n) < game.aggressive(0);
}

} // namespace

int SimDecision::yardsToGo(const Game& game)
{
    return std::min(game.toGo, 100 - game.yardline);
}

int SimDecision::fieldGoalDistance(const Game& game)
{
    return 117 - game.yardline;
}

int SimDecision::lead(const Game& game)
{
    return game.getScore(0) - game.getScore(1);
}

bool SimDecision::onsideDecision(const Game& game)
{
    if (game.quarter != 4 || game.time >= 900) {
        return false;
    }
    const int deficit = -lead(game);
    if (deficit > 14) {
        return true;
    }
    if (game.time < 600 && deficit > 7) {
        return true;
    }
    if (game.time < 300 && (deficit > 3 || (deficit >= 1 && game.time < 180))) {
        return true;
    }
    return false;
}

bool SimDecision::getPlayType(Game& game)
{
    game.runClock = false;
    const int x = yardsToGo(game);
    const int margin = lead(game);
    const int deficit = -margin;

    // A try or a fourth down: long yardage is a pass, short yardage a coin weighted to it.
    if (game.state == Game::State::pat || game.down == 4) {
        if (x > 5) {
            return true;
        }
        if (x > 2 && x != 5 && Rand::randInt(0, 100) < 66) {
            return true;
        }
        return Rand::randInt(0, 100) < 61;
    }

    // The two-minute drill at the end of either half.
    if (game.overtime == 0 && (game.quarter == 2 || game.quarter == 4) && game.time < 120) {
        if (game.quarter == 4) {
            if (margin < 0) {
                return true;
            }
            if (x > 7 && margin >= 7 && game.down == 3) {
                return false;
            }
        }
        if (game.quarter == 2 && deficit > 3 && game.time <= 30) {
            return true;
        }
        return fieldGoalDistance(game) >= 50 || deficit > 3 || game.time > 45;
    }

    // Protecting a big lead: keep it on the ground and the clock running.
    if (margin > 13) {
        game.runClock = true;
        return Rand::randInt(0, 100) > 70;
    }

    if (game.down == 3) {
        if (x < 3) {
            if (Rand::randInt(0, 100) < 56) {
                return false;
            }
        } else if (x > 5) {
            if (Rand::randInt(0, 100) < 71) {
                return true;
            }
        }
    } else if (game.down == 2) {
        if (x < 3) {
            if (Rand::randInt(0, 100) < 61 || Rand::randInt(0, 100) < 53) {
                return false;
            }
        } else if (x <= 5) {
            if (Rand::randInt(0, 100) < 53) {
                return false;
            }
        } else if (x > 10) {
            if (Rand::randInt(0, 100) < 71) {
                return true;
            }
        }
    } else if (game.down != 1) {
        return false;
    }

    // The playbook's own balance.
    return game.offensivePlaybook(0).passPref >= Rand::randInt(0, 100);
}

int SimDecision::getPassType(const Game& game)
{
    if (game.state == Game::State::pat) {
        return Short;
    }
    const int x = yardsToGo(game);
    if (x <= 3 && game.down == 4) {
        return Short;
    }
    if ((game.quarter == 2 || game.quarter == 4) && game.time <= 44) {
        const int toGoal = 100 - game.yardline;
        if (toGoal > 30) {
            return Long;
        }
        return toGoal > 10 ? Medium : Short;
    }
    if (game.down == 3 || game.down == 4) {
        if (x >= 30) {
            return Long;
        }
        return x >= 10 ? Medium : Short;
    }
    const OffensivePlaybook& book = game.offensivePlaybook(0);
    if (Rand::randInt(0, 100) < book.longPref) {
        return Long;
    }
    if (Rand::randInt(0, 100) < book.medPref) {
        return Medium;
    }
    return Short;
}

int SimDecision::fourthDownDecision(const Game& game)
{
    const int d = fieldGoalDistance(game);
    const int deficit = -lead(game);
    if (-deficit > 13) {
        return d > 40 ? Punt : FieldGoal;
    }
    if (game.quarter == 4) {
        if (deficit >= 4 && game.time < 300) {
            return GoForIt;
        }
        if (deficit <= 3 && game.time < 300 && d <= 50) {
            return FieldGoal;
        }
        if (deficit >= 4 && game.time < 600 && bold(game, 125)) {
            return GoForIt;
        }
    }
    if (100 - game.yardline <= 1) {
        if (deficit >= 4 || bold(game, 200)) {
            return GoForIt;
        }
    }
    if (d < 35) {
        return FieldGoal;
    }
    if (d >= 60) {
        return Punt;
    }
    if (d < 50 && bold(game, 200)) {
        return FieldGoal;
    }
    if (bold(game, 400)) {
        return FieldGoal;
    }
    return Rand::randInt(0, 800) >= game.aggressive(0) ? Punt : FieldGoal;
}

bool SimDecision::fourthDownDecisionOT(const Game& game)
{
    if (game.overtime % 2 != 0) {
        // First possession of the round: points on the board unless it is very short.
        if (yardsToGo(game) > 2) {
            return false;
        }
        return bold(game, 150);
    }
    const int deficit = -lead(game);
    if (deficit != 3 && deficit != 0) {
        return true; // behind by more than a field goal, or ahead: a kick does not settle it
    }
    if (fieldGoalDistance(game) < 46) {
        return false;
    }
    return bold(game, 100);
}

bool SimDecision::patDecision(const Game& game)
{
    const int margin = lead(game);
    if (margin == 0) {
        return false;
    }
    // The chart reads margins as positive numbers: a side that trails looks only at its
    // deficit, a side that leads only at its lead.
    if (margin < 0) {
        const int deficit = -margin;
        return deficit == 1 || deficit == 2 || deficit == 7 || deficit == 8 || (deficit + 2) % 7 == 0;
    }
    return margin == 1 || (margin + 2) % 7 == 0 || (margin + 2) % 17 == 0;
}

bool SimDecision::patDecisionOT(const Game& game)
{
    if (game.overtime > 4) {
        return true;
    }
    if (game.overtime % 2 != 0) {
        return bold(game, 200);
    }
    const int deficit = -lead(game);
    if (deficit == 0) {
        return false;
    }
    if (deficit == 2) {
        return true;
    }
    return bold(game, 125);
}

} // namespace gd
