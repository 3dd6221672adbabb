#pragma once
// Small leagues for the schedule and standings tests, built straight into the registries
// (no assets): conferences from their lines, teams with chosen uids, conferences, divisions
// and prestige. Team uids double as abbreviations and names.

#include "core/DefaultManager.h"
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd::test {

// Registers a conference from its conferences line.
inline void addConference(GameManager& gm, const std::string& line)
{
    auto conference = std::make_unique<Conference>();
    ASSERT_TRUE(conference->load(line)) << line;
    ASSERT_TRUE(gm.conferenceManager->addConference(std::move(conference))) << line;
}

// Registers a team; call fillInTeams afterwards to rebuild the member lists.
inline Team& addTeam(GameManager& gm, const std::string& uid, const std::string& conference,
                     int division = 0, float prestige = 50.0f, int nationalRank = 0)
{
    auto team = std::make_unique<Team>();
    team->uid = uid;
    team->abbreviation = uid;
    team->name = uid;
    team->conference = conference;
    team->division = division;
    team->programPrestige = prestige;
    team->nationalRank = nationalRank;
    Team* added = team.get();
    EXPECT_TRUE(gm.teamManager->addTeam(std::move(team))) << uid;
    return *added;
}

// `count` teams named prefix + number (from `first`) in one division; their uids.
inline std::vector<std::string> addTeams(GameManager& gm, const std::string& prefix,
                                         const std::string& conference, int division, int count,
                                         int first = 0)
{
    std::vector<std::string> uids;
    for (int k = first; k < first + count; ++k) {
        const std::string uid = prefix + formatInt(k);
        // Prestige spread 25..94 so that every prestige rule of the filling comes up.
        addTeam(gm, uid, conference, division, static_cast<float>(25 + (k * 37) % 70));
        uids.push_back(uid);
    }
    return uids;
}

// A league of the default league's shapes: 130 league teams in ten conferences (7+7, 6+6,
// one of 10 and one of 12, with 8, 9 and 11 conference games) and six independents, plus
// sixteen lower-division teams in two conferences.
inline void addDefaultShapedLeague(GameManager& gm)
{
    struct Shape {
        const char* line;
        int divisionSize;
    };
    const Shape shapes[] = {
        {"Magnolia,MAG,A,Eastern/Western,9,1,0", 7},   {"Freshwater,FWL,A,Lakes/Prairie,9,1,0", 7},
        {"High Plains,HPC,A-,,9,1,0", 10},             {"Sunset Coast,SCC,B+,North/South,8,1,0", 6},
        {"Seaboard,SEA,B,Tidewater/Piedmont,8,1,0", 7}, {"Mesquite,MSQ,B-,Gulf/Frontier,8,1,0", 7},
        {"Riverlands,RVL,C+,,11,1,0", 12},             {"Continental,CDC,C+,Front/Basin,8,1,0", 6},
        {"Heartwood,HWD,C,North/South,9,1,0", 6},      {"Harborline,HBL,C-,,9,0,0", 10},
        {"Independents,IND,C+,,0,0,0", 6},             {"Timberline,TMB,F,,0,0,1", 8},
        {"Cobblestone,CBL,F,,0,0,1", 8},
    };
    for (const Shape& shape : shapes) {
        addConference(gm, shape.line);
        const Conference& conference = *gm.conferenceManager->conferences.back().second;
        int number = 0;
        for (int division = 0; division < conference.divisions; ++division) {
            addTeams(gm, conference.abbreviation, conference.abbreviation, division,
                     shape.divisionSize, number);
            number += shape.divisionSize;
        }
    }
    EXPECT_TRUE(gm.conferenceManager->fillInTeams());
}

// The shipped default league's states, conferences and teams, with the member lists built.
// The result of fillInTeams (false when a conference breaks the schedule's size rules).
inline bool loadShippedLeague(GameManager& gm)
{
    EXPECT_TRUE(gm.defaultManager->initializeDefaults());
    {
        pf::LogCapture quiet; // the test scene has no state thumbnails
        gm.stateManager->loadStates();
    }
    EXPECT_TRUE(gm.conferenceManager->loadDefault());
    EXPECT_TRUE(gm.teamManager->loadDefault());
    return gm.conferenceManager->fillInTeams();
}

} // namespace gd::test
