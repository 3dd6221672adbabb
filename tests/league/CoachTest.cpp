/*
 * Exercises the coach record, the prestige rules, the two text forms of a coach and the manager
 * that ties coaches to teams. Tests that need a league build their own TestGame, so no registered
 * coach or team carries over from one test to the next. Teams are registered before coaches,
 * because addCoach looks up the coach's team and returns null when it finds none. A link between
 * the two is held twice, as teamID in the coach and as coachID in the team, and the manager tests
 * mostly check that both sides still agree after adding, replacing, removing, loading and
 * clearing.
 */
#include "league/Coach.h"

#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/Grade.h"
#include "league/NameManager.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include "RosterFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::registerTeam;

// The coach is returned unregistered and owned by the caller; addCoach then takes the pointer
// over. teamID may hold a uid or an abbreviation, and the flag given to addCoach says which. With
// the default empty uid the manager has to assign one.
std::unique_ptr<Coach> coachFor(const std::string& teamID, const std::string& uid = "")
{
    auto coach = std::make_unique<Coach>("Pat", "Dooley", teamID, "C");
    coach->uid = uid;
    return coach;
}

// ---------------------------------------------------------------------------------------
// The record
// ---------------------------------------------------------------------------------------

TEST(Coach, NewCoachHasTheDefaults)
{
    const Coach coach;
    EXPECT_EQ(coach.uid, "");
    EXPECT_EQ(coach.teamID, "");
    EXPECT_EQ(coach.prestige, 50.0f);
    EXPECT_EQ(coach.year, 1);
    EXPECT_EQ(coach.age, 40);
    EXPECT_EQ(coach.contract, 3);
    EXPECT_EQ(coach.jobSecurity, 80.0f);
    EXPECT_EQ(coach.startingPrestige, 0.0f);
    EXPECT_EQ(coach.careerRecord.wins + coach.careerRecord.losses, 0);
    // The avatar's coach flag tells whether a face has been set. It stays false until a line with
    // a face is loaded or the manager deals one out.
    EXPECT_FALSE(coach.avatar.coach); // no face yet
}

TEST(Coach, LetterGradeGivesThePrestigeOfItsBand)
{
    // The constructor takes a letter but stores a number, so each letter needs one fixed value:
    // "B" becomes 85 and "A+" becomes 98.
    EXPECT_EQ(Coach("Pat", "Dooley", "T1", "B").prestige, 85.0f);
    EXPECT_EQ(Coach("Pat", "Dooley", "T1", "D").prestige, 65.0f);
    EXPECT_EQ(Coach("Pat", "Dooley", "T1", "A+").prestige, 98.0f);
    EXPECT_EQ(Coach("Pat", "Dooley", "T1", "B").getName(), "Pat Dooley");
}

TEST(Coach, SeasonAndContract)
{
    Coach coach;
    // One year left is the smallest contract that can still run down, so the same call shows the
    // year going 1 to 2, the age 40 to 41 and the contract 1 to 0.
    coach.contract = 1;
    coach.updateYear();
    EXPECT_EQ(coach.year, 2);
    EXPECT_EQ(coach.age, 41);
    EXPECT_EQ(coach.contract, 0);

    // A new contract takes the current prestige as its starting point. An uneven value that
    // differs from the default 50 shows that startingPrestige is copied from prestige and not
    // rounded.
    coach.prestige = 77.5f;
    coach.updateContract(5);
    EXPECT_EQ(coach.contract, 5);
    EXPECT_EQ(coach.startingPrestige, 77.5f);

    coach.setStartingPrestige(81);
    EXPECT_EQ(coach.startingPrestige, 81.0f);
}

