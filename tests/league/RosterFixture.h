#pragma once
// Bare teams and hand-rated players straight into the registries, for the tests of the
// charts, the overalls and the coaches: no assets, no generator draws.

#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace gd::test {

// Registers a team with no players; valid while the registry lives.
inline Team& registerTeam(GameManager& gm, const std::string& uid, const std::string& abbreviation,
                          float prestige = 50.0f)
{
    auto team = std::make_unique<Team>();
    team->uid = uid;
    team->abbreviation = abbreviation;
    team->programPrestige = prestige;
    Team& registered = *team;
    EXPECT_TRUE(gm.teamManager->addTeam(std::move(team))) << uid;
    return registered;
}

// Every skill at `rating`, so the player rates `rating` at his position and every chart code.
inline void rateAll(Player& player, int rating)
{
    for (int* skill : {&player.passPower, &player.passAccuracy, &player.speed, &player.breakTackle,
                       &player.carrying, &player.passBlocking, &player.runBlocking, &player.routeRunning,
                       &player.catching, &player.passRush, &player.runStop, &player.tackling,
                       &player.coverage, &player.hitPower, &player.kickPower, &player.kickAccuracy}) {
        *skill = rating;
    }
    player.getOverall();
}

// Registers a player rated `rating` everywhere and signs him to `team`.
inline Player& signPlayer(GameManager& gm, Team& team, const std::string& uid, Player::Position position,
                          int rating, int year = 0, int redshirt = 0)
{
    auto player = std::make_unique<Player>();
    player->uid = uid;
    player->position = position;
    player->year = year;
    player->redshirt = redshirt;
    rateAll(*player, rating);
    Player& signed_ = *player;
    gm.playerManager->allPlayers.emplace(signed_.uid, std::move(player));
    team.addPlayer(gm, signed_);
    return signed_;
}

} // namespace gd::test
