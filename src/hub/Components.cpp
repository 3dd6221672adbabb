#include "hub/Components.h"

#include "platform/ComponentRegistry.h"

namespace gd {

void registerHubComponents(pf::ComponentRegistry& registry)
{
    (void)registry; // no hub components yet
}

} // namespace gd
