// The game plan screen on the seeded dynasty: opening it keeps the plan, the playbook
// values, boosts written into the team, the opponent of a home and of an away game, and
// the weeks without one.

#include "OffseasonScreens.h"

#include "core/GameInfo.h"
#include "league/Matchup.h"
#include "league/Playbook.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "screens/GameplanScreen.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"

#include <vector>

namespace gd {
namespace {

using Offensive = PlaybookTypes::Offensive;
using Defensive = PlaybookTypes::Defensive;

// Tests drive the screen in two ways: they write league state through gm() and userTeam() and then
// call reopen(), or they pick dropdown entries through game.driver and read the team back.
// Component paths are relative to the screen, and pathOf() converts one for the driver.
class Gameplan : public test::OffseasonScreenTest<GameplanScreen> {
protected:
    Gameplan() : OffseasonScreenTest("GameplanScreen") {}

    std::string offense(const char* name) { return "OffensePanel/" + std::string(name); }
    std::string defense(const char* name) { return "DefensePanel/" + std::string(name); }
    // Reads the text of the "/Value" child under each path and keeps the input order, so a whole
    // panel can be compared with one literal list.
    std::vector<std::string> values(const std::vector<std::string>& paths)
    {
        std::vector<std::string> out;
        for (const std::string& path : paths)
            out.push_back(test::textAt(*screen, path + "/Value"));
        return out;
    }
    // The order of names here fixes the order of every expected list: four position counts, then
    // the run and pass shares, then the short, medium and long shares. For Spread that gives 30% +
    // 70% and 25% + 35% + 40%, each group adding up to 100%.
    std::vector<std::string> offenseValues()
    {
        std::vector<std::string> paths;
        for (const char* name : {"HB", "WR", "TE", "OL", "Run", "Pass", "Short", "Med", "Long"})
            paths.push_back(offense(name));
        return values(paths);
    }
    // Ordered DL, LB, CB, S, so the 4-4 reads 4, 4, 2, 1 and the 3-4 reads 3, 4, 2, 2; both add up
    // to eleven players.
    std::vector<std::string> defenseValues()
    {
        std::vector<std::string> paths;
        for (const char* name : {"DL", "LB", "CB", "S"})
            paths.push_back(defense(name));
        return values(paths);
    }
    int dropdown(const std::string& path) { return screen->findComponent<pf::Dropdown>(path)->value(); }
    // The first regular-season week in which the user plays at home (`home`) or away; 0 when none.
    int weekOf(bool home)
    {
        for (int week = 1; week <= 13; ++week) {
            const Matchup* game = gm().matchupManager->getMatchup(userTeam().uid, gm().gameInfo->season, week);
            // A week without a matchup is skipped before the sides are compared. Comparing the
            // result with `home` lets one test serve both cases: with `home` false, the week
            // matches when the user's team is not the home team.
            if (game && (game->homeTeam == userTeam().uid) == home)
                return week;
        }
        return 0;
    }
    // The first of weeks 1 to 13 in which the user has no matchup, or 0 when all of them have one;
    // callers must rule out 0 before using it as a week.
    int openWeek()
    {
        for (int week = 1; week <= 13; ++week)
            if (!gm().matchupManager->getMatchup(userTeam().uid, gm().gameInfo->season, week))
                return week;
        return 0;
    }
    // Expects the screen to be open already. Besides the swapped panels, it picks defensive entry
    // 2, the 4-4, to show that the playbook half still reaches the team when there is no opponent.
    void expectNoOpponent()
    {
        EXPECT_FALSE(test::shown(*screen, "Opponent"));
        EXPECT_TRUE(test::shown(*screen, "NotFound"));
        // The playbooks still work.
        ASSERT_TRUE(game.driver.choose(pathOf(defense("DefensePlaybookDropdown")), 2));
        EXPECT_EQ(userTeam().defensivePlaybook, Defensive::Four4);
        EXPECT_EQ(defenseValues(), (std::vector<std::string>{"4", "4", "2", "1"}));
    }
};

TEST_F(Gameplan, OpeningTheScreenChangesNoValue)
{
    openAt(3);
    struct Plan {
        Offensive offense;
        Defensive defense;
        int offBoost, defBoost;
    };
    // The second plan uses the last entry of both boost lists, 4 of 0 to 4 and 3 of 0 to 3, while
    // the first uses entry 0, so both ends of each range are covered.
    for (const Plan plan : {Plan{Offensive::WestCoastPass, Defensive::Four3, 0, 0},
                            Plan{Offensive::RunAndGun, Defensive::Four4, 4, 3},
                            Plan{Offensive::Spread, Defensive::Three4, 2, 1}}) {
        SCOPED_TRACE(static_cast<int>(plan.offense));
        userTeam().offensivePlaybook = plan.offense;
        userTeam().defensivePlaybook = plan.defense;
        userTeam().offBoost = plan.offBoost;
        userTeam().defBoost = plan.defBoost;
        // The plan was written straight into the team, so the screen has to be opened again to
        // load it. The checks below then catch an opening that writes a default back as well as a
        // dropdown showing the wrong entry.
        reopen();
        EXPECT_EQ(userTeam().offensivePlaybook, plan.offense);
        EXPECT_EQ(userTeam().defensivePlaybook, plan.defense);
        EXPECT_EQ(userTeam().offBoost, plan.offBoost);
        EXPECT_EQ(userTeam().defBoost, plan.defBoost);
        // The cast relies on the dropdown entries being in the same order as the enum values.
        EXPECT_EQ(dropdown(offense("OffensePlaybookDropdown")), static_cast<int>(plan.offense));
        EXPECT_EQ(dropdown(defense("DefensePlaybookDropdown")), static_cast<int>(plan.defense));
        EXPECT_EQ(dropdown("Opponent/OffenseBoostDropdown"), plan.offBoost);
        EXPECT_EQ(dropdown("Opponent/DefenseBoostDropdown"), plan.defBoost);
        EXPECT_FALSE(touched());
    }
}

TEST_F(Gameplan, ThePlaybooksShowWhatTheyFieldAndTheTeamKeepsThem)
{
    openAt(3);
    const std::vector<std::string>& names = screen->findComponent<pf::Dropdown>(offense("OffensePlaybookDropdown"))->options();
    // Stops the test on a wrong size, since names[3] below would otherwise index past the end of a
    // shorter list.
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[3], "Spread");
    EXPECT_EQ(screen->findComponent<pf::Dropdown>(defense("DefensePlaybookDropdown"))->options(),
              (std::vector<std::string>{"4-3", "3-4", "4-4"}));

