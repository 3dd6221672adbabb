/*
 * Shows the teams matching a filter as cards in a page view and reports the one paged to. A
 * dropdown choice or a direct call reaches fillInConference, which rebuilds `teams`, lays out one
 * card per entry and selects the first. Page index and index in `teams` must stay the same,
 * because selectTeam turns one into the other. The selection is kept as a uid and looked up when
 * needed.
 */
#include "widgets/TeamPicker.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PageView.h"
#include "platform/Text.h"
#include "platform/TextCompare.h"
#include "platform/World.h"
#include "widgets/TeamBadge.h"

#include <algorithm>
#include <array>

namespace gd {
namespace {

constexpr std::array<std::string_view, 5> starFilters = {"1*", "2*", "3*", "4*", "5*"};
constexpr std::string_view topFilter = "Top 25";

// The star level of a team, the same for the filter and the card.
int starsOf(const Team& team)
{
    return Grade::prestigeToStars(static_cast<int>(team.programPrestige));
}

void setText(pf::Node& card, std::string_view child, const std::string& text)
{
    if (auto* t = card.findComponent<pf::Text>(child))
        t->setText(text);
}

} // namespace

void TeamPicker::start()
{
    setUpPicker();
}

// Runs its body once, whichever of start, fillDropdowns or fillInConference comes first. It clears
// the callback and the selection, so addListener has to be called after that first run to have an
// effect.
void TeamPicker::setUpPicker()
{
    if (setUp_)
        return;
    // Set before init, so that a call coming back here during set-up returns at once.
    setUp_ = true;
    init();
    teams.clear();
    conferences.clear();
    if (pf::PageView* view = scroll())
        view->onPageChangeEnded().add([this](int index) { selectTeam(index); });
    selectedTeam_.clear();
    teamSelectedCallback_ = nullptr;
}

pf::PageView* TeamPicker::scroll() const
{
    return node().getComponent<pf::PageView>();
}

pf::Dropdown* TeamPicker::dropdown() const
{
    return node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown");
}

// Looks the team up on each call instead of keeping a pointer; nullptr while nothing is selected.
Team* TeamPicker::selectedTeam() const
{
    return selectedTeam_.empty() || !gameManager ? nullptr : gameManager->teamManager->getTeamByID(selectedTeam_);
}

// Replaces the previous callback, so there is one listener at a time. It is not called for a
// selection already made.
void TeamPicker::addListener(std::function<void(Team&)> callback)
{
    teamSelectedCallback_ = std::move(callback);
}

void TeamPicker::fillDropdowns()
{
    setUpPicker();
    if (!gameManager)
        return;
    conferences = gameManager->conferenceManager->getNonFCS(true);
    // The dropdown's options and `conferences` share one order, so an option's index is also its
    // index here. With ten conferences, "3*" is at 12 and "Top 25" at 15.
    conferences.insert(conferences.end(), starFilters.begin(), starFilters.end());
    conferences.emplace_back(topFilter);
    pf::Dropdown* list = dropdown();
    if (!list)
        return;
    list->clearOptions();
    list->addOptions(conferences);
    list->onValueChanged().add([this](int x) {
        if (x >= 0 && x < static_cast<int>(conferences.size()))
            fillInConference(conferences[static_cast<std::size_t>(x)]);
    });
}

// The fixed labels are tested before the conference lookup, so they win over a conference of the
// same name. Unknown text gives None, on which fillInConference leaves the cards as they are.
TeamPicker::Filter TeamPicker::classify(const std::string& filter) const
{
    if (std::find(starFilters.begin(), starFilters.end(), filter) != starFilters.end())
        return Filter::Stars;
    if (filter == topFilter)
        return Filter::Top;
    if (gameManager && gameManager->conferenceManager->getConference(filter))
        return Filter::Conference;
    return Filter::None;
}

void TeamPicker::updateConference(const std::string& filter)
{
    pf::Dropdown* list = dropdown();
    const auto it = std::find(conferences.begin(), conferences.end(), filter);
    // Set without the change event: its listener would only refill with the same value.
    if (list && it != conferences.end())
        list->setValueWithoutNotify(static_cast<int>(it - conferences.begin()));
}

std::vector<std::string> TeamPicker::getTeamsByPrestige(const GameManager& gm, std::string_view text)
{
    // Only the first character counts: "3*" gives 3, and text that does not start with 1 to 5
    // gives 0.
    const int level = !text.empty() && text[0] >= '1' && text[0] <= '5' ? text[0] - '0' : 0;
    std::vector<std::string> out;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        const Conference* conference = gm.conferenceManager->getConference(team->conference);
        // Teams in an FCS conference, or whose conference is not found, are left out whatever
        // their stars.
        if (!conference || conference->fcs)
            continue;
        if (starsOf(*team) == level)
            out.push_back(uid);
    }
    return out;
}

