/*
 * Connects the roster list widget to the screen's prompts and to the game. showRoster hands the
 * widget the callbacks for its cards; each comes back with a player's uid, and the methods that
 * change a player end in redrawKeepingScroll. The widget is looked up at each use, so a layout
 * without one simply draws nothing.
 */
#include "screens/RosterListScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "prompts/EditPlayerPrompt.h"
#include "widgets/NotFound.h"
#include "widgets/RosterUI.h"

namespace gd {

RosterUI* RosterListScreen::rosterUI() const
{
    return node().findComponent<RosterUI>(listPath_);
}

void RosterListScreen::registerEdit()
{
    addPrompt("Edit", [this] { editPlayer(); }, [this] { closePrompts(); });
}

void RosterListScreen::showRoster(Team* team)
{
    if (RosterUI* roster = rosterUI())
        roster->showRoster(
            team, [this](const std::string& uid) { showPlayerInfo(uid); },
            [this](const std::string& uid) { toggleRedshirt(uid); }, [this](bool any) { found(any); },
            [this](const std::string& uid) { openEdit(uid); });
}

void RosterListScreen::redrawKeepingScroll()
{
    if (RosterUI* roster = rosterUI())
        roster->showRoster(nullptr, false);
}

void RosterListScreen::found(bool playersFound)
{
    updateNotFound(node(), playersFound);
}

void RosterListScreen::openEdit(const std::string& playerID)
{
    openPrompt("Edit", "");
    if (auto* edit = EditPlayerPrompt::of(*this))
        edit->loadPlayer(playerID);
}

void RosterListScreen::editPlayer()
{
    // Written back before the prompt closes and the list is redrawn, so the cards show the new
    // values.
    if (auto* edit = EditPlayerPrompt::of(*this))
        edit->updatePlayer();
    closePrompts();
    redrawKeepingScroll();
}

void RosterListScreen::toggleRedshirt(const std::string& playerID)
{
    if (!gameManager || !gameManager->gameInfo)
        return;
    gameManager->gameInfo->updateTouched(true);
    if (Player* player = gameManager->playerManager->getPlayer(playerID))
        player->toggleRedshirt(*gameManager);
    // Only the user's players show the button, so the charts to settle are his.
    if (Team* own = gameManager->gameInfo->team())
        own->softResetDepthChart(*gameManager);
    redrawKeepingScroll();
}

} // namespace gd
