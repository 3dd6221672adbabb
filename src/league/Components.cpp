/*
 * Makes the league managers known to a component registry, pairing each class with the string it
 * is registered under. It only fills the registry passed in and keeps no state of its own.
 */
#include "league/Components.h"

#include "league/Award.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Injury.h"
#include "league/Matchup.h"
#include "league/NameManager.h"
#include "league/Playbook.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/StatManager.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/ComponentRegistry.h"

namespace gd {

void registerLeagueComponents(pf::ComponentRegistry& registry)
{
    // The string is given separately from the class, so renaming a class does not change its
    // registered name. Changing a string would break any layout that still uses the old one.
    registry.add<TeamManager>("TeamManager");
    registry.add<PlayerManager>("PlayerManager");
    registry.add<ConferenceManager>("ConferenceManager");
    registry.add<InjuryManager>("InjuryManager");
    registry.add<StateManager>("StateManager");
    registry.add<NameManager>("NameManager");
    registry.add<MatchupManager>("MatchupManager");
    registry.add<RivalryManager>("RivalryManager");
    registry.add<StatManager>("StatManager");
    registry.add<CoachManager>("CoachManager");
    registry.add<AwardManager>("AwardManager");
    registry.add<PlaybookManager>("PlaybookManager");
}

} // namespace gd
