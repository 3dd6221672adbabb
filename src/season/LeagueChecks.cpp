/*
 * Walks the league's maps, compares records that refer to each other by uid, and collects one line
 * of text per broken rule instead of stopping at the first. The four checks share no state: each
 * fills and returns its own list, so they can run in any order, though each expects a different
 * moment, from a freshly loaded league to a season that has reached week 17. The season checks
 * pass over games of other seasons, and take unequal scores as the sign that a game was played.
 */
#include "season/LeagueChecks.h"

#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "season/Bowl.h"

#include <algorithm>
#include <tsl/ordered_map.h>
#include <set>
#include <utility>

namespace gd {

// Follows each link from both ends, because one direction alone misses mistakes. If team T holds
// coach D and D names T, the team loop is content; a coach C who also names T is found only by the
// coach loop.
std::vector<std::string> checkLeague(GameManager& gm, bool rosterRequirements)
{
    std::vector<std::string> problems;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        const std::string name = team->abbreviation;
        const Coach* coach = gm.coachManager->getCoach(team->coachID);
        if (!coach)
            problems.push_back(name + " has no coach");
        else if (coach->teamID != uid)
            problems.push_back(name + "'s coach " + coach->getName() + " names another team");
        if (rosterRequirements && !team->checkRequirements(gm))
            problems.push_back(name + "'s roster does not meet the roster requirements");
        // Rosters hold uids, so an entry can have no player behind it. Such an entry is reported
        // by its uid, as there is no name to print.
        for (const std::string& playerID : team->roster) {
            const Player* player = gm.playerManager->getPlayer(playerID);
            if (!player)
                problems.push_back(name + "'s roster lists a missing player " + playerID);
            else if (player->teamID != uid)
                problems.push_back(name + "'s roster lists " + player->getName() + " of another team");
        }
    }
    for (const auto& [uid, coach] : gm.coachManager->coaches) {
        // An empty teamID means a coach without a team, which is allowed. A filled one must lead
        // to a team that names this same coach back.
        if (!coach->teamID.empty()) {
            const Team* team = gm.teamManager->getTeamByID(coach->teamID);
            if (!team || team->coachID != uid)
                problems.push_back("coach " + coach->getName() + " is not his team's coach");
        }
        // What is tested is the avatar's coach flag: it must be set for a coach and, in the player
        // loop below, clear for a player.
        if (!coach->avatar.coach)
            problems.push_back("coach " + coach->getName() + " has no face");
    }
    for (const auto& [uid, player] : gm.playerManager->allPlayers) {
        // The reverse of the roster pass above: it finds a player who names a team whose roster
        // does not list him, which walking the rosters cannot show.
        if (!player->teamID.empty()) {
            const Team* team = gm.teamManager->getTeamByID(player->teamID);
            if (!team || std::find(team->roster.begin(), team->roster.end(), uid) == team->roster.end())
                problems.push_back("player " + player->getName() + " is missing from his team's roster");
        }
        if (player->avatar.coach)
            problems.push_back("player " + player->getName() + " has no face");
    }
    return problems;
}

