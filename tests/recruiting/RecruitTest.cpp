// The prospect's own record: interests, scouting hints, points and top ten, offers,
// visits and the commitment.
#include "RecruitingLeague.h"

#include <set>

namespace gd {
namespace {

using test::RecruitingLeague;

// Three teams with boards form the league. Many tests use a Recruit that stands alone, and its
// methods accept team ids such as DDD that are not in the league. The league supplies the current
// week, and the boards matter when a prospect commits.
class RecruitTest : public RecruitingLeague {
protected:
    RecruitTest()
    {
        addConference("SOU");
        for (const char* uid : {"AAA", "BBB", "CCC"}) {
            addTeam(uid, "SOU");
        }
        setupBoards();
    }
};

TEST_F(RecruitTest, EveryProspectCaresMostAboutAtLeastOneTopic)
{
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // The constructor draws the interests at random. Seeding before it makes each of the 200
        // prospects repeatable, and a failure names its seed.
        Rand::seed(seed);
        const Recruit recruit("Qw7Er2");
        ASSERT_EQ(recruit.interests.size(), 7u);
        bool eager = false;
        for (std::size_t topic = 0; topic < recruit.interests.size(); ++topic) {
            // A topic's place in the list equals its category number, so the list can be indexed
            // by topic.
            EXPECT_EQ(recruit.interests[topic].category, static_cast<int>(topic));
            EXPECT_GE(recruit.interests[topic].interest, 0);
            EXPECT_LE(recruit.interests[topic].interest, 4);
            eager = eager || recruit.interests[topic].interest == 4;
        }
        EXPECT_TRUE(eager) << "seed " << seed;
        EXPECT_EQ(recruit.commitWeek, -1);
        EXPECT_EQ(recruit.committed, "");
    }
}

TEST_F(RecruitTest, TopicsAndInterestRatingsAreTheGamesOwn)
{
    EXPECT_EQ(Recruit::topics[0], "Proximity to Home");
    EXPECT_EQ(Recruit::topics[5], "Stadium Atmoshphere");
    EXPECT_EQ(Recruit::topics[6], "Playing Time");
    // Levels 0..4 read as F, D, C, B, A.
    const char* letters[] = {"F", "D", "C", "B", "A"};
    // Only the first character of the grade is compared, so anything that follows the letter does
    // not matter.
    for (std::size_t level = 0; level < Recruit::interestHelper.size(); ++level) {
        EXPECT_EQ(Grade::getLetterGrade(Recruit::interestHelper[level]).substr(0, 1), letters[level]);
    }
}

TEST_F(RecruitTest, HintsNameTheThreeBestSkillsWithTheirBands)
{
    Player player;
    player.passPower = 96;   // A
    player.speed = 88;       // B
    player.catching = 77;    // C
    player.kickPower = 40;   // F
    Recruit recruit;
    recruit.setupSkills(player);
    ASSERT_EQ(recruit.skills.size(), 3u);
    // Hints come best skill first, and the category is the skill's place in the order used by the
    // next test: passPower 0, speed 2, catching 8. Kick power at 40 does not make the three.
    EXPECT_EQ(recruit.skills[0].category, 0);
    EXPECT_EQ(recruit.skills[0].range, 1);
    EXPECT_EQ(recruit.skills[1].category, 2);
    // Bands overlap: a B may show as band 1 or 2 and a C as 2 or 3, so a hint narrows the grade
    // down without giving it away. Only the A is certain to show band 1.
    EXPECT_TRUE(recruit.skills[1].range == 1 || recruit.skills[1].range == 2);
    EXPECT_EQ(recruit.skills[2].category, 8);
    EXPECT_TRUE(recruit.skills[2].range == 2 || recruit.skills[2].range == 3);
}

TEST_F(RecruitTest, AnAllAPlayerShowsThreeTopBands)
{
    Player player;
    // All sixteen skills tie at 95. The list must still stop at three hints, each in the top band.
    player.passPower = player.passAccuracy = player.speed = player.breakTackle = player.carrying = 95;
    player.passBlocking = player.runBlocking = player.routeRunning = player.catching = player.passRush = 95;
    player.runStop = player.tackling = player.coverage = player.hitPower = player.kickPower = 95;
    player.kickAccuracy = 95;
    Recruit recruit;
    recruit.setupSkills(player);
    ASSERT_EQ(recruit.skills.size(), 3u);
    for (const RecruitSkill& hint : recruit.skills) {
        EXPECT_EQ(hint.range, 1);
    }
}

TEST_F(RecruitTest, TopTenHoldsTheTenBiggestPointTotalsMostFirst)
{
    Recruit recruit("Qw7Er2");
    // Totals run from 100 for T0 to 1200 for T11. The ten biggest end with T2 at 300, which leaves
    // T1 and T0 outside.
    for (int team = 0; team < 12; ++team) {
        recruit.addRecruitPoints("T" + formatInt(team), 100 * (team + 1));
    }
    ASSERT_EQ(recruit.top10.size(), 10u);
    EXPECT_EQ(recruit.top10.front(), "T11");
    // Places count from 1, and -1 means outside the top ten.
    EXPECT_EQ(recruit.getInterest("T11"), 1);
    EXPECT_EQ(recruit.getInterest("T2"), 10);
    EXPECT_EQ(recruit.getInterest("T1"), -1);
    EXPECT_EQ(recruit.getInterest("T0"), -1);
    EXPECT_EQ(recruit.leaderPoints(), 1200);

    // Removing the leader must bring in the next team from outside, not just shorten the list: T1
    // with 200 points moves up to place 10.
    recruit.removePoints("T11");
    EXPECT_EQ(recruit.top10.front(), "T10");
    EXPECT_EQ(recruit.getInterest("T1"), 10);
}

TEST_F(RecruitTest, APitchedTopicWithoutPointsEntersTheTopTenAtTheNextRebuild)
{
    Recruit recruit("Qw7Er2");
    recruit.addRecruitPoints("AAA", 150);
    // Pitching a topic creates an entry for BBB without points. The rebuild counts such entries
    // too, so BBB then follows AAA even with nothing to its name.
    recruit.addCategory("BBB", 3);
    EXPECT_EQ(recruit.top10.size(), 1u); // addCategory does not rebuild
    EXPECT_TRUE(recruit.recruitPoints.at("BBB").categories.contains(3));
    recruit.updateTop10();
    EXPECT_EQ(recruit.top10, (std::vector<std::string>{"AAA", "BBB"}));
}

TEST_F(RecruitTest, TheTopTenAfterEveryChangeIsTheOneARebuildGives)
{
    // Points rise, fall, tie (small amounts among up to 24 teams), entries come from a
    // pitched topic and go; after each change of points the top ten must be the one a
    // rebuild of the same entries gives, ties included.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Rand::seed(seed);
        Recruit recruit("Qw7Er2");
        // The league size runs from 3 teams, where the top ten never fills, to 24, where many stay
        // outside.
        const int teams = 3 + static_cast<int>(seed % 22);
        // Even seeds use amounts of at most 4, so equal totals are common and the order among ties
        // is tested. Odd seeds spread up to 400.
        const int spread = seed % 2 == 0 ? 4 : 400;
        for (int step = 0; step < 300; ++step) {
            const std::string team = "T" + formatInt(Rand::rand(0, teams));
            // Roughly 3 steps in 100 remove a team, 3 pitch a topic and 4 may take points away.
            // The others add points or leave them as they are.
            const int what = Rand::rand(0, 100);
            if (what < 3) {
                recruit.removePoints(team);
            } else if (what < 6) {
                recruit.addCategory(team, 2);
                continue; // no rebuild until the next change of points
            } else {
                recruit.addRecruitPoints(team, Rand::rand(what < 10 ? -spread : 0, spread));
            }
            // The rebuild works on a copy. Rebuilding the prospect himself would wipe out any
            // drift in the list he has kept up to date from step to step.
            Recruit rebuilt = recruit;
            rebuilt.updateTop10();
            ASSERT_EQ(recruit.top10, rebuilt.top10) << "seed " << seed << " step " << step;
            ASSERT_EQ(recruit.leaderPoints(), rebuilt.leaderPoints());
            for (std::size_t k = 0; k < recruit.top10.size(); ++k) {
                ASSERT_EQ(recruit.getInterest(recruit.top10[k]), static_cast<int>(k) + 1);
                // The keys form a second list beside the top ten and must keep the same order.
                ASSERT_EQ(recruit.top10Keys()[k], Recruit::uidKey(recruit.top10[k]));
            }
        }
    }
}

