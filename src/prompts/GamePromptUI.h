#pragma once
// The game card, the prompt "GameInfo": one game, played or not. Its header shows both
// teams (badges in their colours, records, the head coaches' portraits, a rivalry mark and,
// for a championship or bowl, the game's title) with links to the team and coach cards;
// three tabs follow: "Preview" (both teams' season statistics per game with their league
// ranks), "Boxscore" (the scoreboard row) and "Stats" (either team's players in the
// statistics table, for a game of the week just played).
//
// The component sits on the panel "GameInfoPrompt" (assets/layouts/GameInfoPrompt.layout).
// A screen registers and links it with CardLinks (prompts/CardLinks.h) and shows a game
// with CardLinks::viewGameInfo, which opens the prompt and calls openPrompt below.
//
// Layout contract, below the panel:
//   "Header" > "Rivalry", "BowlGame" (> "Name"), "AwayRecord", "HomeRecord",
//     "Away" / "Home" > "Thumbnail" (> "Name"), "AwayCoach", "HomeCoach" (portraits),
//     "AwayCoachButton", "HomeCoachButton", "AwayTeamButton", "HomeTeamButton"
//   "Content" > "Bar" > "Preview", "Boxscore", "Stats", "Selected" (tab bar)
//   "Content" > "Tabs" > "Preview" > "Away" / "Home" > line > "Stat" (TeamStatLines.h)
//   "Content" > "Tabs" > "Boxscore" > "ScoreRow" (Boxscore.h)
//   "Content" > "Tabs" > "Stats" > "StatsContainer", "TeamDropdown", "NotFound"
// Main thread.

#include "prompts/CoachPortrait.h"
#include "prompts/InfoCard.h"
#include "widgets/TabBar.h"

#include <functional>
#include <string>

namespace gd {

class Matchup;
class Team;

class GamePromptUI : public InfoCard {
public:
    // The tabs in bar order.
    static constexpr const char* tabNames[] = {"Preview", "Boxscore", "Stats"};

    // The game shown and its teams, kept by uid and looked up when read; "" before the
    // first load.
    std::string matchupID;
    std::string awayTeamID;
    std::string homeTeamID;
    // Which team the "Stats" tab lists: 0 away, 1 home; -1 when made and again at each load.
    int currentTeam = -1;
    // Called with a team uid by the team links and the scoreboard row's team buttons.
    std::function<void(const std::string&)> teamCallback;
    // Called with a coach uid by the coach links (not for a vacant post).
    std::function<void(const std::string&)> coachCallback;

    // Loads the game and opens the tab that fits it: "Boxscore" once either team has
    // scored, else "Preview". An unknown uid closes every prompt (see updateUI).
    void openPrompt(const std::string& matchupUid);
    // Loads the game into every tab, keeping the tab that is open. An unknown uid closes
    // every prompt of the screen that registered the card and leaves the card as it was.
    void updateUI(const std::string& matchupUid);
    // Shows the tab `name` and slides the marker under its button.
    void switchTab(const std::string& name);
    // The "Stats" tab's team: 0 away, any other index home. Choosing the team already
    // listed does nothing. The table fills only for a game of the week just played (its
    // week + 1 is the current week); otherwise "NotFound" shows instead.
    void teamChanged(int index);
    void addTeamCallback(std::function<void(const std::string&)> callback) { teamCallback = std::move(callback); }
    void addCoachCallback(std::function<void(const std::string&)> callback) { coachCallback = std::move(callback); }
    // The header's links, 0 away or 1 home: the team callback with that team's uid, the
    // coach callback with its coach uid. Any other index, no callback or no game: nothing.
    void teamClick(int side);
    void coachClick(int side);

    // The game shown, or nullptr (before the first load, or when it is gone).
    Matchup* matchup() const;
    // The tab bar.
    TabBar& tabs() { return tabs_; }
protected:
    // The tabs on "Preview", the dropdown's and the header buttons' listeners.
    void setUpCard() override;
    void update() override { tabs_.update(); }

private:
    void fillHeader(const Matchup& game, const Team* away, const Team* home);
    void fillPreview(const Matchup& game, const Team* away, const Team* home);
    void fillStats(const Team* away, const Team* home);
    Team* team(int side) const;

    TabBar tabs_;
    CoachPortrait awayCoach_;
    CoachPortrait homeCoach_;
};

} // namespace gd
