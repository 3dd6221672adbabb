/*
 * Two scene components for prompt and navigation tests: the hub registers its prompts at start,
 * refreshes the wait text on every update and wires the warning's buttons just before opening it.
 */
#include "support/StandInScreens.h"

#include "core/GameManager.h"
#include "core/Prompt.h"
#include "core/ScreenManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Node.h"

namespace gd::test {

void TestHub::start()
{
    HubScreen::start();
    addPrompt("Wait");
    addPrompt("Warn");
}

void TestHub::update()
{
    showWaitStatus();
}

void TestHub::exitWarn()
{
    ++exitWarnings;
    pf::Node* warn = getPrompt("Warn");
    // A missing node or component skips the callbacks, yet the count has already gone up.
    if (Prompt* prompt = warn ? warn->getComponent<Prompt>() : nullptr) {
        prompt->setAcceptCallback([this] { gameManager->screenManager->loadScene("MainMenuScreen"); });
        prompt->setCancelCallback([this] { closePrompts(); });
    }
    openPrompt("Warn", exitMessage);
}

void registerStandInScreens(pf::ComponentRegistry& registry)
{
    registry.add<TestScreen>("TestScreen");
    registry.add<TestHub>("TestHub");
}

} // namespace gd::test
