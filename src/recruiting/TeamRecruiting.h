#pragma once
// One team's recruiting board: scouted states and prospects, the target board, the
// commitments, the team's side of points, offers and visits, this week's calls and the
// minutes left this week. Only teams of league (non-FCS) conferences have one;
// RecruitingManager keeps them by team uid (RecruitingManager::getRecruiting).

#include "recruiting/OrderedContainers.h"
#include "recruiting/Recruit.h"

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class GameManager;
class Team;

// How far a team has scouted one prospect: level 0 shows which skills his hints are,
// 1 their letter bands, 2 their letter grades.
class Scouting {
public:
    Scouting() = default;
    // A first scout: level 0.
    explicit Scouting(std::string id) : playerID(std::move(id)) {}

    std::string playerID;
    int level = 0;

    // Sets the level, unchecked.
    void updateScout(int value) { level = value; }
    // "uid|level".
    std::string output() const;
    // Reads "uid|level"; false for an empty uid or a level outside 0..2.
    bool load(std::string_view item);
};

// This week's call of a team to one prospect.
class RecruitCallInfo {
public:
    RecruitCallInfo() = default;
    explicit RecruitCallInfo(std::string id) : playerID(std::move(id)) {}

    std::string playerID;
    int timeSpent = 0;   // minutes this week
    TopicSet categories; // topics pitched this week

    void spendTime(int minutes) { timeSpent += minutes; }
    void addCategory(int category) { categories.insert(category); }
    // The topics joined by "/".
    std::string outputCategories() const;
    // "uid.minutes.topics".
    std::string output() const;
    // Reads "uid.minutes.topics"; false for an empty uid, bad minutes or a topic that is
    // not a number 0..6.
    bool load(std::string_view item);
};

class TeamRecruiting {
public:
    // Target board size through addTarget.
    static constexpr int MAX_TARGETS = 25;
    // Commitments a team may take: at 17 it can neither offer nor be committed to.
    static constexpr int MAX_SCHOLARSHIPS = 17;
    // Minutes one team may spend calling one prospect in one week.
    static constexpr int MAX_WEEKLY_TIME = 60;
    // The weekly budget of minutes set by weeklyReset.
    static constexpr int WEEKLY_TIME = 600;

    // An empty board without a team (the loader fills it).
    TeamRecruiting() = default;
    // An empty board of the team, with 0 minutes until the first weekly reset.
    explicit TeamRecruiting(const std::string& id) : teamID(id) {}

    std::string teamID;
    // States whose prospects the team sees.
    OrderedSet<std::string> statesScouted;
    // Prospects scouted at least once.
    OrderedMap<std::string, Scouting> scouting;
    // The ordered target board (at most 25 through addTarget).
    std::vector<std::string> targetBoard;
    // Prospects committed to the team, in the order they committed (after a load: in the
    // order of the prospects).
    std::vector<std::string> commits;
    // Prospect uid to the team's points and pitched topics; mirrors the prospect's entry.
    OrderedMap<std::string, RecruitPoints> recruitPoints;
    // This week's calls by prospect.
    OrderedMap<std::string, RecruitCallInfo> weeklyCalls;
    // Prospects the team has offered.
    OrderedSet<std::string> scholarships;
    // Week to the visits the team hosts that week, by prospect.
    OrderedMap<int, OrderedMap<std::string, Visit>> visits;
    // Minutes left this week; may go below 0 through spendTime.
    int timeRemaining = 0;

    // Every collection empty, no uid, 0 minutes.
    void initialize();
    // A new week: 600 minutes and no calls.
    void weeklyReset();
    // Takes minutes off without any check (the offseason talks with leaving players).
    void spendTime(int minutes) { timeRemaining -= minutes; }
    // The minutes left as text (RecruitingManager::time).
    std::string getTime() const;

