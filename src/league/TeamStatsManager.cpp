#include "league/TeamStatsManager.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Matchup.h"
#include "league/Team.h"

#include <algorithm>
#include <array>
#include <vector>

namespace gd {

namespace {

// One ranked statistic: its season total, whether it is ranked per game, which way is
// better, and where its rank goes.
struct Category {
    int TeamStat::*total;
    bool perGame;
    bool higherIsBetter;
    int TeamStat::*rank;
};

constexpr std::array<Category, 10> kCategories = {{
    {&TeamStat::pf, true, true, &TeamStat::pfRank},
    {&TeamStat::pa, true, false, &TeamStat::paRank},
    {&TeamStat::offPassYrd, true, true, &TeamStat::offPassYrdRank},
    {&TeamStat::offRushYrd, true, true, &TeamStat::offRushYrdRank},
    {&TeamStat::offYrd, true, true, &TeamStat::offYrdRank},
    {&TeamStat::defPassYrd, true, false, &TeamStat::defPassYrdRank},
    {&TeamStat::defRushYrd, true, false, &TeamStat::defRushYrdRank},
    {&TeamStat::defYrd, true, false, &TeamStat::defYrdRank},
    {&TeamStat::turnDiff, false, true, &TeamStat::turnDiffRank},
    {&TeamStat::streak, false, true, &TeamStat::streakRank},
}};

// The value ordered on: per game in single precision, or the total itself. Only called
// for a team with games.
float categoryValue(const TeamStat& stats, const Category& category)
{
    const float total = static_cast<float>(stats.*category.total);
    return category.perGame ? total / static_cast<float>(stats.games) : total;
}

// A team as one category orders it: its value is worked out once per category, not once
// per comparison of the sort.
struct Ranked {
    Team* team;
    bool played; // the team has games
    float value; // categoryValue, for a team with games
    int nationalRank;
};

Ranked rankedBy(Team* team, const Category& category)
{
    const bool played = team->teamStats.games != 0;
    return {team, played, played ? categoryValue(team->teamStats, category) : 0.0f, team->nationalRank};
}

// Teams with games first, better value first, then the better national rank. Teams
// without games are all level with one another.
bool ranksBefore(const Ranked& a, const Ranked& b, bool higherIsBetter)
{
    if (!a.played) {
        return false;
    }
    if (!b.played) {
        return true;
    }
    if (a.value != b.value) {
        return higherIsBetter ? a.value > b.value : a.value < b.value;
    }
    return a.nationalRank < b.nationalRank;
}

} // namespace

void TeamStatsManager::loadedTeamStats(GameManager& gameManager)
{
    if (!gameManager.teamManager) {
        return;
    }
    for (const auto& entry : gameManager.teamManager->allTeams) {
        updatePoints(gameManager, *entry.second);
    }
    updateTeamRankings(gameManager);
}

void TeamStatsManager::updateTeamRankings(GameManager& gameManager)
{
    if (!gameManager.teamManager) {
        return;
    }
    const TeamManager& teams = *gameManager.teamManager;
    const std::vector<Team*> teamList = teams.getTeams(teams.getNonFCS());
    std::vector<Ranked> league;
    league.reserve(teamList.size());
    for (Team* team : teamList) {
        league.push_back({team, false, 0.0f, 0});
    }
    for (const Category& category : kCategories) {
        // Each category sorts the order the last one left. The keys give every comparison the
        // answer the teams' own figures give, so the sort makes the same moves.
        for (Ranked& entry : league) {
            entry = rankedBy(entry.team, category);
        }
        std::sort(league.begin(), league.end(), [&category](const Ranked& a, const Ranked& b) {
            return ranksBefore(a, b, category.higherIsBetter);
        });
        // Ties go by the raw season total, even where the order is per game.
        for (std::size_t p = 0; p < league.size(); ++p) {
            TeamStat& stats = league[p].team->teamStats;
            const TeamStat* previous = p > 0 ? &league[p - 1].team->teamStats : nullptr;
            if (previous && stats.*category.total == previous->*category.total) {
                stats.*category.rank = previous->*category.rank;
            } else {
                stats.*category.rank = static_cast<int>(p) + 1;
            }
        }
    }
}

void TeamStatsManager::updatePoints(GameManager& gameManager, Team& team)
{
    TeamStat& stats = team.teamStats;
    stats.pf = 0;
    stats.pa = 0;
    if (!gameManager.matchupManager || !gameManager.gameInfo) {
        return;
    }
    const int season = gameManager.gameInfo->season;
    for (const std::string& uid : team.matchups) {
        const Matchup* matchup = gameManager.matchupManager->getMatchup(uid);
        if (!matchup || matchup->season != season ||
            (matchup->awayScore <= 0 && matchup->homeScore <= 0)) {
            continue;
        }
        if (team.uid == matchup->awayTeam) {
            stats.pf += matchup->awayScore;
            stats.pa += matchup->homeScore;
        } else if (team.uid == matchup->homeTeam) {
            stats.pf += matchup->homeScore;
            stats.pa += matchup->awayScore;
        }
    }
}

} // namespace gd
