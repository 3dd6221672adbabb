#pragma once
// The pass play: pass rush and sacks, the target among the receivers who got open, the
// covering defender, the scramble, the throw, interceptions, incompletions and drops, and
// the run after the catch.

#include <span>
#include <vector>

namespace gd {

class Game;
class Player;

class SimPassing {
public:
    // The play caller picks the depth (SimDecision::getPassType), then pass(). Returns 0.
    static int passingPlay(Game& game);
    // One pass play of type 0 short, 1 medium, 2 long; sets playResult. The clock is the
    // caller's (returns inside the play cost their own 15 seconds).
    static void pass(int passType, Game& game);
    // The receiver thrown to: one of those who got open (all receivers when none did), the
    // better hands of two random candidates more often. nullptr without receivers. Sorts
    // both lists fastest first, in place.
    static Player* findTarget(std::span<Player*> receivers, std::span<Player*> defenders, int passType,
                              Game& game);
    // The receivers who got open, fastest first. Sorts `receivers` and `defenders` (the
    // personnel's "Receiver" and "Secondary" lists) by raw speed, fastest first, in place,
    // so later tackles by the secondary come fastest first too. Returns the game's
    // openReceivers list: valid until the next call.
    static std::vector<Player*>& findOpen(std::span<Player*> receivers, std::span<Player*> defenders,
                                          int passType, Game& game);
    // Throw quality: one contest of pass power and one of accuracy against the type's
    // target number, both always drawn; 2 both won, 1 one, 0 none.
    static int passAttempt(const Player& player, int passType, Game& game);
    // Whether the covering defender picks off a throw of this quality: a poor throw (0) only
    // when the target was covered, a fair one (1) always can be, a good one (2) never.
    static bool intercepted(int quality, bool open, const Player& defender, Game& game);
    // A catch contest against 40; the pass play does not use it.
    static bool attemptCatch(const Player& player, Game& game);
};

} // namespace gd
