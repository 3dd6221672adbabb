// The injury screen on the seeded dynasty, injuries set on players: the order, the texts
// and penalties, the play and bench choices of the user's short injuries, other teams,
// an injury index outside the table and the filter's conferences.

#include "OffseasonScreens.h"

#include "league/Conference.h"
#include "league/Injury.h"
#include "league/Player.h"
#include "platform/Dropdown.h"
#include "platform/Text.h"
#include "screens/InjuryScreen.h"
#include "widgets/DisplayTexts.h"

#include <algorithm>

namespace gd {
namespace {

// Each test works on a seeded dynasty loaded for one week, opens the injury screen and reads its
// rows back as texts and button visibility. Two tests first clear a team's injuries with `heal`
// and give chosen players a sprained ankle with `hurt`, so the expected rows are known exactly.
// They do this before `reopenClosed`, because the screen is to be read with the changed league
// behind it. Clicks then go through the row buttons or the filter, and are checked both in the
// league data and in the row. The last two tests leave the seeded league as it is.
constexpr const char* listContent = "Injuries/Scroll View/Viewport/Content";

class Injuries : public test::OffseasonScreenTest<InjuryScreen> {
protected:
    Injuries() : OffseasonScreenTest("InjuryScreen") {}

    // Looks the entry up by name, so the tests don't depend on its place in the table. If the name
    // were missing, this would return the table's size, an index outside it.
    int sprainedAnkle()
    {
        const auto& table = gm().injuryManager->injuries;
        const auto it = std::find_if(table.begin(), table.end(), [](const auto& i) { return i.name == "Sprained Ankle"; });
        return static_cast<int>(it - table.begin());
    }
    // Clears the injuries the seeded season has already dealt out; otherwise they would add rows
    // and break the exact counts. Roster uids that name no player are skipped, which the test that
    // adds such a uid needs.
    void heal(const Team& of)
    {
        for (const std::string& uid : of.roster)
            if (Player* p = gm().playerManager->getPlayer(uid)) {
                p->injuryType = -1;
                p->injuryLength = 0;
                p->playThroughInjury = 0;
            }
    }
    // The index is a place in the roster and must name an existing player, as the result is
    // dereferenced unchecked. The overall is set too, because it decides ties in the order and the
    // penalty text. `playThroughInjury` is left alone, so call `heal` on the team first.
    Player& hurt(const Team& of, int index, int weeks, int overall)
    {
        Player& p = *gm().playerManager->getPlayer(of.roster[static_cast<std::size_t>(index)]);
        p.injuryType = sprainedAnkle();
        p.injuryLength = weeks;
        p.overall = overall;
        return p;
    }
    pf::Node& list() { return *screen->find(listContent); }
    pf::Node& row(int i) { return *list().childAt(i); }
    // Matches by the shown name, so of two namesakes the upper row is returned; -1 means he isn't
    // listed.
    int rowOf(const Player& p)
    {
        for (int i = 0; i < list().childCount(); ++i)
            if (test::textAt(row(i), "Name") == p.getName())
                return i;
        return -1;
    }
};

TEST_F(Injuries, ShortestFirstThenTheBetterPlayerWithTheirPenalties)
{
    ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 3)));
    Team& own = userTeam();
    heal(own);
    Player& oneWeek = hurt(own, 0, 1, 70);
    // `hurt` leaves the injury rating alone, so it is fixed here for the skill text: 85 at a
    // factor of 0.9 is 76.5, cut to 76, which is 9 less. The overall of 70 becomes 63, which is 7
    // less.
    oneWeek.injury = 85;
    Player& better = hurt(own, 1, 2, 80);
    Player& worse = hurt(own, 2, 2, 60);
    Player& three = hurt(own, 3, 3, 65);
    Player& four = hurt(own, 4, 4, 75);
    reopenClosed();

    ASSERT_EQ(list().childCount(), 5);
    // The weeks run 1, 2, 2, 3, 4. The two players with 2 weeks are told apart by their overall,
    // 80 before 60.
    const Player* order[] = {&oneWeek, &better, &worse, &three, &four};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(test::textAt(row(i), "Name"), order[i]->getName()) << i;
    EXPECT_FALSE(test::shown(*screen, "NotFound"));

    EXPECT_EQ(test::textAt(row(0), "InjuryInfo"), "Sprained Ankle: 1 Week");
    EXPECT_EQ(test::textAt(row(1), "InjuryInfo"), "Sprained Ankle: 2 Weeks");
    EXPECT_EQ(test::textAt(row(0), "InjurySkill"), "Injury Skill: <color='red'>76 (-9)</color>");
    EXPECT_EQ(test::textAt(row(0), "InjuryOverall"), "Injury Overall: <color='red'>63 (-7)</color>");
    EXPECT_EQ(test::textAt(row(0), "Year"), classYearLong(oneWeek));
    EXPECT_EQ(test::textAt(row(0), "Position"), PlayerHelper::positionString(oneWeek.position));
    EXPECT_EQ(test::textAt(row(0), "Overall"), "70");

    // 1 and 3 weeks on his own team: he may play; 4 weeks: no choice.
    for (int i : {0, 1, 2, 3}) {
        EXPECT_TRUE(test::shown(row(i), "PlayButton")) << i;
        EXPECT_FALSE(test::shown(row(i), "BenchButton")) << i;
    }
    EXPECT_FALSE(test::shown(row(4), "PlayButton"));
    EXPECT_FALSE(test::shown(row(4), "BenchButton"));

    // Opening the screen must not count as a change to the league; this also makes the check after
    // the click meaningful.
    EXPECT_FALSE(touched());
    ASSERT_TRUE(test::clickAt(row(3), "PlayButton"));
    EXPECT_EQ(three.playThroughInjury, 1);
    EXPECT_TRUE(touched());
    // The row is looked up again by name, so the test doesn't assume that the click leaves him in
    // the same place.
    const int at = rowOf(three);
    ASSERT_GE(at, 0);
    EXPECT_FALSE(test::shown(row(at), "PlayButton"));
    EXPECT_TRUE(test::shown(row(at), "BenchButton"));

    // The flag is still set from the play click. Clearing it lets the later check prove that the
    // bench click sets it by itself.
    gm().gameInfo->updateTouched(false);
    ASSERT_TRUE(test::clickAt(row(at), "BenchButton"));
    EXPECT_EQ(three.playThroughInjury, 0);
    EXPECT_TRUE(touched());
    EXPECT_TRUE(test::shown(row(at), "PlayButton"));
    (void)four;
}

