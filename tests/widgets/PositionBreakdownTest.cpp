// The position breakdown prompt: the user's team on the seed-1 dynasty at week 9 in its
// shipped scene, and a small team where the need rule needs exact numbers.

#include "TableScenes.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/PositionBreakdown.h"
#include "widgets/TableShowcase.h"

namespace gd {
namespace {

// The order matters: the first four columns are indexed by a player's year, 0 to 3, and the
// small-team test lines its expected row up with all eight.
constexpr const char* kColumns[] = {"FR", "SO", "JR", "SR", "COMMIT", "MIN", "NEED", "TOT"};

// The prompt panel of the breakdown scene and its component.
struct BreakdownScene {
    test::WidgetScene scene;
    pf::Node* panel = nullptr;
    PositionBreakdown* breakdown = nullptr;

    explicit BreakdownScene(test::TestGame& game) : scene(game)
    {
        // Each step runs only if the one before it succeeded, so any failure ends with a null
        // `breakdown`. Tests assert on that before they call cell() or needColor(), which use the
        // panel unchecked.
        auto* screen = scene.open("BreakdownShowcase") ? scene.component<TableShowcase>("") : nullptr;
        panel = screen ? screen->getPrompt("PositionBreakdown") : nullptr;
        breakdown = panel ? panel->getComponent<PositionBreakdown>() : nullptr;
    }
    std::string cell(const std::string& row, const char* column)
    {
        return test::textAt(*panel, "Content/Breakdown/" + row + "/" + column);
    }
    pf::Color needColor(const std::string& row)
    {
        return panel->findComponent<pf::Text>("Content/Breakdown/" + row + "/NEED")->color();
    }
};

const pf::Color kRed = ColorManager::hexToColor(PositionBreakdown::needColor);
const pf::Color kDark = ColorManager::hexToColor(PositionBreakdown::metColor);

class BreakdownOnDynasty : public test::DynastyAtWeek9 {};

// Works out the whole table a second time straight from the roster and compares it cell by cell,
// so the expected numbers follow the seeded team instead of being written down.
TEST_F(BreakdownOnDynasty, OpensForTheUsersTeamCountingItsRosterByPositionAndYear)
{
    BreakdownScene at(game());
    ASSERT_NE(at.breakdown, nullptr);
    EXPECT_TRUE(at.panel->activeInHierarchy()) << "the scene opens the prompt";
    const Team& team = *gm().gameInfo->team();
    int years[4] = {0, 0, 0, 0};
    int totalNeed = 0;
    int counted = 0;
    for (std::string_view code : PositionBreakdown::positions) {
        int have[4] = {0, 0, 0, 0};
        for (const std::string& uid : team.roster) {
            const Player& p = *gm().playerManager->getPlayer(uid);
            if (PlayerHelper::positionString(p.position) == code)
                ++have[p.year];
        }
        const std::string row(code);
        const int all = have[0] + have[1] + have[2] + have[3];
        const int min = RosterRequirements::getRequirement(code);
        // Seniors are added back because in week 9 they do not count towards the need. With a
        // minimum of 4 and five players, two of them seniors, the need is 4 - 5 + 2 = 1.
        const int need = min - all + have[3]; // no commitments: the user did not recruit
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(at.cell(row, kColumns[y]), formatInt(have[y])) << row << " " << kColumns[y];
            years[y] += have[y];
        }
        EXPECT_EQ(at.cell(row, "COMMIT"), "0");
        EXPECT_EQ(at.cell(row, "MIN"), formatInt(min));
        EXPECT_EQ(at.cell(row, "NEED"), formatInt(std::max(need, 0))) << row;
        // The colour follows from 1 upwards: a need of 0 is dark, and so is a negative one, which
        // the cell shows as 0.
        EXPECT_EQ(at.needColor(row), need >= 1 ? kRed : kDark) << row;
        EXPECT_EQ(at.cell(row, "TOT"), formatInt(all));
        // Clamped before adding, so a surplus in one position cannot cover a gap in another: needs
        // of -1 and 3 total 3, not 2.
        totalNeed += std::max(need, 0);
        counted += all;
    }
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(at.cell("Total", kColumns[y]), formatInt(years[y]));
    EXPECT_EQ(at.cell("Total", "MIN"), "48");
    EXPECT_EQ(at.cell("Total", "NEED"), formatInt(totalNeed)) << "the shortfalls only";
    EXPECT_EQ(at.cell("Total", "TOT"), formatInt(counted));
    int withRow = 0;
    for (const std::string& uid : team.roster) {
        const Player::Position p = gm().playerManager->getPlayer(uid)->position;
        // Athletes and returners have no row in the table, so they are left out of the count that
        // the rows must add up to.
        withRow += p != Player::Position::ATH && p != Player::Position::RET;
    }
    EXPECT_EQ(counted, withRow) << "every roster player with a row position";
}

// Has a game of its own with one made-up team, so the tests can set rosters, commitments and weeks
// freely.
class BreakdownOfASmallTeam : public testing::Test {
protected:
    test::TestGame game;
    GameManager& gm = game.gm();
    Team* team = nullptr;

