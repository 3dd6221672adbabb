// The players leaving screen on the seeded dynasty's first offseason week: the engine's
// list and order, who may be called, the chance of a call, what a call spends and
// records, and the team filter.

#include "OffseasonScreens.h"

#include "core/Numbers.h"
#include "core/Rand.h"
#include "platform/Dropdown.h"
#include "platform/Slider.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/LeavingEarlyScreen.h"
#include "season/OffseasonManager.h"
#include "support/ScriptedDraws.h"
#include "widgets/PositionBreakdown.h"

#include <algorithm>

namespace gd {
namespace {

// The tests open the players leaving screen in week -5 and compare its rows with the list the
// offseason engine returns for the same team. Calls take one path: `callable` picks a player,
// `setUpCall` opens his prompt and sets the slider, and accepting the prompt makes the call. One
// slider step is 15 minutes, taken from the time on the user's recruiting board, and adds a fixed
// percentage that depends on the player's overall. Tests that need a certain outcome script the
// random draw. The results are read from the prompts, the board, the engine's list and the touched
// flag.
class Leaving : public test::OffseasonScreenTest<LeavingEarlyScreen> {
protected:
    Leaving() : OffseasonScreenTest("PlayersLeavingScreen") {}
    OffseasonManager& offseason() { return *gm().offseasonManager; }
    TeamRecruiting& board() { return *gm().recruitingManager->getRecruiting(userTeam().uid); }
    std::vector<OffseasonManager::PlayerLeaving> leaving(const std::string& team)
    {
        return offseason().getPlayersLeaving(team);
    }
    // Keeps the engine's order, so comparing the result with the rows checks the order as well as
    // the content.
    std::vector<std::string> leavingNames(const std::string& team)
    {
        std::vector<std::string> uids;
        for (const auto& l : leaving(team))
            uids.push_back(l.player);
        return names(uids);
    }
    // The user's first player who may be called.
    Player& callable()
    {
        // Graduating players can't be called, and neither can a player already talked to.
        for (const auto& l : leaving(userTeam().uid))
            if (l.type != OffseasonManager::PlayerLeaving::Graduating && !offseason().talkedTo(*gm().playerManager->getPlayer(l.player)))
                return *gm().playerManager->getPlayer(l.player);
        // `ADD_FAILURE` doesn't end the function, so a valid player still has to be returned.
        // `front()` needs at least one player leaving the user's team.
        ADD_FAILURE() << "the user has nobody to call";
        return *gm().playerManager->getPlayer(leaving(userTeam().uid).front().player);
    }
    pf::Slider& slider() { return *prompt("Call").findComponent<pf::Slider>("Content/Time/Slider"); }
    std::string percent() { return test::textAt(prompt("Call"), "Content/Percent/Value"); }
    // Taps the player's call button and sets the slider.
    void setUpCall(const Player& player, int steps)
    {
        pf::Node* row = rowOf(player.getName());
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(test::clickAt(*row, "CallButton"));
        ASSERT_TRUE(promptShown("Call"));
        ASSERT_TRUE(game.driver.dragSlider(test::promptsPath + "CallPrompt/Content/Time/Slider", static_cast<float>(steps)));
    }
};

TEST_F(Leaving, ListsTheEnginesOrderAndCallsExactlyTheUsersUncalledEntrantsAndTransfers)
{
    open(-5);
    EXPECT_TRUE(promptShown("Help")); // the first visit
    component->closePrompts();
    const std::string user = userTeam().uid;
    ASSERT_FALSE(leaving(user).empty());
    EXPECT_EQ(rowTexts("Name"), leavingNames(user));
    const auto records = leaving(user);
    bool anyCall = false;
    // The names matched in order above, so row i shows record i.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Player& player = *gm().playerManager->getPlayer(records[i].player);
        const bool callable = records[i].type != OffseasonManager::PlayerLeaving::Graduating && !offseason().talkedTo(player);
        pf::Node& row = *rows().childAt(static_cast<int>(i));
        EXPECT_EQ(test::shown(row, "CallButton"), callable) << player.getName();
        // Type 0 is graduating and 1 is the draft; the remaining type is a transfer.
        EXPECT_EQ(test::textAt(row, "Type"), records[i].type == 0   ? "Graduating"
                                             : records[i].type == 1 ? "Declaring Early for Pro Draft"
                                                                    : "Transfering Out - Playing Time");
        anyCall |= callable;
    }
    // Without this, the loop would also pass on a list where nobody may be called.
    EXPECT_TRUE(anyCall);

