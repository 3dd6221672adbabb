// Every scene is reached from where the game offers it: the hub's page buttons, the week's
// task cards and the main menu. Each opens on the seeded dynasty's own data, and both its
// "Header" > "BackButton" and the back key lead back along the history: to the hub on the
// tab it was left on, or to the main menu.

#include "hub/Hub.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "core/SettingsManager.h"
#include "league/Player.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "screens/CommitsScreen.h"
#include "season/OffseasonManager.h"
#include "widgets/ToggleController.h"
#include "platform/Node.h"
#include "platform/PageView.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

// What a scene shows of the dynasty, checked on the texts it shows:
enum class Shows {
    Team,         // the user's team's name
    LeagueTeam,   // the name of a team of the league (an opponent, an offer)
    Player,       // the name of a player of the user's team
    LeaguePlayer, // the name of a player of the league
    Rows,         // a list with rows
    Time,         // the user's recruiting time left
    Commits,      // the user's commitments, or the notice that there are none yet
    Transfers,    // the transfers into the user's team, or the notice that there are none
    Awards,       // the season's awards once given, else the notice that there are none
    Autosave,     // the autosave switch as the settings hold it
};

// One way to a scene from the hub: the button's path below the hub's pages (or a task
// card's name), the hub tab it sits on, the scene it opens and what that scene shows.
struct Way {
    const char* from;
    bool task;
    int tab;
    const char* scene;
    Shows shows;
};

struct WeekWays {
    int week;
    std::vector<Way> ways;
};

void PrintTo(const WeekWays& ways, std::ostream* out)
{
    *out << "week " << ways.week;
}

constexpr int kMain = 0, kLeague = 1, kStats = 2, kTeam = 3, kSettings = 4;

Way page(const char* path, int tab, const char* scene, Shows shows = Shows::Team)
{
    return {path, false, tab, scene, shows};
}
Way task(const char* name, const char* scene, Shows shows = Shows::Team)
{
    return {name, true, kMain, scene, shows};
}

const WeekWays table[] = {
    {9,
     {
         page("MainTab/DynastyInfo/RankThumbnail/RankButton", kMain, "RankingsScreen"),
         page("MainTab/DynastyInfo/WeekThumbnail/WeekButton", kMain, "ScoresScreen"),
         page("LeagueInfo/Schedule/ScoresButton", kLeague, "ScoresScreen"),
         page("LeagueInfo/News/WeeklyButton", kLeague, "WeeklyScreen", Shows::LeaguePlayer),
         page("Stats/Rankings/ConferenceButton", kStats, "StandingsScreen"),
         page("Stats/Rankings/RankingsButton", kStats, "RankingsScreen"),
         page("Stats/Stats/PlayersButton", kStats, "PlayerStats", Shows::LeaguePlayer),
         page("Stats/Stats/TeamsButton", kStats, "TeamStats"),
         page("Stats/Stats/CoachesButton", kStats, "CoachStats"),
         page("Stats/Stats/MVPButton", kStats, "MVPWatchScreen", Shows::Rows),
         page("Stats/Stats/YearlyButton", kStats, "YearlyAwardScreen", Shows::Awards),
         page("Team/Team/DepthChartButton", kTeam, "DepthChartScreen", Shows::Player),
         page("Team/Team/RosterButton", kTeam, "RosterScreen", Shows::Player),
         page("Team/Team/InjuryButton", kTeam, "InjuryScreen", Shows::Player),
         page("Team/Team/GameplanButton", kTeam, "GameplanScreen", Shows::LeagueTeam),
         page("Team/Recruiting/RecruitButton", kTeam, "ScoutScreen", Shows::Time),
         page("Team/Recruiting/StandingsButton", kTeam, "RecruitingStandings"),
         page("Team/Recruiting/CommitsButton", kTeam, "CommitsScreen", Shows::Commits),
         page("Settings/SaveButton", kSettings, "SaveGameScreen", Shows::Rows),
         page("Settings/SettingsButton", kSettings, "SettingsScreen", Shows::Autosave),
         task("Gameplan", "GameplanScreen", Shows::LeagueTeam),
         task("Recruiting", "ScoutScreen", Shows::Time),
     }},
    {10, {page("LeagueInfo/Schedule/BowlButton", kLeague, "BowlScreen")}},
    {0,
     {
         task("Redshirt", "RosterScreen", Shows::Player),
         task("CustomSchedule", "CustomSchedule", Shows::LeagueTeam),
         task("Recruiting", "ScoutScreen", Shows::Time),
     }},
    {15, {task("YearlyAwards", "YearlyAwardScreen", Shows::Awards), task("Recruiting", "ScoutScreen", Shows::Time)}},
    {17, {task("ViewOffers", "JobOffersScreen", Shows::LeagueTeam), task("Recruiting", "ScoutScreen", Shows::Time)}},
    {-5,
     {
         task("ViewCoachingChanges", "CoachingChangesScreen", Shows::Rows),
         task("ViewSeasonProgression", "ProgressionScreen", Shows::Player),
         task("ViewLeaving", "PlayersLeavingScreen", Shows::Player),
         task("Recruiting", "ScoutScreen", Shows::Time),
     }},
    {-4, {task("ViewTransfers", "TransfersScreen", Shows::Transfers), task("Recruiting", "CommitsScreen", Shows::Commits)}},
    {-3, {task("PositionChanges", "PositionChangeScreen", Shows::Player)}},
    {-2, {task("ViewOffseasonProgression", "ProgressionScreen", Shows::Player)}},
    {-1, {task("CutPlayers", "CutScreen", Shows::Player)}},
};

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Every active text below `node`.
void texts(const pf::Node& node, std::vector<std::string>& out)
{
    if (!node.activeInHierarchy())
        return;
    if (const auto* text = node.getComponent<pf::Text>())
        out.push_back(text->text());
    for (int i = 0; i < node.childCount(); ++i)
        texts(*node.childAt(i), out);
}

