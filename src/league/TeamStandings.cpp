/*
 * Rebuilds win/loss records and point totals from the schedule, and lists a team's games of the
 * season in week order. Teams hold matchup ids, not results, so each call looks the games up again
 * and follows the scores stored there. updateStandings runs updateRecord on the registered teams;
 * that clears before it counts, so running it twice does not count a game twice.
 */
#include "core/GameInfo.h"
#include "league/Matchup.h"
#include "league/Team.h"

#include <algorithm>

namespace gd {

namespace {

int currentSeason(const GameManager& gm)
{
    return gm.gameInfo ? gm.gameInfo->season : 0;
}

bool isConferenceGame(Matchup::MatchupType type)
{
    return type == Matchup::MatchupType::Division || type == Matchup::MatchupType::Conference;
}

} // namespace

std::vector<Matchup*> Team::getMatchups(GameManager& gm) const
{
    std::vector<Matchup*> games;
    if (!gm.matchupManager) {
        return games;
    }
    const int season = currentSeason(gm);
    for (const std::string& id : matchups) {
        Matchup* game = gm.matchupManager->getMatchup(id);
        if (game && game->season == season) {
            games.push_back(game);
        }
    }
    // Stable, so games in the same week keep the order of the team's id list.
    std::stable_sort(games.begin(), games.end(),
                     [](const Matchup* a, const Matchup* b) { return a->week < b->week; });
    return games;
}

void Team::updateRecord(GameManager& gm)
{
    // Cleared before the manager check, so without a matchup manager the totals end at zero
    // instead of keeping old figures.
    seasonRecord.reset();
    conferenceRecord.reset();
    overallPF = 0;
    overallPA = 0;
    conferencePF = 0;
    conferencePA = 0;
    if (!gm.matchupManager) {
        return;
    }
    const int season = currentSeason(gm);
    for (const std::string& id : matchups) {
        const Matchup* game = gm.matchupManager->getMatchup(id);
        // 0-0 means not played yet.
        if (!game || game->season != season || (game->awayScore <= 0 && game->homeScore <= 0)) {
            continue;
        }
        // A team that is not the home side is taken as the away side, so the id list must hold
        // only this team's games.
        const bool home = game->homeTeam == uid;
        const int own = home ? game->homeScore : game->awayScore;
        const int opponent = home ? game->awayScore : game->homeScore;
        // A tie (only possible in hand-made data) is a loss for both teams.
        const bool won = own > opponent;
        ++(won ? seasonRecord.wins : seasonRecord.losses);
        overallPF += own;
        overallPA += opponent;
        if (isConferenceGame(game->type)) {
            ++(won ? conferenceRecord.wins : conferenceRecord.losses);
            conferencePF += own;
            conferencePA += opponent;
        }
    }
}

void TeamManager::updateStandings()
{
    if (!gameManager) {
        return;
    }
    for (auto it = allTeams.begin(); it != allTeams.end(); ++it) {
        it.value()->updateRecord(*gameManager);
    }
}

} // namespace gd
