#pragma once
// The coach card, the prompt "CoachInfo": one coach's name, team (full name and badge),
// career year and portrait in his team's colours, and his lines: age, contract, prestige
// grade, records (his team's season, his career, against rivals, against the top 25, in
// bowls) and titles. Its team button links to the team card.
//
// The component sits on the panel "CoachInfoPrompt" (assets/layouts/CoachInfoPrompt.layout);
// a screen registers and links it with CardLinks (prompts/CardLinks.h) and shows a coach
// with CardLinks::viewCoachInfo.
//
// Layout contract, below the panel:
//   "Header" > "Name", "TeamName", "Year" (texts), "Avatar" (a portrait),
//     "Team" > "Thumbnail" (> "Name"), "TeamInfoButton"
//   "Content" > "Coach" > line > "Stat": "Age", "ContractLeft", "Prestige", "SeasonRecord",
//     "CoachRecord", "RivalRecord", "Top25Record", "BowlRecord", "ConfChamps",
//     "PlayoffAppearances", "Champs"
// Main thread.

#include "prompts/CoachPortrait.h"
#include "prompts/InfoCard.h"

#include <functional>
#include <string>

namespace gd {

class Coach;

class CoachPromptUI : public InfoCard {
public:
    // The coach shown, kept by uid; "" before the first load.
    std::string coachID;
    // Called with the coach's team uid by the team button.
    std::function<void(const std::string&)> teamCallback;

    // Loads the coach. A uid that names no coach closes every prompt of the screen that
    // registered the card and leaves the card as it was. A coach without a team shows
    // no team name, season record or badge, and his portrait in the layout's colours.
    void updateUI(const std::string& coachUid);
    void addTeamCallback(std::function<void(const std::string&)> callback) { teamCallback = std::move(callback); }
    // The team button: the team callback with the coach's team uid. Nothing without a
    // callback or a coach, nor for a coach without a team.
    void teamClick();
    // The coach shown, or nullptr.
    Coach* coach() const;
protected:
    // The team button.
    void setUpCard() override;

private:
    CoachPortrait portrait_;
};

} // namespace gd
