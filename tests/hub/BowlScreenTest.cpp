// The bowl screen on seeded dynasties: no pairings before week 5, the projection, the
// games themselves by rank, last season's bowls in the offseason, and bowls whose game
// or team is gone.

#include "HubScreens.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "hub/BowlScreen.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "season/Bowl.h"
#include "widgets/DisplayTexts.h"

#include <algorithm>

namespace gd {
namespace {

constexpr const char* scene = "BowlScreen";
constexpr const char* content = "Bowls/Scroll View/Viewport/Content";

// Fixture on the screen opened at a chosen week. paired() takes the expected bowls straight from
// the league data, and expectRows() matches them by index against the rows on the screen, so row i
// has to be the i-th bowl by rank. A test may change the league after open() and then call
// reopen() to see the rows built from it.
class Bowls : public test::ScreenTest<BowlScreen> {
protected:
    Bowls() : ScreenTest(scene) {}
    pf::Node& list() { return *screen->find(content); }
    // The bowls holding a game, by rank.
    std::vector<const Bowl*> paired()
    {
        // The pointers are borrowed from the manager's map and hold only while it keeps these
        // bowls.
        std::vector<const Bowl*> bowls;
        for (const auto& [uid, bowl] : gm().bowlManager->bowls)
            if (!bowl->matchupID.empty())
                bowls.push_back(bowl.get());
        // The map is keyed by uid, so its order says nothing about rank, while the callers index
        // the result in step with the rows.
        std::sort(bowls.begin(), bowls.end(), [](const Bowl* a, const Bowl* b) { return a->rank < b->rank; });
        return bowls;
    }

    // Every row is its bowl's, by rank, with both teams as the rules write them.
    void expectRows()
    {
        const std::vector<const Bowl*> bowls = paired();
        // Without this, an empty list on both sides would pass with no row looked at.
        ASSERT_FALSE(bowls.empty());
        // Equal counts keep the index valid on both sides. A failed ASSERT ends only this helper;
        // the calling test goes on.
        ASSERT_EQ(list().childCount(), static_cast<int>(bowls.size()));
        for (std::size_t i = 0; i < bowls.size(); ++i) {
            const Bowl& bowl = *bowls[i];
            const pf::Node& row = *list().childAt(static_cast<int>(i));
            SCOPED_TRACE(bowl.name);
            EXPECT_EQ(test::textAt(row, "Name"), bowl.name);
            const auto* prestige = row.findComponent<pf::Text>("Prestige");
            EXPECT_EQ(prestige->text(), Grade::getLetterGrade(bowl.prestige));
            EXPECT_EQ(prestige->ownColor(), ColorManager::getGradeColor(bowl.prestige));
            const Matchup& game = *gm().matchupManager->getMatchup(bowl.matchupID);
            // The side's name is also the prefix of its nodes, so "AwayTeam" with the away uid
            // reads "AwayTeam/Record" and so on.
            for (const auto& [side, uid] : {std::pair{"AwayTeam", game.awayTeam}, std::pair{"HomeTeam", game.homeTeam}}) {
                const Team& team = *gm().teamManager->getTeamByID(uid);
                const std::string at = std::string(side) + "/";
                EXPECT_EQ(test::textAt(row, at + "Record"), recordText(team.seasonRecord, team.conferenceRecord));
                EXPECT_EQ(test::textAt(row, at + "Conference"), team.conference);
                EXPECT_EQ(test::textAt(row, at + "Thumbnail/Name"), team.name.substr(0, 1));
                EXPECT_EQ(row.findComponent<pf::Image>(at + "Thumbnail")->ownColor(),
                          ColorManager::hexToColor(team.primaryColor));
            }
            // Exactly one listener: with 0 the button does nothing, with 2 a click runs its action
            // twice.
            for (const char* button : {"AwayButton", "HomeButton", "InfoButton"})
                EXPECT_EQ(test::listenersAt(row, button), 1) << button;
        }
    }
};

TEST_F(Bowls, BeforeWeekFiveNoBowlHasAGame)
{
    open(3);
    EXPECT_EQ(list().childCount(), 0);
    // The empty list does not hide the projected mark; both show together.
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
    EXPECT_TRUE(test::shown(*screen, "Projected"));
}

TEST_F(Bowls, InWeekTenTheProjectedPairingsShowWithRanksOnlyInTheTop25)
{
    open(10);
    EXPECT_TRUE(test::shown(*screen, "Projected"));
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    expectRows();
    // "#" rank " " before a top-25 team's name; an unranked team by its name alone.
    bool ranked = false;
    // The two flags show that both forms of the name were met; with teams of one kind only, the
    // other form would go unchecked.
    bool unranked = false;
    const std::vector<const Bowl*> bowls = paired();
    for (int i = 0; i < list().childCount(); ++i) {
        const Bowl& bowl = *bowls[static_cast<std::size_t>(i)];
        const Matchup& game = *gm().matchupManager->getMatchup(bowl.matchupID);
        for (const auto& [side, uid] : {std::pair{"AwayTeam", game.awayTeam}, std::pair{"HomeTeam", game.homeTeam}}) {
            const Team& team = *gm().teamManager->getTeamByID(uid);
            const std::string name = test::textAt(*list().childAt(i), std::string(side) + "/Name");
            // Both ends count: ranks 1 and 25 are written, 0 and 26 are not.
            if (team.nationalRank >= 1 && team.nationalRank <= 25) {
                ranked = true;
                EXPECT_EQ(name, "#" + formatInt(team.nationalRank) + " " + team.name);
            } else {
                unranked = true;
                EXPECT_EQ(name, team.name);
            }
        }
    }
    EXPECT_TRUE(ranked);
    EXPECT_TRUE(unranked);
}

TEST_F(Bowls, InWeekSixteenTheNationalChampionshipComesFirst)
{
    open(16);
    EXPECT_FALSE(test::shown(*screen, "Projected"));
    expectRows();
    // Rank 0 sorts ahead of rank 1, and as the rows follow paired(), this bowl has the first row.
    EXPECT_EQ(paired().front()->rank, 0);
}

TEST_F(Bowls, InTheOffseasonLastSeasonsBowlsStayWithoutProjected)
{
    open(-5);
    EXPECT_FALSE(test::shown(*screen, "Projected"));
    EXPECT_FALSE(test::shown(*screen, "NotFound"));
    // The old games must still be in the league here, since the lookup of each bowl's game is
    // dereferenced.
    expectRows();
}

TEST_F(Bowls, ABowlWhoseGameOrTeamIsGoneMakesNoRow)
{
    open(10);
    const int all = list().childCount();
    std::vector<const Bowl*> bowls = paired();
    // Two bowls are broken, and a third is needed to show that the list goes on after them.
    ASSERT_GE(bowls.size(), 3u);
    // The ID stays non-empty, so the bowl still counts as paired and it is the lookup of its game
    // that fails.
    gm().bowlManager->getBowl(bowls[0]->uid)->setMatchupID("nosuch");
    // Here the game is found, but its home team is not; the away side is left as it was.
    gm().matchupManager->getMatchup(bowls[1]->matchupID)->homeTeam = "gone00";
    reopen();
    EXPECT_EQ(list().childCount(), all - 2);
    // The vector is from before the changes. Its first two bowls lose their rows, so the third
    // moves up to row 0.
    EXPECT_EQ(test::textAt(*list().childAt(0), "Name"), bowls[2]->name);
}

} // namespace
} // namespace gd
