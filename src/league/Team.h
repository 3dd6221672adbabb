#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {

// One college team of the league.
class Team {
public:
    std::string uid;                  // stand-in
    std::string abbreviation;         // stand-in
    std::string coachID;              // stand-in
    float programPrestige = 50.0f;    // stand-in
    std::vector<std::string> roster;  // stand-in

    // Sets coachID.
    void setCoach(const std::string& id) { coachID = id; } // stand-in
};

// Every team of the loaded dynasty.
class TeamManager : public Helper, public RegistryEntry {
public:
    tsl::ordered_map<std::string, std::unique_ptr<Team>> allTeams; // stand-in

    void bind(GameManager& gm) override { gm.teamManager = this; }

    // The team of that uid, or nullptr.
    Team* getTeamByID(const std::string& uid) // stand-in
    {
        auto it = allTeams.find(uid);
        return it == allTeams.end() ? nullptr : it->second.get();
    }

    // The team whose abbreviation is `name`, or nullptr.
    Team* getTeamByName(const std::string& name) // stand-in
    {
        for (auto& entry : allTeams)
            if (entry.second->abbreviation == name)
                return entry.second.get();
        return nullptr;
    }
};

} // namespace gd
