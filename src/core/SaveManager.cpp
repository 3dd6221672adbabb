#include "core/SaveManager.h"

#include "platform/Log.h"

namespace gd {

bool SaveManager::loadDefaults()
{
    pf::log("SaveManager: no league model to load the default league into");
    return false;
}

} // namespace gd
