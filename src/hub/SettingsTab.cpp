/*
 * Binds the page's two scene buttons and fills the quick-save texts from what the save manager
 * reports for the current save name.
 */
#include "hub/SettingsTab.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "widgets/Screen.h"

namespace gd {

void SettingsTab::setupOnce()
{
    bindSceneButton(*this, "SaveButton", "SaveGameScreen");
    bindSceneButton(*this, "SettingsButton", "SettingsScreen");
}

void SettingsTab::updateSaveUI()
{
    // Stays empty when a manager or the save is missing, so both texts are cleared instead of
    // showing an earlier save.
    std::optional<Save> save;
    if (gameManager && gameManager->saveManager && gameManager->gameInfo)
        save = gameManager->saveManager->getInfo(gameManager->gameInfo->saveName);
    if (auto* name = node().findComponent<pf::Text>("QuickSaveButton/SaveName"))
        name->setText(save ? save->saveName : "");
    if (auto* size = node().findComponent<pf::Text>("QuickSaveButton/SaveSize"))
        size->setText(save ? save->saveSize : "");
}

} // namespace gd
