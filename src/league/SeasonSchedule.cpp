/*
 * Fills a season with games and answers questions about them. Conference games come first, through
 * the conference manager; out-of-conference games then fill the open weeks, and missingGames tells
 * whether the result is complete. The filling works on OpenDates, an index built from the existing
 * games, which must be told of each game createMatchup makes. The uid-based methods apply the same
 * rules by walking the teams' game lists, so a rule changed in one form must change in the other.
 * Random draws happen in a set order, and an added or moved draw alters everything scheduled after
 * it.
 */
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace gd {

namespace {

using Type = Matchup::MatchupType;

// Each out-of-conference pick looks at no more than this many possible opponents.
constexpr int kMaxCandidates = 10;
// A prestige gap of at least this much gives the stronger program the home game.
constexpr int kHostPrestigeGap = 20;
// The parity of the pass decides who may meet: passes 0, 2, ... 12 (seven of them) keep
// lower-division teams out, the six odd ones also allow a lower-division team against another.
constexpr int kFillingPasses = 13;
constexpr int kTop25 = 25;

// Gives each element one random key and sorts by the keys, so a list of n elements takes exactly n
// draws, in list order, and an empty list takes none.
template <class T>
void keyedShuffle(std::vector<T>& list)
{
    // The elements are moved in here, which leaves the list holding moved-from values until the
    // last loop writes them back.
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(list.size());
    for (T& item : list) {
        keyed.emplace_back(Rand::randF(0.0f, 1.0f), std::move(item));
    }
    // Stable, so equal keys keep their list order and the result depends on the draws alone, not
    // on how the library sorts.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < list.size(); ++k) {
        list[k] = std::move(keyed[k].second);
    }
}

bool isRanked(int nationalRank)
{
    // 0 is a team not ranked yet.
    return nationalRank >= 1 && nationalRank <= kTop25;
}

// Judged by the score alone: one point on either side is enough, and 0-0 reads as not played.
// getMatchupsByWeek uses this to choose between the ranks stored in the game and the teams'
// current ones.
bool played(const Matchup& game)
{
    return game.awayScore > 0 || game.homeScore > 0;
}

// The texts are padded to the same 12 characters, so the team names in getFullSchedule line up.
const char* label(Type type)
{
    switch (type) {
    case Type::Division:
        return "Division:   ";
    case Type::Conference:
        return "Conference: ";
    default:
        return "OOC:        ";
    }
}

// Whether the first of two teams about to meet out of conference hosts: the program at
// least 20 prestige points stronger does; else the one with the smaller share of home
// games; else (equal shares, or a side without a game yet, whose NaN share compares false
// both ways) a coin.
template <class Share>
bool firstHosts(float firstPrestige, float secondPrestige, Share shares)
{
    // The cast drops the fraction toward zero, so a lead of 19.9 becomes 19 and stays below the
    // limit, and -19.9 becomes -19 in the same way.
    const int gap = static_cast<int>(firstPrestige - secondPrestige);
    if (gap >= kHostPrestigeGap) {
        return true;
    }
    if (gap <= -kHostPrestigeGap) {
        return false;
    }
    // The shares arrive as a callable so that they are worked out only when prestige has not
    // settled the matter; with findMatchup's callable that saves two walks over game lists.
    const auto [ourShare, theirShare] = shares();
    if (ourShare < theirShare) {
        return true;
    }
    if (theirShare < ourShare) {
        return false;
    }
    // A number is drawn on this path only, so whether a pairing reaches the coin also affects the
    // draws of later pairings.
    return Rand::randInt(0, 2) == 1;
}

// The out-of-conference filling asks thousands of times who is free in a week, who may meet
// whom and who has hosted how often, always about the same few hundred games. This keeps
// those answers per team, by its index in the registry, and moves them with every game the
// filling creates, so each question is a look at a few numbers instead of a walk of the
// team's games by uid. The answers are exactly those of isFree, potentialMatchup and
// getHomeGamePercent: built from the same games of the season, walked the same way. It
// lives for one filling only, in which no team and no game is removed.
class OpenDates {
public:
    // Works in two rounds: the first gives each team its Side in registry order, the second walks
    // each team's own game list to count games, home games, weeks and opponents met.
    OpenDates(const MatchupManager& schedule, const TeamManager& teams, const ConferenceManager* conferences,
              int season)
        : teams_(teams), count_(teams.allTeams.size()), met_(count_ * count_, 0)
    {
        std::vector<std::string> conferenceNames;
        sides_.reserve(count_);
        for (const auto& [uid, team] : teams.allTeams) {
            Side side;
            // Points at the registry's own key instead of copying it, so the registry must stay
            // unchanged while this object lives.
            side.uid = &uid;
            side.prestige = team->programPrestige;
            const auto name = std::find(conferenceNames.begin(), conferenceNames.end(), team->conference);
            // Conferences are numbered by first appearance: names A, B, A give 0, 1, 0. A new name
            // gets the current list size, which is the place it takes when pushed below. The
            // number must be computed before that push, which may invalidate the iterator.
            side.conference = static_cast<int>(name - conferenceNames.begin());
            if (name == conferenceNames.end()) {
                conferenceNames.push_back(team->conference);
            }
            const Conference* conference = conferences ? conferences->getConference(team->conference) : nullptr;
            // A team whose conference is not found keeps both flags false: it may meet teams with
            // the same conference name and does not count as lower-division.
            side.playsOwnConference = conference && conference->conferenceGames > 0;
            side.lower = conference && conference->fcs;
            sides_.push_back(side);
        }
        for (std::size_t i = 0; i < count_; ++i) {
            // Position i in the container is the same team as step i of the loop above, which is
            // what ties sides_[i] to the registry index.
            const Team& team = *teams.allTeams.values_container()[i].second;
            Side& side = sides_[i];
            for (const std::string& id : team.matchups) {
                const Matchup* game = schedule.getMatchup(id);
                if (!game || game->season != season) {
                    continue;
                }
                ++side.games;
                side.home += game->homeTeam == *side.uid ? 1 : 0;
                side.weeks |= weekBit(game->week);
                // Both sides are marked without asking which one is this team. The mark of a team
                // against itself changes nothing, because mayMeet refuses equal indices before it
                // reads the table.
                markMet(i, indexOf(game->awayTeam));
                markMet(i, indexOf(game->homeTeam));
            }
        }
    }

    std::size_t size() const { return count_; }
    const std::string& uid(std::size_t team) const { return *sides_[team].uid; }
    float prestige(std::size_t team) const { return sides_[team].prestige; }

    // isFree: fewer than 12 games and none in that week.
    bool isFree(std::size_t team, int week) const
    {
        const Side& side = sides_[team];
        return (side.weeks & weekBit(week)) == 0 && side.games < MatchupManager::SEASON_GAMES;
    }

    // potentialMatchup.
    bool mayMeet(std::size_t a, std::size_t b, bool fcs) const
    {
        if (a == b) {
            return false;
        }
        const Side& sideA = sides_[a];
        const Side& sideB = sides_[b];
        // Checking the flag of one side is enough: equal numbers mean the same conference name,
        // hence the same flag. Where a conference plays no games of its own, its members may meet
        // here.
        if (sideA.playsOwnConference && sideA.conference == sideB.conference) {
            return false;
        }
        // Two lower-division teams are refused in any pass, a mixed pair passes only with fcs set,
        // and a pair without a lower-division team is unaffected by fcs.
        if ((sideA.lower && sideB.lower) || ((sideA.lower || sideB.lower) && !fcs)) {
            return false;
        }
        return met_[a * count_ + b] == 0;
    }

    // getHomeGamePercent.
    float homeShare(std::size_t team) const
    {
        const Side& side = sides_[team];
        if (side.games == 0) {
            // NaN stands for "no games yet"; a 0 would claim that the team has played only away
            // and would win it the home game in firstHosts.
            return std::numeric_limits<float>::quiet_NaN();
        }
        return static_cast<float>(side.home) / static_cast<float>(side.games);
    }

    // A game just created: both teams' lists gained it, the away team's first.
    void add(std::size_t away, std::size_t home, int week)
    {
        // Must run once for each created game, or later questions would still see both teams as
        // free that week and as strangers to each other.
        for (const std::size_t team : {away, home}) {
            Side& side = sides_[team];
            ++side.games;
            side.weeks |= weekBit(week);
            markMet(team, away);
            markMet(team, home);
        }
        ++sides_[home].home;
    }

private:
    struct Side {
        const std::string* uid = nullptr;
        float prestige = 0.0f;
        int conference = 0; // equal for equal conference names
        bool playsOwnConference = false;
        bool lower = false;
        int games = 0;
        int home = 0;
        std::uint32_t weeks = 0; // bit w: a game in week w (only 1..13 are ever asked)
    };

    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such a week
    // yields no bit: its game still counts toward the team's total but blocks no week.
    static std::uint32_t weekBit(int week) { return week >= 0 && week < 32 ? std::uint32_t{1} << week : 0; }

    // The registry index of a uid, or count_ for a team that is not registered.
    std::size_t indexOf(const std::string& uid) const
    {
        const auto found = teams_.allTeams.find(uid);
        return found == teams_.allTeams.end() ? count_ : static_cast<std::size_t>(found - teams_.allTeams.begin());
    }

    // Writes only the row of `team`; a pairing known from both sides needs a second call with the
    // roles swapped. An unregistered opponent arrives as count_ and is dropped, since it would
    // fall outside the row.
    void markMet(std::size_t team, std::size_t other)
    {
        if (other < count_) {
            met_[team * count_ + other] = 1;
        }
    }

    const TeamManager& teams_;
    // Has to stay declared before met_: members are initialized in declaration order, and the
    // table's size is computed from this count.
    std::size_t count_;
    std::vector<Side> sides_;
    // One byte for each ordered pair, so memory grows with the square of the league: 130 teams
    // take 130 * 130 = 16,900 bytes.
    std::vector<std::uint8_t> met_; // [a * count + b]: a has a game of the season with b
};

} // namespace

