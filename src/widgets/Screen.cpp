/*
 * Wires the buttons and help prompt that screens share. start runs setUpScreen before it considers
 * first-visit help, so the "Help" prompt is registered by the time openHelp asks for it. The
 * navigator buttons hold a handle to their owner and test each pointer at click time, so a click
 * with no screen manager does nothing.
 */
#include "widgets/Screen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "platform/Button.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace gd {
namespace {

constexpr std::string_view helpButtonPath = "Header/HelpButton";

} // namespace

bool bindSceneButton(Helper& owner, std::string_view path, std::string scene)
{
    pf::Button* button = owner.node().findComponent<pf::Button>(path);
    if (!button) {
        pf::log("\"" + owner.node().name() + "\" has no button \"" + std::string(path) + "\" to open " + scene);
        return false;
    }
    button->removeAllListeners();
    button->addListener([self = pf::Handle<Helper>(&owner), scene] {
        Helper* at = self.get();
        if (at && at->gameManager && at->gameManager->screenManager)
            at->gameManager->screenManager->loadScene(scene);
    });
    return true;
}

bool bindBackButton(Helper& owner, std::string_view path)
{
    pf::Button* back = owner.node().findComponent<pf::Button>(path);
    if (!back)
        return false;
    // Adds to the button's existing listeners, unlike bindSceneButton, so binding the same button
    // twice would go back twice per click.
    back->addListener([self = pf::Handle<Helper>(&owner)] {
        Helper* at = self.get();
        if (at && at->gameManager && at->gameManager->screenManager)
            at->gameManager->screenManager->back();
    });
    return true;
}

void Screen::setUpScreen()
{
    if (screenSetUp_)
        return;
    // Set before the steps run, so a nested call from registerPrompts or setupScreen returns at
    // once.
    screenSetUp_ = true;
    init();

    registerPrompts();
    pf::Button* helpButton = node().findComponent<pf::Button>(helpButtonPath);
    // A key without a button still needs the prompt for the first visit.
    if (!helpKey.empty() || helpButton)
        addPrompt("Help", [this] { closePrompts(); });

    bindBackButton(*this, backButtonPath);
    if (helpButton)
        helpButton->addListener([this] { openHelp(); });

    setupScreen();
}

void Screen::openHelp()
{
    openPrompt("Help", "");
}

void Screen::start()
{
    setUpScreen();
    if (!helpKey.empty() && gameManager && gameManager->gameInfo && !gameManager->gameInfo->checkHelpScreen(helpKey))
        openHelp();
}

} // namespace gd
