/*
 * Fills the playbook and boost dropdowns, writes each pick straight into the user's team and shows
 * the figures that follow from it. setupScreen first puts entries and listeners in place, then
 * selects the team's stored values, and last draws both playbook panels. From then on the
 * listeners drive the screen: a playbook pick is stored and its panel redrawn, while a boost pick
 * is only stored. The listeners keep no pointer to the team but ask team() again on every change,
 * so one that finds no team stores nothing.
 */
#include "screens/GameplanScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Matchup.h"
#include "league/Playbook.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "widgets/Filters.h"
#include "widgets/TeamBadge.h"

#include <vector>

namespace gd {
namespace {

// A path without a text component is skipped silently, so a layout may leave a field out.
void setText(pf::Node& at, std::string_view path, const std::string& text)
{
    if (auto* t = at.findComponent<pf::Text>(path))
        t->setText(text);
}

std::string panelPath(std::string_view panel, std::string_view child)
{
    return std::string(panel) + "/" + std::string(child);
}

// Builds the path from panel, field and a fixed last part: "OffensePanel" and "HB" give
// "OffensePanel/HB/Value".
void setValue(pf::Node& screen, std::string_view panel, std::string_view name, const std::string& text)
{
    setText(screen, panelPath(panel, name) + "/Value", text);
}

std::string percent(int value)
{
    return formatInt(value) + "%";
}

template <std::size_t N>
std::vector<std::string> entries(const std::array<std::string_view, N>& names)
{
    // The braces pick the vector's iterator-range constructor, which builds an owned string from
    // each view.
    return {names.begin(), names.end()};
}

} // namespace

// Null while the manager or its game info is missing. A non-null result therefore proves both
// pointers, and opponent() and the two playbook updates dereference gameManager on the strength of
// that.
Team* GameplanScreen::team() const
{
    return gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
}

void GameplanScreen::registerPrompts()
{
    cards_.registerCards(*this); // "Info", "TeamInfo", "CoachInfo"
    addPrompt("Help", [this] { closePrompts(); });
}

void GameplanScreen::setupScreen()
{
    Team* own = team();
    // Without a team no entries are filled and no listener is attached.
    if (!own)
        return;
    initializeUI();
    // Setting a dropdown raises its listener only when the entry changes; either way the
    // team ends with the values it had.
    const int offense = static_cast<int>(own->offensivePlaybook);
    // The values are copied out before the first setValue, because the playbook listeners are
    // attached by now and write into the team.
    const int defense = static_cast<int>(own->defensivePlaybook);
    const int offBoost = own->offBoost;
    const int defBoost = own->defBoost;
    if (auto* d = node().findComponent<pf::Dropdown>(panelPath(offensePanel, "OffensePlaybookDropdown")))
        d->setValue(offense);
    if (auto* d = node().findComponent<pf::Dropdown>(panelPath(defensePanel, "DefensePlaybookDropdown")))
        d->setValue(defense);
    // Has to come before the boost selections below, since it replaces the boost entries those
    // indices refer to.
    updateOpponentUI();
    if (auto* d = node().findComponent<pf::Dropdown>("Opponent/OffenseBoostDropdown"))
        d->setValue(offBoost);
    if (auto* d = node().findComponent<pf::Dropdown>("Opponent/DefenseBoostDropdown"))
        d->setValue(defBoost);
    // Drawn explicitly, because a dropdown that already stood on the right entry raises no
    // listener and would leave the panel unfilled.
    updateOffUI();
    updateDefUI();
}

void GameplanScreen::initializeUI()
{
    const PlaybookManager* playbooks = gameManager ? gameManager->playbookManager : nullptr;
    if (!playbooks)
        return;
    if (auto* d = node().findComponent<pf::Dropdown>(panelPath(offensePanel, "OffensePlaybookDropdown"))) {
        std::vector<std::string> names;
        // The entries follow the container's iteration order, and the listener casts the chosen
        // index straight to the playbook type. The types must therefore count up from 0 in that
        // same order, or a pick would store another playbook than the one shown. The defensive
        // dropdown relies on the same rule.
        for (const auto& [type, book] : playbooks->offensive)
            names.push_back(book.name);
        replaceOptions(*d, names);
        listenTo(*d, [this](int index) {
            if (Team* own = team())
                own->setPlaybook(static_cast<PlaybookTypes::Offensive>(index));
            // Runs after setPlaybook, because updateOffUI reads the playbook type back from the
            // team.
            updateOffUI();
        });
    }
    if (auto* d = node().findComponent<pf::Dropdown>(panelPath(defensePanel, "DefensePlaybookDropdown"))) {
        std::vector<std::string> names;
        for (const auto& [type, book] : playbooks->defensive)
            names.push_back(book.name);
        replaceOptions(*d, names);
        listenTo(*d, [this](int index) {
            if (Team* own = team())
                own->setPlaybook(static_cast<PlaybookTypes::Defensive>(index));
            updateDefUI();
        });
    }
}

Team* GameplanScreen::opponent() const
{
    const Team* own = team();
    if (!own || !gameManager->matchupManager)
        return nullptr;
    const GameInfo& info = *gameManager->gameInfo;
    const Matchup* game = gameManager->matchupManager->getMatchup(own->uid, info.season, info.week);
    if (!game)
        return nullptr;
    // The user may be on either side: if he is the home team the away id is looked up, otherwise
    // the home id.
    return gameManager->teamManager->getTeamByID(game->homeTeam == own->uid ? game->awayTeam : game->homeTeam);
}

void GameplanScreen::updateOpponentUI()
{
    // Both boost dropdowns are filled before the opponent is looked up, so they are ready even in
    // a week without a game.
    if (auto* d = node().findComponent<pf::Dropdown>("Opponent/OffenseBoostDropdown")) {
        replaceOptions(*d, entries(offenseBoosts));
        listenTo(*d, [this](int index) {
            if (Team* own = team())
                own->setOffenseBoost(index);
        });
    }
    if (auto* d = node().findComponent<pf::Dropdown>("Opponent/DefenseBoostDropdown")) {
        replaceOptions(*d, entries(defenseBoosts));
        listenTo(*d, [this](int index) {
            if (Team* own = team())
                own->setDefenseBoost(index);
        });
    }

    pf::Node* panel = node().child("Opponent");
    pf::Node* notFound = node().child("NotFound");
    const Team* other = opponent();
    // The two nodes get opposite states from the same test, so they cannot both be switched on
    // here.
    if (panel)
        panel->setActive(other != nullptr);
    if (notFound)
        notFound->setActive(other == nullptr);
    if (!other || !panel)
        return;

    if (pf::Node* badge = panel->find("Team/Thumbnail"))
        drawTeamBadge(*badge, *other);
    setText(*panel, "Name", other->getFullName());
    const PlaybookManager& playbooks = *gameManager->playbookManager;
    // Either lookup may give null; the line then ends after its label, as in "Offense: ".
    const OffensivePlaybook* offense = playbooks.getOffensive(other->offensivePlaybook);
    const DefensivePlaybook* defense = playbooks.getDefensive(other->defensivePlaybook);
    setText(*panel, "Offense", "Offense: " + (offense ? offense->name : std::string()));
    setText(*panel, "Defense", "Defense: " + (defense ? defense->name : std::string()));
    if (auto* button = panel->findComponent<pf::Button>("TeamInfoButton")) {
        // Earlier listeners are removed first, otherwise a second call would leave two on the
        // button and one tap would open both teams. The uid is captured as a copy, so the tap does
        // not depend on the Team object.
        button->removeAllListeners();
        const std::string uid = other->uid;
        button->addListener([this, uid] { viewTeamInfo(uid); });
    }
}

void GameplanScreen::updateOffUI()
{
    const Team* own = team();
    const OffensivePlaybook* book =
        own && gameManager->playbookManager ? gameManager->playbookManager->getOffensive(own->offensivePlaybook) : nullptr;
    // With no team or no book the panel keeps the values it last showed.
    if (!book)
        return;
    pf::Node& screen = node();
    setValue(screen, offensePanel, "HB", formatInt(book->hb));
    setValue(screen, offensePanel, "WR", formatInt(book->wr));
    setValue(screen, offensePanel, "TE", formatInt(book->te));
    setValue(screen, offensePanel, "OL", formatInt(book->ol));
    // The run share is derived, not stored: a passPref of 60 shows Run 40% and Pass 60%. The three
    // pass lengths are written as stored, with no check that they add up to 100.
    setValue(screen, offensePanel, "Run", percent(100 - book->passPref));
    setValue(screen, offensePanel, "Pass", percent(book->passPref));
    setValue(screen, offensePanel, "Short", percent(book->shortPref));
    setValue(screen, offensePanel, "Med", percent(book->medPref));
    setValue(screen, offensePanel, "Long", percent(book->longPref));
}

// Works like updateOffUI, but the defensive book supplies only head counts, so nothing is derived
// or shown as a percentage.
void GameplanScreen::updateDefUI()
{
    const Team* own = team();
    const DefensivePlaybook* book =
        own && gameManager->playbookManager ? gameManager->playbookManager->getDefensive(own->defensivePlaybook) : nullptr;
    if (!book)
        return;
    pf::Node& screen = node();
    setValue(screen, defensePanel, "DL", formatInt(book->dl));
    setValue(screen, defensePanel, "LB", formatInt(book->lb));
    setValue(screen, defensePanel, "CB", formatInt(book->cb));
    setValue(screen, defensePanel, "S", formatInt(book->s));
}

} // namespace gd
