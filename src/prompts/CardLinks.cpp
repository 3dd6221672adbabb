/*
 * Opens the game, player, team and coach cards of one screen and links them, so that a team or
 * coach picked on one card opens that one's card. registerCards must run first: it stores the
 * screen through which the cards are found by prompt name. The view methods then open the matching
 * panel and fill it with the given uid.
 */
#include "prompts/CardLinks.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/GamePromptUI.h"
#include "prompts/PlayerPromptUI.h"
#include "prompts/TeamPromptUI.h"

namespace gd {

// Uses find rather than indexing, so asking for an unknown name adds no entry to the screen's
// prompts. The result is null when the screen or panel is gone, the name is not registered or the
// panel lacks the component.
template <class Card>
Card* CardLinks::card(const char* name) const
{
    Helper* screen = screen_.get();
    if (!screen)
        return nullptr;
    const auto it = screen->allPrompts.find(name);
    pf::Node* panel = it == screen->allPrompts.end() ? nullptr : it->second.get();
    return panel ? panel->getComponent<Card>() : nullptr;
}

GamePromptUI* CardLinks::gameCard() const
{
    return card<GamePromptUI>("GameInfo");
}

PlayerPromptUI* CardLinks::playerCard() const
{
    return card<PlayerPromptUI>("Info");
}

TeamPromptUI* CardLinks::teamCard() const
{
    return card<TeamPromptUI>("TeamInfo");
}

CoachPromptUI* CardLinks::coachCard() const
{
    return card<CoachPromptUI>("CoachInfo");
}

void CardLinks::registerCards(Helper& screen, std::function<void()> cancel)
{
    // Set before anything else, because the card lookups below go through it.
    screen_ = &screen;
    pf::Node* container = screen.prompts.get();
    if (!container)
        return;
    // The default closes the screen's prompts and holds a handle, so it does nothing once the
    // screen is gone.
    if (!cancel)
        cancel = [owner = pf::Handle<Helper>(&screen)] {
            if (Helper* s = owner.get())
                s->closePrompts();
        };
    // A screen may carry just some of the cards; those without a "<name>Prompt" child are skipped.
    for (const char* name : cardNames)
        if (container->child(std::string(name) + "Prompt"))
            screen.addPrompt(name, {}, cancel);

    // The cards keep these callbacks and may outlive this object, so they test the weak pointer
    // before touching `this`.
    const std::weak_ptr<char> alive = alive_;
    const auto link = [this, alive](void (CardLinks::*opener)(const std::string&)) {
        return [this, alive, opener](const std::string& uid) {
            if (!alive.expired())
                (this->*opener)(uid);
        };
    };
    if (GamePromptUI* game = gameCard()) {
        game->addTeamCallback(link(&CardLinks::viewTeamInfo));
        game->addCoachCallback(link(&CardLinks::viewCoachInfo));
    }
    if (PlayerPromptUI* player = playerCard())
        player->addTeamCallback(link(&CardLinks::viewTeamInfo));
    if (TeamPromptUI* team = teamCard())
        team->addCoachCallback(link(&CardLinks::viewCoachInfo));
    if (CoachPromptUI* coach = coachCard())
        coach->addTeamCallback(link(&CardLinks::viewTeamInfo));
}

template <class Card>
Card* CardLinks::opened(const char* name) const
{
    Helper* screen = screen_.get();
    if (!screen)
        return nullptr;
    Card* shown = card<Card>(name);
    if (!shown) {
        pf::log(std::string("CardLinks: \"") + screen->node().name() + "\" shows no card \"" + name + "\"");
        return nullptr;
    }
    // The panel is opened before the caller fills it.
    screen->openPrompt(name, "");
    return shown;
}

void CardLinks::viewGameInfo(const std::string& matchupID)
{
    if (GamePromptUI* game = opened<GamePromptUI>("GameInfo"))
        game->openPrompt(matchupID);
}

void CardLinks::viewPlayerInfo(const std::string& playerID)
{
    if (PlayerPromptUI* player = opened<PlayerPromptUI>("Info")) {
        const GameManager* gm = screen_->gameManager;
        // Without a player manager the card is updated with a null player.
        player->updateUI(gm && gm->playerManager ? gm->playerManager->getPlayer(playerID) : nullptr);
    }
}

void CardLinks::viewTeamInfo(const std::string& teamID)
{
    // An empty uid means the current selection when `selectedTeam` is set; otherwise the empty uid
    // is passed on.
    if (TeamPromptUI* team = opened<TeamPromptUI>("TeamInfo"))
        team->updateUI(teamID.empty() && selectedTeam ? selectedTeam() : teamID);
}

void CardLinks::viewCoachInfo(const std::string& coachID)
{
    if (CoachPromptUI* coach = opened<CoachPromptUI>("CoachInfo"))
        coach->updateUI(coachID.empty() && selectedCoach ? selectedCoach() : coachID);
}

} // namespace gd
