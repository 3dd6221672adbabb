/*
 * Checks how coaches retire, are fired, extended, hired and moved between seasons. setCoachChanges
 * decides and records, coachHirings carries out the open records and fills empty posts,
 * acceptOffer moves the user, and clearCoachingChanges deletes retired coaches and empties the
 * lists. These steps share coachChanges, jobOffers and the fired flag, so some tests fill the
 * lists by hand to try one step alone. Where a decision hangs on chance, a script given to
 * onScriptedDraws lists the expected draws in order with the values wanted. Tests over many seeds
 * check what must hold whatever is drawn.
 */
#include "season/OffseasonManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/NameManager.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/ScriptedDraws.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::onScriptedDraws;
using Change = OffseasonManager::CoachChange;

// A roll of rand(0, 100).
int roll()
{
    return Rand::rand(0, 100);
}

// The firing draws of a coach who keeps his job: the gate roll, and the cut only when the
// gate let him through, at most his job security.
bool keepsHisJob(int gate, int limit, float jobSecurity)
{
    // A roll above the gate ends the matter without a second draw. A script that drew the cut
    // anyway would be one draw out of step for everything after it.
    if (roll() > gate) {
        return true;
    }
    // The comparison is strict: security 30 survives a cut of 30 and falls to a cut of 31.
    // Security 100 survives any cut, since the highest limit used here is 90.
    return !(jobSecurity < static_cast<float>(Rand::rand(0, limit)));
}

// Holds a game with two conferences, BIG and the FCS conference LOW, and helpers that register
// teams and coaches. The helpers return references to the registered objects, so a test can change
// them after they are added.
class CoachingChanges : public testing::Test {
protected:
    CoachingChanges()
    {
        // With one first name and one last name in the pool, a newly created coach can be
        // recognised by his name.
        gm.nameManager->firstNames = {"Lou"};
        gm.nameManager->lastNames = {"Holtz"};
        addConference("BIG", false);
        addConference("LOW", true);
    }

    // A separate void function, because the ASSERT macros of GoogleTest cannot be used in a
    // constructor.
    void addConference(const std::string& abbreviation, bool fcs)
    {
        auto conference = std::make_unique<Conference>(abbreviation, abbreviation, "C",
                                                       std::vector<std::string>{}, 8, 0, fcs ? 1 : 0);
        ASSERT_TRUE(gm.conferenceManager->addConference(std::move(conference)));
    }

    Team& addTeam(const std::string& uid, float programPrestige = 50.0f, const std::string& conference = "BIG")
    {
        auto team = std::make_unique<Team>();
        team->uid = uid;
        team->abbreviation = uid;
        team->programPrestige = programPrestige;
        team->conference = conference;
        // Bound before the move, which hands over the pointer but leaves the team itself where it
        // is.
        Team& registered = *team;
        EXPECT_TRUE(gm.teamManager->addTeam(std::move(team)));
        return registered;
    }

    // A coach of `teamID` ("" for none) who will neither retire (age 40) nor be fired (job
    // security 100) nor be extended (contract 5) unless a test says otherwise.
    Coach& addCoach(const std::string& uid, const std::string& teamID, float prestige = 60.0f)
    {
        auto coach = std::make_unique<Coach>();
        coach->uid = uid;
        coach->teamID = teamID;
        coach->prestige = prestige;
        // Equal to the current prestige, so a coach starts with no slip that could hold back his
        // extension.
        coach->startingPrestige = prestige;
        coach->age = 40;
        coach->contract = 5;
        coach->jobSecurity = 100.0f;
        Coach* registered = gm.coachManager->addCoach(std::move(coach), false);
        EXPECT_NE(registered, nullptr);
        return *registered;
    }

    // Makes this coach and his team the user's.
    void makeUser(const Coach& coach)
    {
        // Both ids are set because the game info names the user's coach and the user's team
        // separately.
        gm.gameInfo->coachID = coach.uid;
        gm.gameInfo->teamID = coach.teamID;
    }

    // Dereferences at once, so the uid must belong to a registered team. The coach helper below
    // returns a pointer instead, which lets tests check for a deleted coach.
    Team& team(const std::string& uid) { return *gm.teamManager->getTeamByID(uid); }
    Coach* coach(const std::string& uid) { return gm.coachManager->getCoach(uid); }

    const Change* changeOf(const std::string& coachID) const
    {
        // Gives the first record of that coach, or null if he has none. The pointer leads into the
        // list itself, so it must not be used after the list changes.
        for (const Change& change : offseason.coachChanges) {
            if (change.coach == coachID) {
                return &change;
            }
        }
        return nullptr;
    }

    // Every team has exactly one coach, who names it as his team, and every coach with a
    // team is the one it names.
    void expectEveryPostHeldOnce()
    {
        // The link between coach and team is stored on both sides, so it is checked from both.
        // Counting the holders finds two coaches who name the same team, which following the
        // team's coachID alone would miss.
        for (const auto& [uid, team] : gm.teamManager->allTeams) {
            SCOPED_TRACE("team " + uid);
            int holders = 0;
            for (const auto& entry : gm.coachManager->coaches) {
                holders += entry.second->teamID == uid ? 1 : 0;
            }
            EXPECT_EQ(holders, 1);
            const Coach* head = coach(team->coachID);
            // On failure this leaves the helper, which avoids the null dereference below, but the
            // calling test goes on.
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->teamID, uid);
        }
        // Calls the team helper, whose name was hidden by the loop variable in the loop above.
        // Coaches without a team are skipped, as they have no post to compare.
        for (const auto& [uid, head] : gm.coachManager->coaches) {
            if (!head->teamID.empty()) {
                EXPECT_EQ(team(head->teamID).coachID, uid);
            }
        }
    }

    // Must stay declared before the two references, since members are initialised in the order of
    // their declaration and both references are taken from the game.
    test::TestGame game;
    GameManager& gm = game.gm();
    OffseasonManager& offseason = *gm.offseasonManager;
};

