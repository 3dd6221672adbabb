#pragma once
// The base of the statistics screens that put a team table in front of a conference
// filter and beside the team panel (team statistics, recruiting standings): the filter
// ("All", then the top-division conferences with the independents, by name), the teams
// given to the table, the table's row reports filling the panel, and "ViewTeamButton"
// back to the user's conference and team. The table is the screen's child
// "StatsContainer"; it draws, sorts and pages the rows itself and reports the first row
// of the shown page after every fill, sort and page change. Main thread.

#include "platform/Node.h"
#include "screens/TeamPanel.h"

#include <string>
#include <vector>

namespace gd {

class Team;

class TeamTableScreen : public TeamPanelScreen {
public:
    // The teams given to the table, by uid.
    std::vector<std::string> teams;
    // The filter's entries: "All", then the conferences.
    std::vector<std::string> conferences;
    // The conference shown, by abbreviation; "" for "All".
    std::string selectedConference;

    void fillInConferences();
    // Gives the table the teams of entry `index`: every top-division team for "All", the
    // conference's teams in stored order otherwise.
    void conferenceSelected(int index);
    // Back to the user's conference and the user's team in the panel.
    void viewTeam();

protected:
    using TeamPanelScreen::TeamPanelScreen;

    // Gives the table its teams.
    virtual void fillTable(const std::vector<Team*>& shown) = 0;
    // Sets the table's row callback to selectTeam.
    virtual void listenToTable() = 0;
    // Whether viewTeam runs the filter's choice even when the filter already shows the
    // user's conference (false: the table stays as it is then).
    virtual bool viewTeamRefills() const { return true; }

    void setupScreen() override;
    // The table gets the same teams again, from its first page.
    void redrawAfterEdit() override;

    std::vector<Team*> shownTeams() const;
};

// The base bound to its table type: the table on the child "StatsContainer" gets the teams
// through updateTeams and reports its rows to selectTeam.
template <class Table>
class TeamTableOf : public TeamTableScreen {
public:
    // The table, or nullptr.
    Table* statsContainer() const { return node().template findComponent<Table>("StatsContainer"); }

protected:
    using TeamTableScreen::TeamTableScreen;

    void fillTable(const std::vector<Team*>& shown) override
    {
        if (Table* table = statsContainer())
            table->updateTeams(shown);
    }
    void listenToTable() override
    {
        if (Table* table = statsContainer())
            table->addRowCallback([this](const std::string& uid) { selectTeam(uid); });
    }
};

} // namespace gd
