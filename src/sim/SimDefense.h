#pragma once
// The defence's contests: the line battle, the pass rush, tackling a ball carrier, fumbles
// and pass coverage. Ratings are effective (Game::getSkill): the ball carrier, blockers and
// receivers for the side with the ball, defenders for the other side.

#include "sim/PlayerList.h"

#include <span>
#include <vector>

namespace gd {

class Game;
class Player;

class SimDefense {
public:
    // The line battle: the defenders of `dl` whom no blocker held, last of `dl` first.
    // `type` 0 run, 1 pass; any other type blocks nobody and frees nobody. A beaten blocker
    // leaves `blockers` (pass the offence's "Blocker" list itself) for the rest of the play
    // and joins the personnel's `oline`. Returns the game's freeDefenders list: valid until
    // the next call.
    template <class Blockers>
    static std::vector<Player*>& checkLine(std::span<Player* const> dl, Blockers& blockers,
                                           int type, Game& game);
    // The carrier runs past each defender in order, gaining (int)(speed x randF(min, max))
    // per stretch; each defender gets one tackle attempt with `favorOffense` as the
    // carrier's bonus. Returns the tackler (the yard line then does not move: the gains are
    // lost) or nullptr, the gains then added to the yard line, at most 100.
    static Player* vsDefense(const Player& ballCarrier, std::span<Player* const> defense, float min, float max,
                             float favorOffense, Game& game);
    // A ball carrier's effective speed and break tackle. A play that sends him past one
    // group after another rates him once: nothing his runs depend on changes while he runs
    // (form, boost and injuries change only between plays, the side with the ball only on a
    // turnover after the runs), so each run gets the very floats it would work out itself.
    struct Carrier {
        float speed;
        float breakTackle;
    };
    static Carrier rateCarrier(const Player& ballCarrier, const Game& game);
    // vsDefense of a carrier rated by rateCarrier.
    static Player* vsDefense(const Carrier& carrier, std::span<Player* const> defense, float min, float max,
                             float favorOffense, Game& game);
    // True when the defender tackles the runner: tackling against break tackle x bonus.
    static bool attemptTackle(const Player& runner, const Player& defender, float runnerBonus, Game& game);
    // True when the tackle knocked the ball loose: the defence then has it (a random one of
    // `defense` recovers and returns it past `offense`), playResult turnover or turnoverTD.
    static bool checkFumble(Player& ballCarrier, Player& tackler, std::span<Player* const> offense,
                            std::span<Player* const> defense, Game& game);
    // The pass rush for pass type 0..2 (any other type rushes nobody): empties `oline`,
    // then the line battle and the free rushers' tackle attempts on the quarterback. The
    // sacker, or nullptr; the yard line does not move without a sack.
    static Player* passRush(const Player& qb, PlayerList& blockers, std::span<Player* const> defense,
                            int type, Game& game);
    // The defender on the target: a random safety or cornerback, or by the pass type's
    // roll a random linebacker. nullptr when that group is empty.
    static Player* findCoveringPlayer(std::span<Player* const> secondary, std::span<Player* const> lb,
                                      int passType);
    // True when the receiver beats the coverage. With no defender he is open, without a draw.
    static bool checkCoverage(const Player& receiver, const Player* defender, int passType, Game& game);
};

} // namespace gd
