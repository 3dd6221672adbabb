#pragma once

namespace gd {

class GameManager;
class Team;

// Team statistic ranks: each league team's place in ten of its TeamStat totals, and the
// points for and against that are not saved but recomputed from the schedule. Stateless.
class TeamStatsManager {
public:
    // After a save or the default data is loaded: the points of every team (registry
    // order), then updateTeamRankings. Needs the matchups and the game info's season.
    static void loadedTeamStats(GameManager& gameManager);

    // Re-ranks the league teams (lower-division teams keep their rank fields) in the ten
    // statistics. Teams level in a statistic's raw season total share a rank (1, 2, 2, 4);
    // teams without a game are ranked last.
    static void updateTeamRankings(GameManager& gameManager);

    // The team's pf and pa from this season's played matchups (a 0-0 game is unplayed);
    // unknown matchup uids are skipped. Nothing else changes.
    static void updatePoints(GameManager& gameManager, Team& team);
};

} // namespace gd
