#pragma once
// The hub of a loaded dynasty (scene "MainGameScreen", on the object "Canvas" >
// "MainGameScreen"): five tab pages in a snapping page view over a footer of five tab
// buttons with the sliding marker "Selected", the week's task list, the calendar advance
// and the quick save as worker jobs behind "Wait", the result prompts of an advance shown
// one at a time from a queue, the game, team and coach cards, the theme switch, and the
// way back to the main menu (asking first while there are unsaved changes).
//
// Tabs, in page order ("Tabs" > "Content" > page, "Footer" > button):
//   0 "MainTab" (TasksButton), 1 "LeagueInfo" (ScheduleButton), 2 "Stats" (StatsButton),
//   3 "Team" (TeamManagementButton), 4 "Settings" (SettingsButton).
// A screen opened from the hub returns to the tab it was opened from: the navigator keeps
// currentTab in its history when the hub is left and hands it back as tabValue when the
// back action reaches the hub (ScreenManager::back); the hub then shows that page with the
// marker at rest under its button.
//
// The result queue (promptList): a calendar step queues its results (a title won, the
// user's game card, the week's injuries, a firing, the new commitments) and nextPrompt
// shows them first in, first out; every prompt the queue shows leads back to nextPrompt
// when closed, so the next follows, and the last one closes all prompts. Anything that
// wants a prompt to follow the current one appends a PromptInfo and calls nextPrompt.
//
// Threads: the advance and save jobs change the dynasty on a worker; meanwhile this screen
// reads no league data (the Stats rotations pause while busy()) and only copies the
// jobs' progress text into "Wait" each frame. Everything else runs on the main thread.

#include "core/HubScreen.h"
#include "platform/Handle.h"
#include "platform/NodeRef.h"
#include "prompts/CardLinks.h"
#include "widgets/TabBar.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class PageView;
}

namespace gd {

class HubTab;
class SettingsTab;
class StatsTab;
class TasksTab;
class Player;
class Recruit;

class MainGameScreen : public HubScreen {
public:
    // One queued result prompt.
    struct PromptInfo {
        std::string name;    // the prompt's name ("Win", "GameInfo", ...)
        std::string message; // "" keeps the layout's text; for "GameInfo" the matchup uid
        std::string title;   // "" keeps the prompt's own title
    };

    // The pages, in tab order, and their footer buttons.
    static constexpr std::array<std::string_view, 5> tabPages = {"MainTab", "LeagueInfo", "Stats", "Team",
                                                                 "Settings"};
    static constexpr std::array<std::string_view, 5> tabButtons = {"TasksButton", "ScheduleButton", "StatsButton",
                                                                   "TeamManagementButton", "SettingsButton"};

    static constexpr std::string_view exitMessage =
        "If you exit, any unsaved progress will be lost! Are you sure you want to leave";
    static constexpr std::string_view overwriteMessage =
        "A file with this name already exsits. Do you want to overwrite it?";
    static constexpr std::string_view savingMessage = "Please wait while your dynasty is saved";
    static constexpr std::string_view savingTitle = "Saving Game";
    static constexpr std::string_view savedMessage = "Game was successfully saved!";
    static constexpr std::string_view firedMessage =
        "Sorry, you did not meet the University's expectations and are being fired";
    // Shown when a save job reports false: nothing was written, the unsaved mark stays.
    static constexpr std::string_view saveFailedMessage =
        "Your dynasty could not be saved. Nothing was written; check the free space on your device and try again.";
    // Shown when an advance job reports false (its body failed part way).
    static constexpr std::string_view stepFailedMessage =
        "Something went wrong while advancing the calendar. Save your dynasty under a new name before you go on.";

    // The rows of the "Commits" and "Injury" lists (set in the layout).
    pf::NodeRef commitCard{pf::NodeRef::Kind::Hidden};
    pf::NodeRef injuryCard{pf::NodeRef::Kind::Hidden};

    // A quick save or an autosave job is running.
    bool saving = false;
    // A calendar-advance job is running.
    bool updating = false;
    // The state word of the advance running or finishing ("" otherwise).
    std::string state;
    // The result-prompt queue, oldest first.
    std::deque<PromptInfo> promptList;
    // Player uids of the prospects the "Commits" prompt lists, in list order.
    std::vector<std::string> commits;

    // True while a job of the hub changes or writes the dynasty.
    bool busy() const { return updating || saving; }

