/*
 * Wraps each loading job between making and dropping the default-data byte copies, so both launch
 * paths leave no copies behind, whether the job gives true or false.
 */
#include "season/Startup.h"

#include "core/DefaultManager.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "league/NameManager.h"
#include "league/State.h"
#include "platform/Log.h"

namespace gd {

bool loadStartupData(GameManager& gm)
{
    if (!gm.stateManager->loadStates()) {
        pf::log("Start-up: the states and cities did not load");
        return false;
    }
    if (!gm.nameManager->loadNames()) {
        pf::log("Start-up: the names did not load");
        return false;
    }
    if (!gm.saveManager->loadDefaults()) {
        pf::log("Start-up: the default league did not load");
        return false;
    }
    return true;
}

bool loadDefaultLeague(GameManager& gm, const JobRunner& runJob)
{
    gm.defaultManager->initializeDefaults();
    // `runJob` must not return before the body has ended: the copies are dropped on the next line.
    const bool ok = runJob([&gm] { return loadStartupData(gm); });
    gm.defaultManager->clearDefaults();
    return ok;
}

bool loadSaveWithStartupData(GameManager& gm, const std::string& saveName, const JobRunner& runJob)
{
    gm.defaultManager->initializeDefaults();
    // Short-circuits like loadStartupData, but logs nothing here: if the names fail, loadSave is
    // not called and `ok` is false.
    const bool ok = runJob([&gm, &saveName] {
        return gm.stateManager->loadStates() && gm.nameManager->loadNames() && gm.saveManager->loadSave(saveName);
    });
    gm.defaultManager->clearDefaults();
    return ok;
}

} // namespace gd
