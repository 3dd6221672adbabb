// The team picker on the seed-1 dynasty, in the showcase: its filters, its cards, the
// selection a swipe or a refill makes, and the pooled cards.

#include "Showcase.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/PageView.h"
#include "platform/Text.h"
#include "platform/TextCompare.h"
#include "widgets/TeamPicker.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gd {
namespace {

// The fixture opens the showcase, finds the picker and its dropdown, and records the uid of each
// team the picker reports. The tests fill the carousel through the dropdown or by calling
// fillInConference, turn its pages with swipes, and then compare the picker's teams, the cards in
// the content node and the recorded uids. A refill can report a team by itself, so tests that
// count the callbacks of one action clear the record just before it.
class TeamPickerTest : public test::ShowcaseTest {
protected:
    TeamPicker* picker = nullptr;
    pf::Dropdown* dropdown = nullptr;
    std::vector<std::string> picked; // uids the callback got

    void SetUp() override
    {
        // Has to come first, as the lookups below need the opened scene.
        ShowcaseTest::SetUp();
        picker = component<TeamPicker>("Picker/TeamPicker");
        dropdown = component<pf::Dropdown>("Picker/TeamPicker/Filter/ConferenceDropdown");
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(dropdown, nullptr);
        // Added after the showcase has opened, so a selection made while opening is not in the
        // record.
        picker->addListener([this](Team& team) { picked.push_back(team.uid); });
    }

    GameManager& gm() { return game.gm(); }
    pf::Node& content() { return *at("Picker/TeamPicker/Content"); }

    // Chooses a filter in the dropdown as the player does, and lets a frame draw the cards.
    bool choose(const std::string& filter)
    {
        // The dropdown is driven by index, so the text is looked up in the picker's list first. A
        // filter that isn't listed gives false and never reaches the driver.
        const auto it = std::find(picker->conferences.begin(), picker->conferences.end(), filter);
        const bool chosen = it != picker->conferences.end() &&
                            game.driver.choose("Canvas/Picker/TeamPicker/Filter/ConferenceDropdown",
                                               static_cast<int>(it - picker->conferences.begin()));
        game.driver.runFrames(1);
        return chosen;
    }

    // Cards in the carousel and parked, every one the picker has.
    int cardsMade() { return content().childCount() + at("Picker/TeamPicker/Offscreen/Cards")->childCount(); }

