#pragma once
// A small league for the departure and walk-on tests: a few states and names loaded, teams
// registered as members of their conference (which each test's fixture adds), and a
// season of statistics to leave on.

#include "core/DefaultManager.h"
#include "league/Conference.h"
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/StatManager.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "season/OffseasonManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gd::test {

class OffseasonLeague : public testing::Test {
protected:
    OffseasonLeague()
    {
        gm.defaultManager->defaultStatesB = std::string("Austin,TX\nDallas,TX\nColumbus,OH\nMiami,FL\n");
        pf::LogCapture quiet; // the test scene has no state thumbnails
        gm.stateManager->loadStates();
        EXPECT_TRUE(gm.nameManager->loadNames(std::vector<std::string>{"John,Smith", "Mike,Jones"}));
    }

    // A member team of a registered conference; its uid is its abbreviation.
    Team& addTeam(const std::string& uid, const std::string& conference = "ACC")
    {
        auto team = std::make_unique<Team>();
        team->uid = uid;
        team->abbreviation = uid;
        team->conference = conference;
        team->location = "OH";
        Team& registered = *team;
        EXPECT_TRUE(gm.teamManager->addTeam(std::move(team)));
        gm.conferenceManager->getConference(conference)->teams[uid] = 0;
        return registered;
    }

    Player* player(const std::string& uid) { return gm.playerManager->getPlayer(uid); }

    TestGame game;
    GameManager& gm = game.gm();
    OffseasonManager& offseason = *gm.offseasonManager;
};

// The player's season line, made with `touchdowns` rushing touchdowns (6 award points each).
inline void scoreSeason(GameManager& gm, const std::string& uid, int touchdowns)
{
    std::unique_ptr<PlayerStat>& line = gm.statManager->seasonStats[uid];
    line = std::make_unique<PlayerStat>();
    line->playerID = uid;
    line->type = "Season";
    line->rushing.emplace();
    line->rushing->td = touchdowns;
}

// A season of statistics for every player: the better, the more touchdowns (none below 56).
inline void playASeason(GameManager& gm)
{
    for (const auto& [uid, player] : gm.playerManager->allPlayers) {
        scoreSeason(gm, uid, std::max(0, player->overall - 55));
    }
}

} // namespace gd::test
