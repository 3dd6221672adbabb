/*
 * Supplies the team panel of the class table with what is special to this screen: the class rank,
 * read from the table widget, and the coach's portrait.
 */
#include "screens/RecruitingStandings.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "platform/Node.h"
#include "widgets/RecruitingStatsContainer.h"

namespace gd {

std::string RecruitingStandings::panelRank(const Team& team) const
{
    const RecruitingStatsContainer* table = statsContainer();
    // A missing table and a missing entry both end in an empty text.
    const RecruitingStatsContainer::Info* info = table ? table->getTeam(team) : nullptr;
    return info ? "#" + formatInt(info->rank) : std::string();
}

void RecruitingStandings::drawPanelExtras(const Team& team)
{
    if (pf::Node* panel = node().child("TeamInfo"); panel && gameManager)
        drawCoachPortrait(*gameManager, *panel, team);
}

} // namespace gd
