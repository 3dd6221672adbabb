// The user's recruiting from the screens: team grades, pitching topics in calls, the call
// log, offers and campus visits.
#include "RecruitingLeague.h"

#include <functional>

namespace gd {
namespace {

using test::RecruitingLeague;

// These tests go through the recruiting manager, which has to keep two records in step: the
// prospect's own and the team's board. A pitch or offer is checked first, then changes minutes,
// points, topics or offers, and a pitch also goes into the shared callLog. Most tests therefore
// check both records after a success and look for no change after a refusal. The fixture gives the
// user's team known grades and one prospect with equal interest in every topic, so that results
// can be worked out in advance. UserVisitTest adds a schedule for the visit rules.
class UserRecruitingTest : public RecruitingLeague {
protected:
    UserRecruitingTest()
    {
        addConference("SOU");
        // The prestige, academics, stadium and coach values all differ, so a grade read from the
        // wrong source shows up. The two with fractions, 88.7 and 77.9, tell truncation from
        // rounding.
        gm.conferenceManager->getConference("SOU")->conferencePrestige = 72;
        Team& user = addTeam("USER01", "SOU", "TX", 88.7f);
        user.academics = 81;
        user.stadiumGrade = 64;
        addTeam("RIVAL1", "SOU", "OK");
        // These three bring the league to five teams, the number that a national rank is divided
        // by in the pitch test.
        for (int k = 2; k <= 4; ++k) {
            addTeam("TEAM0" + formatInt(k), "SOU", "OH");
        }
        setupBoards();
        makeUsers("USER01");
        auto coach = std::make_unique<Coach>();
        coach->prestige = 77.9f;
        coach->teamID = "USER01";
        // Ownership passes to the manager with the move, so the coach is reached through the
        // returned pointer afterwards; the local one is empty.
        Coach* registered = gm.coachManager->addCoach(std::move(coach), false);
        gm.gameInfo->coachID = registered->uid;
        // Boards need a weekly reset before they hold 600 minutes; without it pitches could be
        // refused for lack of time.
        for (const auto& [uid, b] : recruiting().teams) {
            b->weeklyReset();
        }
        Recruit& recruit = addProspect("Qw7Er2", Pos::QB, "TX");
        // The expected points below use 95 for an interest of 4. Setting it for every topic means
        // that changing the topic changes only the team's grade.
        for (RecruitInterest& interest : recruit.interests) {
            interest.setInterest(4);
        }
    }

    Team& user() { return *gm.teamManager->getTeamByID("USER01"); }
    TeamRecruiting& userBoard() { return board("USER01"); }