// ---------------------------------------------------------------------------------------
// Retirement
// ---------------------------------------------------------------------------------------

// A coach without a team draws only for his retirement.
TEST_F(CoachingChanges, RetirementByAgeWithScriptedRolls)
{
    // The script makes the retirement draws for that age and tells whether they are the wanted
    // ones.
    struct Case {
        int age;
        std::function<bool()> rolls;
        bool retires;
    };
    // For rows in which age alone settles the result, so no particular roll is asked for.
    const auto none = [] { return true; };
    // The rows pin down the bands: a roll up to 5 retires a coach from 65, up to 25 from 75 and up
    // to 60 from 80, and from 85 no roll is needed. Ages 75 and 80 belong to two bands and get a
    // second roll when the first misses. At 75, rolls of 6 and 25 retire him, while 6 and 26 do
    // not. At 76 a single roll of 25 is enough.
    const Case cases[] = {
        {40, none, false},
        {64, none, false},
        {65, [] { return roll() == 5; }, true},
        {65, [] { return roll() == 6; }, false},
        {74, [] { return roll() <= 5; }, true},
        {75, [] { return roll() <= 5; }, true}, // no second roll
        {75, [] { return roll() > 5 && roll() == 25; }, true},
        {75, [] { return roll() > 5 && roll() == 26; }, false},
        {76, [] { return roll() == 25; }, true},
        {79, [] { return roll() == 26; }, false},
        {80, [] { return roll() < 26; }, true},
        {80, [] { return roll() >= 26 && roll() == 60; }, true},
        {80, [] { return roll() >= 26 && roll() == 61; }, false},
        {81, [] { return roll() == 60; }, true},
        {84, [] { return roll() == 61; }, false},
        {85, none, true},
        {99, none, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE("age " + std::to_string(row.age));
        gm.coachManager->clearCoaches();
        // Having no team keeps the firing and extension draws out of the script.
        Coach& free = addCoach("FREE01", "");
        free.age = row.age;
        free.contract = 2;
        onScriptedDraws(row.rolls, [&] { offseason.setCoachChanges(); });
        if (row.retires) {
            ASSERT_EQ(offseason.coachChanges.size(), 1u);
            const Change& change = offseason.coachChanges[0];
            EXPECT_EQ(change.type, Change::Retired);
            EXPECT_EQ(change.oldTeam, "");
            EXPECT_EQ(change.newTeam, "");
            // A retirement is just recorded at this point, and coachHirings carries it out later.
            // The contract of -1 already marks the coach as having none.
            EXPECT_EQ(change.done, 0);
            EXPECT_EQ(free.contract, -1);
        } else {
            EXPECT_TRUE(offseason.coachChanges.empty());
            EXPECT_EQ(free.contract, 2);
        }
    }
}

TEST_F(CoachingChanges, EightyFiveAndOverAlwaysRetiresUnderSixtyFiveNever)
{
    // Picks ages on both sides of each limit: 64 is the last age that must not retire and 85 the
    // first that must.
    const int ages[] = {30, 64, 85, 86, 99};
    for (int i = 0; i < 5; ++i) {
        Coach& head = addCoach("COACH" + std::to_string(i), addTeam("TEAM0" + std::to_string(i)).uid);
        head.age = ages[i];
        head.jobSecurity = -50.0f; // fired whenever the gate lets the cut through
    }
    // The coaches are not reset between seeds, so contracts run down to -1 by one seed carry over
    // to the next. The expected result still holds because it depends on age alone.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Rand::seed(seed);
        offseason.setCoachChanges();
        for (int i = 0; i < 5; ++i) {
            const Change* change = changeOf("COACH" + std::to_string(i));
            // A record alone proves nothing, since the younger coaches may have one for being
            // fired. The type has to be compared too.
            const bool retired = change && change->type == Change::Retired;
            EXPECT_EQ(retired, ages[i] >= 85) << "age " << ages[i] << ", seed " << seed;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Firing
// ---------------------------------------------------------------------------------------

TEST_F(CoachingChanges, FiringByContractWithScriptedRolls)
{
    // Stays covers a coach without any record as well as one whose contract was extended. The
    // contract tells the two apart below.
    enum class Outcome { Stays, Fired };
    struct Case {
        const char* what;
        int contract;
        float jobSecurity;
        std::function<bool()> rolls;
        Outcome outcome;
    };
    // The gate and the highest cut depend on the seasons left: 25 and 60 for four or more, 40 and
    // 70 for three, 60 and 80 for two, 90 and 90 for one or none. A gate roll equal to the gate
    // lets the cut through. In the first row 25 passes the gate and the cut of 31 beats security
    // 30, so he is fired. In the second row a cut of 30 does not.
    const Case cases[] = {
        {"long contract, gate passed", 6, 30.0f, [] { return roll() == 25 && Rand::rand(0, 60) == 31; },
         Outcome::Fired},
        {"long contract, cut equal to security", 4, 30.0f, [] { return roll() <= 25 && Rand::rand(0, 60) == 30; },
         Outcome::Stays},
        {"long contract, gate shut", 4, -1.0f, [] { return roll() == 26; }, Outcome::Stays},
        {"security at the limit is safe", 4, 60.0f, [] { return roll() <= 25 && Rand::rand(0, 60) == 59; },
         Outcome::Stays},
        {"three seasons, gate passed", 3, -1.0f, [] { return roll() == 40 && Rand::rand(0, 70) >= 0; },
         Outcome::Fired},
        // Not fired, then the extension: no length roll below 70 security, and the roll
        // for three seasons left fails.
        {"three seasons, gate shut", 3, -1.0f, [] { return roll() == 41 && roll() >= 41; }, Outcome::Stays},
        {"two seasons, gate passed", 2, 10.0f, [] { return roll() == 60 && Rand::rand(0, 80) == 79; },
         Outcome::Fired},
        {"last season, gate passed", 1, 89.0f, [] { return roll() == 90 && Rand::rand(0, 90) == 89; },
         Outcome::Stays}, // 89 is not below 89; then always extended
        {"contract run out, gate passed", 0, 50.0f, [] { return roll() <= 90 && Rand::rand(0, 90) == 51; },
         Outcome::Fired},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row registers the same two uids again, so both managers are emptied first.
        gm.coachManager->clearCoaches();
        gm.teamManager->clearTeams();
        Coach& head = addCoach("COACH1", addTeam("TEAMA1").uid);
        head.contract = row.contract;
        head.jobSecurity = row.jobSecurity;
        // Copied before the run, because the decisions may change the coach's contract.
        const int contract = row.contract;
        std::function<bool()> rolls = row.rolls;
        // A coach who survives his last season goes straight on to an extension, so the script
        // must include its length roll. A roll below 61 gives a length of 3, and the contract
        // becomes 1 + 3 + 1 = 5.
        if (row.outcome == Outcome::Stays && row.contract == 1) {
            // The last season's extension: length rolls for 89 security (80 band).
            rolls = [row] { return row.rolls() && roll() < 61; };
        }
        onScriptedDraws(rolls, [&] { offseason.setCoachChanges(); });

        const Change* change = changeOf("COACH1");
        switch (row.outcome) {
        case Outcome::Fired:
            ASSERT_NE(change, nullptr);
            EXPECT_EQ(change->type, Change::Fired);
            EXPECT_EQ(change->oldTeam, "TEAMA1");
            EXPECT_EQ(change->newTeam, "");
            EXPECT_EQ(change->done, 0);
            // The contract ends at once, while the coach and his team stay linked until the
            // hirings.
            EXPECT_EQ(head.contract, -1);
            EXPECT_EQ(head.teamID, "TEAMA1"); // carried out by the hirings
            break;
        case Outcome::Stays:
            if (contract == 1) {
                ASSERT_NE(change, nullptr);
                EXPECT_EQ(change->type, Change::Stayed);
                EXPECT_EQ(head.contract, 1 + 3 + 1);
            } else {
                EXPECT_EQ(change, nullptr);
                EXPECT_EQ(head.contract, contract);
            }
            break;
        }
        // The flag speaks of the user's own dismissal, so a computer coach must leave it alone.
        EXPECT_FALSE(offseason.fired); // not the user's team
    }
}

TEST_F(CoachingChanges, RetiredAndFiredTogetherIsARetirementWithTheFiredFlag)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    // At 90 he retires without a roll, yet the firing draws must still be made for him. With
    // security -1 any cut fires him once the gate roll is 60 or less.
    user.age = 90;
    user.contract = 2;
    user.jobSecurity = -1.0f;

    pf::LogCapture log;
    onScriptedDraws([] { return roll() <= 60 && Rand::rand(0, 80) >= 0; }, [&] { offseason.setCoachChanges(); });

    // One record has to cover both events. The retirement is what the record keeps, and the firing
    // shows in the flag and the log.
    ASSERT_EQ(offseason.coachChanges.size(), 1u);
    EXPECT_EQ(offseason.coachChanges[0].type, Change::Retired);
    EXPECT_EQ(offseason.coachChanges[0].oldTeam, "HOME01");
    EXPECT_TRUE(offseason.fired);
    EXPECT_TRUE(log.contains("Fired :("));
    EXPECT_EQ(user.contract, -1);
    EXPECT_TRUE(offseason.jobOffers.empty()); // no extension for him, and his own team is not offered
}

TEST_F(CoachingChanges, UserRetiringWithoutBeingFiredShowsNoFiredMessage)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    // He retires for certain, and his security of 100 is above any cut. The result is the same for
    // all draws, so no script is needed.
    user.age = 88;

    pf::LogCapture log;
    offseason.setCoachChanges();
    ASSERT_NE(changeOf("USER01"), nullptr);
    EXPECT_EQ(changeOf("USER01")->type, Change::Retired);
    EXPECT_FALSE(offseason.fired);
    EXPECT_FALSE(log.contains("Fired :("));
    EXPECT_EQ(user.contract, -1);
}

TEST_F(CoachingChanges, FiredFlagIsClearedByTheNextDecisions)
{
    // Leftovers of an earlier offseason, naming teams and coaches that do not exist. With no coach
    // registered nothing new can be recorded, so the lists must come out empty.
    offseason.fired = true;
    offseason.jobOffers = {{"GONE01", 3}};
    offseason.coachChanges = {{"GONE02", Change::Fired, "", "", 0}};
    offseason.setCoachChanges();
    EXPECT_FALSE(offseason.fired);
    EXPECT_TRUE(offseason.jobOffers.empty());
    EXPECT_TRUE(offseason.coachChanges.empty());
}

// ---------------------------------------------------------------------------------------
// Extensions
// ---------------------------------------------------------------------------------------

// Each row: a computer coach at his team, age 40, never fired at this security; his
// contract ends as the seasons left + the length drawn + 1.
TEST_F(CoachingChanges, ExtensionLengthAndDecisionWithScriptedRolls)
{
    struct Case {
        const char* what;
        int contract;
        float jobSecurity;
        std::function<bool()> extensionRolls; // after the firing draws
        int added;                            // 0: not extended
    };
    // The length comes from up to three rolls: up to 70 gives 4, then up to 60 gives 3, then up to
    // 50 gives 2, and missing all leaves 1. Lower security starts further down: 80 and 85 skip the
    // first roll, and 70 gets just the last. Whether he is extended is settled afterwards. In his
    // last season he always is; with two seasons left a roll up to 65 is needed, with three a roll
    // up to 40, each followed by a roll against his security.
    const Case cases[] = {
        {"safe job, first length roll", 1, 95.0f, [] { return roll() == 70; }, 4},
        {"safe job, second length roll", 1, 95.0f, [] { return roll() == 71 && roll() == 60; }, 3},
        {"safe job, third length roll", 1, 95.0f, [] { return roll() > 70 && roll() == 61 && roll() <= 50; }, 2},
        {"safe job, every length roll missed", 1, 95.0f,
         [] { return roll() > 70 && roll() >= 61 && roll() == 51; }, 1},
        {"80 band starts at the second roll", 1, 80.0f, [] { return roll() < 61; }, 3},
        {"80 band, a roll of 61 misses", 1, 85.0f, [] { return roll() == 61 && roll() == 50; }, 2},
        {"70 band has one roll", 1, 70.0f, [] { return roll() == 51; }, 1},
        {"two seasons left: both rolls pass", 2, 100.0f,
         [] { return roll() <= 70 && roll() == 65 && Rand::randInt(0, 100) <= 100; }, 4},
        {"two seasons left: first roll misses", 2, 100.0f, [] { return roll() <= 70 && roll() == 66; }, 0},
        {"three seasons left: security roll at it", 3, 100.0f,
         [] { return roll() <= 70 && roll() == 40 && Rand::randInt(0, 100) >= 0; }, 4},
        {"three seasons left: first roll misses", 3, 100.0f, [] { return roll() <= 70 && roll() == 41; }, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        gm.coachManager->clearCoaches();
        gm.teamManager->clearTeams();
        Coach& head = addCoach("COACH1", addTeam("TEAMA1").uid);
        head.contract = row.contract;
        head.jobSecurity = row.jobSecurity;
        // These repeat the firing numbers for one, two and three seasons left, the contracts that
        // occur in this table.
        const int gate = row.contract == 1 ? 90 : row.contract == 2 ? 60 : 40;
        const int limit = row.contract == 1 ? 90 : row.contract == 2 ? 80 : 70;
        // The && keeps the order of the draws: firing first, then extension. If the coach would be
        // fired, the extension rolls are not drawn at all.
        const auto rolls = [&] { return keepsHisJob(gate, limit, row.jobSecurity) && row.extensionRolls(); };
        onScriptedDraws(rolls, [&] { offseason.setCoachChanges(); });

        const Change* change = changeOf("COACH1");
        // A refused extension leaves no record, and the contract stays as it was.
        if (row.added == 0) {
            EXPECT_EQ(change, nullptr);
            EXPECT_EQ(head.contract, row.contract);
            continue;
        }
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->type, Change::Stayed);
        EXPECT_EQ(change->oldTeam, "TEAMA1");
        EXPECT_EQ(change->newTeam, "TEAMA1");
        // An extension takes effect at once, so it is recorded as done, unlike a firing or a
        // retirement.
        EXPECT_EQ(change->done, 1);
        // With two seasons left and a length of 4, the contract becomes 2 + 4 + 1 = 7.
        EXPECT_EQ(head.contract, row.contract + row.added + 1);
        EXPECT_EQ(head.teamID, "TEAMA1");
    }
}

TEST_F(CoachingChanges, JobSecurityBoundsTheSecondExtensionRoll)
{
    // This is the value of the security roll, not the coach's security, which stays at 40. A roll
    // of 40 passes and 41 fails, so the roll may equal his security.
    for (const int security : {40, 41}) {
        SCOPED_TRACE(security);
        gm.coachManager->clearCoaches();
        gm.teamManager->clearTeams();
        Coach& head = addCoach("COACH1", addTeam("TEAMA1").uid);
        head.contract = 2;
        head.jobSecurity = 40.0f;
        // Security below 70: no length roll; the extension roll passes, then the security roll.
        onScriptedDraws(
            [&] { return keepsHisJob(60, 80, 40.0f) && roll() <= 65 && Rand::randInt(0, 100) == security; },
            [&] { offseason.setCoachChanges(); });
        EXPECT_EQ(changeOf("COACH1") != nullptr, security <= 40);
    }
}

// A coach whose prestige fell more than 6 below its level at the start of his contract is
// considered only in his last season, and then without any draw for it earlier.
TEST_F(CoachingChanges, PrestigeSlipHoldsBackTheExtension)
{
    struct Case {
        const char* what;
        int contract;
        float startingPrestige;
        bool considered;
    };
    // The coach's prestige is 50. From 56.5 the fall is 6.5 and he is passed over, while from 56
    // it is exactly 6 and he is still considered. In his last season a fall of 20 does not matter.
    // The last row has no fall at all: four seasons left is enough to rule out an extension.
    const Case cases[] = {
        {"fell 6.5 with three seasons left", 3, 56.5f, false},
        {"fell exactly 6 with three seasons left", 3, 56.0f, true},
        {"fell 20 in his last season", 1, 70.0f, true},
        {"four seasons left", 4, 50.0f, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        gm.coachManager->clearCoaches();
        gm.teamManager->clearTeams();
        Coach& head = addCoach("COACH1", addTeam("TEAMA1").uid, 50.0f);
        head.contract = row.contract;
        // Set after addCoach, which made it equal to the current prestige of 50.
        head.startingPrestige = row.startingPrestige;
        const int gate = row.contract >= 4 ? 25 : row.contract == 3 ? 40 : 90;
        const int limit = row.contract >= 4 ? 60 : row.contract == 3 ? 70 : 90;
        const bool considered = row.considered;
        const int contract = row.contract;
        // The script must follow the code draw by draw. A coach who is not considered makes the
        // firing draws and nothing more, so the script stops there for him.
        onScriptedDraws(
            [&] {
                if (!keepsHisJob(gate, limit, 100.0f)) {
                    return false;
                }
                if (!considered) {
                    return true;
                }
                // Length roll, then the extension itself: given in the last season, and
                // with three left when both rolls pass.
                return roll() <= 70 && (contract == 1 || (roll() < 41 && Rand::randInt(0, 100) >= 0));
            },
            [&] { offseason.setCoachChanges(); });
        EXPECT_EQ(changeOf("COACH1") != nullptr, row.considered);
    }
}

TEST_F(CoachingChanges, CoachWithoutATeamIsNeverExtended)
{
    Coach& free = addCoach("FREE01", "");
    // One season left would mean a certain extension if he had a team, so the missing team is what
    // prevents it.
    free.contract = 1;
    onScriptedDraws([] { return true; }, [&] { offseason.setCoachChanges(); });
    EXPECT_TRUE(offseason.coachChanges.empty());
    EXPECT_EQ(free.contract, 1);
}

TEST_F(CoachingChanges, UsersExtensionIsAnOfferFromHisOwnTeam)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    // In his last season the extension is certain, which leaves the length as the one thing to
    // draw. A roll up to 70 makes it 4.
    user.contract = 1;
    onScriptedDraws([] { return keepsHisJob(90, 90, 100.0f) && roll() <= 70; },
                    [&] { offseason.setCoachChanges(); });

    ASSERT_EQ(offseason.jobOffers.size(), 1u);
    EXPECT_EQ(offseason.jobOffers[0].team, "HOME01");
    // The offer already counts the season he has left. hireCoach adds one more when he accepts, so
    // he ends up with the 1 + 4 + 1 that a computer coach gets directly.
    EXPECT_EQ(offseason.jobOffers[0].length, 1 + 4);
    EXPECT_TRUE(offseason.coachChanges.empty()); // he has not accepted yet
    EXPECT_EQ(user.contract, 1);
}

// ---------------------------------------------------------------------------------------
// Offers to the user
// ---------------------------------------------------------------------------------------

TEST_F(CoachingChanges, UserIsOfferedTheThreeBestPostsWithinReach)
{
    Coach& user = addCoach("USER01", addTeam("HOME01", 30.0f).uid, 60.0f);
    makeUser(user);
    user.contract = 1; // extended: his own team's offer comes first
    struct Post {
        const char* uid;
        float programPrestige;
        const char* conference;
    };
    // At prestige 60 the user can reach 70 but not 70.5. LOWDIV would come second by prestige but
    // belongs to the FCS conference and is left out. That leaves REACH1 at 70, BETTER at 55 and
    // EXTEND at 52 as the best three, ahead of MIDDLE and LOWEST.
    const Post posts[] = {
        {"LOWEST", 40.0f, "BIG"}, {"REACH1", 70.0f, "BIG"}, {"TOOBIG", 70.5f, "BIG"},
        {"LOWDIV", 65.0f, "LOW"}, {"MIDDLE", 50.0f, "BIG"}, {"BETTER", 55.0f, "BIG"},
    };
    for (const Post& post : posts) {
        // The computer coaches need an age at which they are sure to go, since only a post that is
        // decided on this offseason is offered.
        Coach& old = addCoach(std::string("C_") + post.uid, addTeam(post.uid, post.programPrestige, post.conference).uid);
        old.age = 90; // retires whatever the draws
    }
    // A computer coach in his last season is always extended: his team counts too.
    Coach& extended = addCoach("C_EXTN1", addTeam("EXTEND", 52.0f).uid);
    extended.contract = 1;

    // Makes the run repeatable, although the expected teams do not depend on the draws.
    Rand::seed(7);
    offseason.setCoachChanges();

    std::vector<std::string> offered;
    for (const OffseasonManager::JobOffer& offer : offseason.jobOffers) {
        offered.push_back(offer.team);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"HOME01", "REACH1", "BETTER", "EXTEND"}));
    // Starts at 1 because the length of the user's own extension is drawn, while the other teams
    // offer a fixed 3.
    for (std::size_t i = 1; i < offseason.jobOffers.size(); ++i) {
        EXPECT_EQ(offseason.jobOffers[i].length, 3);
    }
}