TEST_F(Injuries, AnotherTeamsPlayersGetNoChoiceAndAnUnknownInjuryHasNoName)
{
    ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 3)));
    const Team& own = userTeam();
    const Conference& conference = *gm().conferenceManager->getConference(own.conference);
    const Team* other = nullptr;
    // There is no break, so the last other team of the conference is taken. It comes from the
    // user's conference because the filter opens there, and its team list then holds this team
    // without choosing a conference first.
    for (const auto& [uid, division] : conference.teams)
        if (uid != own.uid)
            other = gm().teamManager->getTeamByID(uid);
    ASSERT_NE(other, nullptr);
    heal(*other);
    hurt(*other, 0, 1, 70);
    Player& unknown = hurt(*other, 1, 2, 60);
    // Only the type changes. His 2 weeks still place him second, below the player with 1 week.
    unknown.injuryType = 99;
    // A roster uid that names no player is passed over.
    gm().teamManager->getTeamByID(other->uid)->roster.push_back("NOPE00");
    reopenClosed();

    const auto& teams = component->teamFilter.teams();
    const auto at = std::find(teams.begin(), teams.end(), other->uid);
    ASSERT_NE(at, teams.end());
    // Entry 0 of the team dropdown is blank, so the team at index i of `teams()` is entry i + 1.
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/TeamDropdown"), static_cast<int>(at - teams.begin()) + 1));
    EXPECT_EQ(component->selectedTeam, other->uid);
    ASSERT_EQ(list().childCount(), 2);
    // Injuries of 1 and 2 weeks would offer the play button on the user's own team, so it is the
    // team that hides it here.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(test::shown(row(i), "PlayButton"));
        EXPECT_FALSE(test::shown(row(i), "BenchButton"));
    }
    // The weeks come from the player and are still shown. The name and both penalties need a table
    // entry, so the name falls back to "Injury" and the penalty texts end after their labels.
    EXPECT_EQ(test::textAt(row(1), "InjuryInfo"), "Injury: 2 Weeks");
    EXPECT_EQ(test::textAt(row(1), "InjurySkill"), "Injury Skill:");
    EXPECT_EQ(test::textAt(row(1), "InjuryOverall"), "Injury Overall:");

    // Healthy: nothing listed.
    heal(*other);
    ASSERT_TRUE(game.driver.click(pathOf("ViewTeamButton")));
    EXPECT_EQ(component->selectedTeam, userTeam().uid);
    heal(userTeam());
    // `heal` changes the players behind the open screen; selecting the team again fills the list
    // from the new state.
    component->selectTeam(userTeam().uid);
    EXPECT_EQ(list().childCount(), 0);
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
}

TEST_F(Injuries, TheFilterOffersTheTopDivisionOnly)
{
    openAt(3);
    const std::vector<std::string>& entries = component->teamFilter.conferences();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Top 25"), 0);
    int topDivision = 0;
    for (const auto& [abbreviation, conference] : gm().conferenceManager->conferences) {
        // Counting to exactly one rejects a conference listed twice as well as one left out.
        const bool listed = std::count(entries.begin(), entries.end(), abbreviation) == 1;
        EXPECT_EQ(listed, !conference->fcs) << abbreviation;
        topDivision += conference->fcs ? 0 : 1;
    }
    // With each top division conference found once above, an equal size leaves no room for an
    // extra entry, such as a blank one.
    EXPECT_EQ(static_cast<int>(entries.size()), topDivision);
    EXPECT_EQ(screen->findComponent<pf::Dropdown>("Filter/ConferenceDropdown")->shownText(), userTeam().conference);
    EXPECT_EQ(screen->findComponent<pf::Dropdown>("Filter/TeamDropdown")->shownText(), userTeam().name);
}

// The window's injury screenshot (CI) shows this dynasty: the user's team has injured
// players in week 9.
TEST_F(Injuries, TheScreenshotDynastyHasInjuredPlayersInWeekNine)
{
    openAt(9);
    EXPECT_GT(list().childCount(), 0);
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
}

} // namespace
} // namespace gd
