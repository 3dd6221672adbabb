// Tackling a ball carrier, and fumbles.

#include "sim/SimDefense.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimGeneral.h"
#include "sim/SimRatings.h"

#include <algorithm>

namespace gd {

using rating::own;
using rating::theirs;

namespace {

// vsDefense past at least one defender. Out of line, so that a run past nobody returns
// before this loop's registers are saved.
[[gnu::noinline]] Player* runPast(const SimDefense::Carrier& ballCarrier, std::span<Player* const> defense,
                                  float min, float max, float favorOffense, Game& game)
{
    const float speed = ballCarrier.speed;
    // attemptTackle against one defender after the other: the carrier's side is the same.
    const float carrier = Rand::contestPower(ballCarrier.breakTackle * favorOffense);
    int gained = 0;
    // The loop draws nothing but its own rolls: one batch for them.
    RandBatch draws;
    for (Player* defender : defense) {
        gained += static_cast<int>(speed * draws.randF(min, max));
        if (draws.contest(Rand::contestPower(theirs(game, *defender, &Player::tackling)), carrier)) {
            return defender;
        }
    }
    game.yardline = std::min(game.yardline + gained, 100);
    return nullptr;
}

// A run past nobody (most often the line's free rushers): no draws and no gain.
Player* runPastNobody(Game& game)
{
    game.yardline = std::min(game.yardline, 100);
    return nullptr;
}

} // namespace

SimDefense::Carrier SimDefense::rateCarrier(const Player& ballCarrier, const Game& game)
{
    return {own(game, ballCarrier, &Player::speed), own(game, ballCarrier, &Player::breakTackle)};
}

Player* SimDefense::vsDefense(const Player& ballCarrier, std::span<Player* const> defense, float min, float max,
                              float favorOffense, Game& game)
{
    if (defense.empty()) {
        // The carrier's ratings are not worked out for nothing.
        return runPastNobody(game);
    }
    return runPast(rateCarrier(ballCarrier, game), defense, min, max, favorOffense, game);
}

Player* SimDefense::vsDefense(const Carrier& carrier, std::span<Player* const> defense, float min, float max,
                              float favorOffense, Game& game)
{
    if (defense.empty()) {
        return runPastNobody(game);
    }
    return runPast(carrier, defense, min, max, favorOffense, game);
}

bool SimDefense::attemptTackle(const Player& runner, const Player& defender, float runnerBonus, Game& game)
{
    return Rand::headToHead(theirs(game, defender, &Player::tackling),
                            own(game, runner, &Player::breakTackle) * runnerBonus);
}

bool SimDefense::checkFumble(Player& ballCarrier, Player& tackler, std::span<Player* const> offense,
                             std::span<Player* const> defense, Game& game)
{
    if (!Rand::headToHead(theirs(game, tackler, &Player::hitPower), own(game, ballCarrier, &Player::carrying) * 10.0f)) {
        return false;
    }
    if (game.yardline > 100) {
        game.yardline = 99; // loose in the end zone: the defence takes over at its own 1
    }
    game.possessionChange(true);
    game.credit(ballCarrier, StatFamily::General, StatKey::Fum, 1.0f);
    game.credit(tackler, StatFamily::Defense, StatKey::Ff, 1.0f);
    game.playResult = Game::PlayResult::turnover;
    if (defense.empty()) {
        return true; // nobody left to fall on it or run with it: the defence has it where it lies
    }
    Player& recoverer = *defense[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(defense.size())))];
    game.credit(recoverer, StatFamily::Defense, StatKey::Fr, 1.0f);
    if (SimGeneral::returns("F", recoverer, offense, game)) {
        game.playResult = Game::PlayResult::turnoverTD;
    }
    return true;
}

} // namespace gd
