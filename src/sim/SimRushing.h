#pragma once
// The running play.

namespace gd {

class Game;

class SimRushing {
public:
    // One run: the line battle, then the front, the linebackers and the secondary in turn.
    // Sets playResult (through Game::updatePlay, or safety); the clock is the caller's.
    static void rushingPlay(Game& game);
};

} // namespace gd
