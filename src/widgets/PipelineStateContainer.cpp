/*
 * Fills a table with one row per state, showing how many players of a team come from there and how
 * many more its pipeline needs. Each update rebuilds the breakdown from scratch: a zeroed entry
 * for each known state, then the roster, then the commitments, then the need worked out from those
 * counts. The entries are finally turned into rows whose cells follow the column list, so the two
 * orders have to change together.
 */
#include "widgets/PipelineStateContainer.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"

#include <algorithm>

namespace gd {
namespace {

Stat count(int value)
{
    Stat s;
    s.i = value;
    return s;
}

} // namespace

PipelineStateContainer::PipelineStateContainer()
    : StatsTableOf<Stat>(TableTraits{.maxRows = MAX_ROWS,
                                     .cellOffset = 0,
                                     .initialSortBy = 0,
                                     .themeColors = TableTraits::ThemeColors::Never,
                                     .paint = TableTraits::Paint::Background,
                                     .usesLong = false})
{
}

std::vector<StatDescription> PipelineStateContainer::stateColumns()
{
    // The state name is the only text column; the nine integer columns after it match the values
    // pushed in update().
    std::vector<StatDescription> out{{"STATE", SHORT, TEXT, true}};
    for (const char* name : {"*", "FR", "SO", "JR", "SR", "TOTAL", "COMMIT", "MIN", "NEED"})
        out.push_back({name, SHORT, INTEGER, false});
    return out;
}

void PipelineStateContainer::initStates(const Team& shown)
{
    // The counts below are incremented, so entries left from an earlier team would be added to.
    states.clear();
    const StateManager& stateManager = *gameManager->stateManager;
    for (const auto& [abbreviation, state] : stateManager.states) {
        Breakdown b;
        b.state = abbreviation;
        b.stars = state->recruiting;
        b.min = stateManager.pipelineMin(abbreviation);
        // States without players get an entry as well, so they still appear in the table with
        // their full need.
        states.insert({abbreviation, b});
    }
    const PlayerManager& players = *gameManager->playerManager;
    for (const std::string& uid : shown.roster) {
        const Player* player = players.getPlayer(uid);
        if (!player)
            continue;
        auto it = states.find(player->state);
        if (it == states.end())
            continue; // a home state outside the table counts nowhere
        Breakdown& b = it.value();
        switch (player->year) {
        case 0: ++b.fr; break;
        case 1: ++b.so; break;
        case 2: ++b.jr; break;
        case 3: ++b.sr; break;
        default: break;
        }
        // Counted outside the switch, so a player whose year is not 0 to 3 adds to the total but
        // to none of the four class columns.
        ++b.total;
    }
    // A lower-division team has no board, so no commitments.
    if (const TeamRecruiting* board = gameManager->recruitingManager->getRecruiting(shown.uid)) {
        for (const std::string& uid : board->commits) {
            const Player* prospect = players.getPlayer(uid);
            if (!prospect)
                continue;
            if (auto it = states.find(prospect->state); it != states.end())
                ++it.value().commits;
        }
    }
    // During the season the seniors play their last year and hold no pipeline for the next
    // class; in the offseason steps the seniors are next season's, and count.
    const bool offseason = gameManager->gameInfo->week < 0;
    // Runs last, because the need depends on the finished roster and commitment counts.
    for (auto it = states.begin(); it != states.end(); ++it) {
        Breakdown& b = it.value();
        // With a minimum of 10, two freshmen, three sophomores, one junior and one commitment, the
        // need is 3. Two seniors bring it down to 1 in the offseason.
        int need = b.min - b.fr - b.so - b.jr - b.commits;
        if (offseason)
            need -= b.sr;
        // A state above its minimum shows 0 and not a negative need.
        b.need = std::max(need, 0);
    }
}

void PipelineStateContainer::update(const Team* shown)
{
    initiate();
    team = shown ? shown->uid : "";
    // Without a team or a manager the method ends here, before the breakdown and the rows are
    // touched.
    if (!shown || !gameManager)
        return;
    initStates(*shown);
    std::vector<Row> newRows;
    newRows.reserve(states.size());
    for (const auto& [abbreviation, b] : states) {
        Row row;
        row.reserve(10);
        Stat state;
        state.str = b.state;
        row.push_back(std::move(state));
        // The order of these values decides which column each one lands in; a value moved here
        // would appear under the wrong heading.
        for (int value : {b.stars, b.fr, b.so, b.jr, b.sr, b.total, b.commits, b.min, b.need})
            row.push_back(count(value));
        newRows.push_back(std::move(row));
    }
    fill(stateColumns(), std::move(newRows), 0);
}

} // namespace gd
