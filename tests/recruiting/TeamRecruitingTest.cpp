// A team's recruiting board: weekly minutes, scouting, the target board, offers, home
// weeks for visits, losing a prospect to another team, and the season's scouted states.
#include "RecruitingLeague.h"

namespace gd {
namespace {

using test::RecruitingLeague;

// These tests drive one team's recruiting board directly through board(), so only the team's side
// of a deal changes unless a test also touches the prospect. The board keeps a weekly budget in
// timeRemaining that scouting and calls draw down, next to its targets, commitments, offers,
// points and visits. The league object gm is passed in where a rule needs state tiers, the
// schedule or a roster. HOME01 is the user's team and AWAY01 is run by the computer, and the tests
// on lost prospects and on the season reset depend on that difference.
class TeamRecruitingTest : public RecruitingLeague {
protected:
    TeamRecruitingTest()
    {
        addConference("SOU");
        addTeam("HOME01", "SOU", "TX");
        addTeam("AWAY01", "SOU", "OK");
        setupBoards();
        makeUsers("HOME01");
    }

    // A state of the tier, from the built-in table.
    std::string stateOfTier(int tier) { return gm.stateManager->statesByStars.at(tier).front(); }
};

TEST_F(TeamRecruitingTest, TimeReadsAsMinutesOrHoursAndMinutes)
{
    // Below an hour the text is plain minutes without padding; from 60 on, the minutes take two
    // digits. A negative time carries the sign on both parts: -65 splits into -1 hour and -5
    // minutes and reads "-1h:-05m".
    const std::pair<int, const char*> cases[] = {
        {0, "0m"}, {45, "45m"}, {59, "59m"}, {-5, "-5m"}, {-59, "-59m"}, {60, "1h:00m"},
        {65, "1h:05m"}, {600, "10h:00m"}, {-75, "-1h:-15m"}, {-65, "-1h:-05m"},
    };
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(RecruitingManager::time(minutes), text) << minutes;
    }
    TeamRecruiting& user = board("HOME01");
    user.weeklyReset();
    EXPECT_EQ(user.getTime(), "10h:00m");
    // spendTime does not stop at zero: 600 - 675 leaves -75, and the budget stays in debt until
    // the next weekly reset.
    user.spendTime(675); // a long talk with a player about to leave
    EXPECT_EQ(user.timeRemaining, -75);
    EXPECT_EQ(user.getTime(), "-1h:-15m");
}

TEST_F(TeamRecruitingTest, AWeeklyResetGivesSixHundredMinutesAndNoCalls)
{
    TeamRecruiting& user = board("HOME01");
    user.timeRemaining = 12;
    // The call is recorded so that the reset has something to clear; an empty weeklyCalls would
    // pass without any reset.
    user.updateCallInfo("Qw7Er2", 30, 2);
    user.weeklyReset();
    EXPECT_EQ(user.timeRemaining, 600);
    EXPECT_TRUE(user.weeklyCalls.empty());
}

TEST_F(TeamRecruitingTest, ScoutingAStateCostsMinutesByItsTier)
{
    const int costs[] = {30, 60, 120, 150, 180};
    for (int tier = 1; tier <= 5; ++tier) {
        EXPECT_EQ(board("HOME01").stateScoutCost(gm, stateOfTier(tier)), costs[tier - 1]) << "tier " << tier;
    }
    // An unknown state costs 0 and does not throw, so a cost of 0 alone does not tell that a state
    // is valid.
    EXPECT_EQ(board("HOME01").stateScoutCost(gm, "XX"), 0);
}

TEST_F(TeamRecruitingTest, ARichStateNeedsAllOfItsThreeHours)
{
    TeamRecruiting& user = board("HOME01");
    const std::string rich = stateOfTier(5);
    // One minute below the price of 180. The refusal must leave the budget as it was, with no part
    // payment.
    user.timeRemaining = 179;
    EXPECT_FALSE(user.scoutState(gm, rich));
    EXPECT_EQ(user.timeRemaining, 179);
    // Exactly 180 is enough, so the check lets the budget reach 0.
    user.timeRemaining = 180;
    EXPECT_TRUE(user.scoutState(gm, rich));
    EXPECT_EQ(user.timeRemaining, 0);
    EXPECT_TRUE(user.statesScouted.contains(rich));
    // The budget is refilled so that the next refusal can come only from the state being scouted
    // already, not from lack of minutes.
    user.timeRemaining = 600;
    EXPECT_FALSE(user.scoutState(gm, rich)) << "already scouted";
    EXPECT_EQ(user.timeRemaining, 600);
}

TEST_F(TeamRecruitingTest, AProspectIsFullyScoutedAfterTwentyFiveMinutes)
{
    TeamRecruiting& user = board("HOME01");
    user.weeklyReset();
    // A prospect has no entry until he is first scouted, so getPlayer can return null and callers
    // must check.
    EXPECT_EQ(user.getPlayer("Qw7Er2"), nullptr);
    // The first scouting creates the entry at level 0, and two more raise it to 1 and 2. The costs
    // are 5 + 10 + 10 = 25, which takes the budget from 600 to 575.
    const int costs[] = {5, 10, 10};
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(user.playerScoutCost("Qw7Er2"), costs[level]);
        ASSERT_TRUE(user.scoutPlayer("Qw7Er2"));
        EXPECT_EQ(user.getPlayer("Qw7Er2")->level, level);
    }
    EXPECT_EQ(user.timeRemaining, 575);
    // At the top level the cost is 0, yet scoutPlayer still returns false: a free price here means
    // nothing is left to learn.
    EXPECT_EQ(user.playerScoutCost("Qw7Er2"), 0);
    EXPECT_FALSE(user.scoutPlayer("Qw7Er2"));
    EXPECT_EQ(user.timeRemaining, 575);
}

