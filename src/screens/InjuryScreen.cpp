/*
 * Collects the injured players of the shown team, sorts them and draws one pooled row for each. A
 * change of team redraws the list from the top, while a tap on a play or bench button goes through
 * setPlayThrough, which stores the flag, redraws at the same scroll position and marks the game as
 * changed. Rows hold uids rather than player pointers, so each tap looks its player up again.
 */
#include "screens/InjuryScreen.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Injury.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "screens/InjuryTexts.h"
#include "screens/PooledList.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"

#include <algorithm>

namespace gd {

void InjuryScreen::registerPrompts()
{
    registerCards(); // "Info", "TeamInfo", "CoachInfo"
    addPrompt("Help", [this] { closePrompts(); });
}

void InjuryScreen::setupScreen()
{
    setUpTeamFilter(TeamFilter::topDivision());
}

std::vector<Player*> InjuryScreen::injuredPlayers(GameManager& gm, const Team& team)
{
    std::vector<Player*> injured;
    for (const std::string& uid : team.roster) {
        Player* player = gm.playerManager->getPlayer(uid);
        // Both conditions are needed: a type left at 0 or more with no weeks remaining does not
        // count as injured.
        if (player && player->injuryType >= 0 && player->injuryLength > 0)
            injured.push_back(player);
    }
    // Players with 1, 3 and 3 weeks and overalls 70, 75 and 88 come out as 70, 88, 75. Both
    // comparisons are strict, as std::sort requires, and the order of full ties is unspecified.
    std::sort(injured.begin(), injured.end(), [](const Player* a, const Player* b) {
        if (a->injuryLength != b->injuryLength)
            return a->injuryLength < b->injuryLength;
        return a->overall > b->overall;
    });
    return injured;
}

void InjuryScreen::drawList(ListScroll scroll)
{
    const Team* team = shownTeam();
    // No shown team gives an empty vector, so fill is asked for 0 rows.
    const std::vector<Player*> players = team ? injuredPlayers(*gameManager, *team) : std::vector<Player*>();
    const PooledList list{node().child("Injuries"), injuryCard.resolve(node()), node().find("Offscreen/InjuryCard")};
    list.fill(*this, static_cast<int>(players.size()),
              [&](pf::Node& row, int i) { drawRow(row, *players[static_cast<std::size_t>(i)]); }, scroll);
}

void InjuryScreen::drawRow(pf::Node& row, const Player& player)
{
    GameManager& gm = *gameManager;
    const Team* team = gm.teamManager->getTeamByID(player.teamID);
    const InjuryTexts texts = injuryTexts(player, injuryOf(*gm.injuryManager, player));
    setTextAt(row, "Name", player.getName());
    setTextAt(row, "InjuryInfo", texts.info);
    setTextAt(row, "InjurySkill", texts.skill);
    setTextAt(row, "InjuryOverall", texts.overall);
    setTextAt(row, "Year", classYearLong(player));
    setTextAt(row, "Position", PlayerHelper::positionString(player.position));
    if (auto* overall = row.findComponent<pf::Text>("Overall")) {
        overall->setText(formatInt(player.overall));
        overall->setColor(ColorManager::getGradeColor(player.overall));
    }
    if (pf::Node* portrait = row.find("Avatar/Avatar")) {
        updatePortrait(gm, *portrait, player.avatar);
        // Without a team the portrait is still drawn; only the team colours are left out.
        if (team)
            updatePortraitColors(*portrait, team->primaryColor, team->secondaryColor);
    }
    const std::string uid = player.uid;
    for (std::string_view button : {"InfoButton", "PlayerInfoButton"})
        bindRowButton(row, button, [this, uid] { showPlayerInfo(uid); });

    // A player with 3 weeks left gets the choice, one with 4 does not. The empty check keeps a
    // player without a team from matching a user without one.
    const bool choice = player.injuryLength <= maxPlayThroughWeeks && !gm.gameInfo->teamID.empty() &&
                        player.teamID == gm.gameInfo->teamID;
    // With a choice exactly one of the two buttons shows, otherwise neither. Any flag other than 1
    // counts as benched.
    setActiveAt(row, "PlayButton", choice && player.playThroughInjury != 1);
    setActiveAt(row, "BenchButton", choice && player.playThroughInjury == 1);
    bindRowButton(row, "PlayButton", [this, uid] { playThroughInjury(uid); });
    bindRowButton(row, "BenchButton", [this, uid] { benchPlayer(uid); });
}

void InjuryScreen::setPlayThrough(const std::string& playerID, int flag)
{
    Player* player = gameManager ? gameManager->playerManager->getPlayer(playerID) : nullptr;
    if (!player)
        return;
    // The flag is stored before the redraw, because drawRow reads it to swap the two buttons.
    player->updatePlayThroughInjury(flag);
    drawList(ListScroll::Keep);
    gameManager->gameInfo->updateTouched(true);
}

void InjuryScreen::playThroughInjury(const std::string& playerID)
{
    setPlayThrough(playerID, 1);
}

void InjuryScreen::benchPlayer(const std::string& playerID)
{
    setPlayThrough(playerID, 0);
}

} // namespace gd