    void SetUp() override
    {
        auto made = std::make_unique<Team>();
        made->name = "Small";
        made->abbreviation = "SML";
        // The pointer is taken before the move, after which the team manager owns the team and
        // `made` is null.
        team = made.get();
        ASSERT_TRUE(gm.teamManager->addTeam(std::move(made)));
    }
    // Every player is registered with the player manager, but only one on the roster counts in the
    // year and TOT columns. Passing false makes someone who can be found by uid and used as a
    // commitment.
    Player& add(Player::Position position, int year, bool onRoster = true)
    {
        auto made = std::make_unique<Player>();
        made->position = position;
        made->setYear(year, 0);
        Player& player = gm.playerManager->addPlayer(std::move(made));
        if (onRoster)
            team->addPlayer(gm, player);
        return player;
    }
};

TEST_F(BreakdownOfASmallTeam, ThreeQuarterbacksAndACommitmentNeedNoneAnEmptyPositionItsMinimum)
{
    for (int year : {0, 2, 3})
        add(Player::Position::QB, year);
    add(Player::Position::ATH, 1); // no row of his own, and not in the total
    // The team's recruiting entry has to be inserted before getRecruiting() can give out something
    // to add commitments to.
    gm.recruitingManager->teams.insert({team->uid, std::make_unique<TeamRecruiting>(team->uid)});
    gm.recruitingManager->getRecruiting(team->uid)->addCommit(add(Player::Position::QB, 3, false).uid);
    // A uid that names no player must not count, so the COMMIT cells stay at 1.
    gm.recruitingManager->getRecruiting(team->uid)->addCommit("NOPE12");
    gm.gameInfo->week = 9;

    BreakdownScene at(game);
    ASSERT_NE(at.breakdown, nullptr);
    at.breakdown->update(team);
    // The committed quarterback is a senior too but is not on the roster: SR stays 1 and TOT 3,
    // and he shows only under COMMIT.
    const char* qb[] = {"1", "0", "1", "1", "1", "2", "0", "3"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(at.cell("QB", kColumns[c]), qb[c]) << kColumns[c];
    EXPECT_EQ(at.needColor("QB"), kDark) << "2 - 3 - 1 + 1 is -1, shown as 0";
    // With nobody at the position, the need is the full minimum of 4.
    EXPECT_EQ(at.cell("HB", "NEED"), "4");
    EXPECT_EQ(at.needColor("HB"), kRed);
    EXPECT_EQ(at.cell("Total", "TOT"), "3");
    EXPECT_EQ(at.cell("Total", "COMMIT"), "1");
    // The total need: every minimum but the quarterbacks', which are met.
    EXPECT_EQ(at.cell("Total", "NEED"), formatInt(48 - 2));
}

TEST_F(BreakdownOfASmallTeam, SeniorsCountTowardsTheNeedOnlyWithTheSwitchInWeeksMinusFourToMinusOne)
{
    for (int year : {0, 1, 3, 3, 3})
        add(Player::Position::WR, year);
    BreakdownScene at(game);
    ASSERT_NE(at.breakdown, nullptr);
    struct Case {
        bool countSeniors;
        int week;
        int need; // WR: 6 - 5 players, + 3 seniors unless they count
    };
    // The weeks lie on both sides of each edge: with the switch on, -5 and 0 are outside and give
    // 6 - 5 + 3 = 4, while -4 and -1 are inside and give 6 - 5 = 1. With it off, week -3 gives 4
    // as well.
    const Case cases[] = {{true, -5, 4}, {true, -4, 1}, {true, -3, 1}, {true, -1, 1}, {true, 0, 4},
                          {true, 9, 4},  {false, -3, 4}, {false, 9, 4}};
    for (const Case& c : cases) {
        at.breakdown->countSeniors = c.countSeniors;
        gm.gameInfo->week = c.week;
        // The same component is updated for each case, so a need left from the previous week would
        // show up as a failure.
        at.breakdown->update(team);
        EXPECT_EQ(at.cell("WR", "NEED"), formatInt(c.need)) << c.countSeniors << " in week " << c.week;
    }
    EXPECT_EQ(at.cell("Total", "COMMIT"), "0") << "a team without a board has no commitments";
}

} // namespace
} // namespace gd
