// The MVP race on seeded dynasties: the weeks without a race, the projected top five, the
// named winner, and cards of candidates who are gone or have no team.

#include "HubScreens.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "hub/MVPWatchScreen.h"
#include "league/Award.h"
#include "league/Player.h"
#include "league/Team.h"

namespace gd {
namespace {

// Checks the MVP screen against the award manager's own data, so no player or team name is fixed
// here. A test opens a seeded week, changes the week, the candidate list or a player on the live
// league, and reopens the screen to have it read the change. The checks then count the visible
// cards and compare their texts and button listeners with the league.
constexpr const char* scene = "MVPWatchScreen";
constexpr const char* cards = "Winners/Scroll View/Viewport/Content";

class MVPRace : public test::ScreenTest<MVPWatchScreen> {
protected:
    MVPRace() : ScreenTest(scene) {}

    int cardsShown()
    {
        int count = 0;
        // Card names count from 1, so the loop runs from Card1 up to and including the last one.
        for (int i = 1; i <= MVPWatchScreen::cardCount; ++i)
            count += test::shown(*screen, card(i));
        return count;
    }
    static std::string card(int i) { return std::string(cards) + "/Card" + formatInt(i); }
};

TEST_F(MVPRace, BeforeWeekFiveAndInTheLaterOffseasonStepsOnlyNotFoundShows)
{
    open(3);
    // Week 3 as played, then the other weeks without a race on the same league.
    for (int week : {3, 4, -4, -3, -2, -1}) {
        // The week number alone changes; the league's data stays that of week 3, and the reopened
        // screen must decide by the number.
        gm().gameInfo->week = week;
        reopen();
        EXPECT_TRUE(test::shown(*screen, "NotFound")) << "week " << week;
        EXPECT_FALSE(test::shown(*screen, "Winners")) << "week " << week;
        EXPECT_FALSE(test::shown(*screen, "Projected")) << "week " << week;
        EXPECT_FALSE(test::shown(*screen, "Winner")) << "week " << week;
    }
}

TEST_F(MVPRace, InWeekFiveTheLeadersAreProjectedCandidatesBestFirst)
{
    open(5);
    // The expected order comes from the manager, so candidate 0 belongs on Card1, candidate 1 on
    // Card2 and so on.
    const std::vector<Player*> candidates = gm().awardManager->getMVPCandidates();
    // A single candidate would get the winner's text and fail the type check in the loop, so at
    // least two are needed.
    ASSERT_GT(candidates.size(), 1u);
    ASSERT_LE(candidates.size(), 5u);
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    EXPECT_TRUE(test::shown(*screen, "Projected"));
    EXPECT_FALSE(test::shown(*screen, "Winner"));
    EXPECT_EQ(cardsShown(), static_cast<int>(candidates.size()));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The local name hides the fixture's function, hence the qualified call.
        const std::string card = MVPRace::card(static_cast<int>(i) + 1);
        const Player& player = *candidates[i];
        const Team& team = *gm().teamManager->getTeamByID(player.teamID);
        EXPECT_EQ(test::textAt(*screen, card + "/Name"), player.getName());
        EXPECT_EQ(test::textAt(*screen, card + "/Type"), "Top 5 MVP Candidate");
        EXPECT_EQ(test::textAt(*screen, card + "/Team"), team.getFullName());
        EXPECT_EQ(test::textAt(*screen, card + "/Position"), PlayerHelper::positionString(player.position));
        // The logo carries the first letter alone: "ABC" shows as "A".
        EXPECT_EQ(test::textAt(*screen, card + "/Logo/Abbreviation"), team.abbreviation.substr(0, 1));
        EXPECT_EQ(test::listenersAt(*screen, card + "/TeamInfoButton"), 1);
    }

    // With one candidate left the card carries the winner's text, still projected.
    gm().awardManager->mvpCandidates.resize(1);
    // The list was cut at its tail, so the best candidate stays. Reopening reads the shortened
    // list and does not fill it up again.
    reopen();
    EXPECT_EQ(cardsShown(), 1);
    EXPECT_EQ(test::textAt(*screen, card(1) + "/Type"), "2019 MVP Winner");
    EXPECT_TRUE(test::shown(*screen, "Projected"));

    // No candidate at all: no card, and no "NotFound" either.
    gm().awardManager->mvpCandidates.clear();
    reopen();
    EXPECT_EQ(cardsShown(), 0);
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
}

TEST_F(MVPRace, CandidatesWhoAreGoneOrTeamlessShowNoCardOrNoTeam)
{
    open(5);
    AwardManager& awards = *gm().awardManager;
    // This is a copy of the list made before the edits below, so index 0 stays the real leader
    // after an id is put in front.
    const std::vector<Player*> before = awards.getMVPCandidates();
    ASSERT_GE(before.size(), 2u);
    // The list holds player ids. An id without a player must use up no card: with five real
    // candidates there are still five cards, and the leader is on Card1, not Card2.
    awards.mvpCandidates.insert(awards.mvpCandidates.begin(), "gone00"); // deleted since
    before[0]->teamID = "";
    reopen();
    EXPECT_EQ(cardsShown(), static_cast<int>(before.size()));
    const std::string first = card(1);
    EXPECT_EQ(test::textAt(*screen, first + "/Name"), before[0]->getName());
    EXPECT_EQ(test::textAt(*screen, first + "/Position"), PlayerHelper::positionString(before[0]->position));
    EXPECT_EQ(test::textAt(*screen, first + "/Team"), "");
    EXPECT_FALSE(test::shown(*screen, first + "/Logo"));
    // 0 means the button exists without a listener; a missing button would give -1.
    EXPECT_EQ(test::listenersAt(*screen, first + "/TeamInfoButton"), 0);
    EXPECT_EQ(test::listenersAt(*screen, first + "/PlayerInfoButton"), 1);
}

TEST_F(MVPRace, AfterTheBowlsTheSeasonsMVPIsTheWinner)
{
    open(15);
    const std::vector<Award*> mvp = gm().awardManager->getYearly(true, "", 0);
    // Fatal, because the first award is read below.
    ASSERT_EQ(mvp.size(), 1u);
    EXPECT_TRUE(test::shown(*screen, "Winner"));
    EXPECT_FALSE(test::shown(*screen, "Projected"));
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    EXPECT_EQ(cardsShown(), 1);
    EXPECT_EQ(test::textAt(*screen, card(1) + "/Type"), "2019 MVP Winner");
    // The award keeps the player's id, so the name is looked up in the league.
    EXPECT_EQ(test::textAt(*screen, card(1) + "/Name"), gm().playerManager->getPlayer(mvp[0]->playerID)->getName());
}

} // namespace
} // namespace gd
