// One simulated week of the default league as a new dynasty plays it: the steps the week
// announces, in order, which of them run by the week reached, and the game plans.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Playbook.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "season/HeadlessGame.h"
#include "season/Calendar.h"
#include "season/NewDynasty.h"
#include "season/WeekSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gd {
namespace {

// The default league at the start of week 1 of a new dynasty, with every progress text
// the week writes kept in order (computer recruiting's own texts left out).
class Dynasty {
public:
    // The observer is set last, so the texts written while the dynasty is created and the season
    // starts are not kept. It holds `this`, so a Dynasty must stay where it was built.
    Dynasty()
    {
        EXPECT_TRUE(game.ready());
        EXPECT_TRUE(game.loadDefaultLeague());
        GameManager& g = gm();
        EXPECT_TRUE(createDefaultDynasty(g, "WeekTest"));
        startSeasonFunction(g);

        g.screenManager->setWaitStatusObserver([this](const std::string& text) {
            if (!text.empty() && !text.starts_with("Simulating recruiting for ")) {
                texts.push_back(text);
            }
        });
    }
    // The members are destroyed after this body, `texts` before `game`; without the reset, a text
    // written while the game shuts down would reach a destroyed vector.
    ~Dynasty() { gm().screenManager->setWaitStatusObserver({}); }

    GameManager& gm() { return game.gm(); }

    // Jumps to `week` with nobody playing in it.
    void emptyWeek(int week)
    {
        gm().gameInfo->updateWeek(week);
        // The uids are copied before the first removal, so that no matchup is read once it is
        // gone.
        std::vector<std::string> games;
        for (const Matchup* game : gm().matchupManager->getMatchupsByWeek(week)) {
            games.push_back(game->uid);
        }
        for (const std::string& uid : games) {
            gm().matchupManager->removeMatchup(uid);
        }
    }

