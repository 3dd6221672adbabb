// The hub's card openers: the game, team and coach cards, linked to one another.

#include "hub/MainGameScreen.h"

namespace gd {

void MainGameScreen::viewGameInfo(const std::string& matchupID)
{
    cards_.viewGameInfo(matchupID);
}

void MainGameScreen::viewTeamInfo(const std::string& teamID)
{
    cards_.viewTeamInfo(teamID);
}

void MainGameScreen::viewCoachInfo(const std::string& coachID)
{
    cards_.viewCoachInfo(coachID);
}

} // namespace gd
