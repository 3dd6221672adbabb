// The roster list and the depth-chart list of the user's team on the seed-1 dynasty, in
// their shipped scenes: what the dropdowns select, every card field, the redshirt buttons
// by week, pooled rows and their buttons.

#include "TableScenes.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "widgets/DisplayTexts.h"
#include "widgets/RosterUI.h"

#include <algorithm>
#include <set>

namespace gd {
namespace {

// The rows that show a player: active and not the reorder list's placeholder.
std::vector<pf::Node*> shownRows(const pf::Node& holder)
{
    // Keeps the order of the children, so index i is the i-th row on the screen. The tests rely on
    // this when they check sorting.
    std::vector<pf::Node*> out;
    for (int i = 0; i < holder.childCount(); ++i)
        if (holder.childAt(i)->activeSelf() && holder.childAt(i)->name() != "Fake")
            out.push_back(holder.childAt(i));
    return out;
}

// A missing node counts as hidden, and only the node's own flag is read, so a child of a hidden
// part can still be reported as shown.
bool shown(const pf::Node& card, const std::string& path)
{
    const pf::Node* n = card.find(path);
    return n && n->activeSelf();
}

pf::Color textColor(const pf::Node& card, const std::string& path)
{
    const auto* t = card.findComponent<pf::Text>(path);
    return t ? t->color() : pf::Color{};
}

// A list in its scene: list mode ("Roster") or depth-chart mode ("Depth Chart").
struct RosterScene {
    test::WidgetScene scene;
    RosterUI* list = nullptr;
    std::string path; // of the list's node from the canvas
    std::string filter;

