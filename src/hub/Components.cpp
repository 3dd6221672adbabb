/*
 * Ties the hub's component classes to the names by which layouts refer to them. Each string equals
 * its class name, but it is the string that the registry is given as the key: when a class is
 * renamed, keep its string or change the layouts with it. A new hub component needs its header and
 * a line here.
 */
#include "hub/Components.h"

#include "hub/BowlScreen.h"
#include "hub/CustomSchedule.h"
#include "hub/DynastyTab.h"
#include "hub/MVPWatchScreen.h"
#include "hub/MainGameScreen.h"
#include "hub/NewsTab.h"
#include "hub/PlayersOfTheWeekScreen.h"
#include "hub/ScheduleTab.h"
#include "hub/SettingsTab.h"
#include "hub/StatsTab.h"
#include "hub/TasksTab.h"
#include "hub/TeamTab.h"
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
    registry.add<MainGameScreen>("MainGameScreen");
    registry.add<Task>("Task");
    registry.add<TasksTab>("TasksTab");
    registry.add<DynastyTab>("DynastyTab");
    registry.add<NewsTab>("NewsTab");
    registry.add<ScheduleTab>("ScheduleTab");
    registry.add<StatsTab>("StatsTab");
    registry.add<TeamTab>("TeamTab");
    registry.add<SettingsTab>("SettingsTab");
}

} // namespace gd
