#include "hub/Components.h"

#include "hub/BowlScreen.h"
#include "hub/CustomSchedule.h"
#include "hub/MVPWatchScreen.h"
#include "hub/PlayersOfTheWeekScreen.h"
#include "hub/YearlyAwardsScreen.h"
#include "platform/ComponentRegistry.h"

namespace gd {

void registerHubComponents(pf::ComponentRegistry& registry)
{
    registry.add<MVPWatchScreen>("MVPWatchScreen");
    registry.add<PlayersOfTheWeekScreen>("PlayersOfTheWeekScreen");
    registry.add<YearlyAwardsScreen>("YearlyAwardsScreen");
    registry.add<BowlScreen>("BowlScreen");
    registry.add<CustomSchedule>("CustomSchedule");
}

} // namespace gd
