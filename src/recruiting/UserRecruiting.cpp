// What the user does from the recruiting screens, on the main thread between jobs: team
// grades, pitching topics in calls, the call log and repeating last week's call, offers and
// campus visits. The screens call the user's board directly for scouting and the target
// board.
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/State.h"
#include "league/Team.h"

#include <algorithm>

namespace gd {

namespace {

// The calendar week before `week`; the offseason's first week follows week 17.
int previousWeek(int week)
{
    // Week 3 gives 2 and week -4 gives -5. clearCallLogWeek keeps log entries by the same rule, so
    // the two must change together or last week's call is trimmed before it can be repeated.
    return week == -5 ? 17 : week - 1;
}

} // namespace

// The grade is for the user's team, taken from GameInfo, whatever team uid is passed. The topic
// numbers 0 to 6 are the ones pitch uses to index the prospect's interests, so a case can't be
// renumbered alone. Topics 0 and 6 depend on the prospect and give 0 without one; the others can
// be asked with an empty player uid.
int RecruitingManager::getTeamGrade(const std::string& playerID, const std::string& /*teamID*/, int category) const
{
    const GameManager& gm = *gameManager;
    const Team* team = gm.teamManager->getTeamByID(gm.gameInfo->teamID);
    if (!team) {
        return 0;
    }
    const Player* player = playerID.empty() ? nullptr : gm.playerManager->getPlayer(playerID);
    switch (category) {
    case 0:
        return player ? gm.stateManager->proximity(team->location, player->state) : 0;
    case 1:
        return static_cast<int>(team->programPrestige);
    case 2: {
        // The coach comes from GameInfo's coach uid and not from the team's own record.
        const Coach* coach = gm.coachManager->getCoach(gm.gameInfo->coachID);
        return coach ? static_cast<int>(coach->prestige) : 0;
    }
    case 3: {
        const Conference* conference = gm.conferenceManager->getConference(team->conference);
        return conference ? conference->conferencePrestige : 0;
    }
    case 4:
        return team->academics;
    case 5:
        return team->stadiumGrade;
    case 6:
        return player ? team->playingTime(*gameManager, PlayerHelper::positionString(player->position), player->overall)
                      : 0;
    default:
        return 0;
    }
}

// A lower rank number gives a larger factor. Among 130 teams, rank 32 is a share of 0.246 and gets
// 1.4, while rank 33 is 0.254 and gets 1.2. With no teams to compare against the share counts as
// 1, which gives the lowest factor and avoids a division by zero.
float RecruitingManager::rankFactor(int nationalRank, int teamCount)
{
    const float r = teamCount > 0 ? static_cast<float>(nationalRank) / static_cast<float>(teamCount) : 1.0f;
    if (r < 0.25f) {
        return 1.4f;
    }
    if (r < 0.5f) {
        return 1.2f;
    }
    if (r < 0.75f) {
        return 0.9f;
    }
    return 0.75f;
}

// The interest rating is squared, so doubling it quadruples the points, while the grade counts
// linearly up to 99. With factor 1.2, grade 80, rating 60, 60 minutes and divisor 60, the minutes
// count as 45, the appeal is 4 * 4 * 4 = 64, and 1.2 * 64 * 45 / 60 = 57.6 is cut to 57.
int RecruitingManager::pitchPoints(float rankFactor, int grade, int interestRating, int minutes, float divisor)
{
    // Minutes beyond half an hour count half.
    const int effective = minutes <= 30 ? minutes : 30 + (minutes - 30) / 2;
    const float g = static_cast<float>(std::min(grade, 99));
    const float h = static_cast<float>(interestRating);
    const float appeal = g / 20.0f * (h / 15.0f) * (h / 15.0f);
    const float points = rankFactor * (appeal * (static_cast<float>(effective) / divisor));
    return static_cast<int>(points);
}

// Every refusal comes before the first change, so a refused pitch costs no minutes and leaves no
// log entry. A return of 0 may also mean that the pitch was made but its points rounded down to
// nothing, so it does not prove a refusal.
int RecruitingManager::pitch(const std::string& playerID, const std::string& teamID, int category, int time)
{
    const Team* team = gameManager->teamManager->getTeamByID(teamID);
    Recruit* recruit = getPlayer(playerID);
    TeamRecruiting* board = getRecruiting(teamID);
    // The category is checked against the interests here because it indexes that array further
    // down.
    if (!team || !recruit || !board || category < 0 || category >= static_cast<int>(recruit->interests.size())) {
        return 0;
    }
    const int teamCount = static_cast<int>(gameManager->teamManager->getNonFCS().size());
    if (!recruit->committed.empty() || board->timeRemaining < time) {
        return 0;
    }
    const auto call = board->weeklyCalls.find(playerID);
    // A topic counts once a week for each prospect, so a second pitch of it is refused while a
    // different topic may still go through.
    if (call != board->weeklyCalls.end() &&
        (call->second.timeSpent >= TeamRecruiting::MAX_WEEKLY_TIME || call->second.categories.contains(category))) {
        return 0;
    }
    board->timeRemaining -= time;
    board->updateCallInfo(playerID, time, category);

    const int grade = getTeamGrade(playerID, teamID, category);
    // The stored interest is a level, not a rating; interestHelper turns it into the number that
    // pitchPoints squares.
    const int level = recruit->interests[static_cast<std::size_t>(category)].interest;
    const int rating = Recruit::interestHelper[static_cast<std::size_t>(level)];
    const float factor = rankFactor(team->nationalRank, teamCount);
    // The random divisor makes equal pitches differ: 30 minutes are worth between about 0.43 (30 /
    // 70) and 0.6 (30 / 50) of the appeal.
    const float divisor = Rand::randF(50.0f, 70.0f);
    const int points = pitchPoints(factor, grade, rating, time, divisor);
    addRecruitPoints(playerID, teamID, points, category);
    updateCallLog(playerID, category, time);
    return points;
}

// The log holds one entry for each prospect and week. Further topics pitched in the same week join
// that entry, which lets repeatCall replay them together.
void RecruitingManager::updateCallLog(const std::string& playerID, int category, int time)
{
    const int week = gameManager->gameInfo->week;
    for (RecruitingCallLog& call : callLog) {
        if (call.playerID == playerID && call.week == week) {
            call.addCall(category, time);
            return;
        }
    }
    RecruitingCallLog call;
    call.week = week;
    call.playerID = playerID;
    call.addCall(category, time);
    callLog.push_back(std::move(call));
}

// Gives last week's call only when it can be repeated in full now: no call logged yet this week,
// and enough minutes left for its whole total. The pointer leads into callLog, so it must not be
// kept across anything that adds to or trims the log.
const RecruitingCallLog* RecruitingManager::getCallLog(const std::string& playerID) const
{
    const int week = gameManager->gameInfo->week;
    const int lastWeek = previousWeek(week);
    const RecruitingCallLog* last = nullptr;
    for (const RecruitingCallLog& call : callLog) {
        if (call.playerID != playerID) {
            continue;
        }
        // This returns at once even if last week's entry was already found, whichever order the
        // entries are in.
        if (call.week == week) {
            return nullptr; // already called this week
        }
        if (call.week == lastWeek) {
            last = &call;
        }
    }
    const TeamRecruiting* board = getRecruiting(gameManager->gameInfo->teamID);
    if (!last || !board || board->timeRemaining < last->totalTime) {
        return nullptr;
    }
    return last;
}

// Each topic goes through pitch again, with today's grades and a new random divisor, so the total
// can differ from last week's. A topic that pitch refuses adds 0 and the rest still run.
int RecruitingManager::repeatCall(const std::string& playerID)
{
    const RecruitingCallLog* last = getCallLog(playerID);
    if (!last) {
        return 0;
    }
    // Pitching logs this week's call, which may move the log: work from a copy.
    const std::vector<RecruitingCallLog::CallAllocation> calls = last->allocation;
    const std::string team = gameManager->gameInfo->teamID;
    int total = 0;
    for (const RecruitingCallLog::CallAllocation& call : calls) {
        total += pitch(playerID, team, call.category, call.time);
    }
    return total;
}

// Either lookup may come back null; the longer overload turns that into a refusal.
bool RecruitingManager::offerScholarship(const std::string& teamID, const std::string& playerID)
{
    return offerScholarship(teamID, playerID, getPlayer(playerID), getRecruiting(teamID));
}

bool RecruitingManager::offerScholarship(const std::string& teamID, const std::string& playerID, Recruit* recruit,
                                         TeamRecruiting* board)
{
    if (!recruit || !board || !recruit->committed.empty()) {
        return false;
    }
    // A standing offer is not made again: repeating it must not add another 1200 points.
    if (board->scholarships.contains(playerID) || recruit->scholarships.contains(teamID)) {
        return false;
    }
    // Both sides are always asked, even when the first refuses. With 17 commitments the board says
    // no while the prospect may already have recorded the offer, which is why the failure path
    // clears both. That can't drop an older offer, since the check above found none on either
    // side.
    const bool teamSide = board->offerScholarship(playerID);
    const bool playerSide = recruit->offerScholarship(teamID);
    if (teamSide && playerSide) {
        // The -1 stands in the topic's place because an offer pitches none of the topics 0 to 6.
        addRecruitPoints(playerID, teamID, 1200, -1, recruit, board);
        return true;
    }
    board->removeScholarship(playerID);
    recruit->removeScholarship(teamID);
    return false;
}

bool RecruitingManager::removeScholarship(const std::string& teamID, const std::string& playerID)
{
    Recruit* recruit = getPlayer(playerID);
    TeamRecruiting* board = getRecruiting(teamID);
    if (!recruit || !board || !recruit->committed.empty()) {
        return false;
    }
    const bool playerSide = recruit->removeScholarship(teamID);
    const bool teamSide = board->removeScholarship(playerID);
    // The 1200 points are taken back only when both sides held the offer, matching the way they
    // were given. An offer found on one side alone is still dropped, but without a change of
    // points.
    if (playerSide && teamSide) {
        addRecruitPoints(playerID, teamID, -1200, -1);
        return true;
    }
    return false;
}

bool RecruitingManager::scheduleVisit(const std::string& teamID, const std::string& playerID, int week)
{
    // The false makes the board check that the week is open for both the team and the prospect.
    return scheduleVisit(teamID, playerID, week, getPlayer(playerID), getRecruiting(teamID), false);
}

// Pass weekIsMutual as true only for a week taken from mutualWeeks, because the board then books
// it without checking.
bool RecruitingManager::scheduleVisit(const std::string& teamID, const std::string& playerID, int week,
                                      Recruit* recruit, TeamRecruiting* board, bool weekIsMutual)
{
    const int current = gameManager->gameInfo->week;
    // No visit can be booked in a past week, nor while the calendar stands at -5 to -2.
    if (!recruit || !board || week < current || current < -1 || !recruit->committed.empty()) {
        return false;
    }
    // A visit already booked with this team, or in that week, stays as it is.
    if (recruit->getVisitWeek(teamID) != -1 || board->getVisitWeek(playerID) != -1 || recruit->visits.contains(week)) {
        return false;
    }
    bool teamSide = true;
    if (weekIsMutual) {
        board->addVisit(playerID, week); // he is not booked with the board: checked above
    } else {
        teamSide = board->scheduleVisit(*gameManager, playerID, week);
    }
    const bool playerSide = recruit->scheduleVisit(teamID, week);
    if (teamSide && playerSide) {
        gameManager->gameInfo->updateTouched(true);
        return true;
    }
    recruit->removeVisit(*gameManager, teamID);
    board->removeVisit(*gameManager, playerID);
    return false;
}

bool RecruitingManager::removeVisit(const std::string& teamID, const std::string& playerID)
{
    Recruit* recruit = getPlayer(playerID);
    TeamRecruiting* board = getRecruiting(teamID);
    if (!recruit || !board || gameManager->gameInfo->week < -1 || !recruit->committed.empty()) {
        return false;
    }
    // Both removals run before either result is looked at, so a refusal by the prospect's side
    // does not stop the board from being asked. The board refuses once the visit's week is past.
    const bool playerSide = recruit->removeVisit(*gameManager, teamID);
    const bool teamSide = board->removeVisit(*gameManager, playerID);
    if (playerSide && teamSide) {
        gameManager->gameInfo->updateTouched(true);
        return true;
    }
    return false;
}

} // namespace gd
