/*
 * Writes the dynasty through the save manager, then loads it back under its save name, with the
 * load's jobs run by the test's driver.
 */
#include "prompts/PromptsTwoFixture.h"

#include "core/SaveManager.h"
#include "season/HeadlessGame.h"
#include "season/Startup.h"

namespace gd::test {

bool PromptsOnDynasty::saveAndReload()
{
    if (!gm().saveManager->saveFile())
        return false;
    const std::string name = gm().gameInfo->saveName;
    return loadSaveWithStartupData(gm(), name, [this](std::function<bool()> body) {
        return runHeadlessJob(gm(), driver(), std::move(body));
    });
}

} // namespace gd::test
