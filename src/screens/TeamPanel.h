#pragma once
// What the league and statistics screens share: the team panel "TeamInfo" beside their
// lists, the row colours of their own lists, and the team edit of the screens that edit
// teams.
//
// The team panel (a child "TeamInfo" of the screen; assets/layouts/TeamPanel.layout):
//   "Logo" > "Background" (the badge, in the primary colour) and "Logo" > "Abbreviation"
//   (the first character of the name, upper case); "Name", "Nickname", "Rank" (the
//   screen's own rank text: nationalRankText, standingsRankText, a class rank); "Record"
//   "9-3 (6-2)"; "Stats" > "Stat0".."Stat3" > "Stat" the overall and the unit overalls
//   and "Stat4" > "Stat" the prestige letter, each in its grade colour; an optional
//   "Avatar" (the coach's portrait, on the recruiting standings); the buttons
//   "InfoButton", "TeamInfoButton", "CoachInfoButton" and "EditButton", each optional.
//
// Main thread.

#include "platform/Color.h"
#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <functional>
#include <string>

namespace pf {
class Node;
class Themes;
} // namespace pf

namespace gd {

class GameManager;
class Helper;
class Team;

// "#" and the national rank: "#14".
std::string nationalRankText(const Team& team);
// "#" conference rank " (#" national rank ")": "#2 (#14)".
std::string standingsRankText(const Team& team);

// Fills the team panel from `team`, with `rank` as its "Rank".
void drawTeamPanel(pf::Node& panel, const Team& team, const std::string& rank);

// The coach's portrait in the panel's "Avatar", in the team's colours; hidden when the
// team has no coach (a vacant post or a uid naming none).
void drawCoachPortrait(GameManager& gm, pf::Node& panel, const Team& team);

// The panel's buttons: "InfoButton" and "TeamInfoButton" run `showTeam`,
// "CoachInfoButton" `showCoach`, "EditButton" `edit`; each drops its earlier listeners
// first, and an empty action leaves its button without one.
void bindTeamPanel(pf::Node& panel, const std::function<void()>& showTeam, const std::function<void()>& showCoach,
                   const std::function<void()>& edit);

// The background colours of a screen's list rows: even and odd rows (from 0) and the
// user's row, as configured until loadTheme reads the theme's labels "Row1", "Row2" and
// "RowHighlight" (a label the theme lacks keeps its colour).
struct RowColors {
    pf::Color row1{255, 255, 255, 255};
    pf::Color row2{229, 231, 235, 255};
    pf::Color highlight{253, 230, 138, 255};

    void loadTheme(const pf::Themes& themes);
    // The colour of row `index`; the highlight for the user's row.
    const pf::Color& forRow(int index, bool usersRow) const { return usersRow ? highlight : index % 2 == 0 ? row1 : row2; }
};

// The team edit ("EditTeam", EditTeamPrompt): opens the prompt on `team` (nullptr: the
// prompt closes again).
void openTeamEdit(Helper& screen, const Team* team);
// The accept action's first half: writes the prompt back to its team (a refused name
// writes nothing) and closes the prompts. Returns the edited team's uid ("" without a
// prompt), which the screen redraws and selects again. The game is not marked changed.
std::string applyTeamEdit(Helper& screen);

// The base of the screens with a team panel (rankings, standings, team statistics,
// recruiting standings): the card links with the selected team standing in for an empty
// uid, the selection kept as a uid, the panel's buttons and, with `editsTeams`, the team
// edit. It registers "TeamInfo" and "CoachInfo" (the cards its layout includes), then
// "EditTeam" (accept: editTeam).
class TeamPanelScreen : public Screen {
public:
    // The team in the panel, by uid; "" until the first selection.
    std::string selectedTeam;
    CardLinks cards;

    // Fills the panel; an unknown uid changes nothing, the selection included.
    void selectTeam(const std::string& teamID);
    void openEdit();
    // The edit's accept: writes it, closes the prompts, redrawAfterEdit(), then selects the
    // edited team again.
    void editTeam();
    // The selected team, or nullptr.
    Team* selected() const;

protected:
    explicit TeamPanelScreen(bool editsTeams) : editsTeams_(editsTeams) {}

    // The panel's "Rank": the national rank unless the screen shows another.
    virtual std::string panelRank(const Team& team) const { return nationalRankText(team); }
    // What the panel draws beyond the shared part (the coach portrait).
    virtual void drawPanelExtras(const Team& team) { (void)team; }
    // The list's redraw after an edit.
    virtual void redrawAfterEdit() {}
    // Binds the panel's buttons; call once in setupScreen.
    void bindPanel();

    void registerPrompts() override;

private:
    bool editsTeams_;
};

} // namespace gd
