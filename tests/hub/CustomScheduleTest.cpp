// The custom schedule editor on the seed-1 dynasty in the preseason: the thirteen week
// rows, the change prompt, the three changes with their texts, and the strength grade.

#include "HubScreens.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "hub/CustomSchedule.h"
#include "league/Matchup.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Image.h"

namespace gd {
namespace {

constexpr const char* scene = "CustomSchedule";
constexpr const char* rowsPath = "Schedule/Viewport/Content";

// Fixture on the editor in week 0 with its help already closed. The tests click a button in a
// week's row, pick a choice in the change prompt, then read the row, the grade and the message.
// Rows, games and choices are looked up anew on each call, so the helpers can be used after a
// change without holding a node or matchup that the change replaced.
class CustomScheduleTest : public test::ScreenTest<CustomSchedule> {
protected:
    CustomScheduleTest() : ScreenTest(scene) {}

    void SetUp() override
    {
        open(0);
        // The first visit opens the help; the editor is used with it closed.
        ASSERT_TRUE(game.driver.click(test::promptsPath + "HelpPrompt/Footer/AcceptButton"));
    }

    Team& user() { return *gm().gameInfo->team(); }
    // Weeks count from 1 and children from 0, so week 1 is child 0 and week 13 is child 12.
    pf::Node& row(int week) { return *screen->find(rowsPath)->childAt(week - 1); }
    // The user's game of that week, or nullptr for an open date.
    Matchup* gameOf(int week) { return gm().matchupManager->getMatchup(user().uid, gm().gameInfo->season, week); }
    // The side that is not the user's. A game without the user would give its home team, so pass
    // only the user's own games. The lookup is dereferenced, so the team has to exist.
    Team& opponent(const Matchup& m)
    {
        return *gm().teamManager->getTeamByID(m.homeTeam == user().uid ? m.awayTeam : m.homeTeam);
    }
    // An open date gives false here, the same as an out-of-conference game.
    bool conferenceGame(int week)
    {
        const Matchup* m = gameOf(week);
        return m && opponent(*m).conference == user().conference;
    }
    // The first week that `want` picks out, or 0.
    template <class F>
    int firstWeek(F want)
    {
        // Weeks start at 1, which leaves 0 free to mean none. The callers rule out 0 before they
        // use the week, as row(0) would ask for child -1.
        for (int week = 1; week <= 13; ++week)
            if (want(week))
                return week;
        return 0;
    }
    int openWeek()
    {
        return firstWeek([this](int w) { return gameOf(w) == nullptr; });
    }
    int outOfConferenceWeek()
    {
        // Both conditions are needed, since !conferenceGame(w) alone is also true of an open date.
        return firstWeek([this](int w) { return gameOf(w) && !conferenceGame(w); });
    }
    // The change prompt's rows.
    pf::Node& choices() { return *game.world.find(test::promptsPath + "ChangeMatchupPrompt/Content/Teams/Viewport/Content"); }
    // Overwrites the grade, so that a redraw shows.
    void scribbleSOS() { screen->findComponent<pf::Text>("StrengthOfSchedule/Value")->setText("?"); }
    std::string sosText() { return test::textAt(*screen, "StrengthOfSchedule/Value"); }
    // Uses the component's own calculation, so a match shows that the text is up to date, not that
    // the number is right. The strength tests further down check the numbers against fixed values.
    std::string expectedSOS() { return Grade::getLetterGrade(component->getStrengthOfSchedule(user())); }
    std::string message(const char* prompt)
    {
        // promptsPath ends in a slash for joining, so that last character is cut to name the
        // parent node. textAt() then takes the rest of the path below it, such as
        // "ErrorPrompt/Content/Message".
        return test::textAt(*game.world.find(test::promptsPath.substr(0, test::promptsPath.size() - 1)), std::string(prompt) + "Prompt/Content/Message");
    }
    // A prompt counts as open when its node is found under the prompts' node; "Error" looks for
    // "ErrorPrompt".
    bool promptOpen(const char* prompt) { return game.world.find(test::promptsPath + prompt + "Prompt") != nullptr; }
};

TEST_F(CustomScheduleTest, ThirteenRowsLockTheConferenceGamesAndOpenTheOpenWeek)
{
    ASSERT_EQ(screen->find(rowsPath)->childCount(), 13);
    int locked = 0;
    for (int week = 1; week <= 13; ++week) {
        pf::Node& r = row(week);
        SCOPED_TRACE("week " + formatInt(week));
        EXPECT_EQ(test::textAt(r, "Week"), "Week " + formatInt(week));
        const Matchup* m = gameOf(week);
        // An open date has no opponent, so it is checked on its own and the loop moves on before
        // opponent() would dereference null. The week can still be given a game, but there are no
        // sides to swap and no team to show.
        if (!m) {
            EXPECT_EQ(test::textAt(r, "Team"), "Open");
            EXPECT_EQ(r.findComponent<pf::Image>("WeekBackground")->ownColor(), ColorManager::hexToColor("#2E2E2E"));
            EXPECT_TRUE(test::shown(r, "UpdateButton"));
            EXPECT_FALSE(test::shown(r, "HomeAwayButton"));
            EXPECT_FALSE(test::shown(r, "Lock"));
            EXPECT_FALSE(test::shown(r, "Rivalry"));
            EXPECT_EQ(test::listenersAt(r, "TeamInfoButton"), 0);
            continue;
        }
        const Team& other = opponent(*m);
        const bool conference = conferenceGame(week);
        // The bool adds 0 or 1; the total shows after the loop that at least one locked row was
        // really seen.
        locked += conference;
        EXPECT_EQ(r.findComponent<pf::Image>("WeekBackground")->ownColor(), ColorManager::hexToColor(other.primaryColor));
        // The lock and the two edit buttons exclude each other: a conference game shows the lock
        // and neither button.
        EXPECT_EQ(test::shown(r, "Lock"), conference);
        EXPECT_EQ(test::shown(r, "UpdateButton"), !conference);
        EXPECT_EQ(test::shown(r, "HomeAwayButton"), !conference);
        // Rivalry is checked apart from the lock, so a locked conference game can carry the
        // rivalry mark as well.
        const bool rivals = gm().rivalryManager->checkRivalry(other.uid, user().uid);
        EXPECT_EQ(test::shown(r, "Rivalry"), rivals);
        EXPECT_EQ(test::shown(r, "RivalryBackground"), rivals);
        // The team button works on every game, locked or not.
        EXPECT_EQ(test::listenersAt(r, "TeamInfoButton"), 1);
    }
    EXPECT_GT(locked, 0);
    // Shows that the branch for an open date ran too.
    EXPECT_NE(openWeek(), 0);
    EXPECT_EQ(sosText(), expectedSOS());
}

TEST_F(CustomScheduleTest, TheOpponentReadsWithTheAwayMarkAndATop25Rank)
{
    // Every opponent ranked 7th or 60th in turn, to see all four forms.
    int turn = 0;
    // Even turns give rank 7 and odd turns 60, one inside the top 25 and one outside. Several
    // teams share a rank this way, which does not matter to the text.
    for (const Matchup* m : user().getMatchups(gm()))
        opponent(*m).nationalRank = turn++ % 2 == 0 ? 7 : 60;
    reopen();
    // Indexed by [away][ranked], with false as 0 and true as 1.
    bool forms[2][2] = {};
    for (int week = 1; week <= 13; ++week) {
        const Matchup* m = gameOf(week);
        if (!m)
            continue;
        const Team& other = opponent(*m);
        const bool away = m->awayTeam == user().uid;
        const bool ranked = other.nationalRank == 7;
        forms[away][ranked] = true;
        // The spaces differ by form: "@ #7 Name" away and " #7 Name" at home, with a leading
        // space, for a ranked team; "@Name" and plain "Name" for an unranked one.
        const std::string expected = ranked ? (away ? "@ #7 " : " #7 ") + other.name : (away ? "@" : "") + other.name;
        EXPECT_EQ(test::textAt(row(week), "Team"), expected) << "week " << week;
    }
    // Ranks alternate by game and not by side, so nothing else makes sure that all four pairs came
    // up.
    EXPECT_TRUE(forms[0][0] && forms[0][1] && forms[1][0] && forms[1][1]) << "home and away, ranked and not";
}

TEST_F(CustomScheduleTest, ChangingAWeekListsAnOpenDateThenTheOpponents)
{
    // A conference week would not do, as its UpdateButton is hidden.
    const int week = outOfConferenceWeek();
    ASSERT_NE(week, 0);
    ASSERT_TRUE(test::clickAt(row(week), "UpdateButton"));
    ASSERT_TRUE(promptOpen("ChangeMatchup"));
    // The list is asked for with the user's team, the season and the week, and its order is the
    // order expected in the prompt.
    const std::vector<std::string> teams =
        gm().matchupManager->getCustomScheduleMatchups(user().uid, gm().gameInfo->season, week);
    // Choice 0 is the open date, so the team at index i has choice i + 1.
    ASSERT_EQ(choices().childCount(), static_cast<int>(teams.size()) + 1);
    EXPECT_EQ(test::textAt(*choices().childAt(0), "Team"), "Open");
    EXPECT_EQ(choices().childAt(0)->findComponent<pf::Image>("Color")->ownColor(), pf::Color(0, 0, 0, 255));
    EXPECT_FALSE(test::shown(*choices().childAt(0), "Rivalry"));
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const Team& team = *gm().teamManager->getTeamByID(teams[i]);
        const pf::Node& choice = *choices().childAt(static_cast<int>(i) + 1);
        // Unlike the week rows, a choice has no away mark and no leading space: rank 7 gives "#7
        // Name".
        const std::string rank = team.nationalRank >= 1 && team.nationalRank <= 25 ? "#" + formatInt(team.nationalRank) + " " : "";
        EXPECT_EQ(test::textAt(choice, "Team"), rank + team.name);
        EXPECT_EQ(choice.findComponent<pf::Image>("Color")->ownColor(), ColorManager::hexToColor(team.primaryColor));
        EXPECT_EQ(test::shown(choice, "Rivalry"), gm().rivalryManager->checkRivalry(team.uid, user().uid));
        EXPECT_EQ(test::listenersAt(choice, "ChooseTeamButton"), 1);
    }
    // "Close" closes it.
    ASSERT_TRUE(game.driver.click(test::promptsPath + "ChangeMatchupPrompt/Footer/AcceptButton"));
    EXPECT_FALSE(promptOpen("ChangeMatchup"));
}

TEST_F(CustomScheduleTest, AnOpenDateANewGameAndASwapEachRedrawRegradeAndMarkTheGame)
{
    const int week = outOfConferenceWeek();
    ASSERT_NE(week, 0);

    // An open date.
    gm().gameInfo->touched = false;
    // With "?" in place, a match with expectedSOS() needs a redraw even when the change leaves the
    // letter as it was.
    scribbleSOS();
    ASSERT_TRUE(test::clickAt(row(week), "UpdateButton"));
    ASSERT_TRUE(test::clickAt(*choices().childAt(0), "ChooseTeamButton"));
    EXPECT_TRUE(promptOpen("Success"));
    // Picking a choice closes the change prompt by itself; no click on its footer is needed.
    EXPECT_FALSE(promptOpen("ChangeMatchup"));
    EXPECT_EQ(message("Success"), "Successfully scheduled an open date!");
    // The game has left the league itself, not just the row.
    EXPECT_EQ(gameOf(week), nullptr);
    EXPECT_EQ(test::textAt(row(week), "Team"), "Open");
    EXPECT_EQ(sosText(), expectedSOS());
    EXPECT_TRUE(gm().gameInfo->touched);
    // Closed here so that the next check of a success message cannot be met by this prompt.
    ASSERT_TRUE(game.driver.click(test::promptsPath + "SuccessPrompt/Footer/AcceptButton"));

    // A new game that week: the user plays at the opponent.
    gm().gameInfo->touched = false;
    scribbleSOS();
    ASSERT_TRUE(test::clickAt(row(week), "UpdateButton"));
    // The first choice is the open date, so a team to pick needs at least two rows.
    ASSERT_GE(choices().childCount(), 2);
    ASSERT_TRUE(test::clickAt(*choices().childAt(1), "ChooseTeamButton"));
    EXPECT_EQ(message("Success"), "Successfully scheduled a new matchup!");
    // Looked up again after the click, since the game that held this week before was removed in
    // the first step.
    const Matchup* added = gameOf(week);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->awayTeam, user().uid);
    EXPECT_EQ(test::textAt(row(week), "Team").substr(0, 1), "@");
    EXPECT_EQ(sosText(), expectedSOS());
    EXPECT_TRUE(gm().gameInfo->touched);
    ASSERT_TRUE(game.driver.click(test::promptsPath + "SuccessPrompt/Footer/AcceptButton"));

