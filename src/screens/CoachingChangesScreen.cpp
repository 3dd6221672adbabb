/*
 * Turns the offseason's coach changes into drawn cards. updateUI sorts the manager's own list,
 * looks up the coach and teams of each change and collects a temporary Row with its finished
 * sentence, using shownTeam and description. The pooled list then passes each row node to
 * updateCoachChangeCard, which fills it and binds its buttons. Missing managers, coaches and teams
 * are filtered out while collecting, so the drawing step can work on plain references.
 */
#include "screens/CoachingChangesScreen.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"
#include "widgets/TeamBadge.h"

#include <algorithm>

namespace gd {

const std::string& CoachingChangesScreen::shownTeam(const OffseasonManager::CoachChange& change)
{
    using Change = OffseasonManager::CoachChange;
    // Moved and Hired name the team the coach arrives at, the other types the one he was with: a
    // move from A to B gives B, a firing by A gives A. The result refers into `change` and must
    // not outlive it.
    return change.type == Change::Moved || change.type == Change::Hired ? change.newTeam : change.oldTeam;
}

std::string CoachingChangesScreen::description(const OffseasonManager::CoachChange& change, const Coach& coach,
                                               const Team* oldTeam, const Team* newTeam)
{
    using Change = OffseasonManager::CoachChange;
    // A null team gives an empty name instead of a null read. The Hired sentence does not use the
    // old name, so a coach without a former team reads normally.
    const std::string oldName = oldTeam ? oldTeam->getFullName() : std::string();
    const std::string newName = newTeam ? newTeam->getFullName() : std::string();
    switch (change.type) {
    case Change::Retired:
        return "Retired from " + oldName + " at the age of " + formatInt(coach.age) + ".";
    case Change::Fired:
        return "Fired by " + oldName;
    case Change::Moved:
        return "Hired by " + newName + " from " + oldName;
    case Change::Hired:
        return "Hired by " + newName;
    case Change::Stayed:
        return "Given contract extension of " + formatInt(coach.contract) + " years by " + oldName;
    default:
        return "";
    }
}

void CoachingChangesScreen::updateUI()
{
    struct Row {
        const Coach* coach;
        const Team* team;
        std::string text;
    };
    std::vector<Row> rows;
    if (gameManager && gameManager->offseasonManager && gameManager->coachManager && gameManager->teamManager) {
        auto& changes = gameManager->offseasonManager->coachChanges;
        // The order of the enum's values decides the order of the groups. std::sort does not keep
        // ties in place, so changes of one type may swap among themselves.
        std::sort(changes.begin(), changes.end(),
                  [](const OffseasonManager::CoachChange& a, const OffseasonManager::CoachChange& b) {
                      return a.type < b.type;
                  });
        const TeamManager& teams = *gameManager->teamManager;
        for (const auto& change : changes) {
            const Coach* coach = gameManager->coachManager->getCoach(change.coach);
            const Team* team = teams.getTeamByID(shownTeam(change));
            // A coach or team gone since, or a coach who retired without a post: no row.
            if (!coach || !team)
                continue;
            // The sentence can need both teams, as for a move, while the row's colours and badge
            // come from `team` alone.
            rows.push_back({coach, team,
                            description(change, *coach, teams.getTeamByID(change.oldTeam),
                                        teams.getTeamByID(change.newTeam))});
        }
    }
    PooledList list{node().find("Changes"), coachChangesCard.resolve(node()), node().find("Offscreen/CoachChangeCard")};
    list.fill(*this, static_cast<int>(rows.size()), [&](pf::Node& row, int i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        updateCoachChangeCard(row, *r.coach, *r.team, r.text);
    });
}

void CoachingChangesScreen::updateCoachChangeCard(pf::Node& row, const Coach& coach, const Team& team,
                                                  const std::string& text)
{
    setTextAt(row, "Name", coach.getName());
    setTextAt(row, "Description", text);
    if (pf::Node* portrait = row.find("Avatar")) {
        updatePortrait(*gameManager, *portrait, coach.avatar);
        updatePortraitColors(*portrait, team.primaryColor, team.secondaryColor);
    }
    if (pf::Node* badge = row.find("Team/Thumbnail"))
        drawTeamBadge(*badge, team);
    // The callbacks hold their own copies of the uids, because they run after the references of
    // this call have ended.
    bindRowButton(row, "TeamInfoButton", [this, uid = team.uid] { cards.viewTeamInfo(uid); });
    bindRowButton(row, "CoachInfoButton", [this, uid = coach.uid] { cards.viewCoachInfo(uid); });
}

} // namespace gd
