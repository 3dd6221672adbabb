/*
 * Connects the depth chart list to the charts stored on the user's team. A drop runs
 * depthChartChanged, which reads the new order from the row nodes through shownOrder, writes it to
 * the team, settles the chart and redraws. The rebuild buttons go the other way: the team resets
 * its charts and the roster is shown anew. Each path marks the game as touched, and each gives up
 * quietly when there is no team.
 */
#include "screens/DepthChartScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/ReorderList.h"
#include "widgets/RosterUI.h"

namespace gd {
namespace {

constexpr std::string_view listPath = "Depth Chart";
constexpr std::string_view placeholderRow = "Fake";

} // namespace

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
    registerEdit();
}

void DepthChartScreen::setupScreen()
{
    showRoster(team());
    if (auto* reorder = node().findComponent<pf::ReorderList>(listPath)) {
        // Earlier listeners are dropped first, so one drop runs depthChartChanged once even if the
        // setup runs again on the same list.
        reorder->onDrop().removeAll();
        reorder->onDrop().add([this](const pf::ReorderDrop&) { depthChartChanged(); });
    }
    if (auto* button = node().findComponent<pf::Button>("ReorderButton"))
        button->addListener([this] { reorderWarn(); });
    if (auto* button = node().findComponent<pf::Button>("ReorderPosButton"))
        button->addListener([this] { reorderPosition(); });
    setUpBreakdownButton(); // the user's team
}

std::vector<std::string> DepthChartScreen::shownOrder() const
{
    std::vector<std::string> order;
    const pf::Node* content = node().find(std::string(listPath) + "/Content");
    if (!content)
        return order;
    for (int i = 0; i < content->childCount(); ++i) {
        // The order of the child nodes is the order of the chart, and each row node is named by
        // its player's uid. Hidden spares and the placeholder would otherwise enter the chart as
        // players.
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
    // With a chart of A, B, C, dropping B back between A and C reads as A, B, C again and stops
    // here, before the game is marked. Dropping C on top reads C, A, B and goes on.
    if (order == *chart)
        return; // dropped back on its own place
    gameManager->gameInfo->updateTouched(true);
    own->updateDepthChart(code, order);
    // Settling follows the write because it may move players again, for instance a redshirt
    // dropped among those who play. The redraw comes last so that the rows show the settled order,
    // not the dropped one.
    own->softResetDepthChart(*gameManager);
    redrawKeepingScroll();
}

void DepthChartScreen::reorderWarn()
{
    openPrompt("ReorderWarn", std::string(reorderMessage));
}

void DepthChartScreen::reorderDepthChart()
{
    // Closed before the team check, so the warning goes away even when there is nothing to
    // rebuild.
    closePrompts();
    Team* own = team();
    if (!own)
        return;
    own->resetDepthChart(*gameManager, "ALL");
    gameManager->gameInfo->updateTouched(true);
    showRoster(nullptr);
}

void DepthChartScreen::reorderPosition()
{
    Team* own = team();
    RosterUI* roster = rosterUI();
    if (!own || !roster)
        return;
    // Only the chart on display is rebuilt, by its position code, where the full rebuild passes
    // "ALL". This path asks for no confirmation.
    own->resetDepthChart(*gameManager, roster->currentPosition());
    gameManager->gameInfo->updateTouched(true);
    showRoster(nullptr);
}

} // namespace gd
