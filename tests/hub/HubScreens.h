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

} // namespace gd::test
