// A new dynasty, the season start and the calendar's gates on the default league.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "season/Bowl.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"
#include "season/NewDynasty.h"
#include "season/OffseasonManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gd {
namespace {

// Creates dynasties on the default league and checks the state they leave in the shared
// GameManager: coach, team, schedule, recruiting class, polls, week and save. SetUp loads the
// league into a fresh game for each test, because the dynasty functions look up teams and coaches
// in it. Tests then edit the week, contract, roster or bowls directly and ask the gates and checks
// again: checkTask answers an empty string when a task may start and a message when it may not,
// while checkSeason returns a list of problems. The week-to-task table is tested without a game.
class SeasonStartTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on a league
        // that did not load.
        ASSERT_TRUE(game.ready());
        ASSERT_TRUE(game.loadDefaultLeague());
    }

    GameManager& gm() { return game.gm(); }
    // Dereferences gameInfo anew at each call, so tests see the current state after a job or a
    // season start has changed it.
    GameInfo& info() { return *gm().gameInfo; }

    // Counts lines that begin with the text, not those that merely contain it. A count of 1 for
    // "Matches: " thus shows that scheduling reported once, while 2 would mean that it ran twice.
    int countLines(const pf::LogCapture& log, std::string_view start)
    {
        // Held in a local so that begin and end come from the same container.
        const auto lines = log.lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& line) { return line.starts_with(start); }));
    }

    HeadlessGame game;
};

TEST_F(SeasonStartTest, NewDynastyPutsANewCoachAtHisTeamAndStartsTheFirstSeason)
{
    Team& team = *gm().teamManager->getTeamByID(gm().teamManager->getNonFCS().front());
    // Copied before the dynasty is created, because team.coachID then names the new coach and the
    // old uid could no longer be read from the team.
    const std::string oldCoach = team.coachID;
    NewDynasty dynasty{"First", "Pat", "Newman", team.uid, std::nullopt};
    pf::LogCapture log;
    ASSERT_TRUE(createDynasty(gm(), dynasty, false));

    const Coach* coach = info().coach();
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->getName(), "Pat Newman");
    // The expected prestige is read from a throwaway coach built with grade "D", so the test
    // follows the constructor's conversion instead of repeating its number.
    EXPECT_EQ(coach->prestige, Coach("", "", "", "D").prestige);
    EXPECT_TRUE(coach->avatar.coach);
    EXPECT_EQ(team.coachID, coach->uid);
    EXPECT_EQ(info().teamID, team.uid);
    EXPECT_EQ(gm().coachManager->getCoach(oldCoach), nullptr);
    EXPECT_EQ(info().saveName, "First");
    // Holds for the whole league's coaches, not just the user's: the starting value is the
    // prestige with its fraction dropped, so 61.7 would give 61.
    for (const auto& [uid, each] : gm().coachManager->coaches)
        EXPECT_EQ(each->startingPrestige, static_cast<float>(static_cast<int>(each->prestige)));

    EXPECT_EQ(info().season, 2019);
    EXPECT_EQ(info().week, 0);
    EXPECT_EQ(countLines(log, "Matches: "), 1);
    EXPECT_FALSE(gm().matchupManager->matchups.empty());
    EXPECT_EQ(gm().recruitingManager->recruits.size(),
              gm().teamManager->getNonFCS().size() * RecruitingManager::PROSPECTS_PER_TEAM);
    for (const auto& [uid, each] : gm().teamManager->allTeams) {
        EXPECT_EQ(each->seasonRecord.wins + each->seasonRecord.losses, 0) << each->abbreviation;
        // A new dynasty's first poll has no season before it to move from.
        EXPECT_EQ(each->lastNationalRank, 0) << each->abbreviation;
        EXPECT_GT(each->nationalRank, 0) << each->abbreviation;
        const Conference* conference = gm().conferenceManager->getConference(each->conference);
        const TeamRecruiting* board = gm().recruitingManager->getRecruiting(uid);
        // A team whose conference is not found counts as non-FCS here, and so must have a
        // recruiting board.
        const bool fcs = conference && conference->fcs;
        EXPECT_EQ(board == nullptr, fcs) << each->abbreviation;
        if (board) {
            EXPECT_EQ(board->timeRemaining, TeamRecruiting::WEEKLY_TIME) << each->abbreviation;
        }
    }
    // Bowls exist from the start but have no game assigned until later in the season.
    for (const auto& [uid, bowl] : gm().bowlManager->bowls)
        EXPECT_EQ(bowl->matchupID, "");
    EXPECT_TRUE(checkLeague(gm()).empty());
    EXPECT_TRUE(checkSeason(gm()).empty());
}

