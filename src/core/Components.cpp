/*
 * Ties each core component type to the text name that layouts use for it, in one call on the
 * registry.
 */
#include "core/Components.h"

#include "core/AvatarManager.h"
#include "core/DefaultManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/OverlayUI.h"
#include "core/Prompt.h"
#include "core/ScreenManager.h"
#include "core/SettingsManager.h"
#include "core/ThreadManager.h"
#include "platform/ComponentRegistry.h"

namespace gd {

void registerCoreComponents(pf::ComponentRegistry& registry)
{
    // The string is the key, independent of the C++ type name: renaming a class here needs no
    // layout change as long as its string stays the same.
    registry.add<GameManager>("GameManager");
    registry.add<GameInfo>("GameInfo");
    registry.add<SettingsManager>("SettingsManager");
    registry.add<ScreenManager>("ScreenManager");
    registry.add<OverlayUI>("OverlayUI");
    registry.add<Prompt>("Prompt");
    registry.add<DefaultManager>("DefaultManager");
    registry.add<ThreadManager>("ThreadManager");
    registry.add<AvatarManager>("AvatarManager");
}

} // namespace gd
