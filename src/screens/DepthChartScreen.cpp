#include "screens/DepthChartScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/ReorderList.h"
#if __has_include("prompts/EditPlayerPrompt.h")
#include "prompts/EditPlayerPrompt.h"
#define GD_EDIT_PLAYER_PROMPT 1
#endif
#include "widgets/NotFound.h"
#include "widgets/RosterUI.h"

namespace gd {
namespace {

constexpr std::string_view listPath = "Depth Chart";
constexpr std::string_view placeholderRow = "Fake";

} // namespace

RosterUI* DepthChartScreen::rosterUI() const
{
    return node().findComponent<RosterUI>(listPath);
}

Team* DepthChartScreen::team() const
{
    return gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
}

void DepthChartScreen::registerPrompts()
{
    addPrompt("ReorderWarn", [this] { reorderDepthChart(); }, [this] { closePrompts(); });
    addPrompt("Success", [this] { closePrompts(); });
    addPrompt("Error", [this] { closePrompts(); });
    addPrompt("Help", [this] { closePrompts(); });
    registerCards(); // "Info", "TeamInfo", "CoachInfo"
    registerBreakdown();
    addPrompt("Edit", [this] { editPlayer(); }, [this] { closePrompts(); });
}

void DepthChartScreen::setupScreen()
{
    if (RosterUI* roster = rosterUI())
        roster->showRoster(
            team(), [this](const std::string& uid) { showPlayerInfo(uid); },
            [this](const std::string& uid) { toggleRedshirt(uid); }, [this](bool any) { found(any); },
            [this](const std::string& uid) { openEdit(uid); });
    if (auto* reorder = node().findComponent<pf::ReorderList>(listPath)) {
        reorder->onDrop().removeAll();
        reorder->onDrop().add([this](const pf::ReorderDrop&) { depthChartChanged(); });
    }
    if (auto* button = node().findComponent<pf::Button>("ReorderButton"))
        button->addListener([this] { reorderWarn(); });
    if (auto* button = node().findComponent<pf::Button>("ReorderPosButton"))
        button->addListener([this] { reorderPosition(); });
    setUpBreakdownButton(); // the user's team
}

void DepthChartScreen::found(bool playersFound)
{
    updateNotFound(node(), playersFound);
}

void DepthChartScreen::redraw(bool toTop)
{
    if (RosterUI* roster = rosterUI())
        roster->showRoster(nullptr, toTop);
}

std::vector<std::string> DepthChartScreen::shownOrder() const
{
    std::vector<std::string> order;
    const pf::Node* content = node().find(std::string(listPath) + "/Content");
    if (!content)
        return order;
    for (int i = 0; i < content->childCount(); ++i) {
        const pf::Node& row = *content->childAt(i);
        if (row.activeSelf() && row.name() != placeholderRow)
            order.push_back(row.name());
    }
    return order;
}

void DepthChartScreen::depthChartChanged()
{
    Team* own = team();
    RosterUI* roster = rosterUI();
    if (!own || !roster)
        return;
    const std::string code = roster->currentPosition();
    const std::vector<std::string>* chart = own->findChart(code);
    if (!chart)
        return;
    const std::vector<std::string> order = shownOrder();
    if (order == *chart)
        return; // dropped back on its own place
    gameManager->gameInfo->updateTouched(true);
    own->updateDepthChart(code, order);
    own->softResetDepthChart(*gameManager);
    redraw(false);
}

void DepthChartScreen::openEdit(const std::string& playerID)
{
    openPrompt("Edit", "");
#ifdef GD_EDIT_PLAYER_PROMPT
    if (auto* edit = EditPlayerPrompt::of(*this))
        edit->loadPlayer(playerID);
#else
    (void)playerID;
#endif
}

void DepthChartScreen::editPlayer()
{
#ifdef GD_EDIT_PLAYER_PROMPT
    if (auto* edit = EditPlayerPrompt::of(*this))
        edit->updatePlayer();
#endif
    closePrompts();
    redraw(false);
}

void DepthChartScreen::reorderWarn()
{
    openPrompt("ReorderWarn", std::string(reorderMessage));
}

void DepthChartScreen::reorderDepthChart()
{
    closePrompts();
    Team* own = team();
    if (!own)
        return;
    own->resetDepthChart(*gameManager, "ALL");
    gameManager->gameInfo->updateTouched(true);
    redraw(true);
}

void DepthChartScreen::reorderPosition()
{
    Team* own = team();
    RosterUI* roster = rosterUI();
    if (!own || !roster)
        return;
    own->resetDepthChart(*gameManager, roster->currentPosition());
    gameManager->gameInfo->updateTouched(true);
    redraw(true);
}

void DepthChartScreen::toggleRedshirt(const std::string& playerID)
{
    Team* own = team();
    if (!own)
        return;
    // A refused toggle (a redshirt already used) marks the game too.
    gameManager->gameInfo->updateTouched(true);
    if (Player* player = gameManager->playerManager->getPlayer(playerID))
        player->toggleRedshirt(*gameManager);
    own->softResetDepthChart(*gameManager);
    redraw(false);
}

} // namespace gd
