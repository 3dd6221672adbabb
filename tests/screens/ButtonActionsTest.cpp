// Every button of every shipped scene does something: each scene is opened on a seeded
// dynasty at a week where it has data, started and filled, its prompts opened (the cards
// on real records), and then every Button of the scene and of its prompts must have a
// click listener, unless the table below says why it has none there. Row templates kept
// under "Offscreen" holders are never shown and are skipped; pooled rows are walked.

#include "hub/HubScreens.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/ScreenManager.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/WidgetGallery.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/GamePromptUI.h"
#include "prompts/PlayerPromptUI.h"
#include "prompts/TeamPromptUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

// A scene and the calendar week at which the seeded dynasty gives it something to show.
struct SceneAt {
    const char* scene;
    int week;
};

const SceneAt scenes[] = {
    {"MainMenuScreen", 9},
    {"StartGameScreen", 9},
    {"LoadGameScreen", 9},
    {"OtherGamesScreen", 9},
    {"MainGameScreen", 9},
    // The hub's task cards and prompts differ with the calendar.
    {"MainGameScreen", 0},
    {"MainGameScreen", 15},
    {"MainGameScreen", 17},
    {"MainGameScreen", -5},
    {"MainGameScreen", -4},
    {"MainGameScreen", -1},
    {"SaveGameScreen", 9},
    {"SettingsScreen", 9},
    {"RankingsScreen", 9},
    {"ScoresScreen", 9},
    {"BowlScreen", 10},
    {"WeeklyScreen", 9},
    {"StandingsScreen", 9},
    {"PlayerStats", 9},
    {"TeamStats", 9},
    {"CoachStats", 9},
    {"MVPWatchScreen", 9},
    {"YearlyAwardScreen", 15},
    {"DepthChartScreen", 9},
    {"RosterScreen", 0},
    {"RosterScreen", 9},
    {"InjuryScreen", 9},
    {"GameplanScreen", 9},
    {"ScoutScreen", 9},
    {"ScoutScreen", -5}, // recruiting closed in the weeks after
    {"RecruitingStandings", 9},
    {"CommitsScreen", 9},
    {"CommitsScreen", -4},
    {"CustomSchedule", 0},
    {"CoachingChangesScreen", -5},
    {"ProgressionScreen", -5},
    {"PlayersLeavingScreen", -5},
    {"TransfersScreen", -4},
    {"PositionChangeScreen", -3},
    {"CutScreen", -1},
    {"JobOffersScreen", 17},
    // The test scenes of the shared widgets and cards.
    {"WidgetShowcase", 3},
    {"WidgetGallery", 3},
    {"FaceShowcase", 3},
    {"PromptShowcase", 3},
    {"BreakdownShowcase", 3},
    {"RosterShowcase", 3},
    {"DepthChartShowcase", 3},
    {"PlayerStatsShowcase", 9},
    {"TeamStatsShowcase", 9},
    {"CoachStatsShowcase", 9},
    {"RecruitingStatsShowcase", 9},
    {"PipelineShowcase", 9},
};

void PrintTo(const SceneAt& at, std::ostream* out)
{
    *out << at.scene << " at week " << at.week;
}

// Buttons left without a click listener on purpose: the scene ("" for every scene), the
// end of the button's path, when the entry holds, and why.
enum class When {
    Hidden,   // only while the button itself is hidden
    OpenWeek, // only on a schedule row of a week without a game
};

struct Allowed {
    const char* scene;
    const char* tail;
    When when;
    const char* reason;
};

const Allowed allowed[] = {
    {"", "GameInfoPrompt/Content/Tabs/Boxscore/ScoreRow/PreviewButton", When::Hidden,
     "the game card's scoreboard hides both game buttons: their clicks belong to the scores screen's rows"},
    {"", "GameInfoPrompt/Content/Tabs/Boxscore/ScoreRow/BoxScoreButton", When::Hidden,
     "the game card's scoreboard hides both game buttons: their clicks belong to the scores screen's rows"},
    {"ScoutScreen", "ScoutButton", When::Hidden,
     "a state the user has scouted hides its scout button and shows its pipeline or scouted mark instead"},
    {"CustomSchedule", "ScheduleRow/UpdateButton", When::Hidden,
     "a conference game cannot be changed: its row hides the button and shows the lock"},
    {"CustomSchedule", "ScheduleRow/HomeAwayButton", When::Hidden,
     "a conference game (locked) or an open week has no home and away to swap: the row hides the button"},
    {"CustomSchedule", "ScheduleRow/TeamInfoButton", When::OpenWeek,
     "an open week has no opponent whose card the row could open"},
};

const Allowed* allowance(const std::string& scene, const std::string& path, const pf::Node& button)
{
    for (const Allowed& a : allowed) {
        const std::string tail = std::string("/") + a.tail;
        if ((*a.scene != '\0' && scene != a.scene) || !path.ends_with(tail))
            continue;
        switch (a.when) {
        case When::Hidden:
            if (!button.activeSelf())
                return &a;
            break;
        case When::OpenWeek: {
            const pf::Node* row = button.parent();
            const auto* team = row ? row->findComponent<pf::Text>("Team") : nullptr;
            if (team && team->text() == "Open")
                return &a;
            break;
        }
        }
    }
    return nullptr;
}