    // `list` stays null if the scene does not open or has no list at `path`, which each test
    // asserts first. The two modes keep their rows and filters at different paths, and the helpers
    // below hide that.
    RosterScene(test::TestGame& game, bool depthChart)
        : scene(game), path(depthChart ? "Depth Chart" : "Roster"), filter(depthChart ? "Filter" : "Roster/Filter")
    {
        if (scene.open(depthChart ? "DepthChartShowcase" : "RosterShowcase"))
            list = scene.component<RosterUI>(path);
    }
    pf::Node& holder() { return *scene.at(path == "Roster" ? "Roster/Scroll View/Viewport/Content" : path + "/Content"); }
    // In list mode the row is the card itself; in the depth chart the card sits deeper inside the
    // row.
    pf::Node& card(pf::Node& row) { return path == "Roster" ? row : *row.find("Card/RosterCard"); }
    // Chooses entries of the two dropdowns, as the player does.
    bool choose(const char* dropdown, std::string_view entry)
    {
        // Entries must match exactly, including case. The result is false when the dropdown or the
        // entry is missing, or when the dropdown turns the choice down, so callers can assert on
        // it.
        auto* d = scene.component<pf::Dropdown>(filter + "/" + dropdown);
        if (!d)
            return false;
        const auto& options = d->options();
        const auto it = std::find(options.begin(), options.end(), entry);
        return it != options.end() && d->choose(static_cast<int>(it - options.begin()));
    }
};

class RosterList : public test::DynastyAtWeek9 {
protected:
    const Team& team() { return *gm().gameInfo->team(); }
    // An empty position gives the whole roster. The order is the roster's own, so it serves for
    // counts and not for checking the sorting.
    std::vector<const Player*> roster(std::string_view position = "")
    {
        std::vector<const Player*> out;
        for (const std::string& uid : team().roster) {
            const Player* p = gm().playerManager->getPlayer(uid);
            if (position.empty() || PlayerHelper::positionString(p->position) == position)
                out.push_back(p);
        }
        return out;
    }
};

TEST_F(RosterList, OpensOnTheQuarterbacksBestFirstWithEveryCardField)
{
    RosterScene at(game(), false);
    ASSERT_NE(at.list, nullptr);
    EXPECT_EQ(at.scene.component<pf::Dropdown>("Roster/Filter/PositionDropdown")->shownText(), "QB");
    EXPECT_EQ(at.scene.component<pf::Dropdown>("Roster/Filter/SortDropdown")->shownText(), "OVR");
    EXPECT_EQ(at.list->currentPosition(), "QB");
    const std::vector<pf::Node*> rows = shownRows(at.holder());
    ASSERT_EQ(rows.size(), roster("QB").size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row is named after its player's uid, which is how the tests get from a card back to
        // the player it should show.
        const Player& p = *gm().playerManager->getPlayer(rows[i]->name());
        const pf::Node& card = *rows[i];
        EXPECT_EQ(p.position, Player::Position::QB);
        if (i > 0) {
            EXPECT_GE(gm().playerManager->getPlayer(rows[i - 1]->name())->overall, p.overall);
        }
        EXPECT_EQ(test::textAt(card, "Name"), upperCase(p.getName()));
        EXPECT_EQ(test::textAt(card, "Overall"), formatInt(p.overall));
        EXPECT_EQ(textColor(card, "Overall"), ColorManager::getGradeColor(p.overall));
        EXPECT_EQ(test::textAt(card, "Position"), "QB");
        EXPECT_EQ(test::textAt(card, "Year"), classYearShort(p));
        EXPECT_FALSE(shown(card, "Sort")) << "the rating dropdown stands on OVR";
        EXPECT_EQ(shown(card, "Streak"), p.streak != 0);
        if (p.streak != 0) {
            // A streak of 1 is the hot one and any other value but 0 is cold; at 0 the whole
            // Streak part is hidden.
            EXPECT_EQ(shown(card, "Streak/HotIcon"), p.streak == 1);
            EXPECT_EQ(shown(card, "Streak/ColdIcon"), p.streak != 1);
        }
        EXPECT_EQ(shown(card, "Injury"), p.injuryLength > 0);
        EXPECT_TRUE(shown(card, "EditButton"));
        const pf::Node& stats = *card.child("Stats");
        const char* labels[] = {"THP", "THA", "SPD"};
        // The card has five rating slots and a quarterback fills three: slots 0 to 2 are on, 3 and
        // 4 off, with dividers after 0 and 1 only.
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(stats.childAt(s)->activeSelf(), s < 3) << s;
            if (s < 3) {
                EXPECT_EQ(test::textAt(*stats.childAt(s), "Label"), labels[s]);
                EXPECT_EQ(test::textAt(*stats.childAt(s), "Stat"), formatInt(RosterUI::getStatType(p, labels[s])));
                EXPECT_EQ(shown(*stats.childAt(s), "Divider"), s < 2) << "dividers only between ratings";
            }
        }
    }
    // A position entry lists only that position, from the chart behind it.
    for (std::size_t e = 1; e < RosterUI::positions.size(); ++e) {
        const std::string_view code = RosterUI::positions[e];
        ASSERT_TRUE(at.choose("PositionDropdown", code));
        const std::vector<pf::Node*> listed = shownRows(at.holder());
        // Each choice refills the same holder, so rows left visible from a longer list would make
        // this count too high.
        EXPECT_EQ(listed.size(), RosterUI::getPlayers(gm(), team(), code, false).size()) << code;
        for (const pf::Node* row : listed)
            EXPECT_EQ(PlayerHelper::positionString(gm().playerManager->getPlayer(row->name())->position), code);
    }
}

TEST_F(RosterList, AllBySpeedSortsTheWholeRosterAndShowsTheSpeedBesideTheStoredOverall)
{
    RosterScene at(game(), false);
    ASSERT_NE(at.list, nullptr);
    ASSERT_TRUE(at.choose("PositionDropdown", "ALL"));
    ASSERT_TRUE(at.choose("SortDropdown", "SPD"));
    const std::vector<pf::Node*> rows = shownRows(at.holder());
    // Equal sizes show that no player is dropped when positions are mixed. Ties in speed may stand
    // in any order, so only neighbours are compared, with >=.
    ASSERT_EQ(rows.size(), team().roster.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Player& p = *gm().playerManager->getPlayer(rows[i]->name());
        if (i > 0) {
            EXPECT_GE(gm().playerManager->getPlayer(rows[i - 1]->name())->speed, p.speed);
        }
        EXPECT_TRUE(shown(*rows[i], "Sort"));
        EXPECT_EQ(test::textAt(*rows[i], "Sort/StatType"), "SPD");
        EXPECT_EQ(test::textAt(*rows[i], "Sort/Stat"), formatInt(p.speed));
        EXPECT_EQ(textColor(*rows[i], "Sort/Stat"), ColorManager::getGradeColor(p.speed));
        // The big number stays the overall even when the list is sorted by another rating, which
        // goes into the Sort part beside it.
        EXPECT_EQ(test::textAt(*rows[i], "Overall"), formatInt(p.overall));
    }
}

TEST_F(RosterList, AKickerShowsTwoSlotsAndAShorterListHidesRowsWhoseButtonsActForTheirNewPlayer)
{
    RosterScene at(game(), false);
    ASSERT_NE(at.list, nullptr);
    std::vector<std::string> info;
    std::vector<std::string> edits;
    std::vector<bool> found;
    // The callbacks only record what they are given, so the vectors show how often each one ran
    // and for which player.
    at.list->showRoster(
        nullptr, [&info](const std::string& uid) { info.push_back(uid); }, {},
        [&found](bool f) { found.push_back(f); }, [&edits](const std::string& uid) { edits.push_back(uid); });
    ASSERT_TRUE(at.choose("PositionDropdown", "ALL"));
    // Listing everyone first creates a row for each player, which makes the kicker list a
    // shrinking one that must reuse them.
    const int all = static_cast<int>(shownRows(at.holder()).size());
    ASSERT_TRUE(at.choose("PositionDropdown", "K"));
    const std::vector<pf::Node*> rows = shownRows(at.holder());
    ASSERT_EQ(rows.size(), roster("K").size());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(at.holder().childCount(), all) << "rows are reused, surplus ones hidden";
    for (int i = static_cast<int>(rows.size()); i < at.holder().childCount(); ++i)
        EXPECT_FALSE(at.holder().childAt(i)->activeSelf()) << i;
    // One entry from showRoster() itself and one from each of the two dropdown choices, all of
    // which found players.
    EXPECT_EQ(found, (std::vector<bool>{true, true, true}));

    pf::Node& kicker = *rows[0];
    const pf::Node& stats = *kicker.child("Stats");
    EXPECT_TRUE(stats.childAt(0)->activeSelf());
    EXPECT_TRUE(stats.childAt(1)->activeSelf());
    EXPECT_FALSE(stats.childAt(2)->activeSelf());
    EXPECT_EQ(test::textAt(*stats.childAt(1), "Label"), "KA");
    EXPECT_TRUE(shown(*stats.childAt(0), "Divider"));
    EXPECT_FALSE(shown(*stats.childAt(1), "Divider")) << "none after the last rating";

    // The row showed another player before: its buttons now act once, for the kicker.
    for (const char* button : {"InfoButton", "PlayerInfoButton", "EditButton"})
        ASSERT_TRUE(kicker.findComponent<pf::Button>(button)->click()) << button;
    // Two of the three buttons report through the info callback and one through edit. An action
    // left from the row's earlier player would add a further entry under another uid.
    EXPECT_EQ(info, (std::vector<std::string>{kicker.name(), kicker.name()}));
    EXPECT_EQ(edits, std::vector<std::string>{kicker.name()});
    EXPECT_EQ(gm().playerManager->getPlayer(kicker.name())->position, Player::Position::K);
}

TEST_F(RosterList, ThePlaceholderRowIsNeverFilledAndThePlayersFillTheRowsAroundIt)
{
    RosterScene at(game(), true);
    ASSERT_NE(at.list, nullptr);
    pf::Node& fake = game().world.createNode("Fake", &at.holder());
    // Index 1 puts the placeholder between the first and second player, where a fill that went by
    // child index alone would hit it.
    fake.setSiblingIndex(1);
    at.list->showRoster(nullptr, true);
    const std::vector<std::string>& chart = *team().findChart("QB");
    const std::vector<pf::Node*> rows = shownRows(at.holder());
    ASSERT_EQ(rows.size(), chart.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->name(), chart[i]);
    EXPECT_EQ(at.holder().childAt(1), &fake);
    EXPECT_EQ(fake.childCount(), 0) << "never given a card";
    // Rows behind the placeholder shift by one: child 0 is chart[0], child 1 the placeholder,
    // child 2 chart[1].
    EXPECT_EQ(at.holder().childAt(2)->name(), chart[1]);
}

TEST_F(RosterList, TheKickReturnChartListsItsPlayersInChartOrderWithTheirReturnRating)
{
    RosterScene at(game(), true);
    ASSERT_NE(at.list, nullptr);
    EXPECT_EQ(at.list->currentPosition(), "QB") << "the depth chart opens on the first chart";
    ASSERT_TRUE(at.choose("PositionDropdown", "KR"));
    EXPECT_EQ(at.list->currentPosition(), "KR");
    const std::vector<pf::Node*> rows = shownRows(at.holder());
    const std::vector<std::string>& chart = *team().findChart("KR");
    ASSERT_EQ(rows.size(), chart.size());
    std::set<Player::Position> positions;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Fatal, because the checks below read the player from the chart and the card from the
        // row, and must be about the same person.
        ASSERT_EQ(rows[i]->name(), chart[i]) << "chart order";
        const Player& p = *gm().playerManager->getPlayer(chart[i]);
        positions.insert(p.position);
        pf::Node& card = at.card(*rows[i]);
        // A depth chart shows the rating for the chart's position, not the stored overall that the
        // roster list shows.
        EXPECT_EQ(test::textAt(card, "Overall"), formatInt(p.getOverall("KR")));
        EXPECT_EQ(test::textAt(card, "Name"), upperCase(p.getName()));
    }
    // Return men come from several positions, so a list that had filtered the roster by one
    // position could not pass.
    EXPECT_GT(positions.size(), 1u) << "half-backs, receivers, corners and safeties";
    EXPECT_FALSE(positions.contains(Player::Position::QB));
}

