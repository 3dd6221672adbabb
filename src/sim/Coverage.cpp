// Pass coverage: who covers the target, and whether the receiver beats him.

#include "sim/SimDefense.h"

#include "core/Rand.h"
#include "sim/CoverageContest.h"
#include "sim/Game.h"
#include "sim/SimRatings.h"

#include <algorithm>

namespace gd {

using rating::own;

namespace coverage {

Powers::Powers()
{
    for (unsigned rating = 0; rating < kRatings; ++rating) {
        const auto whole = static_cast<float>(rating);
        for (std::size_t depth = 0; depth < kReceiver.size(); ++depth) {
            receiver_[depth][rating] = Rand::contestPower(whole * kReceiver[depth]);
        }
        defender_[rating] = Rand::contestPower(whole);
    }
    route_ = Rand::contestPower(40.0f);
}

} // namespace coverage

Player* SimDefense::findCoveringPlayer(std::span<Player* const> secondary, std::span<Player* const> lb,
                                       int passType)
{
    // Deep balls go to the secondary more often; short ones are often a linebacker's.
    // Rand::rand gives what randInt would: randInt is rand through a float, which holds
    // these small whole numbers exactly.
    const int roll = Rand::rand(0, 100);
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
    return group[static_cast<std::size_t>(Rand::rand(0, static_cast<int>(group.size())))];
}

bool SimDefense::checkCoverage(const Player& receiver, const Player* defender, int passType, Game& game)
{
    if (!defender) {
        return true; // nobody on him
    }
    const coverage::Powers& powers = coverage::Powers::get();
    return Rand::contest(powers.receiver(own(game, receiver, &Player::routeRunning), own(game, receiver, &Player::speed),
                                         coverage::depthOf(passType)),
                         powers.defender(game, *defender));
}

} // namespace gd