void MatchupManager::shuffleList(std::vector<std::string>& list)
{
    keyedShuffle(list);
}

void MatchupManager::shuffleList(std::vector<int>& list)
{
    keyedShuffle(list);
}

// True when no team outside the lower division is off the full number of games. Lower-division
// teams are not counted, so they may still be short. Without a team registry there is nothing to
// count, and the result is true as well.
bool MatchupManager::schedule(int season)
{
    // Conference games have to exist before the filling starts, because OpenDates reads the taken
    // weeks and game counts once, when it is built.
    if (gameManager && gameManager->conferenceManager) {
        gameManager->conferenceManager->schedule(season);
    }
    scheduleOutOfConference(season);
    return missingGames(season, false) <= 0;
}

void MatchupManager::scheduleOutOfConference(int season)
{
    std::vector<int> weeks;
    for (int w = 1; w <= REGULAR_SEASON_WEEKS; ++w) {
        weeks.push_back(w);
    }
    // Shuffled once, and all passes then use this same week order. The draws are taken even when
    // the missing registry ends the method just below.
    shuffleList(weeks);
    if (!gameManager || !gameManager->teamManager) {
        return; // no team is free
    }
    // The steps of getFreeTeams, sortTeams and findMatchup on team indices: the same teams in
    // the same order, the same draws in the same order.
    OpenDates dates(*this, *gameManager->teamManager, gameManager->conferenceManager, season);
    std::vector<std::size_t> free;
    std::vector<std::size_t> snapshot;
    std::vector<char> taken(dates.size());
    std::vector<std::pair<float, std::size_t>> keyed;
    std::vector<std::size_t> picks;
    for (int pass = 0; pass < kFillingPasses; ++pass) {
        const bool lowerDivision = pass % 2 == 1;
        for (const int week : weeks) {
            // Collected anew for each week, since games made in earlier weeks may have brought a
            // team to its limit.
            free.clear();
            for (std::size_t team = 0; team < dates.size(); ++team) {
                if (dates.isFree(team, week)) {
                    free.push_back(team);
                }
            }
            // The loop needs its own copy because free shrinks while teams are paired. Teams
            // picked as opponents remain in the copy, and taken is what skips them.
            snapshot = free;
            std::fill(taken.begin(), taken.end(), 0);
            for (const std::size_t team : snapshot) {
                if (taken[team] != 0) {
                    continue;
                }
                // sortTeams: by prestige (std::sort, ties as it leaves them: it sees the same
                // keys in the same order), else keyed by one draw per team in list order.
                keyed.clear();
                // Weeks 3, 6, 9 and 12 go by ascending prestige, so the candidates there are the
                // weakest teams the rules allow; in other weeks they are a random selection.
                const bool byPrestige = week % 3 == 0;
                // The team itself is still in free and gets a key too, which costs one draw in a
                // random week; mayMeet rejects it afterwards. Leaving it out here would shift all
                // later draws.
                for (const std::size_t other : free) {
                    keyed.emplace_back(byPrestige ? dates.prestige(other) : Rand::randF(0.0f, 1.0f), other);
                }
                const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
                if (byPrestige) {
                    std::sort(keyed.begin(), keyed.end(), byKey);
                } else {
                    std::stable_sort(keyed.begin(), keyed.end(), byKey);
                }
                // findMatchup.
                picks.clear();
                // Collects the first ten permitted opponents in key order, so the sort above
                // decides who can be drawn at all once more than ten qualify.
                for (const auto& [key, other] : keyed) {
                    if (dates.mayMeet(team, other, lowerDivision)) {
                        picks.push_back(other);
                        if (static_cast<int>(picks.size()) == kMaxCandidates) {
                            break;
                        }
                    }
                }
                // A team without a permitted opponent stays in free and can still be picked by a
                // team later in the snapshot.
                if (picks.empty()) {
                    continue;
                }
                // The upper bound of randInt is exclusive: with 10 picks the index runs from 0 to
                // 9, each pick a valid one.
                const std::size_t opponent =
                    picks[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(picks.size())))];
                const bool weHost = firstHosts(dates.prestige(team), dates.prestige(opponent), [&] {
                    return std::pair{dates.homeShare(team), dates.homeShare(opponent)};
                });
                const std::size_t away = weHost ? opponent : team;
                const std::size_t home = weHost ? team : opponent;
                // The game is stored first and then entered in dates; the two calls belong
                // together, with the away team first in both.
                createMatchup(dates.uid(away), dates.uid(home), Type::OutOfConference, week, season);
                dates.add(away, home, week);

                // Both searches succeed: an untaken team has not left free yet, and the opponent
                // was chosen from it. They differ, as mayMeet refuses a team against itself.
                // Erasing keeps the order of the rest, on which the later draws and ties depend.
                free.erase(std::find(free.begin(), free.end(), team));
                free.erase(std::find(free.begin(), free.end(), opponent));
                // Only the opponent needs the mark, because the loop has already reached the team
                // itself.
                taken[opponent] = 1;
            }
        }
    }
}

