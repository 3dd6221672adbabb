#pragma once
// The player statistics (scene "PlayerStats", layout assets/layouts/PlayerStats.layout):
// the player statistics table (StatsContainer) on its type "Season" for one team's roster,
// the rosters of one conference or every registered player, chosen with the conference and
// team filter (TeamFilter::statistics()), and the player panel "RosterCard" of the tapped
// row (or of the first row of the page after every fill, sort and page change) with his
// player card. A choice that finds no player with statistics hides the panel and shows
// "NotFound". Outside the user's own team the user's players are highlighted. A visit
// starts on the user's conference and team. Main thread.

#include "prompts/CardLinks.h"
#include "screens/TeamFilter.h"
#include "widgets/Screen.h"

#include <string>

namespace gd {

class StatsContainer;

class PlayerStatsScreen : public Screen {
public:
    // The player in the panel, by uid.
    std::string selectedPlayer;
    // The team listed, by uid; "" for the "All" team entry.
    std::string selectedTeam;
    // The conference whose teams are listed; "" for the whole league.
    std::string selectedConference;
    TeamFilter filter;
    CardLinks cards;

    void initUI();
    // Lists the team's roster; "" the rosters of the chosen conference or every player.
    void selectTeam(const std::string& teamID);
    void viewTeam();
    // The table's found callback: the panel when it has rows, "NotFound" otherwise.
    void found(bool statsFound);
    // The table's row callback: fills the panel; an unknown uid hides it.
    void updatePlayer(const std::string& playerID);
    void showInfo();

    // The table on the child "StatsContainer", or nullptr.
    StatsContainer* statsContainer() const;

protected:
    void registerPrompts() override;
    void setupScreen() override;
};

} // namespace gd
