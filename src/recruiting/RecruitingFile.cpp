// The recruiting file "/recruiting.kvr": the boards, the class and the user's call log in
// three bracketed sections. The boards' commitments, points, offers and visits are not
// written; loading rebuilds them from the prospects.
#include "recruiting/RecruitingManager.h"

#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/TeamGames.h"

namespace gd {

std::vector<std::string> RecruitingManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(teams.size() + recruits.size() + callLog.size() + 6);
    lines.emplace_back("[TEAMS]");
    for (const auto& [uid, board] : teams) {
        lines.push_back(board->output());
    }
    lines.emplace_back("[/TEAMS]");
    lines.emplace_back("[RECRUITS]");
    for (const auto& [uid, recruit] : recruits) {
        lines.push_back(recruit->output());
    }
    lines.emplace_back("[/RECRUITS]");
    lines.emplace_back("[LOG]");
    for (const RecruitingCallLog& call : callLog) {
        lines.push_back(call.output());
    }
    lines.emplace_back("[/LOG]");
    return lines;
}

namespace {

enum class Section { None, Teams, Recruits, Log };

// Drops the prospect's ties to teams that have no board, so both sides stay in step; a
// commitment to such a team is dropped with them. Each drop is logged.
void dropUnknownTeams(const RecruitingManager& manager, Recruit& recruit)
{
    const auto unknown = [&manager](const std::string& team) { return manager.getRecruiting(team) == nullptr; };
    if (!recruit.committed.empty() && unknown(recruit.committed)) {
        pf::log("Recruiting file: " + recruit.playerID + " committed to a team without a board: " + recruit.committed);
        recruit.committed.clear();
        recruit.commitWeek = -1;
    }
    std::vector<std::string> gone;
    for (const auto& [team, entry] : recruit.recruitPoints) {
        if (unknown(team)) {
            gone.push_back(team);
        }
    }
    for (const std::string& team : recruit.scholarships) {
        if (unknown(team)) {
            gone.push_back(team);
        }
    }
    for (const std::string& team : gone) {
        pf::log("Recruiting file: " + recruit.playerID + " names a team without a board: " + team);
        recruit.recruitPoints.erase(team);
        recruit.scholarships.erase(team);
    }
    if (!gone.empty()) {
        recruit.updateTop10();
    }
}

// A visit needs its host's game of that week; a visit whose host has no board or no such
// game (the schedule changed) is dropped, logged.
void dropVisitsWithoutGames(const GameManager& gm, Recruit& recruit)
{
    std::vector<int> gone;
    for (const auto& [week, visit] : recruit.visits) {
        const Team* host = gm.recruitingManager->getRecruiting(visit.uid) ? gm.teamManager->getTeamByID(visit.uid)
                                                                           : nullptr;
        if (!host || !teamGame(gm, *host, week)) {
            gone.push_back(week);
        }
    }
    for (const int week : gone) {
        pf::log("Recruiting file: dropped the visit of " + recruit.playerID + " to " + recruit.visits.at(week).uid +
                ", which has no game in that week");
        recruit.visits.erase(week);
    }
}

} // namespace

bool RecruitingManager::load(const std::vector<std::string>& lines)
{
    teams.clear();
    recruits.clear();
    callLog.clear();
    Section section = Section::None;
    for (const std::string& line : lines) {
        if (section == Section::None) {
            if (line == "[TEAMS]") {
                section = Section::Teams;
            } else if (line == "[RECRUITS]") {
                section = Section::Recruits;
            } else if (line == "[LOG]") {
                section = Section::Log;
            }
            continue;
        }
        if (line == "[/TEAMS]" || line == "[/RECRUITS]" || line == "[/LOG]") {
            section = Section::None;
            continue;
        }
        if (section == Section::Teams) {
            auto board = std::make_unique<TeamRecruiting>();
            if (!board->load(line)) {
                return false;
            }
            if (!gameManager->teamManager->getTeamByID(board->teamID) || teams.contains(board->teamID)) {
                pf::log("Recruiting file: dropped the board of an unknown or repeated team: " + board->teamID);
                continue;
            }
            const std::string uid = board->teamID;
            teams.emplace(uid, std::move(board));
        } else if (section == Section::Recruits) {
            auto recruit = std::make_unique<Recruit>();
            if (!recruit->load(line)) {
                return false;
            }
            if (!gameManager->playerManager->getPlayer(recruit->playerID) || recruits.contains(recruit->playerID)) {
                pf::log("Recruiting file: dropped a prospect with no player or a repeated uid: " + recruit->playerID);
                continue;
            }
            const std::string uid = recruit->playerID;
            recruits.emplace(uid, std::move(recruit));
        } else {
            RecruitingCallLog call;
            if (!call.load(line)) {
                pf::log("Recruiting file: dropped a call-log line: " + line);
                continue;
            }
            callLog.push_back(std::move(call));
        }
    }

    // The boards' side of every relation, one prospect at a time in class order.
    for (auto& [uid, recruit] : recruits) {
        dropUnknownTeams(*this, *recruit);
        dropVisitsWithoutGames(*gameManager, *recruit);
        if (!recruit->committed.empty()) {
            getRecruiting(recruit->committed)->addCommit(uid);
        }
        for (const auto& [team, entry] : recruit->recruitPoints) {
            getRecruiting(team)->addRecruitPoints(uid, entry);
        }
        // A board already at 17 commitments refuses; the offer then stays on his side only.
        for (const std::string& team : recruit->scholarships) {
            getRecruiting(team)->offerScholarship(uid);
        }
        for (const auto& [week, visit] : recruit->visits) {
            getRecruiting(visit.uid)->addVisit(uid, week);
        }
    }
    return true;
}

} // namespace gd
