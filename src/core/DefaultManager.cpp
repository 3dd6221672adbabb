/*
 * Fills and drops the in-memory copies of the default-league assets, reading each through the
 * world's asset store under the name held in its field. initializeDefaults() has to run before a
 * job parses the copies, and clearDefaults() after that job has finished with them.
 */
#include "core/DefaultManager.h"

#include "platform/World.h"

namespace gd {

void DefaultManager::declareFields(pf::FieldList& fields)
{
    fields.add("names", defaultNames);
    fields.add("states", defaultStates);
    fields.add("teams", defaultTeams);
    fields.add("conferences", defaultConferences);
    fields.add("coaches", defaultCoaches);
    fields.add("players", defaultPlayers);
    fields.add("rivalries", defaultRivalries);
    fields.add("bowls", defaultBowls);
}

bool DefaultManager::initializeDefaults()
{
    bool all = true;
    const auto copy = [&](const std::string& asset, std::optional<std::string>& bytes) {
        std::string text;
        if (world().assets().readText(asset, text)) {
            bytes = std::move(text);
        } else {
            // Resetting keeps a copy from an earlier call from passing for this one. The remaining
            // assets are still tried, so one call reaches every missing asset.
            bytes.reset();
            all = false;
        }
    };
    copy(defaultNames, defaultNamesB);
    copy(defaultStates, defaultStatesB);
    copy(defaultTeams, defaultTeamsB);
    copy(defaultConferences, defaultConferencesB);
    copy(defaultCoaches, defaultCoachesB);
    copy(defaultPlayers, defaultPlayersB);
    copy(defaultRivalries, defaultRivalriesB);
    copy(defaultBowls, defaultBowlsB);
    return all;
}

void DefaultManager::clearDefaults()
{
    for (auto* bytes : {&defaultNamesB, &defaultStatesB, &defaultTeamsB, &defaultConferencesB,
                        &defaultCoachesB, &defaultPlayersB, &defaultRivalriesB, &defaultBowlsB})
        bytes->reset();
}

} // namespace gd
