/*
 * Fills a screen of sample widgets from the loaded game: a coach card, a prospect card, a paged
 * roster, the team picker and a few controls. setupScreen checks once that there is a game with a
 * team and a coach, and the draw methods it calls rely on that check. The roster is kept as a
 * sorted list of player uids in `players`, which drawRosterPage slices again on each page change.
 * Later changes arrive through callbacks given to the page bar, the picker and the switch. The
 * confetti runs apart from this, from update.
 */
#include "widgets/WidgetShowcase.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/Confetti.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NotFound.h"
#include "widgets/Pagination.h"
#include "widgets/Portrait.h"
#include "widgets/SliderTooltip.h"
#include "widgets/StateBadge.h"
#include "widgets/TeamBadge.h"
#include "widgets/TeamPicker.h"
#include "widgets/ToggleController.h"

#include <algorithm>

namespace gd {
namespace {

void writeText(pf::Node& from, std::string_view path, const std::string& text)
{
    // The path is relative to `from`; when no text is found there, nothing is written.
    if (auto* t = from.findComponent<pf::Text>(path))
        t->setText(text);
}

// "J. Smith": a tile is narrow.
std::string shortName(const Player& player)
{
    // Without a first name the last name stands alone, not behind a stray ". ".
    const std::string initial = firstCharacter(player.firstName);
    return initial.empty() ? player.lastName : initial + ". " + player.lastName;
}

// Shows the first `stars` of the five star images under `row`, all in the stars' colour.
void drawStars(pf::Node& row, int stars)
{
    const pf::Color color = ColorManager::getStarsColor(stars);
    for (int i = 0; i < row.childCount(); ++i) {
        pf::Node* star = row.childAt(i);
        // Set both ways, so a row drawn again with fewer stars hides the surplus: 3 stars show
        // children 0 to 2 and hide 3 and 4.
        star->setActive(i < stars);
        if (auto* image = star->getComponent<pf::Image>())
            image->setColor(color);
    }
}

} // namespace

void WidgetShowcase::setText(std::string_view path, const std::string& text)
{
    writeText(node(), path, text);
}

void WidgetShowcase::setupScreen()
{
    // The order matters: each test guards the pointer the next one goes through.
    const bool loaded = gameManager && gameManager->gameInfo && gameManager->gameInfo->team() &&
                        gameManager->gameInfo->coach();
    updateNotFound(node(), loaded);
    for (std::string_view part : {"Staff", "Roster", "Picker", "Controls"})
        if (pf::Node* n = node().child(part))
            n->setActive(loaded);
    // The methods below use the game info, its team and its coach without testing them again.
    if (!loaded)
        return;
    drawCoach();
    drawProspect();
    setUpRoster();
    setUpPicker();
    setUpControls();
}

void WidgetShowcase::drawCoach()
{
    const Team& team = *gameManager->gameInfo->team();
    const Coach& coach = *gameManager->gameInfo->coach();
    setText("Staff/CoachCard/Info/Name", coach.getName());
    setText("Staff/CoachCard/Info/Team/TeamName", team.name);
    setText("Staff/CoachCard/Info/Record", recordText(team.seasonRecord, team.conferenceRecord) + "  in " +
                                               formatInt(gameManager->gameInfo->season) + ", week " +
                                               formatInt(gameManager->gameInfo->week));
    // The badge and the portrait are each looked up and skipped when the layout has no such node.
    if (pf::Node* badge = node().find("Staff/CoachCard/Info/Team/Badge"))
        drawTeamBadge(*badge, team);
    if (pf::Node* portrait = node().find("Staff/CoachCard/Avatar")) {
        updatePortrait(*gameManager, *portrait, coach.avatar);
        updatePortraitColors(*portrait, team.primaryColor, team.secondaryColor);
    }
}

void WidgetShowcase::drawProspect()
{
    // The best prospect of the class: most stars, the first of the class among equals.
    const Recruit* best = nullptr;
    // Only a strictly higher star count replaces the best so far, so with 3, 5, 5 the second
    // recruit stays. An empty class leaves `best` null.
    for (const auto& [uid, recruit] : gameManager->recruitingManager->recruits)
        if (!best || recruit->stars > best->stars)
            best = recruit.get();
    pf::Node* card = node().find("Staff/ProspectCard");
    if (!card)
        return;
    // An empty class and a recruit whose player can't be found end the same way: the card shows
    // its not-found state and hides its parts.
    const Player* player = best ? gameManager->playerManager->getPlayer(best->playerID) : nullptr;
    updateNotFound(*card, player != nullptr);
    for (std::string_view part : {"Avatar", "Name", "Details", "ActiveStars"})
        if (pf::Node* n = card->child(part))
            n->setActive(player != nullptr);
    if (!player)
        return;
    writeText(*card, "Name", shortName(*player));
    writeText(*card, "Details", PlayerHelper::positionString(player->position) + "  " + player->city + "," + player->state);
    if (pf::Node* portrait = card->child("Avatar"))
        updatePortrait(*gameManager, *portrait, *player);
    // `best` can't be null here, since a player was found only through it.
    if (pf::Node* stars = card->child("ActiveStars"))
        drawStars(*stars, best->stars);
}

void WidgetShowcase::setUpRoster()
{
    const Team& team = *gameManager->gameInfo->team();
    // Emptied first so that a repeated set-up does not list players twice.
    players.clear();
    // Uids without a player are dropped here; the sort below and drawRosterPage dereference
    // getPlayer's result for every uid in the list.
    for (const std::string& uid : team.roster)
        if (gameManager->playerManager->getPlayer(uid))
            players.push_back(uid);
    const PlayerManager& playerManager = *gameManager->playerManager;
    // Highest overall first; the stable sort keeps players with the same overall in roster order.
    std::stable_sort(players.begin(), players.end(), [&playerManager](const std::string& a, const std::string& b) {
        return playerManager.getPlayer(a)->overall > playerManager.getPlayer(b)->overall;
    });
    auto* pages = node().findComponent<Pagination>("Roster/PageBar");
    if (pages) {
        pages->setCallback([this](int page) { drawRosterPage(page); });
        // Rounds up so that a part-filled last page counts: at 10 a page, 23 players give (23 + 9)
        // / 10 = 3 pages, and no players give 0.
        pages->updateTotalPages((static_cast<int>(players.size()) + playersPerPage - 1) / playersPerPage);
        pages->updateCurrentPage(0);
    }
    // Without a page bar the roster still shows its first page.
    drawRosterPage(pages ? pages->currentPage() : 0);
}

void WidgetShowcase::drawRosterPage(int page)
{
    pf::Node* tile = playerTile.resolve(node());
    pf::Node* pool = offscreen.resolve(node());
    pf::Node* rows[] = {node().find("Roster/Row1"), node().find("Roster/Row2")};
    // The tile, the pool and both rows are all needed; with one missing the page is left as it is.
    if (!tile || !pool || !rows[0] || !rows[1])
        return;
    const int first = std::max(0, page) * playersPerPage;
    // Limits the page to the players left. At 10 a page, page 2 of 23 players starts at 20 and
    // shows 3; a page past the end shows 0 instead of a negative count.
    const int shown = std::clamp(static_cast<int>(players.size()) - first, 0, playersPerPage);
    // The page is split evenly over two rows, so playersPerPage has to be even: 7 would give 3 a
    // row and leave the seventh player out.
    const int perRow = playersPerPage / 2;
    int index = first;
    for (int r = 0; r < 2; ++r) {
        // The first row fills before the second: 8 tiles at 5 a row give 5 and 3, while 3 tiles
        // give 3 and 0.
        const int count = std::clamp(shown - r * perRow, 0, perRow);
        setupRows(*rows[r], *tile, {1, 1, 1}, *pool, count, true);
        // `index` runs on from the first row into the second, while `i` restarts in each. The
        // childAt call below counts on setupRows having put at least `count` tiles in the row.
        for (int i = 0; i < count; ++i, ++index) {
            const Player* player = gameManager->playerManager->getPlayer(players[static_cast<std::size_t>(index)]);
            pf::Node& row = *rows[r]->childAt(i);
            row.setName(player->uid);
            writeText(row, "Name", shortName(*player));
            writeText(row, "Details", PlayerHelper::positionString(player->position) + "  " + classYearShort(*player) +
                                          "  " + formatInt(player->overall));
            if (pf::Node* portrait = row.child("Avatar"))
                updatePortrait(*gameManager, *portrait, *player);
        }
    }
    // An empty page switches the roster's not-found state on, and a page with players switches it
    // off.
    if (pf::Node* roster = node().child("Roster"))
        updateNotFound(*roster, shown > 0);
}

void WidgetShowcase::setUpPicker()
{
    auto* picker = node().findComponent<TeamPicker>("Picker/TeamPicker");
    if (!picker)
        return;
    const Team& team = *gameManager->gameInfo->team();
    // The picker sits below this screen, so it has not started yet: set it up first.
    picker->setUpPicker();
    // The dropdown is filled after the set-up, which empties the picker's lists, and the user's
    // own conference is then shown first.
    picker->fillDropdowns();
    picker->fillInConference(team.conference);
    // Added after setUpPicker, which clears the callback, and after the first fill, whose
    // selection therefore goes unreported; the title for it is written by hand below.
    picker->addListener([this](Team& chosen) { setText("Picker/Title", "Pick a team: " + chosen.name); });
    // Stays null when the conference gave no teams, and the title then keeps the layout's text.
    if (const Team* shown = picker->selectedTeam())
        setText("Picker/Title", "Pick a team: " + shown->name);
}

void WidgetShowcase::setUpControls()
{
    const Team& team = *gameManager->gameInfo->team();
    if (auto* toggle = node().findComponent<ToggleController>("Controls/SwitchBox/Line/Switch")) {
        // The switch calls back only when an animation completes, so the label for the starting
        // state is written separately.
        toggle->addListener([this](bool on) { setText("Controls/SwitchBox/Line/State", on ? "On" : "Off"); });
        setText("Controls/SwitchBox/Line/State", toggle->isOn ? "On" : "Off");
    }
    // Calls are booked in steps of 15 minutes: the slider runs 0 to 4 and shows minutes.
    if (auto* slider = node().findComponent<SliderTooltip>("Controls/SliderBox/Slider"))
        slider->multiplier = 15;
    const State* home = gameManager->stateManager->getState(team.location);
    // When the location matches no known state, the location text itself is shown.
    setText("Controls/StateBox/Name", home ? home->abbreviation : team.location);
    // The home state's badge, copied the way the cards copy it.
    if (pf::Node* thumbnail = node().find("Controls/StateBox/Thumbnail"))
        StateBadge().show(*thumbnail, home);
}

void WidgetShowcase::update()
{
    // Runs every frame, but waits until the game info is there and then goes on only once.
    if (confettiDropped_ || !gameManager || !gameManager->gameInfo)
        return;
    // Set before the lookups, so a missing confetti node or team means no drop at all, not a new
    // search each frame.
    confettiDropped_ = true;
    // Looked up in the whole world, not under this screen's node.
    pf::Node* confettiNode = world().find("Confetti");
    auto* confetti = confettiNode ? confettiNode->getComponent<Confetti>() : nullptr;
    const Team* team = gameManager->gameInfo->team();
    if (!confetti || !team)
        return;
    // The colours are set before play so that the drop starts in the team's colours.
    confetti->setColors(team);
    confetti->play();
}

} // namespace gd
