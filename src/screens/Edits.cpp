// The edits of the league and statistics screens, through the edit prompts: the team edit
// of the screens with a team panel and the coach edit of the coach statistics. Neither
// marks the game as changed.

#include "core/GameManager.h"
#include "core/Helper.h"
#include "prompts/EditCoachPrompt.h"
#include "prompts/EditTeamPrompt.h"
#include "screens/CoachStatsScreen.h"
#include "screens/TeamPanel.h"
#include "widgets/CoachStatsContainer.h"

namespace gd {

void openTeamEdit(Helper& screen, const Team* team)
{
    screen.openPrompt("EditTeam", "");
    if (EditTeamPrompt* edit = EditTeamPrompt::of(screen))
        edit->loadTeam(team);
}

std::string applyTeamEdit(Helper& screen)
{
    EditTeamPrompt* edit = EditTeamPrompt::of(screen);
    std::string uid = edit ? edit->team : std::string();
    if (edit)
        edit->updateTeam();
    screen.closePrompts();
    return uid;
}

void CoachStatsScreen::openEdit()
{
    openPrompt("EditCoach", "");
    if (EditCoachPrompt* edit = EditCoachPrompt::of(*this))
        edit->loadCoach(selectedCoach);
}

void CoachStatsScreen::editCoach()
{
    EditCoachPrompt* edit = EditCoachPrompt::of(*this);
    const std::string uid = edit && !edit->coach.empty() ? edit->coach : selectedCoach;
    if (edit)
        edit->updateCoach();
    closePrompts();
    if (CoachStatsContainer* table = statsContainer(); table && gameManager)
        table->updateCoaches(*gameManager, coaches);
    selectCoach(uid);
}

} // namespace gd
