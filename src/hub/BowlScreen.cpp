/*
 * Builds the list of bowl games from the bowl manager's records. updateBowls removes the old rows,
 * sorts the bowls by rank and lets createBowl copy the row template for each one that has a
 * matchup. The number of rows really made then decides the not-found notice. Row buttons hold
 * uids, which `cards` takes when they are clicked.
 */
#include "hub/BowlScreen.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "season/Bowl.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NotFound.h"
#include "widgets/TeamBadge.h"

#include <algorithm>
#include <vector>

namespace gd {
namespace {

constexpr std::string_view contentPath = "Bowls/Scroll View/Viewport/Content";

void setText(pf::Node& from, std::string_view path, const std::string& text)
{
    if (auto* t = from.findComponent<pf::Text>(path))
        t->setText(text);
}

void drawSide(pf::Node& side, const Team& team)
{
    setText(side, "Name", rankedName(team.nationalRank, team.name));
    setText(side, "Record", recordText(team.seasonRecord, team.conferenceRecord));
    setText(side, "Conference", team.conference);
    if (pf::Node* thumbnail = side.child("Thumbnail"))
        drawTeamBadge(*thumbnail, team);
}

// Clears the button first, so that `action` is its only listener.
void link(pf::Node& row, std::string_view path, std::function<void()> action)
{
    if (auto* button = row.findComponent<pf::Button>(path)) {
        button->removeAllListeners();
        button->addListener(std::move(action));
    }
}

} // namespace

void BowlScreen::registerPrompts()
{
    cards.registerCards(*this);
}

void BowlScreen::clearBowls()
{
    pf::Node* content = node().find(contentPath);
    if (!content)
        return;
    // Runs downward so that the indices still to come stay valid even if destroy() takes the child
    // out of the list at once.
    for (int i = content->childCount() - 1; i >= 0; --i)
        content->childAt(i)->destroy();
}

void BowlScreen::updateBowls()
{
    clearBowls();
    const int week = gameManager && gameManager->gameInfo ? gameManager->gameInfo->week : 0;
    // Week falls back to 0 without game info, so the mark shows then too; week 15 and the negative
    // offseason weeks hide it.
    if (pf::Node* projected = node().child("Projected"))
        projected->setActive(week >= 0 && week <= 14);

    // Borrowed pointers for sorting, used only within this call; the manager keeps the bowls.
    // Bowls of equal rank come in no fixed order, since std::sort is not stable.
    std::vector<const Bowl*> bowls;
    if (gameManager && gameManager->bowlManager)
        for (const auto& [uid, bowl] : gameManager->bowlManager->bowls)
            bowls.push_back(bowl.get());
    std::sort(bowls.begin(), bowls.end(), [](const Bowl* a, const Bowl* b) { return a->rank < b->rank; });
    int rows = 0;
    // A bowl whose row can't be made is not counted, so a list in which every bowl fails counts as
    // empty.
    for (const Bowl* bowl : bowls)
        if (!bowl->matchupID.empty() && createBowl(*bowl))
            ++rows;
    updateNotFound(node(), rows > 0);
}

bool BowlScreen::createBowl(const Bowl& bowl)
{
    if (!gameManager || !gameManager->matchupManager || !gameManager->teamManager)
        return false;
    const Matchup* game = gameManager->matchupManager->getMatchup(bowl.matchupID);
    // Without a game both teams are null, so the test of the teams below also covers `game`, which
    // the InfoButton link reads. Everything is resolved before the copy is made, so a failure
    // leaves no half-filled row behind.
    const Team* away = game ? gameManager->teamManager->getTeamByID(game->awayTeam) : nullptr;
    const Team* home = game ? gameManager->teamManager->getTeamByID(game->homeTeam) : nullptr;
    pf::Node* content = node().find(contentPath);
    pf::Node* rowTemplate = bowlRow.resolve(node());
    if (!away || !home || !content || !rowTemplate)
        return false;
    pf::Node* row = world().copy(*rowTemplate, content);
    if (!row)
        return false;
    // Sets scale and position explicitly, so the row doesn't depend on the transform the template
    // had in its own place.
    row->setLocalScale({1, 1, 1});
    row->setLocalPosition({0, 0, 0});

    setText(*row, "Name", bowl.name);
    if (auto* prestige = row->findComponent<pf::Text>("Prestige")) {
        prestige->setText(Grade::getLetterGrade(bowl.prestige));
        prestige->setColor(ColorManager::getGradeColor(bowl.prestige));
    }
    if (pf::Node* side = row->child("AwayTeam"))
        drawSide(*side, *away);
    if (pf::Node* side = row->child("HomeTeam"))
        drawSide(*side, *home);
    link(*row, "AwayButton", [this, uid = away->uid] { cards.viewTeamInfo(uid); });
    link(*row, "HomeButton", [this, uid = home->uid] { cards.viewTeamInfo(uid); });
    link(*row, "InfoButton", [this, uid = game->uid] { cards.viewGameInfo(uid); });
    return true;
}

} // namespace gd
