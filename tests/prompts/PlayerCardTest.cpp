// The player card as a screen shows it: the header, the ratings, the award filters, the
// team link and the tab marker's slide.

#include "CardFixture.h"

#include "core/GameInfo.h"
#include "core/Grade.h"
#include "league/Award.h"
#include "league/Injury.h"
#include "league/Player.h"
#include "league/StatManager.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "prompts/PlayerPromptUI.h"
#include "prompts/TeamPromptUI.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/DisplayTexts.h"
#include "widgets/StatsContainer.h"

#include <memory>
#include <vector>

namespace gd {
namespace {

// Gives the tests players to show, access to the award filters and rows, and hand-made awards
// whose kind and season are known in advance.
class PlayerCardOnDynasty : public test::CardsOnDynasty {
protected:
    PlayerPromptUI& card() { return *cards().playerCard(); }
    const Team& userTeam() { return *gm().gameInfo->team(); }
    // The head of one of the user's depth charts.
    Player& starter(const char* chart)
    {
        // Both the chart and its first entry are used unchecked, so the name must be that of a
        // chart the user's team has filled.
        return *gm().playerManager->getPlayer(userTeam().findChart(chart)->front());
    }
    // Takes just the dropdown's own name; the path up to the filter row is added here. The driver
    // needs the full path from the overlay instead, which the award test builds for itself.
    pf::Dropdown& filter(const char* name)
    {
        return *panel("Info").findComponent<pf::Dropdown>(std::string("Content/Tabs/Awards/AwardsContainer/Filter/") +
                                                          name);
    }
    pf::Node& awardRows() { return *at("Info", "Content/Tabs/Awards/AwardsContainer/Content/Viewport/Rows"); }
    // The names come back in row order, so comparing the lists checks the order of the awards as
    // well as which ones are shown.
    std::vector<std::string> awardNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < awardRows().childCount(); ++i)
            names.push_back(awardRows().childAt(i)->findComponent<pf::Text>("Name")->text());
        return names;
    }
    static std::shared_ptr<Award> award(int type, int id, int season, int week, const std::string& conference)
    {
        auto a = std::make_shared<Award>();
        a->setAward(type, id);
        // setDate takes the week first, while this helper takes the season first, so the two are
        // swapped here. Yearly awards are made with week -1 and league awards with an empty
        // conference.
        a->setDate(week, season);
        a->setConference(conference);
        return a;
    }
};

TEST_F(PlayerCardOnDynasty, TheHeaderAndRatingsOfTheStartingQuarterback)
{
    const Player& qb = starter("QB");
    cards().viewPlayerInfo(qb.uid);
    EXPECT_EQ(showcase->currentPrompt, "Info");
    EXPECT_EQ(card().tabs().current(), "Skills");
    EXPECT_EQ(text("Info", "Header/Name"), qb.firstName + " " + qb.lastName);
    EXPECT_EQ(text("Info", "Header/Position"), "QB");
    // City and state are joined by a comma without a space.
    EXPECT_EQ(text("Info", "Header/Location"), qb.city + "," + qb.state);
    EXPECT_EQ(text("Info", "Header/Year"), classYearLong(qb));
    EXPECT_EQ(text("Info", "Header/Team/Thumbnail/Name"), userTeam().name.substr(0, 1));
    EXPECT_EQ(text("Info", "Header/Avatar/Character/Number"), std::to_string(qb.number));
    EXPECT_EQ(text("Info", "Content/Tabs/Skills/OVR/Stat"), std::to_string(qb.overall));
    EXPECT_EQ(text("Info", "Content/Tabs/Skills/PRO/Stat"), Grade::getLetterGrade(qb.progression));
    EXPECT_EQ(text("Info", "Content/Tabs/Skills/THA/Stat"), std::to_string(qb.passAccuracy));
    // The kicking ratings are checked on a quarterback, so they are filled for players who are not
    // kickers too.
    EXPECT_EQ(text("Info", "Content/Tabs/Skills/KP/Stat"), std::to_string(qb.kickPower));
    EXPECT_EQ(text("Info", "Content/Tabs/Skills/KA/Stat"), std::to_string(qb.kickAccuracy));
    EXPECT_EQ(text("Info", "Content/Tabs/Skills/INJ/Stat"), std::to_string(qb.injury));

    // The home state's badge replaces the sample in the sample's look.
    pf::Node& holder = *at("Info", "Header/State/Thumbnail/State");
    // Exactly one child proves that the badge took the sample's place. A second one would mean
    // badges pile up with each player viewed.
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.childAt(0)->name(), qb.state);
    const auto* image = holder.childAt(0)->findComponent<pf::Image>("Image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->themeLabel(), "StateBadge");
    EXPECT_TRUE(holder.childAt(0)->activeSelf());
}

