#pragma once
// The hub on seeded default-league dynasties, for the hub tests: the shipped hub layout,
// clicked through the headless driver as a player clicks it. Every scene the hub's
// buttons open loads as a one-line stand-in where its screen is not built yet
// (TestGame::Scenes::WithSceneStandIns).
//
// The seed-1 dynasty, the user at the first league team: the weeks the tests use are kept
// once per test program (support/SeededDynasty.h).

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/ThreadManager.h"
#include "core/ScreenManager.h"
#include "hub/MainGameScreen.h"
#include "hub/TasksTab.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace gd::test {

// Paths from the world's roots, as the driver takes them.
inline const std::string hubPath = "Canvas/MainGameScreen";
inline const std::string footerPath = hubPath + "/Footer/";
inline const std::string pagesPath = hubPath + "/Tabs/Content/";
inline const std::string tasksPath = pagesPath + "MainTab/Tasks/Tasks/Viewport/Content/";
inline const std::string dynastyPath = pagesPath + "MainTab/DynastyInfo/";
inline const std::string promptsPath = "Overlay/Prompts/Prompts/";

// The seed-1 dynasty at `week`, the user at the first league team.
inline SeededDynasty seedOne(int week)
{
    return SeededDynasty::at(1, week);
}

// A game on a loaded dynasty with the hub open.
class HubGame {
public:
    explicit HubGame(TestGame& game) : game_(game) {}

    TestGame& game() { return game_; }
    GameManager& gm() { return game_.gm(); }
    pf::HeadlessDriver& driver() { return game_.driver; }

    // Opens the hub through the navigator; its first-visit help is closed unless kept.
    bool open(bool keepHelp = false)
    {
        if (game_.screens().currentScreen == "MainGameScreen") {
            // A fresh hub, as the navigator opens it from the menus: the scene built again.
            game_.screens().tabValue = -1;
            if (!game_.world.loadScene("MainGameScreen"))
                return false;
            driver().runFrames(2);
        } else if (!game_.visit("MainGameScreen")) {
            return false;
        }
        helpShown = hub() && hub()->currentPrompt == "Help";
        if (!keepHelp && helpShown)
            driver().click(promptsPath + "HelpPrompt/Footer/AcceptButton");
        return hub() != nullptr;
    }
    // Whether the last open() found the help open.
    bool helpShown = false;
    MainGameScreen* hub() { return game_.screen<MainGameScreen>("MainGameScreen"); }

    // The node at a path below the hub (active or not).
    pf::Node* at(const std::string& path) { return game_.world.find(hubPath)->find(path); }
    // The text at a path from the world's roots ("" when there is none).
    std::string text(const std::string& path)
    {
        pf::Node* node = find(path);
        auto* label = node ? node->getComponent<pf::Text>() : nullptr;
        return label ? label->text() : "";
    }
    // The node at a path from the world's roots, active or not.
    pf::Node* find(const std::string& path)
    {
        const std::size_t slash = path.find('/');
        pf::Node* root = game_.world.find(path.substr(0, slash));
        return root && slash != std::string::npos ? root->find(path.substr(slash + 1)) : root;
    }

    // The task cards' names, top to bottom.
    std::vector<std::string> taskNames()
    {
        std::vector<std::string> names;
        if (pf::Node* content = find(tasksPath.substr(0, tasksPath.size() - 1)))
            for (int i = 0; i < content->childCount(); ++i)
                names.push_back(content->childAt(i)->name());
        return names;
    }
    // Clicks a task card's button.
    bool clickTask(const std::string& name) { return driver().click(tasksPath + name + "/Button"); }

    // The open prompt of the hub ("" none) and its title and message.
    std::string prompt() { return hub() ? hub()->currentPrompt : ""; }
    std::string promptTitle(const std::string& name) { return text(promptsPath + name + "Prompt/Header/Title"); }
    std::string promptMessage(const std::string& name) { return text(promptsPath + name + "Prompt/Content/Message"); }
    // Clicks the accept or cancel button of a prompt.
    bool accept(const std::string& name) { return driver().click(promptsPath + name + "Prompt/Footer/AcceptButton"); }
    bool cancel(const std::string& name) { return driver().click(promptsPath + name + "Prompt/Footer/CancelButton"); }

    // Runs frames until no job of the hub is left (the completions included).
    bool finishJobs() { return gm().threadManager->runUntilIdle(driver(), std::chrono::minutes(5)); }
    // The queue as it will show: the open prompt, then each next one as the open one is
    // accepted (or, for the cards, cancelled). Stops when every prompt is closed.
    std::vector<std::string> drainPrompts()
    {
        std::vector<std::string> shown;
        for (int i = 0; i < 32 && !prompt().empty(); ++i) {
            const std::string name = prompt();
            shown.push_back(name);
            const bool card = name == "GameInfo" || name == "TeamInfo" || name == "CoachInfo";
            if (!(card ? cancel(name) : accept(name)))
                break;
            driver().runFrames(1);
        }
        return shown;
    }

private:
    TestGame& game_;
};

// A suite on one shared seed-1 dynasty at week 1 with the hub opened afresh for each test:
//
//   class HubPanels : public test::SharedHubTest {};
//   TEST_F(HubPanels, ...) { hub.driver().click(...); ... }
//
// Each test puts back what it changes in the league.
class SharedHubTest : public testing::Test {
protected:
    static void SetUpTestSuite() { shared.load(seedOne(1), TestGame::Scenes::WithSceneStandIns); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline SharedDynasty shared;

    HubGame hub{shared.game()};

    void SetUp() override
    {
        ASSERT_TRUE(shared.loaded());
        ASSERT_TRUE(hub.open());
    }
    GameManager& gm() { return shared.game().gm(); }
};

} // namespace gd::test
