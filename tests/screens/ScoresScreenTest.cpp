// The scores screen on the seeded dynasty: the week a visit starts on, the filter's
// games and their order, a week without games, and the cards a row opens.

#include "LeagueScreens.h"

#include "league/Matchup.h"
#include "prompts/GamePromptUI.h"
#include "prompts/TeamPromptUI.h"
#include "screens/ScoresScreen.h"
#include "widgets/DisplayTexts.h"

#include <algorithm>

namespace gd {
namespace {

// Drives the scores screen through its dropdowns and row buttons and compares what it draws with
// the matchup manager's data. SetUp() opens the scene for each test, and the fixture's template
// argument picks the dynasty's week. shownGames() turns the screen's matchup ids into games, which
// the tests set against the rows of list() by index. Dropdown entries count from 0 and weeks from
// 1, so entry 9 is week 10.
constexpr const char* scene = "ScoresScreen";
constexpr const char* content = "Scores/Viewport/Content";

// The base class depends on Week, so its members need this-> inside the template. The tests derive
// from a concrete alias such as ScoresWeek9 and can use the plain names.
template <int Week>
class Scores : public test::OnSharedDynasty<ScoresScreen, Week> {
protected:
    void SetUp() override { this->open(scene); }
    pf::Node& list() { return *this->screen->find(content); }
    // Keeps the order of the screen's ids, so game i is expected in row i.
    std::vector<const Matchup*> shownGames()
    {
        std::vector<const Matchup*> games;
        for (const std::string& uid : this->component->matchups)
            games.push_back(this->gm().matchupManager->getMatchup(uid));
        return games;
    }
    // Reads the team's current national rank, not the rank stored in the matchup. An unknown team
    // counts as unranked.
    bool ranked(const std::string& teamID)
    {
        const Team* t = this->team(teamID);
        return t && inTop25(t->nationalRank);
    }
};

using ScoresWeek9 = Scores<9>;
using ScoresWeek15 = Scores<15>;

TEST_F(ScoresWeek9, AVisitStartsOnTheLastWeekPlayed)
{
    const int calendar = gm().gameInfo->week;
    // In season the screen starts one week back, so 10 gives 9. The result stays within 1 to 16:
    // weeks 0 and 2 both give 1, and offseason week -3 gives 16 just as 17 does.
    for (const auto& [week, shown] : {std::pair{0, 1}, {2, 1}, {10, 9}, {17, 16}, {-3, 16}, {9, 8}}) {
        gm().gameInfo->week = week;
        open(scene);
        EXPECT_EQ(component->week, shown) << "calendar week " << week;
        EXPECT_EQ(dropdown("Filter/WeekDropdown").value(), shown - 1) << "calendar week " << week;
        EXPECT_EQ(dropdown("Filter/WeekDropdown").shownText(), ScoresScreen::weekName(shown));
    }
    // The loop wrote to the game's own calendar, so the loaded week is put back.
    gm().gameInfo->week = calendar;
    const std::vector<std::string>& weeks = dropdown("Filter/WeekDropdown").options();
    ASSERT_EQ(weeks.size(), 16u);
    EXPECT_EQ(weeks[0], "Week 1");
    EXPECT_EQ(weeks[12], "Week 13");
    EXPECT_EQ(weeks[13], "Conference Championships");
    EXPECT_EQ(weeks[14], "Bowls");
    EXPECT_EQ(weeks[15], "National Championship");
}

TEST_F(ScoresWeek9, AllListsTheWeeksGamesAndAWeekChoiceRedraws)
{
    EXPECT_EQ(component->week, 8);
    const std::vector<const Matchup*> games = shownGames();
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(list().childCount(), static_cast<int>(games.size()));
    // With no filter chosen, the list must hold the whole week: calendar week 9 starts on week 8.
    EXPECT_EQ(games.size(), gm().matchupManager->getMatchupsByWeek(8).size());
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Team& away = *team(games[i]->awayTeam);
        // The rank shown comes from the matchup, while the name comes from the team.
        EXPECT_EQ(test::textAt(*list().childAt(static_cast<int>(i)), "AwayTeam"),
                  rankedName(games[i]->awayRank, away.name));
    }
    ASSERT_TRUE(game().driver.choose(pathOf("Filter/WeekDropdown"), 9));
    EXPECT_EQ(component->week, 10);
    for (const Matchup* game : shownGames())
        EXPECT_EQ(game->week, 10);
}

TEST_F(ScoresWeek9, Top25KeepsGamesWithOneRankedSideInGameTimeRankOrder)
{
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", "Top 25"));
    const std::vector<const Matchup*> games = shownGames();
    ASSERT_FALSE(games.empty());
    int oneSided = 0;
    int previous = 0;
    for (const Matchup* game : games) {
        const bool away = ranked(game->awayTeam);
        const bool home = ranked(game->homeTeam);
        EXPECT_TRUE(away || home);
        oneSided += away != home;
        // A game sorts by its better stored rank, so 3 against 40 counts as 3. That value may
        // repeat from row to row but must not fall.
        const int best = std::min(game->awayRank, game->homeRank);
        EXPECT_LE(previous, best);
        previous = best;
    }
    // Without such a game the loop would also pass for a filter that demands two ranked teams.
    EXPECT_GT(oneSided, 0);
}

TEST_F(ScoresWeek9, ALowerDivisionConferenceListsItsGames)
{
    const std::vector<std::string> lower = gm().conferenceManager->getFCS(true);
    ASSERT_FALSE(lower.empty());
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", lower.front()));
    int listed = 0;
    // Lower-division teams fill open dates, so only some weeks have their games.
    for (int entry = 0; entry < 16; ++entry) {
        ASSERT_TRUE(game().driver.choose(pathOf("Filter/WeekDropdown"), entry));
        for (const Matchup* game : shownGames()) {
            EXPECT_TRUE(team(game->awayTeam)->conference == lower.front() ||
                        team(game->homeTeam)->conference == lower.front());
            ++listed;
        }
        // The notice must be shown exactly when the chosen week has no games, so both cases are
        // checked.
        EXPECT_EQ(test::shown(*screen, "NotFound"), component->matchups.empty());
    }
    EXPECT_GT(listed, 0);
}

TEST_F(ScoresWeek9, ARowsButtonsOpenTheGameCardAndTheTeamCard)
{
    ASSERT_GT(list().childCount(), 0);
    const Matchup& first = *shownGames().front();
    pf::Node& row = *list().childAt(0);
    EXPECT_TRUE(test::shown(row, "BoxScoreButton"));
    EXPECT_FALSE(test::shown(row, "PreviewButton"));
    EXPECT_EQ(test::listenersAt(row, "BoxScoreButton"), 1);
    // Week 8 is already played, so the row offers its box score in place of a preview.
    ASSERT_TRUE(test::clickAt(row, "BoxScoreButton"));
    EXPECT_EQ(component->currentPrompt, "GameInfo");
    EXPECT_EQ(component->cards.gameCard()->matchupID, first.uid);
    // Closes the game card so that the next click starts with no prompt open.
    component->closePrompts();
    ASSERT_TRUE(test::clickAt(row, "HomeInfoButton"));
    EXPECT_EQ(component->currentPrompt, "TeamInfo");
    EXPECT_EQ(component->cards.teamCard()->teamID, first.homeTeam);
}

TEST_F(ScoresWeek15, AConferenceWithoutATitleGameHasNoneInWeek14)
{
    // Entry 13 is week 14, the conference championships. The unfiltered week must have games, or
    // the empty list below would prove nothing about the conference.
    ASSERT_TRUE(game().driver.choose(pathOf("Filter/WeekDropdown"), 13));
    EXPECT_FALSE(component->matchups.empty());
    const Conference* noTitle = nullptr;
    for (const std::string& abbreviation : gm().conferenceManager->getNonFCS(false))
        if (const Conference* c = gm().conferenceManager->getConference(abbreviation); !c->championshipGame)
            noTitle = c;
    ASSERT_NE(noTitle, nullptr);
    ASSERT_TRUE(choose("Filter/ConferenceDropdown", noTitle->abbreviation));
    EXPECT_TRUE(component->matchups.empty());
    EXPECT_EQ(list().childCount(), 0);
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
}

} // namespace
} // namespace gd
