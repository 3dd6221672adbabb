#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "league/Player.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gd {

// One college team of the league.
class Team {
public:
    std::string uid;                 // stand-in
    std::string abbreviation;        // stand-in
    std::vector<std::string> roster; // stand-in

    // stand-in
    void addPlayer(GameManager&, Player& player)
    {
        player.setTeamID(uid);
        roster.push_back(player.uid);
    }

    // stand-in
    void removePlayer(Player& player)
    {
        const auto it = std::find(roster.begin(), roster.end(), player.uid);
        if (it != roster.end())
            roster.erase(it);
    }
};

// Every team of the loaded dynasty.
class TeamManager : public Helper, public RegistryEntry {
public:
    tsl::ordered_map<std::string, std::unique_ptr<Team>> allTeams; // stand-in

    void bind(GameManager& gm) override { gm.teamManager = this; }

    // stand-in
    Team* getTeamByID(const std::string& uid) const
    {
        const auto it = allTeams.find(uid);
        return it == allTeams.end() ? nullptr : it->second.get();
    }

    // stand-in
    Team* getTeamByName(const std::string& name) const
    {
        for (const auto& entry : allTeams) {
            if (entry.second->abbreviation == name)
                return entry.second.get();
        }
        return nullptr;
    }
};

} // namespace gd
