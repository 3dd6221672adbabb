// The recruiting file: its lines, the round trip, the boards rebuilt from the prospects,
// and what a damaged file does.
#include "RecruitingLeague.h"

#include <set>

namespace gd {
namespace {

using test::RecruitingLeague;

// Checks that the recruiting state survives being written out as lines and read back, and how load
// treats damaged or unknown lines. The constructor builds an eight-team league; the tests then
// play weeks through recruitUntilWeek, place prospects by hand or feed literal lines to load.
// saveAndReload loads into the manager that wrote the lines, while the league's teams, players and
// games stay in place for the loaded names to be matched against. A load discards the boards held
// before, so tests look boards up again afterwards.
class RecruitingFileTest : public RecruitingLeague {
protected:
    RecruitingFileTest()
    {
        // Conferences come first because addTeam writes each member into its conference, and teams
        // come before the boards and the schedule, which are made from the teams present at that
        // moment. Prestige rises with k, from 40 for TEAM10 to 40 + 7 * 7 = 89 for TEAM17.
        addConference("SOU");
        addConference("NOR");
        const char* states[] = {"TX", "OK", "LA", "TX", "OH", "FL", "OH", "TX"};
        for (int k = 0; k < 8; ++k) {
            addTeam("TEAM" + formatInt(10 + k), k < 4 ? "SOU" : "NOR", states[k], 40.0f + 7.0f * k);
        }
        setupBoards();
        makeUsers("TEAM10");
        scheduleSeason();
    }

    // A class part-way through the season: computer points, offers, visits, commitments,
    // the user's scouting, calls and target board.
    void recruitUntilWeek(int lastWeek)
    {
        startSeason();
        startSeasonStep();
        TeamRecruiting& user = board("TEAM10");
        int picked = 0;
        for (const auto& [uid, recruit] : recruiting().recruits) {
            // The post-increment lets six prospects through and breaks on the seventh. In the body
            // picked is already 1 to 6, so each of the six gets a different pitch topic.
            if (picked++ == 6) {
                break;
            }
            user.addTarget(uid);
            user.scoutPlayer(uid);
            recruiting().pitch(uid, "TEAM10", picked % 7, 20);
            recruiting().offerScholarship("TEAM10", uid);
        }
        // simulateWeek raises the week by one, so a lastWeek of 9 plays weeks 1 to 8 and stops in
        // week 9. The reset and the pitch follow that step, so the last pitch falls in the same
        // week as the caller's save. front() needs at least one target still on the board.
        while (gm.gameInfo->week < lastWeek) {
            simulateWeek();
            user.weeklyReset();
            recruiting().pitch(user.targetBoard.front(), "TEAM10", gm.gameInfo->week % 7, 15);
        }
    }

