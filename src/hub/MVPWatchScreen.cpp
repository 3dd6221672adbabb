/*
 * Draws the race in one pass: the week picks the marks to show, then the award manager's
 * candidates fill the cards through updateCard.
 */
#include "hub/MVPWatchScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Award.h"
#include "league/Player.h"
#include "platform/Node.h"

#include <vector>

namespace gd {
namespace {

void show(pf::Node& screen, std::string_view path, bool active)
{
    if (pf::Node* n = screen.find(path))
        n->setActive(active);
}

} // namespace

void MVPWatchScreen::updateUI()
{
    const int w = week();
    // The race is first scored after week 4's games; weeks -4 to -1 belong to no race.
    const bool race = !(w >= -4 && w <= 4);
    // Weeks outside -4 to 4 have a race: week -5 and week 5 both pass, while week 0 shows
    // "NotFound".
    show(node(), "NotFound", !race);
    show(node(), "Winners", race);
    show(node(), "Projected", race && w >= 5 && w <= 14);
    show(node(), "Winner", race && awardsGiven());
    if (!race || !gameManager || !gameManager->awardManager)
        return;

    const std::vector<Player*> candidates = gameManager->awardManager->getMVPCandidates();
    const int count = static_cast<int>(candidates.size());
    // One candidate alone is titled the season's winner; other counts use the Top 5 text.
    const std::string type = count == 1 ? formatInt(gameManager->gameInfo->season) + " MVP Winner"
                                        : std::string("Top 5 MVP Candidate");
    pf::Node* content = node().find("Winners/Scroll View/Viewport/Content");
    if (!content)
        return;
    // With three candidates, cards 0 to 2 are filled and 3 and 4 hidden; the childCount bound
    // covers a layout with fewer cards.
    for (int i = 0; i < cardCount && i < content->childCount(); ++i) {
        pf::Node& card = *content->childAt(i);
        card.setActive(i < count);
        if (i < count)
            updateCard(card, *candidates[static_cast<std::size_t>(i)], type);
    }
}

} // namespace gd
