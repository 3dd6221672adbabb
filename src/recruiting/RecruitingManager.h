#pragma once
// Recruiting as a whole: the teams' boards, the yearly class of prospects and the user's
// call log, with every operation the screens, the weekly and offseason pipelines and the
// saves call. Lives on the registry's child "RecruitingManager".
//
// Sections (defined in the file named):
//   set-up, lookups and points ......... RecruitingManager.cpp
//   the yearly class .................... RecruitingClass.cpp
//   the recruiting file ................. RecruitingFile.cpp
//   the user's actions .................. UserRecruiting.cpp
//   the weekly cycle and its end ........ WeeklyRecruiting.cpp
//   computer recruiting ................. ComputerRecruiting.cpp
//   campus visits ....................... CampusVisits.cpp
//   commitments ......................... Commitments.cpp
//
// Threads: the weekly steps run on the worker job that advances time, the user's actions
// on the main thread between jobs; nothing here locks (one job at a time). Operations that
// take a prospect or team uid expect a prospect of the class and a team with a board, and
// refuse (false, 0, nothing changed) for any other uid.

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/OrderedMap.h"
#include "league/Player.h"
#include "recruiting/Recruit.h"
#include "recruiting/RecruitingCallLog.h"
#include "recruiting/TeamRecruiting.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

class Team;

class RecruitingManager : public Helper, public RegistryEntry {
public:
    // A prospect with points from this many teams no longer draws new computer teams.
    static constexpr int MAX_TEAMS_INTERESTED = 20;
    // Prospects in the class per recruiting team.
    static constexpr int PROSPECTS_PER_TEAM = 20;

    // Team uid to its board: one per league (non-FCS) team.
    RecordMap<TeamRecruiting> teams;
    // Player uid to the prospect, in creation or file order: the current class. Empty from
    // week -3 until the next season starts.
    RecordMap<Recruit> recruits;
    // The user's calls of this week and the previous one.
    std::vector<RecruitingCallLog> callLog;

    void bind(GameManager& gm) override { gm.recruitingManager = this; }

    // ---- Set-up, lookups and points ----

    // Every collection empty.
    void initialize();
    // Boards, class and call log emptied (before a new dynasty, before loading a save).
    void clear();
    // The class and the call log emptied; the boards stay.
    void clearRecruits();
    void clearCallLog() { callLog.clear(); }
    // A fresh board for every league team, in getNonFCS order (a new dynasty, after clear).
    void setupTeams();
    // The team's board, or nullptr for a team without one (lower division, unknown uid).
    // Replaces the `recruiting` field of a team.
    TeamRecruiting* getRecruiting(const std::string& teamID) const;
    // The prospect, or nullptr when the uid is no prospect of the class.
    Recruit* getPlayer(const std::string& playerID) const;
    // Uids of the prospects with that star rating, in class order.
    std::vector<std::string> getRecruits(int star) const;
    // The prospects from states the team has scouted, in class order; empty without a board.
    std::vector<Recruit*> getScoutedRecruits(const std::string& teamID) const;
    // Points on both sides (negative takes away), the topic on both sides when `category`
    // is 0 or more (-1: none), the prospect's top10 rebuilt, the game marked changed.
    void addRecruitPoints(const std::string& playerID, const std::string& teamID, int points, int category);
    // The team's points entry dropped on both sides (it leaves his top10).
    void removePoints(const std::string& teamID, const std::string& playerID);
    // Minutes as text: "45m", "-5m" inside -59..59, else "10h:00m", "1h:05m", "-1h:-15m".
    static std::string time(int minutes);

    // ---- The yearly class ----

    // A new class: 20 prospects per league team, the game marked changed. Called by the
    // season start after resetScouting.
    void createClass();
    // One prospect of a drawn position and star rating.
    void createPlayer();
    // A prospect's position by the class's shares; never ATH or RET.
    static Player::Position getPosition();
    // A star rating: 5 at 2 %, 4 at 15 %, 3 at 30 %, 2 at 35 %, 1 at 18 %.
    static int getStar();
    // Makes one prospect: player, home, potential, record, hints and first points.
    void createPlayer(Player::Position position, int star);
    // His first points: five gifts of 100..199 from teams of his home state (or, at 24 %
    // or when it has none, of its neighbours). A draw from an empty group gives nothing.
    void initialInterest(Recruit& recruit, const Player& player);

    // ---- The recruiting file ("/recruiting.kvr") ----

    // "[TEAMS]", the board lines, "[/TEAMS]", "[RECRUITS]", the prospects, "[/RECRUITS]",
    // "[LOG]", the call log, "[/LOG]".
    std::vector<std::string> output() const;
    // Replaces everything with the file's lines and rebuilds the boards' commitments,
    // points, offers and visits from the prospects. False at the first board or prospect
    // line that does not read (what was read stays). Lines naming no known team or player,
    // and relations to a team without a board, are dropped with a log line. Needs the
    // teams, players and schedule loaded.
    bool load(const std::vector<std::string>& lines);

    // ---- The user's actions (main thread) ----

