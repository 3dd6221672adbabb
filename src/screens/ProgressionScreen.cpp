/*
 * Shows how the ratings of one team's players changed, narrowed by a position filter. Either
 * filter leads to updateTrainingUI, which pairs each progression record with its player and draws
 * one pooled row per pair. Each row is drawn as a plain player row first, and the changes are then
 * added beside its ratings.
 */
#include "screens/ProgressionScreen.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "screens/PlayerRow.h"
#include "screens/PooledList.h"
#include "season/OffseasonManager.h"
#include "widgets/NodeTexts.h"

namespace gd {

void ProgressionScreen::setupScreen()
{
    // Set up before the team filter, whose set-up already draws the list and reads the position.
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/PositionDropdown"))
        positionFilter.setUp(*dropdown, [this] { updateTrainingUI(); });
    setUpTeamFilter();
}

// Wraps the change of one rating for display: a change of 3 becomes "(+3)".
std::string ProgressionScreen::changeText(const Progression& record, std::string_view code)
{
    // A loss (a rating of 100 brought to 99) is written after the "+" too.
    return "(+" + formatInt(PlayerHelper::getStatChange(code, record)) + ")";
}

void ProgressionScreen::updateTrainingUI()
{
    std::vector<std::pair<Progression, const Player*>> rows;
    // Records whose player can't be found are dropped here, so the row count matches what can be
    // drawn and the pointer is never null below.
    if (gameManager && gameManager->offseasonManager && gameManager->playerManager)
        for (Progression& record : gameManager->offseasonManager->getProgression(selectedTeam, positionFilter.position()))
            if (const Player* player = gameManager->playerManager->getPlayer(record.player))
                rows.emplace_back(std::move(record), player);
    PooledList list{node().find("Players"), progressionCard.resolve(node()), node().find("Offscreen/ProgressionCard")};
    list.fill(*this, static_cast<int>(rows.size()), [&](pf::Node& row, int i) {
        const auto& [record, player] = rows[static_cast<std::size_t>(i)];
        updatePlayerCard(row, record, *player);
    });
}

void ProgressionScreen::updatePlayerCard(pf::Node& row, const Progression& record, const Player& player)
{
    // Has to come first: it writes the rating labels that the loop below reads back.
    drawPlayerRow(*gameManager, row, player, [this](const std::string& uid) { cards.viewPlayerInfo(uid); });
    setTextAt(row, "OverallChange", changeText(record, "OVR"));
    pf::Node* stats = row.child("Stats");
    if (!stats)
        return;
    for (int i = 0; i < 5 && i < stats->childCount(); ++i) {
        pf::Node& slot = *stats->childAt(i);
        // Inactive slots are passed over, since they show no rating for this player.
        if (!slot.activeSelf())
            continue;
        const auto* label = slot.findComponent<pf::Text>("Label");
        // The label's text doubles as the rating code for the lookup, so each change lands beside
        // its own rating whatever the position.
        if (label)
            setTextAt(slot, "Change", changeText(record, label->text()));
    }
}

} // namespace gd
