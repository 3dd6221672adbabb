// The game end to end, as a player meets it, through the screens only (the managers are
// read only to check what the screens did). Two runs:
// - the first launch on an empty data directory, a new dynasty made through the screens, the
//   preseason's choices (a depth chart drag, playbooks, a redshirt, a changed
//   out-of-conference game), the first season with recruiting each week and every hub
//   screen and card opened, the offseason's task screens with a call, a position change
//   and a cut, into the second preseason;
// - the seeded dynasty's last offseason week loaded through the load screen, the second
//   season played through into its offseason, then the saves: quick save, save under a
//   new name, continue, load of an autosave and delete.
// After each choice the save the game writes next is loaded again through the load
// screen and holds it; the league's invariants are checked after every calendar step.

#include "hub/Hub.h"
#include "hub/Menus.h"

#include "core/SettingsManager.h"
#include "hub/DynastyTab.h"
#include "hub/Launch.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/State.h"
#include "platform/Dropdown.h"
#include "platform/Toggle.h"
#include "prompts/RecruitPrompt.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/ScoutingScreen.h"
#include "season/LeagueChecks.h"
#include "season/OffseasonManager.h"
#include "widgets/TeamPicker.h"

#include <algorithm>
#include <set>

namespace gd {
namespace {

using test::HubGame;

const std::string hubPath = test::hubPath + "/";
const std::string pagesPath = test::pagesPath;
const std::string menuPath = "Canvas/MainMenuScreen/";
const std::string startPath = "Canvas/StartGameScreen/";
const std::string optionsPath = startPath + "Tabs/Options/";
const std::string loadRows = "Canvas/LoadGameScreen/Scroll View/Viewport/Content/";
const std::string recruitPath = test::overlayPrompts + "RecruitPrompt/Content/Tabs/Recruit/";
const std::string scoutPath = "Canvas/ScoutScreen/";

bool clickAt(const pf::Node& from, const std::string& path)
{
    auto* button = from.findComponent<pf::Button>(path);
    return button && button->click();
}

bool shownAt(const pf::Node& from, const std::string& path)
{
    const pf::Node* node = from.find(path);
    return node && node->activeInHierarchy();
}

std::string textOf(const pf::Node& from, const std::string& path)
{
    const auto* text = from.findComponent<pf::Text>(path);
    return text ? text->text() : "";
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The active buttons below `node` that open cards ("...InfoButton" and a score row's game
// buttons), the first of each name.
void cardButtons(pf::Node& node, std::vector<pf::Node*>& out, std::set<std::string>& names)
{
    if (!node.activeInHierarchy())
        return;
    const bool card = endsWith(node.name(), "InfoButton") || node.name() == "BoxScoreButton" || node.name() == "PreviewButton";
    if (card && node.getComponent<pf::Button>() && names.insert(node.name()).second)
        out.push_back(&node);
    for (int i = 0; i < node.childCount(); ++i)
        cardButtons(*node.childAt(i), out, names);
}

class GameEndToEnd : public testing::Test, public test::MenuGame {
protected:
    GameEndToEnd() : MenuGame(test::TestGame::Scenes::Shipped) {}

    HubGame hub{game};
    // The card prompts opened from the hub's screens, by kind.
    std::set<std::string> cardsSeen;

    std::string scene() { return game.screens().currentScreen; }
    // Frames until the screen change asked for has happened and the new screen started.
    void settle() { driver().runFrames(3); }
    // Closes a screen's first-visit help when it is open.
    void closeHelp()
    {
        if (openPrompt() == "Help") {
            ASSERT_TRUE(accept("Help"));
        }
    }
    const std::string& user() { return gm().gameInfo->teamID; }
    Team& userTeam() { return *gm().teamManager->getTeamByID(user()); }
    TeamRecruiting& board() { return *gm().recruitingManager->getRecruiting(user()); }
    Player* player(const std::string& uid) { return gm().playerManager->getPlayer(uid); }

    // The league holds together and the hub's week badge tells the calendar's week.
    void checkHub(const std::string& when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(scene(), "MainGameScreen");
        const int week = gm().gameInfo->week;
        EXPECT_EQ(checkLeague(gm(), week >= 0), std::vector<std::string>{});
        if (week >= 0) {
            EXPECT_EQ(checkSeason(gm()), std::vector<std::string>{});
        }
        EXPECT_EQ(hub.text(test::dynastyPath + "WeekThumbnail/Week"), DynastyTab::weekText(week));
    }
    // Runs a hub task's calendar step with its autosave and closes every result prompt.
    void step(const std::string& task, const std::string& when)
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(driver().click(test::footerPath + "TasksButton"));
        ASSERT_TRUE(hub.clickTask(task)) << "no task " << task << " in week " << gm().gameInfo->week;
        if (hub.prompt() == "CutWarn") {
            ASSERT_TRUE(hub.accept("CutWarn"));
        }
        ASSERT_TRUE(hub.finishJobs());
        const std::vector<std::string> shown = hub.drainPrompts();
        for (const std::string& prompt : shown)
            if (prompt == "Error")
                ADD_FAILURE() << "an error after " << task << ": " << hub.promptMessage("Error");
        ASSERT_EQ(hub.prompt(), "");
        checkHub(when);
    }
    // Opens a screen from a button of a hub page (or a task card) and closes its help.
    void openFromHub(const std::string& footerButton, const std::string& button, const std::string& screen)
    {
        ASSERT_TRUE(driver().click(test::footerPath + footerButton));
        ASSERT_TRUE(driver().click(button)) << button;
        settle();
        ASSERT_EQ(scene(), screen);
        closeHelp();
    }
    void openTask(const std::string& task, const std::string& screen)
    {
        openFromHub("TasksButton", test::tasksPath + task + "/Button", screen);
    }
    // Back to the hub by the screen's back button.
    void back(const std::string& screen)
    {
        ASSERT_TRUE(driver().click("Canvas/" + screen + "/Header/BackButton"));
        settle();
        ASSERT_EQ(scene(), "MainGameScreen");
    }
    // Clicks each kind of card button the screen shows and closes the card it opens; from a
    // game card its home team's card, and from that the coach's.
    void openCards(const std::string& screen)
    {
        SCOPED_TRACE("the cards of " + screen);
        std::vector<pf::Node*> buttons;
        std::set<std::string> names;
        cardButtons(*find("Canvas/" + screen), buttons, names);
        int opened = 0;
        for (pf::Node* button : buttons) {
            if (!button->getComponent<pf::Button>()->click())
                continue;
            driver().runFrames(1);
            const std::string card = openPrompt();
            if (card == "GameInfo" || card == "Info" || card == "TeamInfo" || card == "CoachInfo") {
                ++opened;
                cardsSeen.insert(card);
                if (card == "GameInfo") {
                    ASSERT_TRUE(driver().click(test::overlayPrompts + "GameInfoPrompt/Header/HomeTeamButton"));
                    EXPECT_EQ(openPrompt(), "TeamInfo");
                    cardsSeen.insert(openPrompt());
                }
                if (openPrompt() == "TeamInfo") {
                    ASSERT_TRUE(driver().click(test::overlayPrompts + "TeamInfoPrompt/Header/CoachButton"));
                    EXPECT_EQ(openPrompt(), "CoachInfo");
                    cardsSeen.insert(openPrompt());
                }
                ASSERT_TRUE(cancel(openPrompt()));
                EXPECT_EQ(openPrompt(), "");
            } else if (!card.empty()) {
                ADD_FAILURE() << button->name() << " opened " << card;
                if (!cancel(card))
                    accept(card);
            }
        }
        EXPECT_GT(opened, 0) << "no card opened";
    }
    // Opens a screen of a hub page, opens its cards and comes back.
    void visitWithCards(const std::string& footerButton, const std::string& button, const std::string& screen,
                        bool cards = true)
    {
        SCOPED_TRACE(screen);
        openFromHub(footerButton, pagesPath + button, screen);
        if (cards)
            openCards(screen);
        back(screen);
    }

    // The Settings page's home button (through its warning when the game is changed), then
    // the menu.
    void home()
    {
        ASSERT_TRUE(driver().click(test::footerPath + "SettingsButton"));
        ASSERT_TRUE(driver().click(pagesPath + "Settings/HomeButton"));
        if (hub.prompt() == "Warn") {
            ASSERT_TRUE(hub.accept("Warn"));
        }
        settle();
        ASSERT_EQ(scene(), "MainMenuScreen");
    }
    // The hub's quick save.
    void quickSave()
    {
        ASSERT_TRUE(driver().click(test::footerPath + "SettingsButton"));
        ASSERT_TRUE(driver().click(pagesPath + "Settings/QuickSaveButton"));
        ASSERT_TRUE(hub.accept("SaveWarn"));
        ASSERT_TRUE(hub.finishJobs());
        ASSERT_EQ(hub.prompt(), "Success");
        ASSERT_TRUE(hub.accept("Success"));
        EXPECT_FALSE(gm().gameInfo->touched);
    }
    // After a load: the hub shows the saved week and the saved coach.
    void checkReload(const Save& saved, const std::string& when)
    {
        SCOPED_TRACE(when);
        settle();
        ASSERT_EQ(scene(), "MainGameScreen");
        closeHelp();
        EXPECT_EQ(gm().gameInfo->week, saved.week);
        EXPECT_EQ(gm().gameInfo->season, saved.season);
        EXPECT_EQ(gm().gameInfo->coachID, saved.coachID);
        checkHub(when);
    }
    // Home, the load screen, and the save `name` loaded from its row: what the game wrote,
    // read back in place of the dynasty in memory.
    void reload(const std::string& name, const std::string& when)
    {
        SCOPED_TRACE(when);
        home();
        ASSERT_TRUE(driver().click(menuPath + "LoadButton"));
        settle();
        ASSERT_EQ(scene(), "LoadGameScreen");
        const Save saved = *gm().saveManager->getInfo(name);
        ASSERT_TRUE(driver().click(loadRows + name + "/LoadButton"));
        ASSERT_TRUE(finishJobs());
        checkReload(saved, when);
    }

    // ---- Recruiting, on the scouting screen and the recruit prompt ------------------------
    ScoutingScreen& scouting() { return *find(scoutPath.substr(0, scoutPath.size() - 1))->getComponent<ScoutingScreen>(); }
    pf::Node& scoutList(const std::string& tab) { return *find(scoutPath + "Tabs/" + tab + "/Scroll View/Viewport/Content"); }
    // The shown card of the tab naming the player, or nullptr.
    pf::Node* prospectCard(const std::string& tab, const std::string& uid)
    {
        pf::Node& cards = scoutList(tab);
        for (int i = 0; i < cards.childCount(); ++i)
            if (cards.childAt(i)->activeSelf() && textOf(*cards.childAt(i), "Name") == player(uid)->getName())
                return cards.childAt(i);
        return nullptr;
    }
    // Scouts the cheapest state not yet scouted from its row of the States tab.
    void scoutState()
    {
        ASSERT_TRUE(driver().click(scoutPath + "Bar/States"));
        std::string cheapest;
        std::string name;
        for (const auto& [abbreviation, state] : gm().stateManager->states)
            if (!board().statesScouted.contains(abbreviation) &&
                (cheapest.empty() || board().stateScoutCost(gm(), abbreviation) < board().stateScoutCost(gm(), cheapest))) {
                cheapest = abbreviation;
                name = state->name;
            }
        ASSERT_FALSE(cheapest.empty());
        const int before = board().timeRemaining;
        const int cost = board().stateScoutCost(gm(), cheapest);
        pf::Node& rows = scoutList("States");
        pf::Node* row = nullptr;
        for (int i = 0; i < rows.childCount() && !row; ++i)
            if (textOf(*rows.childAt(i), "Name") == name)
                row = rows.childAt(i);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(clickAt(*row, "ScoutButton"));
        ASSERT_TRUE(accept("StateScout"));
        ASSERT_EQ(openPrompt(), "Success");
        ASSERT_TRUE(accept("Success"));
        EXPECT_TRUE(board().statesScouted.contains(cheapest));
        EXPECT_EQ(board().timeRemaining, before - cost);
    }
    // Pitches the first topic the prospect may still hear this week, ten minutes a step.
    void pitch(const std::string& uid, int steps = 1)
    {
        const Recruit& recruit = *gm().recruitingManager->getPlayer(uid);
        const int points = recruit.pointsOf(user());
        const int minutes = board().timeRemaining;
        ASSERT_GE(minutes, 10 * steps) << "no minutes left to pitch in week " << gm().gameInfo->week;
        const std::string topics = recruitPath + "Topic/Scroll View/Viewport/Content/";
        pf::Node& rows = *find(topics.substr(0, topics.size() - 1));
        std::string topic;
        for (int i = 0; i < rows.childCount() && topic.empty(); ++i) {
            const auto* toggle = rows.childAt(i)->findComponent<pf::Toggle>("Toggle");
            if (rows.childAt(i)->activeSelf() && toggle && toggle->interactable())
                topic = rows.childAt(i)->name();
        }
        ASSERT_FALSE(topic.empty()) << "every topic pitched";
        if (!find(topics + topic + "/Toggle")->getComponent<pf::Toggle>()->isOn()) {
            ASSERT_TRUE(driver().toggle(topics + topic + "/Toggle"));
        }
        ASSERT_TRUE(driver().dragSlider(recruitPath + "Topic/Time/Slider", static_cast<float>(steps)));
        ASSERT_TRUE(driver().click(recruitPath + "Topic/PitchButton"));
        EXPECT_EQ(board().timeRemaining, minutes - 10 * steps);
        EXPECT_GE(recruit.pointsOf(user()), points);
    }
    // Opens the recruit prompt from the card's recruit button.
    void openRecruit(pf::Node& card, const std::string& uid)
    {
        ASSERT_TRUE(clickAt(card, "RecruitButton"));
        ASSERT_EQ(openPrompt(), "Recruit");
        ASSERT_EQ(find(test::overlayPrompts + "RecruitPrompt")->getComponent<RecruitPrompt>()->player, uid);
    }
    // The first recruiting week: a prospect of the Players tab targeted, pitched (which puts
    // the user in his top ten), offered and his visit booked in the user's last home week;
    // then a state scouted.
    std::string recruitProspect()
    {
        std::string uid;
        [&] {
            openTask("Recruiting", "ScoutScreen");
            ASSERT_TRUE(driver().click(scoutPath + "Bar/Players"));
            for (const std::string& listed : scouting().filteredRecruits()) {
                pf::Node* card = prospectCard("Players", listed);
                if (uid.empty() && card && shownAt(*card, "RecruitButton") &&
                    gm().recruitingManager->getPlayer(listed)->committed.empty())
                    uid = listed;
            }
            ASSERT_FALSE(uid.empty()) << "no prospect to recruit on the Players tab";
            ASSERT_TRUE(clickAt(*prospectCard("Players", uid), "TargetButton"));
            EXPECT_NE(std::find(board().targetBoard.begin(), board().targetBoard.end(), uid), board().targetBoard.end());
            openRecruit(*prospectCard("Players", uid), uid);
            pitch(uid, 3);
            ASSERT_TRUE(driver().click(recruitPath + "Scholarship/OfferButton"));
            EXPECT_TRUE(board().scholarships.contains(uid));
            const std::string visits = recruitPath + "Visit/Scroll View/Viewport/Content";
            pf::Node& rows = *find(visits);
            pf::Node* last = nullptr;
            for (int i = 0; i < rows.childCount(); ++i)
                if (rows.childAt(i)->activeSelf() && shownAt(*rows.childAt(i), "AddButton"))
                    last = rows.childAt(i);
            ASSERT_NE(last, nullptr) << "no week to book a visit in";
            const std::string week = textOf(*last, "Week");
            ASSERT_TRUE(driver().click(visits + "/" + last->name() + "/AddButton"));
            EXPECT_EQ("WK " + std::to_string(board().getVisitWeek(uid)), week);
            EXPECT_GT(board().getVisitWeek(uid), gm().gameInfo->week);
            ASSERT_TRUE(cancel("Recruit"));
            scoutState();
            back("ScoutScreen");
        }();
        return uid;
    }
    // A later week's pitch to the prospect from his card on the Targets board.
    void pitchFromBoard(const std::string& uid)
    {
        SCOPED_TRACE("a pitch in week " + std::to_string(gm().gameInfo->week));
        openTask("Recruiting", "ScoutScreen");
        ASSERT_TRUE(driver().click(scoutPath + "Bar/Targets"));
        pf::Node* card = prospectCard("Targets", uid);
        ASSERT_NE(card, nullptr) << "he left the board";
        if (shownAt(*card, "RecruitButton")) {
            openRecruit(*card, uid);
            pitch(uid);
            ASSERT_TRUE(cancel("Recruit"));
        } else {
            EXPECT_FALSE(gm().recruitingManager->getPlayer(uid)->committed.empty()) << "no recruit button";
        }
        back("ScoutScreen");
    }

    // ---- The offseason's task screens -------------------------------------------------------
    pf::Node& playerRows(const std::string& screen) { return *find("Canvas/" + screen + "/Players/Scroll View/Viewport/Content"); }
    // The first row of the user's list with the button shown, and its player.
    std::pair<pf::Node*, std::string> rowWith(const std::string& screen, const std::string& button)
    {
        pf::Node& rows = playerRows(screen);
        for (int i = 0; i < rows.childCount(); ++i)
            if (rows.childAt(i)->activeSelf() && shownAt(*rows.childAt(i), button))
                for (const std::string& uid : userTeam().roster)
                    if (player(uid)->getName() == textOf(*rows.childAt(i), "Name"))
                        return {rows.childAt(i), uid};
        return {nullptr, ""};
    }
};

TEST_F(GameEndToEnd, FromTheFirstLaunchThroughTheFirstSeasonIntoItsOffseasonKeepingEveryChoice)
{
    // ---- First launch: the start-up screen, then the menu with nothing to continue ----------
    ASSERT_TRUE(launchGame(game.world));
    driver().runFrames(1);
    EXPECT_EQ(openPrompt(), "Loading");
    ASSERT_TRUE(finishJobs());
    settle();
    ASSERT_EQ(scene(), "MainMenuScreen");
    EXPECT_FALSE(interactable(menuPath + "ContinueButton"));
    EXPECT_FALSE(interactable(menuPath + "LoadButton"));

    // ---- A new dynasty at the top-ranked team --------------------------------------------
    ASSERT_TRUE(driver().click(menuPath + "NewGameButton"));
    settle();
    ASSERT_EQ(scene(), "StartGameScreen");
    const auto* picker = find(startPath + "Teams/TeamPicker")->getComponent<TeamPicker>();
    const std::string teamID = picker->teams.front();
    ASSERT_TRUE(driver().click(startPath + "Bar/Options"));
    ASSERT_TRUE(driver().type(optionsPath + "FirstName", "Nick"));
    ASSERT_TRUE(driver().type(optionsPath + "LastName", "Saban"));
    for (const char* refused : {"SAVE_Tide", "Tide_autosave"}) {
        ASSERT_TRUE(driver().type(optionsPath + "SaveName", refused));
        ASSERT_TRUE(driver().click(optionsPath + "StartButton"));
        EXPECT_EQ(openPrompt(), "Error") << refused;
        ASSERT_TRUE(accept("Error"));
    }
    ASSERT_TRUE(driver().type(optionsPath + "SaveName", "Tide"));
    ASSERT_TRUE(driver().click(optionsPath + "StartButton"));
    EXPECT_EQ(openPrompt(), "Create");
    ASSERT_TRUE(finishJobs());
    settle();
    ASSERT_EQ(scene(), "MainGameScreen");
    EXPECT_EQ(gm().gameInfo->teamID, teamID);
    EXPECT_TRUE(folderExists("SAVE_Tide"));
    EXPECT_EQ(hub.prompt(), "Help") << "the hub's help on its first visit";
    ASSERT_TRUE(hub.accept("Help"));
    checkHub("the new dynasty");

    // ---- Preseason: the depth chart, the playbooks, a redshirt, one changed game -----------
    const int season = gm().gameInfo->season;
    openFromHub("TeamManagementButton", pagesPath + "Team/Team/DepthChartButton", "DepthChartScreen");
    const std::vector<std::string> quarterbacks = *userTeam().findChart("QB");
    ASSERT_GE(quarterbacks.size(), 2u);
    ASSERT_TRUE(driver().reorder("Canvas/DepthChartScreen/Depth Chart", 1, 0));
    const std::vector<std::string> chart = *userTeam().findChart("QB");
    EXPECT_EQ(chart.front(), quarterbacks[1]);
    back("DepthChartScreen");

    openFromHub("TeamManagementButton", pagesPath + "Team/Team/GameplanButton", "GameplanScreen");
    ASSERT_TRUE(driver().choose("Canvas/GameplanScreen/OffensePanel/OffensePlaybookDropdown", 3));
    ASSERT_TRUE(driver().choose("Canvas/GameplanScreen/DefensePanel/DefensePlaybookDropdown", 1));
    const auto offense = userTeam().offensivePlaybook;
    const auto defense = userTeam().defensivePlaybook;
    EXPECT_EQ(static_cast<int>(offense), 3);
    EXPECT_EQ(static_cast<int>(defense), 1);
    back("GameplanScreen");

    openTask("Redshirt", "RosterScreen");
    ASSERT_TRUE(driver().choose("Canvas/RosterScreen/Roster/Filter/PositionDropdown", 0)); // every position
    std::string redshirted;
    {
        pf::Node& rows = *find("Canvas/RosterScreen/Roster/Scroll View/Viewport/Content");
        for (int i = 0; i < rows.childCount() && redshirted.empty(); ++i) {
            const Player* p = player(rows.childAt(i)->name());
            if (rows.childAt(i)->activeSelf() && p && p->year == 0 && shownAt(*rows.childAt(i), "RedshirtButton"))
                redshirted = p->uid;
        }
        ASSERT_FALSE(redshirted.empty()) << "no freshman to redshirt";
        ASSERT_TRUE(clickAt(*rows.find(redshirted), "RedshirtButton"));
        EXPECT_EQ(player(redshirted)->redshirt, 2);
    }
    back("RosterScreen");

    openTask("CustomSchedule", "CustomSchedule");
    int changedWeek = 0;
    std::string newOpponent;
    {
        const Team& team = userTeam();
        std::string oldOpponent;
        for (int w = 1; w <= 13 && changedWeek == 0; ++w)
            if (const Matchup* m = gm().matchupManager->getMatchup(user(), season, w)) {
                const Team& other = *gm().teamManager->getTeamByID(m->homeTeam == user() ? m->awayTeam : m->homeTeam);
                if (other.conference != team.conference) {
                    changedWeek = w;
                    oldOpponent = other.uid;
                }
            }
        ASSERT_NE(changedWeek, 0);
        pf::Node& rows = *find("Canvas/CustomSchedule/Schedule/Viewport/Content");
        const std::string choices = test::overlayPrompts + "ChangeMatchupPrompt/Content/Teams/Viewport/Content";
        // The open date first, then another opponent in the free week.
        ASSERT_TRUE(clickAt(*rows.childAt(changedWeek - 1), "UpdateButton"));
        ASSERT_TRUE(clickAt(*find(choices)->childAt(0), "ChooseTeamButton"));
        ASSERT_TRUE(accept("Success"));
        EXPECT_EQ(textOf(*rows.childAt(changedWeek - 1), "Team"), "Open");
        EXPECT_EQ(gm().matchupManager->getMatchup(user(), season, changedWeek), nullptr);
        ASSERT_TRUE(clickAt(*rows.childAt(changedWeek - 1), "UpdateButton"));
        pf::Node& teams = *find(choices);
        ASSERT_GE(teams.childCount(), 2) << "nobody free in week " << changedWeek;
        int pick = 1;
        while (pick + 1 < teams.childCount() && textOf(*teams.childAt(pick), "Team").find(gm().teamManager->getTeamByID(oldOpponent)->name) != std::string::npos)
            ++pick;
        ASSERT_TRUE(clickAt(*teams.childAt(pick), "ChooseTeamButton"));
        ASSERT_TRUE(accept("Success"));
        const Matchup* added = gm().matchupManager->getMatchup(user(), season, changedWeek);
        ASSERT_NE(added, nullptr);
        newOpponent = added->homeTeam == user() ? added->awayTeam : added->homeTeam;
        EXPECT_NE(textOf(*rows.childAt(changedWeek - 1), "Team"), "Open");
    }
    back("CustomSchedule");

    // The quick save holds all four.
    quickSave();
    reload("Tide", "the preseason's choices saved");
    EXPECT_EQ(*userTeam().findChart("QB"), chart);
    EXPECT_EQ(userTeam().offensivePlaybook, offense);
    EXPECT_EQ(userTeam().defensivePlaybook, defense);
    EXPECT_EQ(player(redshirted)->redshirt, 2);
    {
        const Matchup* kept = gm().matchupManager->getMatchup(user(), season, changedWeek);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->homeTeam == user() ? kept->awayTeam : kept->homeTeam, newOpponent);
    }

    ASSERT_TRUE(driver().click(test::footerPath + "SettingsButton"));
    ASSERT_TRUE(driver().click(pagesPath + "Settings/SettingsButton"));
    settle();
    ASSERT_EQ(scene(), "SettingsScreen");
    ASSERT_TRUE(driver().click("Canvas/SettingsScreen/AutoSave/Toggle/Button"));
    driver().runFrames(60);
    EXPECT_TRUE(gm().settingsManager->autosave);
    back("SettingsScreen");

    // ---- The first season --------------------------------------------------------------
    step("StartSeason", "season 2019 started");
    EXPECT_EQ(gm().gameInfo->week, 1);
    EXPECT_TRUE(folderExists("SAVE_Tide_AutoSave"));

    // A boost for the first game, then the first recruiting week; the quick save holds them.
    openFromHub("TeamManagementButton", pagesPath + "Team/Team/GameplanButton", "GameplanScreen");
    ASSERT_TRUE(shownAt(*find("Canvas/GameplanScreen"), "Opponent")) << "no game in week 1";
    const int offBoost = (userTeam().offBoost + 1) % 5;
    const int defBoost = (userTeam().defBoost + 1) % 4;
    ASSERT_TRUE(driver().choose("Canvas/GameplanScreen/Opponent/OffenseBoostDropdown", offBoost));
    ASSERT_TRUE(driver().choose("Canvas/GameplanScreen/Opponent/DefenseBoostDropdown", defBoost));
    EXPECT_EQ(userTeam().offBoost, offBoost);
    EXPECT_EQ(userTeam().defBoost, defBoost);
    back("GameplanScreen");
    const std::string prospect = recruitProspect();
    ASSERT_FALSE(prospect.empty());
    const int visitWeek = board().getVisitWeek(prospect);
    const std::vector<std::string> targets = board().targetBoard;
    const auto scouted = board().statesScouted;
    quickSave();
    reload("Tide", "the first recruiting week saved");
    EXPECT_EQ(userTeam().offBoost, offBoost);
    EXPECT_EQ(userTeam().defBoost, defBoost);
    EXPECT_EQ(board().targetBoard, targets);
    EXPECT_EQ(board().statesScouted, scouted);
    EXPECT_TRUE(board().scholarships.contains(prospect));
    EXPECT_EQ(board().getVisitWeek(prospect), visitWeek);

    for (int week = 1; week <= 16; ++week) {
        step("SimulateWeek", "week " + std::to_string(week) + " played");
        ASSERT_EQ(gm().gameInfo->week, week + 1);
        const int now = week + 1;
        pitchFromBoard(prospect);
        if (now == 3) {
            visitWithCards("TasksButton", "MainTab/DynastyInfo/RankThumbnail/RankButton", "RankingsScreen");
            visitWithCards("TasksButton", "MainTab/DynastyInfo/WeekThumbnail/WeekButton", "ScoresScreen");
            visitWithCards("ScheduleButton", "LeagueInfo/Schedule/ScoresButton", "ScoresScreen");
            visitWithCards("ScheduleButton", "LeagueInfo/News/WeeklyButton", "WeeklyScreen");
        }
        if (now == 7) {
            visitWithCards("StatsButton", "Stats/Rankings/RankingsButton", "RankingsScreen");
            visitWithCards("StatsButton", "Stats/Rankings/ConferenceButton", "StandingsScreen");
            visitWithCards("StatsButton", "Stats/Stats/PlayersButton", "PlayerStats");
            visitWithCards("StatsButton", "Stats/Stats/TeamsButton", "TeamStats");
            visitWithCards("StatsButton", "Stats/Stats/CoachesButton", "CoachStats");
            visitWithCards("StatsButton", "Stats/Stats/MVPButton", "MVPWatchScreen");
        }
        if (now == 10) {
            visitWithCards("TeamManagementButton", "Team/Team/RosterButton", "RosterScreen");
            visitWithCards("TeamManagementButton", "Team/Team/InjuryButton", "InjuryScreen",
                           std::any_of(userTeam().roster.begin(), userTeam().roster.end(),
                                       [this](const std::string& uid) { return player(uid)->injuryLength > 0; }));
            visitWithCards("TeamManagementButton", "Team/Team/DepthChartButton", "DepthChartScreen", false);
            visitWithCards("TeamManagementButton", "Team/Recruiting/RecruitButton", "ScoutScreen", false);
            visitWithCards("TeamManagementButton", "Team/Recruiting/StandingsButton", "RecruitingStandings");
            visitWithCards("TeamManagementButton", "Team/Recruiting/CommitsButton", "CommitsScreen",
                           !board().commits.empty());
        }
        if (now == 15) {
            visitWithCards("ScheduleButton", "LeagueInfo/Schedule/BowlButton", "BowlScreen");
            openTask("YearlyAwards", "YearlyAwardScreen");
            openCards("YearlyAwardScreen");
            back("YearlyAwardScreen");
            visitWithCards("StatsButton", "Stats/Stats/YearlyButton", "YearlyAwardScreen");
        }
    }
    ASSERT_EQ(gm().gameInfo->week, 17);
    EXPECT_EQ(cardsSeen, (std::set<std::string>{"CoachInfo", "GameInfo", "Info", "TeamInfo"}));
    EXPECT_EQ(checkSeasonComplete(gm()), std::vector<std::string>{});
    // Only a job offers screen could bar the way on: in year one only a firing after a bad
    // season ends the three-year contract.
    ASSERT_FALSE(gm().offseasonManager->fired) << "the coach lost his job; the path would go through ViewOffers";
    EXPECT_EQ(gm().coachManager->getCoach(gm().gameInfo->coachID)->teamID, teamID);

    // ---- Into the offseason ------------------------------------------------------------------
    step("StartOffseason", "the offseason started");
    ASSERT_EQ(gm().gameInfo->week, -5);
    EXPECT_EQ(gm().gameInfo->season, season);
}

// The seeded dynasty at the first week of its first offseason (where the user's team has
// players to call back), copied into the data directory and loaded through the load
// screen: from there on only the screens.
// A suite of its own, so that the two long runs of the game can run side by side.
class GameEndToEndSecondSeason : public GameEndToEnd {};

TEST_F(GameEndToEndSecondSeason, PlayedThroughIntoItsOffseasonThenBackThroughTheSaves)
{
    const std::filesystem::path seeded = test::seededDynastySave(SeededDynasty::at(1, -5));
    ASSERT_FALSE(seeded.empty());
    std::filesystem::copy(seeded, dataPath() / "SAVE_SeededDynasty", std::filesystem::copy_options::recursive);
    ASSERT_TRUE(launchGame(game.world));
    driver().runFrames(1);
    ASSERT_TRUE(finishJobs());
    settle();
    ASSERT_EQ(scene(), "MainMenuScreen");
    ASSERT_TRUE(driver().click(menuPath + "LoadButton"));
    settle();
    ASSERT_EQ(scene(), "LoadGameScreen");
    ASSERT_TRUE(driver().click(loadRows + "SeededDynasty/LoadButton"));
    ASSERT_TRUE(finishJobs());
    settle();
    ASSERT_EQ(scene(), "MainGameScreen");
    closeHelp();
    checkHub("the seeded offseason loaded");
    ASSERT_EQ(gm().gameInfo->week, -5);
    const int season = gm().gameInfo->season + 1;

    ASSERT_TRUE(driver().click(test::footerPath + "SettingsButton"));
    ASSERT_TRUE(driver().click(pagesPath + "Settings/SettingsButton"));
    settle();
    ASSERT_EQ(scene(), "SettingsScreen");
    if (!gm().settingsManager->autosave) {
        ASSERT_TRUE(driver().click("Canvas/SettingsScreen/AutoSave/Toggle/Button"));
        driver().runFrames(60);
    }
    EXPECT_TRUE(gm().settingsManager->autosave);
    back("SettingsScreen");

    // ---- The offseason: every task screen, a call, a position change, a cut -----------------
    openTask("ViewCoachingChanges", "CoachingChangesScreen");
    back("CoachingChangesScreen");
    openTask("ViewSeasonProgression", "ProgressionScreen");
    back("ProgressionScreen");
    openTask("ViewLeaving", "PlayersLeavingScreen");
    auto [callRow, called] = rowWith("PlayersLeavingScreen", "CallButton");
    ASSERT_NE(callRow, nullptr) << "nobody to persuade";
    ASSERT_TRUE(clickAt(*callRow, "CallButton"));
    ASSERT_TRUE(driver().dragSlider(test::overlayPrompts + "CallPrompt/Content/Time/Slider", 3));
    ASSERT_TRUE(accept("Call"));
    const bool stays = openPrompt() == "Returning";
    ASSERT_TRUE(stays || openPrompt() == "Leaving") << openPrompt();
    ASSERT_TRUE(accept(openPrompt()));
    back("PlayersLeavingScreen");
    step("AdvanceWeek", "offseason week -5 advanced");
    reload("SeededDynasty_AutoSave", "the call's outcome saved");
    {
        const Player* p = player(called);
        EXPECT_EQ(p && p->teamID == user(), stays) << "the called player " << (stays ? "stays" : "leaves");
    }

    openTask("ViewTransfers", "TransfersScreen");
    back("TransfersScreen");
    openTask("Recruiting", "CommitsScreen");
    back("CommitsScreen");
    step("AdvanceWeek", "offseason week -4 advanced");

    openTask("PositionChanges", "PositionChangeScreen");
    auto [changeRow, changed] = rowWith("PositionChangeScreen", "ChangeButton");
    ASSERT_NE(changeRow, nullptr);
    ASSERT_TRUE(clickAt(*changeRow, "ChangeButton"));
    const std::string dropdown = test::overlayPrompts + "ChangePrompt/Content/NewPosition/PositionDropdown";
    const auto& positions = find(dropdown)->getComponent<pf::Dropdown>()->options();
    const std::string was = PlayerHelper::positionString(player(changed)->position);
    const auto to = std::find_if(positions.begin(), positions.end(), [&](const std::string& p) { return p != was; });
    ASSERT_NE(to, positions.end());
    const std::string position = *to;
    ASSERT_TRUE(driver().choose(dropdown, static_cast<int>(to - positions.begin())));
    ASSERT_TRUE(accept("Change"));
    EXPECT_EQ(PlayerHelper::positionString(player(changed)->position), position);
    back("PositionChangeScreen");
    step("AdvanceWeek", "offseason week -3 advanced");
    reload("SeededDynasty_AutoSave", "the position change saved");
    ASSERT_NE(player(changed), nullptr);
    EXPECT_EQ(PlayerHelper::positionString(player(changed)->position), position);

    openTask("ViewOffseasonProgression", "ProgressionScreen");
    back("ProgressionScreen");
    step("AdvanceWeek", "offseason week -2 advanced");

    ASSERT_EQ(gm().gameInfo->week, -1);
    openTask("CutPlayers", "CutScreen");
    auto [cutRow, cut] = rowWith("CutScreen", "CutButton");
    ASSERT_NE(cutRow, nullptr);
    ASSERT_TRUE(clickAt(*cutRow, "CutButton"));
    ASSERT_TRUE(accept("Warn"));
    EXPECT_EQ(player(cut), nullptr);
    back("CutScreen");
    step("StartPreseason", "the second preseason");
    ASSERT_EQ(gm().gameInfo->week, 0);
    ASSERT_EQ(gm().gameInfo->season, season);
    reload("SeededDynasty_AutoSave", "the cut saved");
    EXPECT_EQ(player(cut), nullptr);
    EXPECT_EQ(std::count(userTeam().roster.begin(), userTeam().roster.end(), cut), 0);
    EXPECT_EQ(gm().gameInfo->season, season);

    // ---- The second season, played through ----------------------------------------------
    step("StartSeason", "the second season started");
    for (int week = 1; week <= 16; ++week) {
        step("SimulateWeek", "second season week " + std::to_string(week) + " played");
        ASSERT_EQ(gm().gameInfo->week, week + 1);
    }
    ASSERT_EQ(gm().gameInfo->week, 17);
    EXPECT_EQ(checkSeasonComplete(gm()), std::vector<std::string>{});
    ASSERT_FALSE(gm().offseasonManager->fired) << "the coach lost his job; the path would go through ViewOffers";
    step("StartOffseason", "the second offseason started");
    ASSERT_EQ(gm().gameInfo->week, -5);
    ASSERT_EQ(gm().gameInfo->season, season);

    // ---- Quick save, then a save under a new name -----------------------------------------
    quickSave();
    ASSERT_EQ(gm().saveManager->getInfo("SeededDynasty")->week, -5);

    ASSERT_TRUE(driver().click(pagesPath + "Settings/SaveButton"));
    settle();
    ASSERT_EQ(scene(), "SaveGameScreen");
    ASSERT_TRUE(driver().click("Canvas/SaveGameScreen/NewSaveButton"));
    ASSERT_TRUE(driver().type(test::overlayPrompts + "SavePrompt/Content/SaveName", "Second"));
    ASSERT_TRUE(accept("Save"));
    ASSERT_TRUE(finishJobs());
    ASSERT_EQ(openPrompt(), "Success");
    ASSERT_TRUE(accept("Success"));
    EXPECT_EQ(children("Canvas/SaveGameScreen/Scroll View/Viewport/Content").front(), "Second");
    back("SaveGameScreen");

    // ---- Home, continue, load the first save's autosave, delete a save --------------------
    home();
    EXPECT_TRUE(interactable(menuPath + "ContinueButton"));
    const Save newest = gm().saveManager->saves.front();
    ASSERT_TRUE(driver().click(menuPath + "ContinueButton"));
    ASSERT_TRUE(finishJobs());
    checkReload(newest, "continued");
    EXPECT_EQ(gm().gameInfo->saveName, newest.saveName);

    reload("SeededDynasty_AutoSave", "the autosave loaded");
    EXPECT_EQ(gm().gameInfo->saveName, "SeededDynasty");
    EXPECT_EQ(gm().gameInfo->week, -5);

    home();
    ASSERT_TRUE(driver().click(menuPath + "LoadButton"));
    settle();
    ASSERT_TRUE(driver().click(loadRows + "Second/DeleteButton"));
    ASSERT_TRUE(accept("DeleteWarn"));
    EXPECT_FALSE(folderExists("SAVE_Second"));
    EXPECT_EQ(children(loadRows.substr(0, loadRows.size() - 1)), (std::vector<std::string>{"SeededDynasty", "SeededDynasty_AutoSave"}));
}

} // namespace
} // namespace gd
