/*
 * Ties the component names used by layouts to the C++ classes that implement them.
 * registerScreenComponents adds the screens, and registerGameComponents calls it after the model,
 * widget, prompt and hub registrations, all on the registry the caller passes in. Nothing is kept
 * here between calls.
 */
#include "screens/Components.h"

#include "hub/Components.h"
#include "platform/ComponentRegistry.h"
#include "prompts/Components.h"
#include "screens/CoachStatsScreen.h"
#include "screens/CoachingChangesScreen.h"
#include "screens/CommitsScreen.h"
#include "screens/CutScreen.h"
#include "screens/DepthChartScreen.h"
#include "screens/GameplanScreen.h"
#include "screens/InjuryScreen.h"
#include "screens/JobOffersScreen.h"
#include "screens/LeavingEarlyScreen.h"
#include "screens/PlayerStatsScreen.h"
#include "screens/PositionChangeScreen.h"
#include "screens/ProgressionScreen.h"
#include "screens/RankingScreen.h"
#include "screens/RecruitingStandings.h"
#include "screens/RosterScreen.h"
#include "screens/ScoresScreen.h"
#include "screens/ScoutingScreen.h"
#include "screens/StandingsScreen.h"
#include "screens/TeamStatsScreen.h"
#include "screens/TransfersScreen.h"
#include "season/Components.h"
#include "widgets/Components.h"

namespace gd {

void registerScreenComponents(pf::ComponentRegistry& registry)
{
    // The offseason task screens.
    registry.add<CoachingChangesScreen>("CoachingChangesScreen");
    // The name is given apart from the type, so renaming a class does not change what layouts must
    // write, while changing the string does.
    registry.add<LeavingEarlyScreen>("LeavingEarlyScreen");
    registry.add<ProgressionScreen>("ProgressionScreen");
    registry.add<TransfersScreen>("TransfersScreen");
    registry.add<PositionChangeScreen>("PositionChangeScreen");
    registry.add<CutScreen>("CutScreen");
    registry.add<JobOffersScreen>("JobOffersScreen");

    // The team screens.
    registry.add<DepthChartScreen>("DepthChartScreen");
    // A new screen needs its header included above as well as a line here, because `add` takes the
    // complete type as its template argument.
    registry.add<GameplanScreen>("GameplanScreen");
    registry.add<InjuryScreen>("InjuryScreen");
    registry.add<RosterScreen>("RosterScreen");
    registry.add<CommitsScreen>("CommitsScreen");

    // The recruiting screens.
    registry.add<ScoutingScreen>("ScoutingScreen");

    // The league and statistics screens.
    registry.add<RankingScreen>("RankingScreen");
    registry.add<ScoresScreen>("ScoresScreen");
    registry.add<StandingsScreen>("StandingsScreen");
    registry.add<PlayerStatsScreen>("PlayerStatsScreen");
    registry.add<TeamStatsScreen>("TeamStatsScreen");
    registry.add<CoachStatsScreen>("CoachStatsScreen");
    registry.add<RecruitingStandings>("RecruitingStandings");
}

void registerGameComponents(pf::ComponentRegistry& registry)
{
    // Despite its name this call covers the model layers alone, so the four calls after it are
    // needed too.
    registerAllComponents(registry);
    registerWidgetComponents(registry);
    registerPromptComponents(registry);
    registerHubComponents(registry);
    registerScreenComponents(registry);
}

} // namespace gd
