// The scouting screen's Players tab (the filter's prospects by position, paged) and the
// three actions the cards and the recruit prompt share: target, scout, refresh.

#include "screens/ScoutingScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/TextCompare.h"
#include "prompts/FilterPrompt.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/PooledList.h"
#include "widgets/NotFound.h"
#include "widgets/Pagination.h"

#include <algorithm>

namespace gd {

// Draws the first page before the page callback is set; from then on a page change arrives in
// pageChanged.
void ScoutingScreen::initPlayerUI()
{
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Tabs/Players/Filter/PositionDropdown"))
        positions_.setUp(*dropdown, [this] {
            pageSelected_ = 0;
            filterRecruits();
        });
    filterRecruits();
    if (Pagination* pages = pagination())
        pages->setCallback([this](int page) { pageChanged(page); });
}

// Several nodes may match; the first that carries the widget is used. The result can be null, and
// callers test for it.
Pagination* ScoutingScreen::pagination() const
{
    for (pf::Node* n : pagination_.resolve(node()))
        if (auto* pages = n->getComponent<Pagination>())
            return pages;
    return nullptr;
}

void ScoutingScreen::positionSelected(int x)
{
    positions_.positionSelected(x);
}

// Refills the full list from the filter prompt, then narrows it by position. Without the prompt
// the list ends up empty. A change of position alone skips this step and starts at filterRecruits.
void ScoutingScreen::updateRecruits()
{
    allRecruits_.clear();
    if (FilterPrompt* filterPrompt = FilterPrompt::of(*this))
        for (const Recruit* recruit : filterPrompt->filterAll())
            allRecruits_.push_back(recruit->playerID);
    filterRecruits();
}

// The prompt takes up its values first, as updateRecruits then has it filter by them.
void ScoutingScreen::filter()
{
    if (FilterPrompt* filterPrompt = FilterPrompt::of(*this))
        filterPrompt->updateValues();
    updateRecruits();
    closePrompts();
}

// Rebuilds the shown list from `allRecruits_`, which stays untouched, so another position can be
// chosen without running the prompt's filter again. Each call goes back to the first page and to
// the top of the list.
void ScoutingScreen::filterRecruits()
{
    // Carries the sort keys along, so that comparing two prospects needs no lookup by uid.
    struct Entry {
        std::string uid;
        int stars;
        const Player* player;
    };
    std::vector<Entry> entries;
    const std::string& position = positions_.position();
    if (gameManager && gameManager->recruitingManager && gameManager->playerManager)
        for (const std::string& uid : allRecruits_) {
            const Recruit* recruit = gameManager->recruitingManager->getPlayer(uid);
            const Player* player = gameManager->playerManager->getPlayer(uid);
            // A uid lacking either its recruit or its player is left out; the sort below reads the
            // player's names without a test.
            if (recruit && player && (position == "All" || PlayerHelper::positionString(player->position) == position))
                entries.push_back({uid, recruit->stars, player});
        }
    // Most stars first, then last name, then first name. Prospects equal in all three have no set
    // order between them, as std::sort is not stable.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.stars != b.stars)
            return a.stars > b.stars;
        if (const int c = pf::compareText(a.player->lastName, b.player->lastName); c != 0)
            return c < 0;
        return pf::compareText(a.player->firstName, b.player->firstName) < 0;
    });
    filteredRecruits_.clear();
    for (const Entry& entry : entries)
        filteredRecruits_.push_back(entry.uid);

    // Needs the new filtered list, as the number of pages is taken from its size.
    updatePagination();
    pageSelected_ = 0;
    updatePlayerUI(true);
}

void ScoutingScreen::updatePagination()
{
    Pagination* pages = pagination();
    if (!pages)
        return;
    // Keeps the divisor at 1 or more even if maxRows is set to 0 or below.
    const int rows = std::max(maxRows, 1);
    const int count = static_cast<int>(filteredRecruits_.size());
    // Rounds up so that a partly filled last page counts: 41 prospects at 20 rows give (41 + 19) /
    // 20 = 3 pages, and none give 0.
    pages->updateTotalPages((count + rows - 1) / rows);
    pages->updateCurrentPage(0);
}

