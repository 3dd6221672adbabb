/*
 * Chains the start-up: start shows "Loading" and applies the theme, startLoading hands the reading
 * to a worker, and loadingDone opens the main menu whether or not it succeeded.
 */
#include "hub/InitialScreen.h"

#include "core/DefaultManager.h"
#include "core/ScreenManager.h"
#include "hub/MenuSupport.h"
#include "platform/Log.h"
#include "season/Startup.h"

namespace gd {

void InitialScreen::start()
{
    Helper::start();
    // Without a gameManager started_ stays false, so a later start can still do the work.
    if (!gameManager || started_)
        return;
    started_ = true;
    addPrompt("Loading");
    openPrompt("Loading", "");
    updateTheme();
    startLoading();
}

void InitialScreen::updateTheme()
{
    applyStoredTheme(world());
}

void InitialScreen::startLoading()
{
    if (loading)
        return;
    loading = true;
    gameManager->defaultManager->initializeDefaults();
    // The worker body captures the manager alone; the screen reaches the completion as its
    // argument.
    GameManager* gm = gameManager;
    startScreenJob<InitialScreen>(*this, [gm] { return loadStartupData(*gm); },
                                  [](InitialScreen& screen, bool result) { screen.loadingDone(result); });
}

void InitialScreen::loadingDone(bool result)
{
    loading = false;
    gameManager->defaultManager->clearDefaults();
    gameManager->defaultManager->defaultLeagueLoaded = result;
    if (!result)
        pf::log("Start-up: the game data could not be read; the main menu says so");
    gameManager->screenManager->loadScene("MainMenuScreen");
}

} // namespace gd
