#pragma once
// The MVP race (scene "MVPWatchScreen", layout assets/layouts/MVPWatchScreen.layout): the
// season's leading candidates, best first, one award card each in the five cards of
// "Winners" > "Scroll View" > "Viewport" > "Content"; "Projected" marks the race while it
// runs (weeks 5 to 14), "Winner" the season's MVP once named (weeks 15 to 17 and -5).
// Before week 5 and in the offseason steps after the first, "NotFound" stands alone.
// Drawn once when it starts; nothing changes the race while it is open.

#include "hub/AwardScreen.h"

namespace gd {

class MVPWatchScreen : public AwardScreen {
public:
    // The cards that "Content" holds.
    static constexpr int cardCount = 5;

    // Draws the race for the current week.
    void updateUI();

protected:
    void setupScreen() override { updateUI(); }
};

} // namespace gd