    // Redraws everything that depends on the dynasty: the task list, then every tab in
    // order (Dynasty, tasks, Schedule, News, Stats, Team, Settings).
    void refresh();
    // Turns the page view to `tab` (gliding, or at once with skipAnimate) and moves the marker.
    void switchTab(int tab, bool skipAnimate = false);
    // Makes `tab` the current one: the marker slides to its button in 0.2 s, or with
    // skipAnimate stands there at once. The shown tab changes nothing. The page view calls
    // it (at once) when a page change ends, so a swipe moves the marker when it lands.
    void tabChanged(int tab, bool skipAnimate = true);

    // The cards: open the game, team or coach card on one record. Closing a card goes on
    // with the queue; a card opened from another replaces it.
    void viewGameInfo(const std::string& matchupID);
    void viewTeamInfo(const std::string& teamID);
    void viewCoachInfo(const std::string& coachID);

    // Shows the next queued prompt, or closes every prompt when the queue is empty.
    void nextPrompt();
    // Opens "Warn" asking whether to leave; its accept is exit.
    void exitWarn() override;
    // Leaves for the main menu.
    void exit();
    // The Settings page's home button: asks first when the game has unsaved changes.
    void homeClick();
    // Activates the stored theme variant ("Light" when none is stored).
    void updateTheme();
    // Stores the other variant ("Dark" after none or "Light") and activates it.
    void changeTheme();

    // ---- Advancing the calendar ---------------------------------------------------------

    // Starts the step of a state word ("StartSeason", "Season", "StartOffseason",
    // "Offseason") as a worker job behind "Wait"; ignored while a step runs, nothing for
    // an unknown word.
    void simulateWeek(const std::string& stateWord);
    // The step's completion: the autosave when it succeeded and the setting is on, else
    // the results.
    void simulateWeekDone(bool result);
    // Refresh and result prompts after a step (`result` the step's success); `save` tells
    // that an autosave ran before, `saved` whether it wrote the dynasty.
    void simulateWeekFinal(bool result, bool save, bool saved = true);
    // Queues "Commits" when prospects committed this week to the user's team or, from his
    // board, to another team.
    void addCommits();
    // The list prompts of the queue entries "Commits" and "Injury".
    void viewCommits();
    void viewInjuries();
    // Draw one row; false, leaving the row, when its player or team is gone.
    bool updateCommitCard(pf::Node& row, const Recruit& recruit);
    bool updateInjuryCard(pf::Node& row, const Player& player);
    // The title confetti in the user's team's colours.
    void dropConfetti();

    // ---- Quick save ---------------------------------------------------------------------

    // The Settings page's quick-save button: asks before overwriting the dynasty's save.
    void quickSaveClick();
    // Writes the dynasty into its own save folder as a job behind "Wait".
    void quickSave();
    // The quick save's completion: "Success" when it wrote, else "Error" with the mark kept.
    void saveDone(bool result);

    // ---- Task list ----------------------------------------------------------------------

    // Rebuilds the task list for the current week.
    void updateTasks();

    // The tab components, once the hub has started.
    TasksTab* tasksTab() const { return tasksTab_.get(); }
    SettingsTab* settingsTab() const { return settingsTab_.get(); }
    StatsTab* statsTab() const { return statsTab_.get(); }
    // The tab bar of the footer.
    const TabBar& tabBar() const { return tabs_; }

protected:
    void start() override;
    void update() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("commitCard", commitCard);
        fields.add("injuryCard", injuryCard);
    }

private:
    void registerPrompts();
    void setUpTabs();
    void bindSettingsButtons();
    pf::PageView* pageView() const;
    // Opens "Wait" with a message and a title and clears its status text.
    void openWait(std::string_view message, std::string_view title);
    // Queues the results of a played week ("Win", "GameInfo", "Injury", the firing).
    void queueGameResults();
    // Queues "Error" with `message` and the title "Error".
    void queueError(std::string_view message);
    // Starts `body` as a worker job whose completion reaches this hub while it lives.
    void startJob(std::function<bool()> body, std::function<void(MainGameScreen&, bool)> done);
    // Pools `count` rows of the list prompt `prompt` from `rowTemplate`.
    pf::Node* fillListPrompt(const std::string& prompt, pf::Node* rowTemplate, const std::string& pool, int count);

    TabBar tabs_;
    CardLinks cards_;
    std::vector<pf::Handle<HubTab>> tabComponents_; // in refresh order
    pf::Handle<TasksTab> tasksTab_;
    pf::Handle<SettingsTab> settingsTab_;
    pf::Handle<StatsTab> statsTab_;
    bool setUp_ = false;
};

} // namespace gd