    // The divisor pitch will draw next, without using up the draw.
    float nextDivisor()
    {
        // Seeding again after the draw puts the generator back, so the next draw in pitch repeats
        // this one. It works only if the range is the one pitch uses and nothing else draws in
        // between.
        Rand::seed(4242);
        const float divisor = Rand::randF(50.0f, 70.0f);
        Rand::seed(4242);
        return divisor;
    }
};

TEST_F(UserRecruitingTest, TeamGradesForEachTopic)
{
    struct Case {
        int topic;
        int grade;
    };
    // Topics run from 0 to 6; numbers outside that range grade 0 and do not fail.
    const Case cases[] = {
        {0, 100}, // same state
        {1, 88},  // prestige truncated
        {2, 77},  // the user's coach, truncated
        {3, 72},
        {4, 81},
        {5, 64},
        {6, 100}, // nobody at his position
        {7, 0},
        {-1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recruiting().getTeamGrade("Qw7Er2", "USER01", c.topic), c.grade) << "topic " << c.topic;
    }
    EXPECT_EQ(recruiting().getTeamGrade("Qw7Er2", "RIVAL1", 1), 88) << "always the user's team";
}

TEST_F(UserRecruitingTest, WithoutAProspectProximityAndPlayingTimeGradeZero)
{
    // Topics 0 and 6 compare the team with the prospect and cannot be graded without one, while
    // topic 4 looks at the team alone.
    EXPECT_EQ(recruiting().getTeamGrade("", "USER01", 0), 0);
    EXPECT_EQ(recruiting().getTeamGrade("", "USER01", 6), 0);
    EXPECT_EQ(recruiting().getTeamGrade("", "USER01", 4), 81);
}

TEST_F(UserRecruitingTest, TheRankFactorFallsByQuarterOfTheLeague)
{
    // The share is rank divided by league size, and each limit belongs to the lower band: 24 of
    // 100 still gives 1.4, but 25 of 100 gives 1.2.
    const std::pair<int, float> cases[] = {{10, 1.4f}, {24, 1.4f}, {25, 1.2f}, {49, 1.2f},
                                           {50, 0.9f}, {74, 0.9f}, {75, 0.75f}, {100, 0.75f}};
    for (const auto& [rank, factor] : cases) {
        EXPECT_EQ(RecruitingManager::rankFactor(rank, 100), factor) << "rank " << rank;
    }
}

TEST_F(UserRecruitingTest, ThePitchExampleGives119And178Points)
{
    // Grade 85, interest A (95), ranked 10th of 100 (1.4), D = 60.
    EXPECT_EQ(RecruitingManager::pitchPoints(1.4f, 85, 95, 30, 60.0f), 119);
    // Sixty minutes count as 30 + 30 / 2 = 45. That is 1.5 times the 30 above, and 119 x 1.5 =
    // 178.5 is cut to 178.
    EXPECT_EQ(RecruitingManager::pitchPoints(1.4f, 85, 95, 60, 60.0f), 178); // 45 effective minutes
}

TEST_F(UserRecruitingTest, MinutesBeyondHalfAnHourCountHalfAndAPerfectGradeCountsAs99)
{
    // Grade 80 and interest C (75): 80 / 20 x 5 x 5 = 100 points for minutes equal to D.
    EXPECT_EQ(RecruitingManager::pitchPoints(1.0f, 80, 75, 45, 37.0f), 100); // 37 effective
    // The extra minutes are halved in whole numbers: 31 gives 30 + 1 / 2 = 30, as 45 gave 30 + 15
    // / 2 = 37. With the half minute kept, either call would come to 101.
    EXPECT_EQ(RecruitingManager::pitchPoints(1.0f, 80, 75, 31, 30.0f), 100); // 30 effective
    EXPECT_EQ(RecruitingManager::pitchPoints(1.0f, 80, 75, 30, 30.0f), 100);
    const int at99 = RecruitingManager::pitchPoints(1.0f, 99, 95, 30, 60.0f);
    EXPECT_EQ(RecruitingManager::pitchPoints(1.0f, 100, 95, 30, 60.0f), at99);
    // The grade of 98 shows that the cap starts at 99 and does not flatten the grades below it.
    EXPECT_LT(RecruitingManager::pitchPoints(1.0f, 98, 95, 30, 60.0f), at99);
}

TEST_F(UserRecruitingTest, APitchSpendsTheMinutesAndGivesBothSidesThePoints)
{
    // A share of 0.2 is below a quarter, which is why the expected value uses the factor 1.4.
    user().nationalRank = 1; // 1 of 5 league teams: r = 0.2
    const int grade = recruiting().getTeamGrade("Qw7Er2", "USER01", 1);
    // The expected value must be worked out just before the pitch, because nextDivisor leaves the
    // generator at the draw that pitch is about to make.
    const int expected = RecruitingManager::pitchPoints(1.4f, grade, 95, 30, nextDivisor());
    // Cleared after the setup so that only the pitch itself can set it again.
    gm.gameInfo->touched = false;

    EXPECT_EQ(recruiting().pitch("Qw7Er2", "USER01", 1, 30), expected);
    EXPECT_TRUE(gm.gameInfo->touched);
    EXPECT_EQ(userBoard().timeRemaining, 570);
    EXPECT_EQ(userBoard().weeklyCalls.at("Qw7Er2").timeSpent, 30);
    EXPECT_TRUE(userBoard().weeklyCalls.at("Qw7Er2").categories.contains(1));
    // The same figure has to land on the prospect and on the board; the lines below check the
    // topic on both sides too.
    EXPECT_EQ(prospect("Qw7Er2").pointsOf("USER01"), expected);
    EXPECT_EQ(userBoard().recruitPoints.at("Qw7Er2").points, expected);
    EXPECT_TRUE(prospect("Qw7Er2").recruitPoints.at("USER01").categories.contains(1));
    EXPECT_TRUE(userBoard().recruitPoints.at("Qw7Er2").categories.contains(1));
    // He is the only team's prospect with points so far, so USER01 ranks first with him.
    EXPECT_EQ(prospect("Qw7Er2").getInterest("USER01"), 1);
    ASSERT_EQ(recruiting().callLog.size(), 1u);
    // The entry reads as prospect, week, total minutes, then topic and minutes: week 0, 30 minutes
    // in all, topic 1 for 30.
    EXPECT_EQ(recruiting().callLog[0].output(), "Qw7Er2.0.30.1_30");
}

TEST_F(UserRecruitingTest, RefusedPitchesGiveNothingAndSpendNothing)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int topic;
        int minutes;
    };
    // Each setup creates a single reason to refuse. After a full hour the case asks for another
    // topic and just 1 minute, so neither the repeated topic nor the budget can be the cause.
    const Case cases[] = {
        {"committed", [this] { prospect("Qw7Er2").committed = "RIVAL1"; prospect("Qw7Er2").commitWeek = 4; }, 1, 10},
        {"same topic twice", [this] { recruiting().pitch("Qw7Er2", "USER01", 1, 10); }, 1, 10},
        {"an hour already", [this] { recruiting().pitch("Qw7Er2", "USER01", 1, 60); }, 2, 1},
        {"too few minutes", [this] { userBoard().timeRemaining = 9; }, 1, 10},
    };
    for (const Case& c : cases) {
        c.setUp();
        // The figures are taken after the setup, since two of the setups make a real pitch that
        // spends minutes and adds to the log.
        const int minutes = userBoard().timeRemaining;
        const int points = prospect("Qw7Er2").pointsOf("USER01");
        const std::size_t logged = recruiting().callLog.size();
        EXPECT_EQ(recruiting().pitch("Qw7Er2", "USER01", c.topic, c.minutes), 0) << c.what;
        EXPECT_EQ(userBoard().timeRemaining, minutes) << c.what;
        EXPECT_EQ(prospect("Qw7Er2").pointsOf("USER01"), points) << c.what;
        EXPECT_EQ(recruiting().callLog.size(), logged) << c.what;
        // Back to a fresh week for the next case.
        prospect("Qw7Er2").committed.clear();
        prospect("Qw7Er2").commitWeek = -1;
        // The reset empties weeklyCalls, without which topic 1 would still count as used in the
        // next case. Points are not cleared, so each case compares with its own starting figure.
        userBoard().weeklyReset();
        recruiting().clearCallLog();
        setWeek(gm.gameInfo->week + 1);
    }
}

