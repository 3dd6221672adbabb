/*
 * Runs a tab's set-up once, raising the flag first so a nested call returns, and looks up the hub
 * afresh each time.
 */
#include "hub/HubTab.h"

#include "hub/MainGameScreen.h"
#include "platform/World.h"

namespace gd {

void HubTab::prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    init();
    setupOnce();
}

MainGameScreen* HubTab::hub() const
{
    pf::Node* screen = world().find("MainGameScreen");
    return screen ? screen->getComponent<MainGameScreen>() : nullptr;
}

} // namespace gd
