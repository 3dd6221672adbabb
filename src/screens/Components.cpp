#include "screens/Components.h"

#include "hub/Components.h"
#include "platform/ComponentRegistry.h"
#include "prompts/Components.h"
#include "season/Components.h"
#include "widgets/Components.h"

// The team screens.
#include "screens/DepthChartScreen.h"
#include "screens/GameplanScreen.h"

namespace gd {

void registerScreenComponents(pf::ComponentRegistry& registry)
{
    // The team screens.
    registry.add<DepthChartScreen>("DepthChartScreen");
    registry.add<GameplanScreen>("GameplanScreen");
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
