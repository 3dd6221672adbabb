#pragma once

#include <string>
#include <vector>

namespace gd {

// One category's change in a progression step: a skill index 0..15, -1 the potential or
// 16 the overall, and the change (negative only for a rating that stood above 99).
class StatProgression {
public:
    StatProgression(int category, int change) : category(category), change(change) {}

    int category = 0;
    int change = 0;
};

// The result of one progression step of one player (Player::calculateProgression): the
// sixteen skills in index order, then category 16 with the overall's change. Kept by the
// offseason for its screens, so it holds the player's uid rather than the player.
class Progression {
public:
    std::string player; // uid of the player
    std::vector<StatProgression> stats;
};

} // namespace gd