void ScoutingScreen::pageChanged(int x)
{
    pageSelected_ = x;
    updatePlayerUI(true);
}

void ScoutingScreen::updatePlayerUI(bool resetScroll)
{
    pf::Node* players = at("Tabs/Players");
    if (!players)
        return;
    const int count = static_cast<int>(filteredRecruits_.size());
    const int first = pageSelected_ * std::max(maxRows, 1);
    // With 41 prospects and 20 rows, the third page starts at 40 and has min(20, 1) = 1 row. A
    // page past the end gives a negative difference, which is raised to 0 rows.
    const int rows = std::max(0, std::min(maxRows, count - first));
    const PooledList list{players, scoutCard.resolve(node()), at("Offscreen/ScoutCard")};
    list.fill(
        *this, rows,
        [&](pf::Node& card, int i) {
            const Recruit* recruit =
                gameManager->recruitingManager->getPlayer(filteredRecruits_[static_cast<std::size_t>(first + i)]);
            // A prospect that can no longer be found leaves his card hidden. The card is switched
            // on again here when it next serves one who can.
            card.setActive(recruit != nullptr);
            if (recruit)
                updatePlayerCard(card, *recruit);
        },
        resetScroll ? ListScroll::Top : ListScroll::Keep);
    updateNotFound(*players, count > 0);
}

void ScoutingScreen::openFilter()
{
    openPrompt("Filter", "");
    if (FilterPrompt* filterPrompt = FilterPrompt::of(*this))
        filterPrompt->resetScroll();
}

// ---- The actions ----

void ScoutingScreen::toggleTarget(const std::string& playerID)
{
    // Decides by the present state whether this press removes or adds. The board is changed last
    // in each condition, so a closed() board or an unknown prospect reaches the error without a
    // change.
    TeamRecruiting* recruiting = board();
    if (recruiting && recruiting->targeted(playerID)) {
        if (closed() || !recruiting->removeTarget(playerID))
            openPrompt("Error", "There was an error removing this prospect from your targeted players.");
    } else if (!recruiting || closed() || !gameManager->recruitingManager->getPlayer(playerID) ||
               !recruiting->addTarget(playerID)) {
        openPrompt("Error", "There was an error adding this prospect to your targeted players. You have either "
                            "already targeted them, or you have already targeted the max of " +
                                formatInt(TeamRecruiting::MAX_TARGETS) + " prospects");
    }
    // Runs after a refusal too, so the marks on both tabs and the footer follow the board as it
    // really stands. Passing false keeps the user's place in the lists.
    updateTargets(false);
    updatePlayerUI(false);
    updateFooterUI();
}

void ScoutingScreen::scoutPlayer(const std::string& playerID)
{
    TeamRecruiting* recruiting = board();
    const Player* player = gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(playerID)
                                                                     : nullptr;
    const bool prospect = gameManager && gameManager->recruitingManager &&
                          gameManager->recruitingManager->getPlayer(playerID);
    // The scouting call stands last, so it is made only when all other conditions hold. Its own
    // refusal leads to the same message, in which the name stays empty if the player is unknown.
    if (!recruiting || !prospect || closed() || !recruiting->scoutPlayer(playerID)) {
        openPrompt("Error", "There was an error scouting " + (player ? player->getName() : std::string()) +
                                ". You either don't have enough time left this week or have already completely "
                                "scouted them.");
        return;
    }
    // The same prospect may be on both tabs, so both are redrawn with their scroll kept, and then
    // the time left, which scouting uses up.
    updatePlayerUI(false);
    updateTargetUI(false);
    updateTimeRemaining();
}

void ScoutingScreen::recruitPlayer(const std::string& playerID)
{
    (void)playerID; // every card may show him: all are redrawn
    updatePlayerUI(false);
    updateTargetUI(false);
    updateTimeRemaining();
}

} // namespace gd
