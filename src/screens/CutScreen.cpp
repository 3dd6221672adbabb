/*
 * Shows the user's roster as a list and removes a player after a confirmation. A row's button
 * leads to cutPlayerWarn, which stores the uid in selectedPlayer and opens the prompt; accepting
 * it runs cutPlayer, which looks that uid up again, removes the player and redraws. Only the uid
 * is held between the two steps, not a pointer, so a player who disappears meanwhile is simply not
 * found.
 */
#include "screens/CutScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "screens/PlayerRow.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/RosterUI.h"

#include <algorithm>

namespace gd {

void CutScreen::registerPrompts()
{
    registerCards();
    // Declining only closes the prompt. selectedPlayer keeps its uid until the next warning
    // replaces it.
    addPrompt("Warn", [this] { cutPlayer(); }, [this] { closePrompts(); });
    registerBreakdown();
}

void CutScreen::setupScreen()
{
    // The filter is set up before the first draw because updatePlayersUI reads its position.
    // Without a dropdown the list is still drawn.
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/PositionDropdown"))
        positionFilter.setUp(*dropdown, [this] { updatePlayersUI(true); });
    updatePlayersUI(true);
    setUpBreakdownButton();
}

void CutScreen::updatePlayersUI(bool resetScroll)
{
    const Team* team = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    std::vector<Player*> players;
    if (team)
        players = RosterUI::getPlayers(*gameManager, *team, positionFilter.position(), false);
    // Players of equal overall may come in either order, as std::sort keeps no order among ties.
    std::sort(players.begin(), players.end(), [](const Player* a, const Player* b) { return a->overall > b->overall; });
    PooledList list{node().find("Players"), cutPlayerCard.resolve(node()), node().find("Offscreen/CutPlayerCard")};
    const std::string userTeam = userTeamID();
    list.fill(
        *this, static_cast<int>(players.size()),
        [&](pf::Node& row, int i) {
            const Player& p = *players[static_cast<std::size_t>(i)];
            drawPlayerRow(*gameManager, row, p, [this](const std::string& uid) { cards.viewPlayerInfo(uid); });
            // Set on every draw, both ways, because a pooled row may have been left with the
            // button hidden or shown.
            setActiveAt(row, "CutButton", p.teamID == userTeam);
            bindRowButton(row, "CutButton", [this, uid = p.uid] { cutPlayerWarn(uid); });
        },
        resetScroll ? ListScroll::Top : ListScroll::Keep);
}

void CutScreen::cutPlayerWarn(const std::string& playerID)
{
    const Player* player =
        gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(playerID) : nullptr;
    if (!player)
        return;
    selectedPlayer = playerID;
    openPrompt("Warn", "You are about to cut " + player->getName() +
                           ", this cannot be undone (without loading a previous save). Are you sure you want to do "
                           "this?");
}

void CutScreen::cutPlayer()
{
    // The lookup has to come before the clear below, which wipes the uid it uses.
    Player* player =
        gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(selectedPlayer) : nullptr;
    selectedPlayer.clear();
    // A player gone since the warning opened (or a second accept) cuts nobody.
    if (player) {
        gameManager->playerManager->removePlayer(*player);
        updatePlayersUI(false);
    }
    closePrompts();
}

} // namespace gd
