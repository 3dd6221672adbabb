#pragma once
// The custom schedule editor (scene "CustomSchedule", layout
// assets/layouts/CustomSchedule.layout), offered in the preseason: the thirteen
// regular-season weeks of the user's team, one pooled row each under "Schedule" >
// "Viewport" > "Content", with its game or an open date. Conference games are locked;
// for any other week the user picks a new opponent or an open date from the
// "ChangeMatchup" prompt, and swaps home and away of an out-of-conference game. Every
// change goes through the matchup manager, which keeps both teams' schedules (and any
// displaced opponent's) whole and marks the game changed; the strength-of-schedule grade
// ("StrengthOfSchedule" > "Value") is worked out again after each one.
//
// Rows: copies of `scheduleRow` (pool "Offscreen" > "CustomSchedule") and, in the
// prompt's "Content" > "Teams" list, of `teamRow` (pool "Offscreen" > "ChangeMatchup").

#include "platform/NodeRef.h"
#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <array>
#include <string>

namespace pf {
class Node;
}

namespace gd {

class Matchup;
class Team;

class CustomSchedule : public Screen {
public:
    // The team and coach cards of the screen's layout, linked to one another.
    CardLinks cards;

    // The texts of the change results, as the player reads them.
    static constexpr std::string_view addError =
        "There was an error adding this matchup. Make sure you aren't trying to schedule more than 12 games";
    static constexpr std::string_view addSuccess = "Successfully scheduled a new matchup!";
    static constexpr std::string_view removeError = "There was an error adding this open date";
    static constexpr std::string_view removeSuccess = "Successfully scheduled an open date!";
    static constexpr std::string_view swapError = "There was an error swapping home/away for this game";
    // The background of an open week's row.
    static constexpr std::string_view openColor = "#2E2E2E";

    // The schedule row and the opponent row, and their pools.
    pf::NodeRef scheduleRow{pf::NodeRef::Kind::Hidden, "Offscreen/ScheduleRow"};
    pf::NodeRef teamRow{pf::NodeRef::Kind::Hidden, "Offscreen/TeamRow"};
    pf::NodeRef schedulePool{pf::NodeRef::Kind::Hidden, "Offscreen/CustomSchedule"};
    pf::NodeRef teamPool{pf::NodeRef::Kind::Hidden, "Offscreen/ChangeMatchup"};

    CustomSchedule() { helpKey = "Custom"; }

    // Redraws the thirteen rows from the user team's games of this season.
    void updateSchedule();
    // A row with a game: its opponent, the home or away mark, the lock of a conference
    // game, the rivalry marks and the row's buttons.
    void updateRow(pf::Node& row, const Matchup& matchup, int week);
    // A row of an open week.
    void updateRowOpen(pf::Node& row, int week);
    // Opens "ChangeMatchup" with the choices for `week`: an open date, then every team the
    // matchup manager allows.
    void changeMatchupUI(int week);
    // The changes, each reported through "Error" or "Success" (a swap only on failure).
    void addMatchup(const std::string& opponentID, int week);
    void removeMatchup(int week);
    void swapHomeAway(int week);
    // Shows the grade of the user team's schedule in its grade colour.
    void updateSOS();

    // The mean strength of the team's games this season (0 without a game).
    int getStrengthOfSchedule(const Team& team) const;
    // What a game against `opponent` is worth, `home` when he plays at home.
    int getStrength(const Team& opponent, bool home) const;

    // The first ranks of the five strength bands in a league of `leagueSize` teams.
    static std::array<int, 5> bandStarts(int leagueSize);
    // The worth of a game against an opponent of that poll rank, `opponentHome` when the
    // game is at his place, in a league of `leagueSize` teams; 60 for a rank below 1.
    static int strength(int nationalRank, bool opponentHome, int leagueSize);

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("scheduleRow", scheduleRow);
        fields.add("teamRow", teamRow);
        fields.add("schedulePool", schedulePool);
        fields.add("teamPool", teamPool);
    }

private:
    Team* userTeam() const;
    int season() const;
    // The opponent row of the prompt for `team` (nullptr: the open date).
    void updateTeamRow(pf::Node& row, const Team* team, int week);
};

} // namespace gd
