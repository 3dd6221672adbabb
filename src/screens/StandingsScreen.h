#pragma once
// One conference's standings (scene "StandingsScreen", layout
// assets/layouts/StandingsScreen.layout): a header row per division with the division's
// name and the sort buttons, then the division's teams, beside the team panel with the
// team card and the team edit. The filter offers the conferences that play conference
// games; a visit opens on the user's conference (the first one for an independent),
// sorted by conference record, with the first team of division 0 selected. A sort applies
// to both divisions, each sorted by itself (TeamOrder.h). Headers and rows are pooled
// from "Offscreen" > "StandingsHeader" and "StandingsRow", so the templates bear those
// names. Nothing here marks the game changed, edits included. Main thread.

#include "platform/NodeRef.h"
#include "screens/TeamOrder.h"
#include "screens/TeamPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace pf {
class Button;
}

namespace gd {

class Team;

class StandingsScreen : public TeamPanelScreen {
public:
    StandingsScreen() : TeamPanelScreen(true) {}

    pf::NodeRef standingsRow{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/StandingsRow"};
    pf::NodeRef headerRow{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/StandingsHeader"};
    RowColors rowColors;
    SortToggle toggle;
    // The teams of division 0 and division 1, by uid, in display order.
    std::vector<std::string> teamsA;
    std::vector<std::string> teamsB;
    // The filter's entries.
    std::vector<std::string> conferences;
    // The conference shown, by abbreviation.
    std::string selectedConference;

    void initConferences();
    void initButtons();
    // Loads both divisions, sorts by conference record and selects division 0's first team.
    void selectConference(const std::string& name);
    void sortBy(const std::string& key);
    void sortBy(const std::string& key, bool ascending);
    // Sorts one division's teams by the key's comparer, reversed unless ascending.
    void sort(const std::string& key, bool ascending, std::vector<std::string>& list) const;
    // Draws both divisions: a header, then the team rows.
    void updateTeamUI();
    void setupHeader(pf::Node& header, const std::string& divisionName);
    static void addListener(pf::Button& button, std::function<void()> callback);

protected:
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("standingsRow", standingsRow);
        fields.add("headerRow", headerRow);
    }
    std::string panelRank(const Team& team) const override { return standingsRankText(team); }
    void redrawAfterEdit() override { updateTeamUI(); }

private:
    void drawDivision(pf::Node& content, pf::Node& offscreen, int division, const std::vector<std::string>& list);
};

} // namespace gd
