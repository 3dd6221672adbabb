/*
 * Fills one player's card from his record and keeps his award list filtered. A load enters at
 * updateUI, which sets the card up if needed, stores the uid and then fills header, ratings,
 * statistics and awards in turn. The dropdown listeners write the three filter fields and redraw
 * through drawAwards, which reads only those fields and playerAwards, not the player. The team
 * link goes the other way: it looks the player up again by the stored uid and hands his team uid
 * to the screen's callback.
 */
#include "prompts/PlayerPromptUI.h"

#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "league/Award.h"
#include "league/Injury.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/World.h"
#include "recruiting/Recruit.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/NotFound.h"
#include "widgets/Portrait.h"
#include "widgets/TeamBadge.h"
#include "widgets/StatsContainer.h"

#include <algorithm>
#include <utility>

namespace gd {
namespace {

constexpr const char* awardsPath = "Content/Tabs/Awards/AwardsContainer";

} // namespace

void PlayerPromptUI::setUpCard()
{
    playerID.clear();
    playerAwards.clear();
    years.clear();
    pf::Node* bar = node().find("Content/Bar");
    pf::Node* tabs = node().find("Content/Tabs");
    if (bar && tabs) {
        // The bar and the pages go in together; with either node missing the tabs stay
        // uninitialised and the rest of the set-up still runs.
        tabs_.init(*bar, *tabs, {std::begin(tabNames), std::end(tabNames)});
        tabs_.switchTab("Skills");
    }
    if (auto* table = node().findComponent<StatsContainer>("Content/Tabs/Stats/StatsContainer")) {
        table->setIndividualStats(true);
        table->addFoundCallback([this](bool any) { found(any); });
        // The card shows all three totals side by side, so a choice of one would do nothing.
        if (pf::Node* type = table->node().find("Filter/TypeDropdown"))
            type->setActive(false);
    }
    pf::Node* awards = node().find(awardsPath);
    if (awards) {
        if (auto* type = awards->findComponent<pf::Dropdown>("Filter/TypeDropdown")) {
            // The order of the entries is the meaning of the index: typeUpdated stores it as it
            // comes, and passesFilters reads 1 as conference and 2 as league.
            type->setOptions({"All", "Conference", "League"});
            type->onValueChanged().add([this](int index) { typeUpdated(index); });
        }
        if (auto* type2 = awards->findComponent<pf::Dropdown>("Filter/Type2Dropdown")) {
            type2->setOptions({"All", "Weekly", "Yearly"});
            type2->onValueChanged().add([this](int index) { type2Updated(index); });
        }
        if (auto* year = awards->findComponent<pf::Dropdown>("Filter/YearDropdown"))
            year->onValueChanged().add([this](int index) { seasonUpdated(index); });
    }
    onClick("Header/TeamInfoButton", [this] { teamClick(); });
}

// Looked up afresh on each call; the card holds the uid and no pointer to the player between
// calls.
Player* PlayerPromptUI::player() const
{
    return gameManager && gameManager->playerManager && !playerID.empty()
               ? gameManager->playerManager->getPlayer(playerID)
               : nullptr;
}

const Team* PlayerPromptUI::badgeTeam(const Player& player) const
{
    // gameManager is not tested here because both callers have it: updateUI returns without one,
    // and teamClick gets a player only through it.
    if (!gameManager->teamManager)
        return nullptr;
    if (const Team* own = gameManager->teamManager->getTeamByID(player.teamID))
        return own;
    const Recruit* recruit =
        gameManager->recruitingManager ? gameManager->recruitingManager->getPlayer(player.uid) : nullptr;
    return recruit ? gameManager->teamManager->getTeamByID(recruit->committed) : nullptr;
}

void PlayerPromptUI::updateUI(const Player* shown)
{
    if (!shown) {
        // Returns before the set-up and before any field changes, so the player shown last stays
        // loaded in the card.
        closeOwnerPrompts();
        return;
    }
    // Must come before the uid is stored: on a first load it runs setUpCard, which clears playerID
    // and the award lists.
    setUp();
    if (!gameManager)
        return;
    playerID = shown->uid;
    fillHeader(*shown);
    fillSkills(*shown);
    fillStats(*shown);
    loadAwards(*shown);
}

void PlayerPromptUI::fillHeader(const Player& p)
{
    pf::Node* header = node().child("Header");
    if (!header)
        return;
    setTextAt(*header, "Name", p.firstName + " " + p.lastName);
    setTextAt(*header, "Position", PlayerHelper::positionString(p.position));
    setTextAt(*header, "Location", p.city + "," + p.state);
    if (pf::Node* portrait = header->child("Avatar"))
        updatePortrait(*gameManager, *portrait, p);
    const Team* team = badgeTeam(p);
    // The badge is hidden when there is no team, so a card loaded for a free player does not keep
    // the badge of the player before him.
    setActiveAt(*header, "Team/Thumbnail", team != nullptr);
    if (pf::Node* badge = header->find("Team/Thumbnail"); badge && team)
        drawTeamBadge(*badge, *team);
    setTextAt(*header, "Year", classYearLong(p));

    if (pf::Node* holder = header->find("State/Thumbnail/State"))
        stateBadge_.show(*holder, gameManager->stateManager ? gameManager->stateManager->getState(p.state) : nullptr);

    // Zero hides the whole streak group; 1 shows the hot icon, and any other non-zero value the
    // cold one.
    setActiveAt(*header, "Streak", p.streak != 0);
    if (p.streak != 0) {
        setActiveAt(*header, "Streak/HotIcon", p.streak == 1);
        setActiveAt(*header, "Streak/ColdIcon", p.streak != 1);
    }

    setActiveAt(*header, "Injury", p.injuryLength > 0);
    if (p.injuryType >= 0) {
        const auto* injuries = gameManager->injuryManager ? &gameManager->injuryManager->injuries : nullptr;
        // A type beyond the injury list, or no injury manager, falls back to the word "Injury". A
        // length of 1 played through then reads "Injury: 1 Week (Playing)", and a length of 3
        // without it "Injury: 3 Weeks".
        std::string text = injuries && static_cast<std::size_t>(p.injuryType) < injuries->size()
                               ? (*injuries)[static_cast<std::size_t>(p.injuryType)].name + ": "
                               : "Injury: ";
        text += formatInt(p.injuryLength) + " " + (p.injuryLength == 1 ? "Week" : "Weeks");
        if (p.playThroughInjury == 1)
            text += " (Playing)";
        setTextAt(*header, "Injury/Info", text);
    }
}

void PlayerPromptUI::fillSkills(const Player& p)
{
    pf::Node* skills = node().find("Content/Tabs/Skills");
    if (!skills)
        return;
    // Each code is also the name of a node below "Skills", so an entry must match the layout.
    // Progression is set apart from the table because it is shown as a letter grade and not as a
    // number.
    const std::pair<const char*, int> values[] = {
        {"OVR", p.overall},        {"THP", p.passPower},    {"THA", p.passAccuracy}, {"SPD", p.speed},
        {"BKT", p.breakTackle},    {"CAR", p.carrying},     {"RTR", p.routeRunning}, {"CAT", p.catching},
        {"PBL", p.passBlocking},   {"RBL", p.runBlocking},  {"PRS", p.passRush},     {"RST", p.runStop},
        {"TAK", p.tackling},       {"HTP", p.hitPower},     {"COV", p.coverage},     {"KP", p.kickPower},
        {"KA", p.kickAccuracy},    {"INJ", p.injury}};
    for (const auto& [code, value] : values)
        setTextAt(*skills, std::string(code) + "/Stat", formatInt(value));
    setTextAt(*skills, "PRO/Stat", Grade::getLetterGrade(p.progression));
}

int PlayerPromptUI::statCategory(int position)
{
    // The numbers are positions in the statistics table's category list, so they must change
    // together with it. The four defensive positions share 4; 5 and 6 are not used here, and a
    // value outside the listed positions ends at 9.
    switch (static_cast<Player::Position>(position)) {
    case Player::Position::QB:
        return 0;
    case Player::Position::HB:
        return 1;
    case Player::Position::WR:
    case Player::Position::TE:
        return 2;
    case Player::Position::OL:
        return 3;
    case Player::Position::DL:
    case Player::Position::LB:
    case Player::Position::CB:
    case Player::Position::S:
        return 4;
    case Player::Position::P:
        return 7;
    case Player::Position::K:
        return 8;
    default:
        return 9;
    }
}

void PlayerPromptUI::fillStats(const Player& p)
{
    if (auto* table = node().findComponent<StatsContainer>("Content/Tabs/Stats/StatsContainer")) {
        // A list of one uid is enough, as setUpCard put the table in its individual mode. Whether
        // it found rows comes back through the found callback.
        table->showStats(statCategory(static_cast<int>(p.position)));
        table->updatePlayers({p.uid});
    }
}

void PlayerPromptUI::found(bool any)
{
    setActiveAt(node(), "Content/Tabs/Stats/NotFound", !any);
}

void PlayerPromptUI::loadAwards(const Player& p)
{
    // Copies the shared pointers, so the awards drawn later stay alive even if the player's own
    // list changes; the card shows such a change at the next load.
    playerAwards = p.awards;
    years.clear();
    // Null entries are skipped and each season is taken once: awards from seasons 3, 3 and 1 give
    // the years 3 and 1.
    for (const auto& award : playerAwards)
        if (award && std::find(years.begin(), years.end(), award->season) == years.end())
            years.push_back(award->season);
    // Season and league-or-conference start over for every player; the dropdowns below
    // then raise nothing new, whichever entry they showed.
    awardSeason = 0;
    awardType = 0;
    if (pf::Node* awards = node().find(awardsPath)) {
        if (auto* year = awards->findComponent<pf::Dropdown>("Filter/YearDropdown")) {
            // "All" takes entry 0, so years[i] stands at entry i + 1; seasonUpdated undoes this
            // shift.
            std::vector<std::string> entries{"All"};
            for (int season : years)
                entries.push_back(formatInt(season));
            year->setOptions(std::move(entries));
            year->setValue(0);
            year->refreshShownValue();
        }
        if (auto* type = awards->findComponent<pf::Dropdown>("Filter/TypeDropdown"))
            type->setValue(0);
    }
    // Drawn here explicitly, since resetting the dropdowns to filters that are already 0 makes the
    // listeners return early. awardType2 was not reset and still applies to the new player's
    // awards.
    drawAwards();
}

bool PlayerPromptUI::passesFilters(int type, int kind, int period)
{
    const bool conference = type == Award::CONF_YEARLY || type == Award::CONF_WEEKLY;
    const bool weekly = type == Award::LEAGUE_WEEKLY || type == Award::CONF_WEEKLY;
    // Relies on LEAGUE_YEARLY being the lowest and CONF_WEEKLY the highest of the award kinds; a
    // kind outside that range is dropped even when both filters are 0.
    if (type < Award::LEAGUE_YEARLY || type > Award::CONF_WEEKLY)
        return false;
    if ((kind == 1 && !conference) || (kind == 2 && conference))
        return false;
    // A weekly conference award passes with kind 1 and period 1; with period 2 the second test
    // rejects it, and with kind 2 it has already failed above.
    return !((period == 1 && !weekly) || (period == 2 && weekly));
}

void PlayerPromptUI::drawAwards()
{
    pf::Node* awards = node().find(awardsPath);
    pf::Node* rows = awards ? awards->find("Content/Viewport/Rows") : nullptr;
    pf::Node* pool = awards ? awards->find("Offscreen/AwardRow") : nullptr;
    pf::Node* rowTemplate = awardRow.resolve(node());
    if (!rows || !pool || !rowTemplate)
        return;
    // Borrowed pointers into playerAwards, used only within this draw.
    std::vector<const Award*> kept;
    for (const auto& award : playerAwards)
        if (award && (awardSeason == 0 || award->season == awardSeason) &&
            passesFilters(award->type, awardType, awardType2))
            kept.push_back(award.get());

    setupRows(*rows, *rowTemplate, {1, 1, 1}, *pool, static_cast<int>(kept.size()), true);
    const pf::Color even = world().themes().color("Row1").value_or(rowColor1);
    const pf::Color odd = world().themes().color("Row2").value_or(rowColor2);
    // Pairs row i with award i and stops at the smaller count, so neither list is read past its
    // end.
    for (int i = 0; i < rows->childCount() && i < static_cast<int>(kept.size()); ++i) {
        pf::Node& row = *rows->childAt(i);
        setTextAt(row, "Name",
                  gameManager->awardManager ? gameManager->awardManager->getAwardName(*kept[static_cast<std::size_t>(i)])
                                            : "");
        if (auto* background = row.findComponent<pf::Image>("Background"))
            background->setColor(i % 2 == 0 ? even : odd);
    }
    if (auto* scroll = awards->findComponent<pf::ScrollView>("Content"))
        scroll->setVerticalNormalizedPosition(1);
    // "NotFound" is a sibling of the awards container, hence the step up to the tab.
    if (pf::Node* tab = awards->parent())
        updateNotFound(*tab, !kept.empty());
}

void PlayerPromptUI::seasonUpdated(int index)
{
    // With the years 3 and 1, entry 2 gives years[1], season 1. Entry 0 or an index past the list
    // leaves 0, which lets every season through.
    int season = 0;
    if (index > 0 && static_cast<std::size_t>(index - 1) < years.size())
        season = years[static_cast<std::size_t>(index - 1)];
    // Compares seasons and not indices, so a dropdown event that changes nothing costs no redraw.
    if (season == awardSeason)
        return;
    awardSeason = season;
    drawAwards();
}

void PlayerPromptUI::typeUpdated(int index)
{
    if (index == awardType)
        return;
    awardType = index;
    drawAwards();
}

void PlayerPromptUI::type2Updated(int index)
{
    if (index == awardType2)
        return;
    // Kept across players: loadAwards resets the other two filters but leaves this one and its
    // dropdown alone.
    awardType2 = index;
    drawAwards();
}

void PlayerPromptUI::switchTab(const std::string& name)
{
    tabs_.switchTab(name);
}

void PlayerPromptUI::teamClick()
{
    const Player* p = player();
    if (!teamCallback || !p)
        return;
    // A free player (no team and no recruit record) has no team card to open; a prospect
    // asks with his empty team uid, which the screen reads as its own choice.
    const bool prospect = gameManager->recruitingManager && gameManager->recruitingManager->getPlayer(p->uid);
    // Either condition is enough. A prospect passes even when he has committed to no team and so
    // has no badge.
    if (!badgeTeam(*p) && !prospect)
        return;
    teamCallback(p->teamID);
}

} // namespace gd
