/*
 * Edits a season's schedule by hand for a user team and lists the opponents that can be offered
 * for a week. Edits go to the matchup registry through createMatchup and the uid form of
 * removeMatchup, which also update both teams' lists. An opponent's game that is pushed aside
 * waits in GameInfo::originalMatchups. Once a date opens, recreateOriginalMatchups tries to put
 * waiting games back, so it has to run after the removals. A successful edit ends by marking the
 * game info as touched; a refused one returns false before changing anything.
 */
#include "core/GameInfo.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <algorithm>
#include <memory>

namespace gd {

namespace {

using Type = Matchup::MatchupType;

constexpr int kTop25 = 25;

// Both ends count: 1 and 25 are ranked, while 26 is not although it has a number.
bool isRanked(int nationalRank)
{
    // 0 is a team not ranked yet.
    return nationalRank >= 1 && nationalRank <= kTop25;
}

// Does nothing without a manager or game info, so callers need no check of their own.
void markChanged(GameManager* gm)
{
    if (gm && gm->gameInfo) {
        gm->gameInfo->updateTouched(true);
    }
}

} // namespace

bool MatchupManager::addMatchup(const std::string& teamID, const std::string& opponentID,
                                int season, int week)
{
    if (!gameManager || !gameManager->teamManager || !gameManager->gameInfo) {
        return false;
    }
    // Null means no game that week. Both pointers refer to records in the registry, so they are
    // good only until the removals further down.
    const Matchup* ours = getMatchup(teamID, season, week);
    const Matchup* theirs = getMatchup(opponentID, season, week);
    // A side with a game gives it up, so its season total does not matter. A side without one
    // gains a game and therefore needs room for it.
    const auto canPlace = [&](const std::string& team, const Matchup* game) {
        return game ? game->type == Type::OutOfConference : isFree(team, season, week);
    };
    if (!canPlace(teamID, ours) || !canPlace(opponentID, theirs) ||
        !potentialMatchup(teamID, opponentID, season, week, true)) {
        return false;
    }
    // Copied so that the removals work from strings of their own: the records holding the
    // originals are destroyed by them.
    const std::string ourGame = ours ? ours->uid : "";
    const std::string theirGame = theirs ? theirs->uid : "";
    if (theirs) {
        // A copy, unregistered: the registry's record is deleted below, and the kept game
        // must outlive it (it is re-created under a new uid when it fits again).
        auto displaced = std::make_shared<Matchup>(*theirs);
        displaced->setUid("");
        gameManager->gameInfo->addMatchup(std::move(displaced));
    }
    // The user team is passed first and so plays away. Week comes before season here, the reverse
    // of the lookups above.
    createMatchup(teamID, opponentID, Type::OutOfConference, week, season);
    const Team* user = gameManager->teamManager->getTeamByID(teamID);
    const Team* opponent = gameManager->teamManager->getTeamByID(opponentID);
    pf::log("Added: " + user->name + " @ " + opponent->name);
    // The user's own replaced game is not kept: its opponent is left with an open date.
    if (!ourGame.empty()) {
        removeMatchup(ourGame);
    }
    if (!theirGame.empty()) {
        removeMatchup(theirGame);
    }
    // Has to follow both removals, since a waiting game returns only if both its teams are free.
    // Example: the user drops B to play C in week 5; B is now open, so an older waiting game of B
    // against D can return if D is open too. The game just taken from C keeps waiting, because C
    // has the new one that week.
    recreateOriginalMatchups(season, week);
    markChanged(gameManager);
    return true;
}

bool MatchupManager::removeMatchup(const std::string& teamID, int season, int week)
{
    const Matchup* game = getMatchup(teamID, season, week);
    if (!game) {
        return false;
    }
    const std::string uid = game->uid;
    // Destroys the record, so game must not be read after this call.
    removeMatchup(uid);
    recreateOriginalMatchups(season, week);
    markChanged(gameManager);
    return true;
}

bool MatchupManager::swapHomeAway(const std::string& teamID, int season, int week)
{
    Matchup* game = getMatchup(teamID, season, week);
    if (!game || game->type != Type::OutOfConference) {
        return false;
    }
    // Both teams' lists hold the game's uid, not its side, so they need no update.
    game->swap();
    markChanged(gameManager);
    return true;
}

void MatchupManager::recreateOriginalMatchups(int /*season*/, int week)
{
    if (!gameManager || !gameManager->gameInfo || !gameManager->teamManager) {
        return;
    }
    // A copy of the list: entries are removed from the real one while it is walked, and the
    // copy's shared pointers keep each game alive until its turn.
    const std::vector<std::shared_ptr<Matchup>> displaced = gameManager->gameInfo->originalMatchups;
    // The order decides who gets a contested date: if two waiting games both need B in week 5, the
    // later one is created, B stops being free, and the older one fails isFree and keeps waiting.
    for (auto it = displaced.rbegin(); it != displaced.rend(); ++it) {
        const std::shared_ptr<Matchup>& game = *it;
        if (!game || !isFree(game->homeTeam, game->season, game->week) ||
            !isFree(game->awayTeam, game->season, game->week) ||
            !potentialMatchup(game->homeTeam, game->awayTeam, game->season, week, true)) {
            continue;
        }
        createMatchup(game->awayTeam, game->homeTeam, Type::OutOfConference, game->week, game->season);
        // Without this the game would stay on the waiting list and could be created again whenever
        // its date reopened.
        gameManager->gameInfo->removeMatchup(game);
        const Team* away = gameManager->teamManager->getTeamByID(game->awayTeam);
        const Team* home = gameManager->teamManager->getTeamByID(game->homeTeam);
        pf::log("Re-Added: " + away->name + " @ " + home->name);
    }
}

// Builds two lists that are sorted separately and joined at the end, so lower-division teams come
// last whatever their rank.
std::vector<std::string> MatchupManager::getCustomScheduleMatchups(const std::string& team,
                                                                   int season, int week) const
{
    std::vector<std::string> league;
    std::vector<std::string> lowerDivision;
    if (!gameManager || !gameManager->teamManager) {
        return league;
    }
    const TeamManager& teams = *gameManager->teamManager;
    // Teams whose out-of-conference game that week the new game would displace.
    for (const auto& entry : matchups) {
        const Matchup& game = *entry.second;
        if (game.season != season || game.week != week || game.type != Type::OutOfConference) {
            continue;
        }
        for (const std::string* side : {&game.awayTeam, &game.homeTeam}) {
            // The final false keeps lower-division teams out of this list; they get their own pass
            // below.
            if (potentialMatchup(team, *side, season, week, false)) {
                league.push_back(*side);
            }
        }
    }
    for (const auto& [uid, other] : teams.allTeams) {
        // A team found by the loop above already has a game this week, so isFree rejects it and it
        // is not listed twice.
        if (isFree(uid, season, week) && potentialMatchup(team, uid, season, week, false)) {
            league.push_back(uid);
        }
    }
    const auto teamOf = [&teams](const std::string& uid) { return teams.getTeamByID(uid); };
    // Ranks 3 and 20 come first in that order, then the others by name. Rank 0 is grouped with
    // those above 25; compared as a plain number it would sort ahead of the top team.
    std::sort(league.begin(), league.end(), [&](const std::string& a, const std::string& b) {
        const Team& x = *teamOf(a);
        const Team& y = *teamOf(b);
        const bool rankedX = isRanked(x.nationalRank);
        const bool rankedY = isRanked(y.nationalRank);
        if (rankedX != rankedY) {
            return rankedX;
        }
        if (rankedX) {
            return x.nationalRank < y.nationalRank;
        }
        return x.name < y.name;
    });

    const ConferenceManager* conferences = gameManager->conferenceManager;
    for (const auto& [uid, other] : teams.allTeams) {
        // Without conference data no team counts as lower-division, and the second list stays
        // empty.
        const Conference* conference = conferences ? conferences->getConference(other->conference) : nullptr;
        if (!conference || !conference->fcs) {
            continue;
        }
        bool playsUsElsewhere = false;
        bool playsThisWeek = false;
        int games = 0;
        // Counts from the team's own list instead of asking isFree, because a team with a full
        // season can still be offered. Games of other seasons are skipped.
        for (const std::string& id : other->matchups) {
            const Matchup* game = getMatchup(id);
            if (!game || game->season != season) {
                continue;
            }
            ++games;
            playsThisWeek = playsThisWeek || game->week == week;
            if (game->week != week && (game->awayTeam == team || game->homeTeam == team)) {
                playsUsElsewhere = true;
            }
        }
        // With 12 games the team is offered only if one of them is this week, as replacing that
        // one keeps the total at 12. With 11 it is offered either way. A meeting with the same
        // team in another week rules it out.
        if (!playsUsElsewhere && (games < SEASON_GAMES || playsThisWeek)) {
            lowerDivision.push_back(uid);
        }
    }
    std::sort(lowerDivision.begin(), lowerDivision.end(), [&](const std::string& a, const std::string& b) {
        return teamOf(a)->name < teamOf(b)->name;
    });
    league.insert(league.end(), lowerDivision.begin(), lowerDivision.end());
    return league;
}

} // namespace gd