    // Starts from playbooks other than the ones chosen below, so the expected values can only come
    // from the choices.
    userTeam().offensivePlaybook = Offensive::Balanced;
    userTeam().defensivePlaybook = Defensive::Four3;
    reopen();
    ASSERT_TRUE(game.driver.choose(pathOf(offense("OffensePlaybookDropdown")), 3));
    EXPECT_EQ(userTeam().offensivePlaybook, Offensive::Spread);
    EXPECT_EQ(offenseValues(), (std::vector<std::string>{"1", "4", "1", "4", "30%", "70%", "25%", "35%", "40%"}));
    ASSERT_TRUE(game.driver.choose(pathOf(defense("DefensePlaybookDropdown")), 1));
    EXPECT_EQ(userTeam().defensivePlaybook, Defensive::Three4);
    EXPECT_EQ(defenseValues(), (std::vector<std::string>{"3", "4", "2", "2"}));
    EXPECT_FALSE(touched());

    // The week's computer game plans leave the user's alone.
    ASSERT_TRUE(runHeadlessJob(gm(), game.driver, [this] { return runTask(gm(), CalendarTask::Season); }));
    // Both playbooks must still be the ones picked through the dropdowns, not the Balanced and 4-3
    // set before them.
    EXPECT_EQ(userTeam().defensivePlaybook, Defensive::Three4);
    EXPECT_EQ(userTeam().offensivePlaybook, Offensive::Spread);
}

TEST_F(Gameplan, ABoostChoiceIsWrittenIntoTheTeam)
{
    openAt(3);
    // The boost dropdowns sit under the Opponent panel, so this test needs a week with a game.
    ASSERT_TRUE(test::shown(*screen, "Opponent"));
    EXPECT_EQ(screen->findComponent<pf::Dropdown>("Opponent/OffenseBoostDropdown")->options(),
              (std::vector<std::string>{"QB", "HB", "WR", "TE", "OL"}));
    EXPECT_EQ(screen->findComponent<pf::Dropdown>("Opponent/DefenseBoostDropdown")->options(),
              (std::vector<std::string>{"DL", "LB", "CB", "S"}));
    // Stepping by one and wrapping gives a valid entry that differs from the current one: an
    // offensive boost of 4 becomes 0, and a defensive boost of 3 also becomes 0. Choosing the
    // current entry would prove nothing.
    const int off = (userTeam().offBoost + 1) % 5;
    const int def = (userTeam().defBoost + 1) % 4;
    ASSERT_TRUE(game.driver.choose(pathOf("Opponent/OffenseBoostDropdown"), off));
    ASSERT_TRUE(game.driver.choose(pathOf("Opponent/DefenseBoostDropdown"), def));
    EXPECT_EQ(userTeam().offBoost, off);
    EXPECT_EQ(userTeam().defBoost, def);
    EXPECT_FALSE(touched());
}

TEST_F(Gameplan, HomeAndAwayGamesShowTheOtherTeam)
{
    openAt(3);
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "away");
        const int week = weekOf(home);
        // weekOf() returns 0 when the schedule has no such game, and the lookup below dereferences
        // the matchup without a check.
        ASSERT_GT(week, 0);
        gm().gameInfo->week = week;
        reopen();
        // This local hides the fixture's `game`, which is why the driver is reached through
        // this->game further down.
        const Matchup& game = *gm().matchupManager->getMatchup(userTeam().uid, gm().gameInfo->season, week);
        // The opponent is the side the user is not on: the away team in a home game, the home team
        // otherwise.
        const Team& other = *gm().teamManager->getTeamByID(home ? game.awayTeam : game.homeTeam);
        ASSERT_TRUE(test::shown(*screen, "Opponent"));
        EXPECT_FALSE(test::shown(*screen, "NotFound"));
        EXPECT_EQ(test::textAt(*screen, "Opponent/Name"), other.getFullName());
        // The thumbnail is expected to show just the first character of the team's name.
        EXPECT_EQ(test::textAt(*screen, "Opponent/Team/Thumbnail/Name"), other.name.substr(0, 1));
        const PlaybookManager& books = *gm().playbookManager;
        EXPECT_EQ(test::textAt(*screen, "Opponent/Offense"),
                  "Offense: " + books.getOffensive(other.offensivePlaybook)->name);
        EXPECT_EQ(test::textAt(*screen, "Opponent/Defense"),
                  "Defense: " + books.getDefensive(other.defensivePlaybook)->name);
        ASSERT_TRUE(this->game.driver.click(pathOf("Opponent/TeamInfoButton")));
        EXPECT_TRUE(promptShown("TeamInfo"));
    }
}

TEST_F(Gameplan, WithoutAGameThisWeekTheOpponentIsHidden)
{
    openAt(0);
    expectNoOpponent();

    openAt(3);
    // The second way to have no opponent: a week within the season that has no matchup for the
    // user.
    const int week = openWeek();
    ASSERT_GT(week, 0);
    gm().gameInfo->week = week;
    reopen();
    expectNoOpponent();
}

TEST_F(Gameplan, AGameWhoseOpponentIsGoneShowsNotFound)
{
    openAt(3);
    // Taken by reference so that the edit changes the matchup itself. The conditional picks
    // whichever side is not the user's and overwrites its team id, leaving the user's own side
    // intact. The matchup still exists, so this covers a failed team lookup rather than a week
    // without a game.
    Matchup& game = *gm().matchupManager->getMatchup(userTeam().uid, gm().gameInfo->season, 3);
    (game.homeTeam == userTeam().uid ? game.awayTeam : game.homeTeam) = "NOPE00";
    reopen();
    expectNoOpponent();
}

} // namespace
} // namespace gd
