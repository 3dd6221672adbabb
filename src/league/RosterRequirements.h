#pragma once

#include "league/Player.h"

#include <tsl/ordered_map.h>

#include <array>
#include <string_view>

namespace gd {

class GameManager;
class Team;

// Counts per position, always the eleven positions QB, HB, WR, TE, OL, DL, LB, CB, S, P, K
// in that order (P before K): callers walk it so, and create players in that order.
using PositionCounts = tsl::ordered_map<Player::Position, int>;

// How many players of each position a team must carry, how many a new roster gets, and how
// large a roster may be; fixed for the whole run.
class RosterRequirements {
public:
    // Roster minimums (48 in all).
    static constexpr int qb = 2;
    static constexpr int hb = 4;
    static constexpr int wr = 6;
    static constexpr int te = 2;
    static constexpr int ol = 8;
    static constexpr int dl = 8;
    static constexpr int lb = 8;
    static constexpr int cb = 4;
    static constexpr int s = 4;
    static constexpr int k = 1;
    static constexpr int p = 1;

    // Players of each position on a freshly built roster (60 in all).
    static constexpr int createQB = 3;
    static constexpr int createHB = 5;
    static constexpr int createWR = 7;
    static constexpr int createTE = 3;
    static constexpr int createOL = 10;
    static constexpr int createDL = 10;
    static constexpr int createLB = 10;
    static constexpr int createCB = 5;
    static constexpr int createS = 5;
    static constexpr int createK = 1;
    static constexpr int createP = 1;

    // The largest roster: walk-ons fill up to it, cuts bring rosters down to it.
    static constexpr int max = 60;

    // One position of the table.
    struct Requirement {
        Player::Position position;
        std::string_view code; // depth-chart code
        int minimum;
        int create;
    };

    // The table in count-map order (P before K).
    static constexpr std::array<Requirement, 11> table = {{
        {Player::Position::QB, "QB", qb, createQB},
        {Player::Position::HB, "HB", hb, createHB},
        {Player::Position::WR, "WR", wr, createWR},
        {Player::Position::TE, "TE", te, createTE},
        {Player::Position::OL, "OL", ol, createOL},
        {Player::Position::DL, "DL", dl, createDL},
        {Player::Position::LB, "LB", lb, createLB},
        {Player::Position::CB, "CB", cb, createCB},
        {Player::Position::S, "S", s, createS},
        {Player::Position::P, "P", p, createP},
        {Player::Position::K, "K", k, createK},
    }};

    // The minimum for a chart code ("QB" ... "P"); 0 for any other code ("KR", "ATH").
    static int getRequirement(std::string_view position);

    // Roster players per position (ATH and RET are not counted). With `checkReturning`
    // a senior who is not redshirting this season is left out: he leaves after it.
    static PositionCounts getHave(GameManager& gameManager, const Team& team, bool checkReturning = false);
    // The same counts by Player::Position index (every position, ATH and RET included),
    // without building a map: computer recruiting asks twice per team and week.
    using CountsByPosition = std::array<int, 13>;
    static CountsByPosition countHave(GameManager& gameManager, const Team& team, bool checkReturning = false);
    // Minimum - have per position; negative when the team has more than the minimum.
    static PositionCounts getNeeds(GameManager& gameManager, const Team& team, bool checkReturning = false);
    // Creation count - have per position, never below 0; counts the whole roster.
    static PositionCounts createGetNeeds(GameManager& gameManager, const Team& team);
};

} // namespace gd
