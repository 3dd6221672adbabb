#pragma once
// A small league for the recruiting tests: the built-in states, league and lower-division
// conferences, teams made on the spot with boards, prospects placed by hand, and a simple
// schedule with scores written in directly.

#include "core/DefaultManager.h"
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gd::test {

class RecruitingLeague : public testing::Test {
protected:
    using Pos = Player::Position;

    explicit RecruitingLeague(TestGame::Scenes scenes = TestGame::Scenes::Shipped) : game(scenes)
    {
        gm.defaultManager->defaultStatesB =
            std::string("Austin,TX\nDallas,TX\nColumbus,OH\nMiami,FL\nTulsa,OK\nShreveport,LA\n");
        pf::LogCapture quiet; // the test scene has no state thumbnails
        gm.stateManager->loadStates();
        EXPECT_TRUE(gm.nameManager->loadNames(
            std::vector<std::string>{"John,Smith", "Mike,Jones", "Tyrell,Washington", "Cody,Barrett"}));
        gm.gameInfo->season = 2019;
        gm.gameInfo->week = 0;
    }

    // A conference; `fcs` makes it a lower-division one (its teams get no board).
    void addConference(const std::string& abbreviation, bool fcs = false)
    {
        ASSERT_TRUE(gm.conferenceManager->addConference(std::make_unique<Conference>(
            abbreviation + " Conference", abbreviation, "B", std::vector<std::string>{"East"}, fcs ? 0 : 8, 0,
            fcs ? 1 : 0)));
    }

    // A member team of a registered conference; its uid and abbreviation are `uid`.
    Team& addTeam(const std::string& uid, const std::string& conference, const std::string& state = "OH",
                  float prestige = 50.0f)
    {
        auto team = std::make_unique<Team>();
        team->uid = uid;
        team->abbreviation = uid;
        team->name = uid + " State";
        team->nickname = "Owls";
        team->conference = conference;
        team->location = state;
        team->programPrestige = prestige;
        Team& registered = *team;
        EXPECT_TRUE(gm.teamManager->addTeam(std::move(team)));
        gm.conferenceManager->getConference(conference)->teams[uid] = 0;
        registered.nationalRank = static_cast<int>(gm.teamManager->allTeams.size());
        return registered;
    }

    // A board for every league team (a new dynasty's set-up).
    void setupBoards() { recruiting().setupTeams(); }

    // A teamless player and his Recruit, from `state`, with `stars`; returns the Recruit.
    Recruit& addProspect(const std::string& uid, Pos position = Pos::QB, const std::string& state = "OH",
                         int stars = 3, int overall = 60)
    {
        auto player = std::make_unique<Player>();
        player->uid = uid;
        player->position = position;
        player->state = state;
        player->city = "Columbus";
        player->overall = overall;
        EXPECT_TRUE(gm.playerManager->addPlayer(std::move(player), true)) << uid;
        auto recruit = std::make_unique<Recruit>(uid);
        recruit->setStars(stars);
        recruit->setupSkills(*gm.playerManager->getPlayer(uid));
        Recruit& stored = *recruit;
        recruiting().recruits.insert_or_assign(uid, std::move(recruit));
        return stored;
    }

    // A player on a team's roster.
    Player& addRosterPlayer(Team& team, const std::string& uid, Pos position, int year = 0,
                            const std::string& state = "OH")
    {
        auto player = std::make_unique<Player>();
        player->uid = uid;
        player->position = position;
        player->year = year;
        player->state = state;
        Player& registered = *player;
        EXPECT_TRUE(gm.playerManager->addPlayer(std::move(player), true)) << uid;
        team.addPlayer(gm, registered);
        return registered;
    }

    // One game of the current season; returns it.
    Matchup& addGame(const std::string& away, const std::string& home, int week, int awayScore = 0,
                     int homeScore = 0)
    {
        const std::string uid = gm.matchupManager->createMatchup(away, home, Matchup::MatchupType::OutOfConference,
                                                                 week, gm.gameInfo->season);
        Matchup& game = *gm.matchupManager->getMatchup(uid);
        game.awayScore = awayScore;
        game.homeScore = homeScore;
        return game;
    }

    // Weeks 1..12 of the league teams paired by the circle method (home sides alternate).
    void scheduleSeason()
    {
        std::vector<std::string> uids = gm.teamManager->getNonFCS();
        if (uids.size() % 2 == 1) {
            uids.pop_back();
        }
        const std::size_t n = uids.size();
        for (int week = 1; week <= 12 && n >= 2; ++week) {
            for (std::size_t k = 0; k < n / 2; ++k) {
                const std::string& a = uids[k];
                const std::string& b = uids[n - 1 - k];
                if ((week + static_cast<int>(k)) % 2 == 0) {
                    addGame(a, b, week);
                } else {
                    addGame(b, a, week);
                }
            }
            std::rotate(uids.begin() + 1, uids.begin() + 2, uids.end()); // the first stays put
        }
    }

    // Scores for every game of the week, never tied.
    void playWeek(int week)
    {
        for (const auto& [uid, game] : gm.matchupManager->matchups) {
            if (game->week == week && game->season == gm.gameInfo->season) {
                game->homeScore = Rand::rand(0, 50);
                game->awayScore = Rand::rand(0, 50);
                if (game->homeScore == game->awayScore) {
                    ++game->homeScore;
                }
            }
        }
    }

    // The recruiting calendar, called the way the season start, the hub, the weekly pipeline
    // and the offseason steps call it.

    // Season start (week 0): boards reset, a new class, the week's minutes.
    void startSeason()
    {
        setWeek(0);
        recruiting().resetScouting();
        recruiting().createClass();
        for (const auto& [uid, side] : recruiting().teams) {
            side->weeklyReset();
        }
    }
    // The hub's start-season step: a recruiting week in week 0, then week 1.
    void startSeasonStep()
    {
        recruiting().weeklyUpdate();
        setWeek(1);
    }
    // One regular-season week W: recruiting before the games, then the games, then the new
    // week's visits of W and commitments.
    void simulateWeek()
    {
        const int week = gm.gameInfo->week;
        recruiting().weeklyUpdate();
        playWeek(week);
        setWeek(week + 1);
        recruiting().clearCallLogWeek();
        if (week >= 1 && week <= 13) {
            recruiting().completeVisits(week);
        }
        recruiting().recruitSigning();
    }
    // Week 17 to -5.
    void startOffseason()
    {
        setWeek(-5);
        recruiting().weeklyUpdate();
        recruiting().recruitSigning();
    }
    // One offseason step: -5 to -4 recruits and signs, -4 to -3 ends recruiting.
    void simulateOffseason()
    {
        setWeek(gm.gameInfo->week + 1);
        recruiting().clearCallLogWeek();
        if (gm.gameInfo->week == -4) {
            recruiting().weeklyUpdate();
            recruiting().recruitSigning();
        } else if (gm.gameInfo->week == -3) {
            recruiting().recruitingOver();
        }
    }

    void setWeek(int week) { gm.gameInfo->week = week; }
    // Makes the team the user's.
    void makeUsers(const std::string& teamID) { gm.gameInfo->teamID = teamID; }

    RecruitingManager& recruiting() { return *gm.recruitingManager; }
    TeamRecruiting& board(const std::string& teamID) { return *recruiting().getRecruiting(teamID); }
    Recruit& prospect(const std::string& uid) { return *recruiting().getPlayer(uid); }

    TestGame game;
    GameManager& gm = game.gm();
};

} // namespace gd::test