TEST_F(CoachingChanges, FewerPostsFewerOffers)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid, 60.0f);
    makeUser(user);
    // At 95 he is sure to retire, which opens the one post. The user has five seasons left, so his
    // own team makes no offer.
    addCoach("C_OLD01", addTeam("OLDONE", 45.0f).uid).age = 95;
    offseason.setCoachChanges();
    ASSERT_EQ(offseason.jobOffers.size(), 1u);
    EXPECT_EQ(offseason.jobOffers[0].team, "OLDONE");
}

// ---------------------------------------------------------------------------------------
// Hiring
// ---------------------------------------------------------------------------------------

TEST_F(CoachingChanges, HiringRecordsTheKindOfMove)
{
    Team& a = addTeam("TEAMAA");
    Team& b = addTeam("TEAMBB");
    Team& c = addTeam("TEAMCC");
    Coach& mover = addCoach("MOVER1", a.uid);
    Coach& displaced = addCoach("HEADBB", b.uid);
    Coach& free = addCoach("FREE01", "");
    Coach& stayer = addCoach("HEADCC", c.uid);

    // The mover leaves one post and takes another that is still held. His old team must be left
    // without a coach, and the displaced coach without a team or contract.
    offseason.hireCoach(mover, b, 3);
    EXPECT_EQ(b.coachID, "MOVER1");
    EXPECT_EQ(mover.teamID, "TEAMBB");
    EXPECT_EQ(mover.contract, 4); // the length plus one
    EXPECT_EQ(a.coachID, "");
    EXPECT_EQ(displaced.teamID, ""); // out of a job, with no change of his own
    EXPECT_EQ(displaced.contract, -1);
    EXPECT_EQ(changeOf("HEADBB"), nullptr);

    // His post was vacated by the move above. Having had no team before makes this Hired and not
    // Moved.
    offseason.hireCoach(free, a, 2);
    // Hiring a coach for the team he already has is how an extension is carried out.
    offseason.hireCoach(stayer, c, 5);

    ASSERT_EQ(offseason.coachChanges.size(), 3u);
    const Change& moved = offseason.coachChanges[0];
    EXPECT_EQ(moved.type, Change::Moved);
    EXPECT_EQ(moved.oldTeam, "TEAMAA");
    EXPECT_EQ(moved.newTeam, "TEAMBB");
    EXPECT_EQ(moved.done, 1);
    const Change& hired = offseason.coachChanges[1];
    EXPECT_EQ(hired.type, Change::Hired);
    EXPECT_EQ(hired.oldTeam, "");
    EXPECT_EQ(free.contract, 3);
    const Change& stayed = offseason.coachChanges[2];
    EXPECT_EQ(stayed.type, Change::Stayed);
    EXPECT_EQ(stayed.oldTeam, "TEAMCC");
    EXPECT_EQ(stayed.newTeam, "TEAMCC");
    EXPECT_EQ(stayer.contract, 6);
}