TEST_F(PlayerCardOnDynasty, StreakInjuryAndHomeStateOfOnePlayer)
{
    Player& p = starter("HB");
    // The player belongs to the dynasty that the tests share, so each field changed below is
    // guarded before its first change.
    test::Restore<int> streak(p.streak);
    test::Restore<int> type(p.injuryType);
    test::Restore<int> length(p.injuryLength);
    test::Restore<int> playing(p.playThroughInjury);
    test::Restore<std::string> state(p.state);
    test::Restore<int> year(p.year);
    test::Restore<int> redshirt(p.redshirt);

    // A negative streak shows the cold icon and hides the hot one. Injury type 0 is the first
    // entry of the injury list, a length of 1 gives the singular "1 Week", and playing through it
    // adds "(Playing)".
    p.streak = -1;
    p.injuryType = 0;
    p.injuryLength = 1;
    p.playThroughInjury = 1;
    p.year = 1;
    p.redshirt = 1;
    cards().viewPlayerInfo(p.uid);
    EXPECT_TRUE(at("Info", "Header/Streak")->activeSelf());
    EXPECT_FALSE(at("Info", "Header/Streak/HotIcon")->activeSelf());
    EXPECT_TRUE(at("Info", "Header/Streak/ColdIcon")->activeSelf());
    EXPECT_TRUE(at("Info", "Header/Injury")->activeSelf());
    EXPECT_EQ(text("Info", "Header/Injury/Info"), gm().injuryManager->injuries[0].name + ": 1 Week (Playing)");
    EXPECT_EQ(text("Info", "Header/Year"), "Sophmore (RS)");

    p.streak = 0;
    // No injury has this number, so the line falls back to the plain word "Injury". The length of
    // 3 gives the plural, and without playing through it the suffix is gone.
    p.injuryType = 999;
    p.injuryLength = 3;
    p.playThroughInjury = 0;
    // Year 4 has no class name, so the text is empty even though the redshirt flag is still set.
    p.year = 4;
    // An unknown state leaves the badge of the last one.
    const std::string shownState = at("Info", "Header/State/Thumbnail/State")->childAt(0)->name();
    p.state = "ZZ";
    cards().viewPlayerInfo(p.uid);
    EXPECT_FALSE(at("Info", "Header/Streak")->activeSelf());
    EXPECT_EQ(text("Info", "Header/Injury/Info"), "Injury: 3 Weeks");
    EXPECT_EQ(text("Info", "Header/Year"), "");
    // The location line prints the state as it is stored, known or not; only the badge depends on
    // finding it.
    EXPECT_EQ(text("Info", "Header/Location"), p.city + ",ZZ");
    ASSERT_EQ(at("Info", "Header/State/Thumbnail/State")->childCount(), 1);
    EXPECT_EQ(at("Info", "Header/State/Thumbnail/State")->childAt(0)->name(), shownState);

    // Healthy: the injury line hides and keeps its last text.
    p.injuryType = -1;
    p.injuryLength = 0;
    cards().viewPlayerInfo(p.uid);
    EXPECT_FALSE(at("Info", "Header/Injury")->activeSelf());
    EXPECT_EQ(text("Info", "Header/Injury/Info"), "Injury: 3 Weeks");
}

