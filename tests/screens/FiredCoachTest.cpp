// The user's coach fired at the end of the season, through the screens: the last week
// played from the hub's task list with his job on the line, the firing among the week's
// results, the job offers, and either a new job, the offseason played at the new team and
// a save that keeps it, or, with no offer at all, the hub refusing to go on.

#include "hub/Hub.h"

#include "core/SaveManager.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Text.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"
#include "season/OffseasonManager.h"
#include "season/Startup.h"
#include "screens/OffseasonScreen.h"

#include <algorithm>
#include <utility>

namespace gd {
namespace {

using test::HubGame;

std::string textAt(const pf::Node& from, const std::string& path)
{
    const auto* text = from.findComponent<pf::Text>(path);
    return text ? text->text() : "<no text at " + path + ">";
}

bool shown(const pf::Node& from, const std::string& path)
{
    const pf::Node* node = from.find(path);
    return node && node->activeInHierarchy();
}

bool clickAt(const pf::Node& from, const std::string& path)
{
    auto* button = from.findComponent<pf::Button>(path);
    return button && button->click();
}

// The rank of a result prompt in the order the hub queues a week's results.
int resultRank(const std::pair<std::string, std::string>& prompt)
{
    const auto& [name, title] = prompt;
    if (name == "Win")
        return 0;
    if (name == "GameInfo")
        return 1;
    if (name == "Injury")
        return 2;
    if (name == "Error" && title == "Fired")
        return 3;
    if (name == "Commits")
        return 4;
    return -1;
}

class FiredCoach : public testing::Test {
protected:
    test::TestGame game{test::TestGame::Scenes::Shipped};
    HubGame hub{game};
    std::string oldTeam;

    GameManager& gm() { return game.gm(); }
    Coach& coach() { return *gm().gameInfo->coach(); }
    OffseasonManager& offseason() { return *gm().offseasonManager; }
    std::string scene() { return game.screens().currentScreen; }
    pf::Node& screenNode(const std::string& name) { return *game.world.find("Canvas/" + name); }
    void settle() { game.driver.runFrames(3); }
    // The open prompt of the current screen ("" none).
    std::string screenPrompt()
    {
        auto* screen = game.screen<Helper>(scene());
        return screen ? screen->currentPrompt : "";
    }
    bool clickPrompt(const std::string& prompt, const std::string& button)
    {
        return game.driver.click(test::promptsPath + prompt + "Prompt/Footer/" + button);
    }
    void closeHelp()
    {
        if (screenPrompt() == "Help") {
            ASSERT_TRUE(clickPrompt("Help", "AcceptButton"));
        }
    }
    // Opens the task's scene from the hub's task list, its first-visit help closed.
    void openTask(const std::string& task, const std::string& screen)
    {
        ASSERT_TRUE(hub.clickTask(task)) << "no task " << task << " in week " << gm().gameInfo->week;
        settle();
        ASSERT_EQ(scene(), screen);
        closeHelp();
    }
    void backToHub(const std::string& screen)
    {
        ASSERT_TRUE(game.driver.click("Canvas/" + screen + "/Header/BackButton"));
        settle();
        ASSERT_EQ(scene(), "MainGameScreen");
    }

    // The seeded season's last week played from the hub, with the user's coach in his last
    // contract year (the likeliest to be fired) and no security left (and, without offers,
    // no prestige any post would look at); then the week's results, each closed as a player
    // does, must show the firing once and in the order of the queue.
    void playTheLastWeek(bool withoutOffers)
    {
        ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 16)));
        ASSERT_TRUE(hub.open());
        oldTeam = gm().gameInfo->teamID;
        coach().contract = 1;
        coach().jobSecurity = -1000.0f;
        if (withoutOffers)
            coach().prestige = -1000.0f;

        ASSERT_TRUE(hub.clickTask("SimulateWeek"));
        ASSERT_TRUE(hub.finishJobs());
        ASSERT_EQ(gm().gameInfo->week, 17);
        ASSERT_TRUE(offseason().fired) << "the coach manager kept the user's coach";
        EXPECT_EQ(coach().contract, -1);

        std::vector<std::pair<std::string, std::string>> results;
        for (int i = 0; i < 16 && !hub.prompt().empty(); ++i) {
            const std::string name = hub.prompt();
            results.emplace_back(name, hub.promptTitle(name));
            if (name == "Error" && results.back().second == "Fired") {
                EXPECT_EQ(hub.promptMessage(name),
                          "Sorry, you did not meet the University's expectations and are being fired");
            }
            const bool card = name == "GameInfo" || name == "TeamInfo" || name == "CoachInfo";
            ASSERT_TRUE(card ? hub.cancel(name) : hub.accept(name)) << name;
            game.driver.runFrames(1);
        }
        ASSERT_EQ(hub.prompt(), "");
        ASSERT_EQ(std::count_if(results.begin(), results.end(), [](const auto& p) { return resultRank(p) == 3; }), 1)
            << "the firing shows once";
        for (std::size_t i = 0; i < results.size(); ++i) {
            SCOPED_TRACE(results[i].first + " / " + results[i].second);
            EXPECT_GE(resultRank(results[i]), 0) << "not a result of the week";
            if (i > 0) {
                EXPECT_GT(resultRank(results[i]), resultRank(results[i - 1])) << "out of the results' order";
            }
        }
        EXPECT_EQ(hub.taskNames().front(), "StartOffseason");
    }

    // The offers screen's rows.
    pf::Node& offerRows() { return *screenNode("JobOffersScreen").find("Offers/Scroll View/Viewport/Content"); }
};