TEST(RosterPlayers, TheCodesOfTheListsAndTheirFaults)
{
    // Uses a game of its own, because the test damages the depth chart and the roster below.
    test::TestGame game;
    ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 9)));
    GameManager& gm = game.gm();
    Team& team = *gm.gameInfo->team();
    // The code for everyone is accepted in both spellings and with either value of the last
    // argument.
    EXPECT_EQ(RosterUI::getPlayers(gm, team, "All", false).size(), team.roster.size());
    EXPECT_EQ(RosterUI::getPlayers(gm, team, "ALL", true).size(), team.roster.size());
    EXPECT_TRUE(RosterUI::getPlayers(gm, team, "RET", true).empty()) << "no chart of that code";
    EXPECT_TRUE(RosterUI::getPlayers(gm, team, "", false).empty());
    // Counted before the unknown uid goes in, so an equal count afterwards means that only that
    // uid was skipped.
    const std::size_t onChart = team.findChart("QB")->size();
    team.depthChart["QB"].insert(team.depthChart["QB"].begin(), "NOPE12");
    team.roster.push_back("GONE12");
    EXPECT_EQ(RosterUI::getPlayers(gm, team, "QB", true).size(), onChart) << "a uid naming no player is skipped";
    // The roster now holds one uid without a player, hence its size minus one.
    EXPECT_EQ(RosterUI::getPlayers(gm, team, "ALL", false).size(), team.roster.size() - 1);
    // The scene is opened only after the damage, so the list itself has to cope with the unknown
    // uids as well.
    RosterScene at(game, false);
    ASSERT_NE(at.list, nullptr);
    ASSERT_TRUE(at.choose("PositionDropdown", "ALL"));
    EXPECT_EQ(shownRows(at.holder()).size(), team.roster.size() - 1);
}