// One pass over the matchups fills three tallies. Double bookings are looked for in every week of
// the season; repeated pairings, conference mates and game counts only in the regular-season
// weeks, so a later rematch in a title game or bowl is no problem. One game can add several lines.
std::vector<std::string> checkSchedule(GameManager& gm, int season)
{
    std::vector<std::string> problems;
    // Falls back to the uid, so a game that names an unknown team can still be reported.
    const auto abbreviation = [&](const std::string& uid) {
        const Team* team = gm.teamManager->getTeamByID(uid);
        return team ? team->abbreviation : uid;
    };
    std::set<std::pair<std::string, int>> busy;              // (team, week)
    std::set<std::pair<std::string, std::string>> pairings;  // regular-season pairs, ordered
    tsl::ordered_map<std::string, int> games;                       // regular-season games per team
    for (const auto& [uid, game] : gm.matchupManager->matchups) {
        if (game->season != season)
            continue;
        // insert() gives false in `second` when the team already has a game that week. Three games
        // in week 4 therefore give two lines, one for each game after the first.
        for (const std::string& team : {game->awayTeam, game->homeTeam})
            if (!busy.insert({team, game->week}).second)
                problems.push_back(abbreviation(team) + " plays twice in week " + formatInt(game->week));
        if (game->week < 1 || game->week > MatchupManager::REGULAR_SEASON_WEEKS)
            continue;
        // Ordering the two uids makes A at B and B at A the same key, (A, B), so a second meeting
        // is caught even with home and away swapped. minmax returns references to the game's own
        // strings, which outlive their use here; the set stores copies.
        const auto pair = std::minmax(game->awayTeam, game->homeTeam);
        if (!pairings.insert({pair.first, pair.second}).second)
            problems.push_back(abbreviation(game->awayTeam) + " and " + abbreviation(game->homeTeam) +
                               " meet twice");
        ++games[game->awayTeam];
        ++games[game->homeTeam];
        if (game->type == Matchup::MatchupType::OutOfConference) {
            const Team* away = gm.teamManager->getTeamByID(game->awayTeam);
            const Team* home = gm.teamManager->getTeamByID(game->homeTeam);
            const Conference* conference = away ? gm.conferenceManager->getConference(away->conference) : nullptr;
            // Two teams of one conference may meet out of conference only when that conference
            // plays no conference games of its own (conferenceGames of 0).
            if (away && home && away->conference == home->conference && conference && conference->conferenceGames > 0)
                problems.push_back(away->abbreviation + " and " + home->abbreviation +
                                   " are conference mates meeting out of conference");
        }
    }
    // Done after the pass, so a team over the limit gets one line with its full total rather than
    // one for each extra game.
    for (const auto& [team, count] : games)
        if (count > MatchupManager::SEASON_GAMES)
            problems.push_back(abbreviation(team) + " has " + formatInt(count) + " regular-season games");
    return problems;
}

// Usable at any week, since the calendar decides which games must have a result and bowls without
// a game are accepted.
std::vector<std::string> checkSeason(GameManager& gm)
{
    std::vector<std::string> problems;
    const int season = gm.gameInfo->season;
    // Games of weeks before this one are played: none at week 0, the whole season just
    // ended through the offseason (whose weeks are negative).
    const int week = gm.gameInfo->week;
    // At week 6 a level game of week 5 is reported and one of week 6 is not. In the offseason the
    // bound of 18 lies beyond the final's week 16, so every game of the season is covered.
    const int playedBefore = week >= 0 ? week : 18;
    std::set<std::pair<std::string, int>> busy;
    for (const auto& [uid, game] : gm.matchupManager->matchups) {
        if (game->season != season)
            continue;
        for (const std::string& team : {game->awayTeam, game->homeTeam}) {
            if (!gm.teamManager->getTeamByID(team))
                problems.push_back("game " + uid + " names a missing team " + team);
            if (!busy.insert({team, game->week}).second)
                problems.push_back(team + " plays twice in week " + formatInt(game->week));
        }
        // A finished game is never level, so equal scores mean it was not played.
        if (game->week < playedBefore && game->awayScore == game->homeScore)
            problems.push_back("game " + uid + " of week " + formatInt(game->week) + " was not played");
    }
    for (const auto& [uid, bowl] : gm.bowlManager->bowls) {
        // No game has been assigned to this bowl yet, which is normal before the bowls are set.
        if (bowl->matchupID.empty())
            continue;
        const Matchup* game = gm.matchupManager->getMatchup(bowl->matchupID);
        if (!game) {
            problems.push_back(bowl->name + " names a missing game");
            continue;
        }
        // Rank 0 marks the final, and type and week both follow from it: rank 0 needs a
        // NationalChampionship game in week 16, while rank 3, say, needs a Bowl game in week 15.
        const bool final = bowl->rank == 0;
        const auto type = final ? Matchup::MatchupType::NationalChampionship : Matchup::MatchupType::Bowl;
        if (game->type != type || game->week != (final ? 16 : 15) || game->season != season)
            problems.push_back(bowl->name + " names a game of the wrong kind");
    }
    return problems;
}