TEST_F(UserRecruitingTest, TheHourCapCountsTheMinutesBeforeTheNewTopic)
{
    EXPECT_GE(recruiting().pitch("Qw7Er2", "USER01", 1, 59), 0);
    EXPECT_EQ(userBoard().timeRemaining, 541);
    recruiting().pitch("Qw7Er2", "USER01", 2, 30); // 59 before: accepted
    // The cap is tested against the 59 minutes already spent, not the new total, so one call can
    // go past the hour: 59 + 30 = 89.
    EXPECT_EQ(userBoard().weeklyCalls.at("Qw7Er2").timeSpent, 89);
    EXPECT_EQ(userBoard().timeRemaining, 511);
    // With 89 minutes spent, even 5 more are refused.
    EXPECT_EQ(recruiting().pitch("Qw7Er2", "USER01", 3, 5), 0);
    EXPECT_EQ(userBoard().timeRemaining, 511);
}

TEST_F(UserRecruitingTest, LastWeeksCallCanBeRepeatedOnce)
{
    setWeek(5);
    recruiting().pitch("Qw7Er2", "USER01", 1, 20);
    // The second topic joins the same log entry as the first: one entry of 20 + 15 = 35 minutes,
    // which is what can be repeated next week.
    recruiting().pitch("Qw7Er2", "USER01", 4, 15);
    EXPECT_EQ(recruiting().getCallLog("Qw7Er2"), nullptr) << "called this week";

    setWeek(6);
    // setWeek does not touch the boards here, so the new week's minutes and the empty call list
    // come from this reset.
    userBoard().weeklyReset();
    const RecruitingCallLog* last = recruiting().getCallLog("Qw7Er2");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->week, 5);
    EXPECT_EQ(last->totalTime, 35);

    const int before = prospect("Qw7Er2").pointsOf("USER01");
    // repeatCall plays both topics again with their old minutes and returns the points of the two
    // together, so the prospect gains exactly that sum.
    const int gained = recruiting().repeatCall("Qw7Er2");
    EXPECT_GT(gained, 0);
    EXPECT_EQ(prospect("Qw7Er2").pointsOf("USER01"), before + gained);
    // 600 - 35 = 565: a repeat costs as much as the original call.
    EXPECT_EQ(userBoard().timeRemaining, 565);
    EXPECT_EQ(recruiting().callLog.back().output(), "Qw7Er2.6.35.1_20|4_15");
    // The repeat counts as this week's call, which rules out a second one.
    EXPECT_EQ(recruiting().getCallLog("Qw7Er2"), nullptr);
    EXPECT_EQ(recruiting().repeatCall("Qw7Er2"), 0);
}