TEST_F(PlayerCardOnDynasty, TheTeamBadgeLinksToTheTeamCardAndAFreePlayersDoesNot)
{
    Player& p = starter("WR");
    cards().viewPlayerInfo(p.uid);
    ASSERT_TRUE(click("Info", "Header/TeamInfoButton"));
    EXPECT_EQ(showcase->currentPrompt, "TeamInfo");
    EXPECT_EQ(cards().teamCard()->teamID, userTeam().uid);
    EXPECT_EQ(shownCards(), 1);

    // No team and no recruit record: no badge, and the button opens nothing.
    ASSERT_EQ(gm().recruitingManager->getPlayer(p.uid), nullptr);
    test::Restore<std::string> team(p.teamID);
    p.teamID.clear();
    cards().viewPlayerInfo(p.uid);
    EXPECT_FALSE(at("Info", "Header/Team/Thumbnail")->activeSelf());
    // The click itself succeeds, and the player card staying open is the sign that the link led
    // nowhere.
    ASSERT_TRUE(click("Info", "Header/TeamInfoButton"));
    EXPECT_EQ(showcase->currentPrompt, "Info");

    // An unknown player closes every prompt.
    cards().viewPlayerInfo("NoSuch");
    EXPECT_EQ(showcase->currentPrompt, "");
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(game().world.modalNode(), nullptr);
}

