#include "screens/Components.h"

#include "hub/Components.h"
#include "platform/ComponentRegistry.h"
#include "prompts/Components.h"
#include "screens/CoachingChangesScreen.h"
#include "screens/CutScreen.h"
#include "screens/JobOffersScreen.h"
#include "screens/LeavingEarlyScreen.h"
#include "screens/PositionChangeScreen.h"
#include "screens/ProgressionScreen.h"
#include "screens/TransfersScreen.h"
// The recruiting screens.
#include "screens/ScoutingScreen.h"
#include "season/Components.h"
#include "widgets/Components.h"

// The team screens.
#include "screens/CommitsScreen.h"
#include "screens/DepthChartScreen.h"
#include "screens/GameplanScreen.h"
#include "screens/InjuryScreen.h"
#include "screens/RosterScreen.h"

namespace gd {

void registerScreenComponents(pf::ComponentRegistry& registry)
{
    // The offseason task screens.
    registry.add<CoachingChangesScreen>("CoachingChangesScreen");
    registry.add<LeavingEarlyScreen>("LeavingEarlyScreen");
    registry.add<ProgressionScreen>("ProgressionScreen");
    registry.add<TransfersScreen>("TransfersScreen");
    registry.add<PositionChangeScreen>("PositionChangeScreen");
    registry.add<CutScreen>("CutScreen");
    registry.add<JobOffersScreen>("JobOffersScreen");

    // The team screens.
    registry.add<DepthChartScreen>("DepthChartScreen");
    registry.add<GameplanScreen>("GameplanScreen");
    registry.add<InjuryScreen>("InjuryScreen");
    registry.add<RosterScreen>("RosterScreen");
    registry.add<CommitsScreen>("CommitsScreen");

    // The recruiting screens.
    registry.add<ScoutingScreen>("ScoutingScreen");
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
