#include "season/HeadlessUser.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/State.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "season/WeekSimulator.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace gd {
namespace {

// Minutes of one topic in a call: more would count half.
constexpr int kMinutesPerTopic = 30;
// Topics pitched to one prospect in a week.
constexpr int kTopicsPerCall = 2;
// A target more than one offer behind his leader is given up, as computer teams do.
constexpr int kHopeless = 1200;
// The first week of offers, as for computer teams.
constexpr int kFirstOfferWeek = 4;
// The rating he assumes for a topic whose interest he has not seen yet (level 2).
constexpr int kUnknownInterest = Recruit::interestHelper[2];

bool recruitingWeek(int week)
{
    return (week >= 0 && week <= 17) || week == -5 || week == -4;
}

// A computer team draws a prospect of these stars only from this prestige on (its last
// chance); one-star prospects are always in reach.
bool inReach(int stars, float prestige, bool inTopTen)
{
    return inTopTen || stars <= 1 || prestige >= 75.0f - 10.0f * static_cast<float>(5 - stars);
}

// The states a computer team knows from the start, its neighbours and the richest states,
// scouted cheapest first while the minutes last.
void scoutStates(GameManager& gm, const Team& team, TeamRecruiting& board)
{
    std::vector<std::string> states;
    const auto want = [&](const std::string& state) {
        if (!board.statesScouted.contains(state) && std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    };
    if (const State* home = gm.stateManager->getState(team.location))
        for (const StateNode& step : home->adjacentStates)
            want(step.state);
    if (const auto richest = gm.stateManager->statesByStars.find(5); richest != gm.stateManager->statesByStars.end())
        for (const std::string& state : richest->second)
            want(state);
    std::stable_sort(states.begin(), states.end(), [&](const std::string& a, const std::string& b) {
        return board.stateScoutCost(gm, a) < board.stateScoutCost(gm, b);
    });
    for (const std::string& state : states)
        board.scoutState(gm, state);
}

// Open needs per position: the roster's needs less the prospects already committed or on
// the board at that position.
std::map<Player::Position, int> openNeeds(GameManager& gm, const Team& team, const TeamRecruiting& board)
{
    std::map<Player::Position, int> needs;
    for (const auto& [position, need] : RosterRequirements::getNeeds(gm, team, true))
        needs[position] = need;
    const auto count = [&](const std::string& uid) {
        if (const Player* player = gm.playerManager->getPlayer(uid))
            --needs[player->position];
    };
    for (const std::string& uid : board.commits)
        count(uid);
    // His own commitments stay on the board too: count them once.
    for (const std::string& uid : board.targetBoard)
        if (std::find(board.commits.begin(), board.commits.end(), uid) == board.commits.end())
            count(uid);
    return needs;
}

void pruneTargets(const RecruitingManager& recruiting, const Team& team, TeamRecruiting& board)
{
    const std::vector<std::string> targets = board.targetBoard;
    for (const std::string& uid : targets) {
        const Recruit* recruit = recruiting.getPlayer(uid);
        if (!recruit || (!recruit->committed.empty() && recruit->committed != team.uid) ||
            (recruit->committed.empty() && recruit->leaderPoints() - recruit->pointsOf(team.uid) > kHopeless))
            board.removeTarget(uid);
    }
}

void addTargets(GameManager& gm, RecruitingManager& recruiting, const Team& team, TeamRecruiting& board)
{
    struct Candidate {
        const Recruit* recruit;
        Player::Position position;
        int key; // stars, + 2 with the team in his top ten
        int place;
    };
    std::vector<Candidate> candidates;
    for (const Recruit* recruit : recruiting.getScoutedRecruits(team.uid)) {
        const Player* player = gm.playerManager->getPlayer(recruit->playerID);
        if (!player || !recruit->committed.empty() || board.targeted(recruit->playerID))
            continue;
        const int place = recruit->getInterest(team.uid);
        if (!inReach(recruit->stars, team.programPrestige, place != -1))
            continue;
        if (recruit->leaderPoints() - recruit->pointsOf(team.uid) > kHopeless)
            continue;
        candidates.push_back({recruit, player->position, recruit->stars + (place != -1 ? 2 : 0),
                              place == -1 ? 20 : place});
    }
    // Best first; equal keys by the team's place with him, then in class order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key > b.key : a.place < b.place;
    });
    std::map<Player::Position, int> needs = openNeeds(gm, team, board);
    std::vector<const Candidate*> later;
    for (const Candidate& candidate : candidates) {
        if (static_cast<int>(board.targetBoard.size()) >= TeamRecruiting::MAX_TARGETS)
            return;
        int& need = needs[candidate.position];
        if (need > 0) {
            board.addTarget(candidate.recruit->playerID);
            --need;
        } else {
            later.push_back(&candidate);
        }
    }
    for (const Candidate* candidate : later) {
        if (static_cast<int>(board.targetBoard.size()) >= TeamRecruiting::MAX_TARGETS)
            return;
        board.addTarget(candidate->recruit->playerID);
    }
}

