#pragma once
// A small league for the award tests: conferences, teams and players made on the spot,
// with statistics scripted straight into the StatManager's scopes.

#include "core/GameInfo.h"
#include "league/Award.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd::test {

class AwardLeague : public testing::Test {
protected:
    using Pos = Player::Position;

    // A conference; `conferenceGames` 0 makes an independent group, `fcs` a lower-division one.
    void addConference(const std::string& abbreviation, int conferenceGames, bool fcs = false)
    {
        ASSERT_TRUE(gm.conferenceManager->addConference(std::make_unique<Conference>(
            abbreviation + " Conference", abbreviation, "B", std::vector<std::string>{"East"},
            conferenceGames, 0, fcs ? 1 : 0)));
    }

    // A member team of a registered conference; its uid is its abbreviation.
    void addTeam(const std::string& abbreviation, const std::string& conference)
    {
        auto team = std::make_unique<Team>();
        team->uid = abbreviation;
        team->abbreviation = abbreviation;
        team->conference = conference;
        ASSERT_TRUE(gm.teamManager->addTeam(std::move(team)));
        gm.conferenceManager->getConference(conference)->teams[abbreviation] = 0;
    }

    // A player on a team's roster (team "" for a free player); returns his uid.
    std::string addPlayer(const std::string& uid, Pos position, const std::string& team)
    {
        auto player = std::make_unique<Player>();
        player->uid = uid;
        player->position = position;
        player->teamID = team;
        EXPECT_TRUE(gm.playerManager->addPlayer(std::move(player), true)) << uid;
        return uid;
    }

    // His line of the last game / of the season, made empty on first use.
    PlayerStat& lastGame(const std::string& uid) { return entry(gm.statManager->lastGameStats, uid, "Game"); }
    PlayerStat& season(const std::string& uid) { return entry(gm.statManager->seasonStats, uid, "Season"); }

    Player& player(const std::string& uid) { return *gm.playerManager->getPlayer(uid); }

    // The uids of every award of that kind and id this season, in the order they were given
    // to each player and by first award (awardWinners order).
    std::vector<std::string> winners(int type, int id, const std::string& conference = "")
    {
        std::vector<std::string> uids;
        for (const auto& winner : awards.awardWinners) {
            for (const auto& award : winner.second) {
                if (award->type == type && award->awardID == id && award->conference == conference &&
                    award->season == gm.gameInfo->season) {
                    uids.push_back(winner.first);
                }
            }
        }
        return uids;
    }

    // How many awards have been given.
    std::size_t awardCount() { return awards.output().size(); }

    TestGame game;
    GameManager& gm = game.gm();
    AwardManager& awards = *gm.awardManager;

private:
    static PlayerStat& entry(StatManager::Scope& scope,
                             const std::string& uid, const char* type)
    {
        std::unique_ptr<PlayerStat>& line = scope[uid];
        if (!line) {
            line = std::make_unique<PlayerStat>();
            line->playerID = uid;
            line->type = type;
        }
        return *line;
    }
};

} // namespace gd::test