    // The user's team's grade 0..100 on a topic for this prospect (`teamID` is ignored: it
    // is always GameInfo's team). `playerID` may be "": proximity and playing time then 0.
    int getTeamGrade(const std::string& playerID, const std::string& teamID, int category) const;
    // Pitches one topic for `time` minutes in this week's call; returns the points gained.
    // 0, nothing spent, for a committed prospect, a call already at 60 minutes or already
    // holding the topic, or fewer minutes left than asked.
    int pitch(const std::string& playerID, const std::string& teamID, int category, int time);
    // The rank factor of a pitch: 1.4, 1.2, 0.9 or 0.75 by nationalRank / teams (single
    // precision; below 0.25, 0.5, 0.75, else).
    static float rankFactor(int nationalRank, int teamCount);
    // A pitch's points: rankFactor x ((min(grade, 99) / 20 x (rating / 15)^2) x (t / divisor))
    // truncated, t the minutes with those beyond 30 counting half. pitch draws the divisor
    // from 50..70.
    static int pitchPoints(float rankFactor, int grade, int interestRating, int minutes, float divisor);
    // Logs minutes on a topic in this week's entry for the prospect (made when absent).
    void updateCallLog(const std::string& playerID, int category, int time);
    // Last week's call to the prospect when it can be repeated now; nullptr when he was
    // called this week, not last week, or the user has fewer minutes than it took. Valid
    // until the call log changes (repeatCall copies it first).
    const RecruitingCallLog* getCallLog(const std::string& playerID) const;
    // Pitches last week's call again topic by topic; the sum of the points (0 without one).
    int repeatCall(const std::string& playerID);
    // Offers on both sides and gives the team 1200 points. False, nothing changed, for a
    // committed prospect, an offer already held on either side, or a team at 17 commitments.
    bool offerScholarship(const std::string& teamID, const std::string& playerID);
    // Withdraws the offer on both sides and takes the 1200 points back. False for a
    // committed prospect or when not both sides held it (a one-sided offer is still dropped).
    bool removeScholarship(const std::string& teamID, const std::string& playerID);
    // Books a campus visit on both sides. False, nothing changed, before the current week,
    // in weeks -5 to -2, for a committed prospect, a week that is not a home week of the
    // team free for him, a team that already hosts him, or a prospect with five visits.
    bool scheduleVisit(const std::string& teamID, const std::string& playerID, int week);
    // Cancels the visit on both sides. False before week -1, for a committed prospect, or
    // when the visit's week is already past.
    bool removeVisit(const std::string& teamID, const std::string& playerID);

    // ---- The weekly cycle (worker job) ----

    // A recruiting week: every board gets 600 minutes and no calls, the computer teams
    // recruit, the game is marked changed. Before the games of weeks 0..16, at -5 and -4.
    void weeklyUpdate();
    // A new season: every board reset for its team (scouted states recomputed, the rest
    // emptied, minutes kept). Before createClass.
    void resetScouting();
    // Drops the call-log entries of weeks other than this one and the one before (17
    // before -5). Whenever the week has moved on.
    void clearCallLogWeek();
    // The end of recruiting at week -3: committed prospects join their teams with jersey
    // numbers, the rest are deleted, every board is reset, the class is emptied.
    void recruitingOver();
    // Each league team's commitments join its roster with free jersey numbers; charts rebuilt.
    void assignTeams();
    // Deletes every uncommitted prospect's player; logs "Deleted: N".
    void deleteTeamless();

    // ---- Computer recruiting ----

    // Every league team but the user's and those at 17 commitments recruits, best national
    // rank first, with the hub's progress text naming it.
    void cpuRecruiting();
    // One computer team's week: prune, add targets, reorder, give points, offer, book visits.
    void cpuRecruiting(Team& team);

    // ---- Campus visits and commitments ----

    // Completes the visits of `week` (just played, 1..13): each host earns points by how
    // its game went. A visit whose host has no game that week gives nothing (logged).
    void completeVisits(int week);
    // The factor of a visit's points by the host's margin, rivalry games apart.
    static float visitFactor(int margin, bool rival);
    // Lets ready prospects commit to offering top-ten teams below 17 commitments; in week
    // -4 every prospect who can commits. Nothing in weeks -1 to 2.
    void recruitSigning();
    // Records the commitment on both sides; at 17 the team withdraws its other offers and
    // its points with those prospects.
    void addCommit(Recruit& recruit, const Team& team);
    // This week's commitments: [0] to the user's team, [1] the user's targets lost to other
    // teams, [2] all. Offseason commitments (negative weeks) are never counted.
    std::array<int, 3> getWeeklyCommits() const;

protected:
    void start() override;

private:
    // The teams near each home state, worked out once per class.
    struct HomeGroups;
    // The class as computer recruiting walks it.
    struct ClassView;
    void cpuRecruiting(Team& team, ClassView& view);
    // scheduleVisit for a prospect and board already looked up. `weekIsMutual`: the week
    // was just taken from the team's home weeks free for him, so the board does not work
    // them out again.
    bool scheduleVisit(const std::string& teamID, const std::string& playerID, int week, Recruit* recruit,
                       TeamRecruiting* board, bool weekIsMutual);
    // offerScholarship and addRecruitPoints for a prospect and board already looked up.
    bool offerScholarship(const std::string& teamID, const std::string& playerID, Recruit* recruit,
                          TeamRecruiting* board);
    void addRecruitPoints(const std::string& playerID, const std::string& teamID, int points, int category,
                          Recruit* recruit, TeamRecruiting* board);
    void createPlayer(Player::Position position, int star, HomeGroups& groups);
    void initialInterest(Recruit& recruit, const Player& player, HomeGroups& groups);
};

} // namespace gd
