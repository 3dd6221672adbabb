/*
 * Brings outside state into the hub: start() takes over the tab requested through the navigator,
 * and showWaitStatus() polls the shared text cell and copies new text to the prompt's label.
 */
#include "core/HubScreen.h"

#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "platform/Node.h"
#include "platform/Text.h"

#include <string>

namespace gd {

void HubScreen::start()
{
    Helper::start();
    if (gameManager && gameManager->screenManager && gameManager->screenManager->tabValue != -1)
        currentTab = gameManager->screenManager->tabValue;
}

bool HubScreen::showWaitStatus()
{
    // Tested before the cell is read, so text written while another prompt is current stays
    // pending.
    if (currentPrompt != "Wait")
        return false;
    std::string text;
    if (!waitStatus->readIfChanged(shownStatus_, text))
        return false;
    auto it = allPrompts.find("Wait");
    pf::Node* panel = it == allPrompts.end() ? nullptr : it->second.get();
    pf::Node* status = panel ? panel->find("Content/Status") : nullptr;
    pf::Text* label = status ? status->getComponent<pf::Text>() : nullptr;
    if (!label)
        return false;
    label->setText(std::move(text));
    return true;
}

} // namespace gd