    std::vector<std::string> saveAndReload()
    {
        // Taken before the load, so a caller can compare these lines with what the reloaded
        // manager writes.
        const std::vector<std::string> lines = recruiting().output();
        EXPECT_TRUE(recruiting().load(lines));
        return lines;
    }
};

TEST_F(RecruitingFileTest, TheExampleLinesReadAndWriteBackAsTheyWere)
{
    // In order: uid, minutes left, states, scouted players with their level, the target board, and
    // the week's calls. The call item reads as player, 45 minutes, then topics 0 and 3 joined by a
    // slash.
    const std::string team = "Ab3xK9,540,[TX.OK.LA],[Qw7Er2|1.Zx8Cv4|0],[Qw7Er2.Zx8Cv4],Qw7Er2.45.0/3";
    TeamRecruiting board;
    ASSERT_TRUE(board.load(team));
    EXPECT_EQ(board.output(), team);
    EXPECT_EQ(board.timeRemaining, 540);
    EXPECT_EQ(board.getPlayer("Qw7Er2")->level, 1);
    EXPECT_EQ(board.weeklyCalls.at("Qw7Er2").timeSpent, 45);

    // Two fields are left empty on purpose: the committed team after the 4 stars, paired with week
    // -1 at the end, and the topics after "Mn5Bv1.180.", whose trailing dot has to be written back
    // too.
    const std::string prospect =
        "Qw7Er2,2.1,0.2,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,Ab3xK9.1412.0/3|Mn5Bv1.180.,Ab3xK9,Ab3xK9.6,-1";
    Recruit recruit;
    ASSERT_TRUE(recruit.load(prospect));
    EXPECT_EQ(recruit.output(), prospect);
    // The line has no top10 field. Mn5Bv1 appears only among the points, so the list must have
    // been filled from there.
    EXPECT_EQ(recruit.top10, (std::vector<std::string>{"Ab3xK9", "Mn5Bv1"}));
    EXPECT_TRUE(recruit.recruitPoints.at("Mn5Bv1").categories.empty());
    EXPECT_EQ(recruit.getVisitWeek("Ab3xK9"), 6);
    EXPECT_EQ(recruit.skills[2].actualScore, 0);

    // The call's 45 minutes are the sum of its two topic shares, 30 on topic 0 and 15 on topic 3.
    const std::string log = "Qw7Er2.6.45.0_30|3_15";
    RecruitingCallLog call;
    ASSERT_TRUE(call.load(log));
    EXPECT_EQ(call.output(), log);
    EXPECT_EQ(call.allocation.size(), 2u);
}

TEST_F(RecruitingFileTest, SavingLoadingAndSavingAgainGivesTheSameFile)
{
    recruitUntilWeek(9);
    const std::vector<std::string> first = saveAndReload();
    EXPECT_EQ(recruiting().output(), first);
    EXPECT_EQ(first.front(), "[TEAMS]");
    EXPECT_EQ(first.back(), "[/LOG]");
    // One line for each of the 8 boards, 20 prospects a team (8 * 20 = 160), the logged calls, and
    // 6 opening and closing lines for the three sections.
    EXPECT_EQ(first.size(), 8u + 160u + recruiting().callLog.size() + 6u);
}

TEST_F(RecruitingFileTest, TheBoardsAreRebuiltFromTheProspects)
{
    // The team line holds no commitments, offers, points or visits, so after a load these can only
    // come from the prospects' lines. Targets and minutes do stand in the team line and are
    // compared along with them.
    recruitUntilWeek(11);
    struct Sides {
        std::set<std::string> commits, offers;
        std::vector<std::pair<std::string, int>> points;
        std::set<std::pair<int, std::string>> visits;
        std::vector<std::string> targets;
        int minutes;
    };
    // Copies everything by value, because the boards it reads from do not outlive the load.
    // Commitments and offers go into sets and points are sorted, so a different rebuild order is
    // no failure; the target board stays a vector because its order counts.
    const auto sides = [this] {
        std::vector<Sides> all;
        for (const auto& [uid, side] : recruiting().teams) {
            Sides s;
            s.commits = {side->commits.begin(), side->commits.end()};
            s.offers = {side->scholarships.begin(), side->scholarships.end()};
            for (const auto& [player, entry] : side->recruitPoints) {
                s.points.emplace_back(player + "/" + entry.outputCategories(), entry.points);
            }
            std::sort(s.points.begin(), s.points.end());
            for (const auto& [week, guests] : side->visits) {
                for (const auto& [player, visit] : guests) {
                    s.visits.emplace(week, player);
                }
            }
            s.targets = side->targetBoard;
            s.minutes = side->timeRemaining;
            all.push_back(std::move(s));
        }
        return all;
    };
    const std::vector<Sides> before = sides();
    std::size_t commitments = 0;
    std::size_t visits = 0;
    for (const Sides& s : before) {
        commitments += s.commits.size();
        visits += s.visits.size();
    }
    // Without these two checks the comparison could pass on empty sets and prove nothing about the
    // rebuild.
    ASSERT_GT(commitments, 0u) << "the fixture should have commitments by week 11";
    ASSERT_GT(visits, 0u);

    saveAndReload();
    const std::vector<Sides> after = sides();
    ASSERT_EQ(after.size(), before.size());
    // Boards are paired by position, which relies on teams being walked in the same order before
    // and after the load; the size check above keeps the index in range.
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(after[k].commits, before[k].commits) << k;
        EXPECT_EQ(after[k].offers, before[k].offers) << k;
        EXPECT_EQ(after[k].points, before[k].points) << k;
        EXPECT_EQ(after[k].visits, before[k].visits) << k;
        EXPECT_EQ(after[k].targets, before[k].targets) << k;
        EXPECT_EQ(after[k].minutes, before[k].minutes) << k;
    }
}

TEST_F(RecruitingFileTest, ATeamAtSeventeenCommitmentsKeepsTheOffersOfItsFirstSixteen)
{
    setWeek(8);
    std::vector<std::string> uids;
    for (int k = 0; k < 18; ++k) {
        // The zero padding makes the names sort in the order of k; unpadded, P10 would sort before
        // P2. Which offers survive the reload depends on the order in which prospects are taken.
        uids.push_back("P" + std::string(k < 10 ? "0" : "") + formatInt(k));
        addProspect(uids.back());
        ASSERT_TRUE(recruiting().offerScholarship("TEAM11", uids.back()));
    }
    // The offers were all made while the board had no commitments, so none met the limit. A
    // commitment is set by hand on both sides, and its week must be a real one: a line with a
    // committed team and week -1 fails to load.
    for (int k = 0; k < 17; ++k) {
        prospect(uids[k]).committed = "TEAM11";
        prospect(uids[k]).commitWeek = 8;
        board("TEAM11").addCommit(uids[k]);
    }
    saveAndReload();
    const TeamRecruiting& full = board("TEAM11");
    EXPECT_EQ(full.commits.size(), 17u);
    // P15 brings the board to 16 commitments and his offer still goes in; P16 makes it 17, so his
    // offer and P17's are refused. Only the board's offer is lost: the points with P17 are rebuilt
    // all the same.
    EXPECT_EQ(full.scholarships.size(), 16u);
    EXPECT_FALSE(full.scholarships.contains("P16")) << "refused once the board holds 17";
    EXPECT_FALSE(full.scholarships.contains("P17"));
    EXPECT_TRUE(prospect("P16").scholarships.contains("TEAM11")) << "kept on the prospect's side";
    EXPECT_TRUE(prospect("P17").scholarships.contains("TEAM11"));
    EXPECT_EQ(full.recruitPoints.at("P17").points, 1200);
}

TEST_F(RecruitingFileTest, AnOffseasonSaveWithoutAClassLoadsBackTheSame)
{
    setWeek(-2);
    const std::vector<std::string> first = saveAndReload();
    EXPECT_EQ(recruiting().output(), first);
    EXPECT_EQ(recruiting().teams.size(), 8u);
    EXPECT_TRUE(recruiting().recruits.empty());
}

TEST_F(RecruitingFileTest, SectionsCloseOnAnyClosingLineAndLinesOutsideAreIgnored)
{
    const std::vector<std::string> lines = {
        "stray line before any section",
        "[TEAMS]",
        "TEAM12,600,[TX],[],[],",
        "[/LOG]",
        "TEAM13,600,[OK],[],[],", // outside a section: ignored
        "[LOG]",
        "Qw7Er2.3.20.1_20",
        "[/LOG]",
    };
    // TEAM12's section is closed by the log's closing line, which leaves TEAM13 outside. The call
    // is kept although no player Qw7Er2 exists here, and an empty file loads as a success that
    // clears the boards.
    ASSERT_TRUE(recruiting().load(lines));
    EXPECT_EQ(recruiting().teams.size(), 1u);
    EXPECT_NE(recruiting().getRecruiting("TEAM12"), nullptr);
    EXPECT_EQ(recruiting().callLog.size(), 1u);
    EXPECT_TRUE(recruiting().load({}));
    EXPECT_TRUE(recruiting().teams.empty());
}

TEST_F(RecruitingFileTest, ABadLineFailsTheLoadAndKeepsWhatWasRead)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines; // the bad line last
        bool logged;
    };
    // Each case starts with a good TEAM12 line and spoils one value in the last line, such as 9
    // stars, level 2.5 or six interests instead of seven. Only the scouting and skill items have
    // their line written to the log.
    const Case cases[] = {
        {"team line", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "TEAM13,lots,[TX],[],[],"}, false},
        {"scouting item", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "TEAM13,600,[TX],[Qw7Er2|9],[],"}, true},
        {"call item", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "TEAM13,600,[TX],[],[],Qw7Er2.x.1"}, false},
        {"skill item", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "[/TEAMS]", "[RECRUITS]",
                        "Qw7Er2,2.1,0.x,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,,,,-1"}, true},
        {"interest level", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "[/TEAMS]", "[RECRUITS]",
                            "Qw7Er2,2.1,0.2,8.3,4,,0.3|1.0|2.5|3.2|4.1|5.0|6.2,,,,-1"}, false},
        {"six interests", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "[/TEAMS]", "[RECRUITS]",
                           "Qw7Er2,2.1,0.2,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0,,,,-1"}, false},
        {"stars", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "[/TEAMS]", "[RECRUITS]",
                   "Qw7Er2,2.1,0.2,8.3,9,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,,,,-1"}, false},
        {"points topic", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "[/TEAMS]", "[RECRUITS]",
                          "Qw7Er2,2.1,0.2,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,TEAM12.40.8,,,-1"}, false},
        {"visit week", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "[/TEAMS]", "[RECRUITS]",
                        "Qw7Er2,2.1,0.2,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,,,TEAM12.22,-1"}, false},
        {"commitment week", {"[TEAMS]", "TEAM12,600,[TX],[],[],", "[/TEAMS]", "[RECRUITS]",
                             "Qw7Er2,2.1,0.2,8.3,4,TEAM12,0.3|1.0|2.4|3.2|4.1|5.0|6.2,,,,-1"}, false},
    };
    // The player must exist, or the prospect lines would be dropped as unknown rather than fail on
    // the spoilt value.
    addProspect("Qw7Er2");
    for (const Case& c : cases) {
        // Made anew for each case, so a line logged by an earlier case cannot satisfy the check.
        pf::LogCapture log;
        EXPECT_FALSE(recruiting().load(c.lines)) << c.what;
        EXPECT_NE(recruiting().getRecruiting("TEAM12"), nullptr) << c.what;
        EXPECT_EQ(log.contains(c.lines.back()), c.logged) << c.what;
    }
}

