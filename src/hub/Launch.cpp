/*
 * Makes sure the first scene and its registry are running, then builds the start-up screen into
 * it; each failure returns false.
 */
#include "hub/Launch.h"

#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace gd {

bool launchGame(pf::World& world)
{
    // A scene already current gets no ticks here, so its registry must have started before the
    // call.
    if (world.sceneName() != "Initial") {
        if (!world.loadScene("Initial"))
            return false;
        world.tick(); // attaches the scene
        world.tick(); // starts it: the registry finds its managers
    }
    pf::Node* registry = world.find("GameManager");
    const GameManager* gm = registry ? registry->getComponent<GameManager>() : nullptr;
    if (!gm || !gm->ready()) {
        pf::log("Launch: the registry of the first scene did not start");
        return false;
    }
    return world.buildLayout("InitialScreen", nullptr);
}

} // namespace gd