TEST_F(UserRecruitingTest, ACallCannotBeRepeatedWithFewerMinutesThanItTook)
{
    setWeek(5);
    recruiting().pitch("Qw7Er2", "USER01", 1, 40);
    setWeek(6);
    // The call took 40 minutes, so 39 is one short. getCallLog already answers null, and
    // repeatCall then gives 0 and spends nothing.
    userBoard().timeRemaining = 39;
    EXPECT_EQ(recruiting().getCallLog("Qw7Er2"), nullptr);
    EXPECT_EQ(recruiting().repeatCall("Qw7Er2"), 0);
    EXPECT_EQ(userBoard().timeRemaining, 39);
}

TEST_F(UserRecruitingTest, TheWeekBeforeTheOffseasonIsWeekSeventeen)
{
    // Each pair is a week and the one after it. Week 17 is followed by -5, so the week before
    // cannot be found by subtracting one there.
    const std::pair<int, int> cases[] = {{17, -5}, {0, 1}, {-5, -4}};
    for (const auto& [called, repeated] : cases) {
        recruiting().clearCallLog();
        setWeek(called);
        userBoard().weeklyReset();
        recruiting().pitch("Qw7Er2", "USER01", 5, 10);
        setWeek(repeated);
        userBoard().weeklyReset();
        const RecruitingCallLog* last = recruiting().getCallLog("Qw7Er2");
        ASSERT_NE(last, nullptr) << "called in week " << called;
        EXPECT_EQ(last->week, called);
    }
}

TEST_F(UserRecruitingTest, AnOfferGivesTwelveHundredPointsAndWithdrawingTakesThemBack)
{
    Recruit& recruit = prospect("Qw7Er2");
    // The rival's 500 points are entered on both sides by hand, so the offer has a lead to
    // overcome.
    recruit.addRecruitPoints("RIVAL1", 500);
    board("RIVAL1").addRecruitPoints("Qw7Er2", 500);
    ASSERT_TRUE(recruiting().offerScholarship("USER01", "Qw7Er2"));
    EXPECT_EQ(recruit.pointsOf("USER01"), 1200);
    EXPECT_EQ(userBoard().recruitPoints.at("Qw7Er2").points, 1200);
    EXPECT_EQ(recruit.getInterest("USER01"), 1) << "the offer moves the team to the top";
    EXPECT_TRUE(recruit.scholarships.contains("USER01"));
    EXPECT_TRUE(userBoard().scholarships.contains("Qw7Er2"));

    ASSERT_TRUE(recruiting().removeScholarship("USER01", "Qw7Er2"));
    // Exactly the offer's 1200 points come off. The board keeps its entry at 0, so at() still
    // finds it.
    EXPECT_EQ(recruit.pointsOf("USER01"), 0);
    EXPECT_EQ(userBoard().recruitPoints.at("Qw7Er2").points, 0);
    EXPECT_FALSE(recruit.scholarships.contains("USER01"));
    EXPECT_FALSE(userBoard().scholarships.contains("Qw7Er2"));
    // A second withdrawal must not take the points again, or the total would fall to -1200.
    EXPECT_FALSE(recruiting().removeScholarship("USER01", "Qw7Er2"));
    EXPECT_EQ(recruit.pointsOf("USER01"), 0);
}

