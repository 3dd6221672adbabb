#pragma once

#include <string>
#include <string_view>

namespace gd {

class PlayerStat;

// A team's season totals, its win/loss streak and its league ranks in ten of them.
// Only the totals (without points) and the streak travel in the teams file; points and
// ranks are recomputed after every load.
class TeamStat {
public:
    // Season totals; change them through addStats, reset and load.
    int games = 0;
    int pf = 0;
    int pa = 0;
    // n > 0: the last n games were wins; n < 0: the last -n were not; runs on across seasons.
    int streak = 0;
    int offYrd = 0;
    int offPassYrd = 0;
    int offRushYrd = 0;
    int defYrd = 0;
    int defPassYrd = 0;
    int defRushYrd = 0;
    // Turnovers forced minus turnovers committed.
    int turnDiff = 0;

    // League ranks, 1 = best, 0 until first ranked; written by the team statistic ranking.
    int pfRank = 0;
    int paRank = 0;
    int streakRank = 0;
    int offYrdRank = 0;
    int offPassYrdRank = 0;
    int offRushYrdRank = 0;
    int defYrdRank = 0;
    int defPassYrdRank = 0;
    int defRushYrdRank = 0;
    int turnDiffRank = 0;

    // New season: every total and rank to 0 except `streak` and `streakRank`.
    void reset();

    // Books one played game from this team's side: `us` and `opponent` are the totals of
    // each side's player lines (absent families count 0). A tie counts as not a win.
    void addStats(int usScore, int themScore, const PlayerStat& us, const PlayerStat& opponent);

    // The bracketed teams-file field "[games.offYrd.offPassYrd.offRushYrd.defYrd.defPassYrd.
    // defRushYrd.turnDiff.streak]"; points and ranks are not written.
    std::string output() const;

    // Reads output()'s text; false (nothing changed) unless it is exactly nine integers
    // between "[" and "]". `teamID` is the owning team's uid and does not affect the result.
    bool load(std::string_view teamID, std::string_view text);
};

} // namespace gd
