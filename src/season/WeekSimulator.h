#pragma once
// Advancing the calendar: one simulated week of the season (the games, their booking and
// everything that depends on the new week), the computer teams' game plans, the Elo and
// form updates after each game, and one step of the offseason. Every function runs on the
// worker thread of the hub's job and writes its progress through
// ScreenManager::setWaitStatus.
//
// [SECTION] week       simulateWeek, updateGameplans (WeekSimulator.cpp)
// [SECTION] games      simulateGames and the booking of each result (WeekGames.cpp)
// [SECTION] elo, form  updateElo, getPotential, resetConfidence, updateConfidence (EloAndForm.cpp)
// [SECTION] offseason  simulateOffseason (OffseasonPipeline.cpp)

#include "league/Team.h"

#include <memory>
#include <span>
#include <string>

#include <tsl/ordered_map.h>

namespace gd {

class GameManager;
class Player;
class PlayerStat;
class Team;

class WeekSimulator {
public:
    // A game's sheets by player uid, in the order the game made them (Game::playerStats).
    using GameSheets = tsl::ordered_map<std::string, std::unique_ptr<PlayerStat>>;

    // ---- The week ----------------------------------------------------------------------

    // Weeks 1 to 16: recruiting, healing, the games, game plans, rankings, the week moved
    // on, then standings, championships, bowls, awards, coaching changes, visits and
    // commitments by the new week. Always true.
    static bool simulateWeek(GameManager& gm);
    // Every computer team picks its best playbooks and sets its boosts; the user's team
    // keeps his.
    static void updateGameplans(GameManager& gm);
    // The team's offensive and defensive playbooks with the best unit overalls (a later one
    // wins a tie), then its overalls.
    static void updateGameplans(GameManager& gm, Team& team);
    // The same on the team's charts read once.
    static void updateGameplans(GameManager& gm, Team& team, const Team::Starters& starters);

    // ---- The games -----------------------------------------------------------------------

    // Plays every matchup of the current week and books each result before the next game:
    // schedule, records, streaks, titles, prestige, statistics, Elo, form and the user
    // team's injuries. Nothing before week 1 or in a week without games.
    static void simulateGames(GameManager& gm);

    // ---- Elo and form --------------------------------------------------------------------

    // Moves both ratings after a game; `score` is the home score minus the away score.
    static void updateElo(GameManager& gm, Team& awayTeam, Team& homeTeam, int score);
    // The rating points at stake when `teamA` beats `teamB`, at least 40.
    static float getPotential(GameManager& gm, const Team& teamA, const Team& teamB);
    // Every rostered player of the team: confidence 0, streak 0.
    static void resetConfidence(GameManager& gm, Team& team);
    // The same for one player.
    static void resetConfidence(Player& player)
    {
        player.confidence = 0.0f;
        player.updateStreak(0);
    }
    // The form of every player with a sheet in the game, by his position's rule.
    static void updateConfidence(GameManager& gm, const GameSheets& stats);
    // A game's sheet with its player, looked up once for the whole booking of the game.
    struct SheetOf {
        Player* player;
        const PlayerStat* sheet;
    };
    // The same on sheets whose players are already found, in the game's order.
    static void updateConfidence(std::span<const SheetOf> sheets);

    // ---- The offseason -------------------------------------------------------------------

    // One offseason step, weeks -5 to 0 (week 0 starts the next season). Always true.
    static bool simulateOffseason(GameManager& gm);

private:
    // The hub's progress text for the step about to run; nothing without a navigator.
    static void status(GameManager& gm, std::string text);
};

} // namespace gd
