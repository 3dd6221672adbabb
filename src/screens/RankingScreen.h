#pragma once
// The national ranking (scene "RankingsScreen", layout assets/layouts/RankingsScreen.layout):
// the top-division teams, the top 25 or one conference as a sortable list, beside the
// team panel of the selected team with its team card and the team edit.
//
// Each visit starts on "All", sorted by rank, with the first team selected. A filter change
// sorts by rank again; the column buttons under "Sort" toggle their key (TeamOrder.h). Rows
// under "Rankings" > "Scroll View" > "Viewport" > "Content" are pooled from "Offscreen" >
// "RankingRow" and copied from `rankingRow` at scale 0.95. Nothing here marks the game
// changed, edits included. Main thread.

#include "platform/NodeRef.h"
#include "screens/TeamOrder.h"
#include "screens/TeamPanel.h"

#include <string>
#include <vector>

namespace gd {

class Team;

class RankingScreen : public TeamPanelScreen {
public:
    RankingScreen() : TeamPanelScreen(true) {}

    // The row template.
    pf::NodeRef rankingRow{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/RankingRow"};
    RowColors rowColors;
    SortToggle toggle;
    // The teams shown, by uid, in display order.
    std::vector<std::string> teams;
    // The filter's entries: "All", "Top 25", then the conferences.
    std::vector<std::string> conferences;

    // Lists "All", "Top 25" or a conference's teams, by rank, and selects the first.
    void selectConference(const std::string& name);
    // The column buttons' toggle.
    void sortBy(const std::string& key);
    void sortBy(const std::string& key, bool ascending);
    // Draws one row per team of `teams`.
    void updateTeamUI();

protected:
    void setupScreen() override;
    // An edit redraws the rows in their order: a renamed team keeps its place.
    void redrawAfterEdit() override { updateTeamUI(); }
    void declareFields(pf::FieldList& fields) override { fields.add("rankingRow", rankingRow); }

private:
    std::vector<Team*> shownTeams() const;
};

} // namespace gd
