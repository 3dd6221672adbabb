#include "season/OffseasonManager.h"

#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"
#include "season/OffseasonLeague.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::onScriptedDraws;
using Pos = Player::Position;
// Players per position code (athletes and returners included when rostered).
using Counts = std::map<std::string, int>;

// The cut pass's first look at one chart's last player: the roll that may cut him.
int cutRoll()
{
    return Rand::randInt(0, 100);
}

// The roster minimums, the table every test roster starts from.
Counts minimums()
{
    Counts counts;
    for (const RosterRequirements::Requirement& row : RosterRequirements::table) {
        counts[std::string(row.code)] = row.minimum;
    }
    return counts;
}

Counts with(Counts counts, std::initializer_list<std::pair<Pos, int>> changes)
{
    for (const auto& [position, count] : changes) {
        counts[PlayerHelper::positionString(position)] = count;
    }
    return counts;
}

class WalkOns : public test::OffseasonLeague {
protected:
    WalkOns()
    {
        EXPECT_TRUE(gm.conferenceManager->loadConferences({"Atlantic,ACC,B,,8,1,0", "Big,BIG,B,,8,1,0",
                                                           "Lower,LOW,C,,0,0,1"}));
    }

    // A rostered junior wearing a number free on his roster.
    Player& sign(Team& team, Pos position, int overall = 55)
    {
        auto made = std::make_unique<Player>();
        made->position = position;
        made->overall = overall;
        made->year = 2;
        Player& player = gm.playerManager->addPlayer(std::move(made));
        TeamManager::setNumber(gm, team, player);
        team.addPlayer(gm, player);
        return player;
    }

    // A team whose roster holds exactly these counts (athletes for `athletes`), charts built.
    Team& teamOf(const std::string& uid, const Counts& counts, int athletes = 0)
    {
        Team& team = addTeam(uid);
        for (const auto& [code, count] : counts) {
            for (int i = 0; i < count; ++i) {
                sign(team, PlayerHelper::stringToPos(code));
            }
        }
        for (int i = 0; i < athletes; ++i) {
            sign(team, Pos::ATH);
        }
        team.resetDepthChart(gm);
        return team;
    }

    Counts countsOf(const Team& team)
    {
        Counts counts;
        for (const std::string& uid : team.roster) {
            ++counts[PlayerHelper::positionString(player(uid)->position)];
        }
        return counts;
    }
};

// ---------------------------------------------------------------------------------------
// Walk-ons
// ---------------------------------------------------------------------------------------

TEST_F(WalkOns, FullRosterMeetingEveryMinimumIsLeftAlone)
{
    Counts full;
    for (const RosterRequirements::Requirement& row : RosterRequirements::table) {
        full[std::string(row.code)] = row.create;
    }
    Team& team = teamOf("FUL", full);
    const std::vector<std::string> roster = team.roster;

    onScriptedDraws([] { return true; }, [&] {
        offseason.addWalkons();
        offseason.cutPlayers();
    });

    EXPECT_EQ(team.roster, roster);
}

// The missing players come first, position by position in count order (P before K), then
// extras up to 60. Every walk-on is a freshman without a redshirt, rated around 40, from
// the team's numbers pool.
TEST_F(WalkOns, ShortTeamGetsExactlyTheMissingPlayersThenExtras)
{
    Team& team = teamOf("SHO", with(minimums(), {{Pos::QB, 0}, {Pos::OL, 6}, {Pos::K, 0}, {Pos::P, 0}}));
    const std::size_t before = team.roster.size();
    ASSERT_EQ(before, 42u);

    offseason.fillNeeds();

    ASSERT_EQ(team.roster.size(), 60u);
    const Pos required[] = {Pos::QB, Pos::QB, Pos::OL, Pos::OL, Pos::P, Pos::K};
    for (std::size_t i = 0; i < std::size(required); ++i) {
        EXPECT_EQ(player(team.roster[before + i])->position, required[i]) << "walk-on " << i;
    }
    for (const auto& [code, count] : countsOf(team)) {
        EXPECT_GE(count, RosterRequirements::getRequirement(code)) << code;
    }
    std::map<int, int> numbers;
    for (const std::string& uid : team.roster) {
        ++numbers[player(uid)->number];
    }
    for (std::size_t i = before; i < team.roster.size(); ++i) {
        const Player& walkOn = *player(team.roster[i]);
        SCOPED_TRACE(walkOn.uid);
        EXPECT_EQ(walkOn.teamID, "SHO");
        EXPECT_EQ(walkOn.year, 0);
        EXPECT_EQ(walkOn.redshirt, 0);
        EXPECT_GE(walkOn.progression, 50);
        EXPECT_LT(walkOn.progression, 85);
        EXPECT_FALSE(walkOn.state.empty());
        if (walkOn.number != 0) {
            EXPECT_EQ(numbers[walkOn.number], 1) << "number " << walkOn.number << " is worn twice";
        }
    }
    // The charts and overalls were rebuilt with the walk-ons on them.
    EXPECT_EQ(team.depthChart.at("QB").size(), static_cast<std::size_t>(countsOf(team)["QB"]));
}

