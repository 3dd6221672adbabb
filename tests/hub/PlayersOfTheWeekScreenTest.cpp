// The players of the week on seeded dynasties: the week filter by calendar week, the
// conference filter's order, the three cards of a week and what a missing winner hides.

#include "HubScreens.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "hub/PlayersOfTheWeekScreen.h"
#include "league/Award.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "platform/Dropdown.h"
#include "platform/TextCompare.h"

#include <algorithm>

namespace gd {
namespace {

// Checks the players-of-the-week screen by comparing its filters, cards and labels with the award
// data in memory. The tests that look at the screen open it at a calendar week, pick filter
// entries by index through the driver, and then let expectCards look up the winners it should
// show. Filter indexes start at 0 while award weeks start at 1, so index 4 of the week filter
// stands for week 5. The conference filter has "League" at index 0, which expectCards takes as an
// empty conference name.
constexpr const char* scene = "WeeklyScreen";
constexpr const char* conferencePath = "Filter/ConferenceDropdown";
constexpr const char* weekPath = "Filter/WeekDropdown";
constexpr const char* content = "Winners/Scroll View/Viewport/Content";
constexpr std::array<const char*, 3> cardNames = {"OFFCard", "DEFCard", "STCard"};

class PlayersOfTheWeek : public test::ScreenTest<PlayersOfTheWeekScreen> {
protected:
    PlayersOfTheWeek() : ScreenTest(scene) {}

    // The result is dereferenced unchecked, so the screen must be open and its layout must have
    // the dropdown at this path.
    pf::Dropdown& weeks() { return *screen->findComponent<pf::Dropdown>(weekPath); }
    bool choose(const char* path, int index) { return game.driver.choose(pathOf(path), index); }
    // The id is both the index into cardNames and the award id given to getWeekly, so the order of
    // cardNames must follow the award ids. Valid ids are 0 to 2; id 2 gives the STCard path.
    std::string card(int id) const { return std::string(content) + "/" + cardNames[static_cast<std::size_t>(id)]; }

    // The cards show the awards of that week and league or conference, each its winner.
    void expectCards(const std::string& conference, int week)
    {
        AwardManager& awards = *gm().awardManager;
        for (int id = 0; id < 3; ++id) {
            // An empty conference makes the first argument true, which asks for the league-wide
            // award.
            const Award* award = awards.getWeekly(conference.empty(), conference, id, week);
            SCOPED_TRACE(card(id) + " of " + (conference.empty() ? "the league" : conference) + ", week " +
                         formatInt(week));
            // A null award is a valid case: the card must then be hidden, and the loop goes on to
            // the next one. A mismatch leaves the helper before the texts are read.
            ASSERT_EQ(test::shown(*screen, card(id)), award != nullptr);
            if (!award)
                continue;
            EXPECT_EQ(test::textAt(*screen, card(id) + "/Name"),
                      gm().playerManager->getPlayer(award->playerID)->getName());
            EXPECT_EQ(test::textAt(*screen, card(id) + "/Type"), awards.getAwardName(*award));
        }
    }
};

TEST_F(PlayersOfTheWeek, InWeekOneNoWeekIsOfferedAndNotFoundShows)
{
    open(1);
    EXPECT_EQ(weeks().optionCount(), 0);
    // The selection rests at 0 even though there is no option for it to point at.
    EXPECT_EQ(component->weekSelected, 0);
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
    for (int id = 0; id < 3; ++id)
        EXPECT_FALSE(test::shown(*screen, card(id)));
}

TEST_F(PlayersOfTheWeek, TheWeekFilterOffersThePlayedWeeks)
{
    // Weeks 1 to n - 1 by the calendar week, the last one chosen.
    const struct {
        int week;
        int options;
    } table[] = {{-5, 13}, {-4, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}, {9, 8}, {13, 12}, {14, 13}, {15, 13}, {17, 13}};
    // Week 9 gives 8 options, and the count stops at 13, so weeks 14, 15 and 17 agree. Week -5
    // also gives the full 13, while -4 to 1 give none.
    for (const auto& row : table)
        EXPECT_EQ(PlayersOfTheWeekScreen::weekOptions(row.week), row.options) << "week " << row.week;
}

TEST_F(PlayersOfTheWeek, AfterTheSeasonWeeksOneToThirteenWithThirteenChosen)
{
    // The two weeks reach the full list from different ends: 16 lies beyond the cap of 13, and -5
    // is the one negative week in the table above with options.
    for (int seasonWeek : {16, -5}) {
        SCOPED_TRACE("calendar week " + formatInt(seasonWeek));
        open(seasonWeek);
        ASSERT_EQ(weeks().optionCount(), 13);
        EXPECT_EQ(weeks().options().front(), "Week 1");
        EXPECT_EQ(weeks().options().back(), "Week 13");
        // The value is an index, so 12 is "Week 13", the week handed to expectCards below.
        EXPECT_EQ(weeks().value(), 12);
        EXPECT_EQ(component->weekSelected, 12);
        EXPECT_FALSE(test::shown(*screen, "NotFound"));
        expectCards("", 13);
    }
}

TEST_F(PlayersOfTheWeek, ConferencesAreOfferedByNameAndEachChoiceRedrawsTheCards)
{
    open(16);
    // "League", then the league conferences that play conference games, by name.
    std::vector<std::string> expected = gm().conferenceManager->getNonFCS(false);
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return pf::compareText(a, b) < 0;
    });
    // Inserted after the sort, so that "League" stays at index 0 wherever its name would fall.
    expected.insert(expected.begin(), "League");
    const auto& options = screen->findComponent<pf::Dropdown>(conferencePath)->options();
    EXPECT_EQ(options, expected);
    EXPECT_EQ(component->conferences, expected);

