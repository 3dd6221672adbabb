// Pass coverage: who covers the target, and whether the receiver beats him.

#include "sim/SimDefense.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimRatings.h"

#include <algorithm>

namespace gd {

using rating::own;
using rating::theirs;

Player* SimDefense::findCoveringPlayer(std::span<Player* const> secondary, std::span<Player* const> lb,
                                       int passType)
{
    // Deep balls go to the secondary more often; short ones are often a linebacker's.
    const int roll = Rand::randInt(0, 100);
    bool bySecondary = roll <= 50;
    if (passType == 1) {
        bySecondary = roll >= 40;
    } else if (passType == 2) {
        bySecondary = roll > 20;
    }
    const std::span<Player* const> group = bySecondary ? secondary : lb;
    if (group.empty()) {
        return nullptr;
    }
    return group[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(group.size())))];
}

bool SimDefense::checkCoverage(const Player& receiver, const Player* defender, int passType, Game& game)
{
    if (!defender) {
        return true; // nobody on him
    }
    static constexpr float kReceiver[] = {1.2f, 1.0f, 0.8f};
    const int r = static_cast<int>(
        (2.0f * own(game, receiver, &Player::routeRunning) + own(game, receiver, &Player::speed)) / 3.0f);
    const int c = static_cast<int>(
        (2.0f * theirs(game, *defender, &Player::coverage) + theirs(game, *defender, &Player::speed)) / 3.0f);
    return Rand::headToHead(static_cast<float>(r) * kReceiver[std::clamp(passType, 0, 2)], static_cast<float>(c));
}

} // namespace gd
