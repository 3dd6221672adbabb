#include "screens/Components.h"

#include "hub/Components.h"
#include "platform/ComponentRegistry.h"
#include "prompts/Components.h"
#include "season/Components.h"
#include "widgets/Components.h"

namespace gd {

void registerScreenComponents(pf::ComponentRegistry& registry)
{
    (void)registry; // no screen components yet
}

void registerGameComponents(pf::ComponentRegistry& registry)
{
    registerAllComponents(registry);
    registerWidgetComponents(registry);
    registerPromptComponents(registry);
    registerHubComponents(registry);
    registerScreenComponents(registry);
}

} // namespace gd
