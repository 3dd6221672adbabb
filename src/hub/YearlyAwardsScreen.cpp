/*
 * Three filters (type, conference, award) each store their choice in a member and call updateUI,
 * which redraws the winner cards from AwardManager's store. Set-up fills the filters before it
 * listens to them, then draws. A change of type also swaps the award names and resets the other
 * two choices. The members are the truth and the dropdowns follow them: a handler whose choice is
 * already stored returns at once, which stops the screen's own changes from causing more redraws.
 */
#include "hub/YearlyAwardsScreen.h"

#include "core/GameManager.h"
#include "league/Award.h"
#include "league/Player.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "widgets/ConferenceEntries.h"
#include "widgets/Filters.h"
#include "widgets/NotFound.h"

#include <functional>
#include <string_view>
#include <utility>

namespace gd {
namespace {

constexpr std::string_view contentPath = "Winners/Scroll View/Viewport/Content";

} // namespace

void YearlyAwardsScreen::setupScreen()
{
    type = 0;
    awardType = 0;
    conference.clear();
    fillInConferences();
    fillInTypes();
    const std::pair<std::string_view, std::function<void(int)>> handlers[] = {
        {"Filter/TypeDropdown", [this](int i) { typeChanged(i); }},
        {"Filter/ConferenceDropdown", [this](int i) { conferenceChanged(i); }},
        {"Filter/AwardDropdown", [this](int i) { awardChanged(i); }},
    };
    for (const auto& [path, handler] : handlers)
        if (auto* dropdown = node().findComponent<pf::Dropdown>(path))
            listenTo(*dropdown, handler);
    updateAwardDropdown();
    updateUI();
    updateUI();
}

void YearlyAwardsScreen::fillInConferences()
{
    // Without a game manager the list stays empty, and conferenceChanged then refuses every index.
    conferences = gameManager ? leagueConferences(*gameManager, EntryOrder::Registry) : std::vector<std::string>();
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        replaceOptions(*dropdown, conferences);
    conference = conferences.empty() ? std::string() : conferences.front();
}

void YearlyAwardsScreen::fillInTypes()
{
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/TypeDropdown"))
        replaceOptions(*dropdown, {"League", "Conference"});
}

void YearlyAwardsScreen::updateAwardDropdown()
{
    // The names depend on `type`, so it must be set before this call.
    const auto names = AwardManager::nameTable(type == 0 ? Award::LEAGUE_YEARLY : Award::CONF_YEARLY);
    // Stored before the dropdowns move, so that their change events find nothing new.
    awardType = 0;
    conference = conferences.empty() ? std::string() : conferences.front();
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/AwardDropdown"))
        replaceOptions(*dropdown, std::vector<std::string>(names.begin(), names.end()));
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        dropdown->setValue(0);
}

void YearlyAwardsScreen::updateUI()
{
    if (pf::Node* dropdown = node().find("Filter/ConferenceDropdown"))
        dropdown->setActive(type == 1);
    pf::Node* content = node().find(contentPath);
    pf::Node* row = awardRow.resolve(node());
    pf::Node* pool = offscreen.resolve(node());
    // Without the list, the template or the pool nothing can be drawn, so the existing rows stay
    // as they are.
    if (!content || !row || !pool)
        return;

    // Winners are collected before any row is touched, because setupRows needs the final count.
    // Before the awards are given the list stays empty, which leaves no cards and reports nothing
    // found.
    std::vector<std::pair<const Award*, const Player*>> winners;
    if (awardsGiven() && gameManager && gameManager->awardManager && gameManager->playerManager) {
        for (const Award* award : gameManager->awardManager->getYearly(type == 0, conference, awardType))
            // A winner deleted since (cut, say) has no row.
            if (const Player* player = gameManager->playerManager->getPlayer(award->playerID))
                winners.emplace_back(award, player);
    }
    setupRows(*content, *row, {1, 1, 1}, *pool, static_cast<int>(winners.size()), true);
    for (std::size_t i = 0; i < winners.size(); ++i) {
        // Card i belongs to winner i; the dereference relies on setupRows having put at least that
        // many rows in the content.
        pf::Node& card = *content->childAt(static_cast<int>(i));
        card.setActive(true);
        updateCard(card, *winners[i].second, gameManager->awardManager->getAwardName(*winners[i].first));
    }
    updateNotFound(node(), !winners.empty());
    if (auto* scroll = node().findComponent<pf::ScrollView>("Winners/Scroll View")) {
        // The motion is stopped before the position is set, so a scroll begun on the previous list
        // does not carry on in the new one.
        scroll->setVelocity(0, 0);
        scroll->setVerticalNormalizedPosition(1);
    }
}

void YearlyAwardsScreen::typeChanged(int index)
{
    if (index == type)
        return;
    type = index;
    // The award index must restart with the type: the league table has 18 names and the conference
    // table 5, so league award 17 has no counterpart there.
    updateAwardDropdown();
    updateUI();
}

void YearlyAwardsScreen::awardChanged(int index)
{
    if (index == awardType)
        return;
    awardType = index;
    updateUI();
}

void YearlyAwardsScreen::conferenceChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(conferences.size()))
        return;
    // The range check above must come first, as this indexes the list directly.
    const std::string& chosen = conferences[static_cast<std::size_t>(index)];
    if (chosen == conference)
        return;
    conference = chosen;
    updateUI();
}

} // namespace gd