    ASSERT_TRUE(choose(conferencePath, 2));
    EXPECT_EQ(component->conferenceSelected, 2);
    expectCards(expected[2], 13);
    // Only the week changes here; the cards must still be those of the conference chosen before.
    ASSERT_TRUE(choose(weekPath, 4));
    expectCards(expected[2], 5);

    // The same index again draws nothing.
    pf::Text* name = screen->findComponent<pf::Text>(card(0) + "/Name");
    // The marker would be overwritten by the winner's name if either call below redrew the cards.
    // Both calls repeat the indexes already selected, 2 and 4.
    name->setText("scribbled");
    component->conferenceChanged(2);
    component->weekChanged(4);
    EXPECT_EQ(name->text(), "scribbled");
}

TEST_F(PlayersOfTheWeek, AWeekWithoutASpecialTeamsWinnerHidesOnlyThatCard)
{
    open(16);
    AwardManager& awards = *gm().awardManager;
    // Index 0 is "League", so 1 is the first real conference.
    const std::string conference = component->conferences[1];
    const Award* st = awards.getWeekly(false, conference, 2, 7);
    ASSERT_NE(st, nullptr);
    // The offense and defense awards must exist, or their cards would be hidden as well and the
    // test could not tell one missing winner from three.
    ASSERT_NE(awards.getWeekly(false, conference, 0, 7), nullptr);
    ASSERT_NE(awards.getWeekly(false, conference, 1, 7), nullptr);
    // That conference's week 7 without its special-teams winner.
    const std::string winner = st->playerID;
    // Matching by address removes this one award and keeps the player's others. The erase can
    // destroy the award, so st must not be used afterwards, and the player id was copied first.
    std::erase_if(awards.awardWinners[winner], [st](const std::shared_ptr<Award>& a) { return a.get() == st; });

    ASSERT_TRUE(choose(conferencePath, 1));
    // Index 6 is week 7. The choices come after the erase so that the cards are drawn from the
    // changed awards.
    ASSERT_TRUE(choose(weekPath, 6));
    EXPECT_TRUE(test::shown(*screen, card(0)));
    EXPECT_TRUE(test::shown(*screen, card(1)));
    EXPECT_FALSE(test::shown(*screen, card(2)));
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
}

} // namespace
} // namespace gd
