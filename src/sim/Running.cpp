// The running play: the line battle, then the front, the linebackers and the secondary.

#include "sim/SimRushing.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimDefense.h"

#include <algorithm>

namespace gd {

void SimRushing::rushingPlay(Game& game)
{
    const int yl = game.yardline;
    SimGetPlayers& personnel = game.getPlayers;
    personnel.getPlayers(game, SimGetPlayers::PlayType::Rush);
    Player* carrier = personnel.rusher;
    if (!carrier) {
        // Nobody left on the roster to hand it to: the play goes nowhere.
        game.playResult = Game::PlayResult::behindLine;
        return;
    }
    const auto& defense = personnel.defense;
    int brokenTackles = 0;
    Player* tackler = nullptr;
    // Rated once for all his runs below.
    const SimDefense::Carrier rated = SimDefense::rateCarrier(*carrier, game);

    // Defenders who beat their blocks meet him in the backfield.
    const std::vector<Player*>& free = SimDefense::checkLine(defense.dLine, personnel.offense.blocker, 0, game);
    tackler = SimDefense::vsDefense(rated, free, 0.0f, 0.0f, 5.0f, game);
    if (tackler) {
        game.credit(*tackler, StatFamily::Defense, StatKey::Tackle, 1.0f);
        game.credit(*tackler, StatFamily::Defense, StatKey::Tfl, 1.0f);
        game.yardline += Rand::randInt(-3, 0);
    } else {
        tackler = SimDefense::vsDefense(rated, defense.dLine, 0.01f, 0.02f, 4.0f, game);
        if (!tackler) {
            game.yardline += static_cast<int>(rated.speed * Rand::randF(0.02f, 0.06f));
            tackler = SimDefense::vsDefense(rated, defense.lineBacker, 0.01f, 0.05f, 2.0f, game);
        }
        if (tackler) {
            game.credit(*tackler, StatFamily::Defense, StatKey::Tackle, 1.0f);
        } else {
            game.yardline += static_cast<int>(rated.speed * Rand::randF(0.04f, 0.12f));
            tackler = SimDefense::vsDefense(rated, defense.secondary, 0.05f, 0.08f, 0.75f, game);
            if (tackler) {
                game.credit(*tackler, StatFamily::Defense, StatKey::Tackle, 1.0f);
                brokenTackles = 1;
            } else {
                brokenTackles = 2;
            }
        }
    }
    personnel.tackler = tackler;

    // Nobody brought him down: he goes all the way, and the run is booked to the goal line.
    if (!tackler) {
        game.yardline = 100;
    }
    game.yardline = std::min(game.yardline, 100);
    const auto gained = static_cast<float>(game.yardline - yl);
    PlayerStat& rushing = game.getPlayer(*carrier); // found once for all his lines
    rushing.updateStat(StatFamily::Rushing, StatKey::Att, 1.0f);
    rushing.updateStat(StatFamily::Rushing, StatKey::Brkt, static_cast<float>(brokenTackles));
    rushing.updateStat(StatFamily::Rushing, StatKey::Yds, gained);
    rushing.updateStat(StatFamily::Rushing, StatKey::Lng, gained);

    if (game.yardline < 1) {
        game.playResult = Game::PlayResult::safety;
        game.credit(*tackler, StatFamily::Defense, StatKey::Safety, 1.0f);
        return;
    }
    game.updatePlay(tackler, yl, "Rush", 0);
    if (game.yardline == 100) {
        rushing.updateStat(StatFamily::Rushing, StatKey::Td, 1.0f);
    }
}

} // namespace gd