// The most shown rows of a list below `node` (a "Viewport" > "Content").
int rowsShown(const pf::Node& node)
{
    int most = 0;
    if (node.name() == "Content" && node.parent() && node.parent()->name() == "Viewport") {
        int shown = 0;
        for (int i = 0; i < node.childCount(); ++i)
            shown += node.childAt(i)->activeSelf() ? 1 : 0;
        most = shown;
    }
    for (int i = 0; i < node.childCount(); ++i)
        if (node.childAt(i)->activeInHierarchy())
            most = std::max(most, rowsShown(*node.childAt(i)));
    return most;
}

class SceneTable : public testing::TestWithParam<WeekWays> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, GetParam().week)));
        ASSERT_TRUE(hub.open());
    }

    ScreenManager& screens() { return game.screens(); }
    int hubTab() { return hub.hub() ? hub.hub()->currentTab : -1; }

    // Opens the way's scene from the hub on its tab; closes the scene's first-visit help.
    void open(const Way& way)
    {
        ASSERT_NE(hub.hub(), nullptr);
        hub.hub()->switchTab(way.tab, true);
        game.driver.runFrames(1);
        const std::string path = way.task ? test::tasksPath + way.from + "/Button" : test::pagesPath + way.from;
        ASSERT_TRUE(game.driver.click(path)) << path;
        game.driver.runFrames(3);
        ASSERT_EQ(screens().currentScreen, way.scene) << path;
        ASSERT_EQ(game.world.sceneName(), way.scene);
        if (game.world.find(test::promptsPath + "HelpPrompt")) {
            ASSERT_TRUE(game.driver.click(test::promptsPath + "HelpPrompt/Footer/AcceptButton"));
        }
        game.driver.runFrames(1);
    }

    void expectDynastyShown(const Way& way)
    {
        pf::Node* screen = game.world.find(std::string("Canvas/") + way.scene);
        ASSERT_NE(screen, nullptr) << way.scene;
        GameManager& gm = game.gm();
        const Team* team = gm.gameInfo->team();
        ASSERT_NE(team, nullptr);
        std::vector<std::string> shown;
        texts(*screen, shown);
        const auto showsText = [&](auto&& matches) { return std::any_of(shown.begin(), shown.end(), matches); };
        const auto showsName = [&](const std::set<std::string>& names) {
            return showsText([&](const std::string& text) { return names.count(upper(text)) > 0; });
        };
        const auto notFound = [&] {
            const pf::Node* notice = screen->find("NotFound");
            return notice && notice->activeInHierarchy();
        };

        switch (way.shows) {
        case Shows::Team:
            EXPECT_TRUE(showsText([&](const std::string& t) { return t.find(team->name) != std::string::npos; }))
                << way.scene << " does not name the user's team " << team->name;
            break;
        case Shows::LeagueTeam: {
            std::vector<std::string> teams;
            for (const auto& [uid, other] : gm.teamManager->allTeams)
                teams.push_back(other->name);
            EXPECT_TRUE(showsText([&](const std::string& t) {
                return std::any_of(teams.begin(), teams.end(),
                                   [&](const std::string& n) { return t.find(n) != std::string::npos; });
            })) << way.scene << " names no team of the league";
            break;
        }
        case Shows::Player: {
            std::set<std::string> names;
            for (const std::string& uid : team->roster)
                if (const Player* player = gm.playerManager->getPlayer(uid))
                    names.insert(upper(player->getName()));
            EXPECT_TRUE(showsName(names)) << way.scene << " names no player of the user's team";
            break;
        }
        case Shows::LeaguePlayer: {
            std::set<std::string> names;
            for (const auto& entry : gm.playerManager->allPlayers)
                names.insert(upper(entry.second->getName()));
            EXPECT_TRUE(showsName(names)) << way.scene << " names no player of the league";
            break;
        }
        case Shows::Rows:
            EXPECT_GT(rowsShown(*screen), 0) << way.scene << " lists nothing";
            break;
        case Shows::Time: {
            const TeamRecruiting* recruiting = gm.recruitingManager->getRecruiting(team->uid);
            ASSERT_NE(recruiting, nullptr);
            const auto* time = screen->findComponent<pf::Text>("TimeRemaining");
            ASSERT_NE(time, nullptr);
            EXPECT_EQ(time->text(), "Time Remaining: " + RecruitingManager::time(recruiting->timeRemaining));
            break;
        }
        case Shows::Commits: {
            // The user's team's commitments and those of the prospects on his board.
            const bool none = CommitsScreen::prospects(gm, *team).empty();
            EXPECT_EQ(notFound(), none) << way.scene;
            EXPECT_EQ(rowsShown(*screen) > 0, !none) << way.scene;
            break;
        }
        case Shows::Transfers: {
            const bool none = gm.offseasonManager->getTransfers(team->uid).empty();
            EXPECT_EQ(notFound(), none) << way.scene;
            EXPECT_EQ(rowsShown(*screen) > 0, !none) << way.scene;
            break;
        }
        case Shows::Awards: {
            const bool given = gm.gameInfo->week >= 15 || gm.gameInfo->week < 0;
            if (given)
                EXPECT_GT(rowsShown(*screen), 0) << way.scene << " lists no award";
            else
                EXPECT_TRUE(notFound()) << way.scene << " shows awards before they are given";
            break;
        }
        case Shows::Autosave: {
            const auto* toggle = screen->findComponent<ToggleController>("AutoSave/Toggle");
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->isOn, gm.settingsManager->autosave);
            break;
        }
        }
    }

    // Back on the hub, on the tab the way started from.
    void expectBackOnHub(const Way& way, const char* how)
    {
        game.driver.runFrames(3);
        ASSERT_EQ(screens().currentScreen, "MainGameScreen") << how << " from " << way.scene;
        ASSERT_NE(hub.hub(), nullptr);
        EXPECT_EQ(hubTab(), way.tab) << how << " from " << way.scene;
        const auto* pages = hub.at("Tabs") ? hub.at("Tabs")->getComponent<pf::PageView>() : nullptr;
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->currentPage(), way.tab) << how << " from " << way.scene << ": the page shown";
        EXPECT_EQ(hub.prompt(), "") << how << " from " << way.scene;
    }

    test::TestGame game;
    test::HubGame hub{game};
};

