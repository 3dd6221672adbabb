#pragma once
// The eight default-data assets of the default league, named by the layout, and
// the byte copies the default loaders parse. The copies exist only between
// initializeDefaults() and clearDefaults(): they are made on the main thread so
// that a worker job can parse them without touching the shipped assets.

#include "core/GameManager.h"
#include "platform/Component.h"

#include <optional>
#include <string>

namespace gd {

class DefaultManager : public pf::Component, public RegistryEntry {
public:
    // Asset names, relative to the assets folder (set by the first scene's layout).
    std::string defaultNames = "data/names.txt";
    std::string defaultStates = "data/states.txt";
    std::string defaultTeams = "data/teams.txt";
    std::string defaultConferences = "data/conferences.txt";
    std::string defaultCoaches = "data/coaches.txt";
    std::string defaultPlayers = "data/players.txt";
    std::string defaultRivalries = "data/rivalries.txt";
    std::string defaultBowls = "data/bowls.txt";

    // Byte copies; empty optionals outside the loading window or for an asset that is missing.
    std::optional<std::string> defaultNamesB;
    std::optional<std::string> defaultStatesB;
    std::optional<std::string> defaultTeamsB;
    std::optional<std::string> defaultConferencesB;
    std::optional<std::string> defaultCoachesB;
    std::optional<std::string> defaultPlayersB;
    std::optional<std::string> defaultRivalriesB;
    std::optional<std::string> defaultBowlsB;

    // False once a load of the default league failed, until one succeeds: the main menu
    // then says so and offers no new dynasty on a league that is not there. Main thread.
    bool defaultLeagueLoaded = true;

    void bind(GameManager& gm) override { gm.defaultManager = this; }

    // Copies all eight assets, in the order above; false (each missing asset logged with its
    // path) when any is missing, whose copy then stays empty. Main thread only.
    bool initializeDefaults();
    // Drops all eight copies; harmless when they are already gone.
    void clearDefaults();

protected:
    void declareFields(pf::FieldList& fields) override;
};

} // namespace gd
