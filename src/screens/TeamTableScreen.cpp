/*
 * Feeds a derived screen's table from a conference filter. A filter choice becomes a list of uids
 * in `teams`, which shownTeams resolves to pointers and fillTable hands over; an edit repeats only
 * those last two steps. Because the table reports its first row after a fill, any code that wants
 * a particular team in the panel must select it after filling.
 */
#include "screens/TeamTableScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "widgets/ConferenceEntries.h"
#include "widgets/Filters.h"

#include <algorithm>

namespace gd {

void TeamTableScreen::setupScreen()
{
    fillInConferences();
    if (auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        listenTo(*filter, [this](int x) { conferenceSelected(x); });
    bindPanel();
    selectedTeam = gameManager && gameManager->gameInfo ? gameManager->gameInfo->teamID : std::string();
    // The row callback has to be in place before viewTeam below, which can cause the table's first
    // fill.
    listenToTable();
    if (auto* button = node().findComponent<pf::Button>("ViewTeamButton")) {
        button->removeAllListeners();
        button->addListener([this] { viewTeam(); });
    }
    viewTeam();
}

void TeamTableScreen::fillInConferences()
{
    // Without a game manager "All" is still offered, so position 0 keeps its meaning.
    conferences = gameManager ? conferenceEntries(*gameManager, ConferenceSet::TopDivision, {"All"})
                              : std::vector<std::string>{"All"};
    if (auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        replaceOptions(*filter, conferences);
}

void TeamTableScreen::conferenceSelected(int index)
{
    // Checked before anything is cleared, so a refused choice leaves the teams, the selected
    // conference and the table as they were.
    if (index < 0 || index >= static_cast<int>(conferences.size()) || !gameManager || !gameManager->teamManager)
        return;
    teams.clear();
    const std::string& entry = conferences[static_cast<std::size_t>(index)];
    if (index == 0) {
        selectedConference.clear();
        teams = gameManager->teamManager->getNonFCS();
    } else {
        selectedConference = entry;
        // A conference that can't be found leaves `teams` empty, and the table is then filled with
        // no rows.
        if (const Conference* conference =
                gameManager->conferenceManager ? gameManager->conferenceManager->getConference(entry) : nullptr)
            for (const auto& [uid, division] : conference->teams)
                teams.push_back(uid);
    }
    fillTable(shownTeams());
}

void TeamTableScreen::viewTeam()
{
    const Team* user = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    if (user) {
        // The search skips "All" at position 0, and the zero offset keeps the start within an
        // empty list. The index below still counts from the beginning: the first conference is 1,
        // matching the dropdown.
        const auto found = std::find(conferences.begin() + (conferences.empty() ? 0 : 1), conferences.end(),
                                     user->conference);
        if (found != conferences.end()) {
            const int index = static_cast<int>(found - conferences.begin());
            auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown");
            // Moving the filter silently and calling conferenceSelected directly gives one fill
            // even if the filter already shows this conference. The setValue branch leaves the
            // fill to the filter's listener instead.
            if (viewTeamRefills()) {
                if (filter)
                    filter->setValueWithoutNotify(index);
                conferenceSelected(index);
            } else if (filter) {
                filter->setValue(index);
            } else {
                conferenceSelected(index);
            }
        }
        // Comes after the fill, whose first-row report would otherwise replace the user's team in
        // the panel. It also runs when the user's conference isn't among the entries.
        selectTeam(user->uid);
    }
}

void TeamTableScreen::redrawAfterEdit()
{
    fillTable(shownTeams());
}

std::vector<Team*> TeamTableScreen::shownTeams() const
{
    return gameManager && gameManager->teamManager ? gameManager->teamManager->getTeams(teams)
                                                   : std::vector<Team*>{};
}

} // namespace gd
