#include "sim/Components.h"

#include "platform/ComponentRegistry.h"
#include "sim/Playbook.h"

namespace gd {

void registerSimComponents(pf::ComponentRegistry& registry)
{
    registry.add<PlaybookManager>("PlaybookManager");
}

} // namespace gd
