// The recruiting calendar's own steps: the weekly update, trimming the call log, and the
// end of recruiting when the signed prospects join their teams.
#include "RecruitingLeague.h"

#include <set>

namespace gd {
namespace {

using test::RecruitingLeague;

// These tests run the steps that act on the whole league at once: the weekly update, the trimming
// of the call log, the end of recruiting and the start of a season. They first dirty the boards,
// log or rosters, then make one call on the manager and check what was refilled, kept or cleared.
// SMALL1 plays in a conference added with the extra flag and has no recruiting board, so looking
// it up gives null. Weeks before the season are negative and follow week 17.
class WeeklyRecruitingTest : public RecruitingLeague {
protected:
    WeeklyRecruitingTest()
    {
        addConference("SOU");
        addConference("LOW", true);
        addTeam("USER01", "SOU", "TX");
        addTeam("CPU001", "SOU", "OH");
        addTeam("SMALL1", "LOW", "TX");
        setupBoards();
        makeUsers("USER01");
    }

    // Entries go straight into the log without a pitch, so a test can place any week in any order
    // and needs no minutes or prospect.
    void logCall(const std::string& uid, int week)
    {
        RecruitingCallLog call;
        call.playerID = uid;
        call.week = week;
        call.addCall(1, 10);
        recruiting().callLog.push_back(call);
    }

