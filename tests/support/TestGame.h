#pragma once
// A headless game for tests: a World with every component of the game registered (model
// and UI, registerGameComponents) and the first scene ("Initial": the registry and the
// overlay) built and started.
// With Scenes::WithTestScreens the test layouts of tests/data/layouts can be
// loaded as screens too (stand-in menu, hub and list screens, StandInScreens.h).
// With Scenes::WithSceneStandIns the shipped screens load as they are, and every scene the
// game names but does not ship yet loads as an empty one-line scene (tests/data/scenes),
// so a test can follow a button to its scene by name; a stand-in left behind once its
// screen lands is never used.

#include "core/GameManager.h"
#include "platform/HeadlessDriver.h"
#include "platform/World.h"
#include "support/MergedAssets.h"

#include <string>

namespace gd {
class ScreenManager;
}

namespace gd::test {

class TestGame {
public:
    // Which layouts the world can load as scenes.
    enum class Scenes { Shipped, WithTestScreens, WithSceneStandIns };

    // Builds and starts the first scene; fails the current test when start-up does not
    // find every manager.
    explicit TestGame(Scenes scenes = Scenes::Shipped);

private:
    MergedAssets assets_; // before the world, which reads from it

public:
    pf::World world;
    pf::HeadlessDriver driver{world};

    // The registry; valid for the fixture's life.
    GameManager& gm() { return *gm_; }
    // The navigator of the registry.
    ScreenManager& screens();
    // loadScene(screen), then the two frames that attach and start the new screen; the
    // result of loadScene.
    bool visit(const std::string& screen);
    // The component T of the scene node "Canvas/<screen>", or nullptr.
    template <class T>
    T* screen(const std::string& screen)
    {
        pf::Node* node = world.find("Canvas/" + screen);
        return node ? node->getComponent<T>() : nullptr;
    }

private:
    GameManager* gm_ = nullptr;
};

} // namespace gd::test
