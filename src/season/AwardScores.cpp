// Award scores: one number per player and award kind, a weighted sum of his statistics in
// the last game or over the season. Everything is single precision; yard counts enter as
// whole quotients truncated toward zero (-31 return yards over 30 give -1, -29 give 0).

#include "league/Award.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/StatManager.h"

#include <cstdint>
#include <optional>

namespace gd {

namespace {

// A whole number as the float it adds; sums and differences of counts are formed in 64
// bits first, so that absurd file values cannot overflow.
float f(std::int64_t value)
{
    return static_cast<float>(value);
}

// The return score of one return family: kick returns or punt returns.
float returnScore(const std::optional<ReturnStat>& returns)
{
    if (!returns) {
        return 0.0f;
    }
    // The division is done on whole numbers before the conversion. 2 touchdowns, 3 brkt and 95
    // yards give 24 + 0.3 + 3 = 27.3; the 5 yards left over count for nothing.
    return 12.0f * f(returns->td) + 0.1f * f(returns->brkt) + f(returns->yds / 30);
}

} // namespace

float AwardManager::getPassing(const PlayerStat* stat)
{
    if (!stat || !stat->passing) {
        return 0.0f;
    }
    const PassingStat& s = *stat->passing;
    // 20 of 30 for 300 yards with 3 touchdowns, 1 interception and 2 sacks gives 18 + 2 - 1 - 2 -
    // 1 + 12 = 28. The widening of att makes the subtraction of cmp a 64-bit one.
    return 6.0f * f(s.td) + 0.1f * f(s.cmp) - 0.5f * f(s.sack) - 2.0f * f(s.interception) -
           0.1f * f(std::int64_t{s.att} - s.cmp) + f(s.yds / 25);
}

float AwardManager::getRushing(const PlayerStat* stat)
{
    if (!stat || !stat->rushing) {
        return 0.0f;
    }
    const RushingStat& s = *stat->rushing;
    // 95 yards add 9 points, not 9.5, since the yards are divided as whole numbers.
    return 6.0f * f(s.td) + f(s.yds / 10) + 0.1f * f(s.brkt);
}

float AwardManager::getReceiving(const PlayerStat* stat)
{
    if (!stat || !stat->receiving) {
        return 0.0f;
    }
    const ReceivingStat& s = *stat->receiving;
    // A drop takes back exactly what one catch earns. 5 catches for 64 yards with 29 yac and 1
    // drop give 6 + 5 + 0 - 1 = 10.
    return 6.0f * f(s.td) + f(s.yds / 10) + 0.1f * f(s.brkt) + f(s.rec) + f(s.yac / 30) -
           f(s.drops);
}

float AwardManager::getBlocking(const PlayerStat* stat)
{
    if (!stat || !stat->blocking) {
        return 0.0f;
    }
    // Can go below zero: 5 pancakes and 3 sacks allowed give 5 - 6 = -1.
    return f(std::int64_t{stat->blocking->pancakes} - 2 * std::int64_t{stat->blocking->sacksAllowed});
}

float AwardManager::getDefense(const PlayerStat* stat)
{
    if (!stat || !stat->defense) {
        return 0.0f;
    }
    const DefenseStat& s = *stat->defense;
    // sack is added as it is stored, without f(), while the counts around it are converted first.
    return 0.33f * f(s.tackle) + f(s.tfl) + s.sack + 6.0f * f(s.safety) + 4.0f * f(s.ff) +
           2.0f * f(s.fr) + 4.0f * f(s.interception) + 12.0f * f(s.td) + f(s.yds / 15);
}

float AwardManager::getReturn(const PlayerStat* stat)
{
    if (!stat) {
        return 0.0f;
    }
    // The two families are scored apart, so each truncates its own yards: 20 kick and 20 punt
    // return yards give 0, not 1.
    return returnScore(stat->kickReturn) + returnScore(stat->puntReturn);
}

float AwardManager::getKicking(const PlayerStat* stat)
{
    if (!stat || !stat->kicking) {
        return 0.0f;
    }
    const KickStat& s = *stat->kicking;
    const std::int64_t shortMade = std::int64_t{s.made1to19} + s.made20to29 + s.made30to39;
    const std::int64_t shortMissed = std::int64_t{s.miss1to19} + s.miss20to29 + s.miss30to39;
    const std::int64_t longMissed = std::int64_t{s.miss40to49} + s.miss50Plus;
    // All weights are whole, so the sum stays in integers and is converted once. 2 short kicks, 1
    // from the forties, 3 extra points and 1 long miss give 6 + 4 + 3 - 1 = 12. A short miss costs
    // 2, a long one 1.
    return f(3 * shortMade + 4 * std::int64_t{s.made40to49} + 5 * std::int64_t{s.made50Plus} +
             s.madeXP - 2 * shortMissed - longMissed - s.missXP);
}

float AwardManager::getPunting(const PlayerStat* stat)
{
    // The test for punts also guards the two divisions below, and keeps a player who never punted
    // from collecting the bonuses for low averages.
    if (!stat || !stat->punting || stat->punting->punts <= 0) {
        return 0.0f;
    }
    const PuntStat& s = *stat->punting;
    const float punts = f(s.punts);
    // Yards per punt returned against him, and net yards per punt.
    const float averageReturn = f(s.returnYds) / punts;
    const float averageNet = f(s.netYds) / punts;
    // A lower return average is better, and the limits fall into the worse step: exactly 10 yields
    // 2 and exactly 35 yields -3.
    const float returnBonus = averageReturn < 10.0f ? 5.0f : averageReturn < 35.0f ? 2.0f : -3.0f;
    // Here the limits belong to the better step. 4 punts with 60 return yards and 168 net average
    // 15 and 42, so the bonuses are 2 and 5; they are added once, not per punt.
    const float netBonus = averageNet >= 40.0f ? 5.0f : averageNet >= 30.0f ? 2.0f : -2.0f;
    return 3.0f * f(s.in20) + f(s.tb) + returnBonus + netBonus;
}

float AwardManager::getGeneral(const PlayerStat* stat)
{
    if (!stat || !stat->general) {
        return 0.0f;
    }
    return -2.0f * f(stat->general->fum);
}

float AwardManager::getOFF(const PlayerStat* stat)
{
    // The general score is added once and unweighted in each combined score, so a fumble costs the
    // same 2 points whichever families the player has statistics in.
    return 1.1f * getPassing(stat) + 0.9f * getReceiving(stat) + 0.8f * getBlocking(stat) +
           0.9f * getRushing(stat) + getGeneral(stat);
}

float AwardManager::getDEF(const PlayerStat* stat)
{
    return getDefense(stat) + getGeneral(stat);
}

float AwardManager::getST(const PlayerStat* stat)
{
    return getReturn(stat) + getKicking(stat) + getPunting(stat) + getGeneral(stat);
}

float AwardManager::getAll(const PlayerStat* stat)
{
    // Offensive families keep the weights of getOFF, while defense and the kicking game count for
    // less, so that one number can rank players of every kind.
    return 1.1f * getPassing(stat) + 0.9f * getReceiving(stat) + 0.9f * getRushing(stat) +
           0.8f * getBlocking(stat) + 0.8f * getDefense(stat) + 0.75f * getReturn(stat) +
           0.75f * getKicking(stat) + 0.75f * getPunting(stat) + getGeneral(stat);
}

// Returns a borrowed pointer into the chosen scope, or null when the manager or the player's line
// is missing. The scoring functions take null and give 0.
const PlayerStat* AwardManager::statsOf(const Player& player, bool season) const
{
    if (!gameManager || !gameManager->statManager) {
        return nullptr;
    }
    const auto& scope = season ? gameManager->statManager->seasonStats : gameManager->statManager->lastGameStats;
    const auto it = scope.find(player.uid);
    return it != scope.end() ? it->second.get() : nullptr;
}

AwardManager::Score AwardManager::getScore(Player& player, std::string_view type, bool season) const
{
    return getScore(player, type, statsOf(player, season));
}

// The type is compared exactly, case included, and a type that matches no branch leaves points as
// Score initialises it. The result keeps a pointer to the player, so he must outlive it.
AwardManager::Score AwardManager::getScore(Player& player, std::string_view type, const PlayerStat* s)
{
    // No statistics (s null): every family scores 0.
    Score score;
    score.player = &player;
    if (type == "Offense") {
        score.points = getOFF(s);
    } else if (type == "Defense") {
        score.points = getDEF(s);
    } else if (type == "SpecialTeams") {
        score.points = getST(s);
    } else if (type == "All") {
        score.points = getAll(s);
    } else if (type == "QB") {
        score.points = 1.3f * getPassing(s) + 0.9f * getRushing(s) + getGeneral(s);
    } else if (type == "HB") {
        score.points = 0.8f * getReturn(s) + getRushing(s) + 0.9f * getBlocking(s) +
                       getReceiving(s) + getGeneral(s);
    } else if (type == "WR") {
        score.points = 0.8f * getReturn(s) + 0.9f * getRushing(s) + 0.85f * getBlocking(s) +
                       getReceiving(s) + getGeneral(s);
    } else if (type == "TE") {
        score.points = getReceiving(s) + getBlocking(s) + getGeneral(s);
    } else if (type == "OL") {
        score.points = getBlocking(s) + getGeneral(s);
    } else if (type == "DL" || type == "LB" || type == "S" || type == "CB") {
        // The defensive positions share one formula, so their scores can be compared with each
        // other directly.
        score.points = getReturn(s) + getDefense(s) + getGeneral(s);
    } else if (type == "K") {
        score.points = getKicking(s) + getGeneral(s);
    } else if (type == "P") {
        score.points = getPunting(s) + getGeneral(s);
    } else if (type == "Returner") {
        score.points = getReturn(s) + getGeneral(s);
    }
    return score;
}

} // namespace gd