TEST_F(CoachingChanges, HiringUpdatesTheCoachsRecordInPlace)
{
    Team& a = addTeam("TEAMAA");
    Team& b = addTeam("TEAMBB");
    Coach& head = addCoach("HEADAA", a.uid);
    // The fields are coach, type, old team, new team and whether the change has been carried out.
    offseason.coachChanges = {{"HEADAA", Change::Fired, "TEAMAA", "", 0}};

    offseason.hireCoach(head, b, 3);
    // A second record for the same coach would hide the new one from a search that stops at the
    // first match, so the firing is rewritten as a move and keeps its old team.
    ASSERT_EQ(offseason.coachChanges.size(), 1u);
    EXPECT_EQ(offseason.coachChanges[0].type, Change::Moved);
    EXPECT_EQ(offseason.coachChanges[0].oldTeam, "TEAMAA");
    EXPECT_EQ(offseason.coachChanges[0].newTeam, "TEAMBB");
    EXPECT_EQ(offseason.coachChanges[0].done, 1);
    EXPECT_EQ(a.coachID, "");
}

TEST_F(CoachingChanges, FiredAndRehiredByHisTeamIsOneStayedRecord)
{
    Team& a = addTeam("TEAMAA", 80.0f);
    Coach& head = addCoach("HEADAA", a.uid, 90.0f);
    offseason.coachChanges = {{"HEADAA", Change::Fired, "TEAMAA", "", 0}};

    // The hirings first release him and then fill the post from the free coaches. Because old and
    // new team are the same, the result counts as Stayed.
    offseason.coachHirings(); // the only post, and he is the only free coach
    ASSERT_EQ(offseason.coachChanges.size(), 1u);
    EXPECT_EQ(offseason.coachChanges[0].type, Change::Stayed);
    EXPECT_EQ(offseason.coachChanges[0].newTeam, "TEAMAA");
    EXPECT_EQ(head.teamID, "TEAMAA");
    EXPECT_EQ(head.contract, 4);
}