    // Minutes to scout a state by its tier 1..5: 30, 60, 120, 150, 180; 0 otherwise.
    int stateScoutCost(const GameManager& gm, const std::string& state) const;
    // False when already scouted or short of minutes; otherwise spends and adds it.
    bool scoutState(const GameManager& gm, const std::string& state);
    // Minutes of the next scout of a prospect: 5 unscouted, 10 at levels 0 and 1, 0 at 2.
    int playerScoutCost(const std::string& playerID) const;
    // False when there is nothing left to scout or too few minutes; otherwise one level
    // more (a first scout makes level 0) and the minutes spent.
    bool scoutPlayer(const std::string& playerID);
    // The team's scouting of the prospect, or nullptr when never scouted.
    Scouting* getPlayer(const std::string& playerID);
    const Scouting* getPlayer(const std::string& playerID) const;
    // True when at least tier + ceil(tier / 1.5) of the team's roster come from the state;
    // false for an unknown state.
    static bool checkPipeline(const GameManager& gm, const Team& team, const std::string& state);
    // The season's scouted states: the home state and the pipeline states; a computer
    // team (not GameInfo's) also sees every tier-5 state and the home state's neighbours.
    void resetStates(const GameManager& gm, const Team& team);
    // resetStates, then everything but the states and the minutes emptied.
    void reset(const GameManager& gm, const Team& team);

    // True when the prospect is on the target board.
    bool targeted(const std::string& playerID) const;
    // Appends; false when already there or the board holds 25.
    bool addTarget(const std::string& playerID);
    // Removes the first occurrence; false when absent.
    bool removeTarget(const std::string& playerID);
    // Replaces the board with `newBoard` as given, with no size check.
    void updateTargetBoard(const std::vector<std::string>& newBoard);

    // False when already offered or the team holds 17 commitments; otherwise records it.
    bool offerScholarship(const std::string& playerID);
    // False when not offered; otherwise drops it.
    bool removeScholarship(const std::string& playerID);
    // Adds to the prospect's entry (made when absent).
    void addRecruitPoints(const std::string& playerID, int points);
    // Sets the prospect's entry to a copy of `points`' points and topics (the loader's rebuild).
    void addRecruitPoints(const std::string& playerID, const RecruitPoints& points);
    // Records a pitched topic (entry made with 0 points when absent).
    void addCategory(const std::string& playerID, int category);
    // Drops the prospect's entry, if any.
    void removePoints(const std::string& playerID);
    // This week's call to the prospect gains `minutes` and, when it is 0 or more, `category`.
    void updateCallInfo(const std::string& playerID, int minutes, int category);

    // The weeks, ascending, from the current week (1 before week 2) through 13 in which the
    // team plays at home this season; empty from week 14 on. One walk of the team's games.
    std::vector<int> getOpenWeeks(const GameManager& gm) const;
    // The weeks in both getOpenWeeks and the prospect's own open weeks; empty for a uid
    // that is no prospect.
    std::vector<int> mutualWeeks(const GameManager& gm, const std::string& playerID) const;
    // As mutualWeeks, with the team's open weeks already worked out (computer recruiting
    // asks for many prospects in one pass).
    static std::vector<int> mutualWeeks(const GameManager& gm, const std::vector<int>& teamWeeks,
                                        const Recruit& recruit);
    // False when the week is not mutual or the team already hosts him in some week;
    // otherwise books the visit.
    bool scheduleVisit(const GameManager& gm, const std::string& playerID, int week);
    // Cancels his visit; false without one or when its week is already past.
    bool removeVisit(const GameManager& gm, const std::string& playerID);
    // Books without any check (the loader's rebuild).
    void addVisit(const std::string& playerID, int week);
    // The week of his visit here; -1 when he has none.
    int getVisitWeek(const std::string& playerID) const;

    // Appends to the commitments.
    void addCommit(const std::string& playerID) { commits.push_back(playerID); }
    // He committed elsewhere: a computer team takes him off its target board (the user's
    // keeps him, shown as lost); every team drops its offer and its visit with him. Points
    // stay.
    void removeRecruit(const GameManager& gm, const std::string& playerID);

    // The team line of the recruiting file (the commitments, points, offers and visits are
    // rebuilt from the prospects instead).
    std::string output() const;
    // This week's calls joined by "|".
    std::string outputCalls() const;
    // Reads a team line; false, with the board unchanged, for a line that does not match or
    // a bad scouting or call item (the line is logged for a bad scouting item).
    bool load(std::string_view line);
};

} // namespace gd