TEST_F(UserRecruitingTest, ARepeatedOfferChangesNothing)
{
    ASSERT_TRUE(recruiting().offerScholarship("USER01", "Qw7Er2"));
    // Counting the offer again would give 2400 points or more. If a repeat switched the offer off
    // and on, an odd number of repeats would leave it withdrawn.
    for (int again = 0; again < 3; ++again) {
        EXPECT_FALSE(recruiting().offerScholarship("USER01", "Qw7Er2"));
    }
    EXPECT_EQ(prospect("Qw7Er2").pointsOf("USER01"), 1200);
    EXPECT_TRUE(prospect("Qw7Er2").scholarships.contains("USER01"));
    EXPECT_TRUE(userBoard().scholarships.contains("Qw7Er2"));
}

TEST_F(UserRecruitingTest, OffersAreRefusedToCommittedProspectsAndByFullClasses)
{
    for (int k = 0; k < TeamRecruiting::MAX_SCHOLARSHIPS; ++k) {
        userBoard().addCommit("C" + formatInt(k));
    }
    // The full class is known to the team's board, yet the prospect must not be left holding an
    // offer that the team has not recorded.
    EXPECT_FALSE(recruiting().offerScholarship("USER01", "Qw7Er2"));
    EXPECT_FALSE(prospect("Qw7Er2").scholarships.contains("USER01")) << "the prospect's side is undone";
    EXPECT_EQ(prospect("Qw7Er2").pointsOf("USER01"), 0);

    prospect("Qw7Er2").committed = "RIVAL1";
    prospect("Qw7Er2").commitWeek = 6;
    // He is committed to this very team and its class has room, so the commitment alone blocks a
    // new offer.
    EXPECT_FALSE(recruiting().offerScholarship("RIVAL1", "Qw7Er2"));
    EXPECT_FALSE(recruiting().removeScholarship("RIVAL1", "Qw7Er2"));
}

// Adds a schedule on top of the base fixture, whose constructor runs first and creates the teams.
// USER01 hosts in the odd weeks 1 to 11, travels in the even weeks 2 to 12, and has no game after
// that.
class UserVisitTest : public UserRecruitingTest {
protected:
    UserVisitTest()
    {
        for (int week = 1; week <= 12; ++week) {
            if (week % 2 == 1) {
                addGame("RIVAL1", "USER01", week);
            } else {
                addGame("USER01", "RIVAL1", week);
            }
        }
    }
};

TEST_F(UserVisitTest, AVisitIsBookedOnBothSidesForAHomeWeek)
{
    gm.gameInfo->touched = false;
    EXPECT_FALSE(recruiting().scheduleVisit("USER01", "Qw7Er2", 2)) << "an away week";
    // A refused booking must not mark the game as changed; the successful one below must.
    EXPECT_FALSE(gm.gameInfo->touched);
    ASSERT_TRUE(recruiting().scheduleVisit("USER01", "Qw7Er2", 3));
    EXPECT_TRUE(gm.gameInfo->touched);
    EXPECT_EQ(prospect("Qw7Er2").getVisitWeek("USER01"), 3);
    EXPECT_EQ(userBoard().getVisitWeek("Qw7Er2"), 3);
}

