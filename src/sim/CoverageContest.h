#pragma once
// The coverage contest in its two sides, for the pass play's loop over its receivers, which
// knows a receiver's route running before it asks whether he beats his man.
// SimDefense::checkCoverage is the two sides and one contest.

#include "core/Rand.h"
#include "league/Player.h"
#include "sim/Game.h"
#include "sim/SimRatings.h"

#include <algorithm>
#include <array>

namespace gd::coverage {

// The receiver's multiplier by pass depth (short, medium, long).
inline constexpr std::array<float, 3> kReceiver{1.2f, 1.0f, 0.8f};

inline int depthOf(int passType)
{
    return std::clamp(passType, 0, 2);
}

// The contest powers of the two sides. Each side is a whole number (truncated), the
// receiver's then times his depth's multiplier, so the powers of the numbers a game can
// meet are kept in a table made by Rand::contestPower itself: an entry is the very float
// the contest would raise, found by the number instead of by the float's hash. Numbers
// off the table are raised as before.
class Powers {
public:
    // The table, made on first use.
    static const Powers& get()
    {
        static const Powers table;
        return table;
    }

    // contestPower((int)((2 x route running + speed) / 3) x the depth's multiplier), from the
    // receiver's effective ratings; `depth` 0..2.
    float receiver(float routeRunning, float speed, int depth) const
    {
        const int rating = static_cast<int>((2.0f * routeRunning + speed) / 3.0f);
        if (static_cast<unsigned>(rating) < kRatings) {
            return receiver_[static_cast<std::size_t>(depth)][static_cast<std::size_t>(rating)];
        }
        return Rand::contestPower(static_cast<float>(rating) * kReceiver[static_cast<std::size_t>(depth)]);
    }
    // contestPower(40): what a route must beat to get open, raised once with the table.
    float route() const { return route_; }
    // contestPower((int)((2 x coverage + speed) / 3)) of the defender's effective ratings.
    float defender(const Game& game, const Player& defender) const
    {
        const int rating = static_cast<int>(
            (2.0f * rating::theirs(game, defender, &Player::coverage) + rating::theirs(game, defender, &Player::speed)) /
            3.0f);
        if (static_cast<unsigned>(rating) < kRatings) {
            return defender_[static_cast<std::size_t>(rating)];
        }
        return Rand::contestPower(static_cast<float>(rating));
    }

private:
    // Past every rating a game gives (skills to 100, form and boost, the home edge).
    static constexpr unsigned kRatings = 256;

    Powers();

    std::array<std::array<float, kRatings>, 3> receiver_{};
    std::array<float, kRatings> defender_{};
    float route_ = 0.0f;
};

} // namespace gd::coverage
