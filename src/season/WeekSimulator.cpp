// One simulated week of the season and the computer teams' game plans. The week's steps
// run in a fixed order and several of them only in some weeks; which ones is decided by
// the week the calendar has just moved to.

#include "season/WeekSimulator.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "league/Award.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Playbook.h"
#include "league/Team.h"
#include "league/TeamStatsManager.h"
#include "recruiting/RecruitingManager.h"
#include "season/Bowl.h"
#include "season/OffseasonManager.h"

#include <optional>
#include <string>

namespace gd {

namespace {

// The week of the national championship game: nobody is re-ranked before it, so the
// pairing of the two semifinal winners stands as it was.
constexpr int kTitleWeek = 16;
// From this week on the bowls are paired every week.
constexpr int kFirstBowlWeek = 5;
// The week after the bowls and semifinals: the yearly awards.
constexpr int kYearlyAwardsWeek = 15;
// The week after the title game: the season is over and coaches come and go.
constexpr int kSeasonOverWeek = 17;

} // namespace

void WeekSimulator::status(GameManager& gm, std::string text)
{
    if (gm.screenManager) {
        gm.screenManager->setWaitStatus(std::move(text));
    }
}

bool WeekSimulator::simulateWeek(GameManager& gm)
{
    GameInfo& info = *gm.gameInfo;
    info.injuries.clear();

    status(gm, "Updating recruiting...");
    gm.recruitingManager->weeklyUpdate();

    status(gm, "Healing injuries...");
    for (const auto& entry : gm.playerManager->allPlayers) {
        entry.second->healInjury();
    }

    status(gm, "Simulating games...");
    simulateGames(gm);

    status(gm, "Healing injuries...");
    for (const auto& entry : gm.playerManager->allPlayers) {
        entry.second->clearInjury();
    }

    status(gm, "Updating schemes...");
    updateGameplans(gm);

    status(gm, "Updating rankings...");
    TeamStatsManager::updateTeamRankings(gm);

    info.updateWeek(info.week + 1);
    const int week = info.week;
    gm.recruitingManager->clearCallLogWeek();

    if (week != kTitleWeek) {
        gm.teamManager->updateRanks();
    }

    status(gm, "Updating conference standings...");
    gm.conferenceManager->rankConferences();

    if (week == MatchupManager::CHAMPIONSHIP_WEEK) {
        status(gm, "Scheduling conference championships...");
        gm.matchupManager->createConferenceChampionships();
    }
    if (week >= kFirstBowlWeek) {
        status(gm, "Scheduling bowl games...");
        gm.bowlManager->assignBowls();
    }
    if (week <= MatchupManager::CHAMPIONSHIP_WEEK) {
        status(gm, "Getting players of the week...");
        gm.awardManager->getPlayersOfTheWeek();
        status(gm, "Getting MVP projections...");
        gm.awardManager->updateMVP();
    } else if (week == kSeasonOverWeek) {
        status(gm, "Coaching changes...");
        gm.offseasonManager->setCoachChanges();
    } else if (week == kYearlyAwardsWeek) {
        status(gm, "Giving out yearly awards...");
        gm.awardManager->assignYearlyAwards();
    }
    if (week >= 1 && week <= MatchupManager::CHAMPIONSHIP_WEEK) {
        status(gm, "Recruit visits...");
        gm.recruitingManager->completeVisits(week - 1);
    }

    status(gm, "Recruits committing...");
    gm.recruitingManager->recruitSigning();
    return true;
}

void WeekSimulator::updateGameplans(GameManager& gm)
{
    const std::string& userTeam = gm.gameInfo->teamID;
    std::optional<Team::Starters> starters;
    for (const auto& entry : gm.teamManager->allTeams) {
        Team& team = *entry.second;
        if (team.uid == userTeam) {
            continue;
        }
        // The charts stay as they are while the playbooks are weighed and the boosts set.
        if (starters) {
            starters->reset(team);
        } else {
            starters.emplace(gm, team);
        }
        updateGameplans(gm, team, *starters);
        team.setBoosts(gm, *starters);
    }
}

void WeekSimulator::updateGameplans(GameManager& gm, Team& team)
{
    updateGameplans(gm, team, Team::Starters(gm, team));
}

void WeekSimulator::updateGameplans(GameManager& gm, Team& team, const Team::Starters& starters)
{
    // `>=` on purpose: of two playbooks that rate the same, the later one is kept.
    int best = 0;
    PlaybookTypes::Offensive offense = PlaybookTypes::Offensive::Balanced;
    for (const auto& entry : gm.playbookManager->offensive) {
        team.setPlaybook(entry.first);
        const int overall = team.getOffenseOverall(gm, starters);
        if (overall >= best) {
            best = overall;
            offense = entry.first;
        }
    }
    team.setPlaybook(offense);

    best = 0;
    PlaybookTypes::Defensive defense = PlaybookTypes::Defensive::Four3;
    for (const auto& entry : gm.playbookManager->defensive) {
        team.setPlaybook(entry.first);
        const int overall = team.getDefenseOverall(gm, starters);
        if (overall >= best) {
            best = overall;
            defense = entry.first;
        }
    }
    team.setPlaybook(defense);

    team.getOveralls(gm, starters);
}

} // namespace gd
