#pragma once
// The season screens of the hub on seeded dynasties (seed 1, the first league team): open
// a screen afresh, reach its nodes and controls, and the texts of award cards.

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>

namespace gd::test {

// Loads `scene` as the current screen, afresh when it already is, and runs the frames that
// start it. The navigator records it unless it was the current screen.
inline bool openScreen(TestGame& game, const std::string& scene)
{
    if (game.world.sceneName() != scene)
        return game.visit(scene);
    if (!game.world.loadScene(scene))
        return false;
    game.driver.runFrames(2);
    return true;
}

// The screen's node "Canvas/<scene>" (active), or nullptr.
inline pf::Node* screenNode(TestGame& game, const std::string& scene)
{
    return game.world.find("Canvas/" + scene);
}

inline std::string textAt(const pf::Node& from, const std::string& path)
{
    const auto* text = from.findComponent<pf::Text>(path);
    return text ? text->text() : "<no text at " + path + ">";
}

inline bool shown(const pf::Node& from, const std::string& path)
{
    const pf::Node* node = from.find(path);
    return node && node->activeInHierarchy();
}

// Clicks the button at `path` below `from` as the player's pointer does (refused like one).
inline bool clickAt(const pf::Node& from, const std::string& path)
{
    auto* button = from.findComponent<pf::Button>(path);
    return button && button->click();
}

inline int listenersAt(const pf::Node& from, const std::string& path)
{
    const auto* button = from.findComponent<pf::Button>(path);
    return button ? button->listenerCount() : -1;
}

// A fixture for one screen on its own seeded dynasty (seed 1, the first league team):
//
//   class Bowls : public test::ScreenTest<BowlScreen> {
//   protected:
//       Bowls() : ScreenTest("BowlScreen") {}
//   };
//   TEST_F(Bowls, ...) { open(10); ... screen->find(...) ... }
//
// Each test loads its own copy, so a test may change the league and reopen the screen.
template <class Component>
class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(std::string scene) : sceneName(std::move(scene)) {}

    // Loads the dynasty at the calendar week `week`, then opens the screen.
    void open(int week)
    {
        ASSERT_TRUE(loadSeededDynasty(game, SeededDynasty::at(1, week)));
        reopen();
    }
    // Opens the screen afresh on the league as it is now.
    void reopen()
    {
        ASSERT_TRUE(openScreen(game, sceneName));
        screen = screenNode(game, sceneName);
        ASSERT_NE(screen, nullptr);
        component = screen->getComponent<Component>();
        ASSERT_NE(component, nullptr);
    }
    // The driver's path of a control below the screen ("Filter/WeekDropdown").
    std::string pathOf(const std::string& below) const { return "Canvas/" + sceneName + "/" + below; }
    GameManager& gm() { return game.gm(); }

    const std::string sceneName;
    TestGame game;
    pf::Node* screen = nullptr;
    Component* component = nullptr;
};

// The prompt panels of the current screen, moved under the overlay.
inline const std::string promptsPath = "Overlay/Prompts/Prompts/";

} // namespace gd::test