TEST_F(SeasonStartTest, NewDynastyAtAnUnknownTeamChangesNothing)
{
    // An unknown team must be refused before anything is changed: no coach added or removed, and
    // no recruiting class generated.
    const std::size_t coaches = gm().coachManager->coaches.size();
    NewDynasty dynasty{"First", "Pat", "Newman", "nosuch", std::nullopt};
    EXPECT_FALSE(createDynasty(gm(), dynasty, false));
    EXPECT_EQ(gm().coachManager->coaches.size(), coaches);
    EXPECT_TRUE(gm().recruitingManager->recruits.empty());
    EXPECT_FALSE(defaultDynasty(gm(), "First", "NOSUCH").has_value());
}

TEST_F(SeasonStartTest, TheNewDynastyEndsWithItsSave)
{
    // Runs as a job, with the last argument asking for the save. The stored season, week and coach
    // must match the live game, and touched must be false afterwards, as nothing has changed since
    // the save.
    ASSERT_TRUE(game.runJob([this] { return createDefaultDynasty(gm(), "Saved", "", true); }));
    const std::optional<Save> save = gm().saveManager->getInfo("Saved");
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->season, 2019);
    EXPECT_EQ(save->week, 0);
    EXPECT_EQ(save->coachID, info().coachID);
    EXPECT_FALSE(info().touched);
}

TEST_F(SeasonStartTest, EachSeasonStartReplacesTheScheduleAndTheClass)
{
    ASSERT_TRUE(createDefaultDynasty(gm(), "First"));
    // Capture starts after the first dynasty is created, so its own "Matches: " line is not
    // counted with that of the 2020 start.
    pf::LogCapture log;
    gm().startSeason(2020);
    EXPECT_EQ(countLines(log, "Matches: "), 1);
    EXPECT_EQ(info().season, 2020);
    EXPECT_EQ(info().week, 0);
    // A single matchup left over from 2019 would fail here. The loop variable hides the fixture's
    // game inside the loop.
    for (const auto& [uid, game] : gm().matchupManager->matchups)
        EXPECT_EQ(game->season, 2020);
    // One class, not two: recruits added on top of the old ones would double this number.
    EXPECT_EQ(gm().recruitingManager->recruits.size(),
              gm().teamManager->getNonFCS().size() * RecruitingManager::PROSPECTS_PER_TEAM);
}