// A wrong week is reported but does not end the check, so the other problems are listed too. The
// loop over the games only tallies title games, bowls and finals; they are judged afterwards, when
// the counts are complete.
std::vector<std::string> checkSeasonComplete(GameManager& gm)
{
    std::vector<std::string> problems;
    const int season = gm.gameInfo->season;
    if (gm.gameInfo->week != 17)
        problems.push_back("the calendar stands at week " + formatInt(gm.gameInfo->week) + ", not 17");
    tsl::ordered_map<std::string, int> titleGames; // conference -> title games
    int bowlGames = 0;
    std::vector<const Matchup*> finals;
    for (const auto& [uid, game] : gm.matchupManager->matchups) {
        if (game->season != season)
            continue;
        if (game->awayScore == game->homeScore)
            problems.push_back("game " + uid + " of week " + formatInt(game->week) + " was not played");
        const Team* away = gm.teamManager->getTeamByID(game->awayTeam);
        const Team* home = gm.teamManager->getTeamByID(game->homeTeam);
        switch (game->type) {
        case Matchup::MatchupType::ConferenceChampionship:
            // A title game that fails here is not tallied, so a conference that should have one is
            // also reported below as having played 0.
            if (!away || !home || away->conference != home->conference || game->week != 14)
                problems.push_back("title game " + uid + " is not a week-14 game of one conference");
            else
                ++titleGames[away->conference];
            break;
        case Matchup::MatchupType::Bowl:
            // The comparison adds 1 or 0, so a bowl played in another week is left out and shows
            // up as a shortfall in the comparison with the bowl list.
            bowlGames += game->week == 15;
            break;
        case Matchup::MatchupType::NationalChampionship:
            finals.push_back(game.get());
            break;
        default:
            break;
        }
    }
    for (const auto& [abbreviation, conference] : gm.conferenceManager->conferences) {
        // Every conference is looked up, not just those with a tally: a title game that was never
        // played counts as 0, and one played by a conference without a championship game counts as
        // 1, and both are reported.
        const int count = titleGames.contains(abbreviation) ? titleGames.at(abbreviation) : 0;
        if (count != (conference->championshipGame ? 1 : 0))
            problems.push_back(abbreviation + " played " + formatInt(count) + " title games");
    }
    const int bowls = static_cast<int>(gm.bowlManager->bowls.size());
    // The final is itself one of the bowls, but its game has the NationalChampionship type and is
    // not in bowlGames. With 35 bowls, 34 games are expected.
    if (bowlGames != bowls - 1)
        problems.push_back(formatInt(bowlGames) + " bowl games in week 15 for " + formatInt(bowls) + " bowls");
    for (const auto& [uid, bowl] : gm.bowlManager->bowls) {
        const Matchup* game = gm.matchupManager->getMatchup(bowl->matchupID);
        if ((bowl->rank == 1 || bowl->rank == 2) && (!game || game->week != 15))
            problems.push_back(bowl->name + " (a semifinal) was not played in week 15");
    }
    // The size is tested first, so front() is reached only when there is exactly one final. A
    // single final outside week 16 is reported here as well, with a count of 1.
    if (finals.size() != 1 || finals.front()->week != 16) {
        problems.push_back(formatInt(static_cast<std::int64_t>(finals.size())) + " national championships");
    } else {
        const Matchup& final = *finals.front();
        // Level scores would pick the home team, but such a game has already been reported as not
        // played.
        const Team* champion = gm.teamManager->getTeamByID(final.awayScore > final.homeScore ? final.awayTeam
                                                                                               : final.homeTeam);
        if (!champion || champion->nationalRank != 1)
            problems.push_back("the national champion is not ranked first");
    }
    return problems;
}

} // namespace gd