TEST_F(CoachingChanges, BestPostsGoToTheBestFreeCoachesThenToNewOnes)
{
    // Added out of order, so that the order of registration cannot give the right result by
    // chance.
    addTeam("WEAKER", 40.0f);
    addTeam("TOPJOB", 90.0f);
    addTeam("MIDJOB", 60.0f);
    Coach& good = addCoach("GOOD01", "", 80.0f);
    Coach& fair = addCoach("FAIR01", "", 62.0f);

    offseason.coachHirings();
    EXPECT_EQ(good.teamID, "TOPJOB");
    EXPECT_EQ(fair.teamID, "MIDJOB");
    // Two free coaches cannot fill three posts, so the weakest team gets a newly created coach.
    const Coach* created = coach(team("WEAKER").coachID);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getName(), "Lou Holtz");
    EXPECT_EQ(created->contract, 4); // each hired coach: the length 3 plus one
    EXPECT_EQ(good.contract, 4);
    EXPECT_EQ(changeOf(created->uid)->type, Change::Hired);
    expectEveryPostHeldOnce();
}

TEST_F(CoachingChanges, HiringsCarryOutRetirementsAndFiringsButNotTheUsers)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    // His prestige of 95 is the highest here. If retired coaches were still in the pool, he would
    // be the first to be hired again.
    Coach& retiring = addCoach("OLD001", addTeam("TEAMAA", 70.0f).uid, 95.0f);
    Coach& fired = addCoach("FIRED1", addTeam("TEAMBB", 30.0f).uid, 90.0f);
    // The user's record looks like that of FIRED1. What sets him apart is the coach id in the game
    // info, and the hirings must check it.
    offseason.coachChanges = {
        {"USER01", Change::Fired, "HOME01", "", 0},
        {"OLD001", Change::Retired, "TEAMAA", "", 0},
        {"FIRED1", Change::Fired, "TEAMBB", "", 0},
    };

    offseason.coachHirings();
    EXPECT_EQ(user.teamID, "HOME01"); // keeps his team until he accepts an offer
    EXPECT_EQ(team("HOME01").coachID, "USER01");
    EXPECT_EQ(retiring.teamID, ""); // never hired again
    EXPECT_NE(team("TEAMAA").coachID, "OLD001");
    EXPECT_EQ(fired.teamID, "TEAMAA"); // the fired coach is free and takes the best post
    // FIRED1 left for the better post, so his old team needs someone new.
    EXPECT_NE(team("TEAMBB").coachID, "");
    expectEveryPostHeldOnce();
}