    // Home and away swapped, with no prompt.
    gm().gameInfo->touched = false;
    scribbleSOS();
    ASSERT_TRUE(test::clickAt(row(week), "HomeAwayButton"));
    // The new game had the user as the away team, so one swap has to bring the user home and take
    // the "@" off the row.
    EXPECT_EQ(gameOf(week)->homeTeam, user().uid);
    EXPECT_NE(test::textAt(row(week), "Team").substr(0, 1), "@");
    EXPECT_EQ(sosText(), expectedSOS());
    EXPECT_EQ(screen->findComponent<pf::Text>("StrengthOfSchedule/Value")->ownColor(),
              ColorManager::getGradeColor(component->getStrengthOfSchedule(user())));
    EXPECT_TRUE(gm().gameInfo->touched);
    EXPECT_EQ(game.world.find(test::promptsPath + "ErrorPrompt"), nullptr);
    EXPECT_EQ(game.world.find(test::promptsPath + "SuccessPrompt"), nullptr);
}

TEST_F(CustomScheduleTest, AThirteenthGameAndOpeningAnOpenWeekFailWithTheirTexts)
{
    // Twelve games is the full schedule, so adding to the open week has to fail.
    ASSERT_EQ(user().getMatchups(gm()).size(), 12u);
    const int week = openWeek();
    ASSERT_NE(week, 0);
    // Kept to show that the failed changes leave the grade alone.
    const std::string grade = sosText();

    ASSERT_TRUE(test::clickAt(row(week), "UpdateButton"));
    ASSERT_GE(choices().childCount(), 2);
    ASSERT_TRUE(test::clickAt(*choices().childAt(1), "ChooseTeamButton"));
    EXPECT_TRUE(promptOpen("Error"));
    EXPECT_EQ(message("Error"),
              "There was an error adding this matchup. Make sure you aren't trying to schedule more than 12 games");
    // The failed add changes neither the league nor the row.
    EXPECT_EQ(gameOf(week), nullptr);
    EXPECT_EQ(test::textAt(row(week), "Team"), "Open");
    // Closed first, so that the next error text read belongs to the next failure.
    ASSERT_TRUE(game.driver.click(test::promptsPath + "ErrorPrompt/Footer/AcceptButton"));

    ASSERT_TRUE(test::clickAt(row(week), "UpdateButton"));
    // The week is open already, so the choice that works on a week with a game has nothing to
    // remove here and fails.
    ASSERT_TRUE(test::clickAt(*choices().childAt(0), "ChooseTeamButton"));
    EXPECT_EQ(message("Error"), "There was an error adding this open date");
    EXPECT_EQ(sosText(), grade);
    EXPECT_EQ(user().getMatchups(gm()).size(), 12u);

    // A swap of a week without an out-of-conference game.
    component->swapHomeAway(week);
    // The swap was called on the component because the row of an open date hides its
    // HomeAwayButton. The error before it was not closed, so the text read here has to be the
    // newer one.
    EXPECT_EQ(message("Error"), "There was an error swapping home/away for this game");
}

