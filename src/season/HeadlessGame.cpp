/*
 * Starts the game's first scene without a window and runs worker jobs on it by ticking frames. The
 * constructor keeps the GameManager only if it is ready; otherwise the pointer stays null, and
 * both runJob and loadDefaultLeague return false without doing work.
 */
#include "season/HeadlessGame.h"

#include "core/CustomThread.h"
#include "core/GameManager.h"
#include "core/ThreadManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "season/Components.h"
#include "season/Startup.h"

#include <memory>
#include <optional>

namespace gd {

HeadlessGame::HeadlessGame(pf::Assets assets) : world_(std::move(assets))
{
    registerAllComponents(world_.registry());
    if (!world_.loadScene("Initial"))
        return;
    driver_.runFrames(2); // attached at the end of the first frame, started in the second
    pf::Node* registry = world_.find("GameManager");
    GameManager* gm = registry ? registry->getComponent<GameManager>() : nullptr;
    if (gm && gm->ready())
        gm_ = gm;
    else
        pf::log("HeadlessGame: the registry did not start");
}

bool runHeadlessJob(GameManager& gm, pf::HeadlessDriver& driver, std::function<bool()> body,
                    std::chrono::milliseconds timeout)
{
    // Empty until the completion callback runs, which tells a job that returned false from one
    // that never finished.
    std::optional<bool> result;
    gm.threadManager->addThread(std::make_unique<CustomThread>(std::move(body), [&result](bool ok) { result = ok; }));
    if (!gm.threadManager->runUntilIdle(driver, timeout) || !result) {
        pf::log("HeadlessGame: a job did not finish in time");
        return false;
    }
    return *result;
}

bool HeadlessGame::runJob(std::function<bool()> body, std::chrono::milliseconds timeout)
{
    return gm_ && runHeadlessJob(*gm_, driver_, std::move(body), timeout);
}

bool HeadlessGame::loadDefaultLeague()
{
    // The gd:: prefix picks the free function; the bare name would find this member. Its jobs go
    // through runJob with the default timeout.
    return gm_ && gd::loadDefaultLeague(*gm_, [this](std::function<bool()> body) { return runJob(std::move(body)); });
}

} // namespace gd