// Returns the uids in registry order, which is the order sortTeams then deals its random keys in.
std::vector<std::string> MatchupManager::getFreeTeams(int season, int week) const
{
    std::vector<std::string> free;
    if (!gameManager || !gameManager->teamManager) {
        return free;
    }
    for (const auto& [uid, team] : gameManager->teamManager->allTeams) {
        if (isFree(uid, season, week)) {
            free.push_back(uid);
        }
    }
    return free;
}

// Walks the team's game list, ignoring ids without a game and other seasons. A game in the asked
// week ends the walk at once; otherwise the season's total decides, so 11 games leave room and 12
// do not. An unknown team is not free.
bool MatchupManager::isFree(const std::string& teamID, int season, int week) const
{
    const Team* team = gameManager && gameManager->teamManager
                           ? gameManager->teamManager->getTeamByID(teamID)
                           : nullptr;
    if (!team) {
        return false;
    }
    int games = 0;
    for (const std::string& id : team->matchups) {
        const Matchup* game = getMatchup(id);
        if (!game || game->season != season) {
            continue;
        }
        if (game->week == week) {
            return false;
        }
        ++games;
    }
    return games < SEASON_GAMES;
}

// With prestige set, the weakest team comes first; without it the order is random, at one draw per
// team. The input list is left as it was.
std::vector<std::string> MatchupManager::sortTeams(const std::vector<std::string>& teams,
                                                   bool prestige) const
{
    std::vector<std::string> sorted = teams;
    if (!prestige) {
        shuffleList(sorted);
        return sorted;
    }
    const TeamManager* registry = gameManager ? gameManager->teamManager : nullptr;
    if (!registry) {
        return sorted;
    }
    std::vector<std::pair<float, std::string>> keyed;
    keyed.reserve(sorted.size());
    for (std::string& uid : sorted) {
        const Team* team = registry->getTeamByID(uid);
        // A uid without a team sorts as prestige 0. The lookup has to precede this line, since the
        // string is moved out of sorted here and put back in its new place below.
        keyed.emplace_back(team ? team->programPrestige : 0.0f, std::move(uid));
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        sorted[k] = std::move(keyed[k].second);
    }
    return sorted;
}

