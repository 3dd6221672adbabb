/*
 * Connects a conference and team filter to a statistics table and a panel for one player. A filter
 * choice runs selectTeam, which gathers player uids and hands them to the table; the table reports
 * back through found, which switches between panel and "NotFound", and updatePlayer, which fills
 * the panel. The callbacks must be attached before the first fill, which is why setupScreen asks
 * for the user's team last.
 */
#include "screens/PlayerStatsScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "screens/PlayerRow.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/StatsContainer.h"

namespace gd {

void PlayerStatsScreen::registerPrompts()
{
    cards.registerCards(*this);
}

StatsContainer* PlayerStatsScreen::statsContainer() const
{
    return node().findComponent<StatsContainer>("StatsContainer");
}

void PlayerStatsScreen::setupScreen()
{
    initUI();
    selectedTeam = gameManager && gameManager->gameInfo ? gameManager->gameInfo->teamID : std::string();
    if (StatsContainer* table = statsContainer())
        table->addRowCallback([this](const std::string& uid) { updatePlayer(uid); });
    if (pf::Node* card = node().child("RosterCard")) {
        bindRowButton(*card, "InfoButton", [this] { showInfo(); });
        bindRowButton(*card, "PlayerInfoButton", [this] { showInfo(); });
    }
    if (auto* button = node().findComponent<pf::Button>("ViewTeamButton")) {
        // Cleared first so that running the setup again doesn't leave two listeners on the button.
        button->removeAllListeners();
        button->addListener([this] { viewTeam(); });
    }
    viewTeam();
}

void PlayerStatsScreen::initUI()
{
    auto* conferences = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown");
    auto* teams = node().findComponent<pf::Dropdown>("Filter/TeamDropdown");
    if (gameManager && conferences && teams)
        filter.setUp(*gameManager, *conferences, *teams, TeamFilter::statistics(),
                     [this](const std::string& teamID) { selectTeam(teamID); });
    if (StatsContainer* table = statsContainer()) {
        table->addFoundCallback([this](bool statsFound) { found(statsFound); });
        table->setStatType(1);
    }
}

// Picks the narrowest group that resolves: the team's roster, else the rosters of the chosen
// conference, else every registered player.
void PlayerStatsScreen::selectTeam(const std::string& teamID)
{
    StatsContainer* table = statsContainer();
    if (!gameManager || !gameManager->teamManager || !table)
        return;
    const std::string user = gameManager->gameInfo ? gameManager->gameInfo->teamID : std::string();
    const Team* team = gameManager->teamManager->getTeamByID(teamID);
    // Stores the resolved uid, not the argument, so an unknown team counts as the "All" entry.
    selectedTeam = team ? team->uid : std::string();
    // In a wider list the user's own players stand out; on his own team nothing does.
    table->setHighlightID(team && team->uid == user ? std::string() : user);

    std::vector<std::string> players;
    if (team) {
        selectedConference = team->conference;
        players = team->roster;
    } else {
        selectedConference = filter.chosenConference();
        // Stays null both for an empty choice and for a conference that isn't found; either way
        // the list widens to every registered player.
        const Conference* conference = gameManager->conferenceManager && !selectedConference.empty()
                                           ? gameManager->conferenceManager->getConference(selectedConference)
                                           : nullptr;
        if (conference) {
            // Only the key, the team's uid, is used. A uid without a team is skipped, and the
            // other rosters are still joined.
            for (const auto& [uid, division] : conference->teams)
                if (const Team* member = gameManager->teamManager->getTeamByID(uid))
                    players.insert(players.end(), member->roster.begin(), member->roster.end());
        } else if (gameManager->playerManager) {
            for (const auto& [uid, player] : gameManager->playerManager->allPlayers)
                players.push_back(uid);
        }
    }
    // An empty list is passed on too, so the table learns of a choice that has no players.
    table->updatePlayers(players);
}

void PlayerStatsScreen::viewTeam()
{
    // Goes through the filter instead of calling selectTeam, so the dropdowns and the table stay
    // on the same team.
    if (gameManager && gameManager->gameInfo)
        filter.viewTeam(gameManager->gameInfo->teamID);
}

void PlayerStatsScreen::found(bool statsFound)
{
    // The two nodes get opposite states, so one call is enough to swap them.
    setActiveAt(node(), "RosterCard", statsFound);
    setActiveAt(node(), "NotFound", !statsFound);
}

void PlayerStatsScreen::updatePlayer(const std::string& playerID)
{
    pf::Node* card = node().child("RosterCard");
    const Player* player =
        gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(playerID) : nullptr;
    if (!card)
        return;
    if (!player) {
        // The uid is cleared along with hiding the panel, so selectedPlayer doesn't keep naming
        // the player shown before.
        selectedPlayer.clear();
        card->setActive(false);
        return;
    }
    selectedPlayer = player->uid;
    card->setActive(true);
    // This rebinds the panel's info buttons and so replaces the listeners from setupScreen. The
    // uid handed to the callback can be ignored because showInfo reads selectedPlayer, set just
    // above to the same player. The ratings are left out of the panel.
    drawPlayerRow(*gameManager, *card, *player, [this](const std::string&) { showInfo(); }, {.stats = false});
    const Team* team = gameManager->teamManager ? gameManager->teamManager->getTeamByID(player->teamID) : nullptr;
    // Writes an empty text when the team is missing; otherwise the panel would keep the previous
    // player's team.
    setTextAt(*card, "Team", team ? team->getFullName() : std::string());
}

void PlayerStatsScreen::showInfo()
{
    cards.viewPlayerInfo(selectedPlayer);
}

} // namespace gd