TEST_F(FiredCoach, AcceptsAnOfferAndPlaysTheOffseasonAtHisNewTeam)
{
    playTheLastWeek(false);
    ASSERT_FALSE(HasFatalFailure());
    // Fired, he cannot start the offseason until he has a new job.
    ASSERT_TRUE(hub.clickTask("StartOffseason"));
    EXPECT_EQ(hub.prompt(), "Error");
    EXPECT_EQ(hub.promptMessage("Error"), OffseasonManager::noContractMessage);
    ASSERT_TRUE(hub.accept("Error"));
    EXPECT_EQ(gm().gameInfo->week, 17);

    openTask("ViewOffers", "JobOffersScreen");
    const std::vector<OffseasonManager::JobOffer> offers = offseason().jobOffers;
    ASSERT_FALSE(offers.empty()) << "no post the user's coach could take";
    ASSERT_EQ(offerRows().childCount(), static_cast<int>(offers.size()));
    for (int i = 0; i < offerRows().childCount(); ++i) {
        const pf::Node& row = *offerRows().childAt(i);
        const Team& team = *gm().teamManager->getTeamByID(offers[static_cast<std::size_t>(i)].team);
        EXPECT_NE(team.uid, oldTeam) << "a fired coach is not offered his own team";
        EXPECT_EQ(textAt(row, "Name"), team.getFullName());
        EXPECT_EQ(textAt(row, "Label"), "Contract Length:");
        EXPECT_EQ(textAt(row, "Length"), "3 Years");
    }
    EXPECT_FALSE(shown(screenNode("JobOffersScreen"), "NotFound"));

    const std::string newTeam = offers.front().team;
    const std::string newName = gm().teamManager->getTeamByID(newTeam)->name;
    ASSERT_TRUE(clickAt(*offerRows().childAt(0), "AcceptButton"));
    ASSERT_EQ(screenPrompt(), "Offer");
    ASSERT_TRUE(clickPrompt("Offer", "AcceptButton"));
    ASSERT_EQ(screenPrompt(), "Success");
    ASSERT_TRUE(clickPrompt("Success", "AcceptButton"));
    EXPECT_EQ(offerRows().childCount(), 0);
    EXPECT_TRUE(shown(screenNode("JobOffersScreen"), "NotFound"));

    // He is the new team's coach, and his old team has someone else.
    const auto coachedBy = [this](const std::string& coachID) {
        std::vector<std::string> teams;
        for (const auto& [uid, team] : gm().teamManager->allTeams)
            if (team->coachID == coachID)
                teams.push_back(uid);
        return teams;
    };
    const auto checkNewJob = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(gm().gameInfo->teamID, newTeam);
        EXPECT_EQ(coach().teamID, newTeam);
        EXPECT_EQ(coachedBy(coach().uid), std::vector<std::string>{newTeam});
        const Team& old = *gm().teamManager->getTeamByID(oldTeam);
        EXPECT_FALSE(old.coachID.empty()) << "the old post is filled";
        EXPECT_GT(coach().contract, 1);
        EXPECT_EQ(checkLeague(gm(), gm().gameInfo->week >= 0), std::vector<std::string>{});
    };
    checkNewJob("the offer accepted");

    backToHub("JobOffersScreen");
    EXPECT_EQ(hub.text(test::dynastyPath + "TeamThumbnail/TeamName"), newName);

    // The offseason, at the new team.
    ASSERT_TRUE(hub.clickTask("StartOffseason"));
    ASSERT_TRUE(hub.finishJobs());
    for (const std::string& prompt : hub.drainPrompts())
        EXPECT_NE(prompt, "Error") << hub.promptMessage("Error");
    ASSERT_EQ(gm().gameInfo->week, -5);
    checkNewJob("week -5");

    // Each offseason task screen of the week, then the next week.
    const std::vector<std::pair<int, std::vector<std::pair<std::string, std::string>>>> weeks = {
        {-5, {{"ViewCoachingChanges", "CoachingChangesScreen"},
              {"ViewSeasonProgression", "ProgressionScreen"},
              {"ViewLeaving", "PlayersLeavingScreen"}}},
        {-4, {{"ViewTransfers", "TransfersScreen"}}},
        {-3, {{"PositionChanges", "PositionChangeScreen"}}},
        {-2, {{"ViewOffseasonProgression", "ProgressionScreen"}}},
        {-1, {{"CutPlayers", "CutScreen"}}},
    };
    const std::string moved =
        "Hired by " + gm().teamManager->getTeamByID(newTeam)->getFullName() + " from " +
        gm().teamManager->getTeamByID(oldTeam)->getFullName();
    for (const auto& [week, tasks] : weeks) {
        SCOPED_TRACE("week " + std::to_string(week));
        ASSERT_EQ(gm().gameInfo->week, week);
        EXPECT_EQ(hub.text(test::dynastyPath + "TeamThumbnail/TeamName"), newName);
        for (const auto& [task, screen] : tasks) {
            SCOPED_TRACE(screen);
            openTask(task, screen);
            pf::Node& node = screenNode(screen);
            if (auto* teams = node.findComponent<pf::Dropdown>("Filter/TeamDropdown")) {
                // A screen of any team opens on the user's.
                EXPECT_EQ(teams->shownText(), newName);
                auto* offseasonScreen = node.getComponent<OffseasonScreen>();
                ASSERT_NE(offseasonScreen, nullptr);
                ASSERT_NE(offseasonScreen->shownTeam(), nullptr);
                EXPECT_EQ(offseasonScreen->shownTeam()->uid, newTeam);
            }
            if (screen == "CoachingChangesScreen") {
                pf::Node& list = *node.find("Changes/Scroll View/Viewport/Content");
                bool listed = false;
                for (int i = 0; i < list.childCount(); ++i)
                    listed |= textAt(*list.childAt(i), "Name") == coach().getName() &&
                              textAt(*list.childAt(i), "Description") == moved;
                EXPECT_TRUE(listed) << "the move is among the coaching changes";
            }
            if (screen == "PositionChangeScreen" || screen == "CutScreen") {
                // The user's own roster: his new team's players.
                pf::Node& list = *node.find("Players/Scroll View/Viewport/Content");
                ASSERT_GT(list.childCount(), 0);
                const Team& team = *gm().teamManager->getTeamByID(newTeam);
                for (int i = 0; i < list.childCount(); ++i) {
                    const std::string name = textAt(*list.childAt(i), "Name");
                    EXPECT_TRUE(std::any_of(team.roster.begin(), team.roster.end(), [&](const std::string& uid) {
                        const Player* p = gm().playerManager->getPlayer(uid);
                        return p && p->getName() == name;
                    })) << name << " is not a player of the new team";
                }
            }
            backToHub(screen);
        }
        if (week < -1) {
            ASSERT_TRUE(hub.clickTask("AdvanceWeek"));
            ASSERT_TRUE(hub.finishJobs());
            for (const std::string& prompt : hub.drainPrompts())
                EXPECT_NE(prompt, "Error") << hub.promptMessage("Error");
        }
    }
    checkNewJob("week -1");

    // The quick save, read back.
    ASSERT_TRUE(game.driver.click(test::footerPath + "SettingsButton"));
    ASSERT_TRUE(game.driver.click(test::pagesPath + "Settings/QuickSaveButton"));
    ASSERT_TRUE(hub.accept("SaveWarn"));
    ASSERT_TRUE(hub.finishJobs());
    ASSERT_EQ(hub.prompt(), "Success");
    ASSERT_TRUE(hub.accept("Success"));
    const std::string saveName = gm().gameInfo->saveName;
    // Loads run from the menus, never under the hub, whose panels read the league each frame
    // while no job of its own is running.
    game.screens().loadScene("MainMenuScreen");
    game.driver.runFrames(3);
    ASSERT_EQ(game.screens().currentScreen, "MainMenuScreen");
    ASSERT_TRUE(loadSaveWithStartupData(gm(), saveName, [this](std::function<bool()> body) {
        return runHeadlessJob(gm(), game.driver, std::move(body));
    }));
    EXPECT_EQ(gm().gameInfo->week, -1);
    checkNewJob("the save read back");
}

