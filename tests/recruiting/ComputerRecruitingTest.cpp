// Computer recruiting: pruning, new targets by stars and prestige, the board's order,
// points, and offers and visits by the calendar.
#include "RecruitingLeague.h"

#include "core/CustomThread.h"
#include "core/ScreenManager.h"
#include "core/ThreadManager.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/TextCell.h"
#include "support/StandInScreens.h"

#include <chrono>

namespace gd {
namespace {

using test::RecruitingLeague;
using test::TestGame;

// Fixture of two teams: a strong user team and a computer team with prestige 60, whose week the
// tests run. The constructor's order matters: teams must exist before setupBoards gives them
// boards, and the closing weekly update supplies minutes to recruit with.
class ComputerRecruitingTest : public RecruitingLeague {
protected:
    explicit ComputerRecruitingTest(TestGame::Scenes scenes = TestGame::Scenes::Shipped) : RecruitingLeague(scenes)
    {
        addConference("SOU");
        addTeam("USER01", "SOU", "TX", 95.0f);
        addTeam("CPU001", "SOU", "OH", 60.0f);
        setupBoards();
        makeUsers("USER01");
        for (int week = 1; week <= 12; ++week) {
            addGame("USER01", "CPU001", week); // the computer team is at home every week
        }
        recruiting().weeklyUpdate(); // 600 minutes everywhere
    }

    Team& cpu() { return *gm.teamManager->getTeamByID("CPU001"); }
    TeamRecruiting& cpuBoard() { return board("CPU001"); }
    // Runs one computer team through the overload that takes a team. Tests about the whole round
    // call cpuRecruiting() without an argument instead.
    void cpuWeek() { recruiting().cpuRecruiting(cpu()); }

