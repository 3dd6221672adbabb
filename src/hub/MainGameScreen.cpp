/*
 * Builds the hub, keeps page and marker together, and feeds the result prompts. start wires
 * everything in a fixed order and only then lets refresh draw. Footer buttons go through
 * switchTab, which turns the page, to tabChanged, which records currentTab and moves the marker; a
 * finished swipe enters at tabChanged directly. The cards and the prompts bound to nextPrompt
 * return there when closed, and it takes entries from promptList until one can be shown or the
 * queue is empty.
 */
#include "hub/MainGameScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/ScreenManager.h"
#include "hub/DynastyTab.h"
#include "hub/NewsTab.h"
#include "hub/ScheduleTab.h"
#include "hub/SettingsTab.h"
#include "hub/StatsTab.h"
#include "hub/TasksTab.h"
#include "hub/TeamTab.h"
#include "league/Matchup.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/PageView.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "widgets/Screen.h"

namespace gd {
namespace {

constexpr std::string_view dynastyHeader = "Tabs/Content/MainTab/DynastyInfo/Header/";
constexpr std::string_view themeKey = "Theme";

// A tab component at `path` below the hub's node, or nullptr.
template <class T>
T* tabAt(pf::Node& hub, std::string_view path)
{
    return hub.findComponent<T>(std::string("Tabs/Content/") + std::string(path));
}

} // namespace

void MainGameScreen::start()
{
    HubScreen::start(); // Helper::init, and currentTab from the navigator's tabValue
    // Kept because currentTab is reset to 0 below. With returnTo 3 the bar is first set up on page
    // 0, then switchTab(3, true) sees a different tab and moves page and marker; with 0 the marker
    // already stands right.
    const int returnTo = currentTab;

    // 1. The prompts and the cards' links.
    registerPrompts();

    // 2. An empty queue; a page change that ends (a swipe) moves the marker at once.
    promptList.clear();
    commits.clear();
    // The listener holds a handle and not this, so a page change that ends after the hub is gone
    // finds nullptr.
    if (pf::PageView* view = pageView())
        view->onPageChangeEnded().add([self = pf::Handle<MainGameScreen>(this)](int page) {
            if (MainGameScreen* hub = self.get())
                hub->tabChanged(page);
        });

    // 3. Every tab reads the user's coach and team.
    if (gameManager && gameManager->gameInfo)
        gameManager->gameInfo->updateInfo();

    // 4. The tabs: their own set-up first, then the footer and the marker.
    currentTab = 0;
    setUpTabs();

    // 5. The Settings page's buttons.
    bindSettingsButtons();

    // 6. Back from a screen: the tab that was open, the marker at rest under it.
    switchTab(returnTo, true);

    // 7. Help, shown by itself on the first visit.
    if (auto* help = node().findComponent<pf::Button>(std::string(dynastyHeader) + "HelpButton"))
        help->addListener([this] { openPrompt("Help", ""); });
    if (gameManager && gameManager->gameInfo && !gameManager->gameInfo->checkHelpScreen("MainScreen"))
        openPrompt("Help", "");

    // 8. Back asks before leaving; then everything is drawn.
    bindBackButton(*this, std::string(dynastyHeader) + "BackButton");
    // Until here refresh returns at once, so a call made during the set-up draws nothing half
    // built.
    setUp_ = true;
    refresh();
}

void MainGameScreen::update()
{
    tabs_.update();
    showWaitStatus();
}

void MainGameScreen::registerPrompts()
{
    // Closing a prompt moves the queue on; for one opened by hand, such as "Help", an empty queue
    // just closes everything.
    const auto next = [this] { nextPrompt(); };
    addPrompt("Error", next);
    addPrompt("Warn", [this] { exit(); }, next);
    addPrompt("Wait");
    addPrompt("Success", next);
    addPrompt("Help", next);
    addPrompt("Win", next);
    addPrompt("Commits", next);
    addPrompt("Injury", next);
    addPrompt("SaveWarn", [this] { quickSave(); }, next);
    addPrompt("CutWarn", [this] { simulateWeek("Offseason"); }, next);
    // "GameInfo", "TeamInfo" and "CoachInfo", linked to one another; closing one goes on
    // with the queue.
    cards_.registerCards(*this, next);
}

void MainGameScreen::setUpTabs()
{
    pf::Node& hub = node();
    DynastyTab* dynasty = tabAt<DynastyTab>(hub, "MainTab/DynastyInfo");
    TasksTab* tasks = tabAt<TasksTab>(hub, "MainTab/Tasks");
    ScheduleTab* schedule = tabAt<ScheduleTab>(hub, "LeagueInfo/Schedule");
    NewsTab* news = tabAt<NewsTab>(hub, "LeagueInfo/News");
    StatsTab* stats = tabAt<StatsTab>(hub, "Stats");
    TeamTab* team = tabAt<TeamTab>(hub, "Team");
    SettingsTab* settings = tabAt<SettingsTab>(hub, "Settings");
    tabComponents_.clear();
    // The order of this list is the order of refresh. A missing tab is skipped and counted in the
    // log below, whose 7 must match the list's length.
    for (HubTab* tab : std::initializer_list<HubTab*>{dynasty, tasks, schedule, news, stats, team, settings}) {
        if (!tab)
            continue;
        tab->prepare();
        tabComponents_.emplace_back(tab);
    }
    if (tabComponents_.size() != 7)
        pf::log("MainGameScreen: " + formatInt(7 - static_cast<int>(tabComponents_.size())) + " of its tab components are missing");
    tasksTab_ = tasks;
    settingsTab_ = settings;
    statsTab_ = stats;

    pf::Node* footer = hub.child("Footer");
    pf::Node* pages = hub.find("Tabs/Content");
    if (footer && pages) {
        std::vector<TabBar::Named> named;
        // Page and button are paired by index, so tabPages and tabButtons must keep the same
        // order.
        for (std::size_t i = 0; i < tabPages.size(); ++i)
            named.push_back({std::string(tabPages[i]), std::string(tabButtons[i])});
        tabs_.keepContentsShown();
        // The bar reports a page by name, and its index in tabPages is the page view's number:
        // "Stats" becomes switchTab(2), which glides.
        tabs_.initNamed(*footer, *pages, named, [this](const std::string& page) {
            for (std::size_t i = 0; i < tabPages.size(); ++i)
                if (tabPages[i] == page)
                    switchTab(static_cast<int>(i));
        });
        tabs_.jumpToTab(std::string(tabPages[0]));
    } else {
        pf::log("MainGameScreen: no \"Footer\" or \"Tabs/Content\"");
    }
    if (stats)
        stats->setupTab();
}

void MainGameScreen::bindSettingsButtons()
{
    const auto bind = [this](std::string_view button, std::function<void()> action) {
        if (auto* b = node().findComponent<pf::Button>(std::string("Tabs/Content/Settings/") + std::string(button)))
            b->addListener(std::move(action));
        else
            pf::log("MainGameScreen: no Settings button \"" + std::string(button) + "\"");
    };
    bind("QuickSaveButton", [this] { quickSaveClick(); });
    bind("HomeButton", [this] { homeClick(); });
    bind("ChangeThemeButton", [this] { changeTheme(); });
}

pf::PageView* MainGameScreen::pageView() const
{
    return node().findComponent<pf::PageView>("Tabs");
}

void MainGameScreen::refresh()
{
    if (!setUp_)
        return;
    // Comes before the loop, so the tasks tab's own refresh finds the new cards.
    updateTasks();
    for (const pf::Handle<HubTab>& tab : tabComponents_)
        if (HubTab* t = tab.get())
            t->refresh();
}

void MainGameScreen::switchTab(int tab, bool skipAnimate)
{
    if (tab < 0 || tab >= static_cast<int>(tabPages.size()))
        return;
    if (pf::PageView* view = pageView()) {
        // No page-change notice is sent here; the marker is moved by the tabChanged call below.
        if (skipAnimate)
            view->setPageWithoutNotify(tab);
        else
            view->goToPage(tab);
        // Clears any speed left by a swipe, which could carry the page on past the target.
        view->setVelocity(0, 0);
    }
    tabChanged(tab, skipAnimate);
}

void MainGameScreen::tabChanged(int tab, bool skipAnimate)
{
    if (tab == currentTab || tab < 0 || tab >= static_cast<int>(tabPages.size()))
        return;
    // Set before the bar is told. When a glide started by switchTab ends, the listener calls
    // tabChanged with the same tab and the check above ends it, so the marker's slide is not cut
    // short by a jump.
    currentTab = tab;
    const std::string page(tabPages[static_cast<std::size_t>(tab)]);
    if (skipAnimate)
        tabs_.jumpToTab(page);
    else
        tabs_.switchTab(page);
}

void MainGameScreen::nextPrompt()
{
    while (!promptList.empty()) {
        // Copied and removed before it is opened: pop_front destroys the front, and the prompt's
        // closing calls back here for the next. With Win, a GameInfo whose game is gone, and
        // Injury queued, Win opens first; closing it drops GameInfo and opens Injury; closing that
        // closes all.
        const PromptInfo entry = promptList.front();
        promptList.pop_front();
        if (entry.name == "GameInfo") {
            if (!gameManager->matchupManager->getMatchup(entry.message)) {
                pf::log("MainGameScreen: no game \"" + entry.message + "\" to show");
                continue;
            }
            viewGameInfo(entry.message);
        } else if (entry.name == "Commits") {
            viewCommits();
        } else if (entry.name == "Injury") {
            viewInjuries();
        } else if (entry.title.empty()) {
            openPrompt(entry.name, entry.message);
        } else {
            openPrompt(entry.name, entry.message, entry.title);
        }
        return;
    }
    closePrompts();
}

void MainGameScreen::exitWarn()
{
    openPrompt("Warn", std::string(exitMessage));
}

void MainGameScreen::exit()
{
    // The menu not loading (no such scene) must not leave the warning up for good.
    if (!gameManager || !gameManager->screenManager || !gameManager->screenManager->loadScene("MainMenuScreen"))
        closePrompts();
}

void MainGameScreen::homeClick()
{
    if (gameManager && gameManager->gameInfo && gameManager->gameInfo->touched)
        exitWarn();
    else if (gameManager && gameManager->screenManager)
        gameManager->screenManager->loadScene("MainMenuScreen");
}

void MainGameScreen::updateTheme()
{
    const pf::Preferences preferences = pf::Preferences::open();
    world().themes().activate(pf::Themes::defaultTheme, preferences.getString(themeKey, "Light"));
}

void MainGameScreen::changeTheme()
{
    pf::Preferences preferences = pf::Preferences::open();
    // An empty result counts as Light, the variant updateTheme shows when none is stored. Repeated
    // calls go from none to Dark, to Light, to Dark; any other stored word becomes Light.
    const std::string shown = preferences.getString(themeKey, "");
    preferences.setString(themeKey, shown.empty() || shown == "Light" ? "Dark" : "Light");
    // Reads the key again from the preferences, so the new value must be stored first.
    updateTheme();
}

} // namespace gd
