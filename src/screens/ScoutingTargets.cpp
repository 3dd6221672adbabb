// The scouting screen's Targets tab: the user's target board on prospect cards, in his
// order, which he changes by dragging the cards.

#include "screens/ScoutingScreen.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "platform/Node.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "widgets/NotFound.h"

namespace gd {
namespace {

// New cards on the board sit a little inside the tab.
constexpr pf::Vec3 boardCardScale{0.91f, 0.9f, 1};

} // namespace

void ScoutingScreen::updateTargets(bool resetScroll)
{
    targets_.clear();
    if (const TeamRecruiting* recruiting = board())
        targets_ = recruiting->targetBoard;
    updateTargetUI(resetScroll);
}

void ScoutingScreen::updateTargetUI(bool resetScroll)
{
    pf::Node* tab = at("Tabs/Targets");
    pf::Node* content = at("Tabs/Targets/Scroll View/Viewport/Content");
    pf::Node* rowTemplate = targetCard.resolve(node());
    pf::Node* pool = at("Offscreen/TargetCard");
    if (!tab || !content || !rowTemplate || !pool)
        return;
    for (int i = 0; i < content->childCount(); ++i)
        content->childAt(i)->setName("TargetCard");
    setupRows(*content, *rowTemplate, boardCardScale, *pool, static_cast<int>(targets_.size()), true);
    for (int i = 0; i < content->childCount() && i < static_cast<int>(targets_.size()); ++i) {
        pf::Node& card = *content->childAt(i);
        const std::string& uid = targets_[static_cast<std::size_t>(i)];
        const Recruit* recruit = gameManager->recruitingManager->getPlayer(uid);
        // A prospect who is gone keeps a hidden card, left out of the next reorder.
        if (!recruit || !gameManager->playerManager->allPlayers.contains(uid)) {
            card.setActive(false);
            continue;
        }
        updatePlayerCard(card, *recruit);
        card.setName(uid);
        card.setActive(true);
    }
    updateNotFound(*tab, !targets_.empty());
    if (resetScroll)
        resetScrollAt("Tabs/Targets/Scroll View");
}

void ScoutingScreen::targetBoardChanged()
{
    TeamRecruiting* recruiting = board();
    pf::Node* content = at("Tabs/Targets/Scroll View/Viewport/Content");
    if (!recruiting || !content)
        return;
    std::vector<std::string> order;
    for (int i = 0; i < content->childCount(); ++i) {
        const pf::Node& card = *content->childAt(i);
        if (card.name() != "Fake" && card.activeSelf())
            order.push_back(card.name());
    }
    if (order == recruiting->targetBoard)
        return;
    const std::size_t before = recruiting->targetBoard.size();
    recruiting->updateTargetBoard(order);
    // The view follows the board at once, so the next redraw shows the new order and the
    // next drag starts from it.
    targets_ = recruiting->targetBoard;
    if (targets_.size() != before)
        updateFooterUI();
}

} // namespace gd
