/*
 * Registers the RecruitingManager type under its own name in the registry passed in.
 */
#include "recruiting/Components.h"

#include "platform/ComponentRegistry.h"
#include "recruiting/RecruitingManager.h"

namespace gd {

void registerRecruitingComponents(pf::ComponentRegistry& registry)
{
    registry.add<RecruitingManager>("RecruitingManager");
}

} // namespace gd
