#include "season/HeadlessGame.h"

#include "core/CustomThread.h"
#include "core/DefaultManager.h"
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

bool HeadlessGame::runJob(std::function<bool()> body, std::chrono::milliseconds timeout)
{
    if (!gm_)
        return false;
    std::optional<bool> result;
    gm_->threadManager->addThread(
        std::make_unique<CustomThread>(std::move(body), [&result](bool ok) { result = ok; }));
    if (!gm_->threadManager->runUntilIdle(driver_, timeout) || !result) {
        pf::log("HeadlessGame: a job did not finish in time");
        return false;
    }
    return *result;
}

bool HeadlessGame::loadDefaultLeague()
{
    if (!gm_)
        return false;
    gm_->defaultManager->initializeDefaults();
    GameManager& gm = *gm_;
    const bool ok = runJob([&gm] { return loadStartupData(gm); });
    gm_->defaultManager->clearDefaults();
    return ok;
}

} // namespace gd
