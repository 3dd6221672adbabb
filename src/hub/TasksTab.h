#pragma once
// The hub's task list ("MainTab" > "Tasks"): the cards of the calendar week, top to bottom,
// each either advancing the calendar, opening a prompt or opening the screen where the
// week's job is done. The hub rebuilds the list on every refresh (MainGameScreen::
// updateTasks); this tab makes, fills and clears the cards.
//
// Layout: the templates are the children of a hidden holder, each with a Task naming it
// and a child "Button" whose click is the card's action; a card is a copy of its
// template, named like it (the task name), so a test or a script clicks
// ".../Tasks/Viewport/Content/SimulateWeek/Button".
//
//   Tasks [TasksTab templates=Offscreen]
//     Tasks [ScrollView]
//       Viewport
//         Content stack=vertical fit=true
//     Offscreen active=false
//       SimulateWeek [Task name=SimulateWeek] [RoundedImage theme=Panel]
//         Button [Button]
//
// Three cards also show data: "GameInfo" (the user's next game), "Boxscore" (his last
// game with its score) and "Recruiting" (the week's commitments and his minutes left).

#include "hub/HubTab.h"
#include "platform/NodeRef.h"

#include <functional>
#include <string>

#include <tsl/ordered_map.h>

namespace gd {

class Matchup;

// The name by which a task-card template is found.
class Task : public pf::Component {
public:
    std::string name;

protected:
    void declareFields(pf::FieldList& fields) override { fields.add("name", name); }
};

class TasksTab : public HubTab {
public:
    // Every task name the hub uses; each has its template.
    static constexpr std::string_view taskNames[] = {
        "AdvanceWeek",   "ViewCoachingChanges", "ViewSeasonProgression", "ViewLeaving",   "ViewTransfers",
        "PositionChanges", "ViewOffseasonProgression", "StartPreseason", "CutPlayers",    "StartSeason",
        "CustomSchedule", "Redshirt",           "SimulateWeek",          "StartOffseason", "ViewOffers",
        "Boxscore",      "GameInfo",            "Gameplan",              "YearlyAwards",  "Recruiting"};

    // The holder of the card templates (set in the layout).
    pf::NodeRef templates{pf::NodeRef::Kind::Hidden};
    // Task name to the Task of its template, built in the tab's set-up.
    tsl::ordered_map<std::string, pf::Handle<Task>> tasks;

    // Fills `tasks` from the templates (a second template of a name is logged and left
    // out), then clears the list.
    void initTasks();
    // Destroys every card of the list.
    void clearTasks();
    // Appends a copy of the template of `taskName` whose button runs `callback`, and returns
    // it; nullptr, logged and with no card, for a name without a template.
    pf::Node* createTask(const std::string& taskName, std::function<void()> callback);
    // Scrolls the list to its top.
    void resetScroll();
    // The list's cards' parent, or nullptr.
    pf::Node* content() const;

    // The data cards: the next game (badges, records, coaches' portraits), the last game
    // (the same with the scores) and the recruiting summary.
    void gameInfoUI(pf::Node& card, const Matchup& matchup);
    void boxscoreUI(pf::Node& card, const Matchup& matchup);
    void recruiting(pf::Node& card);

protected:
    void setupOnce() override { initTasks(); }
    void declareFields(pf::FieldList& fields) override { fields.add("templates", templates); }
};

} // namespace gd
