/*
 * Binds the page's buttons to their scenes and runs two rotating team cards. For each card a setup
 * method builds a sorted list of uids and shows the first, and an update method, called by the
 * card's fade, steps the index and redraws. Both cards share drawCard and differ in their list,
 * their index and the rank they print.
 */
#include "hub/StatsTab.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "hub/MainGameScreen.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "widgets/NodeTexts.h"
#include "widgets/Screen.h"
#include "widgets/TeamBadge.h"
#include "widgets/UIFade.h"

#include <algorithm>

namespace gd {
namespace {

// Each path names both the card that is drawn and the node holding its fade.
constexpr std::string_view conferenceCard = "Rankings/Conference";
constexpr std::string_view rankingCard = "Rankings/Rankings";

// The uids of `teams`, sorted by `key` ascending (not stable, no further key).
template <class Key>
std::vector<std::string> sortedUids(std::vector<Team*> teams, Key key)
{
    // Sorts the function's own copy of the list, so the caller's order is untouched. Teams ranked
    // 3, 1, 2 come out as 1, 2, 3. The pointers are dereferenced unchecked and must not be null.
    std::sort(teams.begin(), teams.end(), [&key](const Team* a, const Team* b) { return key(*a) < key(*b); });
    std::vector<std::string> uids;
    for (const Team* team : teams)
        uids.push_back(team->uid);
    return uids;
}

} // namespace

void StatsTab::setupOnce()
{
    bindSceneButton(*this, "Rankings/ConferenceButton", "StandingsScreen");
    bindSceneButton(*this, "Rankings/RankingsButton", "RankingsScreen");
    bindSceneButton(*this, "Stats/PlayersButton", "PlayerStats");
    bindSceneButton(*this, "Stats/TeamsButton", "TeamStats");
    bindSceneButton(*this, "Stats/CoachesButton", "CoachStats");
    bindSceneButton(*this, "Stats/MVPButton", "MVPWatchScreen");
    bindSceneButton(*this, "Stats/YearlyButton", "YearlyAwardScreen");
}

void StatsTab::setupTab()
{
    // Callbacks are attached only here; refresh repeats the two fills without them.
    if (auto* fade = node().findComponent<UIFade>(conferenceCard))
        fade->setCallback([this] { updateConference(); });
    setupConference();
    if (auto* fade = node().findComponent<UIFade>(rankingCard))
        fade->setCallback([this] { updateRanking(); });
    setupRanking();
}

void StatsTab::refresh()
{
    setupConference();
    setupRanking();
}

bool StatsTab::paused() const
{
    const MainGameScreen* screen = hub();
    // With no hub screen the cards are free to rotate.
    return screen && screen->busy();
}

void StatsTab::setupConference()
{
    // List and index are reset together so the index never refers to the old list. If the manager,
    // team, conference or division is missing, the list stays empty and the card is drawn blank.
    conferenceTeams.clear();
    currentConference = 0;
    const Team* team = gameManager ? gameManager->gameInfo->team() : nullptr;
    const Conference* conference = team ? gameManager->conferenceManager->getConference(team->conference) : nullptr;
    if (conference) {
        const auto division = conference->divisionTeams.find(team->division);
        if (division != conference->divisionTeams.end())
            conferenceTeams = sortedUids(gameManager->teamManager->getTeams(division->second),
                                         [](const Team& t) { return t.confRank; });
    }
    updateConferenceUI();
}

void StatsTab::setupRanking()
{
    rankingTeams.clear();
    currentRanking = 0;
    if (gameManager)
        rankingTeams = sortedUids(gameManager->teamManager->getTeams(gameManager->teamManager->getTop25()),
                                  [](const Team& t) { return t.nationalRank; });
    updateRankingUI();
}

void StatsTab::drawCard(std::string_view path, const std::string* uid, bool conferenceRank)
{
    pf::Node* card = node().find(path);
    if (!card)
        return;
    // No uid and a uid that finds no team end the same way: blank texts and a hidden badge.
    const Team* team = uid && gameManager ? gameManager->teamManager->getTeamByID(*uid) : nullptr;
    setTextAt(*card, "Rank", team ? "#" + formatInt(conferenceRank ? team->confRank : team->nationalRank) : "");
    setTextAt(*card, "Name", team ? team->name : "");
    setTextAt(*card, "Nickname", team ? team->nickname : "");
    if (pf::Node* badge = card->find("Logo/Thumbnail")) {
        badge->setActive(team != nullptr);
        if (team)
            drawTeamBadge(*badge, *team);
    }
}

void StatsTab::updateConferenceUI()
{
    // An empty list fails this test even at index 0, so the element is never read and the card is
    // cleared.
    const bool any = currentConference >= 0 && currentConference < static_cast<int>(conferenceTeams.size());
    drawCard(conferenceCard, any ? &conferenceTeams[static_cast<std::size_t>(currentConference)] : nullptr, true);
}

void StatsTab::updateRankingUI()
{
    const bool any = currentRanking >= 0 && currentRanking < static_cast<int>(rankingTeams.size());
    drawCard(rankingCard, any ? &rankingTeams[static_cast<std::size_t>(currentRanking)] : nullptr, false);
}

void StatsTab::updateConference()
{
    // The empty test also protects the modulo below from dividing by zero. While paused the index
    // is kept, so rotation resumes from the same team.
    if (conferenceTeams.empty() || paused())
        return;
    // Wraps at the end: with 7 teams, index 6 is followed by 0.
    currentConference = (currentConference + 1) % static_cast<int>(conferenceTeams.size());
    updateConferenceUI();
}

void StatsTab::updateRanking()
{
    if (rankingTeams.empty() || paused())
        return;
    // Uses the list's real size and not a fixed 25, so a shorter ranking wraps correctly too.
    currentRanking = (currentRanking + 1) % static_cast<int>(rankingTeams.size());
    updateRankingUI();
}

} // namespace gd
