/*
 * Builds the task list from named card templates. initTasks indexes the templates and empties the
 * list; createTask then copies one into it and hooks up its button. The other methods fill the
 * texts of a card already created. initTasks has to run first, because createTask finds templates
 * only through that index.
 */
#include "hub/TasksTab.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"
#include "widgets/TeamBadge.h"

namespace gd {
namespace {

constexpr std::string_view listContent = "Tasks/Viewport/Content";

// One side of a game card: the badge "<side>" > "Thumbnail", "<side>Record" and the
// portrait "<side>Coach" (hidden while the post is vacant). An unknown team leaves the
// side's texts empty and its portrait hidden.
void drawSide(GameManager& gm, pf::Node& card, const std::string& side, const std::string& teamID)
{
    // The team may be null from here on. Its coach is looked up only when the team exists and
    // names one, so a non-null coach below also means a non-null team.
    const Team* team = gm.teamManager->getTeamByID(teamID);
    pf::Node* badge = card.find(side + "/Thumbnail");
    if (badge && team)
        drawTeamBadge(*badge, *team);
    else if (badge)
        setTextAt(*badge, "Name", "");
    setTextAt(card, side + "Record", team ? recordText(team->seasonRecord, team->conferenceRecord) : "");
    pf::Node* portrait = card.child(side + "Coach");
    const Coach* coach = team && !team->coachID.empty() ? gm.coachManager->getCoach(team->coachID) : nullptr;
    if (portrait) {
        portrait->setActive(coach != nullptr);
        if (coach) {
            updatePortrait(gm, *portrait, coach->avatar);
            updatePortraitColors(*portrait, team->primaryColor, team->secondaryColor);
        }
    }
}

} // namespace

void TasksTab::initTasks()
{
    // Rebuilt from nothing, so a repeated call leaves no old templates behind. Among templates
    // with the same name the first child wins; children without a Task are passed over.
    tasks.clear();
    if (pf::Node* holder = templates.resolve(node())) {
        for (int i = 0; i < holder->childCount(); ++i) {
            Task* task = holder->childAt(i)->getComponent<Task>();
            if (!task)
                continue;
            if (tasks.contains(task->name)) {
                pf::log("TasksTab: two task templates are named \"" + task->name + "\"; the first is used");
                continue;
            }
            tasks.insert({task->name, task});
        }
    } else {
        pf::log("TasksTab: no task templates");
    }
    clearTasks();
}

pf::Node* TasksTab::content() const
{
    return node().find(listContent);
}

void TasksTab::clearTasks()
{
    // Takes the first child until none is left, which relies on destroy() removing the child from
    // its parent at once; otherwise the loop would not end.
    if (pf::Node* cards = content())
        while (cards->childCount() > 0)
            cards->childAt(0)->destroy();
}

pf::Node* TasksTab::createTask(const std::string& taskName, std::function<void()> callback)
{
    const auto it = tasks.find(taskName);
    Task* task = it == tasks.end() ? nullptr : it->second.get();
    pf::Node* cards = content();
    // A missing list and an unknown name both end here with the same log line. Callers must expect
    // nullptr.
    if (!task || !cards) {
        pf::log("TasksTab: no template for the task \"" + taskName + "\"");
        return nullptr;
    }
    pf::Node* card = world().copy(task->node(), cards);
    if (!card)
        return nullptr;
    // The copy may carry the template's own offset and scale, so both are reset under the new
    // parent.
    card->setLocalPosition({0, 0, 0});
    card->setLocalScale({1, 1, 1});
    // A card without a button is logged but still returned; its callback is then dropped.
    if (auto* button = card->findComponent<pf::Button>("Button"))
        button->addListener(std::move(callback));
    else
        pf::log("TasksTab: the task card \"" + taskName + "\" has no \"Button\"");
    return card;
}

void TasksTab::resetScroll()
{
    if (auto* scroll = node().findComponent<pf::ScrollView>("Tasks"))
        scroll->setVerticalNormalizedPosition(1);
}

// Needs gameManager to be set, as it is dereferenced without a check. The teams are looked up by
// uid in drawSide.
void TasksTab::gameInfoUI(pf::Node& card, const Matchup& matchup)
{
    drawSide(*gameManager, card, "Away", matchup.awayTeam);
    drawSide(*gameManager, card, "Home", matchup.homeTeam);
}

void TasksTab::boxscoreUI(pf::Node& card, const Matchup& matchup)
{
    gameInfoUI(card, matchup);
    setTextAt(card, "AwayScore", formatInt(matchup.awayScore));
    setTextAt(card, "HomeScore", formatInt(matchup.homeScore));
}

void TasksTab::recruiting(pf::Node& card)
{
    GameManager& gm = *gameManager;
    const int week = gm.gameInfo->week;
    // Weeks -5 and -4 have their own titles; other weeks show the plain one.
    setTextAt(card, "Text", week == -5 ? "Final Week of Recruiting" : week == -4 ? "Recruiting Over" : "Recruiting");
    // Holds commits, losses and the week's total, in that order. The total alone decides whether
    // the line appears: {2, 0, 2} gives "Commits: 2 | Lost: 0 | Total this Week: 2", while a total
    // of 0 leaves it blank.
    const std::array<int, 3> commits = gm.recruitingManager->getWeeklyCommits();
    setTextAt(card, "Status",
            commits[2] > 0 ? "Commits: " + formatInt(commits[0]) + " | Lost: " + formatInt(commits[1]) +
                                 " | Total this Week: " + formatInt(commits[2])
                           : "");
    // Without a recruiting board for the user's team the time is left blank.
    const TeamRecruiting* board = gm.recruitingManager->getRecruiting(gm.gameInfo->teamID);
    setTextAt(card, "TimeLeft", board ? "Time Remaining: " + board->getTime() : "");
}

} // namespace gd
