// Kicking downs and tries: kickoffs and returns, onside kicks, field goals, punts, extra
// points and two-point plays.
//
// Sections: [kickoffs]; [field goals]; [punts]; [tries].

#include "sim/SimSpecialTeams.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimDecision.h"
#include "sim/SimGeneral.h"
#include "sim/SimPassing.h"
#include "sim/SimRatings.h"
#include "sim/SimRushing.h"

#include <algorithm>

namespace gd {

using PlayType = SimGetPlayers::PlayType;

namespace {

// A kicker's effective rating; a unit that found nobody to kick kicks with nothing.
float kickRating(const Game& game, const Player* kicker, rating::Skill skill)
{
    return kicker ? rating::own(game, *kicker, skill) : 0.0f;
}

// The raw catching of a unit, on average; 0 for an empty unit.
float averageCatching(std::span<Player* const> unit)
{
    if (unit.empty()) {
        return 0.0f;
    }
    int total = 0;
    for (const Player* player : unit) {
        total += player->catching;
    }
    return static_cast<float>(total) / static_cast<float>(unit.size());
}

StatKey bandOf(int distance, bool made)
{
    if (distance <= 19) {
        return made ? StatKey::Made1to19 : StatKey::Miss1to19;
    }
    if (distance <= 29) {
        return made ? StatKey::Made20to29 : StatKey::Miss20to29;
    }
    if (distance <= 39) {
        return made ? StatKey::Made30to39 : StatKey::Miss30to39;
    }
    if (distance <= 49) {
        return made ? StatKey::Made40to49 : StatKey::Miss40to49;
    }
    return made ? StatKey::Made50Plus : StatKey::Miss50Plus;
}

} // namespace

// ---- [kickoffs] ----------------------------------------------------------------------------

void SimSpecialTeams::kickoff(Game& game)
{
    if (kickoffKick(game) && kickReturn("KR", game)) {
        game.playResult = Game::PlayResult::score;
    }
}

bool SimSpecialTeams::kickoffKick(Game& game)
{
    game.getPlayers.getPlayers(game, PlayType::Kickoff);
    const float power = kickRating(game, game.getPlayers.kicker, &Player::kickPower);
    game.yardline = 35;
    game.yardline += Rand::randInt(static_cast<int>(power * 0.6f), static_cast<int>(power * 0.8f));
    game.possessionChange(false);
    // Deep kicks are downed in the end zone more often than not.
    const int y = game.yardline;
    bool returned = true;
    if (y <= 5) {
        returned = Rand::randInt(0, 100) > 75;
    } else if (y <= 10) {
        returned = Rand::randInt(0, 100) > 55;
    } else if (y <= 18) {
        returned = Rand::randInt(0, 100) > 5;
    }
    if (!returned) {
        game.yardline = 25;
    }
    return returned;
}

bool SimSpecialTeams::kickReturn(std::string_view type, Game& game)
{
    Player* returner = game.getPlayers.returner;
    if (!returner) {
        return false; // nobody back to field it: it is downed where it stops
    }
    return SimGeneral::returns(type, *returner, game.getPlayers.offense.all, game);
}

void SimSpecialTeams::onsideKick(Game& game)
{
    SimGetPlayers& personnel = game.getPlayers;
    personnel.getPlayers(game, PlayType::Onside);
    const float receiving = averageCatching(personnel.defense.st);
    const float kicking = averageCatching(personnel.offense.st);
    game.yardline = 35;
    const float accuracy = kickRating(game, personnel.kicker, &Player::kickAccuracy);
    const bool wellPlaced = Rand::randInt(0, static_cast<int>(accuracy) + 150) > 149;
    game.yardline += Rand::randInt(10, 18);
    // Only a well-placed kick gives the kicking side a chance at the ball, and then the
    // surer hands win the scramble for it more often. The kicking side keeps it where it
    // was recovered.
    bool recovered = false;
    if (wellPlaced) {
        recovered = static_cast<float>(Rand::randInt(0, static_cast<int>(receiving + kicking))) < kicking;
    }
    if (!recovered) {
        game.possessionChange(false);
    }
    game.time -= 8;
}

// ---- [field goals] -------------------------------------------------------------------------

void SimSpecialTeams::kickFieldGoal(Game& game)
{
    const int distance = 117 - game.yardline;
    game.state = Game::State::fg;
    const bool made = fieldGoalAttempt(game);
    game.time -= 5;
    const Player* kicker = game.getPlayers.kicker;
    if (made) {
        if (kicker) {
            game.credit(*kicker, StatFamily::Kicking, StatKey::Lng, static_cast<float>(distance));
        }
        game.playResult = Game::PlayResult::score;
    } else {
        game.yardline -= 7; // the other side takes over at the spot of the kick
        game.playResult = Game::PlayResult::turnover;
    }
    if (kicker) {
        game.credit(*kicker, StatFamily::Kicking, bandOf(distance, made), 1.0f);
    }
}

bool SimSpecialTeams::fieldGoalAttempt(Game& game)
{
    game.getPlayers.getPlayers(game, PlayType::Kick);
    const Player* kicker = game.getPlayers.kicker;
    const float power = kickRating(game, kicker, &Player::kickPower);
    const float accuracy = kickRating(game, kicker, &Player::kickAccuracy);
    const int distance = 117 - game.yardline;
    const int shortest = static_cast<int>(power * 0.58f + static_cast<float>(Rand::randInt(0, 5)));
    const int length = Rand::randInt(shortest, static_cast<int>(power * 0.67f));
    const int aim = Rand::randInt(static_cast<int>(accuracy) - distance, static_cast<int>((accuracy + 100.0f) * 0.5f));
    return aim >= 50 && length >= distance;
}

int SimSpecialTeams::fgDistance(const Game& game)
{
    return 117 - game.yardline;
}

// ---- [punts] -------------------------------------------------------------------------------

void SimSpecialTeams::punt(Game& game)
{
    const int room = 100 - game.yardline;
    game.state = Game::State::punt;
    SimGetPlayers& personnel = game.getPlayers;
    personnel.getPlayers(game, PlayType::Punt);
    const Player* punter = personnel.punter;
    const float power = kickRating(game, punter, &Player::kickPower);
    const int shortest = static_cast<int>(power * 0.5f + static_cast<float>(Rand::randInt(0, 5)));
    const int longest = static_cast<int>(power * 0.65f + static_cast<float>(Rand::randInt(0, 15)));
    int length = Rand::randInt(shortest, longest);

    // Aimed at the corner short of the goal line instead of into the end zone.
    bool coffinCorner = false;
    if (length > room && Rand::headToHead(kickRating(game, punter, &Player::kickAccuracy), 65.0f)) {
        length = room - Rand::randInt(0, 10);
        coffinCorner = true;
    }
    game.yardline += length;
    game.possessionChange(false);
    PlayerStat* const punting = punter ? &game.getPlayer(*punter) : nullptr; // found once for every line
    const auto credit = [&](StatKey key, int value) {
        if (punting) {
            punting->updateStat(StatFamily::Punting, key, static_cast<float>(value));
        }
    };
    credit(StatKey::Punts, 1);
    credit(StatKey::Yds, std::min(length, room));
    credit(StatKey::Lng, std::min(length, room));
    if (game.yardline <= 19) {
        credit(StatKey::In20, 1); // a touchback counts: the ball came down inside the 20
    }

    if (length >= room) {
        game.yardline = 20;
        game.time -= 5;
        credit(StatKey::Net, room - 20);
        credit(StatKey::Tb, 1);
        return;
    }
    game.time -= 5;
    // Short punts are fair-caught; long ones come back.
    bool returned = false;
    if (!coffinCorner) {
        if (length > 50) {
            returned = true;
        } else if (length > 40) {
            returned = Rand::rand(0, 100) > 35;
        } else if (length > 30) {
            returned = Rand::rand(0, 100) > 80 && Rand::rand(0, 100) > 35;
        }
    }
    if (returned && personnel.returner) {
        const int caught = game.yardline;
        if (kickReturn("PR", game)) {
            game.playResult = Game::PlayResult::score;
        }
        const int back = game.yardline - caught;
        credit(StatKey::Returns, 1);
        credit(StatKey::ReturnYds, back);
        credit(StatKey::Net, length - back);
    } else {
        credit(StatKey::Net, room - game.yardline);
    }
}

int SimSpecialTeams::puntDistance(const Game& game)
{
    return 100 - game.yardline;
}

// ---- [tries] -------------------------------------------------------------------------------

void SimSpecialTeams::pat(Game& game)
{
    game.yardline = 97;
    const bool goForTwo = game.overtime > 0 ? SimDecision::patDecisionOT(game) : SimDecision::patDecision(game);
    if (goForTwo) {
        goFor2(game);
    } else {
        kickXP(game);
    }
}

void SimSpecialTeams::kickXP(Game& game)
{
    const bool made = fieldGoalAttempt(game);
    if (const Player* kicker = game.getPlayers.kicker) {
        game.credit(*kicker, StatFamily::Kicking, made ? StatKey::MadeXP : StatKey::MissXP, 1.0f);
    }
    game.playResult = made ? Game::PlayResult::fieldGoal : Game::PlayResult::none;
}

void SimSpecialTeams::goFor2(Game& game)
{
    ++game.twoPointTries[static_cast<std::size_t>(game.possession)];
    if (SimDecision::getPlayType(game)) {
        SimPassing::passingPlay(game);
    } else {
        SimRushing::rushingPlay(game);
    }
}

} // namespace gd
