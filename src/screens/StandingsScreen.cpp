/*
 * Shows one conference's two divisions as sortable tables and links their rows to the team panel.
 * Choosing a conference loads the uids of each division into teamsA and teamsB, sorts them and
 * redraws; a header click sorts the same lists again. Teams are looked up from those uids at each
 * sort and draw, so the lists hold only the order and the figures come from the current teams.
 * Headers and rows are pooled, so they go back offscreen before each draw and their buttons are
 * bound afresh.
 */
#include "screens/StandingsScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/World.h"
#include "widgets/ConferenceEntries.h"
#include "widgets/DisplayTexts.h"
#include "widgets/Filters.h"
#include "widgets/NodeTexts.h"

#include <algorithm>

namespace gd {
namespace {

constexpr const char* contentPath = "Standings/Scroll View/Viewport/Content";

// The header row's sort buttons and their keys.
constexpr std::pair<const char*, const char*> headerButtons[] = {
    {"StandingButton", "Standing"},
    {"RankButton", "Rank"},
    {"TeamButton", "Team"},
    {"Conference/RecordButton", "ConferenceRecord"},
    {"Conference/PFButton", "ConferencePF"},
    {"Conference/PAButton", "ConferencePA"},
    {"Overall/RecordButton", "OverallRecord"},
    {"Overall/PFButton", "OverallPF"},
    {"Overall/PAButton", "OverallPA"},
};

} // namespace

void StandingsScreen::setupScreen()
{
    toggle = {};
    // The colours must be loaded before initConferences, which already draws the rows by selecting
    // a conference.
    rowColors.loadTheme(world().themes());
    initConferences();
    initButtons();
}

void StandingsScreen::initConferences()
{
    conferences = gameManager ? conferenceEntries(*gameManager, ConferenceSet::TopDivisionNoIndependents)
                              : std::vector<std::string>{};
    auto* filter = node().findComponent<pf::Dropdown>("Filter/RankDropdown");
    if (filter)
        replaceOptions(*filter, conferences);
    // Selecting an empty name still clears both lists and redraws, so no rows of an earlier visit
    // remain.
    if (conferences.empty()) {
        selectConference("");
        return;
    }
    const Team* user = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    // A missing user team and a conference that is not offered both end up as end(), which becomes
    // entry 0. A match at the third entry gives 2, used for the dropdown and the selection alike.
    const auto found = user ? std::find(conferences.begin(), conferences.end(), user->conference) : conferences.end();
    const int start = found == conferences.end() ? 0 : static_cast<int>(found - conferences.begin());
    // Set silently, because the conference is selected directly below; a notification could load
    // and draw it a second time.
    if (filter)
        filter->setValueWithoutNotify(start);
    selectConference(conferences[static_cast<std::size_t>(start)]);
}

void StandingsScreen::initButtons()
{
    if (auto* filter = node().findComponent<pf::Dropdown>("Filter/RankDropdown"))
        listenTo(*filter, [this](int x) {
            if (x >= 0 && x < static_cast<int>(conferences.size()))
                selectConference(conferences[static_cast<std::size_t>(x)]);
        });
    bindPanel();
}

void StandingsScreen::selectConference(const std::string& name)
{
    // Cleared before the lookup, so an unknown conference leaves two empty divisions and not the
    // previous one's teams.
    teamsA.clear();
    teamsB.clear();
    selectedConference = name;
    const Conference* conference =
        gameManager && gameManager->conferenceManager ? gameManager->conferenceManager->getConference(name) : nullptr;
    if (conference && gameManager->teamManager) {
        // Gives the uids of the teams that the team manager returns for a division, or an empty
        // list when the conference has no such division.
        const auto known = [&](int division) {
            std::vector<std::string> uids;
            if (const auto it = conference->divisionTeams.find(division); it != conference->divisionTeams.end())
                for (const Team* team : gameManager->teamManager->getTeams(it->second))
                    uids.push_back(team->uid);
            return uids;
        };
        teamsA = known(0);
        teamsB = known(1);
    }
    // Sorting comes before the selection, since front() is the leading team only once the list is
    // in order. It also resets the toggle, so a sort chosen for the last conference does not carry
    // over.
    sortBy("ConferenceRecord", true);
    // A conference without division 0 teams selects nothing: the panel stays as it was.
    if (!teamsA.empty())
        selectTeam(teamsA.front());
}

void StandingsScreen::sortBy(const std::string& key)
{
    // The toggle picks the direction from the sort in force, and the overload below records the
    // result for the next click.
    sortBy(key, toggle.ascendingFor(key));
}

void StandingsScreen::sortBy(const std::string& key, bool ascending)
{
    toggle.set(key, ascending);
    sort(key, ascending, teamsA);
    sort(key, ascending, teamsB);
    updateTeamUI();
}

// Turns the uids into teams, sorts those and writes the uids back in the new order. Without a team
// manager the list keeps its order. The method can be const because it changes only the list
// passed in.
void StandingsScreen::sort(const std::string& key, bool ascending, std::vector<std::string>& list) const
{
    if (!gameManager || !gameManager->teamManager)
        return;
    std::vector<Team*> teams = gameManager->teamManager->getTeams(list);
    sortTeams(teams, standingsOrder(key), ascending);
    list.clear();
    for (const Team* team : teams)
        list.push_back(team->uid);
}

void StandingsScreen::addListener(pf::Button& button, std::function<void()> callback)
{
    // Rows and headers are reused, so old callbacks have to go first: otherwise a row that once
    // showed another team would select both on a click. This drops listeners added elsewhere too.
    button.removeAllListeners();
    button.addListener(std::move(callback));
}

void StandingsScreen::updateTeamUI()
{
    pf::Node* content = node().find(contentPath);
    pf::Node* offscreen = node().child("Offscreen");
    if (!content || !offscreen)
        return;
    // drawDivision only appends, so the content has to be emptied first, and division 0 drawn
    // before division 1 to stand above it.
    moveOffscreen(*content, *offscreen);
    drawDivision(*content, *offscreen, 0, teamsA);
    drawDivision(*content, *offscreen, 1, teamsB);
    if (auto* scroll = node().findComponent<pf::ScrollView>("Standings/Scroll View"))
        scroll->setVerticalNormalizedPosition(1);
}

void StandingsScreen::drawDivision(pf::Node& content, pf::Node& offscreen, int division,
                                   const std::vector<std::string>& list)
{
    pf::Node* headerTemplate = headerRow.resolve(node());
    pf::Node* rowTemplate = standingsRow.resolve(node());
    pf::Node* headerPool = offscreen.child("StandingsHeader");
    pf::Node* rowPool = offscreen.child("StandingsRow");
    if (list.empty() || !headerTemplate || !rowTemplate || !headerPool || !rowPool || !gameManager ||
        !gameManager->teamManager)
        return;
    const std::vector<Team*> teams = gameManager->teamManager->getTeams(list);

    setupRows(content, *headerTemplate, {1, 1, 1}, *headerPool, 1, false);
    const Conference* conference =
        gameManager->conferenceManager ? gameManager->conferenceManager->getConference(selectedConference) : nullptr;
    const auto index = static_cast<std::size_t>(division);
    // A conference with fewer names than divisions gets a blank header: with one name, division 1
    // has index 1, which is not below the size of 1.
    const std::string name =
        conference && index < conference->divisionNames.size() ? conference->divisionNames[index] : std::string();
    // The header was just appended, so it is the last child. This must run before the team rows
    // are added.
    setupHeader(*content.childAt(content.childCount() - 1), name);

    // Marks where this division's rows begin. If division 0 has 7 teams, its header and rows take
    // children 0 to 7, division 1's header is child 8 and first is 9, so its third team is drawn
    // on child 11.
    const int first = content.childCount();
    setupRows(content, *rowTemplate, {0.95f, 0.95f, 0.95f}, *rowPool, static_cast<int>(teams.size()), false);
    const std::string user = gameManager->gameInfo ? gameManager->gameInfo->teamID : std::string();
    for (int i = 0; i < static_cast<int>(teams.size()) && first + i < content.childCount(); ++i) {
        pf::Node& row = *content.childAt(first + i);
        const Team& team = *teams[static_cast<std::size_t>(i)];
        // The index restarts in each division, so the row colouring does too.
        if (auto* background = row.findComponent<pf::Image>("Background"))
            background->setColor(rowColors.forRow(i, team.uid == user));
        setTextAt(row, "Standing", formatInt(team.confRank));
        setTextAt(row, "Rank", formatInt(team.nationalRank));
        setTextAt(row, "Team", team.name);
        setTextAt(row, "ConferencePF", formatInt(team.conferencePF));
        setTextAt(row, "ConferencePA", formatInt(team.conferencePA));
        setTextAt(row, "ConferenceRecord", recordText(team.conferenceRecord));
        setTextAt(row, "OverallPF", formatInt(team.overallPF));
        setTextAt(row, "OverallPA", formatInt(team.overallPA));
        setTextAt(row, "OverallRecord", recordText(team.seasonRecord));
        // The uid is copied into the callback, so a later click does not depend on the team
        // reference or the loop.
        if (auto* button = row.getComponent<pf::Button>())
            addListener(*button, [this, uid = team.uid] { selectTeam(uid); });
    }
}

void StandingsScreen::setupHeader(pf::Node& header, const std::string& divisionName)
{
    // Written even when blank, since a reused header may still bear another division's name.
    setTextAt(header, "Header/Division", divisionName);
    // Each division has its own header, but a click on either sorts both, because sortBy works on
    // the two lists together.
    for (const auto& [path, key] : headerButtons)
        if (auto* button = header.findComponent<pf::Button>(path))
            addListener(*button, [this, k = std::string(key)] { sortBy(k); });
}

} // namespace gd