TEST_P(SceneTable, EveryWayOpensItsSceneAndLeadsBackToTheTab)
{
    for (const Way& way : GetParam().ways) {
        SCOPED_TRACE(std::string(way.from) + " -> " + way.scene);
        open(way);
        if (HasFatalFailure())
            return;
        expectDynastyShown(way);
        ASSERT_TRUE(game.driver.click(std::string("Canvas/") + way.scene + "/Header/BackButton"));
        expectBackOnHub(way, "the back button");
        if (HasFatalFailure())
            return;

        open(way);
        if (HasFatalFailure())
            return;
        game.driver.pressBack();
        expectBackOnHub(way, "the back key");
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Weeks, SceneTable, testing::ValuesIn(table), [](const testing::TestParamInfo<WeekWays>& info) {
    const int week = info.param.week;
    return week < 0 ? "Offseason" + std::to_string(-week) : "Week" + std::to_string(week);
});

// The main menu's entries, and the way back to the menu from each.
TEST(SceneTableMenu, TheMainMenuOpensItsScreensAndTheyLeadBack)
{
    test::TestGame game;
    ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 3)));
    ASSERT_TRUE(game.visit("MainMenuScreen"));
    struct Entry {
        const char* button;
        const char* scene;
    };
    for (const Entry& entry : {Entry{"NewGameButton", "StartGameScreen"}, Entry{"LoadButton", "LoadGameScreen"},
                               Entry{"OtherGamesButton", "OtherGamesScreen"}}) {
        SCOPED_TRACE(entry.scene);
        for (const char* how : {"button", "key"}) {
            ASSERT_TRUE(game.driver.click(std::string("Canvas/MainMenuScreen/") + entry.button));
            game.driver.runFrames(3);
            ASSERT_EQ(game.screens().currentScreen, entry.scene);
            if (game.world.find(test::promptsPath + "HelpPrompt")) {
                ASSERT_TRUE(game.driver.click(test::promptsPath + "HelpPrompt/Footer/AcceptButton"));
            }
            if (std::string(how) == "button")
                ASSERT_TRUE(game.driver.click(std::string("Canvas/") + entry.scene + "/Header/BackButton"));
            else
                game.driver.pressBack();
            game.driver.runFrames(3);
            EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen") << how;
        }
    }
}

} // namespace
} // namespace gd
