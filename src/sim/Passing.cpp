// The pass play, from the snap to the end of the run after the catch, and its statistics.
//
// Sections: [depth] per-depth constants; [targets] open receivers and the target;
// [throw] throw quality; [play] the whole play.

#include "sim/SimPassing.h"

#include "core/Rand.h"
#include "sim/CoverageContest.h"
#include "sim/Game.h"
#include "sim/SimDecision.h"
#include "sim/SimDefense.h"
#include "sim/SimGeneral.h"
#include "sim/SimRatings.h"

#include <algorithm>

namespace gd {

using rating::own;
using rating::theirs;

namespace {

// ---- [depth] -------------------------------------------------------------------------------

struct Depth {
    SimGetPlayers::PlayType personnel;
    int throwTarget;     // target number of both throw contests
    float airMin, airMax; // air yards per point of the receiver's speed
    int interceptionMin, interceptionMax; // yards downfield, upper bound excluded
};

constexpr Depth kDepths[] = {
    {SimGetPlayers::PlayType::ShortPass, 40, 0.01f, 0.07f, 1, 12},
    {SimGetPlayers::PlayType::MediumPass, 60, 0.04f, 0.15f, 4, 19},
    {SimGetPlayers::PlayType::LongPass, 65, 0.05f, 0.20f, 9, 30},
};

const Depth& depthOf(int passType)
{
    return kDepths[std::clamp(passType, 0, 2)];
}

// Fastest first by raw speed; equal speeds keep their order. Insertion sort: the lists
// hold a handful of players and must not allocate.
void sortBySpeed(std::span<Player*> players)
{
    for (std::size_t i = 1; i < players.size(); ++i) {
        Player* moving = players[i];
        std::size_t j = i;
        while (j > 0 && players[j - 1]->speed < moving->speed) {
            players[j] = players[j - 1];
            --j;
        }
        players[j] = moving;
    }
}

enum class Ending { Sack, Catch, Scramble };

// The rare endings below are kept out of line, as cold code: the common path of a pass
// play (the throw, the catch and the tackle) then takes fewer instruction-cache lines.
// They run the very steps, draws and credits in the same order as inline.

// A scramble's rushing line, measured to `spot`.
[[gnu::cold]] void creditScramble(Game& game, const Player& passer, int yl, int spot, int brokenTackles)
{
    const auto gained = static_cast<float>(spot - yl);
    PlayerStat& sheet = game.getPlayer(passer); // found once for the four lines
    sheet.updateStat(StatFamily::Rushing, StatKey::Att, 1.0f);
    sheet.updateStat(StatFamily::Rushing, StatKey::Yds, gained);
    sheet.updateStat(StatFamily::Rushing, StatKey::Lng, gained);
    sheet.updateStat(StatFamily::Rushing, StatKey::Brkt, static_cast<float>(brokenTackles));
}

// A sack: the loss, the sacker's tackle, sack and tackle for loss, the passer's sack, and
// the blocker he beat (a random one of `beaten`).
[[gnu::cold]] void creditSack(Game& game, const Player& sacker, const Player& passer,
                              const std::vector<Player*>& beaten)
{
    game.yardline += Rand::randInt(-8, -2);
    PlayerStat& sheet = game.getPlayer(sacker);
    sheet.updateStat(StatFamily::Defense, StatKey::Tackle, 1.0f);
    sheet.updateStat(StatFamily::Defense, StatKey::Sack, 1.0f);
    sheet.updateStat(StatFamily::Defense, StatKey::Tfl, 1.0f);
    game.credit(passer, StatFamily::Passing, StatKey::Sack, 1.0f);
    if (!beaten.empty()) {
        const auto who = static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(beaten.size())));
        game.credit(*beaten[who], StatFamily::Blocking, StatKey::SackAllowed, 1.0f);
    }
}

// A pick: the credits, the turnover at the depth's spot and the return past `offense`.
[[gnu::cold]] void creditInterception(Game& game, PlayerStat& passing, Player& defender, const Depth& depth,
                                      std::span<Player* const> offense)
{
    using Result = Game::PlayResult;
    passing.updateStat(StatFamily::Passing, StatKey::Int, 1.0f);
    game.credit(defender, StatFamily::Defense, StatKey::Int, 1.0f);
    game.playResult = Result::turnover;
    game.yardline += Rand::randInt(depth.interceptionMin, depth.interceptionMax);
    game.possessionChange(true);
    if (SimGeneral::returns("INT", defender, offense, game)) {
        game.playResult = Result::turnoverTD;
    }
}

