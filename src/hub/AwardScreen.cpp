/*
 * Connects the shared award card drawing to this screen's own card prompts, and derives the award
 * weeks from the calendar.
 */
#include "hub/AwardScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "hub/AwardCard.h"

namespace gd {

void AwardScreen::registerPrompts()
{
    cards.registerCards(*this);
}

void AwardScreen::updateCard(pf::Node& card, const Player& player, const std::string& type)
{
    if (!gameManager)
        return;
    AwardCardLinks links;
    // Both lambdas hold `this`, so the screen has to outlive the listeners that updateAwardCard
    // puts on the card's buttons.
    links.viewPlayer = [this](const std::string& uid) { cards.viewPlayerInfo(uid); };
    links.viewTeam = [this](const std::string& uid) { cards.viewTeamInfo(uid); };
    updateAwardCard(*gameManager, card, player, type, links);
}

int AwardScreen::week() const
{
    return gameManager && gameManager->gameInfo ? gameManager->gameInfo->week : 0;
}

bool AwardScreen::awardsGiven() const
{
    const int w = week();
    return (w >= 15 && w <= 17) || w == -5;
}

} // namespace gd
