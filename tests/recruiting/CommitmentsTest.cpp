// Campus visits completed after the games and prospects committing, with the week's
// commitment counts for the hub.
#include "RecruitingLeague.h"

namespace gd {
namespace {

using test::RecruitingLeague;

// One user team and three CPU teams in a single conference, with prospects added by each test.
// Points and offers are set directly, so a test controls exactly what recruitSigning() has to
// choose from.
class CommitmentsTest : public RecruitingLeague {
protected:
    CommitmentsTest()
    {
        addConference("SOU");
        addTeam("USER01", "SOU", "TX");
        for (int k = 1; k <= 3; ++k) {
            addTeam("CPU00" + formatInt(k), "SOU", "OH");
        }
        // The boards are set up once all four teams exist, since the tests ask for the board of
        // each.
        setupBoards();
        makeUsers("USER01");
    }

    // A prospect with these points per team (most first or not) and offers from `offering`.
    Recruit& courted(const std::string& uid, const std::vector<std::pair<std::string, int>>& points,
                     const std::vector<std::string>& offering)
    {
        Recruit& recruit = addProspect(uid);
        for (const auto& [team, amount] : points) {
            recruiting().addRecruitPoints(uid, team, amount, -1);
        }
        for (const std::string& team : offering) {
            // The offer is written on both sides, the recruit's and the board's. It adds no points
            // of its own, so the totals stay as given; the threshold test depends on that with its
            // 1999 and 2000.
            recruit.offerScholarship(team);
            board(team).offerScholarship(uid);
        }
        return recruit;
    }