TEST(Coach, ResultsGoIntoTheRecordOfTheirGameType)
{
    // One call of updateRecord and the nine counters expected after it. Comparing all nine also
    // catches a result that lands in a second record: the row {0, 1, 1} may raise only the bowl
    // losses, at index 3, and must leave the career losses at 0.
    struct Case {
        int win, loss, gameType;
        std::array<int, 9> after; // career, bowl, rival, top-25 (w, l each), then titles
    };
    const Case cases[] = {
        {1, 0, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 1, 1, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {1, 0, 2, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {0, 1, 3, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {1, 0, 4, {0, 0, 0, 0, 0, 0, 0, 0, 1}}, // a national title, no record
        {0, 1, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 0, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 0, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType);
        // A fresh coach for each row keeps the counts at 0 or 1, so no row depends on the ones
        // before it.
        Coach coach;
        coach.updateRecord(c.win, c.loss, c.gameType);
        const std::array<int, 9> after = {
            coach.careerRecord.wins, coach.careerRecord.losses, coach.bowlRecord.wins, coach.bowlRecord.losses,
            coach.rivalRecord.wins,  coach.rivalRecord.losses,  coach.top25Record.wins, coach.top25Record.losses,
            coach.champs};
        EXPECT_EQ(after, c.after);
    }
    Coach coach;
    coach.updateConfChamps();
    coach.updatePlayoffAppearances();
    coach.updatePlayoffAppearances();
    EXPECT_EQ(coach.confChamps, 1);
    EXPECT_EQ(coach.playoffAppearances, 2);
}

// The sign of the streak holds its kind and the size its length. A win adds 1 to a streak of zero
// or more, and a loss subtracts 1 from one of zero or less. A turn starts again at 1 or -1 and
// does not step through zero: -3 followed by a win is 1, not -2. A result other than 1 or -1
// leaves the streak as it was.
TEST(Coach, StreakRunsUntilTheResultTurns)
{
    struct Case {
        int before, result, after;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{3, 1, 4}, Case{-3, 1, 1}, Case{0, -1, -1}, Case{-2, -1, -3},
                          Case{4, -1, -1}, Case{5, 0, 5}, Case{-5, 2, -5}}) {
        Coach coach;
        coach.streak = c.before;
        coach.updateStreak(c.result);
        EXPECT_EQ(coach.streak, c.after) << c.before << " then " << c.result;
    }
}

// ---------------------------------------------------------------------------------------
// Prestige after a game
// ---------------------------------------------------------------------------------------

// A value in the band of each letter A, B, C, D, F.
constexpr std::array<float, 5> kLetterValue = {95.0f, 85.0f, 75.0f, 65.0f, 50.0f};

// Columns A, B, C, D, F; rows the reasons 0 to 9.
constexpr float kPrestige[10][5] = {
    {0.05f, 0.1f, 0.2f, 0.4f, 0.5f},     {-0.1f, -0.1f, -0.1f, -0.2f, -0.3f},
    {0.1f, 0.2f, 0.4f, 1.0f, 1.5f},      {-0.2f, -0.2f, -0.2f, -0.4f, -0.6f},
    {0.25f, 0.5f, 1.0f, 3.0f, 4.0f},     {-0.05f, 0.15f, 0.5f, 1.0f, 1.5f},
    {0.25f, 0.5f, 1.0f, 2.0f, 3.0f},     {0.1f, 0.25f, 0.5f, 1.0f, 2.0f},
    {1.5f, 2.0f, 3.0f, 4.0f, 6.0f},      {0.75f, 1.0f, 1.5f, 3.0f, 4.0f},
};
// Same layout as kPrestige, but the column is picked by the letter of the team's program, not of
// the coach. For reason 8, an "A" coach at an "F" program gains 1.5 prestige from the first column
// and 25 security from the last one here.
constexpr float kJobSecurity[10][5] = {
    {0.1f, 0.2f, 0.4f, 0.5f, 0.7f},      {-0.2f, -0.1f, -0.2f, -0.4f, -0.4f},
    {0.2f, 0.4f, 0.8f, 1.0f, 1.5f},      {-0.4f, -0.2f, -0.2f, -0.8f, -0.8f},
    {1.0f, 2.0f, 3.0f, 5.0f, 6.0f},      {0.25f, 1.0f, 1.5f, 3.0f, 4.0f},
    {1.0f, 1.5f, 2.0f, 4.0f, 5.0f},      {0.5f, 0.75f, 1.0f, 2.0f, 2.5f},
    {10.0f, 15.0f, 17.5f, 20.0f, 25.0f}, {5.0f, 7.5f, 8.75f, 10.0f, 12.5f},
};

// Runs all 10 x 5 x 5 = 250 combinations. Coach and program letters vary independently, because a
// mix-up of the two would stay hidden wherever they are equal.
TEST(CoachPrestige, EveryReasonAndLetterMovesPrestigeByTheCoachAndSecurityByTheProgram)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = registerTeam(gm, "T00001", "STA");
    for (int reason = 0; reason < 10; ++reason) {
        for (std::size_t coachLetter = 0; coachLetter < 5; ++coachLetter) {
            for (std::size_t teamLetter = 0; teamLetter < 5; ++teamLetter) {
                SCOPED_TRACE("reason " + std::to_string(reason) + ", coach letter " +
                             std::to_string(coachLetter) + ", program letter " + std::to_string(teamLetter));
                team.programPrestige = kLetterValue[teamLetter];
                Coach coach;
                // The coach is not registered with the manager. Setting teamID is enough for
                // updatePrestige to find the program through gm.
                coach.teamID = team.uid;
                coach.prestige = kLetterValue[coachLetter];
                // Starting at 50 leaves room for the largest step, 25, so the cap of 100 is not
                // reached. Prestige has room too: 95 + 1.5 stays below 99.
                coach.jobSecurity = 50.0f;
                coach.updatePrestige(gm, reason);

                // The expected value is built by adding to a float variable, the same kind of step
                // the coach's own float takes, so the exact comparison below holds without a
                // tolerance.
                float prestige = kLetterValue[coachLetter];
                prestige += kPrestige[reason][coachLetter];
                float security = 50.0f;
                security += kJobSecurity[reason][teamLetter];
                EXPECT_EQ(coach.prestige, prestige);
                EXPECT_EQ(coach.jobSecurity, security);
            }
        }
    }
}

TEST(CoachPrestige, PlusAndMinusGradesReadAsTheirLetter)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA", 50.0f);
    // 92.9 is "A-", 97 "A+": both coach letter A, a national title worth 1.5.
    for (float start : {92.9f, 90.0f, 97.0f}) {
        Coach coach;
        coach.teamID = "T00001";
        coach.prestige = start;
        coach.updatePrestige(gm, 8);
        float expected = start;
        expected += 1.5f;
        EXPECT_EQ(coach.prestige, expected) << start;
    }
}