// Adds the path of every Button below `node` (itself included) that has no listener and
// no entry in the table above.
void bareButtons(const std::string& scene, const pf::Node& node, const std::string& path,
                 std::vector<std::string>& out)
{
    if (node.name() == "Offscreen")
        return;
    for (const pf::Button* button : node.getComponents<pf::Button>())
        if (button->listenerCount() == 0 && !allowance(scene, path, node))
            out.push_back(path);
    for (int i = 0; i < node.childCount(); ++i) {
        const pf::Node& child = *node.childAt(i);
        bareButtons(scene, child, path + "/" + child.name(), out);
    }
}

// A played game of the user's team (the latest), else his first game; "" when none.
std::string sampleGame(GameManager& gm, const Team& team)
{
    const std::vector<Matchup*> games = team.getMatchups(gm);
    const Matchup* latest = games.empty() ? nullptr : games.front();
    for (const Matchup* game : games)
        if (game->awayScore > 0 || game->homeScore > 0)
            latest = game;
    return latest ? latest->uid : "";
}

// Opens every prompt `screen` registered, each card on a record of the user's team, so
// that what a prompt wires when it shows is wired before the walk.
void openEveryPrompt(test::TestGame& game, const std::string& scene, Helper& screen)
{
    GameManager& gm = game.gm();
    const Team* team = gm.gameInfo ? gm.gameInfo->team() : nullptr;
    std::vector<std::string> names;
    for (const auto& [name, panel] : screen.allPrompts)
        names.push_back(name);
    for (const std::string& name : names) {
        screen.openPrompt(name, "");
        pf::Node* panel = screen.getPrompt(name);
        if (team && panel) {
            if (auto* card = panel->getComponent<PlayerPromptUI>()) {
                const std::vector<std::string>* chart = team->findChart("QB");
                if (chart && !chart->empty())
                    card->updateUI(gm.playerManager->getPlayer(chart->front()));
            } else if (auto* teamCard = panel->getComponent<TeamPromptUI>()) {
                teamCard->updateUI(team->uid);
            } else if (auto* coachCard = panel->getComponent<CoachPromptUI>()) {
                coachCard->updateUI(team->coachID);
            } else if (auto* gameCard = panel->getComponent<GamePromptUI>()) {
                gameCard->updateUI(sampleGame(gm, *team));
            }
        }
        game.driver.runFrames(2);
        if (game.world.sceneName() != scene)
            break; // a prompt that left the scene: nothing more to open here
    }
    screen.closePrompts();
    game.driver.runFrames(1);
}

class ButtonActions : public testing::TestWithParam<SceneAt> {};

TEST_P(ButtonActions, EveryButtonOfTheSceneHasAnAction)
{
    const SceneAt& at = GetParam();
    test::TestGame game;
    if (at.scene == std::string("WidgetGallery"))
        pf::registerWidgetGallery(game.world.registry()); // the platform's own test scene, as the window has it
    ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, at.week)));
    ASSERT_TRUE(game.visit(at.scene)) << at.scene;
    game.driver.runFrames(4);
    ASSERT_EQ(game.world.sceneName(), at.scene);

    pf::Node* canvas = game.world.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    pf::Node* screenNode = canvas->find(at.scene);
    Helper* screen = screenNode ? screenNode->getComponent<Helper>() : canvas->getComponent<Helper>();
    if (screen)
        openEveryPrompt(game, at.scene, *screen);
    ASSERT_EQ(game.world.sceneName(), at.scene);

    std::vector<std::string> failing;
    for (pf::Node* root : game.world.sceneRoots())
        bareButtons(at.scene, *root, root->name(), failing);
    for (pf::Node* root : game.world.keptRoots())
        bareButtons(at.scene, *root, root->name(), failing);
    std::string list;
    for (const std::string& path : failing)
        list += "\n  " + path;
    EXPECT_TRUE(failing.empty()) << at.scene << " at week " << at.week << ": buttons without an action:" << list;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ButtonActions, testing::ValuesIn(scenes),
                         [](const testing::TestParamInfo<SceneAt>& info) {
                             const int week = info.param.week;
                             return std::string(info.param.scene) + (week < 0 ? "_Offseason" : "_Week") +
                                    std::to_string(week < 0 ? -week : week);
                         });

// Every layout the game ships as a scene (a "Canvas" root) is in the table above.
TEST(ButtonActionsScenes, EveryShippedSceneIsWalked)
{
    std::set<std::string> listed;
    for (const SceneAt& at : scenes)
        listed.insert(at.scene);
    const std::filesystem::path layouts = pf::Assets().directory() / "layouts";
    ASSERT_TRUE(std::filesystem::is_directory(layouts)) << layouts;
    for (const auto& entry : std::filesystem::directory_iterator(layouts)) {
        if (entry.path().extension() != ".layout")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::string first;
        while (std::getline(in, line)) {
            const std::size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#')
                continue;
            first = line.substr(start, line.find_first_of(" \t[", start) - start);
            break;
        }
        const std::string name = entry.path().stem().string();
        // The start-up screen is built into the first scene by the launch; it has no button.
        if (first == "Canvas" && name != "InitialScreen") {
            EXPECT_TRUE(listed.count(name)) << name << " is a scene no test walks";
        }
    }
}

} // namespace
} // namespace gd
