#include "screens/RosterScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#if __has_include("prompts/EditPlayerPrompt.h")
#include "prompts/EditPlayerPrompt.h"
#define GD_EDIT_PLAYER_PROMPT 1
#endif
#include "widgets/NotFound.h"
#include "widgets/RosterUI.h"

namespace gd {

RosterUI* RosterScreen::rosterUI() const
{
    return node().findComponent<RosterUI>("Roster");
}

void RosterScreen::registerPrompts()
{
    addPrompt("Warn");
    addPrompt("Success", [this] { closePrompts(); });
    addPrompt("Error", [this] { closePrompts(); });
    addPrompt("Help", [this] { closePrompts(); });
    registerCards(); // "Info", "TeamInfo", "CoachInfo"
    registerBreakdown();
    addPrompt("Edit", [this] { editPlayer(); }, [this] { closePrompts(); });
}

void RosterScreen::setupScreen()
{
    setUpTeamFilter(TeamFilter::roster());
    setUpBreakdownButton(BreakdownOf::ShownTeam);
}

void RosterScreen::updateList()
{
    Team* team = shownTeam();
    RosterUI* roster = rosterUI();
    if (!team || !roster)
        return;
    roster->showRoster(
        team, [this](const std::string& uid) { showPlayerInfo(uid); },
        [this](const std::string& uid) { toggleRedshirt(uid); }, [this](bool any) { found(any); },
        [this](const std::string& uid) { openEdit(uid); });
}

void RosterScreen::found(bool playersFound)
{
    updateNotFound(node(), playersFound);
}

void RosterScreen::openEdit(const std::string& playerID)
{
    openPrompt("Edit", "");
#ifdef GD_EDIT_PLAYER_PROMPT
    if (auto* edit = EditPlayerPrompt::of(*this))
        edit->loadPlayer(playerID);
#else
    (void)playerID;
#endif
}

void RosterScreen::editPlayer()
{
#ifdef GD_EDIT_PLAYER_PROMPT
    if (auto* edit = EditPlayerPrompt::of(*this))
        edit->updatePlayer();
#endif
    closePrompts();
    if (RosterUI* roster = rosterUI())
        roster->showRoster(nullptr, false);
}

void RosterScreen::toggleRedshirt(const std::string& playerID)
{
    if (!gameManager)
        return;
    gameManager->gameInfo->updateTouched(true);
    if (Player* player = gameManager->playerManager->getPlayer(playerID))
        player->toggleRedshirt(*gameManager);
    // The charts that change are always the user's: only his players show the button.
    if (Team* own = gameManager->gameInfo->team())
        own->softResetDepthChart(*gameManager);
    if (RosterUI* roster = rosterUI())
        roster->showRoster(nullptr, false);
}

} // namespace gd