TEST(CoachPrestige, CapsAt99And100WithoutAFloor)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA", 40.0f); // an "F" program

    // Both sums overshoot: 98.5 + 1.5 = 100 is cut to 99, and 95 + 25 = 120 is cut to 100. The two
    // values have different caps.
    Coach champion;
    champion.teamID = "T00001";
    champion.prestige = 98.5f;
    champion.jobSecurity = 95.0f;
    champion.updatePrestige(gm, 8);
    EXPECT_EQ(champion.prestige, 99.0f);
    EXPECT_EQ(champion.jobSecurity, 100.0f);

    // 97.5 + 1.5 lands on 99 exactly, which shows that the cap itself is a value a coach can hold.
    Coach exactlyAtTheCap;
    exactlyAtTheCap.teamID = "T00001";
    exactlyAtTheCap.prestige = 97.5f;
    exactlyAtTheCap.updatePrestige(gm, 8);
    EXPECT_EQ(exactlyAtTheCap.prestige, 99.0f);

    Coach loser;
    loser.teamID = "T00001";
    loser.prestige = 10.0f;
    loser.jobSecurity = 0.5f;
    // Reason 1 costs an "F" coach 0.3 prestige and an "F" program's coach 0.4 security. Forty
    // rounds take prestige from 10 to about -2 and security from 0.5 to about -15.5, so a floor at
    // zero would fail both checks below.
    for (int game = 0; game < 40; ++game) {
        loser.updatePrestige(gm, 1);
    }
    EXPECT_LT(loser.prestige, 0.0f);
    EXPECT_LT(loser.jobSecurity, -15.0f);
}

TEST(CoachPrestige, ReasonOutsideTheTableChangesNothing)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA");
    // -1 and 10 sit directly outside the valid range 0 to 9. An unchecked reason would index past
    // the ends of the table.
    for (int reason : {-1, 10, 42}) {
        Coach coach;
        coach.teamID = "T00001";
        coach.updatePrestige(gm, reason);
        EXPECT_EQ(coach.prestige, 50.0f);
        EXPECT_EQ(coach.jobSecurity, 80.0f);
    }
}

// With an empty teamID there is no program letter to pick a security column, so security stays at
// its default 80. Prestige needs only the coach's own letter: "C" with reason 0 gives 0.2.
TEST(CoachPrestige, CoachWithoutATeamMovesOnlyHisPrestige)
{
    test::TestGame game;
    Coach coach;
    coach.prestige = 75.0f;
    coach.updatePrestige(game.gm(), 0);
    EXPECT_EQ(coach.prestige, 75.0f + 0.2f);
    EXPECT_EQ(coach.jobSecurity, 80.0f);
}

// ---------------------------------------------------------------------------------------
// The coaches file and the default coaches
// ---------------------------------------------------------------------------------------

constexpr const char* kSaveLine =
    "C00001,Nick,Dooley,92.5,250,65,24,T00001,[1.2.3.4.5.6.7.1.2.0],17,9,30,12,60,25,6,9,4,-2,67,5,88.75,90";

// The values differ enough for a swap of neighbouring fields to show. The face uses dots inside
// its brackets, so a split at commas keeps it as one field, the ninth.
TEST(CoachesFile, LineWithTwentyThreeFieldsRoundTrips)
{
    Coach coach;
    ASSERT_TRUE(coach.load(kSaveLine, true));
    EXPECT_EQ(coach.uid, "C00001");
    EXPECT_EQ(coach.getName(), "Nick Dooley");
    EXPECT_EQ(coach.prestige, 92.5f);
    EXPECT_EQ(coach.careerRecord.wins, 250);
    EXPECT_EQ(coach.careerRecord.losses, 65);
    EXPECT_EQ(coach.year, 24);
    EXPECT_EQ(coach.teamID, "T00001");
    EXPECT_EQ(coach.avatar.output(), "[1.2.3.4.5.6.7.1.2.0]");
    EXPECT_EQ(coach.bowlRecord.wins, 17);
    EXPECT_EQ(coach.bowlRecord.losses, 9);
    EXPECT_EQ(coach.rivalRecord.wins, 30);
    EXPECT_EQ(coach.rivalRecord.losses, 12);
    EXPECT_EQ(coach.top25Record.wins, 60);
    EXPECT_EQ(coach.top25Record.losses, 25);
    EXPECT_EQ(coach.champs, 6);
    EXPECT_EQ(coach.confChamps, 9);
    EXPECT_EQ(coach.playoffAppearances, 4);
    EXPECT_EQ(coach.streak, -2);
    EXPECT_EQ(coach.age, 67);
    EXPECT_EQ(coach.contract, 5);
    EXPECT_EQ(coach.jobSecurity, 88.75f);
    EXPECT_EQ(coach.startingPrestige, 90.0f);
    // Writing must give the same text back, including the number style: 92.5 and 88.75 keep their
    // decimals, while a starting prestige of 90 is written without any.
    EXPECT_EQ(coach.output(), kSaveLine);
}