    // Another team's players are never called.
    for (const auto& [uid, team] : gm().teamManager->allTeams) {
        // Takes the first other team that has somebody leaving; one such team is enough, hence the
        // break below.
        if (uid == user || leaving(uid).empty())
            continue;
        component->selectTeam(uid);
        EXPECT_EQ(rowTexts("Name"), leavingNames(uid));
        for (int i = 0; i < rows().childCount(); ++i)
            EXPECT_FALSE(test::shown(*rows().childAt(i), "CallButton"));
        break;
    }
}

TEST_F(Leaving, TheChanceOfACallFallsWithTheOverall)
{
    openAt(-5);
    Player& player = callable();
    // 600 minutes is more than the 120 of a full slider, so the time left doesn't limit the steps
    // in these cases.
    board().timeRemaining = 600;
    struct Case {
        int overall;
        int steps;
        const char* shown;
    };
    // The chance is steps times rate, at most 100. Overall 95 gives 8 x 9 = 72, and 59 gives 2 x
    // 45 = 90. Overall 94 gives 7 x 15 = 105, shown as 100.
    for (const Case& c : {Case{95, 8, "72.00%"}, Case{94, 7, "100.00%"}, Case{80, 0, "0.00%"}, Case{59, 2, "90.00%"}}) {
        player.overall = c.overall;
        setUpCall(player, c.steps);
        EXPECT_EQ(percent(), c.shown) << c.overall << " x" << c.steps;
        // The prompt is closed without accepting, so no call is recorded and the same player can
        // be tapped again for the next case.
        component->closePrompts();
    }
    // The pairs 59/60, 69/70, 89/90 and 94/95 sit on both sides of a change of rate.
    for (auto [overall, rate] : {std::pair{59, 45}, {60, 33}, {69, 33}, {70, 24}, {80, 19}, {89, 19}, {90, 15}, {94, 15}, {95, 9}})
        EXPECT_EQ(LeavingEarlyScreen::ratePerStep(overall), rate) << overall;
}

TEST_F(Leaving, TheSliderStopsAtTheTimeLeftAndANoTimeCallDoesNothing)
{
    openAt(-5);
    Player& player = callable();
    // 50 minutes hold three whole steps of 15; the last 5 minutes can't be used. The 8 steps asked
    // for end at 3.
    board().timeRemaining = 50;
    setUpCall(player, 8);
    EXPECT_EQ(slider().maxValue(), 3.0f);
    EXPECT_EQ(slider().value(), 3.0f);
    EXPECT_EQ(test::textAt(prompt("Call"), "Content/TimeRemaining/Value"), "50m");
    component->closePrompts();

    board().timeRemaining = -20; // overspent this week
    gm().gameInfo->updateTouched(false);
    setUpCall(player, 8);
    // With negative time the maximum is 0, not a negative number of steps.
    EXPECT_EQ(slider().maxValue(), 0.0f);
    EXPECT_EQ(slider().value(), 0.0f);
    const auto before = leaving(userTeam().uid).size();
    // Accepting with zero steps only closes the prompt. He isn't marked as talked to, so he can
    // still be called once there is time.
    ASSERT_TRUE(clickPrompt("Call", "AcceptButton"));
    EXPECT_FALSE(promptShown("Call"));
    EXPECT_FALSE(promptShown("Returning") || promptShown("Leaving"));
    EXPECT_EQ(board().timeRemaining, -20);
    EXPECT_EQ(leaving(userTeam().uid).size(), before);
    EXPECT_FALSE(offseason().talkedTo(player));
    EXPECT_FALSE(touched());
}

TEST_F(Leaving, APlayerGoneBeforeTheAcceptIsNotCalled)
{
    openAt(-5);
    Player& player = callable();
    board().timeRemaining = 600;
    setUpCall(player, 4);
    gm().gameInfo->updateTouched(false);
    // The player goes while his prompt is open, so the accept has to cope with a player who can't
    // be found. No time is spent and no result is shown.
    gm().playerManager->removePlayer(player);
    ASSERT_TRUE(clickPrompt("Call", "AcceptButton"));
    EXPECT_FALSE(promptShown("Call") || promptShown("Returning") || promptShown("Leaving"));
    EXPECT_EQ(board().timeRemaining, 600);
    EXPECT_FALSE(touched());
}

TEST_F(Leaving, AKeptPlayerLeavesTheListAndTheTimeIsSpent)
{
    openAt(-5);
    Player& player = callable();
    const std::string name = player.getName();
    player.overall = 95; // 72 percent for the full two hours
    board().timeRemaining = 600;
    gm().gameInfo->updateTouched(false);
    setUpCall(player, 8);
    // The first function states the draw the call has to get: at or below 8 x 9 = 72, he stays.
    test::onScriptedDraws([] { return Rand::randF(0, 100) <= 72.0f; },
                          [&] { ASSERT_TRUE(clickPrompt("Call", "AcceptButton")); });
    EXPECT_TRUE(promptShown("Returning"));
    EXPECT_EQ(test::textAt(prompt("Returning"), "Content/Message"),
              "Congratulations, " + name + " has decided to return for another year!");
    // Eight steps cost 120 minutes: 600 - 120 = 480, which is 8 hours.
    EXPECT_EQ(board().timeRemaining, 480);
    EXPECT_EQ(board().getTime(), "8h:00m");
    EXPECT_EQ(rowOf(name), nullptr);
    // The engine's list must have dropped him too, not just the screen.
    EXPECT_EQ(rowTexts("Name"), leavingNames(userTeam().uid));
    EXPECT_TRUE(touched());
}

TEST_F(Leaving, AFailedCallHidesTheButtonForGoodAlsoAfterASave)
{
    openAt(-5);
    Player& player = callable();
    const std::string name = player.getName();
    // The uid is kept to find him again after the reload, where the old reference is no longer
    // used.
    const std::string uid = player.uid;
    player.overall = 95; // 9 percent for one step
    board().timeRemaining = 600;
    setUpCall(player, 1);
    EXPECT_EQ(percent(), "9.00%");
    // A draw above the 9 percent of one step loses him. The step still costs its 15 minutes, so
    // 585 are left.
    test::onScriptedDraws([] { return Rand::randF(0, 100) > 9.0f; },
                          [&] { ASSERT_TRUE(clickPrompt("Call", "AcceptButton")); });
    EXPECT_TRUE(promptShown("Leaving"));
    EXPECT_EQ(test::textAt(prompt("Leaving"), "Content/Message"),
              "You tried your best, but " + name + " has made up his mind about leaving.");
    EXPECT_EQ(board().timeRemaining, 585);
    // He still leaves, so his row stays and just the button goes.
    ASSERT_NE(rowOf(name), nullptr);
    EXPECT_FALSE(test::shown(*rowOf(name), "CallButton"));

    ASSERT_TRUE(saveAndReload(-5));
    reopen();
    component->closePrompts();
    ASSERT_NE(rowOf(name), nullptr);
    EXPECT_FALSE(test::shown(*rowOf(name), "CallButton"));
    // The call is part of the save; if it were lost, a reload would give a second try.
    EXPECT_TRUE(offseason().talkedTo(*gm().playerManager->getPlayer(uid)));
}

TEST_F(Leaving, TheFilterKeepsTheListUntilATeamIsChosenAndViewTeamReturns)
{
    openAt(-5);
    const std::vector<std::string> mine = rowTexts("Name");
    const std::string conferencePath = pathOf("Filter/ConferenceDropdown");
    const std::string teamPath = pathOf("Filter/TeamDropdown");
    const auto& conferences = component->teamFilter.conferences();
    const int own = static_cast<int>(std::find(conferences.begin(), conferences.end(), userTeam().conference) - conferences.begin());
    // Picks a conference other than the user's: the first, or the second if the user's is the
    // first.
    ASSERT_TRUE(game.driver.choose(conferencePath, own == 0 ? 1 : 0));
    // A new conference refills the team dropdown and sets it to its blank entry, but the list
    // waits for a team.
    EXPECT_EQ(rowTexts("Name"), mine);
    EXPECT_EQ(screen->findComponent<pf::Dropdown>("Filter/TeamDropdown")->value(), 0);

    // A team of that conference, then the blank entry: the list stays on that team.
    ASSERT_FALSE(component->teamFilter.teams().empty());
    // Copied, so the uid stays valid if the filter's list changes with the next choice. Entry 0 is
    // blank, so this team is entry 1.
    const std::string other = component->teamFilter.teams()[0];
    ASSERT_TRUE(game.driver.choose(teamPath, 1));
    EXPECT_EQ(component->selectedTeam, other);
    const std::vector<std::string> theirs = rowTexts("Name");
    EXPECT_EQ(theirs, leavingNames(other));
    ASSERT_TRUE(game.driver.choose(teamPath, 0));
    EXPECT_EQ(rowTexts("Name"), theirs);
    EXPECT_EQ(component->selectedTeam, other);

    // The button resets the filter as well as the list, so the dropdown names the user's team
    // again.
    ASSERT_TRUE(game.driver.click(pathOf("ViewTeamButton")));
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    EXPECT_EQ(rowTexts("Name"), mine);
    EXPECT_EQ(screen->findComponent<pf::Dropdown>("Filter/TeamDropdown")->shownText(), userTeam().name);

    // The breakdown is the user's team's while another team is listed.
    component->selectTeam(other);
    ASSERT_TRUE(game.driver.click(pathOf("BreakdownButton")));
    EXPECT_TRUE(promptShown("PositionBreakdown"));
    auto* breakdown = prompt("PositionBreakdown").getComponent<PositionBreakdown>();
    const auto counts = breakdown->count(userTeam());
    // The quarterbacks are read from index 1 below, so there must be at least two entries.
    ASSERT_GE(counts.size(), 2u);
    EXPECT_EQ(test::textAt(prompt("PositionBreakdown"), "Content/Breakdown/QB/FR"), formatInt(counts[1].fr));
    EXPECT_EQ(test::textAt(prompt("PositionBreakdown"), "Content/Breakdown/QB/SR"), formatInt(counts[1].sr));
}

} // namespace
} // namespace gd
