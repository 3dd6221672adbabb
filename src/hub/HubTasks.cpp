// The week's task cards (MainGameScreen::updateTasks): which cards each calendar week
// shows, in order, and what each one does.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "hub/MainGameScreen.h"
#include "hub/TasksTab.h"
#include "league/Matchup.h"
#include "season/Calendar.h"

namespace gd {

// Cards are created in the order of the task calls: the week's step, the week's own screens, the
// games, then recruiting. In week 6, with games in weeks 5 and 6, that gives SimulateWeek,
// Boxscore, GameInfo, Gameplan and Recruiting.
void MainGameScreen::updateTasks()
{
    TasksTab* list = tasksTab();
    if (!list)
        return;
    list->clearTasks();
    GameManager& gm = *gameManager;
    const int week = gm.gameInfo->week;
    const auto task = [list](const char* name, std::function<void()> action) {
        return list->createTask(name, std::move(action));
    };
    const auto scene = [this](std::string name) {
        return [this, name] { gameManager->screenManager->loadScene(name); };
    };
    // The action keeps the bare pointer, not a copy of the word, so callers must pass string
    // literals, as the calls below do.
    const auto advance = [this](const char* stateWord) { return [this, stateWord] { simulateWeek(stateWord); }; };
    // A step the calendar refuses opens its error and changes nothing.
    const auto checked = [this](CalendarTask step, const char* stateWord) {
        // The calendar is asked when the card is used and not when the list is built, so changes
        // made since then count.
        return [this, step, stateWord] {
            const std::string refusal = checkTask(*gameManager, step);
            if (refusal.empty())
                simulateWeek(stateWord);
            else
                openPrompt("Error", refusal, "Error");
        };
    };

    switch (week) {
    case -5:
        task("AdvanceWeek", advance("Offseason"));
        task("ViewCoachingChanges", scene("CoachingChangesScreen"));
        task("ViewSeasonProgression", scene("ProgressionScreen"));
        task("ViewLeaving", scene("PlayersLeavingScreen"));
        break;
    case -4:
        task("AdvanceWeek", advance("Offseason"));
        task("ViewTransfers", scene("TransfersScreen"));
        break;
    case -3:
        task("AdvanceWeek", advance("Offseason"));
        task("PositionChanges", scene("PositionChangeScreen"));
        break;
    case -2:
        task("AdvanceWeek", advance("Offseason"));
        task("ViewOffseasonProgression", scene("ProgressionScreen"));
        break;
    case -1:
        // This step does not start directly: it opens "CutWarn", whose accept, bound in
        // registerPrompts, calls simulateWeek("Offseason").
        task("StartPreseason", [this] { openPrompt("CutWarn", ""); });
        task("CutPlayers", scene("CutScreen"));
        break;
    case 0:
        task("StartSeason", advance("StartSeason"));
        task("CustomSchedule", scene("CustomSchedule"));
        task("Redshirt", scene("RosterScreen"));
        break;
    case 17:
        task("StartOffseason", checked(CalendarTask::StartOffseason, "StartOffseason"));
        task("ViewOffers", scene("JobOffersScreen"));
        break;
    default:
        if (week >= 1 && week <= 16)
            task("SimulateWeek", checked(CalendarTask::Season, "Season"));
        break;
    }

    if (week >= 1 && week <= 17) {
        const std::string& user = gm.gameInfo->teamID;
        const int season = gm.gameInfo->season;
        // The current week is still to be played, so the last result is in week - 1: in week 6 the
        // Boxscore shows week 5 and GameInfo week 6. A user without a team skips both lookups.
        Matchup* last = user.empty() ? nullptr : gm.matchupManager->getMatchup(user, season, week - 1);
        // A user who had no week 16 game gets the first matchup of that week instead, so week 17
        // can still show a Boxscore.
        if (!last && week == 17) {
            const std::vector<Matchup*> final = gm.matchupManager->getMatchupsByWeek(16);
            if (!final.empty())
                last = final.front();
        }
        if (last) {
            // Only the uid goes into the action, so no Matchup pointer is held until the card is
            // used.
            const std::string uid = last->uid;
            if (pf::Node* card = task("Boxscore", [this, uid] { viewGameInfo(uid); }))
                list->boxscoreUI(*card, *last);
        }
        if (Matchup* next = user.empty() ? nullptr : gm.matchupManager->getMatchup(user, season, week)) {
            const std::string uid = next->uid;
            if (pf::Node* card = task("GameInfo", [this, uid] { viewGameInfo(uid); }))
                list->gameInfoUI(*card, *next);
            task("Gameplan", scene("GameplanScreen"));
        }
        if (week == 15)
            task("YearlyAwards", scene("YearlyAwardScreen"));
    }

    // Weeks -3 to -1 have no recruiting card; week -4 leads to the commits, while week -5 and
    // weeks 0 to 17 lead to scouting.
    if (week != -3 && week != -2 && week != -1)
        if (pf::Node* card = task("Recruiting", scene(week == -4 ? "CommitsScreen" : "ScoutScreen")))
            list->recruiting(*card);

    list->resetScroll();
}

} // namespace gd
