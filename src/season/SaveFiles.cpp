#include "season/SaveFiles.h"

#include "platform/Log.h"

namespace gd {

bool LeagueSaveManager::loadDefaults()
{
    // The default loaders of the league arrive with the league model; until then the
    // menu runs on an empty league.
    pf::log("Default league loading is not built yet");
    return false;
}

} // namespace gd