// Picks an opponent, creates the game and returns the opponent's uid. The first ten permitted
// teams in the order of freeTeams are the candidates, so the caller steers the choice by sorting
// that list beforehand. It does not test the week itself and relies on the caller to pass free
// teams.
std::string MatchupManager::findMatchup(const std::string& team,
                                        const std::vector<std::string>& freeTeams, int season,
                                        int week, bool fcs)
{
    std::vector<std::string> candidates;
    for (const std::string& other : freeTeams) {
        if (potentialMatchup(team, other, season, week, fcs)) {
            candidates.push_back(other);
            if (static_cast<int>(candidates.size()) == kMaxCandidates) {
                break;
            }
        }
    }
    // Leaves before the draw, so a failed search creates no game and uses no random number.
    if (candidates.empty()) {
        return "";
    }
    const std::string opponent =
        candidates[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(candidates.size())))];
    // Neither the managers nor the two teams need a null test here: potentialMatchup accepts a
    // pair only after finding them all.
    const Team* us = gameManager->teamManager->getTeamByID(team);
    const Team* them = gameManager->teamManager->getTeamByID(opponent);
    const bool weHost = firstHosts(us->programPrestige, them->programPrestige, [&] {
        return std::pair{getHomeGamePercent(team, season), getHomeGamePercent(opponent, season)};
    });
    if (weHost) {
        createMatchup(opponent, team, Type::OutOfConference, week, season);
    } else {
        createMatchup(team, opponent, Type::OutOfConference, week, season);
    }
    return opponent;
}