// createPlayer alone: one walk-on, the number taken into the set and returned.
TEST_F(WalkOns, CreatePlayerReturnsTheNumberItTook)
{
    Team& team = addTeam("ONE");
    std::vector<int> numbers = {1, 2, 3};

    const int number = offseason.createPlayer(Pos::QB, team, numbers);

    ASSERT_EQ(team.roster.size(), 1u);
    const Player& walkOn = *player(team.roster[0]);
    EXPECT_EQ(walkOn.position, Pos::QB);
    EXPECT_EQ(walkOn.number, number);
    EXPECT_GE(number, 4);
    EXPECT_LE(number, 19);
    EXPECT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers.back(), number);
}

// A team above 60 once its missing players are in gets no extras and is cut back to 60,
// from its surplus only.
TEST_F(WalkOns, TeamAboveSixtyAfterTheMissingPlayersIsCutBack)
{
    Team& team = teamOf("BIG", with(minimums(), {{Pos::QB, 0}, {Pos::OL, 22}}));
    ASSERT_EQ(team.roster.size(), 60u);

    offseason.addWalkons();
    EXPECT_EQ(team.roster.size(), 62u);
    offseason.cutPlayers();

    EXPECT_EQ(team.roster.size(), 60u);
    EXPECT_EQ(countsOf(team), with(minimums(), {{Pos::OL, 20}}));
}

// Extras go first to positions that have had none: a team two short of 60 gets its two
// extras at two positions (the second offer to the position that already had one comes
// only after every other position declined). Once positions have extras, the ones with
// the fewest for their size come first: the big groups gather the second extras, the
// kickers hardly ever.
TEST_F(WalkOns, ExtraWalkOnsSpreadOverThePositions)
{
    Rand::seed(11);
    for (int i = 0; i < 20; ++i) {
        teamOf("D" + formatInt(i), with(minimums(), {{Pos::OL, 18}}));
    }
    for (int i = 0; i < 40; ++i) {
        teamOf("M" + formatInt(i), minimums());
    }
    std::map<std::string, Counts> before;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        before[uid] = countsOf(*team);
    }

    offseason.fillNeeds();

    int bigGroupSeconds = 0;
    int kickerSeconds = 0;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        SCOPED_TRACE(uid);
        ASSERT_EQ(team->roster.size(), 60u);
        Counts extras = countsOf(*team);
        for (auto& [position, count] : extras) {
            count -= before[uid][position];
        }
        if (uid[0] == 'D') {
            EXPECT_EQ(std::count_if(extras.begin(), extras.end(), [](const auto& e) { return e.second == 1; }), 2);
            continue;
        }
        for (const char* code : {"OL", "DL", "LB"}) {
            bigGroupSeconds += std::max(0, extras[code] - 1);
        }
        for (const char* code : {"K", "P"}) {
            kickerSeconds += std::max(0, extras[code] - 1);
        }
    }
    EXPECT_GT(bigGroupSeconds, 4 * kickerSeconds + 10);
}

// ---------------------------------------------------------------------------------------
// Cuts
// ---------------------------------------------------------------------------------------

// The fault this guards against: cutting on every chart of one pass could take a 61-man
// roster to 58. The cut stops the pass, so only one first look is rolled.
TEST_F(WalkOns, SixtyOneManRosterEndsAtSixty)
{
    Team& team = teamOf("SIX", with(minimums(), {{Pos::OL, 13}, {Pos::DL, 13}, {Pos::LB, 11}}));
    ASSERT_EQ(team.roster.size(), 61u);

    onScriptedDraws([] { return cutRoll() <= 50; }, [&] { offseason.cutPlayers(); });

    EXPECT_EQ(team.roster.size(), 60u);
    // Three over a minimum of eight is the smallest surplus for its size: linebackers first.
    EXPECT_EQ(countsOf(team), with(minimums(), {{Pos::OL, 13}, {Pos::DL, 13}, {Pos::LB, 10}}));
}

