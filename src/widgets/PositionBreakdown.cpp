/*
 * Counts one team's players and commitments by position and writes the result into the prompt's
 * text rows. The count method builds a list with "Total" at index 0 and the positions after it,
 * fills it from the roster and the recruiting board, and then derives each minimum and need. The
 * update method only displays that list, matching rows to layout nodes by name and raising
 * negative values to 0.
 */
#include "widgets/PositionBreakdown.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "recruiting/RecruitingManager.h"

#include <algorithm>

namespace gd {
namespace {

// The row of a position code, or nullptr for ATH, RET and anything else.
PositionBreakdown::Breakdown* rowOf(std::vector<PositionBreakdown::Breakdown>& rows, std::string_view code)
{
    // Starts at 1 because row 0 is "Total", which is summed separately and must not be matched as
    // a position.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].position == code)
            return &rows[i];
    return nullptr;
}

void addYear(PositionBreakdown::Breakdown& row, int year)
{
    switch (year) {
    case 0: ++row.fr; break;
    case 1: ++row.so; break;
    case 2: ++row.jr; break;
    case 3: ++row.sr; break;
    default: break;
    }
}

} // namespace

std::vector<PositionBreakdown::Breakdown> PositionBreakdown::count(const Team& team) const
{
    std::vector<Breakdown> rows;
    // The list gets its full size here and does not grow afterwards, so the row pointers taken
    // below stay valid.
    rows.reserve(positions.size() + 1);
    rows.push_back({.position = "Total"});
    for (std::string_view code : positions)
        rows.push_back({.position = std::string(code)});
    if (!gameManager)
        return rows;
    const PlayerManager& players = *gameManager->playerManager;
    // Roster players per row, every class year counted (a row's FR to SR count years 0 to 3).
    std::vector<int> have(rows.size(), 0);
    for (const std::string& uid : team.roster) {
        const Player* player = players.getPlayer(uid);
        if (!player)
            continue;
        Breakdown* row = rowOf(rows, PlayerHelper::positionString(player->position));
        if (!row)
            continue;
        addYear(*row, player->year);
        addYear(rows[0], player->year);
        // The pointer's distance from the first element is the row's index, which keeps this list
        // parallel to rows.
        ++have[static_cast<std::size_t>(row - rows.data())];
    }
    // A lower-division team has no board, so no commitments.
    if (const TeamRecruiting* board = gameManager->recruitingManager->getRecruiting(team.uid))
        for (const std::string& uid : board->commits)
            if (const Player* prospect = players.getPlayer(uid))
                if (Breakdown* row = rowOf(rows, PlayerHelper::positionString(prospect->position)))
                    ++row->commits;
    const int week = gameManager->gameInfo->week;
    const bool seniorsStay = countSeniors && week >= -4 && week <= -1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        Breakdown& row = rows[i];
        rows[0].commits += row.commits;
        row.min = RosterRequirements::getRequirement(row.position);
        // With a minimum of 3, four players of whom two are seniors, and one commitment, the need
        // is 3 - 4 - 1 + 2 = 0. When the seniors stay it is 3 - 4 - 1 = -2, a surplus of two.
        row.need = row.min - have[i] - row.commits + (seniorsStay ? 0 : row.sr);
        rows[0].min += row.min;
        // Only shortages are added, so a surplus at one position cannot hide a gap at another:
        // needs of 2 and -3 give a total of 2, not -1.
        if (row.need > 0)
            rows[0].need += row.need;
    }
    return rows;
}

void PositionBreakdown::update(const Team* team)
{
    init();
    if (!team)
        return;
    pf::Node* content = node().find("Content/Breakdown");
    if (!content)
        return;
    for (const Breakdown& row : count(*team)) {
        // Rows are found by position name, so their order in the layout is free and a row the
        // layout lacks is skipped.
        pf::Node* line = content->child(row.position);
        if (!line)
            continue;
        const auto show = [line](std::string_view child, int value) {
            if (auto* text = line->findComponent<pf::Text>(child))
                text->setText(formatInt(std::max(value, 0)));
        };
        show("FR", row.fr);
        show("SO", row.so);
        show("JR", row.jr);
        show("SR", row.sr);
        show("COMMIT", row.commits);
        show("MIN", row.min);
        show("NEED", row.need);
        // The colour follows the unfloored need, and both 0 and a surplus use the colour for a met
        // position.
        if (auto* need = line->findComponent<pf::Text>("NEED"))
            need->setColor(ColorManager::hexToColor(row.need >= 1 ? needColor : metColor));
        show("TOT", row.fr + row.so + row.jr + row.sr);
    }
}

} // namespace gd
