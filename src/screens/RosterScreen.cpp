/*
 * Adds the prompts, the team filter and the breakdown button to the shared roster list; the
 * prompts registered here are those its card actions open.
 */
#include "screens/RosterScreen.h"

namespace gd {

void RosterScreen::registerPrompts()
{
    addPrompt("Warn");
    addPrompt("Success", [this] { closePrompts(); });
    addPrompt("Error", [this] { closePrompts(); });
    addPrompt("Help", [this] { closePrompts(); });
    registerCards(); // "Info", "TeamInfo", "CoachInfo"
    registerBreakdown();
    registerEdit();
}

void RosterScreen::setupScreen()
{
    setUpTeamFilter(TeamFilter::roster());
    setUpBreakdownButton(BreakdownOf::ShownTeam);
}

} // namespace gd
