// The pieces the team, league and offseason screens share, on the seeded dynasty: the
// conference entries, the conference and team filter's variants, the position filter, and
// the pooled list with its player rows.

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Helper.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/TextCompare.h"
#include "screens/PlayerRow.h"
#include "screens/PooledList.h"
#include "screens/PositionFilter.h"
#include "screens/TeamFilter.h"
#include "support/SeededDynasty.h"
#include "widgets/ConferenceEntries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gd {
namespace {

// Checks the entries, filters and row list that several screens share against a tiny screen built
// from layout text in the seeded world. The dynasty loads once for the suite, while a fresh node
// tree is built before a test and destroyed after it. A test sets up a filter or list on nodes
// found by path, then drives it through dropdown values, button clicks or direct calls. Results
// are read back from the nodes and from what the callbacks recorded. The paths used in the tests
// must match the names in this layout.
constexpr const char* kitLayout = R"(KitScreen
  NotFound active=false [Text text="None"]
  Players
    "Scroll View" [ScrollView]
      Viewport
        Content stack=vertical
  Filter
    ConferenceDropdown [Dropdown]
    TeamDropdown [Dropdown]
    PositionDropdown [Dropdown]
  Offscreen active=false
    Row
    Templates
      Row size=0,104 include=PlayerRow
)";

// The tests share one loaded dynasty, so they read its league data and change just the nodes under
// their own holder.
class ScreenKit : public testing::Test {
protected:
    static void SetUpTestSuite() { shared.load(SeededDynasty::at(1, -5)); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline test::SharedDynasty shared;

    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so the
        // tests can use screen and helper without null checks.
        ASSERT_TRUE(shared.loaded());
        pf::World& world = shared.game().world;
        holder = &world.createNode("KitHolder");
        // The holder is stored before the layout is built, so TearDown still removes it when the
        // build fails.
        ASSERT_TRUE(world.buildLayoutText(kitLayout, "kit", holder));
        screen = holder->child("KitScreen");
        ASSERT_NE(screen, nullptr);
        helper = &screen->addComponent<Helper>();
    }
    void TearDown() override
    {
        // TearDown runs even after a failed SetUp, and holder is still null if the dynasty did not
        // load.
        if (holder)
            holder->destroy();
    }
    GameManager& gm() { return shared.game().gm(); }
    // Returns a reference, so the name must be one of the dropdowns under Filter in the layout.
    pf::Dropdown& dropdown(const char* name) { return *screen->findComponent<pf::Dropdown>(std::string("Filter/") + name); }
    Team& userTeam() { return *gm().teamManager->getTeamByID(gm().gameInfo->teamID); }
    // An empty uid stays in the result as an empty name, so names and uids keep matching indexes.
    std::vector<std::string> names(const std::vector<std::string>& uids)
    {
        std::vector<std::string> out;
        for (const std::string& uid : uids)
            out.push_back(uid.empty() ? "" : gm().teamManager->getTeamByID(uid)->name);
        return out;
    }

    pf::Node* holder = nullptr;
    pf::Node* screen = nullptr;
    Helper* helper = nullptr;
};

TEST_F(ScreenKit, ConferenceEntriesTakeTheAskedDivisionInNameOrder)
{
    const ConferenceManager& conferences = *gm().conferenceManager;
    const auto all = conferenceEntries(gm(), ConferenceSet::All, {"All", "Top 25"});
    // One entry per conference plus the two leading ones. This is an ASSERT because the lines
    // below index the first two entries and step past them.
    ASSERT_EQ(all.size(), conferences.conferences.size() + 2);
    EXPECT_EQ(all[0], "All");
    EXPECT_EQ(all[1], "Top 25");
    // The leading entries keep the order they were asked in, so the name order starts at the third
    // entry.
    EXPECT_TRUE(std::is_sorted(all.begin() + 2, all.end(), pf::TextLess{}));

    // These record that the loop met both special kinds of conference. Without them the checks
    // could pass on a league that has neither.
    bool lowerDivision = false;
    bool independents = false;
    for (const auto& [abbreviation, conference] : conferences.conferences) {
        const auto top = conferenceEntries(gm(), ConferenceSet::TopDivision);
        const auto playing = conferenceEntries(gm(), ConferenceSet::TopDivisionNoIndependents);
        // Counting to exactly one means that a top-division conference listed twice fails as well
        // as one left out.
        const bool inTop = std::ranges::count(top, abbreviation) == 1;
        const bool inPlaying = std::ranges::count(playing, abbreviation) == 1;
        EXPECT_EQ(inTop, !conference->fcs) << abbreviation;
        // A top-division conference that plays no conference games counts as independent: it is in
        // the first list but not in this one.
        EXPECT_EQ(inPlaying, !conference->fcs && conference->conferenceGames > 0) << abbreviation;
        lowerDivision |= conference->fcs;
        independents |= !conference->fcs && conference->conferenceGames == 0;
    }
    EXPECT_TRUE(lowerDivision && independents) << "the default league has both";
    EXPECT_EQ(leagueConferences(gm(), EntryOrder::ByName), conferenceEntries(gm(), ConferenceSet::TopDivisionNoIndependents));
}

