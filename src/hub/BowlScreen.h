#pragma once
// The bowl screen (scene "BowlScreen", layout assets/layouts/BowlScreen.layout): the
// season's bowl games by rank, the national championship and the two playoff semifinals
// first, each row with its two teams, opening the game card and the two team cards.
// Before week 15 the pairings are the weekly projection, marked "Projected" (weeks 0 to
// 14); in the offseason steps last season's bowls stay until the new season resets them.
// The rows are fresh copies of the template `bowlRow` under "Bowls" > "Scroll View" >
// "Viewport" > "Content", made once when the screen starts.

#include "platform/NodeRef.h"
#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

namespace gd {

class Bowl;

class BowlScreen : public Screen {
public:
    // The game, team and coach cards of the screen's layout, linked to one another.
    CardLinks cards;

    // The row template.
    pf::NodeRef bowlRow{pf::NodeRef::Kind::Hidden, "Offscreen/BowlRow"};

    // Rebuilds the list: every bowl holding a game, by rank.
    void updateBowls();
    // Destroys every row.
    void clearBowls();
    // Adds the row of `bowl`; false, adding nothing, when its game or one of the game's
    // teams is gone.
    bool createBowl(const Bowl& bowl);

protected:
    void registerPrompts() override;
    void setupScreen() override { updateBowls(); }
    void declareFields(pf::FieldList& fields) override { fields.add("bowlRow", bowlRow); }
};

} // namespace gd