TEST(CustomScheduleStrength, TheBandsFollowTheLeagueSize)
{
    // The five numbers are the first ranks of the bands: with 130 teams they are 1 to 19, 20 to
    // 51, 52 to 83, 84 to 102, and 103 on. In a larger league the later starts move down, while
    // the first stays at 1.
    EXPECT_EQ(CustomSchedule::bandStarts(130), (std::array<int, 5>{1, 20, 52, 84, 103}));
    EXPECT_EQ(CustomSchedule::bandStarts(146), (std::array<int, 5>{1, 22, 58, 94, 115}));
    // The worth at each band's first rank and just before it, at the opponent's and at home;
    // a road game is worth 5 more.
    const struct {
        int rank;
        int atOpponent;
    } table[] = {{0, 60}, {1, 110}, {19, 110}, {20, 95}, {51, 95}, {52, 80}, {83, 80}, {84, 70}, {102, 70}, {103, 60}, {130, 60}};
    // The ranks come in pairs around each start, such as 19 worth 110 and 20 worth 95, so a band
    // that is off by one rank fails.
    for (const auto& row : table) {
        EXPECT_EQ(CustomSchedule::strength(row.rank, true, 130), row.atOpponent) << "rank " << row.rank;
        // Rank 0 is left out because it is worth 60 at either place, with no 5 taken off, as the
        // check after the loop shows.
        if (row.rank >= 1) {
            EXPECT_EQ(CustomSchedule::strength(row.rank, false, 130), row.atOpponent - 5) << "rank " << row.rank;
        }
    }
    EXPECT_EQ(CustomSchedule::strength(0, false, 130), 60);
}