TEST_F(RecruitTest, ACommittedProspectTakesNoNewOfferButCanLoseOne)
{
    Recruit recruit("Qw7Er2");
    EXPECT_TRUE(recruit.offerScholarship("AAA"));
    EXPECT_FALSE(recruit.offerScholarship("AAA"));
    // The commitment is set by hand because commit() would clear the offer from AAA, and the
    // removal below needs it to be still there.
    recruit.committed = "BBB";
    recruit.commitWeek = 5;
    EXPECT_FALSE(recruit.offerScholarship("CCC"));
    EXPECT_TRUE(recruit.removeScholarship("AAA"));
    EXPECT_FALSE(recruit.removeScholarship("AAA"));
}

TEST_F(RecruitTest, OpenWeeksRunFromTheCurrentWeekThroughThirteen)
{
    Recruit recruit("Qw7Er2");
    ASSERT_TRUE(recruit.scheduleVisit("AAA", 3));
    struct Case {
        int week;
        std::vector<int> open;
    };
    // The visit booked for week 3 takes that week out. Before the season the list starts at week
    // 1, so week 0 and negative weeks give the same answer as week 1.
    const std::vector<int> allButThree = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Week 2 still has the gap at 3, week 13 leaves just itself, and from week 14 on nothing is
    // open.
    const Case cases[] = {
        {-5, allButThree}, {-1, allButThree}, {0, allButThree}, {1, allButThree},
        {2, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}, {12, {12, 13}}, {13, {13}}, {14, {}}, {17, {}},
    };
    for (const Case& c : cases) {
        setWeek(c.week);
        EXPECT_EQ(recruit.getOpenWeeks(gm), c.open) << "week " << c.week;
    }
}

