#pragma once
// The yearly awards (scene "YearlyAwardScreen", layout
// assets/layouts/YearlyAwardScreen.layout): the winners of one award of the season, one
// pooled award card each in "Winners" > "Scroll View" > "Viewport" > "Content", once the
// season's awards are given (weeks 15 to 17 and -5). The filters "Filter" >
// "TypeDropdown" (league or conference awards), "Filter" > "ConferenceDropdown" (shown
// for conference awards only, the league conferences in their registry order) and
// "Filter" > "AwardDropdown" (the award names of that type, AwardManager's tables)
// redraw it when their entry changes.
//
// The rows are copies of the template `awardRow` (a card built from AwardCard.layout);
// rows not shown wait in the pool "Offscreen" > "AwardRow".

#include "hub/AwardScreen.h"
#include "platform/NodeRef.h"

#include <string>
#include <vector>

namespace gd {

class YearlyAwardsScreen : public AwardScreen {
public:
    // The row template and the pool of rows not shown.
    pf::NodeRef awardRow{pf::NodeRef::Kind::Hidden, "Offscreen/AwardCard"};
    pf::NodeRef offscreen{pf::NodeRef::Kind::Hidden, "Offscreen/AwardRow"};

    // The conference filter's entries.
    std::vector<std::string> conferences;
    // 0 league awards, 1 conference awards.
    int type = 0;
    // Index into the award names of `type`.
    int awardType = 0;
    // The chosen conference's abbreviation.
    std::string conference;

    // Fills the conference filter; `conference` becomes its first entry.
    void fillInConferences();
    // Fills the type filter: "League", "Conference".
    void fillInTypes();
    // The award filter's entries for `type`; the award and conference filters back on
    // their first entries.
    void updateAwardDropdown();
    // Draws the rows of the chosen award.
    void updateUI();
    // The filters' change handlers; each acts only on a new choice.
    void typeChanged(int index);
    void awardChanged(int index);
    void conferenceChanged(int index);

protected:
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("awardRow", awardRow);
        fields.add("offscreen", offscreen);
    }
};

} // namespace gd