    // A prospect who already has the computer team in his top ten.
    Recruit& favourite(const std::string& uid, Pos position = Pos::WR, int stars = 3)
    {
        // The 300 points go through the manager, which writes them both to the prospect and to the
        // team's board. With no rival points yet, they put the team first in his top ten.
        Recruit& recruit = addProspect(uid, position, "OH", stars);
        recruiting().addRecruitPoints(uid, "CPU001", 300, -1);
        return recruit;
    }
};

TEST_F(ComputerRecruitingTest, TheUsersBoardIsNeverTouched)
{
    // Stars cycle from 1 to 5, and the user team leads each prospect with 400 points, so a user
    // board treated like a computer one would soon pick up targets.
    for (int k = 0; k < 40; ++k) {
        Recruit& recruit = addProspect("P" + formatInt(k), Pos::OL, "TX", 1 + k % 5);
        recruiting().addRecruitPoints(recruit.playerID, "USER01", 400, -1);
    }
    // The weeks cover those where computer teams make offers or book visits as well as quiet ones,
    // so each of those paths gets a chance to touch the user's board.
    for (int week : {0, 4, 8, 16, -5, -4}) {
        setWeek(week);
        recruiting().weeklyUpdate();
    }
    const TeamRecruiting& user = board("USER01");
    EXPECT_TRUE(user.targetBoard.empty());
    EXPECT_TRUE(user.scholarships.empty());
    EXPECT_TRUE(user.visits.empty());
    // Points are held twice, in the board's entry and in the prospect's own record. Both must
    // still read 400.
    for (const auto& [uid, entry] : user.recruitPoints) {
        EXPECT_EQ(entry.points, 400) << uid;
        EXPECT_EQ(prospect(uid).pointsOf("USER01"), 400) << uid;
    }
    // Without this check the test would also pass if no team had recruited at all.
    EXPECT_FALSE(cpuBoard().targetBoard.empty()) << "the computer team did recruit";
}

TEST_F(ComputerRecruitingTest, AFullBoardTakesNoNewTargetThisWeekEvenAfterPruning)
{
    // Twenty-five targets fill the board. The first three have the user team at 1600 against the
    // computer team's 300, a gap beyond the 1200 that pruning tolerates.
    for (int k = 0; k < 25; ++k) {
        Recruit& recruit = favourite("T" + formatInt(k));
        ASSERT_TRUE(cpuBoard().addTarget(recruit.playerID));
        if (k < 3) {
            recruiting().addRecruitPoints(recruit.playerID, "USER01", 1600, -1); // 1300 ahead
        }
    }
    // These ten like the team already and nobody else courts them, so a full board is the one
    // thing that keeps them off it.
    for (int k = 0; k < 10; ++k) {
        favourite("New" + formatInt(k), Pos::QB, 1);
    }
    cpuWeek();
    // 25 - 3 = 22: the free places are counted before pruning, so a place freed in this run waits
    // for the next one.
    EXPECT_EQ(cpuBoard().targetBoard.size(), 22u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(cpuBoard().targeted("T" + formatInt(k))) << "far behind the leader";
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(cpuBoard().targeted("New" + formatInt(k)));
    }
    // Now three places are free from the start, and the ten waiting prospects are enough to fill
    // them: 22 + 3 = 25.
    cpuWeek();
    EXPECT_EQ(cpuBoard().targetBoard.size(), 25u) << "the places freed last week fill now";
}

TEST_F(ComputerRecruitingTest, ATargetWithinTwelveHundredOfTheLeaderStays)
{
    favourite("Close1");
    cpuBoard().addTarget("Close1");
    // 1500 - 300 = 1200 is the edge: a target is dropped when the gap is larger than this, not
    // when it is equal.
    recruiting().addRecruitPoints("Close1", "USER01", 1500, -1); // exactly 1200 ahead
    cpuWeek();
    EXPECT_TRUE(cpuBoard().targeted("Close1"));
}

TEST_F(ComputerRecruitingTest, ACrowdedProspectWithALeaderAtAThousandIsLeftAlone)
{
    struct Case {
        int leader;
        bool taken;
    };
    // The two cases sit on either side of the limit: a leader at 1000 shuts the team out, one at
    // 999 does not.
    const Case cases[] = {{1000, false}, {999, true}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string uid = "Crowd" + formatInt(n++);
        Recruit& recruit = addProspect(uid, Pos::WR, "OH", 1);
        // Ten teams fill the top ten, so the computer team, which has no points with him, stands
        // outside it. The points go straight to the prospect because these team ids have no board
        // in the league.
        for (int team = 0; team < 10; ++team) {
            recruit.addRecruitPoints("Far" + formatInt(team), team == 0 ? c.leader : 100);
        }
        cpuWeek();
        EXPECT_EQ(cpuBoard().targeted(uid), c.taken) << "leader at " << c.leader;
    }
}

TEST_F(ComputerRecruitingTest, AProspectCourtedByTwentyTeamsIsLeftAlone)
{
    // Each team gives just 10 points, so the leader stays far below a thousand and the number of
    // courting teams alone decides: 20 is too many, 19 is not.
    for (int teams : {20, 19}) {
        const std::string uid = "Many" + formatInt(teams);
        Recruit& recruit = addProspect(uid, Pos::WR, "OH", 1);
        for (int team = 0; team < teams; ++team) {
            recruit.addRecruitPoints("Far" + formatInt(team), 10);
        }
        cpuWeek();
        EXPECT_EQ(cpuBoard().targeted(uid), teams < 20) << teams << " teams";
    }
}

TEST_F(ComputerRecruitingTest, ALowPrestigeTeamOnlyTakesTwoStarsWhoAlreadyLikeIt)
{
    // The twelve prospects here fit easily on a board of 25, so those left off are refused by the
    // prestige rule and not for lack of room. Fond01 has the same two stars but gets in through
    // his 300 points.
    cpu().programPrestige = 44.0f;
    for (int k = 0; k < 10; ++k) {
        addProspect("Two" + formatInt(k), Pos::WR, "OH", 2);
    }
    favourite("Fond01", Pos::WR, 2);
    addProspect("One001", Pos::WR, "OH", 1);
    cpuWeek();
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(cpuBoard().targeted("Two" + formatInt(k)));
    }
    EXPECT_TRUE(cpuBoard().targeted("Fond01"));
    EXPECT_TRUE(cpuBoard().targeted("One001")) << "one-star prospects always pass";
}

TEST_F(ComputerRecruitingTest, CommittedProspectsAreNotTargeted)
{
    Recruit& recruit = favourite("Gone01", Pos::WR, 1);
    // As a one-star favourite he would pass the other rules, so the commitment is what keeps him
    // off the board. The fields are set directly, without commit() and its clearing of other
    // teams' boards.
    recruit.committed = "USER01";
    recruit.commitWeek = 5;
    cpuWeek();
    EXPECT_FALSE(cpuBoard().targeted("Gone01"));
}

TEST_F(ComputerRecruitingTest, TheFreePlacesGoToTheBestCandidates)
{
    // 24 on the board already: one free place.
    for (int k = 0; k < 24; ++k) {
        cpuBoard().addTarget("Held" + formatInt(k));
        favourite("Held" + formatInt(k), Pos::OL);
    }
    // Both like the team: stars 5 + 2 = 7 for the receiver, 1 + 2 = 3 for the kicker.
    favourite("Star01", Pos::WR, 5);
    favourite("Kick01", Pos::K, 1);
    cpuWeek();
    EXPECT_TRUE(cpuBoard().targeted("Star01"));
    EXPECT_FALSE(cpuBoard().targeted("Kick01"));
    EXPECT_EQ(cpuBoard().targetBoard.size(), 25u);
}

TEST_F(ComputerRecruitingTest, TheBoardIsOrderedByOverall)
{
    // The overalls are created out of order and repeated in the uids, so the expected list can be
    // read directly. With equal stars and only five candidates all are taken, and the order is all
    // that is tested.
    const int overalls[] = {55, 71, 63, 80, 49};
    for (int k = 0; k < 5; ++k) {
        addProspect("Ovr" + formatInt(overalls[k]), Pos::WR, "OH", 1, overalls[k]);
    }
    cpuWeek();
    EXPECT_EQ(cpuBoard().targetBoard,
              (std::vector<std::string>{"Ovr80", "Ovr71", "Ovr63", "Ovr55", "Ovr49"}));
}

TEST_F(ComputerRecruitingTest, PointsGrowWithPrestigeAndNeed)
{
    // Prestige 60: a needed prospect gets 60 x 0.75..2.05, one past the need 0.7 of that.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Rand::seed(seed);
        // Each seed starts over: the boards are cleared and rebuilt and the players removed, so
        // the same two uids can be added again without points from the previous round.
        recruiting().clear();
        setupBoards();
        gm.playerManager->clearPlayers();
        // The better kicker comes first on the board because it is ordered by overall. He uses up
        // the single kicker place, and the one rated 60 gets the reduced amount.
        addProspect("Need01", Pos::K, "OH", 1, 70);
        addProspect("Need02", Pos::K, "OH", 1, 60); // the second kicker is past the need of one
        cpuWeek();
        const int first = cpuBoard().recruitPoints.at("Need01").points;
        const int second = cpuBoard().recruitPoints.at("Need02").points;
        // 60 x 0.75 = 45 and 60 x 2.05 = 123 bound the needed kicker's points.
        EXPECT_GE(first, 45);
        EXPECT_LE(first, 123);
        // The same range times 0.7 runs from 31.5 to 86.1, which as whole points gives 31 to 86.
        EXPECT_GE(second, 31);
        EXPECT_LE(second, 86);
        EXPECT_EQ(prospect("Need01").pointsOf("CPU001"), first);
        EXPECT_TRUE(cpuBoard().recruitPoints.at("Need01").categories.empty()) << "no topic";
    }
}