TEST_F(UserVisitTest, ARepeatedVisitKeepsTheBookedOne)
{
    ASSERT_TRUE(recruiting().scheduleVisit("USER01", "Qw7Er2", 3));
    // Weeks 5 and 7 are free home weeks, so the refusal comes from the visit already booked and
    // not from the calendar.
    for (int week : {3, 5, 7}) {
        EXPECT_FALSE(recruiting().scheduleVisit("USER01", "Qw7Er2", week)) << week;
        EXPECT_EQ(prospect("Qw7Er2").getVisitWeek("USER01"), 3);
        EXPECT_EQ(userBoard().getVisitWeek("Qw7Er2"), 3);
    }
}

TEST_F(UserVisitTest, AWeekTakenByAnotherHostStaysWithIt)
{
    // TEAM03 and USER01 both play at home in week 5, so either could host; the prospect can give
    // the week to one of them only, and the first booking wins.
    addGame("TEAM02", "TEAM03", 5);
    ASSERT_TRUE(recruiting().scheduleVisit("TEAM03", "Qw7Er2", 5));
    EXPECT_FALSE(recruiting().scheduleVisit("USER01", "Qw7Er2", 5));
    EXPECT_EQ(prospect("Qw7Er2").getVisitWeek("TEAM03"), 5);
    EXPECT_EQ(board("TEAM03").getVisitWeek("Qw7Er2"), 5);
    EXPECT_EQ(prospect("Qw7Er2").getVisitWeek("USER01"), -1);
}

TEST_F(UserVisitTest, VisitsByTheCalendar)
{
    struct Case {
        int current;
        int week;
        bool booked;
    };
    // Before week 0 nothing can be booked, even for a home week, although getOpenWeeks lists home
    // weeks that early. From week 0 on, the week must be a home week that is not past.
    const Case cases[] = {
        {-5, 1, false}, {-4, 3, false}, {-2, 3, false}, {0, 1, true}, {0, 11, true},
        {6, 5, false}, {6, 7, true}, {13, 13, false} /* away */, {14, 13, false},
    };
    for (const Case& c : cases) {
        setWeek(c.current);
        EXPECT_EQ(recruiting().scheduleVisit("USER01", "Qw7Er2", c.week), c.booked) << c.current << "/" << c.week;
        if (c.booked) {
            // The booking is cancelled so that the next row is not refused merely because he
            // already has a visit with the team.
            ASSERT_TRUE(recruiting().removeVisit("USER01", "Qw7Er2"));
        }
    }
}

TEST_F(UserVisitTest, APastVisitCannotBeCancelledOneThisWeekCan)
{
    ASSERT_TRUE(recruiting().scheduleVisit("USER01", "Qw7Er2", 3));
    setWeek(4);
    EXPECT_FALSE(recruiting().removeVisit("USER01", "Qw7Er2"));
    EXPECT_EQ(prospect("Qw7Er2").getVisitWeek("USER01"), 3);
    EXPECT_EQ(userBoard().getVisitWeek("Qw7Er2"), 3);
    // Going back to week 3 turns the same visit from past into current, so the calendar is the
    // only thing that differs between the two attempts.
    setWeek(3);
    gm.gameInfo->touched = false;
    EXPECT_TRUE(recruiting().removeVisit("USER01", "Qw7Er2"));
    EXPECT_TRUE(gm.gameInfo->touched);
    EXPECT_EQ(prospect("Qw7Er2").getVisitWeek("USER01"), -1);
    EXPECT_EQ(userBoard().getVisitWeek("Qw7Er2"), -1);
}

TEST_F(UserVisitTest, ACommittedProspectKeepsHisVisits)
{
    ASSERT_TRUE(recruiting().scheduleVisit("USER01", "Qw7Er2", 5));
    // The commitment is written straight into the fields, so no other step of committing can
    // affect the visit.
    prospect("Qw7Er2").committed = "RIVAL1";
    prospect("Qw7Er2").commitWeek = 4;
    EXPECT_FALSE(recruiting().removeVisit("USER01", "Qw7Er2"));
    EXPECT_FALSE(recruiting().scheduleVisit("USER01", "Qw7Er2", 7));
    EXPECT_EQ(prospect("Qw7Er2").getVisitWeek("USER01"), 5);
}

} // namespace
} // namespace gd
