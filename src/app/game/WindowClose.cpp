#include "app/game/WindowClose.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Prompt.h"
#include "hub/MainGameScreen.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace gd::game {

MainGameScreen* WindowClose::hubOf(pf::World& world) const
{
    pf::Node* node = world.find("Canvas/MainGameScreen");
    return node ? node->getComponent<MainGameScreen>() : nullptr;
}

bool WindowClose::request(pf::World& world)
{
    if (asking_)
        return false; // the warning is up already: the player answers it
    MainGameScreen* hub = hubOf(world);
    GameManager* gm = hub ? hub->gameManager : nullptr;
    if (!gm || !gm->gameInfo)
        return true;
    if (hub->busy()) {
        // Closing now would cut a calendar step or a save short.
        waiting_ = true;
        return false;
    }
    waiting_ = false;
    if (!gm->gameInfo->touched)
        return true;
    hub->exitWarn();
    pf::Node* panel = hub->getPrompt("Warn");
    Prompt* warn = panel ? panel->getComponent<Prompt>() : nullptr;
    if (!warn)
        return true; // no warning to ask with: close as the other screens do
    warn_ = warn;
    hubAccept_ = warn->acceptCallback;
    warn->setAcceptCallback([this] { accepted_ = true; });
    asking_ = true;
    return false;
}

bool WindowClose::poll(pf::World& world)
{
    if (accepted_) {
        restoreAccept();
        return true;
    }
    if (asking_) {
        MainGameScreen* hub = hubOf(world);
        if (!hub || hub->currentPrompt != "Warn" || !warn_ || !warn_->node().activeSelf())
            restoreAccept(); // answered with cancel or the back key: the hub stays
    }
    if (waiting_) {
        MainGameScreen* hub = hubOf(world);
        if (!hub)
            waiting_ = false; // the hub is gone: the player moved on, the request with it
        else if (!hub->busy())
            return request(world);
    }
    return false;
}

void WindowClose::restoreAccept()
{
    if (Prompt* warn = warn_.get())
        warn->setAcceptCallback(hubAccept_);
    warn_ = nullptr;
    hubAccept_ = {};
    asking_ = false;
}

} // namespace gd::game
