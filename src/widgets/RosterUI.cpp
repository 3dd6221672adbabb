/*
 * Shows a team's players as a scrolling list of cards, either the roster sorted by a chosen rating
 * or a depth chart in its own order. Each showRoster overload ends in the one that takes
 * updateScroll, which reads the two dropdowns, gathers the players and fills one reused row per
 * player. The selected team is kept by uid, so a dropdown change can redraw it without being
 * handed the team again. Set-up happens once, before the first team is stored, because it clears
 * that selection. Card buttons pass the player's uid to the callbacks held by the widget.
 */
#include "widgets/RosterUI.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "widgets/DisplayTexts.h"
#include "widgets/Portrait.h"

#include <algorithm>

namespace gd {
namespace {

constexpr std::string_view kPlaceholder = "Fake"; // the reorder list's landing row
// Matches the longest rating list below, the five of hbRatings; a longer list would be cut off at
// this many slots.
constexpr int kSlots = 5;

// The order in each list is the order of the card's slots from the first on. A key must be one
// getStatType knows, since any other would show as 0.
constexpr std::array<std::string_view, 3> qbRatings = {"THP", "THA", "SPD"};
constexpr std::array<std::string_view, 5> hbRatings = {"SPD", "BKT", "CAR", "PBL", "CAT"};
constexpr std::array<std::string_view, 4> wrRatings = {"SPD", "CAT", "RTR", "BKT"};
constexpr std::array<std::string_view, 4> teRatings = {"CAT", "RBL", "SPD", "RTR"};
constexpr std::array<std::string_view, 2> olRatings = {"PBL", "RBL"};
constexpr std::array<std::string_view, 4> dlRatings = {"PRS", "RST", "TAK", "HTP"};
constexpr std::array<std::string_view, 4> lbRatings = {"COV", "RST", "TAK", "HTP"};
constexpr std::array<std::string_view, 4> dbRatings = {"COV", "SPD", "TAK", "HTP"};
constexpr std::array<std::string_view, 2> kickRatings = {"KP", "KA"};

void setText(pf::Node& at, std::string_view path, const std::string& text)
{
    if (auto* t = at.findComponent<pf::Text>(path))
        t->setText(text);
}

// A rating in its grade colour.
void setRating(pf::Node& at, std::string_view path, int value)
{
    if (auto* t = at.findComponent<pf::Text>(path)) {
        t->setText(formatInt(value));
        t->setColor(ColorManager::getGradeColor(value));
    }
}

void show(pf::Node& at, std::string_view path, bool shown)
{
    if (pf::Node* n = at.find(path))
        n->setActive(shown);
}

// Gives a pooled card's button its current player's action only.
void wire(pf::Node& card, std::string_view path, std::function<void()> action)
{
    if (auto* button = card.findComponent<pf::Button>(path)) {
        button->removeAllListeners();
        button->addListener(std::move(action));
    }
}

bool isChartCode(std::string_view code)
{
    // Tells depth chart codes from other filter texts before a chart is looked up.
    return std::find(Team::depthChartPositions.begin(), Team::depthChartPositions.end(), code) !=
           Team::depthChartPositions.end();
}

} // namespace

Team* RosterUI::selectedTeam() const
{
    if (selectedTeam_.empty() || !gameManager)
        return nullptr;
    // Looked up afresh on each call, so no Team pointer is kept between draws.
    return gameManager->teamManager->getTeamByID(selectedTeam_);
}

pf::Node* RosterUI::filterNode() const
{
    // Returns the first holder the reference resolves to; only when it resolves to none does the
    // child named "Filter" serve.
    for (pf::Node* holder : filter.resolve(node()))
        return holder;
    return node().child("Filter");
}

pf::Dropdown* RosterUI::dropdown(std::string_view name) const
{
    pf::Node* holder = filterNode();
    return holder ? holder->findComponent<pf::Dropdown>(name) : nullptr;
}

pf::Node* RosterUI::rowsHolder() const
{
    // The depth chart has its rows directly under its own node, while the roster list keeps them
    // inside a nested scroll view. The scroll view is looked up by the same split in scrollToTop.
    return depthChart ? node().child("Content") : node().find("Scroll View/Viewport/Content");
}

void RosterUI::scrollToTop()
{
    pf::ScrollView* view =
        depthChart ? node().getComponent<pf::ScrollView>() : node().findComponent<pf::ScrollView>("Scroll View");
    // A normalized position of 1 is the top of the content and 0 the bottom.
    if (view)
        view->setVerticalNormalizedPosition(1);
}

void RosterUI::setUpList()
{
    // A second run would reset the selected team and the user's dropdown choices, so later calls
    // stop here.
    if (setUp_)
        return;
    setUp_ = true;
    init();
    currentPosition_ = "ALL";
    selectedTeam_.clear();
    if (pf::Dropdown* position = dropdown("PositionDropdown")) {
        position->clearOptions();
        // Options are added in array order because getPlayers uses the dropdown's value as an
        // index into the same array.
        if (depthChart)
            position->addOptions(
                std::vector<std::string>(Team::depthChartPositions.begin(), Team::depthChartPositions.end()));
        else
            position->addOptions(std::vector<std::string>(positions.begin(), positions.end()));
        // The roster list opens on the quarterbacks, the depth chart on their chart.
        if (!depthChart)
            position->setValueWithoutNotify(1);
        position->refreshShownValue();
        position->onValueChanged().removeAll();
        // A null team means "keep the selected one", so a new choice redraws the same team and
        // scrolls back to the top.
        position->onValueChanged().add([this](int) { showRoster(nullptr, true); });
    }
    if (pf::Dropdown* rating = dropdown("SortDropdown")) {
        rating->clearOptions();
        // Option 0 is the default order: fillCard compares the key with sort[0] to decide whether
        // a card shows the extra sort rating.
        rating->addOptions(std::vector<std::string>(sort.begin(), sort.end()));
        rating->onValueChanged().removeAll();
        rating->onValueChanged().add([this](int) { showRoster(nullptr, true); });
    }
}

void RosterUI::showRoster(Team* team, std::function<void(const std::string&)> info,
                          std::function<void(const std::string&)> redshirtClick, std::function<void(bool)> found,
                          std::function<void(const std::string&)> editCallback)
{
    // All four callbacks are replaced before the draw, since the draw itself already reports
    // through foundCallback.
    setUpList();
    infoClick = std::move(info);
    toggleRedshirtClick = std::move(redshirtClick);
    foundCallback = std::move(found);
    editClick = std::move(editCallback);
    showRoster(team, true);
}

void RosterUI::showRoster(Team* team)
{
    // Leaves the callbacks of the last full call in place.
    showRoster(team, true);
}

std::vector<Player*> RosterUI::getPlayers(GameManager& gm, const Team& team, std::string_view pos, bool depthChart)
{
    std::vector<Player*> out;
    const PlayerManager& players = *gm.playerManager;
    // The whole roster comes in roster order, and uids that find no player are dropped here as in
    // the chart branch below.
    if (pos == "ALL" || pos == "All") {
        out.reserve(team.roster.size());
        for (const std::string& uid : team.roster)
            if (Player* player = players.getPlayer(uid))
                out.push_back(player);
        return out;
    }
    if (!isChartCode(pos))
        return out;
    const std::vector<std::string>* chart = team.findChart(pos);
    if (!chart)
        return out;
    for (const std::string& uid : *chart) {
        Player* player = players.getPlayer(uid);
        // A depth chart may list a man away from his own position, and he is kept there. The
        // roster list wants each player under his real position only, so a WR placed on the HB
        // chart does not appear when HB is chosen.
        if (player && (depthChart || PlayerHelper::positionString(player->position) == pos))
            out.push_back(player);
    }
    return out;
}

std::vector<Player*> RosterUI::getPlayers(const Team& team)
{
    const pf::Dropdown* position = dropdown("PositionDropdown");
    const pf::Dropdown* rating = dropdown("SortDropdown");
    const int p = position ? position->value() : 0;
    const int s = rating ? rating->value() : 0;
    // The choice is stored in currentPosition_ because showRoster later hands it to fillCard for
    // the overall. A missing dropdown counts as value 0, and a value outside the array falls back
    // to the first entry.
    if (depthChart)
        currentPosition_ = p >= 0 && p < static_cast<int>(Team::depthChartPositions.size())
                               ? std::string(Team::depthChartPositions[static_cast<std::size_t>(p)])
                               : std::string(Team::depthChartPositions.front());
    else
        currentPosition_ = p >= 0 && p < static_cast<int>(positions.size())
                               ? std::string(positions[static_cast<std::size_t>(p)])
                               : std::string(positions.front());
    const std::string_view key = s >= 0 && s < static_cast<int>(sort.size()) ? sort[static_cast<std::size_t>(s)] : sort[0];
    std::vector<Player*> players = getPlayers(*gameManager, team, currentPosition_, depthChart);
    // Chart order is the information a depth chart shows, so only the roster list is sorted,
    // highest rating first. Players with equal ratings have no fixed order among themselves.
    if (!depthChart)
        std::sort(players.begin(), players.end(), [key](const Player* a, const Player* b) {
            return getStatType(*a, key) > getStatType(*b, key);
        });
    return players;
}

int RosterUI::getStatType(const Player& player, std::string_view key)
{
    if (key == "OVR")
        return player.overall;
    if (key == "THP")
        return player.passPower;
    if (key == "THA")
        return player.passAccuracy;
    if (key == "SPD")
        return player.speed;
    if (key == "BKT")
        return player.breakTackle;
    if (key == "CAR")
        return player.carrying;
    if (key == "PBL")
        return player.passBlocking;
    if (key == "RBL")
        return player.runBlocking;
    if (key == "CAT")
        return player.catching;
    if (key == "RTR")
        return player.routeRunning;
    if (key == "PRS")
        return player.passRush;
    if (key == "RST")
        return player.runStop;
    if (key == "TAK")
        return player.tackling;
    if (key == "HTP")
        return player.hitPower;
    if (key == "COV")
        return player.coverage;
    if (key == "KP")
        return player.kickPower;
    if (key == "KA")
        return player.kickAccuracy;
    // An unknown key rates everybody 0, so sorting by it ranks no player above another.
    return 0;
}

// The spans point at constants that live as long as the program, so callers may keep them. A
// position without a list gives an empty span, and displayStats then hides the slots.
std::span<const std::string_view> RosterUI::keyRatings(Player::Position position)
{
    switch (position) {
    case Player::Position::QB: return qbRatings;
    case Player::Position::HB: return hbRatings;
    case Player::Position::WR: return wrRatings;
    case Player::Position::TE: return teRatings;
    case Player::Position::OL: return olRatings;
    case Player::Position::DL: return dlRatings;
    case Player::Position::LB: return lbRatings;
    case Player::Position::CB:
    case Player::Position::S: return dbRatings;
    case Player::Position::K:
    case Player::Position::P: return kickRatings;
    default: return {};
    }
}

void RosterUI::displayStats(pf::Node& card, const Player& player)
{
    pf::Node* stats = card.child("Stats");
    if (!stats)
        return;
    const std::span<const std::string_view> ratings = keyRatings(player.position);
    const int n = static_cast<int>(ratings.size());
    // For a quarterback's three ratings, slots 0 to 2 are shown and 3 and 4 hidden, with dividers
    // in slots 0 and 1 only. Hiding matters because a reused card may have shown five ratings
    // before.
    for (int i = 0; i < kSlots && i < stats->childCount(); ++i) {
        pf::Node& slot = *stats->childAt(i);
        slot.setActive(i < n);
        if (i >= n)
            continue;
        const std::string_view key = ratings[static_cast<std::size_t>(i)];
        setText(slot, "Label", std::string(key));
        setRating(slot, "Stat", getStatType(player, key));
        // Dividers stand only between ratings.
        show(slot, "Divider", i + 1 < n);
    }
}

void RosterUI::showRoster(Team* team, bool updateScroll)
{
    // Has to come before the team is stored: the first set-up clears selectedTeam_ and would wipe
    // it out.
    setUpList();
    if (team)
        selectedTeam_ = team->uid;
    Team* shown = selectedTeam();
    pf::Node* holder = rowsHolder();
    pf::Node* cardTemplate = rosterPlayerCard.resolve(node());
    // If any of these is missing the old rows stay as they were and foundCallback is not called.
    if (!shown || !gameManager || !holder || !cardTemplate)
        return;
    const std::vector<Player*> players = getPlayers(*shown);
    const pf::Dropdown* rating = dropdown("SortDropdown");
    const int s = rating ? rating->value() : 0;
    const std::string_view key = s >= 0 && s < static_cast<int>(sort.size()) ? sort[static_cast<std::size_t>(s)] : sort[0];
    const int count = static_cast<int>(players.size());
    // Hides rows left over from a longer list. It goes by child index, so the landing row counts
    // as a place here too.
    for (int i = 0; i < holder->childCount(); ++i)
        holder->childAt(i)->setActive(i < count);
    int next = 0;
    for (const Player* player : players) {
        pf::Node* row = nullptr;
        // The cursor runs on across players, so each existing child is used at most once, and the
        // landing row is stepped over, never filled.
        while (!row && next < holder->childCount()) {
            pf::Node* candidate = holder->childAt(next++);
            if (candidate->name() != kPlaceholder)
                row = candidate;
        }
        if (!row) {
            // The pool grows only when its rows run out; copies stay under the holder and serve
            // later draws.
            row = world().copy(*cardTemplate, holder);
            if (!row)
                break;
            row->setLocalScale({1, 1, 1});
            row->setLocalPosition({0, 0, 0});
            // Moves the cursor past the new row, so the next player does not take the same one and
            // gets a copy of his own.
            next = holder->childCount();
        }
        // Needed for old rows as well: with three players and the landing row at index 1, the rows
        // used are 0, 2 and 3, and the pass above switched on only indices 0 to 2.
        row->setActive(true);
        // The row's name carries the player's uid. The landing row is told apart by name as well,
        // so it must keep its own.
        row->setName(player->uid);
        pf::Node* card = depthChart ? row->find("Card/RosterCard") : row;
        if (card)
            fillCard(*card, *player, currentPosition_, key);
    }
    // Reports whether the filter matched anyone, going by the number of players and not by the
    // rows drawn.
    if (foundCallback)
        foundCallback(count > 0);
    if (updateScroll)
        scrollToTop();
}

void RosterUI::fillCard(pf::Node& card, const Player& player, const std::string& code, std::string_view key)
{
    GameManager& gm = *gameManager;
    setText(card, "Name", upperCase(player.getName()));
    // Under a position filter the overall is the one for that position, so a player out of place
    // on a depth chart shows his rating there and not his usual one.
    setRating(card, "Overall", code == "ALL" ? player.overall : player.getOverall(code));
    setText(card, "Position", upperCase(PlayerHelper::positionString(player.position)));
    setText(card, "Year", classYearShort(player));
    const bool sorted = key != sort[0];
    show(card, "Sort", sorted);
    if (sorted) {
        setText(card, "Sort/StatType", std::string(key));
        setRating(card, "Sort/Stat", getStatType(player, key));
    }
    displayStats(card, player);
    if (pf::Node* portrait = card.find("Avatar/Avatar"))
        updatePortrait(gm, *portrait, player);

    const std::string& userTeam = gm.gameInfo->teamID;
    // The button needs a week of 0 or later, the redshirt option on, and a player of the user's
    // own team. A redshirt value of 1 rules it out; a value of 2 keeps it without asking
    // redshirtElligible, so the choice can still be toggled.
    const bool canRedshirt = gm.gameInfo->week >= 0 && redshirt && player.redshirt != 1 && !userTeam.empty() &&
                             player.teamID == userTeam && (player.redshirt == 2 || player.redshirtElligible(gm));
    show(card, "RedshirtButton", canRedshirt);
    show(card, "RedshirtButton/Active", player.redshirt == 2);

    show(card, "Streak", player.streak != 0);
    show(card, "Streak/HotIcon", player.streak == 1);
    // Any value but 1 selects the cold icon, 0 included, but then the parent "Streak" is hidden
    // and neither icon is seen.
    show(card, "Streak/ColdIcon", player.streak != 1);
    show(card, "Injury", player.injuryLength > 0);
    show(card, "EditButton", edit);

    // The listeners outlive this call, so they capture a copy of the uid, not the reference to the
    // player.
    const std::string uid = player.uid;
    // The callback is tested and read at the tap, not when the card is filled, so an unset one
    // makes the button do nothing.
    wire(card, "RedshirtButton", [this, uid] {
        if (toggleRedshirtClick)
            toggleRedshirtClick(uid);
    });
    // Two buttons lead to the same callback, and wire skips one that the card does not have.
    for (std::string_view button : {"InfoButton", "PlayerInfoButton"})
        wire(card, button, [this, uid] {
            if (infoClick)
                infoClick(uid);
        });
    wire(card, "EditButton", [this, uid] {
        if (editClick)
            editClick(uid);
    });
}

} // namespace gd
