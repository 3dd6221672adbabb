#pragma once
// Who is on the field for one play, and in which role. Each Game owns one SimGetPlayers
// and refills it at the start of every play; the play routines read its lists and key
// players, and the injury check after each step walks the two "All" lists.

#include "sim/PlayerList.h"

#include <string_view>
#include <vector>

namespace gd {

class Game;
class Player;
class RandBatch;
class Team;

class SimGetPlayers {
public:
    // The kinds of play that pick personnel. Field goals and extra points are both Kick.
    enum class PlayType : int { ShortPass, MediumPass, LongPass, Rush, Kick, Punt, Kickoff, Onside };

    // The side with the ball. `all` is everyone on the field, the rest are roles within it.
    struct Offense {
        PlayerList all;      // "All"
        PlayerList passer;   // "Passer"
        PlayerList rusher;   // "Rusher"
        PlayerList receiver; // "Receiver"
        PlayerList blocker;  // "Blocker": the line battle removes beaten blockers
        PlayerList punter;   // "Punter"
        PlayerList kicker;   // "Kicker"
        PlayerList st;       // "ST"
    };
    // The other side.
    struct Defense {
        PlayerList all;        // "All"
        PlayerList dLine;      // "DLine": linemen and blitzers
        PlayerList lineBacker; // "LineBacker"
        PlayerList secondary;  // "Secondary": pass plays sort it fastest first
        PlayerList st;         // "ST"
    };

    Offense offense;
    Defense defense;
    // Key players of the play; nullptr when the play has none (or the roster ran out).
    Player* kicker = nullptr;          // kicks and tries
    Player* punter = nullptr;
    Player* returner = nullptr;        // punt or kickoff returner of the receiving side
    Player* defenseReturner = nullptr; // never set
    Player* tackler = nullptr;         // set by the play routines: who ended the play
    Player* passer = nullptr;
    Player* rusher = nullptr;
    Player* receiver = nullptr;        // who caught the ball
    // Blockers beaten in the current pass rush: emptied when a pass rush starts, not by
    // clear(); the run's line battle appends to it too.
    std::vector<Player*> oline;

    // The role lists are kept inline, so a play allocates nothing.
    SimGetPlayers() = default;

    // Fills both sides for a play and credits every player on the field with one snap,
    // offence first. The pointers are valid for this play only.
    void getPlayers(Game& game, PlayType playType);
    // The same by the play's name ("ShortPass", "Rush", "Kick", ...); any other name only
    // clears.
    void getPlayers(Game& game, std::string_view playType);
    // Empties every list (not `oline`) and sets the eight player fields to nullptr.
    void clear();

    // The offence list of that name ("All", "Passer", ...), or nullptr.
    PlayerList* offenseList(std::string_view name);
    // The defence list of that name ("All", "DLine", ...), or nullptr.
    PlayerList* defenseList(std::string_view name);

    // The personnel play type of a name, false for any other name.
    static bool playTypeOf(std::string_view name, PlayType& out);

private:
    // A side's rolls of one play, drawn before any pick: the side with the ball draws its
    // five substitution rolls QB, HB, WR, OL, TE; the other side its four DL, LB, CB, S and
    // the three blitz rolls, for every play type.
    struct OffenseRolls {
        int qb, hb, wr, ol, te; // 1 when the starter of that group sits out
    };
    struct DefenseRolls {
        int dl, lb, cb, s;     // 1 when the starter of that group sits out
        int blitzL, blitzC, blitzS; // 1 when a linebacker, corner or safety blitzes
    };
    static OffenseRolls drawOffense(const Team& team, RandBatch& draws);
    static DefenseRolls drawDefense(const Team& team, int aggressive, RandBatch& draws);
    // Fills one side from its rolls; a player takes the field at most once per play.
    void fillOffense(Game& game, PlayType playType, const OffenseRolls& rolls);
    void fillDefense(Game& game, PlayType playType, const DefenseRolls& rolls);

    PlayerList extra_; // players added to "All" without a role list of their own
};

} // namespace gd