    std::string cardText(int card, const char* child)
    {
        // Nothing is checked for null here: the card index and the child's name must exist.
        return content().childAt(card)->child(child)->getComponent<pf::Text>()->text();
    }
};

TEST_F(TeamPickerTest, TheFilterListsTheLeagueConferencesOnceThenStarsAndTheTop25)
{
    std::vector<std::string> expected = gm().conferenceManager->getNonFCS(true);
    int independents = 0;
    for (const std::string& abbreviation : expected) {
        const Conference* conference = gm().conferenceManager->getConference(abbreviation);
        ASSERT_NE(conference, nullptr);
        EXPECT_FALSE(conference->fcs) << abbreviation;
        // Adds 1 for a conference that plays no conference games, which is how the independents
        // are told apart.
        independents += conference->conferenceGames == 0;
    }
    EXPECT_EQ(independents, 1) << "the independents are one entry";
    for (const char* extra : {"1*", "2*", "3*", "4*", "5*", "Top 25"})
        expected.emplace_back(extra);
    EXPECT_EQ(picker->conferences, expected);
    EXPECT_EQ(dropdown->options(), expected);
    // The dropdown's value is an index into its options.
    EXPECT_EQ(dropdown->options()[static_cast<std::size_t>(dropdown->value())], gm().gameInfo->team()->conference)
        << "the showcase opens on the user's conference";
}

TEST_F(TeamPickerTest, AConferenceListsItsTeamsByNameAndSelectsTheFirst)
{
    const std::string conference = picker->conferences.at(1);
    ASSERT_TRUE(choose(conference));
    const Conference& members = *gm().conferenceManager->getConference(conference);
    // With equal counts, index i can be used for the team and for its card alike.
    ASSERT_EQ(picker->teams.size(), members.teams.size());
    ASSERT_EQ(content().childCount(), static_cast<int>(members.teams.size()));
    for (std::size_t i = 0; i < picker->teams.size(); ++i) {
        const Team& team = *gm().teamManager->getTeamByID(picker->teams[i]);
        EXPECT_TRUE(members.teams.contains(team.uid));
        if (i > 0) {
            // Comparing neighbours is enough to prove the whole order; 0 is allowed, as two names
            // may compare equal.
            EXPECT_LE(pf::compareText(gm().teamManager->getTeamByID(picker->teams[i - 1])->name, team.name), 0);
        }
        const int card = static_cast<int>(i);
        EXPECT_EQ(cardText(card, "Name"), team.name);
        EXPECT_EQ(cardText(card, "Nickname"), team.nickname);
        EXPECT_EQ(cardText(card, "Abbreviation"), team.name.substr(0, 1)) << "the name's first letter";
    }
    // Exactly one callback for the whole refill, not one for each card.
    EXPECT_EQ(picked, std::vector<std::string>{picker->teams.front()});
    EXPECT_EQ(picker->selectedTeamID(), picker->teams.front());
    EXPECT_EQ(at("Picker/TeamPicker")->getComponent<pf::PageView>()->currentPage(), 0);
}

TEST_F(TeamPickerTest, FourStarCardsShowFourStarsAndStarLevelsKeepToTheLeague)
{
    ASSERT_TRUE(choose("4*"));
    ASSERT_FALSE(picker->teams.empty());
    for (int card = 0; card < content().childCount(); ++card) {
        pf::Node* stars = content().childAt(card)->child("ActiveStars");
        int shown = 0;
        // Counts the stars switched on; the hidden ones remain children of the node.
        for (int i = 0; i < stars->childCount(); ++i)
            shown += stars->childAt(i)->activeSelf();
        EXPECT_EQ(shown, 4) << cardText(card, "Name");
    }
    for (const char* level : {"1*", "2*", "3*", "4*", "5*"}) {
        // Asks the picker's static list directly, so all five levels are checked without filling
        // the carousel.
        for (const std::string& uid : TeamPicker::getTeamsByPrestige(gm(), level)) {
            const Team& team = *gm().teamManager->getTeamByID(uid);
            EXPECT_FALSE(gm().conferenceManager->getConference(team.conference)->fcs) << team.name;
            // The level's first character gives the number: "4*" becomes '4' - '0' = 4.
            EXPECT_EQ(Grade::prestigeToStars(static_cast<int>(team.programPrestige)), level[0] - '0') << team.name;
        }
    }
}

TEST_F(TeamPickerTest, AnEmptyStarLevelOrAnUnknownFilterMakesNoCallback)
{
    // No league team is left at five stars.
    for (const std::string& uid : TeamPicker::getTeamsByPrestige(gm(), "5*"))
        gm().teamManager->getTeamByID(uid)->programPrestige = 85;
    // An empty list has no first team to select, so the selection from before the refill has to
    // survive it.
    const std::string before = picker->selectedTeamID();
    picked.clear();
    ASSERT_TRUE(choose("5*"));
    EXPECT_TRUE(picker->teams.empty());
    EXPECT_EQ(content().childCount(), 0);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(picker->selectedTeamID(), before);

    ASSERT_TRUE(choose("4*"));
    const std::vector<std::string> shown = picker->teams;
    picked.clear();
    // Called directly, because choose() turns away a filter that isn't listed. "top 25" shows that
    // the match is case-sensitive.
    for (const char* unknown : {"6*", "NOPE", "", "top 25"})
        picker->fillInConference(unknown);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(picker->teams, shown);
}

TEST_F(TeamPickerTest, OneSwipeOneCallbackAndARefillOnTheSelectedTeamNone)
{
    ASSERT_TRUE(choose("Top 25"));
    ASSERT_EQ(picker->teams, gm().teamManager->getTop25()) << "rank order";
    picked.clear();
    ASSERT_TRUE(game.driver.swipe("Canvas/Picker/TeamPicker", 1));
    // Gives the page turn time to settle before the selection is read.
    game.driver.runFrames(30);
    EXPECT_EQ(picked, std::vector<std::string>{picker->teams.at(1)});
    ASSERT_TRUE(game.driver.swipe("Canvas/Picker/TeamPicker", 0.05f)); // too short: back on the same card
    game.driver.runFrames(30);
    EXPECT_EQ(picked.size(), 1u) << "a swipe ending on the selected team";

    // A refill whose first card is the selected team.
    ASSERT_TRUE(game.driver.swipe("Canvas/Picker/TeamPicker", -1));
    game.driver.runFrames(30);
    ASSERT_EQ(picked.back(), picker->teams.front());
    picked.clear();
    picker->fillInConference("Top 25");
    EXPECT_TRUE(picked.empty());
}

TEST_F(TeamPickerTest, ACardWhoseTeamIsGoneSelectsNothing)
{
    ASSERT_TRUE(choose("Top 25"));
    picked.clear();
    // Index 1 is the page the swipe lands on. Its uid now belongs to no team, so the picker must
    // make no callback and keep the first team selected.
    picker->teams[1] = "NOTEAM";
    game.driver.runFrames(1);
    ASSERT_TRUE(game.driver.swipe("Canvas/Picker/TeamPicker", 1));
    game.driver.runFrames(30);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(picker->selectedTeamID(), picker->teams.front());
}

TEST_F(TeamPickerTest, ASecondRefillCopiesNoNewCard)
{
    // The largest filter first: every later one finds its cards parked.
    std::string largest;
    std::size_t most = 0;
    for (const std::string& filter : picker->conferences) {
        ASSERT_TRUE(choose(filter));
        // On a tie the earlier filter is kept; any filter of that size serves.
        if (picker->teams.size() > most) {
            most = picker->teams.size();
            largest = filter;
        }
    }
    ASSERT_TRUE(choose(largest));
    const int made = cardsMade();
    // Cards are reused between filters, so there are as many as the longest list needs and not the
    // sum of all lists: lists of 10, 14 and 12 teams would leave 14 cards, not 36.
    EXPECT_EQ(made, static_cast<int>(most));
    for (const std::string& filter : picker->conferences) {
        ASSERT_TRUE(choose(filter));
        // Parked cards are counted too, so moving a card in or out of the carousel doesn't change
        // the number, while a new copy would.
        EXPECT_EQ(cardsMade(), made) << filter;
    }
    // After the shorter lists, the largest one must be filled again from the parked cards alone.
    ASSERT_TRUE(choose(largest));
    EXPECT_EQ(cardsMade(), made);
}

} // namespace
} // namespace gd
