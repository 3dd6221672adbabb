#pragma once
// Shorthands for effective ratings in the play routines: a skill of a player of the side
// with the ball (`own`) or of the other side (`theirs`), through Game::getSkill.

#include "league/Player.h"
#include "sim/Game.h"

namespace gd::rating {

using Skill = int Player::*;

inline float own(const Game& game, const Player& player, Skill skill)
{
    return game.getSkill(0, player, player.*skill);
}

inline float theirs(const Game& game, const Player& player, Skill skill)
{
    return game.getSkill(1, player, player.*skill);
}

} // namespace gd::rating