TEST_F(ComputerRecruitingTest, OffersFollowTheCalendar)
{
    struct Case {
        int week;
        bool always;
        bool never;
    };
    // The table lists only weeks with a certain outcome. Weeks in which chance decides belong to
    // the mid-season test below.
    const Case cases[] = {
        {-1, false, true}, {0, false, true}, {3, false, true}, {16, true, false}, {-5, true, false}, {-4, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        setWeek(c.week);
        const std::string uid = "Offer" + formatInt(n++);
        favourite(uid, Pos::WR, 1);
        cpuWeek();
        // A prospect who was not targeted would get no offer either, and the weeks without offers
        // would then prove nothing.
        ASSERT_TRUE(cpuBoard().targeted(uid));
        const bool offered = cpuBoard().scholarships.contains(uid);
        // An offer is recorded on the board and with the prospect, and the two must agree.
        EXPECT_EQ(offered, prospect(uid).scholarships.contains("CPU001"));
        if (c.always) {
            EXPECT_TRUE(offered) << "week " << c.week;
            // He starts at 300 and a week's pitch adds at most 123 at this prestige, so reaching
            // 1500 takes the points that come with the offer.
            EXPECT_GE(prospect(uid).pointsOf("CPU001"), 1500);
        }
        if (c.never) {
            EXPECT_FALSE(offered) << "week " << c.week;
        }
        cpuBoard().removeTarget(uid);
        prospect(uid).committed = "USER01"; // out of the way of the next cases
        prospect(uid).commitWeek = 1;
    }
}

TEST_F(ComputerRecruitingTest, InMidSeasonAboutHalfTheTopTenTargetsGetAnOffer)
{
    setWeek(8);
    for (int k = 0; k < 25; ++k) {
        favourite("Mid" + formatInt(k), Pos::WR, 1);
    }
    cpuWeek();
    // The bounds accept 5 to 20 offers. With an even chance for each of 25 targets the average is
    // 12.5 and the standard deviation 2.5, so they lie three deviations out.
    EXPECT_GT(cpuBoard().scholarships.size(), 4u);
    EXPECT_LT(cpuBoard().scholarships.size(), 21u);
}

TEST_F(ComputerRecruitingTest, AFullClassMakesNoMoreOffersAndTheTeamStopsRecruiting)
{
    // In week 16 a favourite is sure of an offer as long as the class has room, so a missing offer
    // here is due to the full class.
    setWeek(16);
    for (int k = 0; k < TeamRecruiting::MAX_SCHOLARSHIPS; ++k) {
        cpuBoard().addCommit("Done" + formatInt(k));
    }
    favourite("Late01", Pos::WR, 1);
    recruiting().cpuRecruiting();
    EXPECT_FALSE(cpuBoard().targeted("Late01"));
    EXPECT_TRUE(cpuBoard().scholarships.empty());
}

TEST_F(ComputerRecruitingTest, VisitsAreBookedOnlyInTheSeasonForAFreeHomeWeek)
{
    struct Case {
        int week;
        bool booked;
    };
    // The computer team is at home in weeks 1 to 12. In week 12 that same week is the last one
    // left to book, and in week 13 the prospect would be open but the team has no game.
    const Case cases[] = {{0, false}, {-5, false}, {-4, false}, {5, true}, {12, true}, {13, false} /* no game */};
    int n = 0;
    for (const Case& c : cases) {
        setWeek(c.week);
        const std::string uid = "Visit" + formatInt(n++);
        favourite(uid, Pos::WR, 1);
        cpuWeek();
        const int week = prospect(uid).getVisitWeek("CPU001");
        EXPECT_EQ(week != -1, c.booked) << "week " << c.week;
        // Both sides return -1 when there is no visit, so this comparison also covers the cases
        // without a booking.
        EXPECT_EQ(cpuBoard().getVisitWeek(uid), week);
        if (c.booked) {
            EXPECT_GE(week, c.week);
            EXPECT_LE(week, 12);
        }
        cpuBoard().removeTarget(uid);
        prospect(uid).committed = "USER01";
        prospect(uid).commitWeek = 1;
    }
}

TEST_F(ComputerRecruitingTest, WithoutANavigatorTheTeamsStillRecruit)
{
    setWeek(16);
    favourite("Quiet1", Pos::WR, 1);
    ScreenManager* screens = game.gm().screenManager;
    // The pointer is saved and put back right after the run, so only the recruiting itself has to
    // do without a screen manager. Week 16 makes the offer certain, which shows the run got all
    // the way through.
    game.gm().screenManager = nullptr;
    recruiting().cpuRecruiting();
    game.gm().screenManager = screens;
    EXPECT_TRUE(cpuBoard().targeted("Quiet1"));
    EXPECT_TRUE(cpuBoard().scholarships.contains("Quiet1"));
}

class ComputerRecruitingProgressTest : public ComputerRecruitingTest {
protected:
    // Visits the menu before the hub so that the hub's status cell exists when a test starts.
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    ComputerRecruitingProgressTest() : ComputerRecruitingTest(TestGame::Scenes::WithTestScreens)
    {
        EXPECT_TRUE(game.visit("MainMenuScreen"));
        EXPECT_TRUE(game.visit("MainGameScreen"));
    }
};

TEST_F(ComputerRecruitingProgressTest, TheHubHearsWhichTeamRecruitsAndThenNothing)
{
    const std::shared_ptr<pf::TextCell> cell = game.screens().waitStatusCell();
    ASSERT_NE(cell, nullptr);
    // After the call only the last text can be read from the cell. The version counts each write,
    // so it also reveals the one made in between.
    const std::uint64_t before = cell->version();
    recruiting().cpuRecruiting();
    EXPECT_EQ(cell->version(), before + 2) << "one computer team, then the empty text";
    EXPECT_EQ(cell->get(), "");
}

TEST_F(ComputerRecruitingProgressTest, AWeekJobRecruitsWhileTheHubShowsItsProgress)
{
    using namespace std::chrono_literals;
    for (int k = 0; k < 6; ++k) {
        addTeam("MORE0" + formatInt(k), "SOU", "FL", 50.0f + static_cast<float>(k));
    }
    // The boards are set up again because the six new teams joined after the fixture had built
    // them. Their minutes come from the weekly update inside the job.
    setupBoards();
    for (int k = 0; k < 200; ++k) {
        addProspect("Job" + formatInt(k), k % 2 ? Pos::LB : Pos::CB, "FL", 1 + k % 5);
    }
    test::TestHub* hub = game.screen<test::TestHub>("MainGameScreen");
    ASSERT_NE(hub, nullptr);
    // The prompt is opened before the job starts, so its status line is there to receive the team
    // names while the job runs.
    hub->openPrompt("Wait", "");
    RecruitingManager* manager = &recruiting();
    bool reported = false;
    // The first function does the work and its result is handed to the second, which stores it in
    // a local of this test. The thread manager therefore has to be idle before the test ends.
    gm.threadManager->addThread(std::make_unique<CustomThread>(
        [manager] {
            manager->weeklyUpdate();
            return true;
        },
        [&reported](bool ok) { reported = ok; }));
    ASSERT_TRUE(gm.threadManager->runUntilIdle(game.driver, 60s));
    EXPECT_TRUE(reported);
    // One more frame lets the status line pick up the empty text written at the end of the job.
    game.driver.runFrames(1);
    const pf::Node* status = hub->getPrompt("Wait")->find("Content/Status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getComponent<pf::Text>()->text(), "");
    EXPECT_EQ(cpuBoard().targetBoard.size(), 25u);
}

} // namespace
} // namespace gd
