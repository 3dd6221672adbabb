/*
 * Files teams into their conferences and orders each division's standings. fillInTeams rebuilds
 * the member lists from the team registry and checks their shape; ranking reads those lists, so it
 * has to come later. For each division, rankTeams gathers every team's figures into a Standing,
 * sorts by a single composite key and hands the ordered teams to assignRanks. Conference and
 * overall figures come from records stored on the team, while division figures are counted from
 * its matchups.
 */
#include "core/GameInfo.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <algorithm>
#include <tuple>

namespace gd {

namespace {

// No games gives 0 instead of a division by zero.
float share(int wins, int games)
{
    return games > 0 ? static_cast<float>(wins) / static_cast<float>(games) : 0.0f;
}

// One team's numbers for the standings comparison, computed once per ranking so the sort
// compares fixed values.
struct Standing {
    // Borrowed from the team manager; the ranking writes its result back through it.
    Team* team = nullptr;
    bool noConferenceGame = true;
    float conferenceShare = 0.0f;
    int conferenceWins = 0;
    float divisionShare = 0.0f;
    int divisionWins = 0;
    int divisionLosses = 0;
    float overallShare = 0.0f;
    int overallWins = 0;
    int overallLosses = 0;
    int nationalRank = 0;

    // Ascending order of this key is the standings order (better first). With no conference
    // game the share is 0 for both teams, so step two only ever separates teams with games.
    auto key() const
    {
        // Negated fields are those where more is better. Records of 6-2 and 3-1 both have a share
        // of 0.75, so the next field decides: -6 sorts before -3 and the 6-2 team leads.
        return std::make_tuple(noConferenceGame, -conferenceShare, -conferenceWins, -divisionShare,
                               -divisionWins, divisionLosses, -overallShare, -overallWins,
                               overallLosses, nationalRank);
    }
};

// A team's played division games of this season and how many it won.
struct DivisionGames {
    int games = 0;
    int wins = 0;
};

// Walks the team's whole matchup list, keeping games of the current season that are of type
// Division and have a score.
DivisionGames divisionGames(GameManager& gm, const Team& team)
{
    DivisionGames record;
    if (!gm.matchupManager) {
        return record;
    }
    // Without game info the season is taken as 0, so only games stored under season 0 would count.
    const int season = gm.gameInfo ? gm.gameInfo->season : 0;
    for (const std::string& id : team.matchups) {
        const Matchup* game = gm.matchupManager->getMatchup(id);
        // A game counts as played once either side has points, so a 0-0 game is treated as not
        // played.
        if (!game || game->season != season || game->type != Matchup::MatchupType::Division ||
            (game->awayScore <= 0 && game->homeScore <= 0)) {
            continue;
        }
        ++record.games;
        const bool away = game->awayTeam == team.uid;
        // A 21-21 game raises games but not wins, which is how callers that subtract wins from
        // games arrive at a loss.
        if ((away && game->awayScore > game->homeScore) || (!away && game->homeScore > game->awayScore)) {
            ++record.wins;
        }
    }
    return record;
}

} // namespace

// The membership test keeps a repeated call from listing a team twice and inflating
// conferenceSize.
void Conference::addTeam(const Team& team)
{
    if (teams.find(team.uid) != teams.end()) {
        return;
    }
    std::vector<std::string>& members = divisionTeams[team.division];
    members.push_back(team.uid);
    teams.insert({team.uid, team.division});
    // Overwritten on each call: teams joining divisions 0, 0, 1 leave it at 1, 2, then 1. It
    // stands for every division only when they are equal, which scheduleShapeError verifies.
    divisionSize = static_cast<int>(members.size());
    ++conferenceSize;
}

// The lists and both sizes are reset together because addTeam adds to conferenceSize and would
// otherwise count on from the old total.
void Conference::clearTeams()
{
    divisionTeams.clear();
    teams.clear();
    divisionSize = 0;
    conferenceSize = 0;
}

// Each division is ranked separately, so every division has its own team with rank 1.
void Conference::rankTeams(GameManager& gm)
{
    if (!gm.teamManager) {
        return;
    }
    for (const auto& [division, uids] : divisionTeams) {
        std::vector<Standing> standings;
        for (Team* team : gm.teamManager->getTeams(uids)) {
            Standing s;
            s.team = team;
            // This local hides the member of the same name: it is the number of games the team has
            // played, not the number scheduled per season.
            const int conferenceGames = team->conferenceRecord.wins + team->conferenceRecord.losses;
            s.noConferenceGame = conferenceGames == 0;
            s.conferenceShare = share(team->conferenceRecord.wins, conferenceGames);
            s.conferenceWins = team->conferenceRecord.wins;
            // The three figures getDivisionRecord gives, from one walk of the schedule.
            const DivisionGames division = divisionGames(gm, *team);
            s.divisionShare = share(division.wins, division.games);
            s.divisionWins = division.wins;
            s.divisionLosses = division.games - division.wins;
            s.overallShare = getOverallRecord(gm, *team, 0);
            s.overallWins = team->seasonRecord.wins;
            s.overallLosses = team->seasonRecord.losses;
            s.nationalRank = team->nationalRank;
            standings.push_back(s);
        }
        // Teams equal in every key field would come out in no fixed order, since std::sort is not
        // stable; nationalRank is the last field that can separate them.
        std::sort(standings.begin(), standings.end(),
                  [](const Standing& a, const Standing& b) { return a.key() < b.key(); });
        std::vector<Team*> ordered;
        ordered.reserve(standings.size());
        for (const Standing& s : standings) {
            ordered.push_back(s.team);
        }
        assignRanks(ordered, false);
    }
}

void Conference::assignRanks(const std::vector<Team*>& teams, bool /*tieBreakerUsed*/)
{
    // The parameter hides the member map teams, so the ranks follow the order of the list passed
    // in.
    for (std::size_t k = 0; k < teams.size(); ++k) {
        teams[k]->setConfRank(static_cast<int>(k) + 1);
    }
}

// Recounts the games on every call, which is why rankTeams calls divisionGames once per team
// instead of this three times.
float Conference::getDivisionRecord(GameManager& gm, const Team& team, int type) const
{
    const DivisionGames record = divisionGames(gm, team);
    // As in the season record, a tie counts as a loss.
    const int losses = record.games - record.wins;
    if (type == 1) {
        return static_cast<float>(record.wins);
    }
    if (type == 2) {
        return static_cast<float>(losses);
    }
    return share(record.wins, record.games);
}

float Conference::getOverallRecord(GameManager& /*gm*/, const Team& team, int type) const
{
    if (type == 2) {
        return static_cast<float>(team.seasonRecord.losses);
    }
    if (type == 1) {
        return static_cast<float>(team.seasonRecord.wins);
    }
    return share(team.seasonRecord.wins, team.seasonRecord.wins + team.seasonRecord.losses);
}

// Works in two passes, so every member list is complete before any is checked.
bool ConferenceManager::fillInTeams()
{
    const TeamManager* teamRegistry = gameManager ? gameManager->teamManager : nullptr;
    for (auto it = conferences.begin(); it != conferences.end(); ++it) {
        Conference& conference = *it.value();
        conference.clearTeams();
        // Without a team registry the conferences end up empty. Empty ones pass the shape check,
        // so the function then returns true.
        if (!teamRegistry) {
            continue;
        }
        for (const auto& [uid, team] : teamRegistry->allTeams) {
            // Teams are matched by abbreviation, and a team whose conference is not registered
            // joins none. Registry order becomes the join order.
            if (team->conference == conference.abbreviation) {
                conference.addTeam(*team);
            }
        }
    }
    bool fits = true;
    for (const auto& [abbreviation, conference] : conferences) {
        const std::string error = conference->scheduleShapeError();
        if (!error.empty()) {
            pf::log("ConferenceManager: conference " + abbreviation + " (" + conference->name +
                    ") cannot be scheduled: " + error);
            // The loop carries on after a failure so that one run logs every conference that does
            // not fit.
            fits = false;
        }
    }
    return fits;
}

void ConferenceManager::rankConferences()
{
    if (!gameManager) {
        return;
    }
    for (auto it = conferences.begin(); it != conferences.end(); ++it) {
        Conference& conference = *it.value();
        // Teams of the skipped conferences keep whatever confRank they already had.
        if (conference.conferenceGames != 0 && !conference.fcs) {
            conference.rankTeams(*gameManager);
        }
    }
}

} // namespace gd
