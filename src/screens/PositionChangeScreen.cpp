/*
 * Lists the user's players and moves one of them to another position through the "Change" prompt.
 * A row's button stores the player's uid in selectedPlayer, and the prompt's methods look the
 * player up from it each time. The prompt's dropdown index is used directly as an index into
 * newPositions, both for the preview and on accept.
 */
#include "screens/PositionChangeScreen.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "screens/PlayerRow.h"
#include "screens/PooledList.h"
#include "widgets/Filters.h"
#include "widgets/NodeTexts.h"
#include "widgets/RosterUI.h"

#include <algorithm>

namespace gd {
namespace {

// Shared by set-up, opening and accepting, so that all three work on the same dropdown.
constexpr std::string_view newPositionPath = "Content/NewPosition/PositionDropdown";

void setRating(pf::Node& at, std::string_view path, int value)
{
    if (auto* text = at.findComponent<pf::Text>(path)) {
        text->setText(formatInt(value));
        text->setColor(ColorManager::getGradeColor(value));
    }
}

} // namespace

void PositionChangeScreen::registerPrompts()
{
    registerCards();
    addPrompt("Change", [this] { changePosition(); }, [this] { closePrompts(); });
    registerBreakdown();
}

void PositionChangeScreen::setupScreen()
{
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/PositionDropdown"))
        positionFilter.setUp(*dropdown, [this] { updatePlayersUI(); });
    if (pf::Node* prompt = getPrompt("Change"))
        if (auto* dropdown = prompt->findComponent<pf::Dropdown>(newPositionPath)) {
            // The options are copied in array order, which lets an index stand for a position: 0
            // is "QB" and 10 is "K".
            replaceOptions(*dropdown, std::vector<std::string>(newPositions.begin(), newPositions.end()));
            listenTo(*dropdown, [this](int index) { updateNewOverall(index); });
        }
    // Setting up the position filter doesn't call its callback, so the first draw has to be made
    // here.
    updatePlayersUI();
    setUpBreakdownButton();
}

Player* PositionChangeScreen::player() const
{
    return gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(selectedPlayer) : nullptr;
}

void PositionChangeScreen::updatePlayersUI()
{
    const Team* team = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    std::vector<Player*> players;
    // Without a team the vector stays empty, and fill then shows "NotFound".
    if (team)
        players = RosterUI::getPlayers(*gameManager, *team, positionFilter.position(), false);
    // Players with equal overall come out in no guaranteed order, as std::sort isn't stable.
    std::sort(players.begin(), players.end(), [](const Player* a, const Player* b) { return a->overall > b->overall; });
    PooledList list{node().find("Players"), positionChangeCard.resolve(node()),
                    node().find("Offscreen/PositionChangeCard")};
    const std::string userTeam = userTeamID();
    list.fill(*this, static_cast<int>(players.size()), [&](pf::Node& row, int i) {
        const Player& p = *players[static_cast<std::size_t>(i)];
        drawPlayerRow(*gameManager, row, p, [this](const std::string& uid) { cards.viewPlayerInfo(uid); });
        setActiveAt(row, "ChangeButton", p.teamID == userTeam);
        // The listener keeps a copy of the uid, not the player reference, and the player is looked
        // up again after the press.
        bindRowButton(row, "ChangeButton", [this, uid = p.uid] { openChangePosition(uid); });
    });
}

void PositionChangeScreen::openChangePosition(const std::string& playerID)
{
    // Must be stored before the two updates below, which find the player through it.
    selectedPlayer = playerID;
    openPrompt("Change", "");
    if (pf::Node* prompt = getPrompt("Change"))
        if (auto* dropdown = prompt->findComponent<pf::Dropdown>(newPositionPath))
            dropdown->setValueWithoutNotify(0);
    // The dropdown was reset without notifying its listener, so the preview for entry 0 is filled
    // in by hand; otherwise it would still show the previous player's value.
    updateNewOverall(0);
    updateChangeUI();
}

void PositionChangeScreen::updateNewOverall(int index)
{
    pf::Node* prompt = getPrompt("Change");
    const Player* p = player();
    if (!prompt || !p || index < 0 || index >= static_cast<int>(newPositions.size()))
        return;
    // Asks what the overall would be at that position; the player is only read here, so browsing
    // the dropdown changes nothing.
    setRating(*prompt, "Content/NewOverall/Value", p->getOverall(newPositions[static_cast<std::size_t>(index)]));
}

void PositionChangeScreen::updateChangeUI()
{
    pf::Node* prompt = getPrompt("Change");
    const Player* p = player();
    if (!prompt || !p)
        return;
    setTextAt(*prompt, "Content/CurrentPosition/Value", PlayerHelper::positionString(p->position));
    setRating(*prompt, "Content/CurrentOverall/Value", p->overall);
}

void PositionChangeScreen::changePosition()
{
    Player* p = player();
    pf::Node* prompt = getPrompt("Change");
    const auto* dropdown = prompt ? prompt->findComponent<pf::Dropdown>(newPositionPath) : nullptr;
    // The range check guards the array access below: with 11 positions, values 0 to 10 pass.
    if (p && dropdown && dropdown->value() >= 0 && dropdown->value() < static_cast<int>(newPositions.size())) {
        const std::string_view code = newPositions[static_cast<std::size_t>(dropdown->value())];
        // Choosing the position he already has skips the depth charts, the redraw and the touched
        // flag. A "QB" accepted on "QB" just closes the prompt.
        if (code != PlayerHelper::positionString(p->position)) {
            // The position changes first, because the depth charts and the list are rebuilt from
            // it.
            p->changePosition(PlayerHelper::stringToPos(code));
            if (Team* team = gameManager->teamManager ? gameManager->teamManager->getTeamByID(p->teamID) : nullptr)
                team->resetDepthChart(*gameManager);
            // The player may no longer belong in the list: with the filter on "QB", one moved to
            // "WR" drops out.
            updatePlayersUI();
            if (gameManager->gameInfo)
                gameManager->gameInfo->updateTouched(true);
        }
    }
    // Reached on every path, so accepting closes the prompt even when nothing was changed.
    closePrompts();
}

} // namespace gd
