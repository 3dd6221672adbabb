/*
 * Ties component names to the season layer's manager types, and chains the four layers'
 * registrations so that one call fills a registry.
 */
#include "season/Components.h"

#include "core/Components.h"
#include "league/Components.h"
#include "platform/ComponentRegistry.h"
#include "recruiting/Components.h"
#include "season/Bowl.h"
#include "season/OffseasonManager.h"
#include "season/SaveFiles.h"

namespace gd {

void registerSeasonComponents(pf::ComponentRegistry& registry)
{
    registry.add<BowlManager>("BowlManager");
    registry.add<OffseasonManager>("OffseasonManager");
    // The registered name is not the class name; layouts must use this string.
    registry.add<LeagueSaveManager>("SaveManager");
}

void registerAllComponents(pf::ComponentRegistry& registry)
{
    registerCoreComponents(registry);
    registerLeagueComponents(registry);
    registerRecruitingComponents(registry);
    registerSeasonComponents(registry);
}

} // namespace gd
