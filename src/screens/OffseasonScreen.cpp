/*
 * Wires the parts that team-based offseason screens have in common around one field, selectedTeam.
 * A choice in the filter reaches selectTeam, which stores the uid and calls the derived screen's
 * updateList. The cards and the list read that uid back when they need it, and the team itself is
 * looked up at each use instead of being held as a pointer.
 */
#include "screens/OffseasonScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "widgets/PositionBreakdown.h"

namespace gd {

void OffseasonScreen::registerCards()
{
    cards.registerCards(*this);
}

std::string OffseasonScreen::userTeamID() const
{
    return gameManager && gameManager->gameInfo ? gameManager->gameInfo->teamID : std::string();
}

Team* OffseasonScreen::shownTeam() const
{
    return gameManager && gameManager->teamManager ? gameManager->teamManager->getTeamByID(selectedTeam) : nullptr;
}

void OffseasonScreen::selectTeam(const std::string& teamID)
{
    if (!gameManager || !gameManager->teamManager || !gameManager->teamManager->getTeamByID(teamID))
        return;
    selectedTeam = teamID;
    updateList();
}

void OffseasonScreen::viewTeam()
{
    teamFilter.viewTeam(userTeamID());
}

void OffseasonScreen::setUpTeamFilter()
{
    selectedTeam = userTeamID();
    // Passed as callbacks, not values, so the cards follow every later change of selectedTeam
    // without being told.
    cards.selectedTeam = [this] { return selectedTeam; };
    cards.selectedCoach = [this] {
        const Team* team = shownTeam();
        return team ? team->coachID : std::string();
    };
    auto* conference = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown");
    auto* team = node().findComponent<pf::Dropdown>("Filter/TeamDropdown");
    if (gameManager && conference && team)
        teamFilter.setUp(*gameManager, *conference, *team, TeamFilter::offseason(),
                         [this](const std::string& uid) { selectTeam(uid); });
    // With both dropdowns the filter is moved to the user's team; without them the team is
    // selected directly, so the list works in a layout that has no filter.
    if (conference && team)
        viewTeam();
    else
        selectTeam(selectedTeam);
    // selectTeam returns before its redraw when a uid doesn't resolve, so the list has to be drawn
    // here.
    if (!shownTeam())
        updateList(); // no team to show: the list shows "NotFound"
    if (auto* button = node().findComponent<pf::Button>("ViewTeamButton"))
        button->addListener([this] { viewTeam(); });
}

void OffseasonScreen::registerBreakdown()
{
    addPrompt("PositionBreakdown", {}, [this] { closePrompts(); });
}

void OffseasonScreen::setUpBreakdownButton()
{
    if (auto* button = node().findComponent<pf::Button>("BreakdownButton"))
        button->addListener([this] {
            // The prompt is opened before it is filled, and the team is fetched at each press, so
            // the breakdown reflects the roster of that moment.
            openPrompt("PositionBreakdown", "");
            pf::Node* prompt = getPrompt("PositionBreakdown");
            if (auto* breakdown = prompt ? prompt->getComponent<PositionBreakdown>() : nullptr)
                breakdown->update(gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr);
        });
}

} // namespace gd