// The passer's run past the line, the linebackers and then the secondary: the tackler or
// nullptr, with the tackles he broke.
[[gnu::cold]] Player* scramble(Game& game, const Player& passer, const SimGetPlayers::Defense& defense,
                               int& brokenTackles)
{
    const SimDefense::Carrier rated = SimDefense::rateCarrier(passer, game); // once for all his runs
    game.yardline += static_cast<int>(rated.speed * Rand::randF(0.01f, 0.02f));
    Player* tackler = SimDefense::vsDefense(rated, defense.dLine, 0.01f, 0.02f, 3.0f, game);
    if (!tackler) {
        tackler = SimDefense::vsDefense(rated, defense.lineBacker, 0.01f, 0.03f, 1.5f, game);
    }
    if (!tackler) {
        game.yardline += static_cast<int>(rated.speed * Rand::randF(0.02f, 0.05f));
        tackler = SimDefense::vsDefense(rated, defense.secondary, 0.02f, 0.05f, 0.65f, game);
        brokenTackles = tackler ? 1 : 2;
    }
    return tackler;
}

} // namespace

// ---- [targets] -----------------------------------------------------------------------------

std::vector<Player*>& SimPassing::findOpen(std::span<Player*> receivers, std::span<Player*> defenders,
                                           int passType, Game& game)
{
    sortBySpeed(receivers);
    sortBySpeed(defenders);
    const coverage::Powers& powers = coverage::Powers::get();
    const int depth = coverage::depthOf(passType);
    const float route = powers.route(); // what a route must beat
    std::vector<Player*>& open = game.openReceivers;
    // Room for every receiver: each one who gets past his route is written in and counted
    // by his coverage contest's result, without a branch on that coin toss.
    open.resize(receivers.size());
    std::size_t opened = 0;
    RandBatch draws; // nothing else draws in this loop
    // Man to man down the two lists; receivers beyond the defenders draw a random one.
    const std::size_t manned = std::min(receivers.size(), defenders.size());
    const int count = static_cast<int>(defenders.size());
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        Player& receiver = *receivers[i];
        // The route rating counts in both contests: it is worked out once. His speed is
        // rated beside it, though only the second contest needs it: rated together, the
        // two share their form, boost, edge and injury steps, which costs less than rating
        // speed alone later for the two in three who get past their route.
        const float routeRunning = own(game, receiver, &Player::routeRunning);
        const float speed = own(game, receiver, &Player::speed);
        if (!draws.contest(Rand::contestPower(routeRunning), route)) {
            continue; // a poor route: not open
        }
        const Player* defender = nullptr;
        if (i < manned) {
            defender = defenders[i];
        } else if (count > 0) {
            defender = defenders[static_cast<std::size_t>(draws.rand(0, count))];
        }
        bool beaten = true; // nobody on him
        if (defender) {
            beaten = draws.contest(powers.receiver(routeRunning, speed, depth),
                                   powers.defender(game, *defender));
        }
        open[opened] = &receiver;
        opened += beaten ? 1 : 0;
    }
    open.resize(opened);
    return open;
}

Player* SimPassing::findTarget(std::span<Player*> receivers, std::span<Player*> defenders, int passType,
                               Game& game)
{
    const std::vector<Player*>& open = findOpen(receivers, defenders, passType, game);
    const std::span<Player* const> candidates =
        open.empty() ? std::span<Player* const>(receivers) : std::span<Player* const>(open);
    if (candidates.empty()) {
        return nullptr;
    }
    if (candidates.size() == 1) {
        return candidates.front();
    }
    // Two different candidates; the quarterback favours the surer hands. The draws are
    // Rand::rand's: randInt is rand passed through a float, which holds these small whole
    // numbers exactly, so it gives the very same values from the same draws.
    const int count = static_cast<int>(candidates.size());
    const int a = Rand::rand(0, count);
    // The second from the others: the draws pick the two at random, so the steps from
    // them are picks of values, not branches.
    const int b = Rand::rand(0, count - 1);
    Player* first = candidates[static_cast<std::size_t>(a)];
    Player* second = candidates[static_cast<std::size_t>(b + (b >= a ? 1 : 0))];
    const bool secondSurer = second->catching > first->catching;
    Player* better = secondSurer ? second : first;
    Player* other = secondSurer ? first : second;
    return Rand::rand(0, 100) <= 30 ? other : better;
}

// ---- [throw] -------------------------------------------------------------------------------