// Decides whether two teams may meet at all in the season. Being free in the week is a separate
// question, answered by isFree.
bool MatchupManager::potentialMatchup(const std::string& teamA, const std::string& teamB,
                                      int season, int /*week*/, bool fcs) const
{
    if (teamA == teamB || !gameManager || !gameManager->teamManager) {
        return false;
    }
    const Team* a = gameManager->teamManager->getTeamByID(teamA);
    const Team* b = gameManager->teamManager->getTeamByID(teamB);
    if (!a || !b) {
        return false;
    }
    const ConferenceManager* conferences = gameManager->conferenceManager;
    const Conference* conferenceA = conferences ? conferences->getConference(a->conference) : nullptr;
    const Conference* conferenceB = conferences ? conferences->getConference(b->conference) : nullptr;
    // A conference with conferenceGames at 0 does not stop its members from meeting, so
    // independents can be paired with one another.
    if (conferenceA && conferenceA->conferenceGames > 0 && a->conference == b->conference) {
        return false;
    }
    const bool lowerA = conferenceA && conferenceA->fcs;
    const bool lowerB = conferenceB && conferenceB->fcs;
    if ((lowerA && lowerB) || ((lowerA || lowerB) && !fcs)) {
        return false;
    }
    // Walking one side's list is enough because a game is entered in the lists of both teams. The
    // opponent may be on either side of it, hence the two comparisons.
    for (const std::string& id : a->matchups) {
        const Matchup* game = getMatchup(id);
        if (game && game->season == season && (game->awayTeam == teamB || game->homeTeam == teamB)) {
            return false;
        }
    }
    return true;
}

// The result is a fraction from 0 to 1: 3 home games out of 4 give 0.75. Without games, or for an
// unknown team, it is NaN, which compares false with everything, so callers cannot test for it
// with ==.
float MatchupManager::getHomeGamePercent(const std::string& teamID, int season) const
{
    const Team* team = gameManager && gameManager->teamManager
                           ? gameManager->teamManager->getTeamByID(teamID)
                           : nullptr;
    int games = 0;
    int home = 0;
    if (team) {
        for (const std::string& id : team->matchups) {
            const Matchup* game = getMatchup(id);
            if (game && game->season == season) {
                ++games;
                home += game->homeTeam == teamID ? 1 : 0;
            }
        }
    }
    if (games == 0) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(home) / static_cast<float>(games);
}

