/*
 * Lists the prospects tied to one team's recruiting and draws a card for each. updateList takes
 * the team from the filter, prospects gathers and sorts the recruits, and drawRow fills one pooled
 * row from each. drawRow and showPlayerInfo share playerTeam_, which the callback set in
 * setupScreen reads when a card asks for a team. prospects admits only recruits whose player and
 * chosen team can be found, and both its sort and drawRow rely on that when they dereference the
 * lookups.
 */
#include "screens/CommitsScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "platform/TextCompare.h"
#include "recruiting/Recruit.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"
#include "widgets/TeamBadge.h"

#include <algorithm>
#include <unordered_set>

namespace gd {

void CommitsScreen::registerPrompts()
{
    registerCards(); // "Info", "TeamInfo", "CoachInfo"
}

void CommitsScreen::setupScreen()
{
    setUpTeamFilter(TeamFilter::topDivision());
    // A prospect's card asks for his team with "": the team he chose.
    cards.selectedTeam = [this] { return playerTeam_.empty() ? selectedTeam : playerTeam_; };
}

std::vector<const Recruit*> CommitsScreen::prospects(GameManager& gm, const Team& team)
{
    // The recruiting, player and team managers and the game info are dereferenced unchecked here,
    // so a caller must have all four in place.
    const RecruitingManager& recruiting = *gm.recruitingManager;
    std::vector<const Recruit*> listed;
    std::unordered_set<std::string> seen;
    // Only prospects the list can draw: the sort reads the player, the row the chosen team.
    const auto add = [&](const Recruit& recruit) {
        if (!gm.playerManager->getPlayer(recruit.playerID) || !gm.teamManager->getTeamByID(recruit.committed))
            return;
        // A player already listed is skipped, so each appears once even if the board names him
        // twice.
        if (seen.insert(recruit.playerID).second)
            listed.push_back(&recruit);
    };
    for (const auto& [uid, recruit] : recruiting.recruits)
        if (recruit->committed == team.uid)
            add(*recruit);
    // A team without a board lists just its own commits. Targets still undecided are passed over,
    // and those who chose this team were added by the loop above.
    if (const TeamRecruiting* board = recruiting.getRecruiting(team.uid))
        for (const std::string& uid : board->targetBoard)
            if (const Recruit* recruit = recruiting.getPlayer(uid))
                if (!recruit->committed.empty() && recruit->committed != team.uid)
                    add(*recruit);

    const int week = gm.gameInfo->week;
    const PlayerManager& players = *gm.playerManager;
    std::sort(listed.begin(), listed.end(), [&](const Recruit* a, const Recruit* b) {
        // The keys apply strictly in turn. In week 5, a two-star prospect who committed in week 5
        // stands above a five-star one from week 4, even if the first chose another team.
        const bool aNow = a->commitWeek == week;
        const bool bNow = b->commitWeek == week;
        if (aNow != bNow)
            return aNow;
        const bool aOwn = a->committed == team.uid;
        const bool bOwn = b->committed == team.uid;
        if (aOwn != bOwn)
            return aOwn;
        if (a->stars != b->stars)
            return a->stars > b->stars;
        // Both lookups succeed because `add` listed nobody without a player.
        const Player& pa = *players.getPlayer(a->playerID);
        const Player& pb = *players.getPlayer(b->playerID);
        if (const int c = pf::compareText(pa.lastName, pb.lastName); c != 0)
            return c < 0;
        if (const int c = pf::compareText(pa.firstName, pb.firstName); c != 0)
            return c < 0;
        // The uid separates players of the same name, whose order std::sort would otherwise leave
        // open.
        return pf::compareText(pa.uid, pb.uid) < 0;
    });
    return listed;
}

void CommitsScreen::updateList()
{
    const Team* team = shownTeam();
    const std::vector<const Recruit*> listed = team ? prospects(*gameManager, *team) : std::vector<const Recruit*>();
    const PooledList list{node().child("Commits"), commitCard.resolve(node()), node().find("Offscreen/CommitCard")};
    list.fill(*this, static_cast<int>(listed.size()),
              [&](pf::Node& row, int i) { drawRow(row, *listed[static_cast<std::size_t>(i)]); });
}

void CommitsScreen::drawRow(pf::Node& row, const Recruit& recruit)
{
    GameManager& gm = *gameManager;
    const Player& player = *gm.playerManager->getPlayer(recruit.playerID);
    const Team& chosen = *gm.teamManager->getTeamByID(recruit.committed);
    // Each row drawn overwrites this, so after a redraw it holds the team of the last row filled
    // until showPlayerInfo sets it again.
    playerTeam_ = chosen.uid;
    setTextAt(row, "Name", player.getName());
    setTextAt(row, "Description", "Committed to " + chosen.getFullName());
    if (pf::Node* portrait = row.child("Avatar")) {
        updatePortrait(gm, *portrait, player.avatar);
        updatePortraitColors(*portrait, chosen.primaryColor, chosen.secondaryColor);
    }
    if (pf::Node* badge = row.find("Team/Thumbnail"))
        drawTeamBadge(*badge, chosen);
    setTextAt(row, "Position", PlayerHelper::positionString(player.position));
    // All five stars are set on or off, since a reused row may still show another prospect's
    // rating. Three stars turn Star1 to Star3 on and Star4 and Star5 off.
    for (int star = 1; star <= 5; ++star)
        setActiveAt(row, "ActiveStars/Star" + formatInt(star), recruit.stars >= star);
    bindRowButton(row, "TeamInfoButton", [this, uid = chosen.uid] { cards.viewTeamInfo(uid); });
    bindRowButton(row, "PlayerInfoButton", [this, uid = player.uid] { showPlayerInfo(uid); });
}

void CommitsScreen::showPlayerInfo(const std::string& playerID)
{
    // The team is stored before the card opens, so the card's team link finds it. If the prospect
    // or his team cannot be found, the earlier value stays and the card is still requested.
    if (gameManager)
        if (const Recruit* recruit = gameManager->recruitingManager->getPlayer(playerID))
            if (gameManager->teamManager->getTeamByID(recruit->committed))
                playerTeam_ = recruit->committed;
    cards.viewPlayerInfo(playerID);
}

} // namespace gd
