#pragma once
// Returns of kickoffs, punts, interceptions and fumbles.

#include <span>
#include <string_view>
#include <vector>

namespace gd {

class Game;
class Player;

class SimGeneral {
public:
    // A return by the side that now has the ball, past `players` in list order, each with
    // one tackle attempt. `type` "KR", "PR", "INT" or "F" picks the returner's statistics.
    // Always costs 15 seconds. True when it scored (the yard line is then 100).
    static bool returns(std::string_view type, Player& returner, std::span<Player* const> players, Game& game);
};

} // namespace gd
