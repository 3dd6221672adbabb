/*
 * Fills an award card's node tree from a player record and the team found through his teamID. Each
 * child is looked up by path and skipped when absent, so a layout may leave parts out. The buttons
 * are linked anew on each fill, with actions that own copies of the uids and callbacks.
 */
#include "hub/AwardCard.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "widgets/DisplayTexts.h"
#include "widgets/Portrait.h"
#include "widgets/TeamBadge.h"

namespace gd {
namespace {

void setText(pf::Node& card, std::string_view path, const std::string& text)
{
    if (auto* t = card.findComponent<pf::Text>(path))
        t->setText(text);
}

// Drops the button's earlier listeners and gives it `action` when there is one.
void relink(pf::Node& card, std::string_view path, std::function<void()> action)
{
    auto* button = card.findComponent<pf::Button>(path);
    if (!button)
        return;
    button->removeAllListeners();
    if (action)
        button->addListener(std::move(action));
}

} // namespace

void updateAwardCard(GameManager& gm, pf::Node& card, const Player& player, const std::string& type,
                     const AwardCardLinks& links)
{
    // Null both without a team manager and when the lookup gives no team; the two cases are drawn
    // alike below.
    const Team* team = gm.teamManager ? gm.teamManager->getTeamByID(player.teamID) : nullptr;
    setText(card, "Name", player.getName());
    setText(card, "Team", team ? team->getFullName() : std::string());
    setText(card, "Position", PlayerHelper::positionString(player.position));
    setText(card, "Type", type);

    if (pf::Node* logo = card.child("Logo")) {
        logo->setActive(team != nullptr);
        if (team) {
            const pf::Color primary = ColorManager::hexToColor(team->primaryColor);
            if (auto* background = logo->findComponent<pf::Image>("Background"))
                background->setColor(primary);
            if (auto* letter = logo->findComponent<pf::Text>("Abbreviation")) {
                letter->setText(firstCharacter(team->abbreviation));
                letter->setColor(readableTextOn(primary));
            }
        }
    }
    if (pf::Node* portrait = card.child("Avatar"))
        updatePortrait(gm, *portrait, player);

    // The links carry uids, looked up again when clicked, never the records themselves.
    const std::string playerID = player.uid;
    // The callback is copied because `links` may be a local of the caller, as in
    // AwardScreen::updateCard, and gone by the time of a click.
    const auto openPlayer = [view = links.viewPlayer, playerID] {
        if (view)
            view(playerID);
    };
    relink(card, "InfoButton", openPlayer);
    relink(card, "PlayerInfoButton", openPlayer);
    // Stays empty without a team or a viewTeam callback. relink still drops the old listeners
    // then, so a reused card can't open the team of the player it showed before.
    std::function<void()> openTeam;
    if (team && links.viewTeam)
        openTeam = [view = links.viewTeam, teamID = team->uid] { view(teamID); };
    relink(card, "TeamInfoButton", std::move(openTeam));
}

} // namespace gd