TEST(CoachesFile, PrestigeAfterGamesReadsBackExactly)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA");
    Coach coach;
    coach.teamID = "T00001";
    coach.prestige = 73.0f;
    // Steps such as 0.2 and 0.1 have no exact binary form, so the sum, about 74.9, carries
    // rounding error. The saved text needs enough digits to give back the same float, or a coach
    // would drift a little with each save and load.
    for (int reason : {0, 0, 1, 2, 5, 0, 7}) {
        coach.updatePrestige(gm, reason);
    }
    Coach back;
    ASSERT_TRUE(back.load(coach.output(), true));
    EXPECT_EQ(back.prestige, coach.prestige);
    EXPECT_EQ(back.jobSecurity, coach.jobSecurity);
    EXPECT_EQ(back.output(), coach.output());
}

// A load is all or nothing. Several of these lines go wrong only in a late field, so values stored
// while parsing would already have changed the coach. Comparing output() before and after shows
// any such partial write.
TEST(CoachesFile, BadSaveLinesFailAndLeaveTheCoachAlone)
{
    const std::vector<std::string> bad = {
        // 22 fields
        "C00001,Nick,Dooley,92.5,250,65,24,T00001,[1.2.3.4.5.6.7.1.2.0],17,9,30,12,60,25,6,9,4,-2,67,5,88.75",
        // 24 fields
        std::string(kSaveLine) + ",1",
        // prestige as a letter
        "C00001,Nick,Dooley,A,250,65,24,T00001,[1.2.3.4.5.6.7.1.2.0],17,9,30,12,60,25,6,9,4,-2,67,5,88.75,90",
        // a face of nine values
        "C00001,Nick,Dooley,92.5,250,65,24,T00001,[1.2.3.4.5.6.7.1.2],17,9,30,12,60,25,6,9,4,-2,67,5,88.75,90",
        // a face without brackets
        "C00001,Nick,Dooley,92.5,250,65,24,T00001,1.2.3.4.5.6.7.1.2.0,17,9,30,12,60,25,6,9,4,-2,67,5,88.75,90",
        "",
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        Coach coach;
        const std::string before = coach.output();
        EXPECT_FALSE(coach.load(line, true));
        EXPECT_EQ(coach.output(), before);
    }
}

// Passing false selects the short form: first name, last name, prestige, team, year, age and
// contract. What the line does not hold, such as uid and job security, keeps its default.
TEST(DefaultCoaches, SevenFieldsWithALetterOrANumber)
{
    Coach coach;
    ASSERT_TRUE(coach.load("Nick,Dooley,B,STA,24,67,5", false));
    EXPECT_EQ(coach.prestige, 85.0f);
    EXPECT_EQ(coach.teamID, "STA"); // an abbreviation until the manager resolves it
    EXPECT_EQ(coach.year, 24);
    EXPECT_EQ(coach.age, 67);
    EXPECT_EQ(coach.contract, 5);
    EXPECT_FALSE(coach.avatar.coach); // gets a random face when the league is filled in
    EXPECT_EQ(coach.uid, "");
    EXPECT_EQ(coach.jobSecurity, 80.0f);

    Coach numbered;
    ASSERT_TRUE(numbered.load("Nick,Dooley,77,STA,24,67,5", false));
    EXPECT_EQ(numbered.prestige, 77.0f);
}

TEST(DefaultCoaches, EighthFieldKeepsTheFace)
{
    Coach coach;
    ASSERT_TRUE(coach.load("Nick,Dooley,B,STA,24,67,5,[1.2.3.4.5.6.7.1.2.0]", false));
    EXPECT_EQ(coach.prestige, 85.0f);
    EXPECT_EQ(coach.avatar.output(), "[1.2.3.4.5.6.7.1.2.0]");
    EXPECT_TRUE(coach.avatar.coach);
}

