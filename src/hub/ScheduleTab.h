#pragma once
// The schedule panel ("LeagueInfo" > "Schedule"): a page view ("Matchups" > "Matchups")
// with one card per game of the user's team this season, weeks 1 to 16, opening on the
// game about to be played; a card opens the game card. "ScoresButton" and "BowlButton"
// open the scores and the bowl screens.
//
// The cards are copies of `gameCard`, parked under `offscreen` between redraws.

#include "hub/HubTab.h"
#include "platform/NodeRef.h"

#include <string>
#include <vector>

namespace gd {

class Matchup;

class ScheduleTab : public HubTab {
public:
    // The game-card template and the holder of unused cards (set in the layout).
    pf::NodeRef gameCard{pf::NodeRef::Kind::Hidden};
    pf::NodeRef offscreen{pf::NodeRef::Kind::Hidden};

    void refresh() override { updateSchedule(); }
    // Rebuilds the cards and turns the view to the current (or else next) week's game;
    // from week 14 on, with neither, to the last game; before that, with neither, the view
    // stays where it is.
    void updateSchedule();
    // Draws one card for `matchup` from the user's side.
    void drawGameCard(pf::Node& card, const Matchup& matchup);

    // The page the last updateSchedule chose (-1: the view was left where it was).
    int target() const { return target_; }

protected:
    void setupOnce() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("gameCard", gameCard);
        fields.add("offscreen", offscreen);
    }

private:
    int target_ = -1;
};

} // namespace gd
