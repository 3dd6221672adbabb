/*
 * Keeps one list of team uids that the filter fills, the sort reorders and the row drawing reads.
 * A filter choice runs through selectConference, which sorts by rank, draws and then selects the
 * first team; a column button enters at sortBy and leaves the selected team alone. Teams are
 * looked up from their uids again for each sort and each draw, so no team pointer is kept between
 * calls.
 */
#include "screens/RankingScreen.h"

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

#include <cstdlib>

namespace gd {
namespace {

constexpr const char* contentPath = "Rankings/Scroll View/Viewport/Content";

// The sort buttons under "Sort" and their keys.
constexpr std::pair<const char*, const char*> sortButtons[] = {
    {"RankButton", "Rank"}, {"TeamButton", "Team"},     {"PFButton", "PF"},
    {"PAButton", "PA"},     {"RecordButton", "Record"}, {"TrendButton", "Trend"},
};

// Compares last rank with the present one: from 12 to 8 gives 4, drawn as "4" with "TrendUp"; from
// 8 to 12 gives -4, drawn as "4" with "TrendDown". A last rank of 0 counts as not moved, as
// otherwise a team now 8th would seem to have dropped 8 places. Exactly one of the three marks is
// active.
void drawTrend(pf::Node& row, const Team& team)
{
    const int d = team.lastNationalRank - team.nationalRank;
    const bool moved = d != 0 && team.lastNationalRank != 0;
    setTextAt(row, "Trend", moved ? formatInt(std::abs(d)) : std::string());
    setActiveAt(row, "TrendUp", moved && d > 0);
    setActiveAt(row, "TrendDown", moved && d < 0);
    setActiveAt(row, "TrendEven", !moved);
}

} // namespace

void RankingScreen::setupScreen()
{
    // Forgets the sort of an earlier visit.
    toggle = {};
    rowColors.loadTheme(world().themes());
    bindPanel();
    for (const auto& [button, key] : sortButtons)
        if (auto* b = node().findComponent<pf::Button>(std::string("Sort/") + button)) {
            // Setup runs on each visit; without this a button would gather one more listener every
            // time and sort more than once per press.
            b->removeAllListeners();
            b->addListener([this, k = std::string(key)] { sortBy(k); });
        }
    auto* filter = node().findComponent<pf::Dropdown>("Filter/RankDropdown");
    if (filter)
        listenTo(*filter, [this](int index) {
            // The dropdown reports a position, which is only meaningful within the entries last
            // put into `conferences`; the list and the options must therefore keep the same order.
            if (index >= 0 && index < static_cast<int>(conferences.size()))
                selectConference(conferences[static_cast<std::size_t>(index)]);
        });
    conferences = gameManager ? conferenceEntries(*gameManager, ConferenceSet::TopDivision, {"All", "Top 25"})
                              : std::vector<std::string>{"All", "Top 25"};
    if (filter)
        replaceOptions(*filter, conferences);
    selectConference("All");
}

std::vector<Team*> RankingScreen::shownTeams() const
{
    if (!gameManager || !gameManager->teamManager)
        return {};
    return gameManager->teamManager->getTeams(teams);
}

void RankingScreen::selectConference(const std::string& name)
{
    teams.clear();
    if (gameManager && gameManager->teamManager) {
        TeamManager& tm = *gameManager->teamManager;
        if (name == "All") {
            teams = tm.getNonFCS();
        } else if (name == "Top 25") {
            teams = tm.getTop25();
        } else if (gameManager->conferenceManager) {
            if (const Conference* conference = gameManager->conferenceManager->getConference(name))
                for (const auto& [uid, division] : conference->teams)
                    teams.push_back(uid);
        }
        // Keeps only the uids for which the manager returns a team, so that front() below names a
        // team that exists.
        teams = [&] {
            std::vector<std::string> known;
            for (const Team* team : tm.getTeams(teams))
                known.push_back(team->uid);
            return known;
        }();
    }
    // Passes the direction outright instead of asking the toggle, so every filter change starts
    // ascending. It has to come before the selection, which takes the front of the sorted list.
    sortBy("Rank", true);
    // A conference without teams selects nothing: the panel stays as it was.
    if (!teams.empty())
        selectTeam(teams.front());
}

void RankingScreen::sortBy(const std::string& key)
{
    sortBy(key, toggle.ascendingFor(key));
}

void RankingScreen::sortBy(const std::string& key, bool ascending)
{
    // Records the key and direction in use, so the next press of a column button is judged against
    // them.
    toggle.set(key, ascending);
    std::vector<Team*> shown = shownTeams();
    sortTeams(shown, rankingOrder(key), ascending);
    // Writes the sorted order back as uids, since updateTeamUI draws in the order of `teams` and
    // does no sorting itself.
    teams.clear();
    for (const Team* team : shown)
        teams.push_back(team->uid);
    updateTeamUI();
}

void RankingScreen::updateTeamUI()
{
    pf::Node* content = node().find(contentPath);
    pf::Node* rowTemplate = rankingRow.resolve(node());
    pf::Node* pool = node().find("Offscreen/RankingRow");
    if (!content || !rowTemplate || !pool)
        return;
    const std::vector<Team*> shown = shownTeams();
    setupRows(*content, *rowTemplate, {0.95f, 0.95f, 0.95f}, *pool, static_cast<int>(shown.size()), true);
    // The conditional yields a temporary string, which the reference keeps alive to the end of the
    // function. Without game info it is empty.
    const std::string& user = gameManager && gameManager->gameInfo ? gameManager->gameInfo->teamID : std::string();
    for (int i = 0; i < content->childCount() && i < static_cast<int>(shown.size()); ++i) {
        pf::Node& row = *content->childAt(i);
        const Team& team = *shown[static_cast<std::size_t>(i)];
        if (auto* background = row.findComponent<pf::Image>("Background"))
            background->setColor(rowColors.forRow(i, team.uid == user));
        setTextAt(row, "Rank", formatInt(team.nationalRank));
        setTextAt(row, "Team", team.name);
        setTextAt(row, "PF", formatInt(team.overallPF));
        setTextAt(row, "PA", formatInt(team.overallPA));
        setTextAt(row, "Record", recordText(team.seasonRecord));
        drawTrend(row, team);
        if (auto* button = row.getComponent<pf::Button>()) {
            // The row may have served another team before; its old listener would select that one
            // as well.
            button->removeAllListeners();
            button->addListener([this, uid = team.uid] { selectTeam(uid); });
        }
    }
    if (auto* scroll = node().findComponent<pf::ScrollView>("Rankings/Scroll View"))
        scroll->setVerticalNormalizedPosition(1);
}

} // namespace gd
