/*
 * Builds one season of conference games for each conference and spreads them over the
 * regular-season weeks. A shape check comes first, because the later steps rely on equal division
 * sizes. Round robins then fill the first weeks and count who hosted, cross-division rounds take
 * the weeks after lastWeek and may use those counts to even out hosting, and a final pass permutes
 * the weeks. The steps talk through lastWeek, homeGames and matchups, so their order matters. Most
 * of them also draw from the shared random source, so reordering calls changes the schedule
 * produced.
 */
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace gd {

namespace {

using Type = Matchup::MatchupType;

// Weeks the round robin of a division of `size` teams takes: one bye round is added to an
// odd division, two empty slots to an even one.
int divisionRounds(int size)
{
    // Must agree with the slot count in scheduleDivision, which plays length - 1 rounds: 7 teams
    // use 8 slots and 7 weeks, and 6 teams also use 8 slots and 7 weeks.
    return size % 2 == 1 ? size : size + 1;
}

// Cross-division rounds: enough for conferenceGames in all, at most one per team of division 0.
int crossRounds(int conferenceGames, int divisionSize, int divisionZeroSize)
{
    // The round robin already gives each team divisionSize - 1 games. With 8 conference games and
    // divisions of 7, that leaves 8 - 7 + 1 = 2 rounds; the result is zero or negative when the
    // round robin alone is enough.
    return std::min(conferenceGames - divisionSize + 1, divisionZeroSize);
}

// Returns a copy, so callers can shuffle it without disturbing the join order. A division without
// members gives an empty list.
std::vector<std::string> membersOf(const Conference& conference, int division)
{
    const auto found = conference.divisionTeams.find(division);
    return found == conference.divisionTeams.end() ? std::vector<std::string>{} : found->second;
}

void logSkipped(const Conference& conference, const std::string& step, const std::string& why)
{
    pf::log("Conference " + conference.abbreviation + ": " + step + " skipped, " + why);
}

} // namespace

// The checks run from basic to derived: the later sums use divisionSize for every division, which
// holds only once the equal-size loop has passed.
std::string Conference::scheduleShapeError() const
{
    // An empty conference counts as fitting, so one without teams does not make fillInTeams fail.
    if (conferenceGames == 0 || fcs || conferenceSize == 0) {
        return "";
    }
    if (divisions < 1 || divisions > 2) {
        return formatInt(divisions) + " divisions";
    }
    // The size loop below looks only at divisions 0 to divisions - 1, so a team filed under
    // another number would go unnoticed without this.
    for (const auto& [uid, division] : teams) {
        if (division < 0 || division >= divisions) {
            return "team " + uid + " is in division " + formatInt(division) + " of " +
                   formatInt(divisions);
        }
    }
    const int ds = divisionSize;
    for (int k = 0; k < divisions; ++k) {
        const int size = static_cast<int>(membersOf(*this, k).size());
        if (size != ds) {
            return "its divisions hold different numbers of teams (" + formatInt(size) + " and " +
                   formatInt(ds) + ")";
        }
    }
    // Each pair in a division meets once, so 10 teams give at most 9 games each, and a single
    // division has no other opponents to offer.
    if (divisions == 1 && conferenceGames > ds - 1) {
        return "one division of " + formatInt(ds) + " teams cannot give " +
               formatInt(conferenceGames) + " conference games";
    }
    // Clamped at 0 because 5 games in divisions of 8 would give 5 - 8 + 1 = -2. With 9 games the
    // total is 9 round-robin weeks plus 2 cross weeks, 11 in all.
    const int cross = divisions == 2 ? std::max(0, crossRounds(conferenceGames, ds, ds)) : 0;
    const int weeks = divisionRounds(ds) + cross;
    if (weeks > MatchupManager::REGULAR_SEASON_WEEKS) {
        return "its conference games need " + formatInt(weeks) + " weeks";
    }
    if (cross >= 1) {
        const bool homeGameOrder = cross % 2 == 1 || (ds - 1) % 2 == 1;
        // sortByHomeGames lists only teams that have hosted. A division of 2 plays one game and
        // has one host, so the list would come up a team short.
        if (homeGameOrder && ds < 3) {
            return "divisions of " + formatInt(ds) +
                   " teams are too small to balance the cross-division home games";
        }
        // This is the balanced case of scheduleConference, whose pool holds only ds / 2 offsets.
        // Divisions of 6 can therefore have 1 or 3 such rounds, but not 5.
        if (cross % 2 == 1 && ds % 2 == 0 && cross > ds / 2) {
            return formatInt(cross) + " cross-division rounds cannot be balanced between " +
                   "divisions of " + formatInt(ds) + " teams";
        }
    }
    return "";
}

void Conference::schedule(GameManager& gm, int season)
{
    // Reset before the early returns, so a skipped conference reports 0 in scheduleDebug instead
    // of the previous season's value.
    lastWeek = 0;
    if (conferenceGames == 0 || fcs) {
        return;
    }
    const std::string error = scheduleShapeError();
    if (!error.empty()) {
        logSkipped(*this, "schedule", error);
        return;
    }
    resetHomeGames();
    scheduleDivision(gm, season);
    scheduleConference(gm, season);
    shuffleWeeks(gm, season);
}

// Grows the list but never shrinks it; counts are cleared only for the current divisions.
void Conference::resetHomeGames()
{
    if (homeGames.size() < static_cast<std::size_t>(std::max(divisions, 0))) {
        homeGames.resize(static_cast<std::size_t>(divisions));
    }
    for (int k = 0; k < divisions; ++k) {
        homeGames[static_cast<std::size_t>(k)].clear();
    }
}

void Conference::updateHomeGame(int division, const std::string& team)
{
    if (division < 0) {
        return;
    }
    if (homeGames.size() <= static_cast<std::size_t>(division)) {
        homeGames.resize(static_cast<std::size_t>(division) + 1);
    }
    // A first home game creates the entry at 0 and raises it to 1. Teams that never host get no
    // entry at all.
    ++homeGames[static_cast<std::size_t>(division)][team];
}

std::vector<std::string> Conference::sortByHomeGames(int division) const
{
    if (division < 0 || static_cast<std::size_t>(division) >= homeGames.size()) {
        return {};
    }
    std::vector<std::pair<std::string, int>> counts(
        homeGames[static_cast<std::size_t>(division)].begin(),
        homeGames[static_cast<std::size_t>(division)].end());
    // The stable sort leaves ties in order of first hosting, and that decides who falls on which
    // side of the cut.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // Divisions of 7 are cut into 3 and 4. Each half is shuffled on its own, so the halves never
    // mix and callers can rely on the cut position.
    const std::size_t half = std::min(counts.size(), static_cast<std::size_t>(divisionSize / 2));
    std::vector<std::string> fewer;
    std::vector<std::string> more;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        (k < half ? fewer : more).push_back(counts[k].first);
    }
    MatchupManager::shuffleList(fewer);
    MatchupManager::shuffleList(more);
    fewer.insert(fewer.end(), more.begin(), more.end());
    return fewer;
}