// Candidates are ordered by surplus over their minimum, not by position order: two spare
// linemen of eight weigh less than two spare quarterbacks of two.
TEST_F(WalkOns, CutLooksFirstAtTheSmallestSurplusForItsSize)
{
    Team& team = teamOf("ORD", with(minimums(), {{Pos::QB, 4}, {Pos::OL, 10}}), 9);
    ASSERT_EQ(team.roster.size(), 61u);
    const std::string lastLineman = team.depthChart.at("OL").back();

    onScriptedDraws([] { return cutRoll() <= 50; }, [&] { offseason.cutPlayers(); });

    EXPECT_EQ(player(lastLineman), nullptr);
    EXPECT_EQ(countsOf(team)["OL"], 9);
    EXPECT_EQ(countsOf(team)["QB"], 4);
}

// When no first look cuts (a failed roll, or a player above 60), the weakest of the chart
// bottoms looked at goes.
TEST_F(WalkOns, WithoutALuckyLookTheWeakestChartBottomIsCut)
{
    struct Case {
        const char* name;
        int lastLineman;
        int lastDefensiveLineman;
        std::function<bool()> rolls;
        Pos cut;
    };
    const auto anyTwo = [] {
        cutRoll();
        cutRoll();
        return true;
    };
    const auto bothFail = [] { return cutRoll() > 50 && cutRoll() > 50; };
    const Case cases[] = {
        {"both above 60", 70, 65, anyTwo, Pos::DL},
        {"both above 60, the other way", 64, 75, anyTwo, Pos::OL},
        {"both rolls fail", 40, 45, bothFail, Pos::OL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm.playerManager->clearPlayers();
        gm.teamManager->clearTeams();
        Team& team = teamOf("REM", with(minimums(), {{Pos::OL, 10}, {Pos::DL, 10}}), 9);
        player(team.depthChart.at("OL").back())->overall = c.lastLineman;
        player(team.depthChart.at("DL").back())->overall = c.lastDefensiveLineman;

        onScriptedDraws(c.rolls, [&] { offseason.cutPlayers(); });

        EXPECT_EQ(team.roster.size(), 60u);
        EXPECT_EQ(countsOf(team)[PlayerHelper::positionString(c.cut)], 9);
    }
}

// On the K chart the last man may be the punter; his own position's count moves, so the
// kickers stay two over and give up the next cut too.
TEST_F(WalkOns, KickingChartCutCanTakeThePunter)
{
    Team& team = teamOf("KIC", with(minimums(), {{Pos::K, 3}}), 12);
    ASSERT_EQ(team.roster.size(), 62u);
    int power = 80;
    std::string punter;
    for (const std::string& uid : team.roster) {
        Player& p = *player(uid);
        if (p.position == Pos::K) {
            p.kickPower = p.kickAccuracy = power;
            power -= 10;
        } else if (p.position == Pos::P) {
            p.kickPower = p.kickAccuracy = 20;
            punter = uid;
        }
    }
    team.resetDepthChart(gm);
    ASSERT_EQ(team.depthChart.at("K").back(), punter);

    offseason.cutPlayers();

    EXPECT_EQ(team.roster.size(), 60u);
    EXPECT_EQ(player(punter), nullptr);
    const Counts counts = countsOf(team);
    EXPECT_EQ(counts.at("K"), 2);
    EXPECT_EQ(counts.count("P"), 0u);
}

// Above 60 with no position two over its minimum (the extras are athletes, or one over):
// the pass stops for that team without a draw.
TEST_F(WalkOns, NoPositionTwoOverTheMinimumStopsTheCuts)
{
    Team& athletes = teamOf("ATH", minimums(), 13);
    Team& oneOver = addTeam("ONE");
    for (const auto& [code, count] : with(minimums(), {{Pos::OL, 9}, {Pos::CB, 5}})) {
        for (int i = 0; i < count; ++i) {
            sign(oneOver, PlayerHelper::stringToPos(code));
        }
    }
    for (int i = 0; i < 11; ++i) {
        sign(oneOver, Pos::RET);
    }
    oneOver.resetDepthChart(gm);

    onScriptedDraws([] { return true; }, [&] { offseason.cutPlayers(); });

    EXPECT_EQ(athletes.roster.size(), 61u);
    EXPECT_EQ(oneOver.roster.size(), 61u);
}

// ---------------------------------------------------------------------------------------
// A whole league after its departures
// ---------------------------------------------------------------------------------------

// A season of statistics for every player (the better, the more touchdowns), then the
// departures of week -4, so that the rosters come to the walk-ons short.
void playASeasonAndLeave(GameManager& gm)
{
    test::playASeason(gm);
    OffseasonManager& offseason = *gm.offseasonManager;
    offseason.getGraduatingPlayers();
    offseason.getDraftPlayers();
    offseason.getTransferPlayers();
    offseason.moveTransfers();
    offseason.playersLeaving();
}

// Walk-ons and cuts over the whole league: first exactly the missing players of every
// team, in count order, then extras up to 60, all freshmen without a redshirt; after the
// cuts every roster holds 60 and meets every minimum.
void expectSixtyOnEveryRoster(GameManager& gm)
{
    OffseasonManager& offseason = *gm.offseasonManager;
    const PlayerManager& players = *gm.playerManager;
    struct Before {
        std::size_t size;
        std::vector<Pos> missing; // one entry per missing player, in count order
    };
    std::map<std::string, Before> before;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        Before& b = before[uid];
        b.size = team->roster.size();
        for (const auto& [position, need] : RosterRequirements::getNeeds(gm, *team)) {
            b.missing.insert(b.missing.end(), static_cast<std::size_t>(std::max(0, need)), position);
        }
    }

    offseason.addWalkons();

    int walkOns = 0;
    int homeGrown = 0;
    int finds = 0;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        SCOPED_TRACE(uid);
        const Before& b = before[uid];
        const std::size_t expected = std::max<std::size_t>(60, b.size + b.missing.size());
        ASSERT_EQ(team->roster.size(), expected);
        for (std::size_t i = 0; i < b.missing.size(); ++i) {
            EXPECT_EQ(players.getPlayer(team->roster[b.size + i])->position, b.missing[i]);
        }
        for (std::size_t i = b.size; i < team->roster.size(); ++i) {
            const Player& walkOn = *players.getPlayer(team->roster[i]);
            EXPECT_EQ(walkOn.year, 0);
            EXPECT_EQ(walkOn.redshirt, 0);
            ++walkOns;
            homeGrown += walkOn.state == team->location ? 1 : 0;
            finds += walkOn.progression >= 70 ? 1 : 0;
        }
    }
    ASSERT_GT(walkOns, 100);
    // About one in five from the school's state (plus the random draws of it), about one in
    // nine with a high potential.
    EXPECT_GT(homeGrown * 10, walkOns * 1);
    EXPECT_LT(homeGrown * 10, walkOns * 4);
    EXPECT_GT(finds * 100, walkOns * 4);
    EXPECT_LT(finds * 100, walkOns * 20);

    offseason.cutPlayers();

    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        EXPECT_EQ(team->roster.size(), 60u) << uid;
        for (const auto& [position, need] : RosterRequirements::getNeeds(gm, *team)) {
            EXPECT_LE(need, 0) << uid << " " << PlayerHelper::positionString(position);
        }
    }
}

