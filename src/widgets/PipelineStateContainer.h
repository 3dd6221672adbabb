#pragma once
// The recruiting pipeline table of one team: one row per state with how many of the
// team's players come from it by class year, its commitments from there, the players a
// pipeline needs (StateManager::pipelineMin) and how many more the team needs, never below
// 0. Seniors count against the need only in the offseason steps (negative weeks): during
// the season they are in their last year. Sorting, paging and pooled rows are the shared table's (StatsTable.h);
// this table reads no theme colours and highlights no row.
//
// In a layout, with its part (assets/layouts/PipelineTable.layout: header, body, the short
// header template and the row template with its "Background" and ten cells):
//
//   StatsContainer stack=vertical spacing=4 [PipelineStateContainer rowColor1=#FFFFFF rowColor2=#E5E7EB] include=PipelineTable
//
// Use: update(team). A row tap reports the state abbreviation when a callback is set.
// Main thread.

#include "widgets/StatsTable.h"

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

class Team;

class PipelineStateContainer : public StatsTableOf<Stat> {
public:
    using StatDescription = gd::StatDescription;
    using Stat = gd::Stat;

    static constexpr int MAX_ROWS = 50;

    // One state for the team shown.
    struct Breakdown {
        std::string state;
        int stars = 0; // the state's recruiting tier
        int fr = 0;
        int so = 0;
        int jr = 0;
        int sr = 0;
        int min = 0; // players from the state a pipeline needs
        int total = 0;
        int commits = 0;
        int need = 0; // never below 0
    };

    // Uid of the team shown; "" before the first update.
    std::string team;
    // The counts by state abbreviation, in the state table's order; rebuilt on every update.
    tsl::ordered_map<std::string, Breakdown> states;

    PipelineStateContainer();

    // Set-up if not yet done, then, for a team, counts and lists every state sorted by
    // "STATE" from page 1; nullptr does nothing more.
    void update(const Team* shown);

    static std::vector<StatDescription> stateColumns();

private:
    void initStates(const Team& shown);
};

} // namespace gd