TEST_F(RecruitingFileTest, LinesNamingNoKnownTeamOrPlayerAreDroppedAndLogged)
{
    addProspect("Qw7Er2");
    addProspect("Zx8Cv4");
    // TEAM11's only home game is in week 5 (none in week 2).
    gm.matchupManager->clearMatchups();
    addGame("TEAM12", "TEAM11", 5);
    const std::vector<std::string> lines = {
        "[TEAMS]",
        "Gone99,600,[TX],[],[],",
        "TEAM11,600,[TX],[],[],",
        "[/TEAMS]",
        "[RECRUITS]",
        "Qw7Er2,2.1,0.2,8.3,4,Gone99,0.3|1.0|2.4|3.2|4.1|5.0|6.2,Gone99.900.|TEAM11.300.2,Gone99.TEAM11,"
        "TEAM11.5|Gone99.7,3",
        "Zx8Cv4,2.1,0.2,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,TEAM11.150.,,TEAM11.2,-1",
        "Nobody,2.1,0.2,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,,,,-1",
        "[/RECRUITS]",
    };
    pf::LogCapture log;
    // Unknown names do not fail the load as a malformed value does: the entry is dropped and the
    // rest of the line is kept.
    ASSERT_TRUE(recruiting().load(lines));
    EXPECT_EQ(recruiting().getRecruiting("Gone99"), nullptr);
    EXPECT_EQ(recruiting().getPlayer("Nobody"), nullptr);
    EXPECT_TRUE(log.contains("Gone99"));
    EXPECT_TRUE(log.contains("Nobody"));

    const Recruit& first = prospect("Qw7Er2");
    // Losing the unknown team also resets the commitment week, from 3 to -1. Of the two entries
    // each in points, offers and visits, only TEAM11's remains.
    EXPECT_EQ(first.committed, "");
    EXPECT_EQ(first.commitWeek, -1);
    EXPECT_EQ(first.top10, std::vector<std::string>{"TEAM11"});
    EXPECT_EQ(first.scholarships.size(), 1u);
    EXPECT_EQ(first.visits.size(), 1u);
    EXPECT_EQ(board("TEAM11").getVisitWeek("Qw7Er2"), 5);
    EXPECT_TRUE(board("TEAM11").scholarships.contains("Qw7Er2"));

    // A visit in a week the host has no game is dropped on both sides.
    EXPECT_TRUE(prospect("Zx8Cv4").visits.empty());
    EXPECT_EQ(board("TEAM11").getVisitWeek("Zx8Cv4"), -1);
    EXPECT_TRUE(log.contains("no game in that week"));
    EXPECT_EQ(board("TEAM11").recruitPoints.at("Zx8Cv4").points, 150);
}

} // namespace
} // namespace gd
