/*
 * Shows up to three weekly award winners for a chosen week and conference. Setup fills both
 * filters first and draws once at the end, because updateUI reads the conference list and both
 * selected indices. After that a filter change stores its new index and calls updateUI again.
 */
#include "hub/PlayersOfTheWeekScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Award.h"
#include "league/Player.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "widgets/ConferenceEntries.h"
#include "widgets/Filters.h"
#include "widgets/NotFound.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace gd {
namespace {

// The cards of award ids 0, 1 and 2.
constexpr std::array<std::string_view, 3> cardNames = {"OFFCard", "DEFCard", "STCard"};
constexpr std::string_view contentPath = "Winners/Scroll View/Viewport/Content";

} // namespace

void PlayersOfTheWeekScreen::setupScreen()
{
    fillInConferences();
    fillInWeeks();
    updateUI();
}

void PlayersOfTheWeekScreen::fillInConferences()
{
    // Entry 0 is in place even without a game manager, so index 0 can stand for the whole league.
    conferences = {"League"};
    if (gameManager)
        std::ranges::copy(leagueConferences(*gameManager, EntryOrder::ByName), std::back_inserter(conferences));
    conferenceSelected = 0;
    auto* dropdown = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown");
    if (!dropdown)
        return;
    listenTo(*dropdown, [this](int index) { conferenceChanged(index); });
    replaceOptions(*dropdown, conferences);
}

int PlayersOfTheWeekScreen::weekOptions(int week)
{
    // The filter lists weeks 1 to n - 1.
    int n = 0;
    // Week 5 gives n = 5 and so 4 entries; week 14, any later week and week -5 give 13.
    if (week == -5 || week >= 14)
        n = 14;
    else if (week >= 0)
        n = week;
    // Week 0 would give -1 without the lower bound.
    return std::max(0, n - 1);
}

void PlayersOfTheWeekScreen::fillInWeeks()
{
    const int w = week();
    auto* dropdown = node().findComponent<pf::Dropdown>("Filter/WeekDropdown");
    std::vector<std::string> options;
    // In week 5 this adds "Week 1" to "Week 4", and the index chosen below is 3, the entry "Week
    // 4".
    for (int i = 1; i <= weekOptions(w); ++i)
        options.push_back("Week " + formatInt(i));
    // The latest week played comes first; week 13 once the regular season is over.
    if (w >= 2 && w <= 14)
        weekSelected = w - 2;
    else if (w >= 15 || w == -5)
        weekSelected = 12;
    else
        weekSelected = 0;
    if (!dropdown)
        return;
    listenTo(*dropdown, [this](int index) { weekChanged(index); });
    replaceOptions(*dropdown, options);
    dropdown->setValue(weekSelected); // the handler sees the stored index: no redraw
}

void PlayersOfTheWeekScreen::updateUI()
{
    const int w = week();
    pf::Node* winners = node().child("Winners");
    pf::Node* content = node().find(contentPath);
    // Weeks -4 to 0 have no results to draw. Week -5 passes this test and still shows the finished
    // season.
    if (w >= -4 && w <= 0) {
        if (winners)
            winners->setActive(false);
        updateNotFound(node(), false);
        return;
    }
    if (winners)
        winners->setActive(true);
    const bool league = conferenceSelected == 0;
    // Stays empty for the league, and also for an index beyond the list, which keeps the lookup
    // within bounds.
    const std::string conference =
        league || conferenceSelected >= static_cast<int>(conferences.size())
            ? std::string()
            : conferences[static_cast<std::size_t>(conferenceSelected)];
    int shown = 0;
    for (int id = 0; id < static_cast<int>(cardNames.size()); ++id) {
        pf::Node* card = content ? content->child(cardNames[static_cast<std::size_t>(id)]) : nullptr;
        if (!card)
            continue;
        // The loop index serves as both award id and card position. Week entries count from 0 and
        // weeks from 1, so index 3 asks for week 4.
        const Award* award = gameManager && gameManager->awardManager
                                 ? gameManager->awardManager->getWeekly(league, conference, id, weekSelected + 1)
                                 : nullptr;
        // An award whose winner has since been deleted shows no card.
        const Player* player =
            award && gameManager->playerManager ? gameManager->playerManager->getPlayer(award->playerID) : nullptr;
        card->setActive(player != nullptr);
        if (!player)
            continue;
        // A player was found only through an award, so gameManager and awardManager are known to
        // be non-null here.
        updateCard(*card, *player, gameManager->awardManager->getAwardName(*award));
        ++shown;
    }
    // Counts cards actually shown, so awards without a surviving winner do not count as results.
    updateNotFound(node(), shown > 0);
}

void PlayersOfTheWeekScreen::conferenceChanged(int index)
{
    if (index == conferenceSelected)
        return;
    conferenceSelected = index;
    updateUI();
}

void PlayersOfTheWeekScreen::weekChanged(int index)
{
    if (index == weekSelected)
        return;
    weekSelected = index;
    updateUI();
}

} // namespace gd