void TeamPicker::fillInConference(const std::string& filter)
{
    setUpPicker();
    const Filter kind = classify(filter);
    if (kind == Filter::None)
        return;
    // Brings the dropdown in line when the filter came from a direct call and not from the list.
    updateConference(filter);
    pf::PageView* view = scroll();
    pf::Node* content = node().child("Content");
    pf::Node* pool = offscreen.resolve(node());
    pf::Node* cardTemplate = teamCard.resolve(node());
    if (!view || !content || !pool || !cardTemplate)
        return; // a layout that was checked has all four

    // The view stays disabled while its pages are taken out and put back, and is enabled again
    // once the new set is complete.
    view->setEnabled(false);
    const TeamManager& teamManager = *gameManager->teamManager;
    teams.clear();
    if (kind == Filter::Top) {
        teams = teamManager.getTop25();
    } else if (kind == Filter::Stars) {
        teams = getTeamsByPrestige(*gameManager, filter);
    } else {
        for (const auto& [uid, division] : gameManager->conferenceManager->getConference(filter)->teams)
            teams.push_back(uid);
    }
    // The old cards go back to the pool before new ones are drawn from it, so they can be used
    // again.
    view->takeAllPages(*pool);
    // The top list keeps the order getTop25 gave it; the others are sorted by team name. A uid
    // without a team compares as an empty name.
    if (kind != Filter::Top) {
        const auto nameOf = [&teamManager](const std::string& uid) -> std::string_view {
            const Team* team = teamManager.getTeamByID(uid);
            return team ? std::string_view(team->name) : std::string_view();
        };
        std::sort(teams.begin(), teams.end(), [&nameOf](const std::string& a, const std::string& b) {
            return pf::compareText(nameOf(a), nameOf(b)) < 0;
        });
    }
    for (const std::string& uid : teams) {
        const Team* team = teamManager.getTeamByID(uid);
        // setParent below takes the card out of the pool, so child 0 is a different card each
        // time. With 12 pooled cards and 14 teams, 12 are reused and 2 copied from the template.
        pf::Node* card = pool->childCount() > 0 ? pool->childAt(0) : world().copy(*cardTemplate, content);
        if (!card)
            break;
        card->setParent(content);
        // The page is added even when the uid finds no team; skipping it would shift the later
        // pages against `teams`.
        view->addPage(*card);
        if (team)
            updateCard(*card, *team);
    }
    view->setEnabled(true);
    // The page is set without its event, so the first team is selected by hand below. With an
    // empty list selectTeam returns early and the former selection stays.
    view->setPageWithoutNotify(0);
    selectTeam(0);
}

void TeamPicker::updateCard(pf::Node& card, const Team& team)
{
    // A reused card may still carry the scale and position it had in the view, so both are reset.
    card.setLocalScale({1, 1, 1});
    card.setLocalPosition({0, 0, 0});
    if (auto* image = card.findComponent<pf::Image>("MainBlock")) {
        auto* text = card.findComponent<pf::Text>("Abbreviation");
        // The badge needs both the image and the letter; without the letter only the colour is
        // applied.
        if (text)
            drawTeamBadge(*image, *text, team);
        else
            image->setColor(ColorManager::hexToColor(team.primaryColor));
    }
    setText(card, "Name", team.name);
    setText(card, "Nickname", team.nickname);
    const int stars = starsOf(team);
    const pf::Color starColor = ColorManager::getStarsColor(stars);
    if (pf::Node* row = card.child("ActiveStars")) {
        // Three stars turn on children 0 to 2 and turn off 3 and 4. The second bound allows a row
        // with fewer than five children.
        for (int i = 0; i < 5 && i < row->childCount(); ++i) {
            pf::Node* star = row->childAt(i);
            star->setActive(i < stars);
            if (auto* image = star->getComponent<pf::Image>())
                image->setColor(starColor);
        }
    }
}

void TeamPicker::selectTeam(int index)
{
    if (teams.empty() || index < 0 || index >= static_cast<int>(teams.size()) || !gameManager)
        return;
    Team* team = gameManager->teamManager->getTeamByID(teams[static_cast<std::size_t>(index)]);
    if (!team)
        return; // a card whose uid names no team selects nothing
    // Paging back to the selected team, or refilling with the same team first, does not call the
    // listener again.
    if (team->uid == selectedTeam_)
        return;
    // Stored before the callback runs, so selectedTeam already returns the new team inside it.
    selectedTeam_ = team->uid;
    if (teamSelectedCallback_)
        teamSelectedCallback_(*team);
}

} // namespace gd