TEST_F(WalkOns, SeededLeagueEndsTheOffseasonWithSixtyOnEveryRoster)
{
    const char* const conferences[] = {"ACC", "ACC", "ACC", "BIG", "BIG", "BIG", "LOW", "LOW"};
    for (std::size_t i = 0; i < std::size(conferences); ++i) {
        Team& team = addTeam("T" + formatInt(static_cast<std::int64_t>(i)), conferences[i]);
        team.initialOffenseOverall = 72 + static_cast<int>(i) * 3;
        team.initialDefenseOverall = 72 + static_cast<int>(i) * 2;
    }
    Rand::seed(2020);
    gm.teamManager->fillInRosters(true);
    playASeasonAndLeave(gm);
    // One roster the departures left above the maximum.
    Team& crowded = teamOf("T8", with(minimums(), {{Pos::OL, 14}, {Pos::DL, 12}, {Pos::LB, 11}}));
    ASSERT_EQ(crowded.roster.size(), 61u);

    expectSixtyOnEveryRoster(gm);
}

TEST(DefaultLeagueWalkOns, TheShippedLeagueEndsTheOffseasonSound)
{
    HeadlessGame game;
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.loadDefaultLeague());
    GameManager& gm = game.gm();
    Rand::seed(2020);
    playASeasonAndLeave(gm);
    // The first team signs linemen up to 61.
    Team& crowded = *gm.teamManager->allTeams.begin()->second;
    std::vector<int> numbers;
    while (crowded.roster.size() < 61) {
        gm.offseasonManager->createPlayer(Pos::OL, crowded, numbers);
    }

    expectSixtyOnEveryRoster(gm);
    EXPECT_EQ(checkLeague(gm), std::vector<std::string>{});
}

} // namespace
} // namespace gd
