// Elo ratings and player form after a game. Ratings move by a stake that grows with the
// loser's standing and with the size of the upset; form is a per-game score by position
// that makes a player hot or cold for his next game. Everything here is single precision
// and truncated toward zero where it becomes a whole number again.

#include "season/WeekSimulator.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/Team.h"

#include <cstdlib>
#include <vector>

namespace gd {

namespace {

// The least a win is worth.
constexpr float kMinStake = 40.0f;

float marginFactor(int margin)
{
    if (margin < 3) {
        return 0.85f;
    }
    if (margin < 7) {
        return 0.95f;
    }
    if (margin <= 14) {
        return 1.05f;
    }
    return 1.10f;
}

// The bounds of one position's form score: at or below `cold` a player turns cold, at or
// above `hot` hot.
struct FormBounds {
    float cold;
    float hot;
};

// -1, 0 or +1 for a form score.
int streakOf(float confidence, FormBounds bounds)
{
    if (confidence <= bounds.cold) {
        return -1;
    }
    if (confidence >= bounds.hot) {
        return 1;
    }
    return 0;
}

float fumbles(const PlayerStat& sheet)
{
    return sheet.general ? static_cast<float>(sheet.general->fum) : 0.0f;
}

int snaps(const PlayerStat& sheet)
{
    return sheet.general ? sheet.general->snaps : 0;
}

// Each rule adds to the player's confidence and returns his new streak.

int quarterbackForm(Player& player, const PlayerStat& sheet)
{
    if (!sheet.passing || sheet.passing->att < 15) {
        return 0;
    }
    const PassingStat& s = *sheet.passing;
    float change = 20.0f * static_cast<float>(s.td) + 2.0f * static_cast<float>(s.cmp) -
                   static_cast<float>(s.att) - 20.0f * static_cast<float>(s.interception);
    if (s.yds >= 300) {
        change += 40.0f;
    } else if (s.yds <= 150) {
        change -= 40.0f;
    }
    player.confidence += change;
    return streakOf(player.confidence, {25.0f, 130.0f});
}

int runningBackForm(Player& player, const PlayerStat& sheet)
{
    if (!sheet.rushing || sheet.rushing->att < 10) {
        return 0;
    }
    const RushingStat& s = *sheet.rushing;
    float change = 20.0f * static_cast<float>(s.td) - 0.5f * static_cast<float>(s.att) - 20.0f * fumbles(sheet);
    if (s.yds >= 100) {
        change += 40.0f;
    } else if (s.yds <= 50) {
        change -= 40.0f;
    }
    player.confidence += change;
    return streakOf(player.confidence, {-40.0f, 50.0f});
}

int receiverForm(Player& player, const PlayerStat& sheet)
{
    if (!sheet.receiving || sheet.receiving->tgts < 5) {
        return 0;
    }
    const ReceivingStat& s = *sheet.receiving;
    float change = 20.0f * static_cast<float>(s.td) + 3.0f * static_cast<float>(s.rec) -
                   5.0f * static_cast<float>(s.drops) - 20.0f * fumbles(sheet);
    if (s.yds >= 100) {
        change += 40.0f;
    } else if (s.yds <= 50) {
        change -= 40.0f;
    }
    player.confidence += change;
    return streakOf(player.confidence, {-10.0f, 80.0f});
}

// A tight end is judged on what he did of both jobs, so there is no threshold to reach.
int tightEndForm(Player& player, const PlayerStat& sheet)
{
    if (sheet.receiving && sheet.receiving->tgts >= 3) {
        const ReceivingStat& s = *sheet.receiving;
        float change = 25.0f * static_cast<float>(s.td) + 4.0f * static_cast<float>(s.rec) -
                       5.0f * static_cast<float>(s.drops) - 20.0f * fumbles(sheet);
        if (s.yds >= 70) {
            change += 40.0f;
        } else if (s.yds <= 25) {
            change -= 40.0f;
        }
        player.confidence += change;
    }
    if (sheet.blocking) {
        player.confidence += 10.0f * static_cast<float>(sheet.blocking->pancakes) -
                             15.0f * static_cast<float>(sheet.blocking->sacksAllowed);
    }
    return streakOf(player.confidence, {-40.0f, 25.0f});
}

int linemanForm(Player& player, const PlayerStat& sheet)
{
    if (!sheet.blocking || snaps(sheet) < 15) {
        return 0;
    }
    player.confidence += 10.0f * static_cast<float>(sheet.blocking->pancakes) -
                         25.0f * static_cast<float>(sheet.blocking->sacksAllowed);
    return streakOf(player.confidence, {-15.0f, 60.0f});
}

int kickerForm(Player& player, const PlayerStat& sheet)
{
    // A kicker who never punted has no punting to judge (and no yards per punt).
    if (sheet.punting && sheet.punting->punts > 0) {
        const PuntStat& s = *sheet.punting;
        player.confidence += 10.0f * static_cast<float>(s.in20) + 5.0f * static_cast<float>(s.tb) -
                             5.0f * static_cast<float>(s.punts);
        const float average = static_cast<float>(s.yds) / static_cast<float>(s.punts);
        if (average >= 50.0f) {
            player.confidence += 20.0f;
        } else if (average <= 40.0f) {
            player.confidence -= 20.0f;
        }
    }
    if (sheet.kicking) {
        const KickStat& s = *sheet.kicking;
        player.confidence += 10.0f * static_cast<float>(s.madeFG) + 3.0f * static_cast<float>(s.madeXP) -
                             20.0f * static_cast<float>(s.missFG) - 10.0f * static_cast<float>(s.missXP);
    }
    // Cold only below 0: a quiet day is no bad day.
    if (player.confidence < 0.0f) {
        return -1;
    }
    return player.confidence >= 75.0f ? 1 : 0;
}

int defenderForm(Player& player, const PlayerStat& sheet)
{
    if (!sheet.defense || snaps(sheet) < 20) {
        return 0;
    }
    const DefenseStat& s = *sheet.defense;
    player.confidence += 5.0f * static_cast<float>(s.tackle) + 10.0f * (s.sack + static_cast<float>(s.safety)) +
                         6.0f * static_cast<float>(s.tfl) +
                         15.0f * static_cast<float>(s.ff + s.fr + s.interception) +
                         25.0f * static_cast<float>(s.td) - 0.5f * static_cast<float>(snaps(sheet));
    return streakOf(player.confidence, {-45.0f, 35.0f});
}

} // namespace

void WeekSimulator::updateElo(GameManager& gm, Team& awayTeam, Team& homeTeam, int score)
{
    const float factor = marginFactor(std::abs(score));
    Team& winner = score < 0 ? awayTeam : homeTeam;
    Team& loser = score < 0 ? homeTeam : awayTeam;
    const float change = getPotential(gm, winner, loser) * factor;
    winner.setElo(static_cast<int>(static_cast<float>(winner.eloRank) + change));
    loser.setElo(static_cast<int>(static_cast<float>(loser.eloRank) - change));
}

float WeekSimulator::getPotential(GameManager& gm, const Team& teamA, const Team& teamB)
{
    const float teams = static_cast<float>(gm.teamManager->allTeams.size());
    if (teams <= 0.0f) {
        return kMinStake;
    }
    const float rankA = static_cast<float>(teamA.nationalRank);
    const float rankB = static_cast<float>(teamB.nationalRank);

    float stake = 0.0f;
    if (teamB.nationalRank < 6) {
        stake = 150.0f;
    } else if (teamB.nationalRank < 16) {
        stake = 130.0f;
    } else if (teamB.nationalRank < 31) {
        stake = 100.0f;
    } else {
        stake = rankB / teams <= 0.5f ? 90.0f : 75.0f;
    }

    const float ratio = rankA / teams;
    if (ratio <= 0.05f) {
        stake *= 0.95f;
    } else if (ratio <= 0.25f) {
        stake *= 1.0f;
    } else if (ratio <= 0.5f) {
        stake *= 1.1f;
    } else {
        stake *= 1.2f;
    }

    // How far the winner stood below the loser: the bigger the upset, the more it is worth.
    const float gap = static_cast<float>(teamA.nationalRank - teamB.nationalRank) / teams;
    if (gap >= -0.15f) {
        stake *= 1.0f;
    } else if (gap >= -0.25f) {
        stake *= 1.05f;
    } else if (gap >= -0.5f) {
        stake *= 1.15f;
    } else if (gap >= -0.75f) {
        stake *= 1.25f;
    } else {
        stake *= 1.5f;
    }

    return stake < kMinStake ? kMinStake : stake;
}

void WeekSimulator::resetConfidence(GameManager& gm, Team& team)
{
    for (const std::string& uid : team.roster) {
        if (Player* player = gm.playerManager->getPlayer(uid)) {
            resetConfidence(*player);
        }
    }
}

void WeekSimulator::updateConfidence(GameManager& gm, const GameSheets& stats)
{
    std::vector<SheetOf> sheets;
    sheets.reserve(stats.size());
    for (const auto& [uid, sheet] : stats) {
        if (Player* player = gm.playerManager->getPlayer(uid); player && sheet) {
            sheets.push_back({player, sheet.get()});
        }
    }
    updateConfidence(sheets);
}

void WeekSimulator::updateConfidence(std::span<const SheetOf> sheets)
{
    using Pos = Player::Position;
    for (const SheetOf& entry : sheets) {
        Player* player = entry.player;
        const PlayerStat& sheet = *entry.sheet;
        int streak = 0;
        switch (player->position) {
        case Pos::QB:
            streak = quarterbackForm(*player, sheet);
            break;
        case Pos::HB:
            streak = runningBackForm(*player, sheet);
            break;
        case Pos::WR:
            streak = receiverForm(*player, sheet);
            break;
        case Pos::TE:
            streak = tightEndForm(*player, sheet);
            break;
        case Pos::OL:
            streak = linemanForm(*player, sheet);
            break;
        case Pos::K:
        case Pos::P:
            streak = kickerForm(*player, sheet);
            break;
        case Pos::DL:
        case Pos::LB:
        case Pos::CB:
        case Pos::S:
            streak = defenderForm(*player, sheet);
            break;
        case Pos::ATH:
        case Pos::RET:
            // No rule of their own: their form stays as the reset before the game left it.
            continue;
        }
        player->updateStreak(streak);
    }
}

} // namespace gd
