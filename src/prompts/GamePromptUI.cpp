/*
 * Fills a card about one matchup: a header, a preview, a box score and a player stats tab.
 * updateUI resolves the matchup, stores its uid and the two team uids, and draws each part; the
 * click handlers and teamChanged later work from those stored uids and look the objects up afresh.
 * Side 0 is the away team and side 1 the home team throughout. openPrompt is updateUI followed by
 * the choice of the opening tab.
 */
#include "prompts/GamePromptUI.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "prompts/Boxscore.h"
#include "prompts/TeamStatLines.h"
#include "season/Bowl.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/StatsContainer.h"
#include "widgets/TeamBadge.h"

namespace gd {

void GamePromptUI::setUpCard()
{
    // Empty uids mean that no game is shown: matchup() then gives nullptr and teamClick does
    // nothing.
    matchupID.clear();
    awayTeamID.clear();
    homeTeamID.clear();
    pf::Node* bar = node().find("Content/Bar");
    pf::Node* tabs = node().find("Content/Tabs");
    if (bar && tabs) {
        tabs_.init(*bar, *tabs, {std::begin(tabNames), std::end(tabNames)});
        tabs_.switchTab("Preview");
    }
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Content/Tabs/Stats/TeamDropdown"))
        dropdown->onValueChanged().add([this](int index) { teamChanged(index); });
    onClick("Header/AwayCoachButton", [this] { coachClick(0); });
    onClick("Header/HomeCoachButton", [this] { coachClick(1); });
    onClick("Header/AwayTeamButton", [this] { teamClick(0); });
    onClick("Header/HomeTeamButton", [this] { teamClick(1); });
}

Matchup* GamePromptUI::matchup() const
{
    return gameManager && gameManager->matchupManager && !matchupID.empty()
               ? gameManager->matchupManager->getMatchup(matchupID)
               : nullptr;
}

// Looks the team up on each call, so no pointer is held between clicks. A side other than 0 or 1
// gives nullptr, which coachClick relies on for its own check.
Team* GamePromptUI::team(int side) const
{
    if (!gameManager || !gameManager->teamManager || (side != 0 && side != 1))
        return nullptr;
    return gameManager->teamManager->getTeamByID(side == 0 ? awayTeamID : homeTeamID);
}

void GamePromptUI::openPrompt(const std::string& matchupUid)
{
    updateUI(matchupUid);
    // When updateUI finds no game, the stored uid may still be that of an earlier one; comparing
    // uids keeps the tab from being switched for it. A score of 0 to 0 counts as not played and
    // opens "Preview".
    if (const Matchup* game = matchup(); game && game->uid == matchupUid)
        switchTab(game->awayScore > 0 || game->homeScore > 0 ? "Boxscore" : "Preview");
}

void GamePromptUI::updateUI(const std::string& matchupUid)
{
    setUp();
    Matchup* game = gameManager && gameManager->matchupManager ? gameManager->matchupManager->getMatchup(matchupUid)
                                                               : nullptr;
    // Leaves before the stored uids are touched, so a failed lookup does not mix two games.
    if (!game) {
        closeOwnerPrompts();
        return;
    }
    // The three uids must be stored before the calls below: team() reads the team uids, and
    // fillStats reaches matchup() through teamChanged.
    matchupID = game->uid;
    awayTeamID = game->awayTeam;
    homeTeamID = game->homeTeam;
    const Team* away = team(0);
    const Team* home = team(1);
    fillHeader(*game, away, home);
    fillPreview(*game, away, home);
    if (pf::Node* row = node().find("Content/Tabs/Boxscore/ScoreRow")) {
        std::function<void(const std::string&)> toTeamCard;
        // The function stays empty when there is no callback to forward to. The lambda reads
        // teamCallback again when it is called, so it follows a callback that is replaced or
        // cleared after this draw.
        if (teamCallback)
            toTeamCard = [this](const std::string& uid) {
                if (teamCallback)
                    teamCallback(uid);
            };
        Boxscore::updateMatchup(*gameManager, *row, *game, false, toTeamCard);
    }
    fillStats(away, home);
}

void GamePromptUI::fillHeader(const Matchup& game, const Team* away, const Team* home)
{
    pf::Node* header = node().child("Header");
    if (!header)
        return;
    setActiveAt(*header, "Rivalry",
                gameManager->rivalryManager && gameManager->rivalryManager->checkRivalry(game.awayTeam, game.homeTeam));

    std::string title;
    // Weeks after 14 are bowls, with a general title when no bowl record is found. Week 14 takes
    // its title from the away team's conference, and earlier weeks leave the title empty, which
    // hides the "BowlGame" node.
    if (game.week > 14) {
        const Bowl* bowl = gameManager->bowlManager ? gameManager->bowlManager->getBowlByMatchup(game.uid) : nullptr;
        title = bowl ? bowl->name : "Bowl Game";
    } else if (game.week == 14 && away) {
        title = away->conference + " Conference Championship";
    }
    setActiveAt(*header, "BowlGame", !title.empty());
    if (!title.empty())
        setTextAt(*header, "BowlGame/Name", title);

    // Three parallel arrays in side order, away first, so that one loop body can serve both teams.
    const Team* teams[] = {away, home};
    const char* sides[] = {"Away", "Home"};
    CoachPortrait* portraits[] = {&awayCoach_, &homeCoach_};
    for (int s = 0; s < 2; ++s) {
        const std::string side = sides[s];
        const Team* t = teams[s];
        // A missing team blanks its record and hides its badge, so nothing of the previously shown
        // game remains there.
        setTextAt(*header, side + "Record", t ? recordText(t->seasonRecord, t->conferenceRecord) : "");
        setActiveAt(*header, side + "/Thumbnail", t != nullptr);
        if (pf::Node* badge = header->find(side + "/Thumbnail"); badge && t)
            drawTeamBadge(*badge, *t);
        // Stays nullptr without a team or a coach manager; the portrait is still drawn, with that
        // nullptr passed on.
        const Coach* coach = t && gameManager->coachManager ? gameManager->coachManager->getCoach(t->coachID) : nullptr;
        if (pf::Node* portrait = header->child(side + "Coach"))
            portraits[s]->draw(*gameManager, *portrait, coach, t);
    }
}

void GamePromptUI::fillPreview(const Matchup& game, const Team* away, const Team* home)
{
    const bool played = game.awayScore > 0 || game.homeScore > 0;
    const struct {
        const char* path;
        const Team* team;
        int rankAtGame;
    } sides[] = {{"Content/Tabs/Preview/Away", away, game.awayRank}, {"Content/Tabs/Preview/Home", home, game.homeRank}};
    for (const auto& side : sides) {
        pf::Node* lines = node().find(side.path);
        if (!lines)
            continue;
        // A played game shows the rank stored with it, an upcoming one the present rank. With a
        // stored rank of 8 and a national rank of 3, the preview shows 8 once a point is on the
        // board and 3 before that.
        if (side.team)
            writeTeamStatLines(*lines, *side.team, played ? side.rankAtGame : side.team->nationalRank);
        else
            clearTeamStatLines(*lines);
    }
}

void GamePromptUI::fillStats(const Team* away, const Team* home)
{
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Content/Tabs/Stats/TeamDropdown")) {
        // The order fixes what an index means in teamChanged: 0 is away, 1 is home. A missing team
        // keeps its place as an empty entry.
        dropdown->setOptions({away ? away->name : "", home ? home->name : ""});
        // The listed team is chosen below, once.
        dropdown->setValueWithoutNotify(0);
        dropdown->refreshShownValue();
    }
    // Matches no entry, so teamChanged(0) gets past its check for an unchanged index and lists the
    // new game even if entry 0 was already chosen for the last one.
    currentTeam = -1;
    teamChanged(0);
}

