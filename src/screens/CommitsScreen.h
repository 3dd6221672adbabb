#pragma once
// The commits screen (scene "CommitsScreen", layout assets/layouts/CommitsScreen.layout):
// for one top-division team the prospects who committed to it and the targets of its
// board who committed elsewhere, this week's decisions first, then its own before the
// lost, then stars and names. Each row opens the prospect's card or the card of the team
// he chose; the team link of a prospect's card (a prospect has no team) opens the team of
// the prospect whose card it is. The conference and team filter picks the team; it opens
// on the user's. Read only: nothing here changes recruiting or marks the game.
//
// Rows: copies of `commitCard` in "Commits" > "Scroll View" > "Viewport" > "Content",
// spares in "Offscreen" > "CommitCard". Main thread.

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"

#include <string>
#include <vector>

namespace gd {

class Recruit;
class Team;

class CommitsScreen : public OffseasonScreen {
public:
    pf::NodeRef commitCard{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/CommitCard"};

    // The uid of the team chosen by the prospect whose card opened last (or, before any
    // card, of the row filled last); "" before either.
    const std::string& playerTeam() const { return playerTeam_; }
    // Opens the prospect's card; his chosen team becomes the one its team link opens.
    void showPlayerInfo(const std::string& playerID);

    // The team's commits and lost targets, each once, in list order. Prospects whose
    // player or chosen team is gone are left out.
    static std::vector<const Recruit*> prospects(GameManager& gm, const Team& team);

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override { fields.add("commitCard", commitCard); }
    // Draws the shown team's prospects (selectTeam, viewTeam and the filter).
    void updateList() override;

private:
    void drawRow(pf::Node& row, const Recruit& recruit);

    std::string playerTeam_;
};

} // namespace gd
