#pragma once
// The three orders in which a player's sixteen skills are walked. They differ, and each is
// part of the behaviour: the skill index (getSkill, progression records), the players file,
// and the draw order of randomizeStats (seeded runs depend on it).

#include "league/Player.h"

#include <array>

namespace gd::skills {

using Field = int Player::*;

// By skill index 0..15.
inline constexpr std::array<Field, Player::SKILL_COUNT> byIndex = {
    &Player::passPower,   &Player::passAccuracy, &Player::speed,        &Player::breakTackle,
    &Player::carrying,    &Player::passBlocking, &Player::runBlocking,  &Player::routeRunning,
    &Player::catching,    &Player::passRush,     &Player::runStop,      &Player::tackling,
    &Player::coverage,    &Player::hitPower,     &Player::kickPower,    &Player::kickAccuracy};

// Fields 9 to 24 of a players line: blocking, routes and catching before carrying, kick
// accuracy before kick power.
inline constexpr std::array<Field, Player::SKILL_COUNT> fileOrder = {
    &Player::passPower,    &Player::passAccuracy, &Player::speed,    &Player::breakTackle,
    &Player::passBlocking, &Player::runBlocking,  &Player::routeRunning, &Player::catching,
    &Player::carrying,     &Player::passRush,     &Player::runStop,  &Player::tackling,
    &Player::coverage,     &Player::hitPower,     &Player::kickAccuracy, &Player::kickPower};

// randomizeStats draws in this order: carrying and hit power last.
inline constexpr std::array<Field, Player::SKILL_COUNT> randomizeOrder = {
    &Player::passPower,    &Player::passAccuracy, &Player::speed,        &Player::breakTackle,
    &Player::passBlocking, &Player::runBlocking,  &Player::routeRunning, &Player::catching,
    &Player::passRush,     &Player::runStop,      &Player::tackling,     &Player::coverage,
    &Player::kickAccuracy, &Player::kickPower,    &Player::carrying,     &Player::hitPower};

} // namespace gd::skills