TEST_F(TeamRecruitingTest, ScoutingRefusedWhenShortOfMinutes)
{
    TeamRecruiting& user = board("HOME01");
    // The first step costs 5, so 4 is one minute short. The refusal must come before the entry is
    // created, or the prospect would count as scouted at level 0 for free.
    user.timeRemaining = 4;
    EXPECT_FALSE(user.scoutPlayer("Qw7Er2"));
    EXPECT_EQ(user.getPlayer("Qw7Er2"), nullptr);
    EXPECT_EQ(user.timeRemaining, 4);
}

TEST_F(TeamRecruitingTest, TheTargetBoardTakesTwentyFiveThroughAddTarget)
{
    TeamRecruiting& user = board("HOME01");
    for (int k = 0; k < 25; ++k) {
        ASSERT_TRUE(user.addTarget("P" + formatInt(k)));
    }
    // P0 to P24 fill the 25 places, so a new name is refused for lack of room.
    EXPECT_FALSE(user.addTarget("P25"));
    EXPECT_FALSE(user.addTarget("P3")) << "already on the board";
    EXPECT_TRUE(user.targeted("P24"));
    EXPECT_TRUE(user.removeTarget("P3"));
    // Removal reports whether the name was there, so a second removal returns false.
    EXPECT_FALSE(user.removeTarget("P3"));
    EXPECT_FALSE(user.targeted("P3"));

    std::vector<std::string> reordered;
    for (int k = 0; k < 30; ++k) {
        reordered.push_back("R" + formatInt(k));
    }
    // updateTargetBoard replaces the whole list in the order given and applies no limit: 30 names
    // go in although addTarget stops at 25.
    user.updateTargetBoard(reordered);
    EXPECT_EQ(user.targetBoard, reordered);
}

TEST_F(TeamRecruitingTest, ATeamWithSeventeenCommitmentsCannotOffer)
{
    TeamRecruiting& user = board("HOME01");
    // With 16 commitments there is still one place, so an offer goes through; the seventeenth
    // commitment closes the class for new offers.
    for (int k = 0; k < 16; ++k) {
        user.addCommit("C" + formatInt(k));
    }
    EXPECT_TRUE(user.offerScholarship("P1"));
    EXPECT_FALSE(user.offerScholarship("P1")) << "already offered";
    user.addCommit("C16");
    EXPECT_FALSE(user.offerScholarship("P2"));
    // A full class does not block withdrawing an offer made earlier.
    EXPECT_TRUE(user.removeScholarship("P1"));
    EXPECT_FALSE(user.removeScholarship("P1"));
}

TEST_F(TeamRecruitingTest, PointsAndPitchedTopicsOnTheBoard)
{
    TeamRecruiting& user = board("HOME01");
    // Adding a topic creates the entry with 0 points when there is none, which is why at() does
    // not throw on the next line.
    user.addCategory("Qw7Er2", 4);
    EXPECT_EQ(user.recruitPoints.at("Qw7Er2").points, 0);
    // The overload taking a number adds: 150 + 25 = 175, with topic 4 kept.
    user.addRecruitPoints("Qw7Er2", 150);
    user.addRecruitPoints("Qw7Er2", 25);
    EXPECT_EQ(user.recruitPoints.at("Qw7Er2").points, 175);
    EXPECT_EQ(user.recruitPoints.at("Qw7Er2").outputCategories(), "4");

    RecruitPoints saved;
    saved.points = 900;
    saved.addCategory(1);
    saved.addCategory(6);
    // The overload taking a RecruitPoints replaces the entry: the result is 900, not 1075, and
    // topic 4 is gone.
    user.addRecruitPoints("Qw7Er2", saved);
    EXPECT_EQ(user.recruitPoints.at("Qw7Er2").points, 900);
    EXPECT_EQ(user.recruitPoints.at("Qw7Er2").outputCategories(), "1/6");
    user.removePoints("Qw7Er2");
    EXPECT_TRUE(user.recruitPoints.empty());
}