// In order: a field too few, a face that is too short, an eighth field that is not a face, an
// unknown letter, a prestige with decimals, and a field too many. Only whole numbers or known
// letters count as prestige here, unlike in the save form.
TEST(DefaultCoaches, BadLinesFail)
{
    for (const char* line : {"Nick,Dooley,B,STA,24,67", "Nick,Dooley,B,STA,24,67,5,[1.2.3]",
                             "Nick,Dooley,B,STA,24,67,5,9", "Nick,Dooley,Q,STA,24,67,5", "Nick,Dooley,85.5,STA,24,67,5",
                             "Nick,Dooley,B,STA,24,67,5,[1.2.3.4.5.6.7.1.2.0],x"}) {
        SCOPED_TRACE(line);
        Coach coach;
        const std::string before = coach.output();
        EXPECT_FALSE(coach.load(line, false));
        EXPECT_EQ(coach.output(), before);
    }
}

// output2 writes the short form, which drops the uid and the records, and turns the team uid back
// into its abbreviation. Prestige is cut to a whole number because the default loader refuses
// decimals. Cutting 87.6 to 87 keeps the letter, since the grade is taken from the whole part
// anyway.
TEST(DefaultCoaches, LineWrittenWithTheFaceReadsBackAsADefaultLine)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA");
    Coach coach;
    ASSERT_TRUE(coach.load(kSaveLine, true));
    coach.prestige = 87.6f; // "B+", shown from its whole part

    const std::string line = coach.output2(gm);
    EXPECT_EQ(line, "Nick,Dooley,87,STA,24,67,5,[1.2.3.4.5.6.7.1.2.0]");
    Coach back;
    ASSERT_TRUE(back.load(line, false));
    EXPECT_EQ(back.prestige, 87.0f);
    EXPECT_EQ(Grade::getLetterGrade(static_cast<int>(back.prestige)),
              Grade::getLetterGrade(static_cast<int>(coach.prestige)));
    EXPECT_EQ(back.teamID, "STA");
    EXPECT_EQ(back.avatar.output(), coach.avatar.output());

    // Without a team the fourth column is empty but its commas remain, so the later fields keep
    // their places. 64.99 becomes 64, which shows that the value is cut and not rounded. The face
    // at the end is how an unset one is written.
    Coach freeAgent("Pat", "Dooley", "", "C");
    freeAgent.prestige = 64.99f;
    EXPECT_EQ(freeAgent.output2(gm), "Pat,Dooley,64,,1,40,3,[0.0.0.0.0.0.0.0.0.-1]");
}

// ---------------------------------------------------------------------------------------
// The coach manager
// ---------------------------------------------------------------------------------------

TEST(CoachManager, RegisteringBindsCoachAndTeamBothWays)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    CoachManager& coaches = *gm.coachManager;
    Team& team = registerTeam(gm, "T00001", "STA");

    // true means that teamID holds an abbreviation. It is resolved before the coach is stored, so
    // "STA" has become the uid T00001 afterwards. The manager owns the coach; the returned pointer
    // is only for access.
    Coach* coach = coaches.addCoach(coachFor("STA"), true);
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->uid.size(), 6u);
    EXPECT_EQ(coach->teamID, "T00001");
    EXPECT_EQ(team.coachID, coach->uid);
    EXPECT_EQ(coaches.getCoach(coach->uid), coach);
    EXPECT_EQ(coaches.getCoach("NOBODY"), nullptr);
}

TEST(CoachManager, CoachWithAUidKeepsIt)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA");
    Coach* coach = gm.coachManager->addCoach(coachFor("T00001", "KEEPME"), false);
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->uid, "KEEPME");
}

// A refused coach gives null and leaves no entry behind. The flag is strict: with false, "STA" is
// looked up as a uid and not found, although a team with that abbreviation exists. A null pointer
// is refused in the same way.
TEST(CoachManager, UnknownTeamRegistersNobody)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA");
    EXPECT_EQ(gm.coachManager->addCoach(coachFor("XYZ"), true), nullptr);
    EXPECT_EQ(gm.coachManager->addCoach(coachFor("T99999"), false), nullptr);
    // An abbreviation is not a uid.
    EXPECT_EQ(gm.coachManager->addCoach(coachFor("STA"), false), nullptr);
    EXPECT_TRUE(gm.coachManager->coaches.empty());
    EXPECT_EQ(gm.coachManager->addCoach(nullptr, false), nullptr);
}

// A team has one post, so the second addCoach removes the first coach from the registry as well as
// from the team. Pointers to the old coach must not be used after that, which is why he is looked
// up by uid here.
TEST(CoachManager, NewCoachForATeamReplacesAndDeletesTheOldOne)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = registerTeam(gm, "T00001", "STA");
    ASSERT_NE(gm.coachManager->addCoach(coachFor("T00001", "OLD001"), false), nullptr);
    ASSERT_NE(gm.coachManager->addCoach(coachFor("T00001", "NEW001"), false), nullptr);
    EXPECT_EQ(gm.coachManager->getCoach("OLD001"), nullptr);
    EXPECT_EQ(team.coachID, "NEW001");
    EXPECT_EQ(gm.coachManager->coaches.size(), 1u);
}