TEST_F(PlayerCardOnDynasty, AwardFiltersAndWhatCarriesOverToTheNextPlayer)
{
    Player& p = starter("QB");
    Player& next = starter("HB");
    test::Restore<std::vector<std::shared_ptr<Award>>> ownAwards(p.awards);
    test::Restore<std::vector<std::shared_ptr<Award>>> nextAwards(next.awards);
    // Chosen so that each filter drops something: awards 0, 1 and 4 are league ones, 0, 2 and 4
    // are weekly, and 1, 3 and 4 are from 2019. Only award 4 meets all three.
    p.awards = {award(Award::LEAGUE_WEEKLY, 0, 2021, 3, ""), award(Award::LEAGUE_YEARLY, 1, 2019, -1, ""),
                award(Award::CONF_WEEKLY, 1, 2021, 5, "SEC"), award(Award::CONF_YEARLY, 3, 2019, -1, "SEC"),
                award(Award::LEAGUE_WEEKLY, 2, 2019, 9, "")};
    next.awards = {award(Award::LEAGUE_YEARLY, 0, 2019, -1, ""), award(Award::CONF_WEEKLY, 0, 2019, 2, "SEC")};
    cards().viewPlayerInfo(p.uid);
    card().switchTab("Awards");
    const AwardManager& names = *gm().awardManager;

    EXPECT_EQ(filter("YearDropdown").options(), (std::vector<std::string>{"All", "2021", "2019"}))
        << "seasons in order of first appearance";
    // With all filters at "All" the five awards give five rows, the player's first award on top.
    EXPECT_EQ(awardRows().childCount(), 5);
    EXPECT_EQ(awardNames().front(), names.getAwardName(*p.awards[0]));
    EXPECT_FALSE(at("Info", "Content/Tabs/Awards/NotFound")->activeSelf());

    const std::string filters = "Overlay/Prompts/Prompts/InfoPrompt/Content/Tabs/Awards/AwardsContainer/Filter/";
    // The filters add up. League leaves awards 0, 1 and 4, and Weekly then drops the yearly award
    // 1.
    ASSERT_TRUE(game().driver.choose(filters + "TypeDropdown", 2));  // League
    ASSERT_TRUE(game().driver.choose(filters + "Type2Dropdown", 1)); // Weekly
    EXPECT_EQ(awardNames(), (std::vector<std::string>{names.getAwardName(*p.awards[0]),
                                                      names.getAwardName(*p.awards[4])}));
    // Entry 2 is 2019 because the list reads "All", "2021", "2019". Award 0 is from 2021, so award
    // 4 alone remains.
    ASSERT_TRUE(game().driver.choose(filters + "YearDropdown", 2)); // 2019
    EXPECT_EQ(awardNames(), (std::vector<std::string>{names.getAwardName(*p.awards[4])}));
    // The one conference award of 2019 is yearly, so with Weekly still chosen nothing is left and
    // the "NotFound" note appears.
    ASSERT_TRUE(game().driver.choose(filters + "TypeDropdown", 1)); // Conference: none weekly in 2019
    EXPECT_EQ(awardRows().childCount(), 0);
    EXPECT_TRUE(at("Info", "Content/Tabs/Awards/NotFound")->activeSelf());

    // Yearly carries over; the season and league-or-conference start at "All" again.
    ASSERT_TRUE(game().driver.choose(filters + "Type2Dropdown", 2)); // Yearly
    // The card is left on Conference and 2019 before the next player loads. His yearly award is a
    // league one, so it would be hidden if Conference carried over; his weekly one is hidden
    // because Yearly does.
    cards().viewPlayerInfo(next.uid);
    EXPECT_EQ(card().awardSeason, 0);
    EXPECT_EQ(card().awardType, 0);
    EXPECT_EQ(card().awardType2, 2);
    EXPECT_EQ(filter("YearDropdown").value(), 0);
    EXPECT_EQ(filter("TypeDropdown").value(), 0);
    EXPECT_EQ(filter("Type2Dropdown").value(), 2);
    EXPECT_EQ(awardNames(), (std::vector<std::string>{names.getAwardName(*next.awards[0])}));
    EXPECT_EQ(card().tabs().current(), "Awards") << "a load keeps the open tab";

    // A season chosen, then a player without awards (the year list shrinks to "All" without
    // a change event), then one with awards: every season is listed again.
    Player& third = starter("TE");
    test::Restore<std::vector<std::shared_ptr<Award>>> thirdAwards(third.awards);
    third.awards.clear();
    // Yearly would carry over to the next views and hide awards, so it is cleared before the rows
    // are counted again.
    ASSERT_TRUE(game().driver.choose(filters + "Type2Dropdown", 0));
    cards().viewPlayerInfo(p.uid);
    ASSERT_TRUE(game().driver.choose(filters + "YearDropdown", 2)); // 2019
    // The card stores the season itself and not its place in the dropdown, with 0 standing for
    // "All". A season left over from one player would therefore go on filtering the next.
    ASSERT_EQ(card().awardSeason, 2019);
    cards().viewPlayerInfo(third.uid);
    // Checked on its own because the shrunken list is what could leave the old season behind in
    // the card while the dropdown already reads "All".
    EXPECT_EQ(filter("YearDropdown").options(), (std::vector<std::string>{"All"}));
    EXPECT_TRUE(at("Info", "Content/Tabs/Awards/NotFound")->activeSelf());
    cards().viewPlayerInfo(p.uid);
    EXPECT_EQ(card().awardSeason, 0);
    EXPECT_EQ(awardRows().childCount(), 5) << "\"All\" shows every season";

    // The rows alternate the theme's two row colours.
    cards().viewPlayerInfo(next.uid);
    ASSERT_TRUE(game().driver.choose(filters + "Type2Dropdown", 0));
    // Two rows are the fewest that show both colours, and the colour checks below read rows 0 and
    // 1.
    ASSERT_EQ(awardRows().childCount(), 2);
    const auto rowColor = [this](int i) {
        return awardRows().childAt(i)->findComponent<pf::Image>("Background")->ownColor();
    };
    EXPECT_EQ(rowColor(0), *game().world.themes().color("Row1"));
    EXPECT_EQ(rowColor(1), *game().world.themes().color("Row2"));
}