// The redshirt buttons need the preseason: by week 9 every starter has played too often.
TEST(RosterRedshirts, ShowForTheUsersEligiblePlayersInThePreseasonOnly)
{
    test::TestGame game;
    ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 0)));
    GameManager& gm = game.gm();
    Team& team = *gm.gameInfo->team();
    Player& used = *gm.playerManager->getPlayer(team.roster.front());
    // Makes him a senior with redshirt value 1, which guarantees one player on the list without
    // the button and gives "SR (RS)" as his year.
    used.setYear(3, 1);
    RosterScene at(game, false);
    ASSERT_NE(at.list, nullptr);
    ASSERT_TRUE(at.choose("PositionDropdown", "ALL"));
    int buttons = 0;
    for (pf::Node* row : shownRows(at.holder())) {
        const Player& p = *gm.playerManager->getPlayer(row->name());
        // The value 1 hides the button; every other value shows it, and 2 also lights its Active
        // part.
        EXPECT_EQ(shown(*row, "RedshirtButton"), p.redshirt != 1) << p.getName();
        EXPECT_EQ(shown(*row, "RedshirtButton/Active"), p.redshirt == 2) << p.getName();
        buttons += shown(*row, "RedshirtButton");
    }
    // Makes sure that the loop met players with a button and did not pass on hidden ones alone.
    EXPECT_GT(buttons, 0);
    pf::Node* usedRow = nullptr;
    for (pf::Node* row : shownRows(at.holder()))
        if (row->name() == used.uid)
            usedRow = row;
    ASSERT_NE(usedRow, nullptr);
    EXPECT_EQ(test::textAt(*usedRow, "Year"), "SR (RS)");

    // A click toggles him (the scene's action) and the redrawn card shows it.
    pf::Node* row = shownRows(at.holder()).back();
    // Copied before the click, because the list is redrawn by it and the row may then stand for
    // someone else. For the same reason he is searched for again by uid afterwards.
    const std::string uid = row->name();
    // The player prepared above has no button to click, so the last row must not be his.
    ASSERT_NE(uid, used.uid);
    ASSERT_TRUE(row->findComponent<pf::Button>("RedshirtButton")->click());
    EXPECT_EQ(gm.playerManager->getPlayer(uid)->redshirt, 2);
    for (pf::Node* r : shownRows(at.holder()))
        if (r->name() == uid) {
            EXPECT_TRUE(shown(*r, "RedshirtButton/Active"));
        }

    // Another team's players never show it, and nobody does in the offseason.
    Team* other = nullptr;
    // Any other team with players will do; the loop keeps the last one it meets.
    for (const auto& [tid, t] : gm.teamManager->allTeams)
        if (tid != team.uid && !t->roster.empty())
            other = t.get();
    ASSERT_NE(other, nullptr);
    at.list->showRoster(other, true);
    for (pf::Node* r : shownRows(at.holder()))
        EXPECT_FALSE(shown(*r, "RedshirtButton"));
    // Changing the week alone does not redraw the cards, so the user's team is shown again before
    // they are checked.
    gm.gameInfo->week = -3;
    at.list->showRoster(&team, true);
    for (pf::Node* r : shownRows(at.holder()))
        EXPECT_FALSE(shown(*r, "RedshirtButton"));
}

} // namespace
} // namespace gd