    void fillClass(const std::string& team, int commitments)
    {
        for (int k = 0; k < commitments; ++k) {
            // These uids have no recruit behind them. They only take up places in the class, which
            // is what its limit of 17 counts.
            board(team).addCommit("Full" + formatInt(k));
        }
    }
};

TEST_F(CommitmentsTest, VisitPointsScaleWithTheHostsMargin)
{
    struct Case {
        int margin;
        bool rival;
        float factor;
    };
    // A win by 18 or more gives 1.7 and one by 7 to 16 gives 1.25; a loss by 7 to 16 gives 0.9 and
    // one by 18 or more 0.75. The margins between, 17 and -17 among them, give 1.0. Against a
    // rival a win is multiplied by 1.2 and a loss by 0.8, so 20 gives 1.7 x 1.2 = 2.04 and -20
    // gives 0.75 x 0.8 = 0.6. A draw is left alone.
    const Case cases[] = {
        {35, false, 1.7f}, {18, false, 1.7f}, {17, false, 1.0f}, {16, false, 1.25f}, {7, false, 1.25f},
        {6, false, 1.0f}, {1, false, 1.0f}, {0, false, 1.0f}, {-6, false, 1.0f}, {-7, false, 0.9f},
        {-16, false, 0.9f}, {-17, false, 1.0f}, {-18, false, 0.75f}, {-40, false, 0.75f},
        {20, true, 1.7f * 1.2f}, {-20, true, 0.75f * 0.8f}, {17, true, 1.2f}, {0, true, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RecruitingManager::visitFactor(c.margin, c.rival), c.factor)
            << c.margin << (c.rival ? " against a rival" : "");
    }
    EXPECT_NEAR(RecruitingManager::visitFactor(20, true), 2.04f, 1e-6f);
    EXPECT_NEAR(RecruitingManager::visitFactor(-20, true), 0.6f, 1e-6f);
}

TEST_F(CommitmentsTest, ACompletedVisitGivesTheHostPointsByItsGame)
{
    addGame("CPU001", "USER01", 4, 10, 38); // won by 28
    Recruit& guest = addProspect("Guest1");
    Recruit& taken = addProspect("Taken1");
    for (const char* uid : {"Guest1", "Taken1"}) {
        // A visit is booked on the recruit and on the host's board, as the prompt's data has it on
        // both sides.
        prospect(uid).scheduleVisit("USER01", 4);
        board("USER01").addVisit(uid, 4);
    }
    // He commits in week 3, before the game of week 4, while his visit stays booked. The visit
    // must then bring the host nothing.
    taken.committed = "CPU002";
    taken.commitWeek = 3;
    setWeek(5);
    gm.gameInfo->touched = false;
    recruiting().completeVisits(4);
    // A win by 28 has the factor 1.7, so the accepted range of 170 to 425 is 1.7 times 100 to 250.
    // The exact number is left open.
    EXPECT_GE(guest.pointsOf("USER01"), 170);
    EXPECT_LE(guest.pointsOf("USER01"), 425);
    EXPECT_EQ(board("USER01").recruitPoints.at("Guest1").points, guest.pointsOf("USER01"));
    EXPECT_EQ(taken.pointsOf("USER01"), 0) << "a committed guest is skipped";
    EXPECT_TRUE(gm.gameInfo->touched);
    EXPECT_EQ(guest.getVisitWeek("USER01"), 4) << "completed visits stay recorded";
}

// In week 6 CPU002 has a visit but no game, while USER01 has a game but its visit only in week 7.
// Only the first is due, and it has to end in a log line instead of points.
TEST_F(CommitmentsTest, AVisitWhoseHostHasNoGameThatWeekGivesNothing)
{
    addGame("CPU001", "USER01", 6, 10, 38);
    Recruit& guest = addProspect("Guest1");
    guest.scheduleVisit("CPU002", 6);
    board("CPU002").addVisit("Guest1", 6);
    guest.scheduleVisit("USER01", 7);
    board("USER01").addVisit("Guest1", 7);
    pf::LogCapture log;
    recruiting().completeVisits(6);
    EXPECT_EQ(guest.pointsOf("CPU002"), 0);
    EXPECT_TRUE(log.contains("has no game in week 6"));
}

TEST_F(CommitmentsTest, NobodyCommitsBeforeWeekThree)
{
    for (int week : {-1, 0, 1, 2}) {
        setWeek(week);
        // Points and an offer are in place, so the week alone holds him back. Adding 1 keeps the
        // uids free of a minus sign: week -1 gives "Early0".
        courted("Early" + formatInt(week + 1), {{"CPU001", 9000}}, {"CPU001"});
        recruiting().recruitSigning();
    }
    for (const auto& [uid, recruit] : recruiting().recruits) {
        EXPECT_EQ(recruit->committed, "") << uid;
    }
}

TEST_F(CommitmentsTest, ALeaderBelowTheWeeksThresholdKeepsHimWaiting)
{
    struct Case {
        int week;
        int points;
        bool mayCommit;
    };
    // The cases lie on either side of the week's threshold: 2000 points in weeks 3 and 4, 1500 in
    // 5 and 9, 1000 in 10 and 15, 500 in 16 and 17. Weeks -3 and -2 ask for 2000 again, while in
    // week -5 a single point will do.
    const Case cases[] = {
        {3, 1999, false}, {4, 2000, true}, {5, 1499, false}, {9, 1500, true}, {10, 999, false},
        {15, 1000, true}, {16, 499, false}, {17, 500, true}, {-3, 1999, false}, {-2, 2000, true},
        {-5, 1, true},
    };
    for (const Case& c : cases) {
        setWeek(c.week);
        int committed = 0;
        for (int k = 0; k < 40; ++k) {
            // The week is shifted by 10 so that the uid has no minus sign and differs from case to
            // case: week -5 gives "W5n0", week 5 gives "W15n0".
            const std::string uid = "W" + formatInt(c.week + 10) + "n" + formatInt(k);
            courted(uid, {{"CPU001", c.points}}, {"CPU001"});
        }
        recruiting().recruitSigning();
        for (int k = 0; k < 40; ++k) {
            committed += prospect("W" + formatInt(c.week + 10) + "n" + formatInt(k)).committed.empty() ? 0 : 1;
        }
        // The draw alone would give about 20 of 40 (40 x 0.51 = 20.4), but the class closes at 17
        // commitments and stops the count there. The lower bound leaves room for an unlucky run.
        if (c.mayCommit) {
            // Each commits on a 51 % draw.
            EXPECT_GT(committed, 8) << "week " << c.week;
            EXPECT_LT(committed, 32) << "week " << c.week;
        } else {
            EXPECT_EQ(committed, 0) << "week " << c.week;
        }
        for (int k = 0; k < 40; ++k) {
            Recruit& recruit = prospect("W" + formatInt(c.week + 10) + "n" + formatInt(k));
            if (recruit.committed.empty()) {
                recruit.committed = "USER01"; // out of the next cases' way
                recruit.commitWeek = c.week;
            }
        }
        // Empties the class, or the commitments of this case would count towards the limit of 17
        // in the next.
        board("CPU001").commits.clear();
    }
}

TEST_F(CommitmentsTest, ABookedVisitKeepsHimUncommittedUntilTheOffseason)
{
    // Ten recruits, so that luck cannot pass for the rule: with a 51 % draw each, the chance that
    // none commits in a pass is 0.49 to the tenth power, below 0.1 %.
    for (int k = 0; k < 10; ++k) {
        Recruit& recruit = courted("Visit" + formatInt(k), {{"CPU001", 5000}}, {"CPU001"});
        // The visit is to another team than the leader, and it still holds back a commitment to
        // the leader, up to and including its own week.
        recruit.scheduleVisit("CPU002", 9);
    }
    for (int week : {8, 9}) {
        setWeek(week);
        recruiting().recruitSigning();
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(prospect("Visit" + formatInt(k)).committed, "") << "week " << week;
        }
    }
    setWeek(-4);
    recruiting().recruitSigning();
    for (int k = 0; k < 10; ++k) {
        // In week -4 the old booking no longer counts and no draw is left to chance, so all ten
        // commit.
        EXPECT_EQ(prospect("Visit" + formatInt(k)).committed, "CPU001");
        EXPECT_EQ(prospect("Visit" + formatInt(k)).commitWeek, -4);
    }
}

TEST_F(CommitmentsTest, HeCommitsToAnOfferingTopTenTeamBestPlacedMostOften)
{
    int best = 0;
    int later = 0;
    setWeek(-4);
    for (int k = 0; k < 200; ++k) {
        const std::string uid = "Pick" + formatInt(k);
        // The leader has not offered; the second and third have.
        const Recruit& recruit =
            courted(uid, {{"USER01", 4000}, {"CPU001", 3000}, {"CPU002", 2000}}, {"CPU001", "CPU002"});
        recruiting().recruitSigning();
        // USER01 has the most points but made no offer, so he can never be the choice.
        ASSERT_NE(recruit.committed, "USER01");
        ASSERT_NE(recruit.committed, "");
        best += recruit.committed == "CPU001" ? 1 : 0;
        later += recruit.committed == "CPU002" ? 1 : 0;
        // Each round adds one commitment, so without this the classes would reach 17 long before
        // 200 rounds and close.
        board("CPU001").commits.clear(); // keep both classes open
        board("CPU002").commits.clear();
    }
    // 81 % for the best-placed offering team.
    EXPECT_EQ(best + later, 200);
    // 81 % of 200 is 162, with a standard deviation of about 5.5. The bounds lie roughly four of
    // those away on either side, so a correct draw hardly ever fails.
    EXPECT_GT(best, 140);
    EXPECT_LT(best, 185);
}

// Thirty recruits all want the same team in the week when everyone who can commit does. The class
// must close during the pass, at the seventeenth, and not when the pass is over.
TEST_F(CommitmentsTest, TheSeventeenthCommitmentIsCountedWithinOnePass)
{
    for (int k = 0; k < 30; ++k) {
        courted("Rush" + formatInt(k), {{"CPU001", 3000}}, {"CPU001"});
    }
    setWeek(-4);
    recruiting().recruitSigning();
    int committed = 0;
    for (int k = 0; k < 30; ++k) {
        const Recruit& recruit = prospect("Rush" + formatInt(k));
        committed += recruit.committed.empty() ? 0 : 1;
        if (recruit.committed.empty()) {
            // The 13 who are left over lose the offer, the points and with them the place in the
            // top ten, all within the same pass.
            EXPECT_FALSE(recruit.scholarships.contains("CPU001")) << "offer withdrawn";
            EXPECT_EQ(recruit.pointsOf("CPU001"), 0);
            EXPECT_EQ(recruit.getInterest("CPU001"), -1);
        }
    }
    EXPECT_EQ(committed, 17);
    EXPECT_EQ(board("CPU001").commits.size(), 17u);
    // Seen from the board, the offers that remain are those to its own commitments; the withdrawn
    // ones must be gone here as well.
    EXPECT_TRUE(std::all_of(board("CPU001").scholarships.begin(), board("CPU001").scholarships.end(),
                            [this](const std::string& uid) { return prospect(uid).committed == "CPU001"; }));
}

TEST_F(CommitmentsTest, AFullClassTakesItsOffersAndPointsOnlyFromThoseItOffered)
{
    // Sixteen commitments leave one place, so the signer is the seventeenth and his commitment
    // triggers the withdrawals.
    fillClass("CPU001", 16);
    Recruit& signer = courted("Sign01", {{"CPU001", 3000}}, {"CPU001"});
    Recruit& offered = courted("Offer1", {{"CPU001", 200}, {"CPU002", 900}}, {"CPU001"});
    Recruit& courtedOnly = courted("Court1", {{"CPU001", 400}, {"CPU002", 900}}, {});
    setWeek(-4);
    recruiting().addCommit(signer, *gm.teamManager->getTeamByID("CPU001"));
    EXPECT_EQ(board("CPU001").commits.size(), 17u);
    EXPECT_FALSE(offered.scholarships.contains("CPU001"));
    EXPECT_FALSE(board("CPU001").scholarships.contains("Offer1"));
    EXPECT_FALSE(offered.recruitPoints.contains("CPU001"));
    EXPECT_FALSE(board("CPU001").recruitPoints.contains("Offer1"));
    // Losing the points also costs CPU001 its place in his top ten, which leaves CPU002 alone
    // there.
    EXPECT_EQ(offered.top10, std::vector<std::string>{"CPU002"});
    // He had points from CPU001 but no offer, so the closing of the class does not touch him.
    EXPECT_EQ(courtedOnly.pointsOf("CPU001"), 400);
    EXPECT_TRUE(board("CPU001").scholarships.contains("Sign01"));
}

TEST_F(CommitmentsTest, OnlyAFullTeamOfferingMeansHeStaysUncommittedEvenInWeekMinusFour)
{
    // Here the class is full before any pass runs, so no seventeenth commitment comes along to
    // withdraw the offer. The pass itself has to skip the full team, and CPU002, which has room,
    // made no offer.
    fillClass("CPU001", 17);
    Recruit& recruit = courted("Stuck1", {{"CPU001", 3000}, {"CPU002", 100}}, {});
    recruit.offerScholarship("CPU001"); // kept on his side only, as after a load
    for (int week : {10, -5, -4}) {
        setWeek(week);
        recruiting().recruitSigning();
        EXPECT_EQ(recruit.committed, "") << "week " << week;
    }
}

TEST_F(CommitmentsTest, InWeekMinusFourEveryoneWhoCanCommitDoes)
{
    for (int k = 0; k < 12; ++k) {
        // The twelve are dealt out in turn, k = 0 to CPU001, 1 to CPU002, 2 to CPU003, 3 to CPU001
        // again: four each, well below 17. Ten points are enough, as week -4 sets no threshold.
        courted("Can" + formatInt(k), {{"CPU00" + formatInt(1 + k % 3), 10}}, {"CPU00" + formatInt(1 + k % 3)});
    }
    // 5000 points do not replace an offer, so he stays uncommitted even in this week.
    courted("Cannot", {{"CPU001", 5000}}, {});
    addProspect("Alone1"); // nobody's top ten
    setWeek(-4);
    recruiting().recruitSigning();
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(prospect("Can" + formatInt(k)).committed, "CPU00" + formatInt(1 + k % 3));
    }
    EXPECT_EQ(prospect("Cannot").committed, "");
    EXPECT_EQ(prospect("Alone1").committed, "");
}