void offersAndVisits(GameManager& gm, RecruitingManager& recruiting, const Team& team, TeamRecruiting& board)
{
    const int week = gm.gameInfo->week;
    for (const std::string& uid : std::vector<std::string>(board.targetBoard)) {
        const Recruit* recruit = recruiting.getPlayer(uid);
        if (!recruit || !recruit->committed.empty() || recruit->getInterest(team.uid) == -1)
            continue;
        if ((week >= kFirstOfferWeek || week < 0) && !board.scholarships.contains(uid))
            recruiting.offerScholarship(team.uid, uid);
        if (week >= 0 && recruit->getVisitWeek(team.uid) == -1) {
            const std::vector<int> weeks = board.mutualWeeks(gm, uid);
            if (!weeks.empty())
                recruiting.scheduleVisit(team.uid, uid, weeks.front());
        }
    }
}

void calls(RecruitingManager& recruiting, const Team& team, TeamRecruiting& board)
{
    std::vector<const Recruit*> open;
    for (const std::string& uid : board.targetBoard)
        if (const Recruit* recruit = recruiting.getPlayer(uid); recruit && recruit->committed.empty())
            open.push_back(recruit);
    // Nearest to the leader first (a target he leads has no gap at all).
    std::stable_sort(open.begin(), open.end(), [&](const Recruit* a, const Recruit* b) {
        return a->leaderPoints() - a->pointsOf(team.uid) < b->leaderPoints() - b->pointsOf(team.uid);
    });
    for (const Recruit* recruit : open) {
        if (board.timeRemaining < kMinutesPerTopic)
            return;
        std::array<int, Recruit::topics.size()> topics{};
        for (std::size_t k = 0; k < topics.size(); ++k)
            topics[k] = static_cast<int>(k);
        // A pitch earns about grade x interest rating squared. The interest shows once the
        // topic was pitched to him; until then he counts it as middling.
        const auto found = recruit->recruitPoints.find(team.uid);
        const TopicSet* pitched = found != recruit->recruitPoints.end() ? &found->second.categories : nullptr;
        const auto value = [&](int topic) {
            const int grade = std::min(recruiting.getTeamGrade(recruit->playerID, team.uid, topic), 99);
            const int rating = pitched && pitched->contains(topic)
                                   ? Recruit::interestHelper[static_cast<std::size_t>(
                                         recruit->interests[static_cast<std::size_t>(topic)].interest)]
                                   : kUnknownInterest;
            return grade * rating * rating;
        };
        std::stable_sort(topics.begin(), topics.end(), [&](int a, int b) { return value(a) > value(b); });
        for (int k = 0; k < kTopicsPerCall && board.timeRemaining >= kMinutesPerTopic; ++k)
            recruiting.pitch(recruit->playerID, team.uid, topics[static_cast<std::size_t>(k)], kMinutesPerTopic);
    }
}

} // namespace

void planAsHeadlessUser(GameManager& gm)
{
    Team* team = gm.gameInfo->team();
    const int week = gm.gameInfo->week;
    if (!team || week < 0 || week > 16)
        return;
    WeekSimulator::updateGameplans(gm, *team);
    team->setBoosts(gm);
}

void recruitAsHeadlessUser(GameManager& gm)
{
    RecruitingManager& recruiting = *gm.recruitingManager;
    const Team* team = gm.gameInfo->team();
    TeamRecruiting* board = team ? recruiting.getRecruiting(team->uid) : nullptr;
    if (!board || recruiting.recruits.empty() || !recruitingWeek(gm.gameInfo->week) ||
        static_cast<int>(board->commits.size()) >= TeamRecruiting::MAX_SCHOLARSHIPS)
        return;
    if (gm.gameInfo->week >= 0)
        scoutStates(gm, *team, *board);
    pruneTargets(recruiting, *team, *board);
    addTargets(gm, recruiting, *team, *board);
    offersAndVisits(gm, recruiting, *team, *board);
    calls(recruiting, *team, *board);
}

void actAsHeadlessUser(GameManager& gm)
{
    planAsHeadlessUser(gm);
    recruitAsHeadlessUser(gm);
}

} // namespace gd
