#pragma once
// The card showcase (assets/layouts/PromptShowcase.layout): a test scene that registers the
// four information cards exactly as the league screens do (CardLinks) and opens them on the
// loaded dynasty, for screenshots and the window checks of CI:
//
//   gridiron --dynasty-seed 1 --week 17 --scene PromptShowcase --prompt GameInfo --screenshot game.png
//
// Its buttons, and the window's --prompt, open the user's samples: "GameInfo" his latest
// game (the last one played, else his first), "Info" his starting quarterback (the head of
// his "QB" chart), "TeamInfo" his team and "CoachInfo" his coach. The cards then link to
// one another as on any screen. It also registers the edit and recruiting prompts as their
// screens do and opens them on the same samples: "Edit" the quarterback, "EditCoach" the
// coach, "EditTeam" the team, "Recruit" the first prospect of a state the user has scouted,
// "Filter" and "Pipeline" on the user's board; "Recruit/Recruit" and "Recruit/Top" show the
// recruit prompt on that tab. Without a loaded dynasty it shows its
// "NotFound" text. It is a Screen: the header's back button goes back, and it has no help.

#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <string>

namespace gd {

class PromptShowcase : public Screen {
public:
    // The cards, registered with the screen's close as their cancel.
    CardLinks cards;

    // The prompts it opens besides the cards.
    static constexpr const char* promptNames[] = {"Edit", "EditCoach", "EditTeam", "Recruit", "Filter", "Pipeline"};

    // Opens the card or prompt `prompt` (a card name or one of promptNames) on the
    // user's sample record, setting the screen up first when it has not started yet.
    // False, opening nothing, for another name, no loaded dynasty or no such record.
    bool openSample(const std::string& prompt);
    // The sample record's uid of a card ("" when there is none).
    std::string sampleFor(const std::string& prompt) const;

protected:
    // The cards, then the edit prompts with their screens' edit actions as accept, the
    // recruit prompt with the scouting screen's target and scout actions, the filter with
    // its apply action as cancel, and the pipeline.
    void registerPrompts() override;
    void setupScreen() override;

private:
    // The scouting screen's actions on a prospect, as the recruit prompt's callbacks.
    void toggleTarget(const std::string& uid);
    void scout(const std::string& uid);
};

} // namespace gd