TEST_F(TeamRecruitingTest, OpenWeeksAreTheRemainingHomeGamesOfThisSeason)
{
    // The first team named is the visitor and the second the host, so week 2 is the one away game
    // for HOME01.
    addGame("AWAY01", "HOME01", 1);
    addGame("HOME01", "AWAY01", 2);
    addGame("AWAY01", "HOME01", 5);
    addGame("AWAY01", "HOME01", 13);
    addGame("AWAY01", "HOME01", 14); // the title game is too late for a visit
    // Week 7 belongs to another season and must not show up in any of the lists below.
    gm.matchupManager->createMatchup("AWAY01", "HOME01", Matchup::MatchupType::OutOfConference, 7, 2018);
    // The current week still counts: at week 13 the game of week 13 is open. Before the season, at
    // -4, all the home weeks are listed.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {1, 5, 13}}, {-4, {1, 5, 13}}, {2, {5, 13}}, {6, {13}}, {13, {13}}, {14, {}},
    };
    for (const auto& [week, open] : cases) {
        setWeek(week);
        EXPECT_EQ(board("HOME01").getOpenWeeks(gm), open) << "week " << week;
    }
    setWeek(0);
    EXPECT_EQ(board("AWAY01").getOpenWeeks(gm), std::vector<int>{2});
}

TEST_F(TeamRecruitingTest, NoHomeGameLeftMeansNoMutualWeek)
{
    addProspect("Qw7Er2");
    addGame("AWAY01", "HOME01", 3);
    addGame("HOME01", "AWAY01", 8);
    setWeek(2);
    EXPECT_EQ(board("HOME01").mutualWeeks(gm, "Qw7Er2"), std::vector<int>{3});
    // The home game of week 3 is now past and week 8 is away, so nothing is left to offer and a
    // visit in week 8 is refused.
    setWeek(4);
    EXPECT_TRUE(board("HOME01").getOpenWeeks(gm).empty());
    EXPECT_TRUE(board("HOME01").mutualWeeks(gm, "Qw7Er2").empty());
    EXPECT_FALSE(board("HOME01").scheduleVisit(gm, "Qw7Er2", 8));
}

TEST_F(TeamRecruitingTest, MutualWeeksLeaveOutTheProspectsBookedWeeks)
{
    Recruit& recruit = addProspect("Qw7Er2");
    for (int week : {1, 3, 5}) {
        addGame("AWAY01", "HOME01", week);
    }
    // The booking is made on the prospect's side only. HOME01's open weeks are 1, 3 and 5, and
    // week 3 drops out because the prospect is busy, whoever the host is.
    recruit.scheduleVisit("AWAY01", 3);
    EXPECT_EQ(board("HOME01").mutualWeeks(gm, "Qw7Er2"), (std::vector<int>{1, 5}));
    // An unknown prospect gives an empty list, not the team's own open weeks.
    EXPECT_TRUE(board("HOME01").mutualWeeks(gm, "nobody").empty());
}

TEST_F(TeamRecruitingTest, TheUsersBoardKeepsAProspectLostToAnotherTeam)
{
    // Both teams go through the same steps. The offer and the visit go and the points stay for
    // both; only the target entry depends on who runs the team.
    for (const char* team : {"HOME01", "AWAY01"}) {
        TeamRecruiting& side = board(team);
        side.addTarget("Qw7Er2");
        side.offerScholarship("Qw7Er2");
        side.addVisit("Qw7Er2", 4);
        side.addRecruitPoints("Qw7Er2", 300);
        side.removeRecruit(gm, "Qw7Er2");
        EXPECT_FALSE(side.scholarships.contains("Qw7Er2")) << team;
        EXPECT_EQ(side.getVisitWeek("Qw7Er2"), -1) << team;
        EXPECT_EQ(side.recruitPoints.at("Qw7Er2").points, 300) << team;
    }
    EXPECT_TRUE(board("HOME01").targeted("Qw7Er2"));
    EXPECT_FALSE(board("AWAY01").targeted("Qw7Er2"));
}

TEST_F(TeamRecruitingTest, AVisitOfTheCurrentWeekCanBeCancelledOnTheBoard)
{
    TeamRecruiting& user = board("HOME01");
    user.addVisit("Qw7Er2", 4);
    user.addVisit("Zx8Cv4", 6);
    setWeek(6);
    // Week 4 is past at week 6, so that visit stays as a record, while one in the current week can
    // still be cancelled.
    EXPECT_FALSE(user.removeVisit(gm, "Qw7Er2"));
    EXPECT_TRUE(user.removeVisit(gm, "Zx8Cv4"));
    EXPECT_FALSE(user.removeVisit(gm, "Zx8Cv4"));
    EXPECT_EQ(user.getVisitWeek("Qw7Er2"), 4);
    EXPECT_FALSE(user.visits.contains(6)) << "an empty week is dropped";
}

