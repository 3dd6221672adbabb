// The hub's card openers: the game, team and coach cards, linked to one another.

#include "core/GameManager.h"
#include "hub/MainGameScreen.h"
#include "platform/Log.h"

namespace gd {

// The card prompts come with the shared card panels; until the hub's layout includes them
// a card has nowhere to open, and the queue goes on to its next prompt.
void MainGameScreen::linkCards() {}

void MainGameScreen::viewGameInfo(const std::string& matchupID)
{
    pf::log("MainGameScreen: no game card to show " + matchupID);
    nextPrompt();
}

void MainGameScreen::viewTeamInfo(const std::string& teamID)
{
    pf::log("MainGameScreen: no team card to show " + teamID);
    nextPrompt();
}

void MainGameScreen::viewCoachInfo(const std::string& coachID)
{
    pf::log("MainGameScreen: no coach card to show " + coachID);
    nextPrompt();
}

} // namespace gd
