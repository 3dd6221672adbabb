#pragma once
// The head-coaching offers to the user's coach (scene "JobOffersScreen", layout
// assets/layouts/JobOffersScreen.layout), week 17: his own team's extension first, then
// the posts of other teams, one pooled "OfferCard" each under "Offers". "AcceptButton"
// asks ("Offer"); accepting hires him there (OffseasonManager::acceptOffer), which makes
// that team the user's and ends every offer. Accepting does not mark the game changed.
//
// The row template `offerCard` is set on the scene object; spare rows wait in
// "Offscreen" > "OfferCard".

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"
#include "season/OffseasonManager.h"

#include <optional>

namespace gd {

class JobOffersScreen : public OffseasonScreen {
public:
    pf::NodeRef offerCard{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/OfferCard"};
    // The offer of the open "Offer" prompt (team uid and length); none at the start.
    std::optional<OffseasonManager::JobOffer> selectedOffer;

    // Redraws the offers.
    void updateUI();
    // Remembers the offer and asks for confirmation.
    void openOffer(const OffseasonManager::JobOffer& offer);
    // The accept of "Offer".
    void acceptOffer();

protected:
    void registerPrompts() override;
    void setupScreen() override { updateUI(); }
    void updateList() override { updateUI(); }
    void declareFields(pf::FieldList& fields) override { fields.add("offerCard", offerCard); }
};

} // namespace gd