    HeadlessGame game;
    std::vector<std::string> texts;
};

// Healing stands twice because it is announced before and after the games. No game text follows
// "Simulating games...", so the list fits weeks without games; the steps after the standings
// depend on the week reached.
const std::vector<std::string> kBeforeStandings = {
    "Updating recruiting...", "Healing injuries...", "Simulating games...", "Healing injuries...",
    "Updating schemes...",    "Updating rankings...", "Updating conference standings...",
};

std::vector<std::string> join(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(WeekSimulator, AWeekOfGamesAnnouncesEveryStepAndEveryGameInOrder)
{
    Dynasty dynasty;
    GameManager& gm = dynasty.gm();
    const std::vector<Matchup*> games = gm.matchupManager->getMatchupsByWeek("All", 1);
    ASSERT_GT(games.size(), 20u);
    // Built before the week is played, in the order of the week's matchups, which is also the
    // order the games must be announced in.
    std::vector<std::string> gameTexts;
    for (const Matchup* game : games) {
        gameTexts.push_back("Simulating " + gm.teamManager->getTeamByID(game->awayTeam)->name + " vs " +
                            gm.teamManager->getTeamByID(game->homeTeam)->name + "...");
    }

    EXPECT_TRUE(WeekSimulator::simulateWeek(gm));

    // Three steps, one text per game, then eight more: 21 games would make 32 texts. Comparing
    // whole vectors catches a step that is missing, doubled or out of place.
    std::vector<std::string> expected = {"Updating recruiting...", "Healing injuries...", "Simulating games..."};
    expected = join(expected, gameTexts);
    expected = join(expected, {"Healing injuries...", "Updating schemes...", "Updating rankings...",
                               "Updating conference standings...", "Getting players of the week...",
                               "Getting MVP projections...", "Recruit visits...", "Recruits committing..."});
    EXPECT_EQ(dynasty.texts, expected);
    EXPECT_EQ(gm.gameInfo->week, 2);
    for (const Matchup* game : games) {
        EXPECT_GT(game->awayScore + game->homeScore, 0) << game->uid;
    }
}

TEST(WeekSimulator, AWeekWithoutGamesStillRunsTheStepsOfTheWeekReached)
{
    struct Case {
        int week; // the week played; the steps depend on the week after it
        std::vector<std::string> after;
        bool ranked;
    };
    // Read each row by the week after it. Playing week 13 reaches week 14, which adds the
    // conference championships; playing week 14 reaches week 15, where the yearly awards take the
    // place of weekly players, projections and visits. Bowl scheduling is announced when week 5 is
    // reached but not at week 3.
    const std::vector<Case> cases = {
        {2, {"Getting players of the week...", "Getting MVP projections...", "Recruit visits...",
             "Recruits committing..."}, true},
        {4, {"Scheduling bowl games...", "Getting players of the week...", "Getting MVP projections...",
             "Recruit visits...", "Recruits committing..."}, true},
        {13, {"Scheduling conference championships...", "Scheduling bowl games...",
              "Getting players of the week...", "Getting MVP projections...", "Recruit visits...",
              "Recruits committing..."}, true},
        {14, {"Scheduling bowl games...", "Giving out yearly awards...", "Recruits committing..."}, true},
        // The title game stands as paired: nobody is re-ranked before it.
        {15, {"Scheduling bowl games...", "Recruits committing..."}, false},
        {16, {"Scheduling bowl games...", "Coaching changes...", "Recruits committing..."}, true},
    };
    for (const Case& c : cases) {
        Dynasty dynasty;
        GameManager& gm = dynasty.gm();
        dynasty.emptyWeek(c.week);
        Team& last = *gm.teamManager->getTeamByID(gm.teamManager->getNonFCS().back());
        // A rating of 5000 is meant to top the poll, so rank 1 afterwards shows that the teams
        // were ranked again. The old rank must be above 1, or both outcomes would look alike. The
        // texts cannot show the difference: "Updating rankings..." is announced in week 15 as
        // well.
        last.setElo(5000);
        const int lastRank = last.nationalRank;
        ASSERT_GT(lastRank, 1);
        Player& hurt = *gm.playerManager->getPlayer(last.roster.front());
        hurt.addInjury(0, 1);

        EXPECT_TRUE(WeekSimulator::simulateWeek(gm));

        EXPECT_EQ(dynasty.texts, join(kBeforeStandings, c.after)) << "week " << c.week;
        EXPECT_EQ(gm.gameInfo->week, c.week + 1);
        EXPECT_EQ(last.nationalRank, c.ranked ? 1 : lastRank) << "week " << c.week;
        EXPECT_EQ(hurt.injuryType, -1) << "a one-week injury heals in any week";
    }
}

// The overall of each playbook of one kind for the team, in playbook order, measured on a copy.
template <class Key, class Playbooks, class Overall>
std::vector<std::pair<Key, int>> overalls(const Team& team, const Playbooks& playbooks, Overall overall)
{
    std::vector<std::pair<Key, int>> result;
    for (const auto& entry : playbooks) {
        // A fresh copy for each playbook keeps the real team unchanged. The type of the key picks
        // the offensive or the defensive setPlaybook, so one template serves both.
        Team copy = team;
        copy.setPlaybook(entry.first);
        result.emplace_back(entry.first, overall(copy));
    }
    return result;
}

// The kept playbook rates best of all, and none after it rates as well.
template <class Key>
void expectBestAndLast(const std::vector<std::pair<Key, int>>& rated, Key kept, const std::string& what)
{
    // With ratings of 70, 75, 75 and 60 the kept playbook must be the third. Keeping the second
    // would fail, because the third, coming later, also reaches the best of 75.
    int best = 0;
    for (const auto& [key, overall] : rated) {
        best = std::max(best, overall);
    }
    bool seen = false;
    for (const auto& [key, overall] : rated) {
        if (key == kept) {
            EXPECT_EQ(overall, best) << what;
            seen = true;
        } else if (seen) {
            EXPECT_LT(overall, best) << what << ": a later playbook rates as well";
        }
    }
    EXPECT_TRUE(seen) << what;
}

TEST(WeekSimulator, ComputerTeamsTakeTheirBestPlaybooksAndTheUserKeepsHisPlan)
{
    Dynasty dynasty;
    GameManager& gm = dynasty.gm();
    Team& user = *gm.gameInfo->team();
    ASSERT_NE(&user, nullptr);
    // Measured before the plan is changed, to find the user's worst playbook: one that the update
    // could be expected to replace if it treated the user like a computer team.
    const auto userOffense = overalls<PlaybookTypes::Offensive>(
        user, gm.playbookManager->offensive, [&](const Team& t) { return t.getOffenseOverall(gm); });
    // The user's worst playbook and an odd pair of boosts.
    const auto worst = std::min_element(userOffense.begin(), userOffense.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    user.setPlaybook(worst->first);
    user.setPlaybook(PlaybookTypes::Defensive::Four4);
    user.setOffenseBoost(Team::OFF_BOOST_GROUPS - 1);
    user.setDefenseBoost(Team::DEF_BOOST_GROUPS - 1);

    std::vector<Team*> computer;
    // Putting the computer teams on the same two playbooks makes their start known, so that what
    // they hold later can be laid to the update. The raw pointers refer to teams that allTeams
    // goes on owning.
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        if (team.get() != &user) {
            team->setPlaybook(PlaybookTypes::Offensive::WestCoastPass);
            team->setPlaybook(PlaybookTypes::Defensive::Four3);
            computer.push_back(team.get());
        }
    }

    WeekSimulator::updateGameplans(gm);

    EXPECT_EQ(user.offensivePlaybook, worst->first);
    EXPECT_EQ(user.defensivePlaybook, PlaybookTypes::Defensive::Four4);
    EXPECT_EQ(user.offBoost, Team::OFF_BOOST_GROUPS - 1);
    EXPECT_EQ(user.defBoost, Team::DEF_BOOST_GROUPS - 1);
    // The first, middle and last of the collected teams stand for the rest.
    for (const Team* team : {computer.front(), computer[computer.size() / 2], computer.back()}) {
        expectBestAndLast(overalls<PlaybookTypes::Offensive>(*team, gm.playbookManager->offensive,
                                                             [&](const Team& t) { return t.getOffenseOverall(gm); }),
                          team->offensivePlaybook, team->abbreviation + " offence");
        expectBestAndLast(overalls<PlaybookTypes::Defensive>(*team, gm.playbookManager->defensive,
                                                             [&](const Team& t) { return t.getDefenseOverall(gm); }),
                          team->defensivePlaybook, team->abbreviation + " defence");
        // The copy already has the team's final playbooks, so choosing boosts again must give the
        // same ones. This holds the update to an order: playbooks first, then boosts, and the
        // stored offence overall after both, or it would not match a fresh calculation.
        Team boosted = *team;
        boosted.setBoosts(gm);
        EXPECT_EQ(team->offBoost, boosted.offBoost) << team->abbreviation;
        EXPECT_EQ(team->defBoost, boosted.defBoost) << team->abbreviation;
        EXPECT_EQ(team->offenseOverall, team->getOffenseOverall(gm)) << team->abbreviation;
    }
}

TEST(WeekSimulator, TheStartsOfTheSeasonAndOfTheOffseasonAnnounceEachComputerTeamsRecruiting)
{
    // These two steps have no texts of their own: the "Wait" prompt moves on with computer
    // recruiting, one text per team in the order of the poll, then an empty one.
    HeadlessGame game;
    // A bare game is used here and not Dynasty, which drops recruiting texts and has already run
    // the start of the season.
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.loadDefaultLeague());
    GameManager& gm = game.gm();
    ASSERT_TRUE(createDefaultDynasty(gm, "WeekTest"));
    std::vector<std::string> texts;
    gm.screenManager->setWaitStatusObserver([&](const std::string& text) { texts.push_back(text); });

    for (const CalendarTask task : {CalendarTask::StartSeason, CalendarTask::StartOffseason}) {
        if (task == CalendarTask::StartOffseason)
            gm.gameInfo->updateWeek(17);
        // The order is worked out anew in each pass and before the task runs, since ranks may
        // change in between. The user's own team is skipped below because it gets no text.
        std::vector<Team*> teams = gm.teamManager->getTeams(gm.teamManager->getNonFCS());
        std::sort(teams.begin(), teams.end(),
                  [](const Team* a, const Team* b) { return a->nationalRank < b->nationalRank; });
        std::vector<std::string> expected;
        for (const Team* team : teams)
            if (team->uid != gm.gameInfo->teamID)
                expected.push_back("Simulating recruiting for " + team->getFullName());
        expected.push_back("");
        ASSERT_GT(expected.size(), 100u);

        texts.clear();
        EXPECT_TRUE(runTask(gm, task));
        EXPECT_EQ(texts, expected) << taskTexts(task).state;
    }
    // The observer refers to the local `texts`, which is destroyed before `game`, so it is removed
    // first.
    gm.screenManager->setWaitStatusObserver({});
}

} // namespace
} // namespace gd
