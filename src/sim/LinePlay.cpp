// The line battle of runs and passes, and the pass rush.

#include "sim/SimDefense.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimRatings.h"

#include <algorithm>

namespace gd {

using rating::own;
using rating::theirs;

template <class Blockers>
std::vector<Player*>& SimDefense::checkLine(std::span<Player* const> dl, Blockers& blockers, int type, Game& game)
{
    std::vector<Player*>& free = game.freeDefenders;
    free.clear();
    if (type != 0 && type != 1) {
        return free;
    }
    // Defenders from the last to the first, each against the blockers still standing, from
    // the last to the first: a beaten blocker is out of the play, so walking backwards lets
    // him be taken out of the list without skipping the next one. Each blocker meets one
    // defender after the other, so the contest power of his block is worked out once; the
    // contests draw nothing but these rolls, from one batch.
    int Player::*const block = type == 0 ? &Player::runBlocking : &Player::passBlocking;
    std::vector<float>& blocks = game.blockerPowers;
    blocks.clear();
    for (const Player* blocker : blockers) {
        blocks.push_back(Rand::contestPower(own(game, *blocker, block)));
    }
    RandBatch draws;
    for (std::size_t d = dl.size(); d-- > 0;) {
        Player& defender = *dl[d];
        // The power that beats a block. In a pass rush, the power a block must beat to
        // pancake him is raised only once a blocker holds him (raising draws nothing).
        float rush = 0.0f;
        float beat = 0.0f;
        if (type == 0) {
            beat = Rand::contestPower(theirs(game, defender, &Player::runStop) * 0.8f);
        } else {
            rush = theirs(game, defender, &Player::passRush);
            beat = Rand::contestPower(rush * 0.7f);
        }
        bool held = false;
        for (std::size_t b = blockers.size(); b-- > 0;) {
            held = draws.contest(blocks[b], beat);
            if (held) {
                if (type == 1 && draws.contest(blocks[b], Rand::contestPower(rush * 7.0f))) {
                    game.credit(*blockers[b], StatFamily::Blocking, StatKey::Pancake, 1.0f);
                }
                break;
            }
            game.getPlayers.oline.push_back(blockers[b]);
            blockers.erase(blockers.begin() + static_cast<std::ptrdiff_t>(b));
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(b));
        }
        if (!held) {
            free.push_back(&defender);
        }
    }
    return free;
}

Player* SimDefense::passRush(const Player& qb, PlayerList& blockers, std::span<Player* const> defense,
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

// The play's blockers, and the lists of the tests.
template std::vector<Player*>& SimDefense::checkLine(std::span<Player* const>, PlayerList&, int, Game&);
template std::vector<Player*>& SimDefense::checkLine(std::span<Player* const>, std::vector<Player*>&, int, Game&);

} // namespace gd
