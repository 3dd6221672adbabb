// The overtime round update: who has the ball next, from where, or whether the game is over.

#include "sim/SimOvertime.h"

#include "sim/Game.h"

namespace gd {

void SimOvertime::overtimeRoundUpdate(Game& game)
{
    const int n = ++game.overtime;
    const bool fullRound = n > 1 && n % 2 == 1;
    if (game.scoreA != game.scoreH) {
        // After a full round the leader has won; within a round the side about to get the
        // ball has already won when it leads (the other side's possession cannot catch up).
        if (fullRound || game.getScore(0) > game.getScore(1)) {
            game.gameOver = true;
            return;
        }
    }
    if (fullRound) {
        // The side that went second in the round just finished starts the next one.
        game.possessionChange(false);
        game.startingPossession = game.possession;
    }
    game.resetDown();
    if (n < 9) {
        game.yardline = 75;
        game.state = Game::State::drive;
        game.resetDown();
    } else {
        game.state = Game::State::pat; // single two-point tries from here on
    }
}

} // namespace gd