int MatchupManager::getScheduleSize(const std::string& teamID, int season) const
{
    const Team* team = gameManager && gameManager->teamManager
                           ? gameManager->teamManager->getTeamByID(teamID)
                           : nullptr;
    int games = 0;
    if (team) {
        for (const std::string& id : team->matchups) {
            const Matchup* game = getMatchup(id);
            games += game && game->season == season ? 1 : 0;
        }
    }
    return games;
}

// Sums each team's distance from a full schedule. Too many games count like too few, so teams with
// 11 and 13 games add 1 each instead of cancelling out. One absent game between two teams counts
// twice, once for either side.
int MatchupManager::missingGames(int season, bool output) const
{
    if (!gameManager || !gameManager->teamManager) {
        return 0;
    }
    const ConferenceManager* conferences = gameManager->conferenceManager;
    int missing = 0;
    for (const auto& [uid, team] : gameManager->teamManager->allTeams) {
        const Conference* conference = conferences ? conferences->getConference(team->conference) : nullptr;
        // Skipped because lower-division teams are used to fill gaps and are not required to reach
        // the full number of games.
        if (conference && conference->fcs) {
            continue;
        }
        const int games = getScheduleSize(uid, season);
        if (games == SEASON_GAMES) {
            continue;
        }
        missing += std::abs(games - SEASON_GAMES);
        if (output) {
            pf::log(team->getFullName() + ": " + formatInt(games));
        }
    }
    return missing;
}

std::string MatchupManager::getFullSchedule(int season) const
{
    std::vector<const Matchup*> games;
    for (const auto& entry : matchups) {
        if (entry.second->season == season) {
            games.push_back(entry.second.get());
        }
    }
    // Stable, so games of the same week stay in the order of matchups.
    std::stable_sort(games.begin(), games.end(),
                     [](const Matchup* a, const Matchup* b) { return a->week < b->week; });
    const TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    const auto fullName = [teams](const std::string& uid) {
        const Team* team = teams ? teams->getTeamByID(uid) : nullptr;
        return team ? team->getFullName() : uid;
    };
    std::string text;
    // Needed because week starts at 0: without the flag, games of a week 0 would get no heading.
    bool first = true;
    int week = 0;
    for (const Matchup* game : games) {
        if (first || game->week != week) {
            first = false;
            week = game->week;
            text += "Week: " + formatInt(week) + "\n";
        }
        text += label(game->type) + fullName(game->awayTeam) + " @ " + fullName(game->homeTeam) + "\n";
    }
    return text;
}

// Relies on confRank being up to date when called, since both the finalists and the host are read
// from it. The games go to CHAMPIONSHIP_WEEK.
void MatchupManager::createConferenceChampionships()
{
    if (!gameManager || !gameManager->conferenceManager || !gameManager->teamManager) {
        return;
    }
    const int season = gameManager->gameInfo ? gameManager->gameInfo->season : 0;
    const TeamManager& teams = *gameManager->teamManager;
    // Takes the list by value, so sorting it leaves the caller's order alone. The lowest confRank
    // number comes first.
    const auto byRank = [&teams](std::vector<Team*> list) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Team* a, const Team* b) { return a->confRank < b->confRank; });
        return list;
    };
    for (const auto& [abbreviation, conference] : gameManager->conferenceManager->conferences) {
        // Independents and lower-division conferences have no standings to pick from.
        if (!conference->championshipGame || conference->conferenceGames == 0 || conference->fcs) {
            continue;
        }
        std::vector<Team*> finalists;
        // A division number the conference does not have yields an empty list, which ends in the
        // "too few teams" message below instead of a failed lookup.
        const auto division = [&](int k) {
            const auto found = conference->divisionTeams.find(k);
            return found == conference->divisionTeams.end() ? std::vector<Team*>{}
                                                            : byRank(teams.getTeams(found->second));
        };
        // Two divisions send their leaders; otherwise the best two of division 0 meet, as it then
        // holds the field to choose from.
        if (conference->divisions == 2) {
            const std::vector<Team*> first = division(0);
            const std::vector<Team*> second = division(1);
            if (!first.empty() && !second.empty()) {
                finalists = {first.front(), second.front()};
            }
        } else {
            const std::vector<Team*> only = division(0);
            if (only.size() >= 2) {
                finalists = {only[0], only[1]};
            }
        }
        if (finalists.size() != 2) {
            pf::log("Conference " + abbreviation + ": no championship game, too few teams");
            continue;
        }
        // The better-ranked team hosts; two division leaders keep their order.
        std::stable_sort(finalists.begin(), finalists.end(),
                         [](const Team* a, const Team* b) { return a->confRank > b->confRank; });
        // The sort above runs from the higher rank number to the lower, and createMatchup takes
        // the away team first. Ranks 1 and 3 become 3, 1, so the team ranked 1 is at home. Two
        // leaders both ranked 1 are not swapped, and the second division's leader hosts.
        createMatchup(finalists[0]->uid, finalists[1]->uid, Type::ConferenceChampionship,
                      CHAMPIONSHIP_WEEK, season);
    }
}

