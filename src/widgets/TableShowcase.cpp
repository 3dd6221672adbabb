/*
 * Fills one widget of a scene with data from the loaded dynasty, picked by the `widget` string.
 * setupScreen checks that the data is there and then calls a single show method; each of those
 * finds its component by node path and does nothing if the scene lacks it. The table methods
 * attach their callbacks first and hand over the data last. Most feedback ends in caption, which
 * the callbacks reach through `this`, so the component must outlive their use.
 */
#include "widgets/TableShowcase.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "widgets/CoachStatsContainer.h"
#include "widgets/NotFound.h"
#include "widgets/PipelineStateContainer.h"
#include "widgets/PositionBreakdown.h"
#include "widgets/RecruitingStatsContainer.h"
#include "widgets/RosterUI.h"
#include "widgets/StatsContainer.h"
#include "widgets/TeamStatsContainer.h"

namespace gd {

void TableShowcase::registerPrompts()
{
    // The same name is used by showBreakdown to open and fetch the prompt, so the strings have to
    // stay equal.
    addPrompt("PositionBreakdown", {}, [this] { closePrompts(); });
}

void TableShowcase::caption(const std::string& text)
{
    if (auto* t = node().findComponent<pf::Text>("Caption"))
        t->setText(text);
}

// Builds "name, position, team". The team and its comma are dropped when teamID finds no team, and
// an unknown uid gives an empty string, which clears the caption if written there.
std::string TableShowcase::playerCaption(const std::string& uid) const
{
    const Player* player = gameManager->playerManager->getPlayer(uid);
    if (!player)
        return "";
    const Team* team = gameManager->teamManager->getTeamByID(player->teamID);
    return player->getName() + ", " + PlayerHelper::positionString(player->position) + (team ? ", " + team->name : "");
}

void TableShowcase::setupScreen()
{
    // The show methods use gameManager, gameInfo and the user's team without checking them again,
    // so they may run only after this test has passed.
    const bool loaded = gameManager && gameManager->gameInfo && gameManager->gameInfo->team();
    updateNotFound(node(), loaded);
    // A scene need not have all three parts; those it lacks are skipped. With no dynasty loaded
    // they are hidden, leaving the not-found state set above.
    for (std::string_view part : {"Table", "Roster", "Depth Chart"})
        if (pf::Node* n = node().child(part))
            n->setActive(loaded);
    if (!loaded)
        return;
    // The comparison is exact and case-sensitive. A value matching none of the names fills nothing
    // and reports no error.
    if (widget == "Players")
        showPlayers();
    else if (widget == "Teams")
        showTeams();
    else if (widget == "Coaches")
        showCoaches();
    else if (widget == "Recruiting")
        showRecruiting();
    else if (widget == "Pipeline")
        showPipeline();
    else if (widget == "Roster" || widget == "DepthChart")
        showRoster();
    else if (widget == "Breakdown")
        showBreakdown();
}

void TableShowcase::showPlayers()
{
    auto* table = node().findComponent<StatsContainer>("Table/StatsContainer");
    if (!table)
        return;
    // Both callbacks are attached before updatePlayers, so a report made during that call already
    // has a receiver.
    table->addRowCallback([this](const std::string& uid) { caption(playerCaption(uid)); });
    table->addFoundCallback([this](bool found) {
        if (pf::Node* holder = node().child("Table"))
            updateNotFound(*holder, found);
    });
    table->setHighlightID(gameManager->gameInfo->teamID);
    table->setStatType(1);
    table->showStats(1);
    std::vector<std::string> players;
    players.reserve(gameManager->playerManager->allPlayers.size());
    // Players without a team are left out, so the size reserved above is an upper bound.
    for (const auto& [uid, player] : gameManager->playerManager->allPlayers)
        if (!player->teamID.empty())
            players.push_back(uid);
    table->updatePlayers(players);
}

void TableShowcase::showTeams()
{
    auto* table = node().findComponent<TeamStatsContainer>("Table/StatsContainer");
    if (!table)
        return;
    // The row reports only a uid, so the team is looked up at the time of the tap. An unknown uid
    // empties the caption.
    table->addRowCallback([this](const std::string& uid) {
        const Team* team = gameManager->teamManager->getTeamByID(uid);
        caption(team ? team->getFullName() : "");
    });
    const TeamManager& teams = *gameManager->teamManager;
    table->updateTeams(teams.getTeams(teams.getNonFCS()));
}

void TableShowcase::showCoaches()
{
    auto* table = node().findComponent<CoachStatsContainer>("Table/StatsContainer");
    if (!table)
        return;
    table->addRowCallback([this](const std::string& uid) {
        const Coach* coach = gameManager->coachManager->getCoach(uid);
        caption(coach ? coach->getName() : "");
    });
    std::vector<std::string> coaches;
    // The coaches are reached through their teams, so the list has one entry per team, in the
    // order getTeams returns them.
    for (const Team* team : gameManager->teamManager->getTeams(gameManager->teamManager->getNonFCS()))
        coaches.push_back(team->coachID);
    table->updateCoaches(*gameManager, coaches);
}

void TableShowcase::showRecruiting()
{
    auto* table = node().findComponent<RecruitingStatsContainer>("Table/StatsContainer");
    if (!table)
        return;
    const TeamManager& teams = *gameManager->teamManager;
    // The rank is read from the table when the row is tapped, not when the callback is attached. A
    // rank of 3 reads "name: class #3"; if the team or its entry is missing, the caption is
    // emptied.
    table->addRowCallback([this, table](const std::string& uid) {
        const Team* team = gameManager->teamManager->getTeamByID(uid);
        const RecruitingStatsContainer::Info* info = team ? table->getTeam(*team) : nullptr;
        caption(team && info ? team->name + ": class #" + formatInt(info->rank) : "");
    });
    table->updateTeams(teams.getTeams(teams.getNonFCS()));
}

void TableShowcase::showPipeline()
{
    if (auto* table = node().findComponent<PipelineStateContainer>("Table/StatsContainer"))
        table->update(gameManager->gameInfo->team());
}

void TableShowcase::showRoster()
{
    // One component type serves both scenes; only the node it sits on differs.
    RosterUI* roster = node().findComponent<RosterUI>(widget == "Roster" ? "Roster" : "Depth Chart");
    if (!roster)
        return;
    // Makes a uid callback that puts a label before the player's caption, as in "Info: ...". The
    // inner lambda keeps only the pointer `what`, so callers must pass text that outlives it, as
    // the string literals below do.
    const auto player = [this](const char* what) {
        return [this, what](const std::string& uid) { caption(std::string(what) + ": " + playerCaption(uid)); };
    };
    roster->showRoster(
        gameManager->gameInfo->team(), player("Info"),
        [this, roster](const std::string& uid) {
            // The redshirt is toggled before showRoster is called again, so that call works from
            // the player's new state. It is made even when the uid finds no player.
            if (Player* p = gameManager->playerManager->getPlayer(uid))
                p->toggleRedshirt(*gameManager);
            roster->showRoster(nullptr, false);
        },
        [this, roster](bool found) { updateNotFound(roster->node(), found); }, player("Edit"));
}

void TableShowcase::showBreakdown()
{
    // The prompt is opened first and filled afterwards, through the node getPrompt returns.
    openPrompt("PositionBreakdown", "");
    if (pf::Node* prompt = getPrompt("PositionBreakdown"))
        if (auto* breakdown = prompt->getComponent<PositionBreakdown>())
            breakdown->update(gameManager->gameInfo->team());
}

} // namespace gd