// The uid check has to come before the old coach is removed. In the other order a refused coach
// would still cost the team its present one. The output taken before the two attempts shows that
// no other field changed either.
TEST(CoachManager, TakenUidIsRefusedBeforeAnyTeamChanges)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    CoachManager& coaches = *gm.coachManager;
    Team& home = registerTeam(gm, "T00001", "STA");
    Team& away = registerTeam(gm, "T00002", "TEC");
    ASSERT_NE(coaches.addCoach(coachFor("T00001", "SAME01"), false), nullptr);
    ASSERT_NE(coaches.addCoach(coachFor("T00002", "OTHER1"), false), nullptr);
    const std::vector<std::string> before = coaches.output();

    // The same uid for the other team: his coach must stay in place.
    EXPECT_EQ(coaches.addCoach(coachFor("T00002", "SAME01"), false), nullptr);
    // The same uid for his own team: he must not be deleted by his double.
    EXPECT_EQ(coaches.addCoach(coachFor("T00001", "SAME01"), false), nullptr);

    EXPECT_EQ(home.coachID, "SAME01");
    EXPECT_EQ(away.coachID, "OTHER1");
    EXPECT_EQ(coaches.output(), before);
    EXPECT_EQ(coaches.getCoach("SAME01")->teamID, "T00001");
}

TEST(CoachManager, RemoveAndDelete)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    CoachManager& coaches = *gm.coachManager;
    Team& team = registerTeam(gm, "T00001", "STA");
    Team& vacant = registerTeam(gm, "T00002", "TEC");
    ASSERT_NE(coaches.addCoach(coachFor("T00001", "HEAD01"), false), nullptr);

    coaches.removeCoach(&vacant); // no coach: nothing happens
    coaches.removeCoach(nullptr);
    coaches.deleteCoach(nullptr);
    EXPECT_EQ(coaches.coaches.size(), 1u);
    EXPECT_EQ(team.coachID, "HEAD01");

    // removeCoach starts from the team and deleteCoach from the coach. Both clear the post and
    // drop the coach from the registry.
    coaches.removeCoach(&team);
    EXPECT_EQ(team.coachID, "");
    EXPECT_TRUE(coaches.coaches.empty());

    // A coach whose team has gone still leaves the registry.
    Coach* lost = coaches.addCoach(coachFor("T00002", "LOST01"), false);
    ASSERT_NE(lost, nullptr);
    // The coach now names a team that cannot be found. deleteCoach has to cope with the failed
    // lookup and still erase him. The reference vacant is not used after this point.
    gm.teamManager->allTeams.erase("T00002");
    coaches.deleteCoach(lost);
    EXPECT_EQ(coaches.getCoach("LOST01"), nullptr);
}

TEST(CoachManager, RetiringACoachVacatesHisTeam)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = registerTeam(gm, "T00001", "STA");
    Coach* coach = gm.coachManager->addCoach(coachFor("T00001", "HEAD01"), false);
    ASSERT_NE(coach, nullptr);
    gm.coachManager->deleteCoach(coach);
    EXPECT_EQ(team.coachID, "");
    EXPECT_EQ(gm.coachManager->getCoach("HEAD01"), nullptr);
}

TEST(CoachManager, FillingInGivesEveryTeamACoachAndEveryCoachAFace)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    // Generated coaches draw their names from these lists, so they are filled before fillInCoaches
    // or createCoach runs.
    gm.nameManager->firstNames = {"Pat", "Lou"};
    gm.nameManager->lastNames = {"Dooley", "Holtz"};
    registerTeam(gm, "T00001", "STA", 80.0f);
    registerTeam(gm, "T00002", "TEC", 60.0f);
    Team& coached = registerTeam(gm, "T00003", "UNI", 70.0f);
    Coach* existing = gm.coachManager->addCoach(coachFor("T00003", "HEAD01"), false);
    ASSERT_NE(existing, nullptr);
    // The existing coach starts without a face, so the loop below also proves that filling in
    // repairs coaches who already hold a post.
    ASSERT_FALSE(existing->avatar.coach);

    // The return value counts only coaches created. Two of three teams are vacant, so it is 2,
    // although the third coach is changed too by getting a face.
    EXPECT_EQ(gm.coachManager->fillInCoaches(), 2);
    EXPECT_EQ(gm.coachManager->coaches.size(), 3u);
    EXPECT_EQ(coached.coachID, "HEAD01");
    for (const auto& entry : gm.teamManager->allTeams) {
        const Team& team = *entry.second;
        const Coach* coach = gm.coachManager->getCoach(team.coachID);
        ASSERT_NE(coach, nullptr) << team.abbreviation;
        EXPECT_EQ(coach->teamID, team.uid);
        EXPECT_TRUE(coach->avatar.coach);
        EXPECT_EQ(coach->year, 1);
        EXPECT_EQ(coach->jobSecurity, 80.0f);
    }

    // Everyone has a coach now: nothing more to create.
    EXPECT_EQ(gm.coachManager->fillInCoaches(), 0);
}