TEST_F(TeamRecruitingTest, APipelineNeedsTierPlusATwoThirdsShareOfPlayers)
{
    Team& home = *gm.teamManager->getTeamByID("HOME01");
    const std::string state = stateOfTier(3); // 3 + ceil(2) = 5 players
    // Four players are one short of the five needed; the fifth tips the result.
    for (int k = 0; k < 4; ++k) {
        addRosterPlayer(home, "R" + formatInt(k), Pos::OL, 1, state);
    }
    EXPECT_FALSE(TeamRecruiting::checkPipeline(gm, home, state));
    addRosterPlayer(home, "R4", Pos::OL, 1, state);
    EXPECT_TRUE(TeamRecruiting::checkPipeline(gm, home, state));
    EXPECT_FALSE(TeamRecruiting::checkPipeline(gm, home, "XX"));
}

TEST_F(TeamRecruitingTest, ANewSeasonScoutsHomeAndPipelinesAndComputersSeeMore)
{
    Team& home = *gm.teamManager->getTeamByID("HOME01");
    Team& away = *gm.teamManager->getTeamByID("AWAY01");
    // Tier 1 needs 2 players; one player from a tier-1 state is not a pipeline.
    const std::vector<std::string>& tierOne = gm.stateManager->statesByStars.at(1);
    // The second state of the tier is read by index below, so the test must stop here if there is
    // none.
    ASSERT_GE(tierOne.size(), 2u);
    for (Team* team : {&home, &away}) {
        // The ids are built from the team's uid to keep the two teams' players apart.
        addRosterPlayer(*team, team->uid + "1", Pos::WR, 1, tierOne[0]);
        addRosterPlayer(*team, team->uid + "2", Pos::WR, 1, tierOne[0]);
        addRosterPlayer(*team, team->uid + "3", Pos::WR, 1, tierOne[1]);
    }
    board("HOME01").reset(gm, home);
    board("AWAY01").reset(gm, away);

    // Comparing whole lists also checks the order and shows that the user gets nothing beyond the
    // home state and the pipeline.
    EXPECT_EQ(std::vector<std::string>(board("HOME01").statesScouted.begin(), board("HOME01").statesScouted.end()),
              (std::vector<std::string>{"TX", tierOne[0]}));

    const auto& computer = board("AWAY01").statesScouted;
    EXPECT_TRUE(computer.contains("OK"));
    EXPECT_TRUE(computer.contains(tierOne[0]));
    // This holds only while that state is not a neighbour of OK in the built-in table, since
    // neighbours are scouted too.
    EXPECT_FALSE(computer.contains(tierOne[1]));
    for (const std::string& rich : gm.stateManager->statesByStars.at(5)) {
        EXPECT_TRUE(computer.contains(rich)) << rich;
    }
    for (const StateNode& neighbour : gm.stateManager->getState("OK")->adjacentStates) {
        EXPECT_TRUE(computer.contains(neighbour.state)) << neighbour.state;
    }
}

TEST_F(TeamRecruitingTest, ResetEmptiesEverythingButStatesAndMinutes)
{
    TeamRecruiting& user = board("HOME01");
    // Scouting the prospect costs 5, so 321 becomes 316. reset leaves that figure alone; refilling
    // to 600 is the work of weeklyReset.
    user.timeRemaining = 321;
    user.scoutPlayer("Qw7Er2");
    user.addTarget("Qw7Er2");
    user.addCommit("Zx8Cv4");
    user.addRecruitPoints("Qw7Er2", 10);
    user.offerScholarship("Qw7Er2");
    user.addVisit("Qw7Er2", 3);
    user.updateCallInfo("Qw7Er2", 10, 1);
    user.reset(gm, *gm.teamManager->getTeamByID("HOME01"));
    EXPECT_EQ(user.timeRemaining, 316);
    EXPECT_TRUE(user.scouting.empty());
    EXPECT_TRUE(user.targetBoard.empty());
    EXPECT_TRUE(user.commits.empty());
    EXPECT_TRUE(user.recruitPoints.empty());
    EXPECT_TRUE(user.scholarships.empty());
    EXPECT_TRUE(user.visits.empty());
    EXPECT_TRUE(user.weeklyCalls.empty());
    // The scouted states are worked out anew by reset, so the home state is there although it was
    // never scouted by hand.
    EXPECT_TRUE(user.statesScouted.contains("TX"));
}

} // namespace
} // namespace gd