// Selects by "All", by "Top 25" or by a conference name matched on either side, then sorts by the
// lower rank number of each pairing. The pointers are borrowed from matchups, which keeps
// ownership, so they must not outlive the games there.
std::vector<Matchup*> MatchupManager::getMatchupsByWeek(const std::string& conference, int week) const
{
    const int season = gameManager && gameManager->gameInfo ? gameManager->gameInfo->season : 0;
    const TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    std::vector<std::pair<int, Matchup*>> kept;
    for (const auto& entry : matchups) {
        Matchup* game = entry.second.get();
        if (game->season != season || game->week != week) {
            continue;
        }
        const Team* away = teams ? teams->getTeamByID(game->awayTeam) : nullptr;
        const Team* home = teams ? teams->getTeamByID(game->homeTeam) : nullptr;
        // A team that is not in the registry gets rank 0, which isRanked does not accept, so it
        // cannot bring a game into the "Top 25" list.
        const int awayRank = away ? away->nationalRank : 0;
        const int homeRank = home ? home->nationalRank : 0;
        bool keep = conference == "All";
        if (!keep && conference == "Top 25") {
            keep = isRanked(awayRank) || isRanked(homeRank);
        } else if (!keep) {
            keep = (away && away->conference == conference) || (home && home->conference == conference);
        }
        if (!keep) {
            continue;
        }
        // A played game is placed by the ranks stored with it, so later ranking changes do not
        // move it; an unplayed one follows the current ranks. Ranks 4 and 30 place the game at 4.
        const int best = played(*game) ? std::min(game->awayRank, game->homeRank)
                                        : std::min(awayRank, homeRank);
        kept.emplace_back(best, game);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Matchup*> games;
    games.reserve(kept.size());
    for (const auto& [rank, game] : kept) {
        games.push_back(game);
    }
    return games;
}

// Applies no conference filter and no sorting: the games come in the order of matchups.
std::vector<Matchup*> MatchupManager::getMatchupsByWeek(int week) const
{
    const int season = gameManager && gameManager->gameInfo ? gameManager->gameInfo->season : 0;
    std::vector<Matchup*> games;
    for (const auto& entry : matchups) {
        if (entry.second->season == season && entry.second->week == week) {
            games.push_back(entry.second.get());
        }
    }
    return games;
}

// Null covers both an unknown team and a week without a game. The first match in the team's list
// is returned, which is enough as long as a team has one game a week, the rule isFree enforces for
// the filling.
Matchup* MatchupManager::getMatchup(const std::string& teamID, int season, int week) const
{
    const Team* team = gameManager && gameManager->teamManager
                           ? gameManager->teamManager->getTeamByID(teamID)
                           : nullptr;
    if (!team) {
        return nullptr;
    }
    for (const std::string& id : team->matchups) {
        Matchup* game = getMatchup(id);
        if (game && game->season == season && game->week == week) {
            return game;
        }
    }
    return nullptr;
}

} // namespace gd
