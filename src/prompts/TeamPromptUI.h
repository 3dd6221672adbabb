#pragma once
// The team card, the prompt "TeamInfo": one team's full name, conference, home state
// (name and badge), records, head coach's portrait, and its lines: the coach's name and
// career record, the poll rank, the season statistics per game with league ranks
// (TeamStatLines.h) and the two playbooks. Its coach button links to the coach card.
//
// The component sits on the panel "TeamInfoPrompt" (assets/layouts/TeamInfoPrompt.layout);
// a screen registers and links it with CardLinks (prompts/CardLinks.h) and shows a team
// with CardLinks::viewTeamInfo.
//
// Layout contract, below the panel:
//   "Header" > "Name", "Conference", "Location", "Record" (texts), "Avatar" (a portrait),
//     "Team" > "Thumbnail" (> "Name"), "State" > "Thumbnail" > "State" (the home-state
//     badge holder, StateBadge.h), "CoachButton"
//   "Content" > "Team" > line > "Stat": "Coach", "CoachRecord", the statistics lines
//     "Rank" ... "TurnDiff", "OffensiveScheme", "DefensiveScheme"
// Main thread.

#include "prompts/CoachPortrait.h"
#include "prompts/InfoCard.h"
#include "widgets/StateBadge.h"

#include <functional>
#include <string>

namespace gd {

class Team;

class TeamPromptUI : public InfoCard {
public:
    // The team shown, kept by uid; "" before the first load.
    std::string teamID;
    // Called with the team's coach uid by the coach button.
    std::function<void(const std::string&)> coachCallback;

    // Loads the team. An uid that names no team closes every prompt of the screen that
    // registered the card and leaves the card as it was.
    void updateUI(const std::string& teamUid);
    void addCoachCallback(std::function<void(const std::string&)> callback) { coachCallback = std::move(callback); }
    // The coach button: the coach callback with the team's coach uid. Nothing without a
    // callback or a team, nor for a vacant post.
    void coachClick();
    // The team shown, or nullptr.
    Team* team() const;
protected:
    // The coach button.
    void setUpCard() override;

private:
    CoachPortrait portrait_;
    StateBadge stateBadge_;
};

} // namespace gd
