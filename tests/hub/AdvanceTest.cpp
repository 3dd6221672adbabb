// Advancing the calendar from the hub: "Wait" with its progress while the step runs, the
// autosave after it, the result prompts in their order, the titles won, the quick save,
// and what a failed step or a failed write shows.

#include "Hub.h"

#include "core/SettingsManager.h"
#include "league/Injury.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "season/Bowl.h"
#include "season/Calendar.h"
#include "season/OffseasonManager.h"
#include "season/SaveFiles.h"
#include "widgets/Confetti.h"

#include <set>

namespace gd {
namespace {

using test::HubGame;
using test::pagesPath;
using test::promptsPath;

// The hub with the seeded dynasty at `week`, its own copy (these tests change it).
class HubAdvance : public testing::Test {
protected:
    // Declared before the hub, which is built on it, and therefore destroyed after it.
    test::TestGame game{test::TestGame::Scenes::WithSceneStandIns};
    HubGame hub{game};

    // The dynasty has to be loaded before the hub opens. If loading fails the hub is not opened,
    // and the caller's ASSERT_TRUE stops the test.
    bool open(int week) { return test::loadSeededDynasty(game, test::seedOne(week)) && hub.open(); }
    GameManager& gm() { return game.gm(); }

    // Frames until the hub's jobs are done, noting the title of every "Wait" shown and
    // every progress text it showed.
    void runJobs(std::vector<std::string>& titles, std::set<std::string>& statuses)
    {
        // Both conditions are needed to cover a step and the autosave that follows it. The frame
        // limit turns a job that never ends into failed checks instead of a hanging test.
        for (int frame = 0; frame < 1'000'000 && (gm().threadManager->count() > 0 || hub.hub()->busy()); ++frame) {
            if (hub.prompt() == "Wait") {
                const std::string title = hub.promptTitle("Wait");
                // A title is noted only when it differs from the last one, so many frames of
                // "Starting Season" followed by "Saving Game" give just two entries.
                if (titles.empty() || titles.back() != title)
                    titles.push_back(title);
                // Which texts are caught depends on how the worker and the frames interleave.
                // Tests should look for a kind of text and not for an exact list.
                if (const std::string status = hub.text(promptsPath + "WaitPrompt/Content/Status"); !status.empty())
                    statuses.insert(status);
            }
            hub.driver().runFrames(1);
        }
    }
    void runJobs()
    {
        std::vector<std::string> titles;
        std::set<std::string> statuses;
        runJobs(titles, statuses);
    }
    // The open prompt and the names queued behind it.
    std::vector<std::string> queue()
    {
        // Only reads the prompts, so it can be called before a test closes them. The open prompt
        // comes first because promptList holds just those still waiting.
        std::vector<std::string> names;
        if (!hub.prompt().empty())
            names.push_back(hub.prompt());
        for (const MainGameScreen::PromptInfo& entry : hub.hub()->promptList)
            names.push_back(entry.name);
        return names;
    }
};

TEST_F(HubAdvance, APlayedWeekShowsWaitWithItsProgressThenItsResultsInOrder)
{
    ASSERT_TRUE(open(1));
    ASSERT_TRUE(hub.clickTask("SimulateWeek"));
    EXPECT_TRUE(hub.hub()->updating);
    EXPECT_EQ(hub.prompt(), "Wait");
    EXPECT_EQ(hub.promptTitle("Wait"), "Simulating Week");
    EXPECT_EQ(hub.promptMessage("Wait"), taskTexts(CalendarTask::Season).message);
    // The prompt opens without a progress text; those arrive while the step runs.
    EXPECT_EQ(hub.text(promptsPath + "WaitPrompt/Content/Status"), "");

    // Neither the back key nor a tap outside the prompt does anything meanwhile.
    hub.driver().pressBack();
    hub.driver().runFrames(1);
    EXPECT_EQ(hub.prompt(), "Wait");
    EXPECT_FALSE(hub.driver().click(test::footerPath + "StatsButton"));
    EXPECT_EQ(hub.hub()->currentTab, 0);

    std::vector<std::string> titles;
    std::set<std::string> statuses;
    runJobs(titles, statuses);
    EXPECT_EQ(titles, std::vector<std::string>{"Simulating Week"});
    // rfind with position 0 can match at the very start only, which makes this a prefix test.
    const bool gameShown = std::any_of(statuses.begin(), statuses.end(),
                                       [](const std::string& s) { return s.rfind("Simulating ", 0) == 0; });
    EXPECT_TRUE(gameShown) << "the games' progress reaches the prompt";
    ASSERT_EQ(gm().gameInfo->week, 2);
    EXPECT_EQ(hub.taskNames().front(), "SimulateWeek");
    EXPECT_EQ(hub.text(test::dynastyPath + "WeekThumbnail/Week"), "Week 2") << "the hub was redrawn";

    // The user's game, then the week's injuries and new commitments when there are any.
    std::vector<std::string> expected = {"GameInfo"};
    if (!gm().gameInfo->injuries.empty())
        expected.push_back("Injury");
    if (!hub.hub()->commits.empty())
        expected.push_back("Commits");
    std::vector<std::string> shown;
    // The limit ends the loop if a prompt fails to close; the comparison after it then shows the
    // repeated name.
    for (int i = 0; i < 8 && !hub.prompt().empty(); ++i) {
        const std::string name = hub.prompt();
        shown.push_back(name);
        if (name == "Injury") {
            pf::Node* rows = hub.find(promptsPath + "InjuryPrompt/Content/Scroll View/Viewport/Content");
            // Each injury has one row, and the row's name is the player's uid, which is how the
            // player is looked up below.
            ASSERT_EQ(rows->childCount(), static_cast<int>(gm().gameInfo->injuries.size()));
            const Player& player = *gm().playerManager->getPlayer(rows->childAt(0)->name());
            // A length of 1 reads "1 Week", while 3 reads "3 Weeks".
            const std::string weeks = std::to_string(player.injuryLength) + (player.injuryLength == 1 ? " Week" : " Weeks");
            EXPECT_EQ(hub.text(promptsPath + "InjuryPrompt/Content/Scroll View/Viewport/Content/" + player.uid +
                               "/InjuryInfo"),
                      gm().injuryManager->injuries[static_cast<std::size_t>(player.injuryType)].name + ": " + weeks);
        }
        // The game's prompt is closed with its cancel button, the others with accept. The frame
        // after it lets the next one in the queue open before its name is read.
        ASSERT_TRUE(name == "GameInfo" ? hub.cancel(name) : hub.accept(name));
        hub.driver().runFrames(1);
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(HubAdvance, WithAutosaveTheResultsFollowTheSaveAndLeavingAsksNothing)
{
    ASSERT_TRUE(open(0));
    gm().settingsManager->autosave = true;
    ASSERT_TRUE(hub.clickTask("StartSeason"));
    std::vector<std::string> titles;
    std::set<std::string> statuses;
    runJobs(titles, statuses);
    // The step and its autosave are two jobs with a "Wait" title each, and the save starts only
    // after the step.
    EXPECT_EQ(titles, (std::vector<std::string>{"Starting Season", "Saving Game"}));
    // A successful autosave announces nothing of its own: the one prompt left is the step's
    // welcome.
    EXPECT_EQ(queue(), std::vector<std::string>{"Success"});
    EXPECT_EQ(hub.promptMessage("Success"), "Welcome to the 2019 season!");
    EXPECT_TRUE(gm().fileManager->directoryExists("SAVE_SeededDynasty_AutoSave"));
    // The autosave cleared the unsaved mark, which is why the home button below goes straight to
    // the main menu.
    EXPECT_FALSE(gm().gameInfo->touched);
    ASSERT_TRUE(hub.accept("Success"));
    EXPECT_EQ(hub.prompt(), "");

    ASSERT_TRUE(hub.driver().click(pagesPath + "Settings/HomeButton"));
    hub.driver().runFrames(2);
    EXPECT_EQ(game.screens().currentScreen, "MainMenuScreen");
}

TEST_F(HubAdvance, AFailedAutosaveShowsItsErrorAndKeepsTheUnsavedMark)
{
    ASSERT_TRUE(open(0));
    gm().settingsManager->autosave = true;
    // The failure hook belongs to the concrete save manager, so the pointer has to be cast before
    // it can be set.
    auto* saves = dynamic_cast<LeagueSaveManager*>(gm().saveManager);
    ASSERT_NE(saves, nullptr);
    // Only the players file fails. One failed file is enough to fail the whole save, and the check
    // below expects no save folder to be left.
    saves->failWrite = [](std::string_view file) { return file == "/players.kvr"; };
    ASSERT_TRUE(hub.clickTask("StartSeason"));
    runJobs();
    // Reset once the jobs are done, so that only the autosave meets the failure.
    saves->failWrite = nullptr;
    // The save's error comes before the step's own result. The season did start, so its welcome is
    // still shown.
    EXPECT_EQ(queue(), (std::vector<std::string>{"Error", "Success"}));
    EXPECT_EQ(hub.promptMessage("Error"), MainGameScreen::saveFailedMessage);
    EXPECT_FALSE(gm().fileManager->directoryExists("SAVE_SeededDynasty_AutoSave"));
    EXPECT_TRUE(gm().gameInfo->touched);
    // Closing the prompts one after another must bring them up in the same order as they were
    // queued.
    EXPECT_EQ(hub.drainPrompts(), (std::vector<std::string>{"Error", "Success"}));

    ASSERT_TRUE(hub.driver().click(pagesPath + "Settings/HomeButton"));
    EXPECT_EQ(hub.prompt(), "Warn") << "unsaved changes: leaving asks";
}

TEST_F(HubAdvance, AStepThatReportsFailureShowsOnlyItsError)
{
    ASSERT_TRUE(open(1));
    // Autosave is switched on so that an empty job list afterwards proves it was held back and not
    // merely disabled.
    gm().settingsManager->autosave = true;
    // As the job's completion sees a body that threw.
    MainGameScreen& screen = *hub.hub();
    // Sets up by hand what a running step would have left: its state, the busy mark and the open
    // "Wait". The completion is then called directly with false, and no worker is involved.
    screen.state = "Season";
    screen.updating = true;
    screen.openPrompt("Wait", "");
    screen.simulateWeekDone(false);
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(gm().threadManager->count(), 0) << "no autosave after a failed step";
    EXPECT_EQ(queue(), std::vector<std::string>{"Error"});
    EXPECT_EQ(hub.promptMessage("Error"), MainGameScreen::stepFailedMessage);
    // The state is cleared on failure as well, so nothing of the broken step is carried into the
    // next one.
    EXPECT_EQ(screen.state, "");
}

TEST_F(HubAdvance, TheQuickSaveAsksThenSavesOrReportsWhyNot)
{
    ASSERT_TRUE(open(1));
    const std::string quickSave = pagesPath + "Settings/QuickSaveButton";
    // A dynasty never saved under its name shows no save yet.
    gm().gameInfo->setSaveName("Fresh");
    // Changing the name does not redraw the page, so the labels are read only after a refresh.
    hub.hub()->refresh();
    EXPECT_EQ(hub.text(quickSave + "/SaveName"), "");
    EXPECT_EQ(hub.text(quickSave + "/SaveSize"), "");

    ASSERT_TRUE(hub.driver().click(quickSave));
    EXPECT_EQ(hub.prompt(), "SaveWarn");
    EXPECT_EQ(hub.promptMessage("SaveWarn"), MainGameScreen::overwriteMessage);
    ASSERT_TRUE(hub.accept("SaveWarn"));
    EXPECT_EQ(hub.promptTitle("Wait"), "Saving Game");
    runJobs();
    EXPECT_EQ(queue(), std::vector<std::string>{"Success"});
    EXPECT_EQ(hub.promptMessage("Success"), MainGameScreen::savedMessage);
    EXPECT_FALSE(gm().gameInfo->touched);
    // The labels are filled without another refresh here: finishing the save redraws them.
    EXPECT_EQ(hub.text(quickSave + "/SaveName"), "Fresh");
    EXPECT_NE(hub.text(quickSave + "/SaveSize"), "");
    ASSERT_TRUE(hub.accept("Success"));

    // The first save cleared the mark. It is set again so that the last check can tell a failed
    // save from a successful one.
    gm().gameInfo->updateTouched(true);
    // Fails every file, whatever its name.
    dynamic_cast<LeagueSaveManager*>(gm().saveManager)->failWrite = [](std::string_view) { return true; };
    ASSERT_TRUE(hub.driver().click(quickSave));
    ASSERT_TRUE(hub.accept("SaveWarn"));
    runJobs();
    dynamic_cast<LeagueSaveManager*>(gm().saveManager)->failWrite = nullptr;
    EXPECT_EQ(queue(), std::vector<std::string>{"Error"});
    EXPECT_EQ(hub.promptMessage("Error"), MainGameScreen::saveFailedMessage);
    // A failed save must leave the mark, or the changes could be lost without a question on
    // leaving.
    EXPECT_TRUE(gm().gameInfo->touched);
}

// The results of the weeks that end in a title game, at the new week W (15 to 17), with
// the scores set so that the user's side won (or lost) the game of week W - 1.
class HubTitles : public HubAdvance {
protected:
    // Week 17 is late enough for the games of weeks 14 to 16 to be in the schedule. finish() then
    // sets the week that each test needs.
    void SetUp() override { ASSERT_TRUE(open(17)); }

    // Makes the user's team `side` of `game` (away or home), the winner or the loser, and
    // shows the results as the step to week `week` would.
    void finish(Matchup& game, int week, bool home, bool won)
    {
        // The team is switched first, since the results are worked out from the user's point of
        // view.
        gm().gameInfo->setTeam(home ? game.homeTeam : game.awayTeam);
        // The home side wins when the user is at home and won, or is away and lost. With home =
        // false and won = false this is true, so the home side gets the 31.
        const bool homeWins = home == won;
        game.homeScore = homeWins ? 31 : 24;
        game.awayScore = homeWins ? 24 : 31;
        // The week is the one just reached, so the game whose result is shown belongs to the week
        // before it.
        gm().gameInfo->updateWeek(week);
        hub.hub()->state = "Season";
        hub.hub()->simulateWeekFinal(true, false);
    }
    std::string season() { return std::to_string(gm().gameInfo->season); }
};

TEST_F(HubTitles, AConferenceFinalWonAtWeekFifteen)
{
    Matchup& final = *gm().matchupManager->getMatchupsByWeek(14).front();
    // The user is the away side and wins, so homeWins is false and the score is 24 at home to 31
    // away.
    finish(final, 15, false, true);
    const std::string conference = gm().teamManager->getTeamByID(final.awayTeam)->conference;
    EXPECT_EQ(hub.prompt(), "Win");
    EXPECT_EQ(hub.promptTitle("Win"), conference + " Conference Champions");
    EXPECT_EQ(hub.promptMessage("Win"),
              "Congratulations! You have won the \n" + season() + " " + conference + " Conference Championship!");
    EXPECT_EQ(hub.hub()->promptList.front().name, "GameInfo");
    // The prompt's message carries the uid of the game it is to show, not a text for the player.
    EXPECT_EQ(hub.hub()->promptList.front().message, final.uid);

    // The same game and side again, now lost 31 to 24, so the title prompt must not come up a
    // second time.
    finish(final, 15, false, false);
    EXPECT_NE(hub.prompt(), "Win") << "a lost title game";
}

TEST_F(HubTitles, ABowlWonAtWeekSixteenAndAGameInNoBowl)
{
    const std::string user = gm().gameInfo->teamID;
    // Week 15 is the week before the 16 passed to finish() below. The user's own game is taken, so
    // setTeam() keeps the same team.
    Matchup& bowlGame = *gm().matchupManager->getMatchup(user, gm().gameInfo->season, 15);
    Bowl* bowl = gm().bowlManager->getBowlByMatchup(bowlGame.uid);
    ASSERT_NE(bowl, nullptr);
    finish(bowlGame, 16, bowlGame.homeTeam == user, true);
    EXPECT_EQ(hub.prompt(), "Win");
    EXPECT_EQ(hub.promptTitle("Win"), bowl->name + " Winners");
    EXPECT_EQ(hub.promptMessage("Win"), "Congratulations! You have won the \n" + season() + " " + bowl->name + "!");

    // Cuts the link between the bowl and the game. The score and the winner stay the same below,
    // so only the missing bowl can account for the missing title.
    bowl->setMatchupID("");
    finish(bowlGame, 16, bowlGame.homeTeam == user, true);
    EXPECT_NE(hub.prompt(), "Win");
    // The first check covers only the open prompt, so the waiting ones are searched as well.
    for (const MainGameScreen::PromptInfo& entry : hub.hub()->promptList)
        EXPECT_NE(entry.name, "Win");
}

TEST_F(HubTitles, TheNationalChampionshipAtWeekSeventeenAndAFiring)
{
    Matchup& final = *gm().matchupManager->getMatchupsByWeek(16).front();
    // Set by hand so that the firing appears together with the title, whatever the seeded season
    // led to.
    gm().offseasonManager->fired = true;
    finish(final, 17, true, true);
    EXPECT_EQ(hub.prompt(), "Win");
    EXPECT_EQ(hub.promptTitle("Win"), "National Champions");
    EXPECT_EQ(hub.promptMessage("Win"), "Congratulations! You have won the \n" + season() + " National Championship!");
    EXPECT_GT(hub.hub()->node().findComponent<Confetti>("Confetti")->timer, 0) << "the confetti falls";
    // Then the game, the injuries, the firing and, last, the commitments.
    const auto& rest = hub.hub()->promptList;
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.front().name, "GameInfo");
    // The firing uses the general "Error" prompt, so the title is what tells it from a failed step
    // or save.
    const auto fired = std::find_if(rest.begin(), rest.end(), [](const auto& entry) { return entry.name == "Error"; });
    ASSERT_NE(fired, rest.end());
    EXPECT_EQ(fired->title, "Fired");
    EXPECT_EQ(fired->message, MainGameScreen::firedMessage);
    // Commitments are shown only when there are some, so the firing may also be the last entry.
    EXPECT_TRUE(std::next(fired) == rest.end() || std::next(fired)->name == "Commits");
}

TEST_F(HubTitles, WithNoGameInWeekSixteenWeekSeventeenShowsNoGame)
{
    // The firing and the injuries are cleared to leave fewer other prompts in the queue.
    gm().offseasonManager->fired = false;
    gm().gameInfo->injuries.clear();
    for (Matchup* game : gm().matchupManager->getMatchupsByWeek(16))
        gm().matchupManager->removeMatchup(game->uid);
    // finish() cannot be used here because it needs a game to score, so its last two steps are
    // done directly.
    hub.hub()->state = "Season";
    hub.hub()->simulateWeekFinal(true, false);
    for (const std::string& name : queue())
        EXPECT_NE(name, "GameInfo");
    const std::vector<std::string> cards = hub.taskNames();
    // Without a game there is nothing to look back on, so the hub must not offer the box score
    // card either.
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "Boxscore"), 0);
}

} // namespace
} // namespace gd