// The draw reaches from 7 below the program to 6 above it, so a program of 3 gives -4 to 9. Every
// value there, negative ones included, must read as an "F", whose generated prestige is 52. Thirty
// teams repeat the random draw often enough to make a stray letter likely to show.
TEST(CoachManager, WeakProgramAlwaysGetsAnFCoach)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    gm.nameManager->firstNames = {"Pat"};
    gm.nameManager->lastNames = {"Dooley"};
    for (int k = 0; k < 30; ++k) {
        registerTeam(gm, "T" + std::to_string(10000 + k), "W" + std::to_string(k), 3.0f);
    }
    EXPECT_EQ(gm.coachManager->fillInCoaches(), 30);
    for (const auto& entry : gm.coachManager->coaches) {
        EXPECT_EQ(entry.second->prestige, 52.0f);
    }
}

TEST(CoachManager, GeneratedCoachPrestigeFollowsTheProgram)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    gm.nameManager->firstNames = {"Pat"};
    gm.nameManager->lastNames = {"Dooley"};
    // Each team gets its own random draw, so forty teams sample the spread. Only the bounds are
    // checked, because no single draw can be predicted.
    for (int k = 0; k < 40; ++k) {
        registerTeam(gm, "T" + std::to_string(10000 + k), "S" + std::to_string(k), 90.0f);
    }
    gm.coachManager->fillInCoaches();
    // 90 - 7 to 90 + 6: letters B to A, so band midpoints 85 to 95.
    for (const auto& entry : gm.coachManager->coaches) {
        EXPECT_GE(entry.second->prestige, 81.0f);
        EXPECT_LE(entry.second->prestige, 95.0f);
    }
}

// createCoach makes a registered coach with no team. The vacant team is there to show that he is
// not placed in it; a free coach can be found by uid only.
TEST(CoachManager, FreeCoachForTheHirings)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    gm.nameManager->firstNames = {"Lou"};
    gm.nameManager->lastNames = {"Holtz"};
    Team& team = registerTeam(gm, "T00001", "STA");
    Coach* coach = gm.coachManager->createCoach();
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->getName(), "Lou Holtz");
    EXPECT_EQ(coach->teamID, "");
    EXPECT_EQ(coach->prestige, 65.0f);
    EXPECT_TRUE(coach->avatar.coach);
    EXPECT_EQ(team.coachID, "");
    EXPECT_EQ(gm.coachManager->getCoach(coach->uid), coach);
}

TEST(CoachManager, ClearingAndResettingThePosts)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    CoachManager& coaches = *gm.coachManager;
    Team& a = registerTeam(gm, "T00001", "STA");
    Team& b = registerTeam(gm, "T00002", "TEC");
    ASSERT_NE(coaches.addCoach(coachFor("T00001", "HEAD01"), false), nullptr);
    ASSERT_NE(coaches.addCoach(coachFor("T00002", "HEAD02"), false), nullptr);

    // The two posts are damaged in different ways, one emptied and one pointing to an unknown
    // coach. resetCoaches rebuilds both from the teamID of the registered coaches, so the coach's
    // side of the link is the one that counts.
    a.coachID = "";
    b.coachID = "STALE1";
    coaches.resetCoaches();
    EXPECT_EQ(a.coachID, "HEAD01");
    EXPECT_EQ(b.coachID, "HEAD02");

    // Clearing must empty the posts together with the registry; otherwise the teams would keep
    // uids that lead to no coach.
    coaches.clearCoaches();
    EXPECT_TRUE(coaches.coaches.empty());
    EXPECT_EQ(a.coachID, "");
    EXPECT_EQ(b.coachID, "");
}

// A later line for the same team replaces the earlier coach, and this is no load error. Three
// lines therefore leave two coaches, and the output has no line for the one replaced.
TEST(CoachesFileLoad, TwoDefaultCoachesForOneTeamLeaveTheSecond)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = registerTeam(gm, "T00001", "STA");
    registerTeam(gm, "T00002", "TEC");
    ASSERT_TRUE(gm.coachManager->loadCoaches(
        {"Pat,Dooley,B,STA,10,55,3", "Lou,Holtz,A,STA,20,60,4", "Bear,Bryant,C,TEC,5,45,2"}, false));
    ASSERT_EQ(gm.coachManager->coaches.size(), 2u);
    const Coach* head = gm.coachManager->getCoach(team.coachID);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getName(), "Lou Holtz");
    EXPECT_EQ(gm.coachManager->output().size(), 2u);
}

