#pragma once
// The recruiting class table: one row per team's incoming class, with its class rank and
// the number of committed prospects of each star rating. The table ranks the classes of
// every team of the league itself (a weighted star score, national rank breaking ties)
// once, in its set-up, so a listed team shows its rank among all classes and later
// commitments show at the next screen visit. The user's team's row is highlighted.
// Sorting, paging, pooled rows and row taps are the shared table's (StatsTable.h); the
// cells here are plain texts and only the rows are coloured, from the theme after every
// draw.
//
// In a layout, with its part (assets/layouts/RecruitingStatsTable.layout):
//
//   StatsContainer stack=vertical spacing=4 [RecruitingStatsContainer pagination=../Pages] include=RecruitingStatsTable
//
// Use: addRowCallback(selectTeam) once, updateTeams(teams) for each choice of teams, and
// getTeam(team)->rank for a team's "#" rank. Main thread.

#include "widgets/StatsTable.h"

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

class Team;

// A recruiting table cell: the sort value, and the text shown.
struct RecruitingStat : Stat {
    std::string text;
};

class RecruitingStatsContainer : public StatsTableOf<RecruitingStat> {
public:
    using StatDescription = gd::StatDescription;
    using Stat = RecruitingStat;

    static constexpr int MAX_ROWS = 50;

    // One team's class.
    struct Info {
        std::string teamID;
        int star1 = 0;
        int star2 = 0;
        int star3 = 0;
        int star4 = 0;
        int star5 = 0;
        // Every committed prospect, a star rating outside 1 to 5 included.
        int total = 0;
        // Rank among the classes of every team of the league, from 1.
        int rank = 0;
    };

    // Every league team's class by team uid, in the team manager's order; built once.
    tsl::ordered_map<std::string, Info> teams;

    RecruitingStatsContainer();

    // Set-up if not yet done; one row per team of the list, in list order (null entries
    // skipped), sorted by "Rank", best class first, from page 1.
    void updateTeams(const std::vector<Team*>& list);
    // The class of `team`, or nullptr for a team the ranking does not hold.
    const Info* getTeam(const Team& team) const;

    static std::vector<StatDescription> classColumns();
    // 45 a five-star prospect, 20 a four-star, 8 a three-star, 2 a two-star, 0.5 a one-star.
    static double classScore(const Info& info);

protected:
    void setUpTable() override;
    std::string cellText(int row, int column) const override;
    bool highlighted(int row) const override;

private:
    void initTeams();
};

} // namespace gd