TEST_F(RecruitTest, FiveVisitsAtMostOnePerWeekAndOnePerTeam)
{
    Recruit recruit("Qw7Er2");
    ASSERT_TRUE(recruit.scheduleVisit("AAA", 2));
    // Each refusal has a single cause: here the week, next the team although week 4 is free, and
    // at the end the limit although both FFF and week 12 are free. A refused request leaves no
    // trace, since BBB can still book week 4.
    EXPECT_FALSE(recruit.scheduleVisit("BBB", 2)) << "week taken";
    EXPECT_FALSE(recruit.scheduleVisit("AAA", 4)) << "team already hosts him";
    ASSERT_TRUE(recruit.scheduleVisit("BBB", 4));
    ASSERT_TRUE(recruit.scheduleVisit("CCC", 6));
    ASSERT_TRUE(recruit.scheduleVisit("DDD", 8));
    ASSERT_TRUE(recruit.scheduleVisit("EEE", 10));
    EXPECT_FALSE(recruit.scheduleVisit("FFF", 12)) << "five visits already";
    // With five visits booked no week counts as open, even though several have no visit.
    EXPECT_TRUE(recruit.getOpenWeeks(gm).empty());
    EXPECT_EQ(recruit.visits.size(), 5u);
    EXPECT_EQ(recruit.getVisitWeek("CCC"), 6);
    EXPECT_EQ(recruit.getVisitWeek("FFF"), -1);
}

TEST_F(RecruitTest, AVisitThisWeekCanBeCancelledAnEarlierOneCannot)
{
    Recruit recruit("Qw7Er2");
    ASSERT_TRUE(recruit.scheduleVisit("AAA", 4));
    ASSERT_TRUE(recruit.scheduleVisit("BBB", 6));
    // In week 6 the visit to AAA in week 4 is over and stays on record, while the one to BBB falls
    // in the current week and may still be dropped.
    setWeek(6);
    EXPECT_FALSE(recruit.removeVisit(gm, "AAA"));
    EXPECT_TRUE(recruit.removeVisit(gm, "BBB"));
    EXPECT_FALSE(recruit.removeVisit(gm, "BBB"));
    EXPECT_EQ(recruit.getVisitWeek("AAA"), 4);
}

TEST_F(RecruitTest, CommittingClearsTheOtherTeamsOffersAndVisitsButKeepsTheirPoints)
{
    Recruit& recruit = addProspect("Qw7Er2");
    for (const char* team : {"AAA", "BBB", "CCC"}) {
        // AAA gets 900 points and the others 500. Offers and visits are entered on both sides,
        // with the prospect and on the team's board, because commit() has to clear both.
        recruit.addRecruitPoints(team, team[0] == 'A' ? 900 : 500);
        recruit.offerScholarship(team);
        board(team).offerScholarship("Qw7Er2");
        board(team).addTarget("Qw7Er2");
    }
    recruit.scheduleVisit("BBB", 5);
    board("BBB").addVisit("Qw7Er2", 5);
    const std::vector<std::string> top10 = recruit.top10;
    // By week 7 the visit in week 5 lies in the past. removeVisit would refuse it, but a
    // commitment clears it all the same.
    setWeek(7);
    recruit.commit(gm, "AAA");

    EXPECT_EQ(recruit.committed, "AAA");
    EXPECT_EQ(recruit.commitWeek, 7);
    EXPECT_EQ(recruit.scholarships.size(), 1u);
    EXPECT_TRUE(recruit.scholarships.contains("AAA"));
    EXPECT_TRUE(recruit.visits.empty());
    // Points stay as a record of the race, so neither the top ten nor the losing teams' totals may
    // change.
    EXPECT_EQ(recruit.top10, top10);
    EXPECT_EQ(recruit.pointsOf("BBB"), 500);
    for (const char* team : {"BBB", "CCC"}) {
        EXPECT_FALSE(board(team).scholarships.contains("Qw7Er2")) << team;
        EXPECT_FALSE(board(team).targeted("Qw7Er2")) << team;
        EXPECT_EQ(board(team).getVisitWeek("Qw7Er2"), -1) << team;
    }
    EXPECT_TRUE(board("AAA").targeted("Qw7Er2"));
}

} // namespace
} // namespace gd
