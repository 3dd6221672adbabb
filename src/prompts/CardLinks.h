#pragma once
// The information cards of a screen, linked to one another through it: the game card
// "GameInfo" (GamePromptUI), the player card "Info" (PlayerPromptUI), the team card
// "TeamInfo" (TeamPromptUI) and the coach card "CoachInfo" (CoachPromptUI). Every screen
// that shows cards keeps one CardLinks; opening a card closes every other prompt, so a
// link from one card to another replaces it.
//
// 1. The layout: the screen's prompt container includes the card panels it shows (any of
//    the four parts, in this order), before its own prompts:
//
//      Prompts active=false include=GameInfoPrompt|InfoPrompt|TeamInfoPrompt|CoachInfoPrompt
//        WarnPrompt [Prompt] active=false
//        ...
//
// 2. Registration, in the screen's registerPrompts (widgets/Screen.h), or after
//    Helper::init in any other Helper:
//
//      cards.registerCards(*this);                         // cancel: the screen's close
//      cards.registerCards(*this, [this] { nextPrompt(); });  // the hub's own cancel
//
//    It registers, in the order above, each card whose panel ("GameInfoPrompt",
//    "InfoPrompt", "TeamInfoPrompt", "CoachInfoPrompt") the container holds, with no
//    accept action and `cancel` as cancel (a name the screen registered before keeps its
//    own actions), and sets every card's links to the openers below: the game card's team
//    and coach links, the player card's team link, the team card's coach link and the
//    coach card's team link.
//
// 3. What an empty uid stands for: a screen with a selection sets the providers before
//    the first card opens; without them "" is passed on unchanged (an unknown uid closes
//    the card):
//
//      cards.selectedTeam = [this] { return selectedTeam; };
//      cards.selectedCoach = [this] { const Team* t = selected(); return t ? t->coachID : ""; };
//
// 4. Opening a card: cards.viewGameInfo(matchupUid), viewPlayerInfo(playerUid),
//    viewTeamInfo(teamUid), viewCoachInfo(coachUid). Each opens its prompt with the empty
//    message and loads the card; a card the screen did not register opens nothing. A row
//    button: button->addListener([this, uid] { cards.viewPlayerInfo(uid); }).
//
// The screen owns its CardLinks (a member), so the links die with the screen; the cards'
// callbacks check that before they run. Main thread.

#include "core/Helper.h"
#include "platform/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace gd {

class CoachPromptUI;
class GamePromptUI;
class PlayerPromptUI;
class TeamPromptUI;

class CardLinks {
public:
    // The card prompts' names, in registration order.
    static constexpr const char* cardNames[] = {"GameInfo", "Info", "TeamInfo", "CoachInfo"};

    // What an empty team or coach uid stands for on this screen (its selection); unset,
    // the empty uid is passed on.
    std::function<std::string()> selectedTeam;
    std::function<std::string()> selectedCoach;

    CardLinks() = default;
    // The cards' links point at this object: it stays where its screen put it.
    CardLinks(const CardLinks&) = delete;
    CardLinks& operator=(const CardLinks&) = delete;

    // Registers and links the cards of `screen`'s prompt container (see above). `cancel`
    // empty: the screen's closePrompts. Call once, after the screen's Helper::init.
    void registerCards(Helper& screen, std::function<void()> cancel = {});

    // Opens the game card on a game; "Boxscore" for a played game, else "Preview".
    void viewGameInfo(const std::string& matchupID);
    // Opens the player card on the player of that uid (none: the card closes again).
    void viewPlayerInfo(const std::string& playerID);
    // Opens the team card; "" is the screen's selected team when it has one.
    void viewTeamInfo(const std::string& teamID);
    // Opens the coach card; "" is the screen's selected coach when it has one.
    void viewCoachInfo(const std::string& coachID);

    // The registered cards' components, or nullptr for a card the screen has not.
    GamePromptUI* gameCard() const;
    PlayerPromptUI* playerCard() const;
    TeamPromptUI* teamCard() const;
    CoachPromptUI* coachCard() const;

private:
    template <class Card>
    Card* card(const char* name) const;
    // Opens the card's prompt with the empty message and returns its component; nullptr
    // (logged) when the screen is gone or has no such card.
    template <class Card>
    Card* opened(const char* name) const;

    pf::Handle<Helper> screen_;
    // Expires with this object, so a card that outlives it calls nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace gd
