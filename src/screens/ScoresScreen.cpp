/*
 * Shows the games for a pair of choices, week and conference, held as members. Either filter
 * changes its own member and calls updateMatchups, which asks the schedule for the games, stores
 * their uids and redraws the rows. Setup fills the week first, since choosing "All" right after it
 * already draws with that week; the dropdown listeners are attached last.
 */
#include "screens/ScoresScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Matchup.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "prompts/Boxscore.h"
#include "screens/PooledList.h"
#include "widgets/ConferenceEntries.h"
#include "widgets/Filters.h"
#include "widgets/NotFound.h"

#include <algorithm>

namespace gd {

// The last week played is the one before the calendar week: calendar week 6 gives 5. Weeks 0 to 2
// all give 1, anything past 17 is held at 16, and the negative weeks of the offseason give 16 too.
int ScoresScreen::startWeek(int calendarWeek)
{
    if (calendarWeek < 0)
        return 16;
    if (calendarWeek <= 2)
        return 1;
    return std::min(calendarWeek - 1, 16);
}

// The last three weeks have names of their own; the others read by number, such as "Week 5".
std::string ScoresScreen::weekName(int shownWeek)
{
    switch (shownWeek) {
    case 14:
        return "Conference Championships";
    case 15:
        return "Bowls";
    case 16:
        return "National Championship";
    default:
        return "Week " + formatInt(shownWeek);
    }
}

void ScoresScreen::registerPrompts()
{
    cards.registerCards(*this);
}

void ScoresScreen::setupScreen()
{
    initWeeks();
    initConferences();
    initButtons();
}

void ScoresScreen::initWeeks()
{
    // Without game info the calendar week counts as 0, which starts the visit on week 1.
    week = startWeek(gameManager && gameManager->gameInfo ? gameManager->gameInfo->week : 0);
    auto* weeks = node().findComponent<pf::Dropdown>("Filter/WeekDropdown");
    if (!weeks)
        return;
    std::vector<std::string> names;
    for (int w = 1; w <= 16; ++w)
        names.push_back(weekName(w));
    replaceOptions(*weeks, names);
    // Options count from 0 and weeks from 1, so week 5 is option 4. The value is set without
    // notice because the first draw comes from initConferences, not from the week listener.
    weeks->setValueWithoutNotify(week - 1);
    weeks->refreshShownValue();
}

void ScoresScreen::initConferences()
{
    matchups.clear();
    conferences = gameManager ? conferenceEntries(*gameManager, ConferenceSet::All, {"All", "Top 25"})
                              : std::vector<std::string>{"All", "Top 25"};
    if (auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        replaceOptions(*filter, conferences);
    selectConference("All");
}

void ScoresScreen::initButtons()
{
    if (auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        listenTo(*filter, [this](int x) {
            if (x >= 0 && x < static_cast<int>(conferences.size()))
                selectConference(conferences[static_cast<std::size_t>(x)]);
        });
    // Turns the option's position back into a week: option 0 is week 1.
    if (auto* weeks = node().findComponent<pf::Dropdown>("Filter/WeekDropdown"))
        listenTo(*weeks, [this](int x) { selectWeek(x + 1); });
}

void ScoresScreen::selectConference(const std::string& name)
{
    conference = name;
    updateMatchups();
}

void ScoresScreen::selectWeek(int shownWeek)
{
    week = shownWeek;
    updateMatchups();
}

void ScoresScreen::updateMatchups()
{
    matchups.clear();
    // Only uids are kept; the order in which the schedule returns the games is the order of the
    // rows.
    if (gameManager && gameManager->matchupManager)
        for (const Matchup* game : gameManager->matchupManager->getMatchupsByWeek(conference, week))
            matchups.push_back(game->uid);
    updateMatchupsUI();
    // Set apart from the row drawing, which returns early when a node is absent, so the notice
    // still follows the game list.
    updateNotFound(node(), !matchups.empty());
}

void ScoresScreen::updateMatchupsUI()
{
    pf::Node* content = node().find("Scores/Viewport/Content");
    pf::Node* rowTemplate = matchupRow.resolve(node());
    pf::Node* pool = node().find("Offscreen/ScoresRows");
    if (!content || !rowTemplate || !pool || !gameManager || !gameManager->matchupManager)
        return;
    // Resolved before the rows are counted: a uid that no longer has a game is dropped and leaves
    // no blank row.
    std::vector<const Matchup*> games;
    for (const std::string& uid : matchups)
        if (const Matchup* game = gameManager->matchupManager->getMatchup(uid))
            games.push_back(game);
    setupRows(*content, *rowTemplate, {1, 1, 1}, *pool, static_cast<int>(games.size()), true);
    // Bounded by both the rows present and the games, so neither index can run past its end.
    for (int i = 0; i < content->childCount() && i < static_cast<int>(games.size()); ++i) {
        pf::Node& row = *content->childAt(i);
        const Matchup& game = *games[static_cast<std::size_t>(i)];
        Boxscore::updateMatchup(*gameManager, row, game, true,
                                [this](const std::string& team) { cards.viewTeamInfo(team); });
        // Both buttons open the same game card. The uid is copied into the action, which runs long
        // after this loop has ended.
        for (const char* button : {"PreviewButton", "BoxScoreButton"})
            bindRowButton(row, button, [this, uid = game.uid] { cards.viewGameInfo(uid); });
    }
    if (auto* scroll = node().findComponent<pf::ScrollView>("Scores"))
        scroll->setVerticalNormalizedPosition(1);
}

} // namespace gd