TEST_F(CoachingChanges, SecondHiringsLeaveFilledPostsAlone)
{
    addCoach("OLD001", addTeam("TEAMAA").uid).age = 90;
    addCoach("HEADBB", addTeam("TEAMBB").uid);
    offseason.setCoachChanges();
    offseason.coachHirings();
    // Both values are noted after the first hirings. An equal count of changes shows that the
    // second call recorded nothing.
    const std::string hired = team("TEAMAA").coachID;
    const std::size_t changes = offseason.coachChanges.size();

    offseason.coachHirings();
    EXPECT_EQ(team("TEAMAA").coachID, hired);
    EXPECT_EQ(offseason.coachChanges.size(), changes);
    expectEveryPostHeldOnce();
}

// A league of coaches of every age, contract and standing, over many seeds: the
// decisions and the hirings always end with one coach per team.
TEST_F(CoachingChanges, AfterTheHiringsEveryTeamHasExactlyOneCoach)
{
    // Spreads the values widely: ages 50 to 96, contracts 0 to 4, job security 20 to 89, program
    // prestige 30 to 99. Every sixth team is in the FCS conference.
    for (int i = 0; i < 24; ++i) {
        const std::string id = std::to_string(10 + i);
        Coach& head = addCoach("COAC" + id, addTeam("TEAM" + id, static_cast<float>(30 + 3 * i),
                                                     i % 6 == 5 ? "LOW" : "BIG").uid,
                               static_cast<float>(45 + 2 * i));
        head.age = 50 + i * 2;
        head.contract = i % 5;
        head.jobSecurity = static_cast<float>(20 + 3 * i);
    }
    addCoach("FREE01", "", 70.0f);
    // COAC20 is 70 years old with a contract of 0 and security 50, so the user can be retired,
    // fired or extended, depending on the seed.
    makeUser(*coach("COAC20"));

    // The league is not rebuilt between seeds. Each pass goes on with the coaches the last one
    // left behind, so an error in the links would carry over into later passes.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Rand::seed(seed);
        offseason.setCoachChanges();
        offseason.coachHirings();
        expectEveryPostHeldOnce();
        for (const Change& change : offseason.coachChanges) {
            const Coach* head = coach(change.coach);
            // Must come before clearCoachingChanges, which deletes the retired coaches that these
            // records still name.
            ASSERT_NE(head, nullptr);
            // The user is left out because he keeps his team until he accepts an offer, even when
            // retired.
            if (change.type == Change::Retired && change.coach != gm.gameInfo->coachID) {
                EXPECT_EQ(head->teamID, "");
            }
            // Records that are not done, such as the user's retirement, have no new team to
            // compare.
            if (change.done == 1) {
                EXPECT_EQ(head->teamID, change.newTeam);
            }
        }
        offseason.clearCoachingChanges();
        EXPECT_NE(coach(gm.gameInfo->coachID), nullptr);
        // Another season: fill the posts of the deleted coaches.
        offseason.coachHirings();
        // Dropping the records of this second round must not remove the coaches who were hired in
        // it.
        offseason.clearCoachingChanges();
        expectEveryPostHeldOnce();
    }
}