TEST(CalendarTest, EachWeekOffersItsTask)
{
    // Takes both edges of each range and the first week outside: -5 to -1 is the offseason, 0 the
    // season start, 1 to 16 the season and 17 the start of the offseason, while -6 and 18 have no
    // task.
    const struct {
        int week;
        std::optional<CalendarTask> task;
    } cases[] = {{-6, std::nullopt},
                 {-5, CalendarTask::Offseason},
                 {-1, CalendarTask::Offseason},
                 {0, CalendarTask::StartSeason},
                 {1, CalendarTask::Season},
                 {16, CalendarTask::Season},
                 {17, CalendarTask::StartOffseason},
                 {18, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(taskForWeek(c.week), c.task) << c.week;
    EXPECT_EQ(taskTexts(CalendarTask::Season).message, "Please wait while the all this week's games are simulated");
    EXPECT_EQ(taskTexts(CalendarTask::Offseason).title, "Advancing Week");
}

TEST_F(SeasonStartTest, TheSeasonStartMovesToWeekOne)
{
    ASSERT_TRUE(createDefaultDynasty(gm(), "First"));
    // Cleared first, so that the true expected below can only come from the task.
    info().updateTouched(false);
    EXPECT_EQ(checkTask(gm(), CalendarTask::StartSeason), "");
    ASSERT_TRUE(game.runJob([this] { return runTask(gm(), CalendarTask::StartSeason); }));
    EXPECT_EQ(info().week, 1);
    EXPECT_TRUE(info().touched);
    EXPECT_TRUE(info().originalMatchups.empty());
    EXPECT_TRUE(checkSchedule(gm(), 2019).empty());
}

TEST_F(SeasonStartTest, AWeekNeedsTheUsersChartsAndTheOffseasonHisContract)
{
    ASSERT_TRUE(createDefaultDynasty(gm(), "First"));
    // The week is still 0 here: checkTask judges the task it is given and leaves matching it to
    // the calendar to taskForWeek.
    EXPECT_EQ(checkTask(gm(), CalendarTask::Season), "");
    Team& team = *info().team();
    // The quarterbacks stay on the roster, but with redshirt set to 2 they no longer satisfy the
    // gate, so roster size alone is not enough to pass.
    for (const std::string& uid : team.roster) {
        Player& player = *gm().playerManager->getPlayer(uid);
        if (player.position == Player::Position::QB)
            player.redshirt = 2;
    }
    EXPECT_EQ(checkTask(gm(), CalendarTask::Season), rosterRequirementsMessage);

    // The quarterbacks are still redshirted, so this pass also shows that the offseason gate looks
    // at the contract and not at the charts. A contract of 3 passes and 1 is held.
    info().coach()->contract = 3;
    EXPECT_EQ(checkTask(gm(), CalendarTask::StartOffseason), "");
    info().coach()->contract = 1;
    EXPECT_EQ(checkTask(gm(), CalendarTask::StartOffseason), OffseasonManager::noContractMessage);
}

TEST_F(SeasonStartTest, AUserWithoutAContractTakesHisOwnExtensionElseHisFirstOffer)
{
    ASSERT_TRUE(createDefaultDynasty(gm(), "First"));
    OffseasonManager& offseason = *gm().offseasonManager;
    const std::string own = info().teamID;
    const std::vector<std::string> league = gm().teamManager->getNonFCS();
    // Picks a team that is surely not the user's: the second in the list, or the third if the
    // second is his own.
    const std::string other = league[1] == own ? league[2] : league[1];
    info().coach()->contract = 1;

    // His own team is listed second on purpose: taking simply the first offer would move him to
    // the other team.
    offseason.jobOffers = {{other, 4}, {own, 3}};
    ASSERT_TRUE(acceptFirstOffer(gm()));
    EXPECT_EQ(info().teamID, own);
    EXPECT_EQ(checkTask(gm(), CalendarTask::StartOffseason), "");
    EXPECT_TRUE(offseason.jobOffers.empty());

    // The accepted extension had opened the gate, so the contract is set back to 1 before the next
    // round, where no offer from his own team is left.
    info().coach()->contract = 1;
    offseason.jobOffers = {{other, 4}};
    ASSERT_TRUE(acceptFirstOffer(gm()));
    EXPECT_EQ(info().teamID, other);
    EXPECT_EQ(gm().teamManager->getTeamByID(other)->coachID, info().coachID);

    // No offer left: the dynasty is over, and the gate says so.
    info().coach()->contract = 1;
    EXPECT_FALSE(acceptFirstOffer(gm()));
    EXPECT_EQ(checkTask(gm(), CalendarTask::StartOffseason), OffseasonManager::noContractMessage);
}

TEST_F(SeasonStartTest, AUserWhoseCoachOrTeamIsGoneIsLookedUpAsNoneAndHeldAtTheGates)
{
    ASSERT_TRUE(createDefaultDynasty(gm(), "First"));
    // The user's team is left in place, so the null coach and the valid team show that the two
    // lookups are independent.
    gm().coachManager->deleteCoach(info().coach());
    EXPECT_EQ(info().coach(), nullptr);
    EXPECT_NE(info().team(), nullptr);
    EXPECT_EQ(checkTask(gm(), CalendarTask::StartOffseason), OffseasonManager::noContractMessage);

    info().teamID = "nosuch";
    EXPECT_EQ(info().team(), nullptr);
    EXPECT_EQ(checkTask(gm(), CalendarTask::Season), rosterRequirementsMessage);
}

TEST_F(SeasonStartTest, TheSeasonCheckFindsUnplayedGamesAndMisplacedBowls)
{
    ASSERT_TRUE(createDefaultDynasty(gm(), "First"));
    EXPECT_TRUE(checkSeason(gm()).empty());
    info().updateWeek(2);
    EXPECT_FALSE(checkSeason(gm()).empty()); // week 1 never played

    // Back at week 0 the unplayed games are no longer a problem, so the failures below come from
    // the bowl alone.
    info().updateWeek(0);
    Bowl& bowl = *gm().bowlManager->bowls.begin().value();
    bowl.matchupID = gm().matchupManager->matchups.begin()->first; // a regular-season game
    EXPECT_FALSE(checkSeason(gm()).empty());
    // An id that matches no game must be reported too, unlike the empty id, which is accepted as
    // not yet assigned.
    bowl.matchupID = "nosuch";
    EXPECT_FALSE(checkSeason(gm()).empty());
}

} // namespace
} // namespace gd