// Every division starts again at week 1, so divisions play side by side and lastWeek ends at the
// same value for each, given equal sizes.
void Conference::scheduleDivision(GameManager& gm, int season)
{
    MatchupManager* schedule = gm.matchupManager;
    const std::string error = scheduleShapeError();
    if (!schedule || !error.empty()) {
        logSkipped(*this, "division games", error.empty() ? "no schedule" : error);
        return;
    }
    const int ds = divisionSize;
    for (int k = 0; k < divisions; ++k) {
        std::vector<std::string> shuffled = membersOf(*this, k);
        MatchupManager::shuffleList(shuffled);
        // Empty slots are byes: one for an odd division, two for an even one.
        const int length = ds % 2 == 1 ? ds + 1 : ds + 2;
        const int firstTeamSlot = ds % 2 == 1 ? 1 : 2;
        // The copy fits only if the division has exactly ds members: 7 teams fill slots 1 to 7 of
        // 8, and 6 teams fill slots 2 to 7.
        std::vector<std::string> slots(static_cast<std::size_t>(length));
        std::copy(shuffled.begin(), shuffled.end(), slots.begin() + firstTeamSlot);
        const int h = length / 2;
        for (int round = 1; round <= length - 1; ++round) {
            lastWeek = round;
            // Slot i travels to slot i + h, so a team hosts while it sits in the upper half. Slot
            // 0 stays empty, which gives the team in slot h the week off.
            for (int i = 0; i < h; ++i) {
                const std::string& away = slots[static_cast<std::size_t>(i)];
                const std::string& home = slots[static_cast<std::size_t>(i + h)];
                if (away.empty() || home.empty()) {
                    continue;
                }
                const std::string uid = schedule->createMatchup(away, home, Type::Division, round, season);
                updateHomeGame(k, home);
                matchups.push_back(uid);
            }
            // A further rotation would bring back the first round's pairings.
            if (round == length - 1) {
                break;
            }
            // Circle rotation around slot 0: 1 -> 2 -> ... -> h-1 -> L-1 -> L-2 -> ... -> h -> 1.
            std::vector<std::string> next = slots;
            for (int j = 1; j <= h - 2; ++j) {
                next[static_cast<std::size_t>(j + 1)] = slots[static_cast<std::size_t>(j)];
            }
            next[static_cast<std::size_t>(length - 1)] = slots[static_cast<std::size_t>(h - 1)];
            for (int j = h + 1; j <= length - 1; ++j) {
                next[static_cast<std::size_t>(j - 1)] = slots[static_cast<std::size_t>(j)];
            }
            next[1] = slots[static_cast<std::size_t>(h)];
            slots = std::move(next);
        }
    }
}