// ---------------------------------------------------------------------------------------
// Accepting an offer
// ---------------------------------------------------------------------------------------

TEST_F(CoachingChanges, AcceptingWithoutAnOfferChangesNothing)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    Team& other = addTeam("OTHER1");
    addCoach("HEADOT", other.uid);
    // There is an offer, but from another team. Any offer at all must not be enough to take a
    // post.
    offseason.jobOffers = {{"HOME01", 4}};

    EXPECT_FALSE(offseason.acceptOffer(other));
    EXPECT_EQ(gm.gameInfo->teamID, "HOME01");
    EXPECT_EQ(user.teamID, "HOME01");
    EXPECT_EQ(other.coachID, "HEADOT");
    EXPECT_EQ(offseason.jobOffers.size(), 1u);
    EXPECT_TRUE(offseason.coachChanges.empty());
}

TEST_F(CoachingChanges, AcceptingAPostMovesTheUserAndFillsHisOldOne)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    user.contract = -1;
    // This post has no coach, so accepting it unseats nobody.
    Team& post = addTeam("POST01", 70.0f);
    offseason.coachChanges = {
        {"USER01", Change::Retired, "HOME01", "", 0}, // retired, and still wants to coach
    };
    // Two offers from the same team show which one counts: the later length of 5 gives a contract
    // of 6, where the first would give 4.
    offseason.jobOffers = {{"POST01", 3}, {"POST01", 5}};

    ASSERT_TRUE(offseason.acceptOffer(post));
    EXPECT_EQ(gm.gameInfo->teamID, "POST01");
    EXPECT_EQ(user.teamID, "POST01");
    EXPECT_EQ(post.coachID, "USER01");
    EXPECT_EQ(user.contract, 6); // the later offer's length, plus one
    EXPECT_TRUE(offseason.jobOffers.empty());
    ASSERT_NE(changeOf("USER01"), nullptr);
    EXPECT_EQ(changeOf("USER01")->type, Change::Moved); // so he is not deleted at week -4
    // The test does not call coachHirings, so acceptOffer itself must have filled HOME01.
    expectEveryPostHeldOnce();

    // Were the record still Retired, the user would be saved just by his coach id. Here he is
    // protected by both.
    offseason.clearCoachingChanges();
    EXPECT_EQ(coach("USER01"), &user);
}

