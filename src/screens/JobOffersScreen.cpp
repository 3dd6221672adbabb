/*
 * Lists the job offers and takes the user through accepting one. A row's accept button calls
 * openOffer, which remembers the offer and asks; the prompt's accept calls acceptOffer, which
 * checks the remembered offer against the current list before hiring. selectedOffer is the only
 * state passed between the two steps, and acceptOffer clears it on every path.
 */
#include "screens/JobOffersScreen.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/TeamBadge.h"

#include <algorithm>

namespace gd {

void JobOffersScreen::registerPrompts()
{
    registerCards();
    // Declining only closes the prompt. selectedOffer stays set until the next openOffer
    // overwrites it.
    addPrompt("Offer", [this] { acceptOffer(); }, [this] { closePrompts(); });
    addPrompt("Fail", [this] { closePrompts(); });
    addPrompt("Success", [this] { closePrompts(); });
}

void JobOffersScreen::updateUI()
{
    std::vector<std::pair<OffseasonManager::JobOffer, const Team*>> rows;
    if (gameManager && gameManager->offseasonManager && gameManager->teamManager)
        for (const auto& offer : gameManager->offseasonManager->jobOffers)
            // The offer of a team gone since has no row.
            if (const Team* team = gameManager->teamManager->getTeamByID(offer.team))
                rows.emplace_back(offer, team);
    const std::string userTeam = userTeamID();
    PooledList list{node().find("Offers"), offerCard.resolve(node()), node().find("Offscreen/OfferCard")};
    list.fill(*this, static_cast<int>(rows.size()), [&](pf::Node& row, int i) {
        const auto& [offer, team] = rows[static_cast<std::size_t>(i)];
        // An offer from the team the user already coaches is worded as an extension.
        setTextAt(row, "Label", team->uid == userTeam ? "Contract Extension:" : "Contract Length:");
        setTextAt(row, "Length", formatInt(offer.length) + " Years");
        setTextAt(row, "Name", team->getFullName());
        if (pf::Node* badge = row.find("Team/Thumbnail"))
            drawTeamBadge(*badge, *team);
        bindRowButton(row, "TeamInfoButton", [this, uid = team->uid] { cards.viewTeamInfo(uid); });
        // The offer is captured by value, because rows is local and gone by the time the button is
        // tapped.
        bindRowButton(row, "AcceptButton", [this, offer = offer] { openOffer(offer); });
    });
}

void JobOffersScreen::openOffer(const OffseasonManager::JobOffer& offer)
{
    const Team* team = gameManager && gameManager->teamManager ? gameManager->teamManager->getTeamByID(offer.team) : nullptr;
    if (!team)
        return;
    // Stored only once the team is known to exist, so a stale row neither replaces the selection
    // nor opens a prompt.
    selectedOffer = offer;
    openPrompt("Offer", "Are you sure you want to accept a head coaching offer from " + team->getFullName() + " for " +
                            formatInt(offer.length) + " years?");
}

void JobOffersScreen::acceptOffer()
{
    // The team is looked up again, since it may have gone while the prompt was open.
    Team* team = selectedOffer && gameManager && gameManager->teamManager
                     ? gameManager->teamManager->getTeamByID(selectedOffer->team)
                     : nullptr;
    OffseasonManager* offseason = gameManager ? gameManager->offseasonManager : nullptr;
    if (!team || !offseason) {
        selectedOffer.reset();
        closePrompts(); // the team is gone: nothing to accept
        return;
    }
    // The offer must still stand as it was shown, its team and its length; else refused.
    const bool standing =
        std::any_of(offseason->jobOffers.begin(), offseason->jobOffers.end(), [&](const OffseasonManager::JobOffer& o) {
            // Both fields must match: if 4 years were shown and the list now says 3, the offer is
            // refused.
            return o.team == selectedOffer->team && o.length == selectedOffer->length;
        });
    // Cleared only after the search above, which still reads it.
    selectedOffer.reset();
    // acceptOffer is not tried for an offer that no longer stands, and its own refusal leads to
    // the same "Fail" prompt. The list is redrawn only on success.
    if (standing && offseason->acceptOffer(*team)) {
        updateUI();
        openPrompt("Success", "");
    } else {
        openPrompt("Fail", "");
    }
}

} // namespace gd
