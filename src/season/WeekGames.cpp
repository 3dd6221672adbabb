// The week's games: each matchup is played out and booked to the end (schedule, records,
// titles, prestige, statistics, Elo, form, the user's injuries) before the next one
// starts, so that a later game of the week sees the earlier results.

#include "season/WeekSimulator.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/OrderedMap.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/Rivalry.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "sim/Game.h"
#include "sim/GameSimulator.h"

#include <string>
#include <vector>

namespace gd {

namespace {

using Type = Matchup::MatchupType;

// Coach record kinds.
constexpr int kOverall = 0;
constexpr int kBowl = 1;
constexpr int kRivalry = 2;
constexpr int kTop25 = 3;
constexpr int kTitle = 4;

// How much the champion's rating is multiplied when he was not ranked first before the
// title game: enough for the next ranking to put him on top.
constexpr int kChampionEloFactor = 10;

// Rank 0 is a team nobody has ranked yet, not the best one.
bool inTop25(const Team& team)
{
    return team.nationalRank >= 1 && team.nationalRank <= 25;
}

// The prestige reason of the winner; the loser's is the next one. The kind of game
// counts before a rivalry.
int winnerReason(Type type, bool rivalry)
{
    switch (type) {
    case Type::NationalChampionship:
        return 8;
    case Type::ConferenceChampionship:
        return 6;
    case Type::Bowl:
        return 4;
    default:
        return rivalry ? 2 : 0;
    }
}

// Adds the results to the coaches that exist: a team may be between coaches.
void recordResult(Coach* winner, Coach* loser, int kind)
{
    if (winner) {
        winner->updateRecord(1, 0, kind);
    }
    if (loser) {
        loser->updateRecord(0, 1, kind);
    }
}

void appendInjuries(GameInfo& info, const std::vector<Player*>& injured)
{
    for (const Player* player : injured) {
        info.injuries.push_back(player->uid);
    }
}

void bookGame(GameManager& gm, Game& game)
{
    Matchup& matchup = *game.matchup;
    Team& away = *game.awayTeam;
    Team& home = *game.homeTeam;
    matchup.updateScore(gm, game.finalScore());

    // The rosters as the game resolved them at kick-off: a game changes no roster, so these
    // are the players a look-up of each roster uid would find.
    const auto resetForm = [](Player& player) { WeekSimulator::resetConfidence(player); };
    game.awayCharts().visitRoster(resetForm);
    game.homeCharts().visitRoster(resetForm);
    away.updateRecord(gm);
    home.updateRecord(gm);

    // A level score books the home side as the winner, as the game never ends level.
    const bool awayWon = game.scoreA > game.scoreH;
    Team& winner = awayWon ? away : home;
    Team& loser = awayWon ? home : away;
    Coach* winnerCoach = gm.coachManager->getCoach(winner.coachID);
    Coach* loserCoach = gm.coachManager->getCoach(loser.coachID);

    recordResult(winnerCoach, loserCoach, kOverall);
    if (winnerCoach) {
        winnerCoach->updateStreak(1);
    }
    if (loserCoach) {
        loserCoach->updateStreak(-1);
    }

    const bool rivalry = gm.rivalryManager->checkRivalry(away.uid, home.uid);
    if (rivalry) {
        recordResult(winnerCoach, loserCoach, kRivalry);
    }

    if (inTop25(loser)) {
        recordResult(winnerCoach, nullptr, kTop25);
    }
    if (inTop25(winner)) {
        recordResult(nullptr, loserCoach, kTop25);
    }

    if (matchup.type == Type::Bowl || matchup.type == Type::NationalChampionship) {
        recordResult(winnerCoach, loserCoach, kBowl);
    } else if (matchup.type == Type::ConferenceChampionship && winnerCoach) {
        winnerCoach->updateConfChamps();
    }
    if (matchup.type == Type::NationalChampionship) {
        recordResult(winnerCoach, nullptr, kTitle);
        if (winner.nationalRank != 1) {
            winner.setElo(winner.eloRank * kChampionEloFactor);
        }
    }

    const int reason = winnerReason(matchup.type, rivalry);
    if (winnerCoach) {
        winnerCoach->updatePrestige(gm, reason);
    }
    if (loserCoach) {
        loserCoach->updatePrestige(gm, reason + 1);
    }
    winner.updatePrestige(reason);
    loser.updatePrestige(reason + 1);

    // Nothing below removes a player, so each sheet's player is looked up once here and
    // kept for the form update at the end.
    std::vector<const PlayerStat*> awaySheets;
    std::vector<const PlayerStat*> homeSheets;
    std::vector<WeekSimulator::SheetOf> booked;
    booked.reserve(game.playerStats.size());
    // The game is dropped after its booking, so its sheets are handed to the statistics as
    // their game entries; each stays where it is, so the pointers below hold all the same.
    for (auto it = game.playerStats.begin(); it != game.playerStats.end(); ++it) {
        const std::string& playerID = it->first;
        const PlayerStat* sheet = it->second.get();
        gm.statManager->addStat(playerID, it.value());
        Player* player = gm.playerManager->getPlayer(playerID);
        if (!player) {
            continue;
        }
        booked.push_back({player, sheet});
        if (UidEqual{}(player->teamID, away.uid)) {
            awaySheets.push_back(sheet);
        } else if (UidEqual{}(player->teamID, home.uid)) {
            homeSheets.push_back(sheet);
        }
    }
    PlayerStat awayTotals;
    awayTotals.total(awaySheets);
    PlayerStat homeTotals;
    homeTotals.total(homeSheets);
    away.teamStats.addStats(game.scoreA, game.scoreH, awayTotals, homeTotals);
    home.teamStats.addStats(game.scoreH, game.scoreA, homeTotals, awayTotals);

    WeekSimulator::updateElo(gm, away, home, game.scoreH - game.scoreA);
    WeekSimulator::updateConfidence(booked);

    GameInfo& info = *gm.gameInfo;
    if (home.uid == info.teamID && !game.homeInjuries.empty()) {
        appendInjuries(info, game.homeInjuries);
    } else if (away.uid == info.teamID && !game.awayInjuries.empty()) {
        appendInjuries(info, game.awayInjuries);
    }
}

} // namespace

void WeekSimulator::simulateGames(GameManager& gm)
{
    gm.statManager->clearGames();
    const int week = gm.gameInfo->week;
    if (week <= 0) {
        return;
    }
    // Booking changes no schedule, so the matchup pointers hold for the whole week.
    const std::vector<Matchup*> matchups = gm.matchupManager->getMatchupsByWeek("All", week);
    for (Matchup* matchup : matchups) {
        const Team* away = gm.teamManager->getTeamByID(matchup->awayTeam);
        const Team* home = gm.teamManager->getTeamByID(matchup->homeTeam);
        if (!away || !home) {
            pf::log("Week " + formatInt(week) + ": matchup " + matchup->uid +
                    " names a team that is not in the league; not played");
            continue;
        }
        status(gm, "Simulating " + away->name + " vs " + home->name + "...");
        Game game(gm, matchup->uid);
        GameSimulator::sim(game);
        bookGame(gm, game);
    }
}

} // namespace gd