void GamePromptUI::teamChanged(int index)
{
    if (index == currentTeam)
        return;
    currentTeam = index;
    const Matchup* game = matchup();
    pf::Node* stats = node().find("Content/Tabs/Stats");
    if (!game || !stats)
        return;
    // Player lines are shown only for the week just before the current one. In week 6 a week 5
    // game gets the table and the dropdown, while games of weeks 4 and 6 get "NotFound".
    const bool justPlayed =
        gameManager->gameInfo && game->week + 1 == gameManager->gameInfo->week;
    setActiveAt(*stats, "StatsContainer", justPlayed);
    setActiveAt(*stats, "TeamDropdown", justPlayed);
    setActiveAt(*stats, "NotFound", !justPlayed);
    if (!justPlayed)
        return;
    const Team* listed = team(index == 0 ? 0 : 1);
    // The table is refilled even when the team is missing; the empty roster replaces the players
    // listed before.
    if (auto* table = stats->findComponent<StatsContainer>("StatsContainer"))
        table->updatePlayers(listed ? listed->roster : std::vector<std::string>{});
}

void GamePromptUI::switchTab(const std::string& name)
{
    tabs_.switchTab(name);
}

void GamePromptUI::teamClick(int side)
{
    if (side != 0 && side != 1)
        return;
    // Passes on the stored uid without looking the team up, so finding the team is left to the
    // callback.
    if (teamCallback && !matchupID.empty())
        teamCallback(side == 0 ? awayTeamID : homeTeamID);
}

void GamePromptUI::coachClick(int side)
{
    if (!coachCallback)
        return;
    // A vacant post has no coach to show.
    if (const Team* t = team(side); t && !t->coachID.empty())
        coachCallback(t->coachID);
}

} // namespace gd
