#pragma once
// A two-team league and one game between them for the play tests, with the situation set
// in place: who has the ball, where, down and distance, clock and score.
//
// The game is a bowl (neutral site, no home advantage), both teams play their starters
// (substitution rates 0) with aggressive 0 unless a test says otherwise, and no position
// group is boosted, so effective ratings equal the raw ones.

#include "league/Player.h"
#include "league/Team.h"
#include "sim/Game.h"
#include "support/LeagueFixture.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gd::test {

class SimTest : public testing::Test {
protected:
    SimTest()
    {
        for (int i = 0; i < 2; ++i) {
            Team& team = league.team(i);
            team.setSubRates(0, 0, 0, 0, 0, 0, 0, 0, 0);
            team.aggressive = 0;
            team.offBoost = -1; // no boosted group: ratings in a contest are the raw ones
            team.defBoost = -1;
        }
        newGame();
    }

    // A fresh game on the current charts (the game resolves the charts at kick-off).
    Game& newGame(Matchup::MatchupType type = Matchup::MatchupType::Bowl)
    {
        game.reset();
        game = std::make_unique<Game>(gm, league.schedule(0, 1, type));
        return *game;
    }

    // The away team ("Team 1") has the ball at `yardline`, `down` and `toGo`, in `quarter`
    // with `time` seconds left, the score away-home as given, in state "drive".
    void ball(int yardline, int down = 1, int toGo = 10, int quarter = 1, int time = 900, int scoreAway = 0,
              int scoreHome = 0)
    {
        Game& g = *game;
        g.possession = 0;
        g.yardline = yardline;
        g.down = down;
        g.toGo = toGo;
        g.quarter = quarter;
        g.time = time;
        g.scoreA = scoreAway;
        g.scoreH = scoreHome;
        g.state = Game::State::drive;
        g.playResult = Game::PlayResult::none;
        g.gameOver = false;
        g.overtime = quarter > 4 ? 1 : 0;
    }

    Team& offense() { return league.team(0); }
    Team& defense() { return league.team(1); }

    // The players of a chart of a team, in chart order.
    std::vector<Player*> chart(Team& team, const std::string& code)
    {
        std::vector<Player*> players;
        for (const std::string& uid : team.depthChart.at(code)) {
            players.push_back(gm.playerManager->getPlayer(uid));
        }
        return players;
    }

    // Every roster player of the team.
    std::vector<Player*> roster(Team& team)
    {
        std::vector<Player*> players;
        for (const std::string& uid : team.roster) {
            players.push_back(gm.playerManager->getPlayer(uid));
        }
        return players;
    }

    // The value of one statistic on a player's sheet of this game, 0 when absent.
    template <class Family, class Field>
    static int stat(const std::optional<Family>& family, Field Family::*field)
    {
        return family ? static_cast<int>((*family).*field) : 0;
    }

    // A statistic summed over the game sheets of one team's players.
    int teamTotal(Team& team, const std::function<int(const PlayerStat&)>& of)
    {
        int sum = 0;
        for (auto it = game->playerStats.begin(); it != game->playerStats.end(); ++it) {
            const Player* player = gm.playerManager->getPlayer(it->first);
            if (player && player->teamID == team.uid) {
                sum += of(*it->second);
            }
        }
        return sum;
    }

    // Sets one skill of every player of the team.
    void rateAll(Team& team, int Player::*skill, int value)
    {
        for (Player* player : roster(team)) {
            player->*skill = value;
        }
    }

    TestGame tg;
    GameManager& gm = tg.gm();
    LeagueFixture league{gm, 2, 70};
    std::unique_ptr<Game> game;
};

// A player out hurt for the next weeks (not playing through it).
inline void hurt(Player& player, int weeks = 3)
{
    player.injuryType = 9; // "Sprained Ankle"
    player.injuryLength = weeks;
    player.playThroughInjury = 0;
}

} // namespace gd::test