TEST_F(ScreenKit, PositionFilterOffersTwelveEntriesAndActsOnANewOne)
{
    PositionFilter filter;
    int redraws = 0;
    // The callback just counts, so the test can tell a real change of position from a repeated
    // one.
    filter.setUp(dropdown("PositionDropdown"), [&] { ++redraws; });
    const std::vector<std::string> expected = {"All", "QB", "HB", "WR", "TE", "OL", "DL", "LB", "CB", "S", "P", "K"};
    EXPECT_EQ(dropdown("PositionDropdown").options(), expected);
    EXPECT_EQ(filter.position(), "All");
    // Index 11 is the last of the twelve entries, "K".
    dropdown("PositionDropdown").setValue(11);
    EXPECT_EQ(filter.position(), "K");
    // Choosing the entry already shown must not call back. The expected total of one leaves room
    // for the change to "K" and nothing from the setup or the repeat.
    dropdown("PositionDropdown").setValue(11);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ScreenKit, TeamFilterVariants)
{
    // Shared by the blocks below, so a block that compares it clears out earlier reports first.
    // Each block sets up its own filter on the same dropdowns.
    std::vector<std::string> chosen;
    auto report = [&](const std::string& uid) { chosen.push_back(uid); };
    const Team& user = userTeam();

    {
        // Every conference; a conference's teams by name after a blank; the blank does nothing.
        TeamFilter filter;
        filter.setUp(gm(), dropdown("ConferenceDropdown"), dropdown("TeamDropdown"), TeamFilter::offseason(), report);
        EXPECT_EQ(filter.conferences(), conferenceEntries(gm(), ConferenceSet::All));
        filter.viewTeam(user.uid);
        // Exactly one report, although viewTeam moves both the conference and the team dropdown.
        EXPECT_EQ(chosen, std::vector<std::string>{user.uid});
        EXPECT_EQ(dropdown("ConferenceDropdown").shownText(), user.conference);
        EXPECT_EQ(dropdown("TeamDropdown").shownText(), user.name);
        const auto teamNames = names(filter.teams());
        EXPECT_TRUE(std::is_sorted(teamNames.begin(), teamNames.end(), pf::TextLess{}));
        // The filter's team list has no blank, while the dropdown starts with one. Dropdown index
        // i therefore stands for teams()[i - 1].
        EXPECT_EQ(teamNames.size(), gm().conferenceManager->getConference(user.conference)->teams.size());
        std::vector<std::string> options = {""};
        options.insert(options.end(), teamNames.begin(), teamNames.end());
        EXPECT_EQ(dropdown("TeamDropdown").options(), options);

        // Another conference: the team entries refill on the blank, nothing is reported.
        const int other = user.conference == filter.conferences()[0] ? 1 : 0;
        // Drops the report from viewTeam, so the check for silence covers the conference change
        // alone.
        chosen.clear();
        // The index is 1 if the user's conference comes first and 0 otherwise, so this is a real
        // change of conference.
        dropdown("ConferenceDropdown").setValue(other);
        EXPECT_TRUE(chosen.empty());
        EXPECT_EQ(dropdown("TeamDropdown").value(), 0);
        EXPECT_EQ(filter.chosenConference(), filter.conferences()[static_cast<std::size_t>(other)]);
        // Index 2 reports teams()[1] because of the blank at 0, and going back to the blank adds
        // no second report. The conference needs at least two teams for this.
        dropdown("TeamDropdown").setValue(2);
        dropdown("TeamDropdown").setValue(0);
        EXPECT_EQ(chosen, std::vector<std::string>{filter.teams()[1]});
    }
    {
        // "Top 25" first: the ranked teams in rank order.
        TeamFilter filter;
        chosen.clear();
        filter.setUp(gm(), dropdown("ConferenceDropdown"), dropdown("TeamDropdown"), TeamFilter::roster(), report);
        EXPECT_EQ(filter.conferences()[0], "Top 25");
        // Calls the filter directly, so the refill does not depend on whether index 0 is a new
        // value for the dropdown.
        filter.conferenceSelected(0);
        EXPECT_EQ(filter.teams(), gm().teamManager->getTop25());
        // "Top 25" is a ranking and not a conference, so no conference counts as chosen.
        EXPECT_EQ(filter.chosenConference(), "");
    }
    {
        // The top division only.
        TeamFilter filter;
        filter.setUp(gm(), dropdown("ConferenceDropdown"), dropdown("TeamDropdown"), TeamFilter::topDivision(), report);
        EXPECT_EQ(filter.conferences(), conferenceEntries(gm(), ConferenceSet::TopDivision));
    }
    {
        // "All" entries: the league's "All" offers only "" and "All", reported as "".
        TeamFilter filter;
        chosen.clear();
        filter.setUp(gm(), dropdown("ConferenceDropdown"), dropdown("TeamDropdown"), TeamFilter::statistics(), report);
        EXPECT_EQ(filter.conferences()[0], "All");
        filter.viewTeam(user.uid);
        EXPECT_EQ(dropdown("TeamDropdown").options()[1], "All");
        EXPECT_EQ(dropdown("TeamDropdown").shownText(), user.name);
        // Index 1 is "All", reported as an empty uid. The conference change then refills the
        // entries without a report, and choosing index 1 again reports once more, which gives the
        // user's uid and two empty strings.
        dropdown("TeamDropdown").setValue(1);
        dropdown("ConferenceDropdown").setValue(0);
        EXPECT_EQ(dropdown("TeamDropdown").options(), (std::vector<std::string>{"", "All"}));
        EXPECT_EQ(filter.chosenConference(), "");
        dropdown("TeamDropdown").setValue(1);
        EXPECT_EQ(chosen, (std::vector<std::string>{user.uid, "", ""}));
    }
}

