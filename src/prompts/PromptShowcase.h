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
// one another as on any screen. Without a loaded dynasty it shows its "NotFound" text. It
// is a Screen: the header's back button goes back, and it has no help.

#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <string>

namespace gd {

class PromptShowcase : public Screen {
public:
    // The cards, registered with the screen's close as their cancel.
    CardLinks cards;

    // Opens the card `prompt` ("GameInfo", "Info", "TeamInfo" or "CoachInfo") on the
    // user's sample record, setting the screen up first when it has not started yet.
    // False, opening nothing, for another name, no loaded dynasty or no such record.
    bool openSample(const std::string& prompt);
    // The sample record's uid of a card ("" when there is none).
    std::string sampleFor(const std::string& prompt) const;

protected:
    void registerPrompts() override { cards.registerCards(*this); }
    void setupScreen() override;
};

} // namespace gd
