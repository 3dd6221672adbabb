// The yearly awards on seeded dynasties: nothing before the awards are given, the
// season's MVP, the filters' resets, and the pooled rows going back to the pool.

#include "HubScreens.h"

#include "core/GameInfo.h"
#include "hub/YearlyAwardsScreen.h"
#include "league/Award.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/ScrollView.h"

namespace gd {
namespace {

constexpr const char* scene = "YearlyAwardScreen";
// The filters, below the screen's node.
constexpr const char* typePath = "Filter/TypeDropdown";
constexpr const char* conferencePath = "Filter/ConferenceDropdown";
constexpr const char* awardPath = "Filter/AwardDropdown";
constexpr const char* content = "Winners/Scroll View/Viewport/Content";

class YearlyAwards : public test::ScreenTest<YearlyAwardsScreen> {
protected:
    YearlyAwards() : ScreenTest(scene) {}
    // A filter's dropdown, shown or not.
    pf::Dropdown& dropdown(const char* path) { return *screen->findComponent<pf::Dropdown>(path); }
    // Chooses an entry as the player does.
    bool choose(const char* path, int index)
    {
        return game.driver.choose(pathOf(path), index);
    }
    int rows() { return screen->find(content)->childCount(); }
    int pooled() { return screen->find("Offscreen/AwardRow")->childCount(); }
    // The names on the rows, in order.
    std::vector<std::string> rowNames()
    {
        std::vector<std::string> names;
        pf::Node* list = screen->find(content);
        for (int i = 0; i < list->childCount(); ++i)
            names.push_back(test::textAt(*list->childAt(i), "Name"));
        return names;
    }
    std::vector<std::string> winnerNames(bool league, const std::string& conference, int award)
    {
        std::vector<std::string> names;
        for (const Award* a : gm().awardManager->getYearly(league, conference, award))
            names.push_back(gm().playerManager->getPlayer(a->playerID)->getName());
        return names;
    }
};

TEST_F(YearlyAwards, BeforeTheAwardsAreGivenOnlyNotFoundShows)
{
    open(14);
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(dropdown(awardPath).options().front(), "MVP");
    EXPECT_FALSE(test::shown(*screen, "Filter/ConferenceDropdown"));
}

TEST_F(YearlyAwards, TheSeasonsAwardsByTypeConferenceAndAward)
{
    open(15);
    // League "MVP": the season's MVP.
    const std::vector<std::string> mvp = winnerNames(true, "", 0);
    ASSERT_EQ(mvp.size(), 1u);
    EXPECT_EQ(rowNames(), mvp);
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    pf::Node* first = screen->find(content)->childAt(0);
    EXPECT_EQ(test::textAt(*first, "Type"), "2019 League MVP");

    // Conference awards: the conference filter shows, with the league conferences.
    ASSERT_TRUE(choose(typePath, 1));
    EXPECT_TRUE(test::shown(*screen, "Filter/ConferenceDropdown"));
    const std::vector<std::string> names(AwardManager::confYearly.begin(), AwardManager::confYearly.end());
    EXPECT_EQ(dropdown(awardPath).options(), names);
    ASSERT_GE(component->conferences.size(), 3u);
    EXPECT_EQ(component->conference, component->conferences[0]);
    ASSERT_TRUE(choose(conferencePath, 2));
    ASSERT_TRUE(choose(awardPath, 3));
    EXPECT_EQ(component->conference, component->conferences[2]);
    EXPECT_EQ(rowNames(), winnerNames(false, component->conferences[2], 3));
    EXPECT_FALSE(rowNames().empty());

    // Back to "League": the award is "MVP" again and the conference the first.
    ASSERT_TRUE(choose(typePath, 0));
    EXPECT_EQ(component->awardType, 0);
    EXPECT_EQ(dropdown(awardPath).value(), 0);
    EXPECT_EQ(dropdown(awardPath).options().size(), AwardManager::leagueYearly.size());
    EXPECT_EQ(component->conference, component->conferences[0]);
    EXPECT_EQ(dropdown(conferencePath).value(), 0);
    EXPECT_FALSE(test::shown(*screen, "Filter/ConferenceDropdown"));
    EXPECT_EQ(rowNames(), mvp);
}

TEST_F(YearlyAwards, RowsNotShownGoBackToThePoolAndTheListStartsAtTheTop)
{
    open(15);
    AwardManager& awards = *gm().awardManager;
    // Twelve "QB of the Year" winners and two "HB of the Year" ones this season.
    const Team& team = *gm().gameInfo->team();
    auto extra = [&](int award, int wanted) {
        for (const std::string& uid : team.roster)
            if (static_cast<int>(awards.getYearly(true, "", award).size()) < wanted)
                awards.addLeagueYearly(award, uid);
    };
    extra(6, 12);
    extra(7, 2);
    // A winner deleted since has no row.
    auto gone = std::make_shared<Award>();
    gone->setAward(Award::LEAGUE_YEARLY, 7);
    gone->setDate(-1, gm().gameInfo->season);
    gone->setPlayer("gone00");
    awards.awardWinners["gone00"].push_back(gone);

    ASSERT_TRUE(choose(awardPath, 6));
    EXPECT_EQ(rows(), 12);
    auto* scroll = screen->findComponent<pf::ScrollView>("Winners/Scroll View");
    scroll->setVerticalNormalizedPosition(0);
    const int pooledBefore = pooled();
    ASSERT_TRUE(choose(awardPath, 7));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(pooled(), pooledBefore + 10);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{
                              gm().playerManager->getPlayer(awards.getYearly(true, "", 7)[0]->playerID)->getName(),
                              gm().playerManager->getPlayer(awards.getYearly(true, "", 7)[1]->playerID)->getName()}));
}

} // namespace
} // namespace gd