TEST(CoachesFileLoad, SaveRoundTripsEveryCoachInOrder)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    gm.nameManager->firstNames = {"Pat"};
    gm.nameManager->lastNames = {"Dooley"};
    registerTeam(gm, "T00001", "STA", 85.0f);
    registerTeam(gm, "T00002", "TEC", 65.0f);
    ASSERT_TRUE(gm.coachManager->loadCoaches({"Lou,Holtz,A,STA,20,60,4"}, false));
    // This adds a coach without a team next to the loaded and the generated one. His saved line
    // has an empty teamID, so loading has to accept an empty team even though it refuses an
    // unknown one.
    ASSERT_NE(gm.coachManager->createCoach(), nullptr);
    gm.coachManager->fillInCoaches();
    const std::vector<std::string> saved = gm.coachManager->output();
    ASSERT_EQ(saved.size(), 3u);

    // Starting from an empty registry makes sure that the comparison sees only what the load
    // restored. It covers the order of the lines too.
    gm.coachManager->clearCoaches();
    ASSERT_TRUE(gm.coachManager->loadCoaches(saved, true));
    EXPECT_EQ(gm.coachManager->output(), saved);
    for (const auto& entry : gm.teamManager->allTeams) {
        EXPECT_NE(gm.coachManager->getCoach(entry.second->coachID), nullptr);
    }
}

// A failed load is not undone. Of the three lines the first coach stays, the second names an
// unknown team and stops the load, and the third is not reached, so T00002 remains without a
// coach.
TEST(CoachesFileLoad, EmptyOrBadFileFails)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    registerTeam(gm, "T00001", "STA");
    registerTeam(gm, "T00002", "TEC");
    EXPECT_FALSE(gm.coachManager->loadCoaches({}, true));

    // The load stops at the bad line; the coach before it stays.
    EXPECT_FALSE(gm.coachManager->loadCoaches({"Pat,Dooley,B,STA,10,55,3", "Lou,Holtz,A,XYZ,20,60,4",
                                               "Bear,Bryant,C,TEC,5,45,2"},
                                              false));
    EXPECT_EQ(gm.coachManager->coaches.size(), 1u);
    EXPECT_EQ(gm.teamManager->allTeams.at("T00002")->coachID, "");

    // A face outside the portrait art fails its line: here the fourth outfit.
    EXPECT_FALSE(gm.coachManager->loadCoaches({"Bear,Bryant,C,TEC,5,45,2,[0.0.0.0.0.0.0.1.3.-1]"}, false));
    EXPECT_EQ(gm.teamManager->allTeams.at("T00002")->coachID, "");
}

TEST(CoachesFileLoad, DefaultCoachesComeFromTheCachedAsset)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = registerTeam(gm, "T00001", "STA");
    gm.defaultManager->defaultCoachesB.reset();
    {
        // The capture is limited to this block, so it counts only the message of the failing call:
        // missing data is reported once.
        pf::LogCapture log;
        EXPECT_FALSE(gm.coachManager->loadDefault());
        EXPECT_EQ(log.lines().size(), 1u);
    }

    // The text mixes a comment line, an empty line and a Windows line ending. The first two must
    // be skipped and the carriage return dropped, or it would stick to the contract number, the
    // last field.
    gm.defaultManager->defaultCoachesB = std::string("# coaches\n\nLou,Holtz,A,STA,20,60,4\r\n");
    ASSERT_TRUE(gm.coachManager->loadDefault());
    ASSERT_EQ(gm.coachManager->coaches.size(), 1u);
    EXPECT_EQ(gm.coachManager->getCoach(team.coachID)->getName(), "Lou Holtz");

    // Missing bytes leave the coaches that are there.
    gm.defaultManager->defaultCoachesB.reset();
    // The check for missing data has to come before anything is cleared, so a failed call costs
    // the league no coaches.
    EXPECT_FALSE(gm.coachManager->loadDefault());
    EXPECT_EQ(gm.coachManager->coaches.size(), 1u);
}

TEST(CoachesFileLoad, DefaultFormLinesFromAFile)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    Team& team = registerTeam(gm, "T00001", "STA");
    ASSERT_TRUE(gm.fileManager->saveFile("coaches.txt", {"Lou,Holtz,A,STA,20,60,4"}));
    // The explicit string_view picks the overload that takes a file name instead of lines. No flag
    // is passed, so a file in the short default form has to load without the caller saying so. A
    // file that does not exist gives false.
    ASSERT_TRUE(gm.coachManager->loadCoaches(std::string_view("coaches.txt")));
    EXPECT_EQ(gm.coachManager->getCoach(team.coachID)->getName(), "Lou Holtz");
    EXPECT_FALSE(gm.coachManager->loadCoaches(std::string_view("missing.txt")));
}

} // namespace
} // namespace gd
