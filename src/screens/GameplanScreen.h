#pragma once
// The game plan screen (scene "GameplanScreen", layout assets/layouts/GameplanScreen.layout):
// the user's team's offensive and defensive playbooks, what they field and how often they
// pass, and against this week's opponent one offensive and one defensive group to boost.
// Every choice is written into the team at once and none marks the game as changed;
// opening the screen stores only the values it shows.
//
// The layout groups the playbook controls in two panels (offensePanel, defensePanel below)
// beside the opponent panel "Opponent"; a week without a game for the user (the preseason, his open week, a
// game whose opponent is gone) shows "NotFound" instead of "Opponent". Main thread.

#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <array>
#include <string>
#include <string_view>

namespace gd {

class Team;

class GameplanScreen : public Screen {
public:
    // The boost entries: offence QB..OL (offBoost 0..4), defence DL..S (defBoost 0..3).
    static constexpr std::array<std::string_view, 5> offenseBoosts = {"QB", "HB", "WR", "TE", "OL"};
    static constexpr std::array<std::string_view, 4> defenseBoosts = {"DL", "LB", "CB", "S"};
    // The panels holding the playbook dropdowns and their values.
    static constexpr std::string_view offensePanel = "OffensePanel";
    static constexpr std::string_view defensePanel = "DefensePanel";

    GameplanScreen() { helpKey = "Gameplan"; }

    void viewTeamInfo(const std::string& teamID) { cards_.viewTeamInfo(teamID); }
    void viewCoachInfo(const std::string& coachID) { cards_.viewCoachInfo(coachID); }
    // The playbook dropdowns: their entries, one listener each.
    void initializeUI();
    // The boost dropdowns' entries and listeners, then this week's opponent.
    void updateOpponentUI();
    // The values of the team's offensive and defensive playbooks.
    void updateOffUI();
    void updateDefUI();

protected:
    void registerPrompts() override;
    void setupScreen() override;

private:
    Team* team() const;
    // The opponent of the user's game this week, or nullptr for none.
    Team* opponent() const;

    CardLinks cards_;
};

} // namespace gd
