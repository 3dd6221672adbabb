/*
 * Keeps one team's recruiting state: its weekly time, scouting, target board, offers, points,
 * calls and visits. weeklyReset refills the time that scouting states and players spends, and an
 * action that is refused returns false and changes nothing. Visit weeks flow from the team's home
 * games through mutualWeeks into scheduleVisit, which relies on their ascending order.
 * getOpenWeeks looks the team up by teamID, so that must be set first.
 */
#include "recruiting/TeamRecruiting.h"

#include "core/GameInfo.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamGames.h"

#include <algorithm>
#include <iterator>

namespace gd {

// Also empties teamID and the time, which reset leaves alone. Scouting that costs time is refused
// until weeklyReset has run.
void TeamRecruiting::initialize()
{
    teamID.clear();
    statesScouted.clear();
    scouting.clear();
    targetBoard.clear();
    commits.clear();
    recruitPoints.clear();
    weeklyCalls.clear();
    scholarships.clear();
    visits.clear();
    timeRemaining = 0;
}

void TeamRecruiting::weeklyReset()
{
    // Assigned, not added, so time left over from last week is lost.
    timeRemaining = WEEKLY_TIME;
    weeklyCalls.clear();
}

std::string TeamRecruiting::getTime() const
{
    return RecruitingManager::time(timeRemaining);
}

// ---- Scouting -------------------------------------------------------------------------------

int TeamRecruiting::stateScoutCost(const GameManager& gm, const std::string& state) const
{
    const State* found = gm.stateManager->getState(state);
    // A state that isn't found counts as 0 and takes the default, so it costs nothing.
    switch (found ? found->recruiting : 0) {
    case 1:
        return 30;
    case 2:
        return 60;
    case 3:
        return 120;
    case 4:
        return 150;
    case 5:
        return 180;
    default:
        return 0;
    }
}

bool TeamRecruiting::scoutState(const GameManager& gm, const std::string& state)
{
    const int cost = stateScoutCost(gm, state);
    // Both tests come before any change. With 100 left, a state rated 3 (120) is refused, while
    // one rated 2 (60) leaves 40.
    if (statesScouted.contains(state) || timeRemaining < cost) {
        return false;
    }
    timeRemaining -= cost;
    statesScouted.insert(state);
    return true;
}

// The first look costs 5 and each further level 10. From level 2 on the result is 0, which
// scoutPlayer reads as nothing left to scout, not as free.
int TeamRecruiting::playerScoutCost(const std::string& playerID) const
{
    const Scouting* scout = getPlayer(playerID);
    if (!scout) {
        return 5;
    }
    return scout->level >= 2 ? 0 : 10;
}

bool TeamRecruiting::scoutPlayer(const std::string& playerID)
{
    // Priced before the record is touched: once a first look is stored, the same question no
    // longer gives 5.
    const int cost = playerScoutCost(playerID);
    if (cost == 0 || timeRemaining < cost) {
        return false;
    }
    if (Scouting* scout = getPlayer(playerID)) {
        scout->updateScout(scout->level + 1);
    } else {
        scouting.emplace(playerID, Scouting(playerID));
    }
    timeRemaining -= cost;
    return true;
}

// The pointer leads into scouting itself, so scoutPlayer's updateScout changes the stored record.
// Null means the player has not been scouted.
Scouting* TeamRecruiting::getPlayer(const std::string& playerID)
{
    auto found = scouting.find(playerID);
    return found == scouting.end() ? nullptr : &found.value();
}

const Scouting* TeamRecruiting::getPlayer(const std::string& playerID) const
{
    const auto found = scouting.find(playerID);
    return found == scouting.end() ? nullptr : &found->second;
}

bool TeamRecruiting::checkPipeline(const GameManager& gm, const Team& team, const std::string& state)
{
    const int needed = gm.stateManager->pipelineMin(state);
    // Without this exit a minimum of 0 would be met by a roster with nobody from the state, since
    // 0 >= 0.
    if (needed <= 0) {
        return false;
    }
    int count = 0;
    for (const std::string& uid : team.roster) {
        const Player* player = gm.playerManager->getPlayer(uid);
        if (player && player->state == state) {
            ++count;
        }
    }
    return count >= needed;
}

void TeamRecruiting::resetStates(const GameManager& gm, const Team& team)
{
    statesScouted.clear();
    // Counting the roster by state first needs one walk of it, where calling checkPipeline for
    // each state would walk it again every time. The test below must stay the same as the one
    // there.
    OrderedMap<std::string, int> homeStates;
    for (const std::string& uid : team.roster) {
        if (const Player* player = gm.playerManager->getPlayer(uid)) {
            ++homeStates[player->state];
        }
    }
    statesScouted.insert(team.location);
    for (const auto& [state, count] : homeStates) {
        const int needed = gm.stateManager->pipelineMin(state);
        if (needed > 0 && count >= needed) {
            statesScouted.insert(state);
        }
    }
    // The team that gameInfo names stops here, with its home state and pipeline states only.
    if (team.uid == gm.gameInfo->teamID) {
        return;
    }
    // Computer teams know the richest states and their own neighbourhood from the start.
    const auto richest = gm.stateManager->statesByStars.find(5);
    if (richest != gm.stateManager->statesByStars.end()) {
        for (const std::string& state : richest->second) {
            statesScouted.insert(state);
        }
    }
    if (const State* home = gm.stateManager->getState(team.location)) {
        for (const StateNode& neighbour : home->adjacentStates) {
            statesScouted.insert(neighbour.state);
        }
    }
}

// Leaves teamID and timeRemaining as they are; refilling the time is weeklyReset's job.
void TeamRecruiting::reset(const GameManager& gm, const Team& team)
{
    resetStates(gm, team);
    scouting.clear();
    commits.clear();
    targetBoard.clear();
    recruitPoints.clear();
    scholarships.clear();
    visits.clear();
    weeklyCalls.clear();
}

// ---- Target board ---------------------------------------------------------------------------

bool TeamRecruiting::targeted(const std::string& playerID) const
{
    return std::any_of(targetBoard.begin(), targetBoard.end(),
                       [&playerID](const std::string& uid) { return sameUid(uid, playerID); });
}

bool TeamRecruiting::addTarget(const std::string& playerID)
{
    // False covers both a player already on the board and a full board, so the caller can't tell
    // them apart.
    if (targeted(playerID) || static_cast<int>(targetBoard.size()) >= MAX_TARGETS) {
        return false;
    }
    targetBoard.push_back(playerID);
    return true;
}

bool TeamRecruiting::removeTarget(const std::string& playerID)
{
    const auto found = std::find_if(targetBoard.begin(), targetBoard.end(),
                                    [&playerID](const std::string& uid) { return sameUid(uid, playerID); });
    if (found == targetBoard.end()) {
        return false;
    }
    targetBoard.erase(found);
    return true;
}

void TeamRecruiting::updateTargetBoard(const std::vector<std::string>& newBoard)
{
    // Replaces the whole board as given; the duplicate and size tests are in addTarget only.
    targetBoard = newBoard;
}

// ---- Offers, points and calls ---------------------------------------------------------------

bool TeamRecruiting::offerScholarship(const std::string& playerID)
{
    // The cap counts commits, not open offers, so more offers than places can be out at once.
    // Offering stops when the commits reach MAX_SCHOLARSHIPS.
    if (scholarships.contains(playerID) || static_cast<int>(commits.size()) >= MAX_SCHOLARSHIPS) {
        return false;
    }
    scholarships.insert(playerID);
    return true;
}

bool TeamRecruiting::removeScholarship(const std::string& playerID)
{
    return scholarships.erase(playerID) > 0;
}

namespace {

// Finds the player's entry or adds one with its uid filled in. The reference leads into the map,
// so callers use it at once.
RecruitPoints& entryOf(OrderedMap<std::string, RecruitPoints>& entries, const std::string& playerID)
{
    auto found = entries.find(playerID);
    if (found == entries.end()) {
        RecruitPoints entry;
        entry.uid = playerID;
        found = entries.emplace(playerID, std::move(entry)).first;
    }
    return found.value();
}

} // namespace

void TeamRecruiting::addRecruitPoints(const std::string& playerID, int points)
{
    entryOf(recruitPoints, playerID).increasePoints(points);
}

// Overwrites where the int overload adds: an entry at 40 given 25 ends at 25, not 65. The uid
// isn't copied, so the entry keeps playerID.
void TeamRecruiting::addRecruitPoints(const std::string& playerID, const RecruitPoints& points)
{
    RecruitPoints& entry = entryOf(recruitPoints, playerID);
    entry.points = points.points;
    entry.categories = points.categories;
}

void TeamRecruiting::addCategory(const std::string& playerID, int category)
{
    entryOf(recruitPoints, playerID).addCategory(category);
}

void TeamRecruiting::removePoints(const std::string& playerID)
{
    recruitPoints.erase(playerID);
}

// Calls to one player within a week add up in a single entry, which weeklyReset drops.
// timeRemaining is not charged here.
void TeamRecruiting::updateCallInfo(const std::string& playerID, int minutes, int category)
{
    auto found = weeklyCalls.find(playerID);
    if (found == weeklyCalls.end()) {
        found = weeklyCalls.emplace(playerID, RecruitCallInfo(playerID)).first;
    }
    found.value().spendTime(minutes);
    // A negative category records the time alone.
    if (category >= 0) {
        found.value().addCategory(category);
    }
}

// ---- Visits ---------------------------------------------------------------------------------

std::vector<int> TeamRecruiting::getOpenWeeks(const GameManager& gm) const
{
    std::vector<int> weeks;
    const int current = gm.gameInfo->week;
    const Team* team = gm.teamManager->getTeamByID(teamID);
    if (!team || current > Recruit::LAST_VISIT_WEEK) {
        return weeks;
    }
    const TeamWeeks games = teamGamesByWeek(gm, *team);
    // Weeks 0 and 1 both start the search at 1; later weeks start at themselves, so past games are
    // left out. The index needs LAST_VISIT_WEEK to stay within TeamWeeks. Going upward gives the
    // sorted list that mutualWeeks needs.
    for (int week = current < 2 ? 1 : current; week <= Recruit::LAST_VISIT_WEEK; ++week) {
        const Matchup* game = games[static_cast<std::size_t>(week)];
        // Only home games can host a visit.
        if (game && game->homeTeam == teamID) {
            weeks.push_back(week);
        }
    }
    return weeks;
}

std::vector<int> TeamRecruiting::mutualWeeks(const GameManager& gm, const std::string& playerID) const
{
    const Recruit* recruit = gm.recruitingManager->getPlayer(playerID);
    if (!recruit) {
        return {};
    }
    return mutualWeeks(gm, getOpenWeeks(gm), *recruit);
}

// Takes the team's weeks ready made, so a caller checking many recruits can work them out once.
std::vector<int> TeamRecruiting::mutualWeeks(const GameManager& gm, const std::vector<int>& teamWeeks,
                                             const Recruit& recruit)
{
    std::vector<int> weeks;
    if (teamWeeks.empty()) {
        return weeks;
    }
    const std::vector<int> free = recruit.getOpenWeeks(gm);
    // Both lists must be ascending, and the result is too: 3, 5, 8 against 5, 6, 8 gives 5, 8.
    std::set_intersection(teamWeeks.begin(), teamWeeks.end(), free.begin(), free.end(), std::back_inserter(weeks));
    return weeks;
}

// Searches week by week because visits is keyed by week, not by player; -1 means no visit.
int TeamRecruiting::getVisitWeek(const std::string& playerID) const
{
    for (const auto& [week, guests] : visits) {
        if (guests.contains(playerID)) {
            return week;
        }
    }
    return -1;
}

bool TeamRecruiting::scheduleVisit(const GameManager& gm, const std::string& playerID, int week)
{
    const std::vector<int> weeks = mutualWeeks(gm, playerID);
    // The binary search relies on mutualWeeks returning sorted weeks. A player with a visit in any
    // week, even a past one, is refused a second.
    if (!std::binary_search(weeks.begin(), weeks.end(), week) || getVisitWeek(playerID) != -1) {
        return false;
    }
    addVisit(playerID, week);
    return true;
}

bool TeamRecruiting::removeVisit(const GameManager& gm, const std::string& playerID)
{
    const int week = getVisitWeek(playerID);
    // A visit in the current week can still be cancelled; earlier ones stay on record.
    if (week == -1 || week < gm.gameInfo->week) {
        return false;
    }
    auto guests = visits.find(week);
    guests.value().erase(playerID);
    // A week left without guests is dropped, so visits holds no empty weeks from removals.
    if (guests->second.empty()) {
        visits.erase(guests);
    }
    return true;
}

// Checks nothing itself: scheduleVisit tests the week and any existing visit first. The week's
// entry is created when missing, and a repeat for the same week replaces the old visit.
void TeamRecruiting::addVisit(const std::string& playerID, int week)
{
    visits[week].insert_or_assign(playerID, Visit(playerID, week));
}

// ---- Commitments ----------------------------------------------------------------------------

void TeamRecruiting::removeRecruit(const GameManager& gm, const std::string& playerID)
{
    // The team that gameInfo names keeps the player on its board; for other teams he is taken off.
    if (teamID != gm.gameInfo->teamID) {
        removeTarget(playerID);
    }
    removeScholarship(playerID);
    const int week = getVisitWeek(playerID);
    // Unlike removeVisit, this drops the visit even when its week has passed. Scouting, points and
    // calls for the player are kept.
    if (week != -1) {
        auto guests = visits.find(week);
        guests.value().erase(playerID);
        if (guests->second.empty()) {
            visits.erase(guests);
        }
    }
}

} // namespace gd
