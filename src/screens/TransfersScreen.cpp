/*
 * Fills the list of players who came to the selected team in two passes. Transfer records are
 * first resolved to a player and his old team, then the surviving rows go to a pooled list that
 * draws them by index. Filtering comes before the count is taken, so a dropped record leaves no
 * gap.
 */
#include "screens/TransfersScreen.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "screens/PlayerRow.h"
#include "screens/PooledList.h"
#include "season/OffseasonManager.h"
#include "widgets/NodeTexts.h"

namespace gd {

void TransfersScreen::updateLeavingUI()
{
    struct Row {
        const Player* player;
        const Team* from;
    };
    std::vector<Row> rows;
    // With a manager missing, rows stays empty and the list is still filled, with a count of zero.
    if (gameManager && gameManager->offseasonManager && gameManager->playerManager && gameManager->teamManager)
        for (const auto& transfer : gameManager->offseasonManager->getTransfers(selectedTeam)) {
            const Player* player = gameManager->playerManager->getPlayer(transfer.player);
            const Team* from = gameManager->teamManager->getTeamByID(transfer.oldTeamID);
            // A record whose player or old team is gone since has nothing to show.
            if (player && from)
                rows.push_back({player, from});
        }
    PooledList list{node().find("Players"), transferRow.resolve(node()), node().find("Offscreen/TransferRow")};
    list.fill(*this, static_cast<int>(rows.size()), [&](pf::Node& row, int i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        // A row exists only if gameManager passed the test above, so it can be dereferenced here.
        drawPlayerRow(*gameManager, row, *r.player, [this](const std::string& uid) { cards.viewPlayerInfo(uid); });
        setTextAt(row, "Transfer", "Transfered From: " + r.from->getFullName());
    });
}

} // namespace gd