bool SimPassing::intercepted(int quality, bool open, const Player& defender, Game& game)
{
    // A poor throw to a covered man is picked off when the defender's hands beat 80 and
    // rand(0, 100) < 16; a fair one, covered or not, when they beat 85 and the roll is < 6.
    // One contest with the numbers picked, not one written out per kind of throw.
    int against = 0;
    int below = 0;
    if (!open && quality == 0) {
        against = 80;
        below = 16;
    } else if (quality == 1) {
        against = 85;
        below = 6;
    } else {
        return false; // a good throw, or a poor one to an open man, is nobody's but his
    }
    return Rand::headToHead(theirs(game, defender, &Player::catching), static_cast<float>(against)) &&
           Rand::rand(0, 100) < below;
}

int SimPassing::passAttempt(const Player& player, int passType, Game& game)
{
    const auto target = static_cast<float>(depthOf(passType).throwTarget);
    // Both rated before the first contest: side by side they share their form, boost,
    // edge and injury steps, which a contest's call between them would make the second
    // work out again. Rating draws nothing, so the draws are the same.
    const float passPower = own(game, player, &Player::passPower);
    const float passAccuracy = own(game, player, &Player::passAccuracy);
    const bool power = Rand::headToHead(passPower, target);
    const bool accuracy = Rand::headToHead(passAccuracy, target);
    return (power ? 1 : 0) + (accuracy ? 1 : 0);
}

bool SimPassing::attemptCatch(const Player& player, Game& game)
{
    return Rand::headToHead(own(game, player, &Player::catching), 40.0f);
}

// ---- [play] --------------------------------------------------------------------------------

int SimPassing::passingPlay(Game& game)
{
    const int passType = SimDecision::getPassType(game);
    if (passType >= 0 && passType <= 2) {
        pass(passType, game);
    }
    return 0;
}

