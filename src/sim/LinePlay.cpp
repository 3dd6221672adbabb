// The line battle of runs and passes, and the pass rush.

#include "sim/SimDefense.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimRatings.h"

#include <algorithm>

namespace gd {

using rating::own;
using rating::theirs;

namespace {

constexpr std::size_t kNoPancake = ~std::size_t{0};

// The line battle's walk (see checkLine) from where it stands to the next pancake: returns
// the blocker who made it, or kNoPancake once the defenders have run out or the walk comes
// down to the blockers below `ready`, whose powers are not worked out yet.
// The rare credit is made by the caller, so the walk calls nothing and keeps the random
// state in registers, and the credits still come in the order of the draws. In a pass
// rush a hold is followed by the pancake's draw; a run has no such draw, and no branch on
// the hold at all. Inline, so that the state stays in registers across the walks too.
template <bool kPass>
[[gnu::always_inline]] inline std::size_t walkLine(RandBatch& draws, const float* blocks, const float* beats,
                                                   const float* pancakes, std::size_t ready,
                                                   std::size_t& standing, std::size_t& waiting)
{
    while (standing > ready && waiting > 0) {
        const std::size_t b = standing - 1;
        const std::size_t d = waiting - 1;
        const bool held = draws.contest(blocks[b], beats[d]);
        // The hold only says which of the two moves on: taken as a number, not a branch,
        // since the draws make it a coin toss for the predictor.
        standing -= static_cast<std::size_t>(!held);
        waiting -= static_cast<std::size_t>(held);
        if constexpr (kPass) {
            if (held && draws.contest(blocks[b], pancakes[d])) {
                return b;
            }
        }
    }
    return kNoPancake;
}

// The line battle of a run (kPass false) or a pass rush, into `free`: the kind of play is a
// constant inside, so its tests cost nothing per blocker or per walk.
template <bool kPass, class Blockers>
void lineBattle(std::span<Player* const> dl, Blockers& blockers, Game& game, std::vector<Player*>& free)
{
    const std::size_t blockerCount = blockers.size();
    const std::size_t defenderCount = dl.size();
    // The contest powers of the battle: each blocker's block, each defender's power to beat
    // a block and, in a pass rush, the power a block must beat to pancake him. Raising a
    // rating draws nothing, and the power table gives the float powf gives, so when each is
    // worked out does not matter.
    std::vector<float>& powers = game.blockerPowers;
    const std::size_t powerCount = blockerCount + (kPass ? 2 : 1) * defenderCount;
    if (powers.size() < powerCount) {
        powers.resize(powerCount); // only ever grows: the play's writes cover what it reads
    }
    float* const blocks = powers.data();
    float* const beats = blocks + blockerCount;
    float* const pancakes = beats + defenderCount;
    constexpr int Player::*block = kPass ? &Player::passBlocking : &Player::runBlocking;
    // The walk meets the blockers from the last down, and when they outnumber the defenders
    // most battles end with the first few never met: the last defenderCount blocks are
    // worked out now, the others only if the walk gets down to them (fewer or more up front
    // both measured slower).
    const auto workOutBlocks = [&](std::size_t from, std::size_t to) {
        for (std::size_t b = from; b < to; ++b) {
            blocks[b] = Rand::contestPower(own(game, *blockers[b], block));
        }
    };
    std::size_t ready = blockerCount > defenderCount ? blockerCount - defenderCount : 0;
    workOutBlocks(ready, blockerCount);
    if constexpr (kPass) {
        for (std::size_t d = 0; d < defenderCount; ++d) {
            const float rush = theirs(game, *dl[d], &Player::passRush);
            beats[d] = Rand::contestPower(rush * 0.7f);
            pancakes[d] = Rand::contestPower(rush * 7.0f);
        }
    } else {
        for (std::size_t d = 0; d < defenderCount; ++d) {
            beats[d] = Rand::contestPower(theirs(game, *dl[d], &Player::runStop) * 0.8f);
        }
    }

    // Defenders from the last to the first meet the blockers still standing, from the last
    // to the first. A blocker who holds his man stays up for the next defender; a beaten
    // blocker is out of the play, and his man goes on to the blocker before him. So the
    // battle is one walk down two stacks, one contest a step. Defenders left when the
    // blockers run out are free.
    RandBatch draws;
    std::size_t standing = blockerCount; // blockers [0, standing) still up
    std::size_t waiting = defenderCount; // defenders [0, waiting) not yet held or free
    for (;;) {
        const std::size_t pancaker = walkLine<kPass>(draws, blocks, beats, pancakes, ready, standing, waiting);
        if (pancaker != kNoPancake) {
            game.credit(*blockers[pancaker], StatFamily::Blocking, StatKey::Pancake, 1.0f);
        } else if (standing > 0 && waiting > 0) {
            // Down to the blockers not yet worked out: raising draws nothing, so doing it
            // now, between two draws, gives the same powers and the same draws.
            workOutBlocks(0, ready);
            ready = 0;
        } else {
            break;
        }
    }
    // The beaten blockers, in the order they fell (from the end of the list down, so each
    // is the last of it when it goes), leave the list for `oline`; the defenders still
    // waiting when the blockers ran out are free, the last first.
    std::vector<Player*>& beaten = game.getPlayers.oline;
    for (std::size_t b = blockerCount; b-- > standing;) {
        beaten.push_back(blockers[b]);
        blockers.erase(blockers.begin() + static_cast<std::ptrdiff_t>(b));
    }
    for (std::size_t d = waiting; d-- > 0;) {
        free.push_back(dl[d]);
    }
}

} // namespace

template <class Blockers>
std::vector<Player*>& SimDefense::checkLine(std::span<Player* const> dl, Blockers& blockers, int type, Game& game)
{
    std::vector<Player*>& free = game.freeDefenders;
    free.clear();
    if (type == 0) {
        lineBattle<false>(dl, blockers, game, free);
    } else if (type == 1) {
        lineBattle<true>(dl, blockers, game, free);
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