TEST_F(CommitmentsTest, TheWeeksCommitmentsAsTheHubCountsThem)
{
    setWeek(6);
    board("USER01").addTarget("Lost01");
    board("USER01").addTarget("Lost02");
    struct Entry {
        const char* uid;
        const char* team;
        int week;
    };
    // Only week 6 counts. "Ours01" is the user's one commitment, "Lost01" the one target lost to
    // another team, and these two with "Other1" make the 3 in all; "Ours02" and "Lost02" fall out
    // by their weeks.
    const Entry entries[] = {
        {"Ours01", "USER01", 6}, {"Ours02", "USER01", 5}, {"Lost01", "CPU001", 6},
        {"Lost02", "CPU002", 4}, {"Other1", "CPU003", 6},
    };
    for (const Entry& e : entries) {
        Recruit& recruit = addProspect(e.uid);
        recruit.committed = e.team;
        recruit.commitWeek = e.week;
    }
    // An uncommitted recruit must not enter the counts.
    addProspect("Open01");
    EXPECT_EQ(recruiting().getWeeklyCommits(), (std::array<int, 3>{1, 1, 3}));
}

TEST_F(CommitmentsTest, OffseasonCommitmentsAreNeverCounted)
{
    for (int week : {-5, -4}) {
        setWeek(week);
        Recruit& recruit = courted("Off" + formatInt(-week), {{"USER01", 100}}, {"USER01"});
        board("USER01").addCommit(recruit.playerID);
        recruit.commit(gm, "USER01");
        // commit() stamps the current week, so the commitment would match the week being counted.
        // The zeros that follow are therefore due to the offseason and not to a different week.
        EXPECT_EQ(recruit.commitWeek, week);
        EXPECT_EQ(recruiting().getWeeklyCommits(), (std::array<int, 3>{0, 0, 0})) << "week " << week;
    }
}

} // namespace
} // namespace gd