// Each round pairs every team of one division with a different team of the other, so a round takes
// one week. Offsets are drawn without replacement, which keeps any pair from meeting twice.
void Conference::scheduleConference(GameManager& gm, int season)
{
    if (divisions < 2) {
        return;
    }
    MatchupManager* schedule = gm.matchupManager;
    const std::string error = scheduleShapeError();
    if (!schedule || !error.empty()) {
        logSkipped(*this, "cross-division games", error.empty() ? "no schedule" : error);
        return;
    }
    const int ds = divisionSize;
    const std::vector<std::string> divisionZero = membersOf(*this, 0);
    const int zeroSize = static_cast<int>(divisionZero.size());
    const int rounds = crossRounds(conferenceGames, ds, zeroSize);
    if (rounds < 1) {
        return;
    }
    const int h = ds / 2;
    // The balanced case folds opponents into one half, so offsets o and o + h would give the same
    // pairings; keeping only the upper half avoids repeats.
    std::vector<int> upperPool;
    for (int o = h; o < ds; ++o) {
        upperPool.push_back(o);
    }
    std::vector<int> fullPool;
    for (int o = 0; o < ds; ++o) {
        fullPool.push_back(o);
    }
    const bool homeGameOrder = rounds % 2 == 1 || (zeroSize - 1) % 2 == 1;
    std::vector<std::string> a;
    std::vector<std::string> b;
    if (homeGameOrder) {
        a = sortByHomeGames(0);
        b = sortByHomeGames(1);
    } else {
        a = divisionZero;
        MatchupManager::shuffleList(a);
        b = membersOf(*this, 1);
        MatchupManager::shuffleList(b);
    }
    if (static_cast<int>(a.size()) != ds || static_cast<int>(b.size()) != ds) {
        // Only when the division round robins were not built first.
        logSkipped(*this, "cross-division games", "a team has hosted no division game");
        return;
    }
    // With an odd number of rounds and an odd number of division games per team, hosting can be
    // evened out only by giving the extra home game to teams that had fewer.
    const bool balanced = rounds % 2 == 1 && (zeroSize - 1) % 2 == 1;
    std::vector<int>& pool = balanced ? upperPool : fullPool;
    for (int i = 0; i < rounds && !pool.empty(); ++i) {
        // lastWeek stays fixed during the loop. After a 7-week round robin, two rounds land in
        // weeks 8 and 9.
        const int week = lastWeek + i + 1;
        const int position = Rand::randInt(0, static_cast<int>(pool.size()));
        const int offset = pool[static_cast<std::size_t>(position)];
        pool.erase(pool.begin() + position);
        for (int j = 0; j < ds; ++j) {
            // With ds 6, h 3 and offset 4, j = 2 gives d = 0, which the balanced branch moves to
            // 3; j = 5 gives d = 3, which it moves to 0.
            int d = (offset + j) % ds;
            bool aHosts = i % 2 == 0;
            if (balanced) {
                // Teams with fewer division home games meet teams with more, and the side
                // with fewer hosts in the flip rounds, one more than the others.
                if (j < h && d < h) {
                    d += h;
                } else if (j >= h && d >= h) {
                    d -= h;
                }
                // With 3 rounds, i = 0 and 1 are flip rounds and i = 2 is not, so the lower half
                // of each list hosts twice and the upper half once.
                const bool flip = i == 0 || i % 2 == 1;
                aHosts = j < h ? flip : !flip;
            }
            const std::string& teamA = a[static_cast<std::size_t>(j)];
            const std::string& teamB = b[static_cast<std::size_t>(d)];
            const std::string uid = aHosts
                                        ? schedule->createMatchup(teamB, teamA, Type::Conference, week, season)
                                        : schedule->createMatchup(teamA, teamB, Type::Conference, week, season);
            matchups.push_back(uid);
        }
    }
    lastWeek += rounds;
}

// The new order is a permutation, so games sharing a week still share one and no team gets two
// conference games in a week.
void Conference::shuffleWeeks(GameManager& gm, int season)
{
    std::vector<int> weeks;
    for (int w = 1; w <= MatchupManager::REGULAR_SEASON_WEEKS; ++w) {
        weeks.push_back(w);
    }
    MatchupManager::shuffleList(weeks);
    if (!gm.matchupManager) {
        return;
    }
    for (const std::string& uid : matchups) {
        Matchup* game = gm.matchupManager->getMatchup(uid);
        // The range check guards the index below, and the season check leaves alone any older game
        // still listed in matchups.
        if (game && game->season == season && game->week >= 1 &&
            game->week <= MatchupManager::REGULAR_SEASON_WEEKS) {
            game->setWeek(weeks[static_cast<std::size_t>(game->week - 1)]);
        }
    }
}

void ConferenceManager::schedule(int season)
{
    if (!gameManager) {
        return;
    }
    for (auto it = conferences.begin(); it != conferences.end(); ++it) {
        it.value()->schedule(*gameManager, season);
    }
}

// Shows how many weeks each conference needed, since shuffleWeeks does not touch lastWeek.
void ConferenceManager::scheduleDebug() const
{
    for (const auto& [abbreviation, conference] : conferences) {
        pf::log(conference->name + ": " + formatInt(conference->lastWeek));
    }
}

} // namespace gd
