#pragma once
// A synthetic league for game tests and the game benchmark: a handful of teams with full
// rosters made by the real player generator (the roster creation counts, 60 a team), a head
// coach each, charts and overalls built by TeamManager::updateTeams. Header-only and free of
// the test framework, so that bench/ can use it too:
//
//   test::LeagueFixture league(gm, 4);            // four teams
//   const std::string game = league.schedule(0, 1); // team 0 at team 1, out of conference
//
// Outside the test harness (the benchmark) the registry comes from gd::HeadlessGame.

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/PlaybookTypes.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"

#include <memory>
#include <string>
#include <vector>

namespace gd::test {

class LeagueFixture {
public:
    // Registers `teams` teams "Team 1", "Team 2", ... (abbreviations "T1", "T2", ...), each
    // with a generated 60-man roster rated around `rating` (class years drawn 0..3), a
    // coach, playbooks varying by team (offence i % 8, defence i % 3), the national rank i + 1
    // and stadium grade 80; then builds every chart and overall and sets the boosts.
    LeagueFixture(GameManager& gm, int teams, int rating = 70) : gm_(gm)
    {
        if (gm.nameManager && (gm.nameManager->firstNames.empty() || gm.nameManager->lastNames.empty())) {
            gm.nameManager->loadNames(std::vector<std::string>{"Marcus,Hill", "Jalen,Brooks", "Tyler,Reed",
                                                               "Isaiah,Park", "Cooper,Moss", "Devin,Ortiz"});
        }
        for (int i = 0; i < teams; ++i) {
            addTeam(i, rating);
        }
        gm.teamManager->updateTeams();
        for (const std::string& uid : uids) {
            gm.teamManager->getTeamByID(uid)->setBoosts(gm);
        }
    }

    // The registered teams' uids, in order.
    std::vector<std::string> uids;

    // The team of index i.
    Team& team(int i) const { return *gm_.teamManager->getTeamByID(uids.at(static_cast<std::size_t>(i))); }

    // Registers a game of team `away` at team `home` (indexes) and returns its uid.
    std::string schedule(int away, int home, Matchup::MatchupType type = Matchup::MatchupType::OutOfConference,
                         int week = 1, int season = 2019) const
    {
        return gm_.matchupManager->createMatchup(team(away).uid, team(home).uid, type, week, season);
    }

    // The players of a team's roster.
    std::vector<Player*> roster(int i) const
    {
        std::vector<Player*> players;
        for (const std::string& uid : team(i).roster) {
            players.push_back(gm_.playerManager->getPlayer(uid));
        }
        return players;
    }

private:
    void addTeam(int i, int rating)
    {
        auto made = std::make_unique<Team>();
        made->name = "Team " + formatInt(i + 1);
        made->abbreviation = "T" + formatInt(i + 1);
        made->stadiumGrade = 80;
        made->nationalRank = i + 1;
        made->offensivePlaybook = static_cast<PlaybookTypes::Offensive>(i % PlaybookTypes::OFFENSIVE_COUNT);
        made->defensivePlaybook = static_cast<PlaybookTypes::Defensive>(i % PlaybookTypes::DEFENSIVE_COUNT);
        Team* team = made.get();
        if (!gm_.teamManager->addTeam(std::move(made))) {
            return;
        }
        uids.push_back(team->uid);
        for (const RosterRequirements::Requirement& row : RosterRequirements::table) {
            for (int k = 0; k < row.create; ++k) {
                Player& player = gm_.playerManager->createPlayer(row.position, rating);
                player.setYear(Rand::randInt(0, 4), 0);
                team->addPlayer(gm_, player);
            }
        }
        auto coach = std::make_unique<Coach>();
        coach->setName("Coach", formatInt(i + 1));
        coach->teamID = team->uid;
        gm_.coachManager->addCoach(std::move(coach), false);
    }

    GameManager& gm_;
};

} // namespace gd::test
