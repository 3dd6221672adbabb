#include "sim/Components.h"

#include "platform/ComponentRegistry.h"

namespace gd {

void registerSimComponents(pf::ComponentRegistry& registry)
{
    (void)registry; // the game simulation has no components of its own yet
}

} // namespace gd
