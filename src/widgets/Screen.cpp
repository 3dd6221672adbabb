#include "widgets/Screen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "platform/Button.h"
#include "platform/Node.h"

namespace gd {
namespace {

constexpr std::string_view helpButtonPath = "Header/HelpButton";

} // namespace

void Screen::setUpScreen()
{
    if (screenSetUp_)
        return;
    screenSetUp_ = true;
    init();

    registerPrompts();
    pf::Button* helpButton = node().findComponent<pf::Button>(helpButtonPath);
    if (!helpKey.empty() || helpButton)
        addPrompt("Help", [this] { closePrompts(); });

    if (pf::Button* back = node().findComponent<pf::Button>(backButtonPath)) {
        back->addListener([this] {
            if (gameManager && gameManager->screenManager)
                gameManager->screenManager->back();
        });
    }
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