void SimPassing::pass(int passType, Game& game)
{
    using Result = Game::PlayResult;
    const Depth& depth = depthOf(passType);
    const int yl = game.yardline;
    SimGetPlayers& personnel = game.getPlayers;
    personnel.getPlayers(game, depth.personnel);
    auto& offense = personnel.offense;
    auto& defense = personnel.defense;
    Player* passer = personnel.passer;
    if (!passer) {
        game.playResult = Result::behindLine; // no quarterback left to take the snap
        return;
    }

    Ending ending = Ending::Sack;
    Player* tackler = SimDefense::passRush(*offense.passer.front(), offense.blocker, defense.dLine, passType, game);
    Player* target = nullptr;
    int brokenTackles = 0;

    if (tackler) {
        creditSack(game, *tackler, *passer, personnel.oline);
    } else {
        target = findTarget(offense.receiver, defense.secondary, passType, game);
        if (!target) {
            game.playResult = Result::behindLine; // nobody out in the pattern: thrown away
            return;
        }
        Player* defender = SimDefense::findCoveringPlayer(defense.secondary, defense.lineBacker, passType);
        const bool open = SimDefense::checkCoverage(*target, defender, passType, game);
        if (!open && Rand::headToHead(own(game, *passer, &Player::speed), 90.0f) && Rand::rand(0, 100) <= 20) {
            ending = Ending::Scramble;
        } else {
            // The thrower's and the target's sheets, found once for all their lines below.
            PlayerStat& passing = game.getPlayer(*passer);
            PlayerStat& receiving = game.getPlayer(*target);
            passing.updateStat(StatFamily::Passing, StatKey::Att, 1.0f);
            receiving.updateStat(StatFamily::Receiving, StatKey::Tgts, 1.0f);
            const int quality = passAttempt(*passer, passType, game);
            const int margin = open ? 10 : 125 - passer->passAccuracy;

            if (defender && intercepted(quality, open, *defender, game)) {
                creditInterception(game, passing, *defender, depth, offense.all);
                return;
            }
            bool incomplete = false;
            if (!open && !Rand::headToHead(own(game, *passer, &Player::passAccuracy), static_cast<float>(margin + 70)) &&
                Rand::rand(0, 10) < 9) {
                incomplete = true; // thrown where only the defender could get it
            } else {
                // The catch by throw quality: the target's hands against margin + `against`,
                // and a miss falls incomplete when rand(0, 10) < `below` (a poor throw's
                // "<= 7" is "< 8" on whole numbers). One contest, its numbers picked by the
                // quality, in place of a branch on it per play.
                struct Catch {
                    int against, below;
                };
                static constexpr Catch kCatch[] = {{50, 8}, {40, 4}, {30, 3}};
                const Catch& c = kCatch[static_cast<std::size_t>(quality)];
                incomplete = !Rand::headToHead(own(game, *target, &Player::catching), static_cast<float>(margin + c.against)) &&
                             Rand::rand(0, 10) < c.below;
                if (incomplete && quality > 0) {
                    receiving.updateStat(StatFamily::Receiving, StatKey::Drops, 1.0f); // a fair or good throw dropped
                }
            }
            if (incomplete) {
                game.playResult = Result::behindLine;
                return;
            }

            // The catch and the run after it.
            ending = Ending::Catch;
            const SimDefense::Carrier rated = SimDefense::rateCarrier(*target, game); // once for all his runs
            const float speed = rated.speed;
            game.yardline += static_cast<int>(speed * Rand::randF(depth.airMin, depth.airMax));
            // Caught in the end zone: no yards after the catch.
            const int catchSpot = std::min(game.yardline, 100);
            personnel.receiver = target;
            if (passType == 2) {
                game.yardline += static_cast<int>(speed * Rand::randF(0.03f, 0.08f));
                tackler = SimDefense::vsDefense(rated, defense.secondary, 0.02f, 0.06f, 0.9f, game);
                if (!tackler || game.yardline >= 100) {
                    tackler = nullptr;
                    game.yardline = 100;
                    brokenTackles = 1;
                }
            } else {
                tackler = SimDefense::vsDefense(rated, defense.lineBacker, 0.01f, 0.03f, 0.85f, game);
                if (!tackler) {
                    game.yardline += static_cast<int>(speed * Rand::randF(0.03f, 0.08f));
                    tackler = SimDefense::vsDefense(rated, defense.secondary, 0.01f, 0.05f, 0.9f, game);
                    brokenTackles = 1;
                    if (!tackler || game.yardline >= 100) {
                        tackler = nullptr;
                        game.yardline = 100;
                        brokenTackles = 2;
                    }
                }
            }
            game.yardline = std::min(game.yardline, 100);
            const auto gained = static_cast<float>(game.yardline - yl);
            passing.updateStat(StatFamily::Passing, StatKey::Cmp, 1.0f);
            passing.updateStat(StatFamily::Passing, StatKey::Yds, gained);
            passing.updateStat(StatFamily::Passing, StatKey::Lng, gained);
            receiving.updateStat(StatFamily::Receiving, StatKey::Rec, 1.0f);
            receiving.updateStat(StatFamily::Receiving, StatKey::Lng, gained);
            receiving.updateStat(StatFamily::Receiving, StatKey::Yds, gained);
            receiving.updateStat(StatFamily::Receiving, StatKey::Yac, static_cast<float>(game.yardline - catchSpot));
            receiving.updateStat(StatFamily::Receiving, StatKey::Brkt, static_cast<float>(brokenTackles));
        }
    }

    if (ending == Ending::Scramble) {
        tackler = scramble(game, *passer, defense, brokenTackles);
    }
    personnel.tackler = tackler;

    // The end of a sack, a catch or a scramble.
    Player& carrier = ending == Ending::Catch ? *target : *passer;
    if (tackler && game.yardline <= 99) {
        if (ending != Ending::Sack) {
            game.credit(*tackler, StatFamily::Defense, StatKey::Tackle, 1.0f); // a sack has its tackle already
        }
        const int tackledAt = game.yardline;
        if (SimDefense::checkFumble(carrier, *tackler, offense.all, defense.all, game)) {
            if (ending == Ending::Scramble) {
                creditScramble(game, *passer, yl, tackledAt, brokenTackles);
            }
            return;
        }
    }
    if (game.yardline < 1) {
        game.playResult = Result::safety; // sacked in his own end zone
        game.credit(*tackler, StatFamily::Defense, StatKey::Safety, 1.0f);
    } else {
        game.updatePlay(tackler, yl, "Pass", passType);
        if (game.yardline == 100) {
            if (ending == Ending::Catch) {
                game.credit(*target, StatFamily::Receiving, StatKey::Td, 1.0f);
                game.credit(*passer, StatFamily::Passing, StatKey::Td, 1.0f);
            } else if (ending == Ending::Scramble) {
                game.credit(*passer, StatFamily::Rushing, StatKey::Td, 1.0f);
            }
        }
    }
    if (ending == Ending::Scramble) {
        creditScramble(game, *passer, yl, game.yardline, brokenTackles);
    }
}

} // namespace gd