    std::vector<int> loggedWeeks()
    {
        std::vector<int> weeks;
        for (const RecruitingCallLog& call : recruiting().callLog) {
            weeks.push_back(call.week);
        }
        return weeks;
    }
};

TEST_F(WeeklyRecruitingTest, TheCallLogKeepsThisWeekAndTheOneBefore)
{
    struct Case {
        int week;
        std::vector<int> kept;
    };
    // At week -5 the week before is 17, so those two are kept; at -4 it is -5. At week 7 only the
    // entry of week 6 qualifies.
    const Case cases[] = {
        {5, {5, 4, 5}}, {6, {5, 6, 5}}, {7, {6}}, {-5, {17, -5}}, {-4, {-5}},
    };
    for (const Case& c : cases) {
        recruiting().clearCallLog();
        // The weeks are out of order and 5 appears twice, to show that the trimming keeps the
        // order of the entries and does not merge equal weeks.
        for (int week : {5, 4, 17, 6, -5, 3, 5}) {
            logCall("Qw7Er2", week);
        }
        setWeek(c.week);
        recruiting().clearCallLogWeek();
        EXPECT_EQ(loggedWeeks(), c.kept) << "week " << c.week;
    }
}

TEST_F(WeeklyRecruitingTest, EveryBoardGetsSixHundredMinutesEachWeek)
{
    board("USER01").timeRemaining = 415;
    board("USER01").updateCallInfo("Qw7Er2", 20, 1);
    // The minutes are set, not added: adding 600 would give 1015 for the user and 570 here.
    board("CPU001").timeRemaining = -30;
    gm.gameInfo->touched = false;
    recruiting().weeklyUpdate();
    EXPECT_EQ(board("USER01").timeRemaining, 600);
    EXPECT_TRUE(board("USER01").weeklyCalls.empty());
    EXPECT_EQ(board("CPU001").timeRemaining, 600);
    EXPECT_TRUE(gm.gameInfo->touched);
}

TEST_F(WeeklyRecruitingTest, AtTheEndOfRecruitingTheSignedJoinAndTheRestAreDeleted)
{
    Team& user = *gm.teamManager->getTeamByID("USER01");
    Team& cpu = *gm.teamManager->getTeamByID("CPU001");
    // Quarterbacks wear 1 to 19: fill most of those numbers on the user's roster.
    for (int number = 1; number <= 17; ++number) {
        addRosterPlayer(user, "QB" + formatInt(number), Pos::QB).number = number;
    }
    setWeek(-4);
    for (const char* uid : {"Sign01", "Sign02", "Sign03"}) {
        Recruit& recruit = addProspect(uid, Pos::QB);
        // The board and the prospect each keep their own record of a signing, so both have to be
        // told.
        board("USER01").addCommit(uid);
        recruit.commit(gm, "USER01");
    }
    for (const char* uid : {"Left01", "Left02"}) {
        addProspect(uid, Pos::WR);
    }
    // Unsigned prospects leave a target and points behind on two boards, so the checks for empty
    // boards at the end have something to prove.
    board("USER01").addTarget("Left01");
    board("CPU001").addRecruitPoints("Left02", 500);
    // Measured before the end of recruiting, to show that a team that signed nobody gains nobody.
    const std::size_t cpuCharts = cpu.depthChart.at("QB").size();
    setWeek(-3);
    // The capture has to exist before the call, or the message with the count would be missed.
    pf::LogCapture log;
    recruiting().recruitingOver();

    EXPECT_TRUE(log.contains("Deleted: 2"));
    EXPECT_TRUE(recruiting().recruits.empty());
    EXPECT_TRUE(recruiting().callLog.empty());
    // Unsigned prospects must go from the player list as well, not just from recruits.
    EXPECT_EQ(gm.playerManager->getPlayer("Left01"), nullptr);
    EXPECT_EQ(gm.playerManager->getPlayer("Left02"), nullptr);
    std::set<int> numbers;
    for (const char* uid : {"Sign01", "Sign02", "Sign03"}) {
        const Player* player = gm.playerManager->getPlayer(uid);
        ASSERT_NE(player, nullptr) << uid;
        EXPECT_EQ(player->teamID, "USER01");
        EXPECT_EQ(player->year, 0);
        EXPECT_NE(std::find(user.roster.begin(), user.roster.end(), uid), user.roster.end());
        const auto& qbs = user.depthChart.at("QB");
        EXPECT_NE(std::find(qbs.begin(), qbs.end(), uid), qbs.end()) << "charts rebuilt";
        // Only 18 and 19 are free for three new quarterbacks, so at least one of them has to end
        // up with 0. That value is left out of the check for duplicates.
        if (player->number != 0) {
            EXPECT_TRUE(numbers.insert(player->number).second) << "number worn twice";
            EXPECT_GE(player->number, 18) << "1 to 17 were taken";
        }
    }
    for (const auto& [uid, side] : recruiting().teams) {
        EXPECT_TRUE(side->commits.empty());
        EXPECT_TRUE(side->targetBoard.empty());
        EXPECT_TRUE(side->recruitPoints.empty());
        // The boards are reset and not just emptied: the scouted states are filled again for the
        // next season.
        EXPECT_FALSE(side->statesScouted.empty());
    }
    EXPECT_EQ(cpu.depthChart.at("QB").size(), cpuCharts);
}

TEST_F(WeeklyRecruitingTest, ATeamWithoutCommitmentsStillHasItsChartsRebuilt)
{
    Team& cpu = *gm.teamManager->getTeamByID("CPU001");
    addRosterPlayer(cpu, "QB0001", Pos::QB);
    EXPECT_TRUE(cpu.depthChart.at("QB").empty()) << "addPlayer leaves the charts alone";
    setWeek(-3);
    pf::LogCapture log;
    recruiting().recruitingOver();
    // The charts are rebuilt for teams without signings too, so players added earlier by other
    // means get their place.
    EXPECT_EQ(cpu.depthChart.at("QB"), std::vector<std::string>{"QB0001"});
    EXPECT_TRUE(log.contains("Deleted: 0"));
}

TEST_F(WeeklyRecruitingTest, ANewSeasonResetsTheBoardsBeforeTheClass)
{
    board("CPU001").addTarget("Old001");
    board("CPU001").addCommit("Old002");
    // The season start refills the minutes to 600, which reset on a board does not do by itself.
    board("USER01").timeRemaining = 45;
    startSeason();
    EXPECT_TRUE(board("CPU001").commits.empty());
    EXPECT_TRUE(board("CPU001").targetBoard.empty());
    EXPECT_EQ(board("USER01").timeRemaining, 600);
    EXPECT_EQ(recruiting().recruits.size(), 40u);
    // A team without a board gives null here, so callers must check before using the result.
    EXPECT_EQ(recruiting().getRecruiting("SMALL1"), nullptr);
}

} // namespace
} // namespace gd
