#pragma once

#include <memory>

namespace gd {

// Games, snaps and fumbles.
class GeneralStat {
public:
    int gp = 0; // stand-in
};

// One player's statistics for one game, season or career.
class PlayerStat {
public:
    std::unique_ptr<GeneralStat> general; // stand-in
};

} // namespace gd
