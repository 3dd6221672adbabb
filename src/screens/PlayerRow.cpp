/*
 * Fills one reusable row node from a player and points its info buttons at that player's card.
 * Since rows are reused, each text is written again and the old button listeners are replaced on
 * every draw.
 */
#include "screens/PlayerRow.h"

#include "core/ColorManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "screens/PooledList.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"
#include "widgets/RosterUI.h"

namespace gd {

void drawPlayerRow(GameManager& gm, pf::Node& row, const Player& player,
                   const std::function<void(const std::string&)>& openCard, const PlayerRowParts& parts)
{
    setTextAt(row, "Name", player.getName());
    if (auto* overall = row.findComponent<pf::Text>("Overall")) {
        overall->setText(formatInt(player.overall));
        overall->setColor(ColorManager::getGradeColor(player.overall));
    }
    const std::string position = PlayerHelper::positionString(player.position);
    setTextAt(row, "Position", parts.upperCasePosition ? upperCase(position) : position);
    setTextAt(row, "Year", classYearShort(player));
    if (parts.stats)
        RosterUI::displayStats(row, player);
    if (pf::Node* portrait = row.find(parts.portrait))
        updatePortrait(gm, *portrait, player);
    // A layout may hold either button or both, because bindRowButton skips a missing one. The
    // callback and the uid are copied into the listener, as the press comes long after this call
    // and its references have ended.
    for (std::string_view button : {"InfoButton", "PlayerInfoButton"})
        bindRowButton(row, button, [openCard, uid = player.uid] {
            // Calling an empty std::function throws, so a row drawn without a callback gets
            // buttons that do nothing.
            if (openCard)
                openCard(uid);
        });
}

} // namespace gd