TEST_F(CustomScheduleTest, AllHomeGamesAgainstTheLastBandGradeF)
{
    const int leagueSize = static_cast<int>(gm().teamManager->allTeams.size());
    // The size decides where the bands start, and the last one starts at 115 for 146 teams.
    ASSERT_EQ(leagueSize, 146);
    const Matchup* any = user().getMatchups(gm()).front();
    // Holds for a ranked opponent; one ranked 0 would give no difference.
    EXPECT_EQ(component->getStrength(opponent(*any), true) - component->getStrength(opponent(*any), false), 5);

    // Index 4 is the start of the fifth and last band.
    const int last = CustomSchedule::bandStarts(leagueSize)[4];
    // Each game ends up at home against a last-band team, which is worth 60 - 5 = 55.
    for (Matchup* m : user().getMatchups(gm())) {
        if (m->awayTeam == user().uid)
            m->swap();
        opponent(*m).nationalRank = last;
    }
    // The swaps and ranks went straight into the league, past the screen, so it has to be opened
    // again to show them.
    reopen();
    // With each game worth the same 55, the whole schedule comes to 55 too.
    EXPECT_EQ(component->getStrengthOfSchedule(user()), 55);
    EXPECT_EQ(sosText(), "F");
}

TEST_F(CustomScheduleTest, TheHelpOpensOnTheFirstVisitOnly)
{
    // SetUp saw it open and closed it; the next visit starts without it.
    reopen();
    EXPECT_FALSE(promptOpen("Help"));
    // The button opens the help by hand, whether or not the first visit has passed.
    ASSERT_TRUE(game.driver.click("Canvas/CustomSchedule/Header/HelpButton"));
    EXPECT_TRUE(promptOpen("Help"));
}

} // namespace
} // namespace gd