TEST_F(PlayerCardOnDynasty, TheTabMarkerSlidesInAFifthOfASecond)
{
    cards().viewPlayerInfo(starter("QB").uid);
    card().switchTab("Skills");
    game().driver.runFrames(2); // laid out, the marker at rest under "Skills"
    pf::Node& marker = *at("Info", "Content/Bar/Selected");
    const float start = marker.localPosition().x;
    const pf::Node& bar = *at("Info", "Content/Bar");
    // The marker's position is relative to the bar, so its goal is the distance between the centre
    // of the "Awards" button and the centre of the bar.
    const float end = at("Info", "Content/Bar/Awards")->rect().centreX() - bar.rect().centreX();
    // If start and end were equal, the halfway check would pass without any movement.
    ASSERT_NE(start, end);
    ASSERT_TRUE(click("Info", "Content/Bar/Awards"));
    // The tab's content changes with the click, while the marker is still on its way.
    EXPECT_TRUE(at("Info", "Content/Tabs/Awards")->activeSelf());
    EXPECT_FALSE(at("Info", "Content/Tabs/Skills")->activeSelf());
    // Half of the 0.2 seconds should put the marker halfway, within half a unit. The second step
    // completes the slide, so the goal is then checked much more tightly and the slide must report
    // its end.
    game().driver.advance(0.1);
    EXPECT_NEAR(marker.localPosition().x, (start + end) / 2, 0.5f);
    game().driver.advance(0.1);
    EXPECT_NEAR(marker.localPosition().x, end, 0.01f);
    EXPECT_FALSE(card().tabs().sliding());
}

TEST_F(PlayerCardOnDynasty, TheStatsTabShowsThePlayersOwnCategoryWithHisSeasonAndCareerTotals)
{
    const StatManager& stats = *gm().statManager;
    const Player& qb = starter("QB");
    cards().viewPlayerInfo(qb.uid);
    auto* table = panel("Info").findComponent<StatsContainer>("Content/Tabs/Stats/StatsContainer");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(StatsContainer::STAT_NAMES[static_cast<std::size_t>(table->currentCategory)], "Passing");
    // Starts at -1 so that a missing column is caught by the assertion after the loop. A row has
    // one cell ahead of the columns, hence the added 1: a "YDS" column at index 3 is read from
    // cell 4.
    int yards = -1;
    for (std::size_t k = 0; k < table->columns.size(); ++k)
        if (table->columns[k].name == "YDS")
            yards = static_cast<int>(k) + 1;
    ASSERT_GT(yards, 0);
    // Finds the row by its label in cell 1 and returns its yards. A missing row is reported
    // without stopping, because a function that returns a value cannot use a fatal assertion; the
    // -1 it returns is just a filler.
    const auto totalOf = [&](const std::string& label) {
        for (const auto& row : table->rows)
            if (row[1].str == label)
                return row[static_cast<std::size_t>(yards)].i;
        ADD_FAILURE() << "no " << label << " row";
        return -1;
    };
    // Both the player's entry and its passing part must exist before the next lines follow the
    // pointers. A quarterback without a passing line would otherwise crash the test.
    ASSERT_TRUE(stats.seasonStats.contains(qb.uid) && stats.seasonStats.at(qb.uid)->passing);
    EXPECT_EQ(totalOf("Season"), stats.seasonStats.at(qb.uid)->passing->yds);
    EXPECT_EQ(totalOf("Career"), stats.careerStats.at(qb.uid)->passing->yds);
    EXPECT_FALSE(at("Info", "Content/Tabs/Stats/NotFound")->activeSelf());
    // All three totals are shown, so the table's own choice of one is not offered.
    EXPECT_FALSE(at("Info", "Content/Tabs/Stats/StatsContainer/Filter/TypeDropdown")->activeSelf());

    // The card reuses one table for all players, so the pointer found above is still good and its
    // category must have moved on to the kicker's own.
    cards().viewPlayerInfo(starter("K").uid);
    EXPECT_EQ(StatsContainer::STAT_NAMES[static_cast<std::size_t>(table->currentCategory)], "Kicking");
}

} // namespace
} // namespace gd