TEST_F(ScreenKit, PooledListReusesRowsAndShowsNotFoundWhenEmpty)
{
    // The list gets the node to fill, the row template to copy and the parent for idle rows. That
    // parent sits under the inactive Offscreen node, so parked rows stay out of sight.
    PooledList list{screen->find("Players"), screen->find("Offscreen/Templates/Row"), screen->find("Offscreen/Row")};
    std::vector<const Player*> players;
    for (const std::string& uid : userTeam().roster)
        if (players.size() < 3)
            players.push_back(gm().playerManager->getPlayer(uid));
    // The fill callback indexes this vector by row number, so n must not exceed three.
    ASSERT_EQ(players.size(), 3u);
    std::vector<std::string> opened;
    auto fill = [&](int n) {
        return list.fill(*helper, n, [&](pf::Node& row, int i) {
            drawPlayerRow(gm(), row, *players[static_cast<std::size_t>(i)],
                          [&](const std::string& uid) { opened.push_back(uid); });
        });
    };

    EXPECT_TRUE(fill(3));
    pf::Node& content = *list.content();
    ASSERT_EQ(content.childCount(), 3);
    EXPECT_FALSE(screen->find("NotFound")->activeSelf());
    const Player& second = *players[1];
    EXPECT_EQ(content.childAt(1)->findComponent<pf::Text>("Name")->text(), second.getName());
    EXPECT_EQ(content.childAt(1)->findComponent<pf::Text>("Position")->text(), PlayerHelper::positionString(second.position));
    EXPECT_EQ(content.childAt(1)->findComponent<pf::Text>("Overall")->text(), formatInt(second.overall));
    EXPECT_TRUE(content.childAt(1)->find("Stats/Stat0")->activeSelf());

    // An empty fill returns false and parks the three rows under Offscreen/Row instead of
    // destroying them.
    EXPECT_FALSE(fill(0));
    EXPECT_EQ(content.childCount(), 0);
    EXPECT_EQ(screen->find("Offscreen/Row")->childCount(), 3);
    EXPECT_TRUE(screen->find("NotFound")->activeSelf());

    // Reused rows keep one listener each: the row's own player.
    EXPECT_TRUE(fill(2));
    // Two of the three parked rows are taken back and one remains, so no new row was made.
    EXPECT_EQ(screen->find("Offscreen/Row")->childCount(), 1);
    EXPECT_FALSE(screen->find("NotFound")->activeSelf());
    auto* button = content.childAt(1)->findComponent<pf::Button>("PlayerInfoButton");
    // This row was already drawn by the first fill. If drawing added a listener instead of
    // replacing the old one, the count would be 2 and a click would open two players.
    EXPECT_EQ(button->listenerCount(), 1);
    ASSERT_TRUE(button->click());
    ASSERT_TRUE(content.childAt(0)->findComponent<pf::Button>("InfoButton")->click());
    // The second row was clicked first, so its player leads. Both buttons report the player of the
    // row they sit on.
    EXPECT_EQ(opened, (std::vector<std::string>{players[1]->uid, players[0]->uid}));
}

} // namespace
} // namespace gd
