/*
 * Connects the autosave switch to the stored setting, and each entry in the list of other games to
 * the address in its own text. Both screens look widgets up by path and skip those the layout
 * lacks.
 */
#include "hub/SettingsScreen.h"

#include "core/SettingsManager.h"
#include "platform/Button.h"
#include "platform/ExternalLinks.h"
#include "platform/Text.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "widgets/NotFound.h"
#include "widgets/ToggleController.h"

namespace gd {

void SettingsScreen::registerPrompts()
{
    addPrompt("Info", [this] { closePrompts(); });
}

void SettingsScreen::initButtons()
{
    if (!gameManager)
        return;
    if (pf::Button* info = node().findComponent<pf::Button>("AutoSave/InfoButton"))
        info->addListener([this] { openPrompt("Info", std::string(autosaveInfo)); });
    if (auto* toggle = node().findComponent<ToggleController>("AutoSave/Toggle")) {
        // Set before the listener is added, so showing the stored value does not store it again.
        toggle->Toggle(gameManager->settingsManager->autosave, false);
        GameManager* gm = gameManager;
        toggle->addListener([gm](bool on) { gm->settingsManager->setAutosave(on); });
    }
}

void OtherGamesScreen::setupScreen()
{
    pf::Node* list = node().find("Content/Scroll View/Viewport/Content");
    int entries = 0;
    // A missing list runs no rounds and counts as empty, so the "NotFound" state is shown.
    for (int i = 0; list && i < list->childCount(); ++i) {
        pf::Node* entry = list->childAt(i);
        std::string address;
        if (pf::Node* link = entry->find("StoreAddress"))
            if (auto* text = link->getComponent<pf::Text>())
                address = text->text();
        // Each listener keeps its own copy of the address; with an empty one a click does nothing.
        if (auto* play = entry->findComponent<pf::Button>("PlayButton"))
            play->addListener([this, address] {
                if (!address.empty())
                    world().links().open(address);
            });
        ++entries;
    }
    updateNotFound(node(), entries > 0);
}

} // namespace gd