TEST_F(FiredCoach, WithNoOfferTheDynastyEndsWithTheGamesMessage)
{
    playTheLastWeek(true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(offseason().jobOffers.empty());

    openTask("ViewOffers", "JobOffersScreen");
    EXPECT_EQ(offerRows().childCount(), 0);
    EXPECT_TRUE(shown(screenNode("JobOffersScreen"), "NotFound"));
    backToHub("JobOffersScreen");

    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(hub.clickTask("StartOffseason"));
        ASSERT_EQ(hub.prompt(), "Error");
        EXPECT_EQ(hub.promptTitle("Error"), "Error");
        EXPECT_EQ(hub.promptMessage("Error"),
                  "Sorry, you are no longer under contract with a team. Tap the 'View Job Offers' task to accept an "
                  "offer and continue. If there are no offers than this dynasty is over");
        ASSERT_TRUE(hub.accept("Error"));
        EXPECT_EQ(hub.prompt(), "");
        EXPECT_FALSE(hub.hub()->busy());
        EXPECT_EQ(gm().gameInfo->week, 17);
        EXPECT_EQ(gm().gameInfo->teamID, oldTeam);
    }
    EXPECT_EQ(checkLeague(gm()), std::vector<std::string>{});
}

} // namespace
} // namespace gd
