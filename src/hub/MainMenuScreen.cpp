/*
 * Builds the main menu and starts the "Continue" load as a worker job. Setup wires the buttons
 * found in the layout, reads the save list, then draws the portraits from it. Continuing sets
 * `loading`, opens "Loading" and hands the newest save's folder to the job; update copies the
 * progress text into that prompt, and dynastyLoaded clears the flag and leaves the rest to
 * openHubOrReport. The helpers in MenuSupport do the portrait and theme work.
 */
#include "hub/MainMenuScreen.h"

#include "core/DefaultManager.h"
#include "core/SaveManager.h"
#include "core/ScreenManager.h"
#include "hub/MenuSupport.h"
#include "platform/Button.h"
#include "platform/ExternalLinks.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace gd {

void MainMenuScreen::registerPrompts()
{
    addPrompt("Loading");
    addPrompt("Error", [this] { closePrompts(); });
}

void MainMenuScreen::setupScreen()
{
    if (!gameManager)
        return;
    // A button the layout lacks is passed over, so a layout may leave one out without breaking
    // setup.
    const auto bind = [this](std::string_view path, std::function<void()> action) {
        if (pf::Button* button = node().findComponent<pf::Button>(path))
            button->addListener(std::move(action));
    };
    bind("NewGameButton", [this] { newGame(); });
    // Runs before showSaves below, which reads `saves` to draw the portraits and enable the
    // buttons.
    gameManager->saveManager->getSaves();
    bind("ContinueButton", [this] { continueGame(); });
    bind("LoadButton", [this] { loadGame(); });
    bind("ChangeThemeButton", [this] { changeTheme(); });
    bindSceneButton(*this, "OtherGamesButton", "OtherGamesScreen");
    bind("ForumButton", [this] { viewForum(); });
    if (pf::Node* forum = node().find("ForumButton"))
        forum->setActive(!forumAddress.empty());
    showSaves();
    updateTheme();

    // A league that did not load offers nothing to start on.
    if (!gameManager->defaultManager->defaultLeagueLoaded) {
        if (pf::Button* newGame = node().findComponent<pf::Button>("NewGameButton"))
            newGame->setInteractable(false);
        openPrompt("Error", std::string(dataErrorMessage));
    }
}

void MainMenuScreen::showSaves()
{
    const std::vector<Save>& saves = gameManager->saveManager->saves;
    // Buttons are only switched on here. With no saves they keep the state the layout gave them.
    if (!saves.empty()) {
        for (const char* path : {"ContinueButton", "LoadButton"})
            if (pf::Button* button = node().findComponent<pf::Button>(path))
                button->setInteractable(true);
    }
    if (pf::Node* avatar = node().find("ContinueButton/Avatar")) {
        if (saves.empty())
            avatar->setActive(false);
        else
            showSavePortrait(*gameManager, *avatar, saves.front());
    }
    // With two saves, Avatar0 and Avatar1 show saves[0] and saves[1], and Avatar2 is hidden.
    for (std::size_t i = 0; i < 3; ++i) {
        pf::Node* avatar = node().find("LoadButton/Avatar" + std::to_string(i));
        if (!avatar)
            continue;
        if (i < saves.size())
            showSavePortrait(*gameManager, *avatar, saves[i]);
        else
            avatar->setActive(false);
    }
}

void MainMenuScreen::update()
{
    std::string text;
    // The text comparison skips a redraw when the status was written again with the same words.
    if (gameManager && gameManager->saveManager->status.readIfChanged(statusSeen_, text) && text != status) {
        status = text;
        if (pf::Node* prompt = getPrompt("Loading"))
            if (pf::Text* shown = prompt->findComponent<pf::Text>("Content/Status"))
                shown->setText(status);
    }
}

void MainMenuScreen::newGame()
{
    gameManager->screenManager->loadScene("StartGameScreen");
}

void MainMenuScreen::loadGame()
{
    gameManager->screenManager->loadScene("LoadGameScreen");
}

void MainMenuScreen::updateTheme()
{
    applyStoredTheme(world());
}

void MainMenuScreen::changeTheme()
{
    switchStoredTheme(world());
}

void MainMenuScreen::viewForum()
{
    if (!forumAddress.empty())
        world().links().open(forumAddress);
}

void MainMenuScreen::loadDynasty()
{
    // The empty check guards the front() call below, which needs at least one save; the flag stops
    // a second press from starting a second job.
    if (loading || gameManager->saveManager->saves.empty())
        return;
    loading = true;
    openPrompt("Loading", "");
    // The job gets its own copy of the folder name and the manager pointer, not `this`, because
    // the screen may be gone before the worker finishes.
    const std::string folder = gameManager->saveManager->saves.front().folderName();
    GameManager* gm = gameManager;
    startScreenJob<MainMenuScreen>(*this, [gm, folder] { return gm->saveManager->loadSave(folder); },
                                   [](MainMenuScreen& menu, bool result) { menu.dynastyLoaded(result); });
}

void MainMenuScreen::dynastyLoaded(bool result)
{
    // Cleared for both outcomes, so the player can press continue again after a failure.
    loading = false;
    openHubOrReport(*this, result, loadErrorMessage);
}

} // namespace gd
