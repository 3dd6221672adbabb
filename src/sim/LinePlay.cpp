// The line battle of runs and passes, and the pass rush.

#include "sim/SimDefense.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimRatings.h"

#include <algorithm>

namespace gd {

using rating::own;
using rating::theirs;

std::vector<Player*>& SimDefense::checkLine(const std::vector<Player*>& dl, std::vector<Player*>& blockers, int type,
                                           Game& game)
{
    std::vector<Player*>& free = game.freeDefenders;
    free.clear();
    if (type != 0 && type != 1) {
        return free;
    }
    // Defenders from the last to the first, each against the blockers still standing, from
    // the last to the first: a beaten blocker is out of the play, so walking backwards lets
    // him be taken out of the list without skipping the next one.
    for (std::size_t d = dl.size(); d-- > 0;) {
        Player& defender = *dl[d];
        bool held = false;
        for (std::size_t b = blockers.size(); b-- > 0;) {
            Player& blocker = *blockers[b];
            if (type == 0) {
                held = Rand::headToHead(own(game, blocker, &Player::runBlocking),
                                        theirs(game, defender, &Player::runStop) * 0.8f);
            } else {
                const float block = own(game, blocker, &Player::passBlocking);
                held = Rand::headToHead(block, theirs(game, defender, &Player::passRush) * 0.7f);
                if (held && Rand::headToHead(block, theirs(game, defender, &Player::passRush) * 7.0f)) {
                    game.credit(blocker, StatFamily::Blocking, StatKey::Pancake, 1.0f);
                }
            }
            if (held) {
                break;
            }
            game.getPlayers.oline.push_back(&blocker);
            blockers.erase(blockers.begin() + static_cast<std::ptrdiff_t>(b));
        }
        if (!held) {
            free.push_back(&defender);
        }
    }
    return free;
}

Player* SimDefense::passRush(const Player& qb, std::vector<Player*>& blockers, const std::vector<Player*>& defense,
                             int type, Game& game)
{
    game.getPlayers.oline.clear();
    if (type > 2) {
        return nullptr;
    }
    // The deeper the drop, the longer the quarterback holds the ball and the easier he is
    // to bring down.
    static constexpr float kEscape[] = {8.0f, 5.0f, 3.0f};
    const float escape = kEscape[std::clamp(type, 0, 2)];
    const std::vector<Player*>& free = checkLine(defense, blockers, 1, game);
    return vsDefense(qb, free, 0.0f, 0.0f, escape, game);
}

} // namespace gd
