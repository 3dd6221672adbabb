// TEMPORARY until the edit prompts land: the edit buttons open the prompts by name only.
#include "core/Helper.h"
#include "screens/CoachStatsScreen.h"
#include "screens/TeamPanel.h"
#include "widgets/CoachStatsContainer.h"

namespace gd {

void openTeamEdit(Helper& screen, const Team*)
{
    screen.openPrompt("EditTeam", "");
}

std::string applyTeamEdit(Helper& screen)
{
    screen.closePrompts();
    return {};
}

void CoachStatsScreen::openEdit()
{
    openPrompt("EditCoach", "");
}

void CoachStatsScreen::editCoach()
{
    closePrompts();
    if (CoachStatsContainer* table = statsContainer(); table && gameManager)
        table->updateCoaches(*gameManager, coaches);
    selectCoach(selectedCoach);
}

} // namespace gd
