// The season screens' cards, clicked as a player clicks them: each row or award card opens
// its card on the record it shows, a card's link replaces it with the linked card, and
// closing a card leaves the screen with no prompt.

#include "HubScreens.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "hub/BowlScreen.h"
#include "hub/CustomSchedule.h"
#include "hub/MVPWatchScreen.h"
#include "league/Award.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/GamePromptUI.h"
#include "prompts/PlayerPromptUI.h"
#include "prompts/TeamPromptUI.h"
#include "season/Bowl.h"

#include <algorithm>

namespace gd {
namespace {

// Clicks a card's own button (its panel under the overlay).
bool clickCard(test::TestGame& game, const std::string& card, const std::string& button)
{
    // For "GameInfo" and "Header/HomeTeamButton" the path ends in
    // "GameInfoPrompt/Header/HomeTeamButton". The driver's result is passed on, so callers can
    // assert that the click landed.
    return game.driver.click(test::promptsPath + card + "Prompt/" + button);
}

class BowlCards : public test::ScreenTest<BowlScreen> {
protected:
    BowlCards() : ScreenTest("BowlScreen") {}
};

TEST_F(BowlCards, ARowOpensItsGameThenATeamAndItsCoach)
{
    open(10);
    const Bowl* first = nullptr;
    // Finds the bowl expected in the top row: the lowest rank number among the bowls that already
    // have a matchup. A bowl without one has no game to open.
    for (const auto& [uid, bowl] : gm().bowlManager->bowls)
        if (!bowl->matchupID.empty() && (!first || bowl->rank < first->rank))
            first = bowl.get();
    ASSERT_NE(first, nullptr);
    const Matchup& game0 = *gm().matchupManager->getMatchup(first->matchupID);
    // Taking the first row as that bowl means the test also depends on the list being ordered by
    // rank.
    pf::Node& row = *screen->find("Bowls/Scroll View/Viewport/Content")->childAt(0);

    ASSERT_TRUE(test::clickAt(row, "InfoButton"));
    EXPECT_EQ(component->currentPrompt, "GameInfo");
    EXPECT_EQ(component->cards.gameCard()->matchupID, game0.uid);

    // The card's home team link replaces the game card with the team card.
    ASSERT_TRUE(clickCard(game, "GameInfo", "Header/HomeTeamButton"));
    EXPECT_EQ(component->currentPrompt, "TeamInfo");
    EXPECT_EQ(component->cards.teamCard()->teamID, game0.homeTeam);
    const Team& home = *gm().teamManager->getTeamByID(game0.homeTeam);
    // A team may have no coach, and then there is no coach card to follow. Both branches close the
    // card that is open at that point, so the check after them holds either way.
    if (!home.coachID.empty()) {
        ASSERT_TRUE(clickCard(game, "TeamInfo", "Header/CoachButton"));
        EXPECT_EQ(component->currentPrompt, "CoachInfo");
        EXPECT_EQ(component->cards.coachCard()->coachID, home.coachID);
        // One cancel is enough because each link replaced the card before it, leaving no team or
        // game card underneath.
        ASSERT_TRUE(clickCard(game, "CoachInfo", "Footer/CancelButton"));
    } else {
        ASSERT_TRUE(clickCard(game, "TeamInfo", "Footer/CancelButton"));
    }
    EXPECT_EQ(component->currentPrompt, "");

    // The row is clicked again once no prompt is open; this button goes straight to the away team
    // without passing through the game card.
    ASSERT_TRUE(test::clickAt(row, "AwayButton"));
    EXPECT_EQ(component->currentPrompt, "TeamInfo");
    EXPECT_EQ(component->cards.teamCard()->teamID, game0.awayTeam);
}

class MVPCards : public test::ScreenTest<MVPWatchScreen> {
protected:
    MVPCards() : ScreenTest("MVPWatchScreen") {}
};

TEST_F(MVPCards, ACandidateOpensHisPlayerCardAndHisTeamsCard)
{
    open(8);
    // The expected order comes from the award manager, so Card1 must show the first candidate in
    // this list.
    const std::vector<Player*> candidates = gm().awardManager->getMVPCandidates();
    ASSERT_FALSE(candidates.empty());
    const std::string card = "Winners/Scroll View/Viewport/Content/Card1/";
    ASSERT_TRUE(test::clickAt(*screen, card + "PlayerInfoButton"));
    EXPECT_EQ(component->currentPrompt, "Info");
    EXPECT_EQ(component->cards.playerCard()->playerID, candidates.front()->uid);
    ASSERT_TRUE(clickCard(game, "Info", "Footer/CancelButton"));
    EXPECT_EQ(component->currentPrompt, "");

    // The same card is used for the second button, after the player card has been closed.
    ASSERT_TRUE(test::clickAt(*screen, card + "TeamInfoButton"));
    EXPECT_EQ(component->currentPrompt, "TeamInfo");
    EXPECT_EQ(component->cards.teamCard()->teamID, candidates.front()->teamID);
    ASSERT_TRUE(clickCard(game, "TeamInfo", "Footer/CancelButton"));
    EXPECT_EQ(component->currentPrompt, "");
}

class ScheduleCards : public test::ScreenTest<CustomSchedule> {
protected:
    ScheduleCards() : ScreenTest("CustomSchedule") {}
};

TEST_F(ScheduleCards, AWeeksOpponentOpensHisTeamCard)
{
    open(0);
    // The help prompt is expected to be up when the screen opens, and it is dismissed before any
    // row is clicked.
    ASSERT_TRUE(game.driver.click(test::promptsPath + "HelpPrompt/Footer/AcceptButton"));
    const Team& user = *gm().gameInfo->team();
    // Looks for the user's first game. A week without one gives a null matchup and is skipped, so
    // an early bye does not fail the test.
    for (int week = 1; week <= 13; ++week) {
        const Matchup* m = gm().matchupManager->getMatchup(user.uid, gm().gameInfo->season, week);
        if (!m)
            continue;
        // Rows are indexed by week, not by game: week 3 is child 2 even if week 2 was a bye.
        pf::Node& row = *screen->find("Schedule/Viewport/Content")->childAt(week - 1);
        ASSERT_TRUE(test::clickAt(row, "TeamInfoButton"));
        EXPECT_EQ(component->currentPrompt, "TeamInfo");
        // The user's team can be on either side of the matchup, so the opponent is whichever side
        // is not the user.
        EXPECT_EQ(component->cards.teamCard()->teamID, m->homeTeam == user.uid ? m->awayTeam : m->homeTeam);
        // One checked game is enough; the failure below is reached only when none of the 13 weeks
        // has a game.
        return;
    }
    FAIL() << "the user's team has no game in weeks 1 to 13";
}

} // namespace
} // namespace gd