TEST_F(CoachingChanges, AcceptingTheExtensionKeepsHisTeam)
{
    Team& home = addTeam("HOME01");
    Coach& user = addCoach("USER01", home.uid);
    makeUser(user);
    user.contract = 1;
    offseason.jobOffers = {{"HOME01", 3}};

    ASSERT_TRUE(offseason.acceptOffer(home));
    // The offered length replaces the contract and is not added to it: 3 + 1 = 4, with the old
    // season already counted in the 3.
    EXPECT_EQ(user.contract, 4);
    ASSERT_EQ(offseason.coachChanges.size(), 1u);
    EXPECT_EQ(offseason.coachChanges[0].type, Change::Stayed);
    EXPECT_EQ(gm.gameInfo->teamID, "HOME01");
}

TEST_F(CoachingChanges, AcceptingAnExtendedTeamsOfferUnseatsItsCoach)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    Team& extendedTeam = addTeam("EXTEND", 50.0f);
    Coach& extended = addCoach("HEADEX", extendedTeam.uid, 90.0f);
    // Leaves a record marked as done, so accepting the offer has to undo a change that has already
    // taken effect.
    offseason.hireCoach(extended, extendedTeam, 2); // his extension
    offseason.jobOffers = {{"EXTEND", 3}};

    ASSERT_TRUE(offseason.acceptOffer(extendedTeam));
    EXPECT_EQ(extendedTeam.coachID, "USER01");
    // He lost the job and, the best free coach, takes the user's old post.
    EXPECT_EQ(extended.teamID, "HOME01");
    // His Stayed record is rewritten when he gets the user's old post, so the list still holds one
    // entry for him.
    EXPECT_EQ(changeOf("HEADEX")->type, Change::Moved);
    expectEveryPostHeldOnce();
}

// ---------------------------------------------------------------------------------------
// Week -4 and the start of the offseason
// ---------------------------------------------------------------------------------------

TEST_F(CoachingChanges, RetiredCoachesAreDeletedAndTheListsEmptied)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    addCoach("OLD001", "");
    addCoach("HEADAA", addTeam("TEAMAA").uid);
    // Three retired coaches: one without a team, one still linked to his team and the user.
    offseason.coachChanges = {
        {"OLD001", Change::Retired, "", "", 0},
        {"HEADAA", Change::Retired, "TEAMAA", "", 0},
        {"USER01", Change::Retired, "HOME01", "", 0},
    };
    offseason.jobOffers = {{"TEAMAA", 3}};

    offseason.clearCoachingChanges();
    EXPECT_EQ(coach("OLD001"), nullptr);
    EXPECT_EQ(coach("HEADAA"), nullptr);
    // The team must not keep the uid of a deleted coach, or later lookups through it would find
    // nobody.
    EXPECT_EQ(team("TEAMAA").coachID, "");
    // The user's coach is never deleted: his team would be left without a coach.
    EXPECT_EQ(coach("USER01"), &user);
    EXPECT_EQ(team("HOME01").coachID, "USER01");
    EXPECT_TRUE(offseason.coachChanges.empty());
    EXPECT_TRUE(offseason.jobOffers.empty());
}

TEST_F(CoachingChanges, OffseasonWaitsForAUserWithoutAContract)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    Team& post = addTeam("POST01", 40.0f);
    addCoach("OLD001", post.uid).age = 90;
    // His retirement sets his contract to -1 and brings no offer from his own team. The single
    // offer comes from POST01, whose coach retires too.
    user.age = 90;

    offseason.setCoachChanges();
    EXPECT_FALSE(offseason.canStartOffseason(gm)); // retired: contract -1
    ASSERT_EQ(offseason.jobOffers.size(), 1u);

    // Accepting gives him a new contract, which lifts the block without any further step.
    ASSERT_TRUE(offseason.acceptOffer(post));
    EXPECT_TRUE(offseason.canStartOffseason(gm));
}

TEST_F(CoachingChanges, OffseasonNeedsMoreThanOneSeasonLeft)
{
    Coach& user = addCoach("USER01", addTeam("HOME01").uid);
    makeUser(user);
    struct Case {
        int contract;
        bool allowed;
    };
    // The limit lies between 1 and 2. The values 0 and -1 cover a contract that has run out and
    // one that was ended.
    for (const Case row : {Case{3, true}, Case{2, true}, Case{1, false}, Case{0, false}, Case{-1, false}}) {
        user.contract = row.contract;
        EXPECT_EQ(offseason.canStartOffseason(gm), row.allowed) << "contract " << row.contract;
    }
    // An id without a coach must give a plain refusal.
    gm.gameInfo->coachID = "GONE01";
    EXPECT_FALSE(offseason.canStartOffseason(gm));
    // Compared word for word, so any change to the text shown to the user has to be made here as
    // well.
    EXPECT_EQ(OffseasonManager::noContractMessage,
              "Sorry, you are no longer under contract with a team. Tap the 'View Job Offers' task to accept an "
              "offer and continue. If there are no offers than this dynasty is over");
}

} // namespace
} // namespace gd
