/*
 * Checks how the team manager fills rosters with generated players: how many of each position,
 * their numbers, class years, home states and potential. The fixture loads a small set of states,
 * names and one conference, after which a test adds teams with chosen overalls, runs fillInRosters
 * or fillInRoster and inspects the result. Passing true uses the creation counts, 60 players, with
 * the initial overalls; false uses lower minimums, 48 players, with the current ones. Outcomes
 * that depend on chance are checked by range or by frequency over many players, with wide
 * tolerances. The static helpers for star places, jersey numbers and class years are tested
 * without the fixture.
 */
#include "core/DefaultManager.h"
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

using Pos = Player::Position;

// The creation table in the order players are created (P before K).
std::vector<Pos> creationOrder()
{
    // The order matters as much as the counts, because players are compared with this list place
    // by place. The counts add up to 60.
    const std::pair<Pos, int> counts[] = {{Pos::QB, 3}, {Pos::HB, 5}, {Pos::WR, 7}, {Pos::TE, 3},
                                          {Pos::OL, 10}, {Pos::DL, 10}, {Pos::LB, 10}, {Pos::CB, 5},
                                          {Pos::S, 5}, {Pos::P, 1}, {Pos::K, 1}};
    std::vector<Pos> order;
    for (const auto& [position, count] : counts) {
        order.insert(order.end(), static_cast<std::size_t>(count), position);
    }
    return order;
}

// Jersey tens digits each position may wear.
const std::map<Pos, std::set<int>> kTens = {
    {Pos::QB, {0, 1}},    {Pos::K, {0, 1}},       {Pos::P, {0, 1}},    {Pos::HB, {2, 3, 4}},
    {Pos::CB, {2, 3, 4}}, {Pos::S, {2, 3, 4}},    {Pos::WR, {1, 8}},   {Pos::TE, {4, 8}},
    {Pos::OL, {5, 6, 7}}, {Pos::DL, {5, 6, 7, 9}}, {Pos::LB, {4, 5, 9}}, {Pos::ATH, {7, 8, 9}},
};

class FillRostersTest : public testing::Test {
protected:
    FillRostersTest()
    {
        // Set before loadStates runs, so that these four cities are the ones the states get.
        gm().defaultManager->defaultStatesB =
            std::string("Austin,TX\nDallas,TX\nColumbus,OH\nMiami,FL\n");
        pf::LogCapture quiet; // the test scene has no state thumbnails
        gm().stateManager->loadStates();
        // Uses EXPECT because the fatal ASSERT macros return from a function and cannot be used in
        // a constructor.
        EXPECT_TRUE(gm().nameManager->loadNames(std::vector<std::string>{"John,Smith", "Mike,Jones"}));
        EXPECT_TRUE(gm().conferenceManager->loadConferences({"Southern,SOU,B,,8,1,0"}));
    }

    GameManager& gm() { return game.gm(); }
    TeamManager& teams() { return *gm().teamManager; }
    PlayerManager& players() { return *gm().playerManager; }

    // A team from Ohio with the same overall in every unit of the default asset.
    Team& addTeam(int initialOverall = 70)
    {
        auto team = std::make_unique<Team>();
        const std::string number = std::to_string(teams().allTeams.size());
        // Pads the number to five digits, so team 12 becomes "T00012". The subtraction assumes at
        // most five digits; with more it would wrap around.
        team->uid = "T" + std::string(5 - number.size(), '0') + number;
        team->abbreviation = "S" + number;
        team->conference = "SOU";
        team->location = "OH";
        team->initialOffenseOverall = initialOverall;
        team->initialDefenseOverall = initialOverall;
        team->initialSTOverall = initialOverall;
        // The reference is taken before ownership moves to the manager. The object itself stays
        // where it is, so the reference remains good until the manager drops the team.
        Team& registered = *team;
        EXPECT_TRUE(teams().addTeam(std::move(team)));
        return registered;
    }

    // Puts a player of that position and overall on the team's roster.
    Player& sign(Team& team, Pos position, int overall, int number = 0)
    {
        auto player = std::make_unique<Player>();
        player->position = position;
        // Only the overall is set, and the separate skills keep their defaults, so these players
        // serve to occupy places and numbers rather than to be rated by skill.
        player->overall = overall;
        player->number = number;
        Player& registered = players().addPlayer(std::move(player));
        team.addPlayer(gm(), registered);
        return registered;
    }

    // Keeps the order of the roster, which lets callers check the order of creation by index.
    std::vector<Player*> roster(const Team& team)
    {
        std::vector<Player*> list;
        for (const std::string& uid : team.roster) {
            list.push_back(players().getPlayer(uid));
        }
        return list;
    }

    test::TestGame game;
};

TEST_F(FillRostersTest, EmptyTeamGetsSixtyPlayersInCreationOrder)
{
    Team& team = addTeam();
    teams().fillInRosters(true);

    const std::vector<Player*> list = roster(team);
    ASSERT_EQ(list.size(), 60u);
    const std::vector<Pos> expected = creationOrder();
    for (std::size_t k = 0; k < list.size(); ++k) {
        ASSERT_NE(list[k], nullptr);
        EXPECT_EQ(list[k]->position, expected[k]) << "player " << k;
        EXPECT_EQ(list[k]->teamID, team.uid);
        // The coach flag marks a player whose face has not been drawn yet, so it has to be off
        // once filling is done.
        EXPECT_FALSE(list[k]->avatar.coach) << "player " << k << " has no face";
    }
    EXPECT_EQ(players().allPlayers.size(), 60u);
}

TEST_F(FillRostersTest, JerseyNumbersAreFreeAndFitThePosition)
{
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Rand::seed(seed);
        addTeam();
    }
    teams().fillInRosters(true);
    for (const auto& entry : teams().allTeams) {
        // Started anew for each team, since two teams may use the same number but two teammates
        // may not.
        std::set<int> worn;
        for (const Player* player : roster(*entry.second)) {
            if (player->number == 0) {
                continue; // fifteen taken draws in a row: no number
            }
            EXPECT_TRUE(worn.insert(player->number).second) << "number " << player->number << " twice";
            // Integer division gives the tens digit: 84 becomes 8, which a receiver may wear,
            // while 7 becomes 0, which is left to quarterbacks, kickers and punters.
            EXPECT_EQ(kTens.at(player->position).count(player->number / 10), 1u)
                << PlayerHelper::positionString(player->position) << " wears " << player->number;
            if (player->position == Pos::QB) {
                EXPECT_GE(player->number, 1);
                EXPECT_LE(player->number, 19);
            }
        }
    }
}

TEST_F(FillRostersTest, ClassYearsAndRedshirtsFollowTheirOdds)
{
    // Ten teams of 60 give 600 players, enough for the shares below to settle near their odds.
    for (int k = 0; k < 10; ++k) {
        addTeam();
    }
    teams().fillInRosters(true);
    int total = 0;
    int byYear[4] = {};
    int redshirtUsed = 0;
    for (const auto& entry : players().allPlayers) {
        const Player& player = *entry.second;
        ASSERT_GE(player.year, 0);
        ASSERT_LE(player.year, 3);
        ASSERT_TRUE(player.redshirt == 0 || player.redshirt == 1) << "nobody redshirts this season";
        ++total;
        ++byYear[player.year];
        // The value is known to be 0 or 1 by the check above, so adding it up counts the players
        // who used a redshirt.
        redshirtUsed += player.redshirt;
    }
    ASSERT_EQ(total, 600);
    // Freshmen 30 %, sophomores 17.5 %, juniors 13.1 %, seniors 39.4 %; one in eight used a redshirt.
    const double expected[] = {0.30, 0.175, 0.131, 0.394};
    for (int year = 0; year < 4; ++year) {
        // For the largest share, 0.394 of 600, the standard deviation is about 0.02, so the
        // tolerance allows three of them. A much tighter one would fail by chance.
        EXPECT_NEAR(byYear[year] / 600.0, expected[year], 0.06) << "class year " << year;
    }
    EXPECT_NEAR(redshirtUsed / 600.0, 0.125, 0.05);
}

TEST_F(FillRostersTest, MostPlayersComeFromTheSchoolsOwnState)
{
    for (int k = 0; k < 10; ++k) {
        addTeam();
    }
    teams().fillInRosters(true);
    const std::map<std::string, std::set<std::string>> cities = {
        {"TX", {"Austin", "Dallas"}}, {"OH", {"Columbus"}}, {"FL", {"Miami"}}};
    int local = 0;
    for (const auto& entry : players().allPlayers) {
        const Player& player = *entry.second;
        ASSERT_NE(gm().stateManager->getState(player.state), nullptr) << player.state;
        const auto known = cities.find(player.state);
        if (known == cities.end()) {
            // A state without a city in the loaded list still yields a usable player, with a
            // placeholder as his home town.
            EXPECT_EQ(player.city, "Nowhere");
        } else {
            EXPECT_EQ(known->second.count(player.city), 1u) << player.city << ", " << player.state;
        }
        local += player.state == "OH" ? 1 : 0;
    }
    // 66 in 100 stay home, plus the few whose random state happens to be Ohio.
    EXPECT_NEAR(local / 600.0, 0.68, 0.06);
}

TEST_F(FillRostersTest, PotentialFollowsTheUnitOverall)
{
    struct Row {
        int overall;
        int highest; // highest potential a new player of that unit can get
    };
    // The pairs sit on both sides of a step: 70 still belongs to the band that ends at 64, while
    // 71 already allows 74.
    const Row rows[] = {{60, 64}, {70, 64}, {71, 74}, {80, 74}, {81, 84}, {90, 84}, {91, 94}, {96, 98}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.overall);
        // Each row needs an empty league, or players of an earlier overall would remain.
        // References to the previous team and its players are dead from here on.
        teams().clearTeams();
        players().clearPlayers();
        Team& team = addTeam(row.overall);
        teams().fillInRoster(team, true);
        int best = 0;
        for (const Player* player : roster(team)) {
            EXPECT_GE(player->progression, 50);
            EXPECT_LE(player->progression, row.highest);
            best = std::max(best, player->progression);
        }
        // Sixty players reach the unit's top band.
        EXPECT_GT(best, row.highest - 15);
    }
}

TEST_F(FillRostersTest, EachUnitUsesItsOwnOverall)
{
    Team& team = addTeam(60);
    // Only the offense is raised; defense and special teams stay at 60, whose highest potential is
    // 64.
    team.initialOffenseOverall = 99;
    teams().fillInRoster(team, true);
    int bestOffense = 0;
    for (const Player* player : roster(team)) {
        // Relies on the enum listing the offensive positions first, with OL as the last of them; a
        // new position placed before it would be counted as offense.
        const bool offense = player->position <= Pos::OL;
        if (offense) {
            bestOffense = std::max(bestOffense, player->progression);
        } else {
            EXPECT_LT(player->progression, 65) << PlayerHelper::positionString(player->position);
        }
    }
    EXPECT_GE(bestOffense, 65);
}

TEST_F(FillRostersTest, LaterFillingUsesMinimumsAndTheCurrentOveralls)
{
    Team& team = addTeam(99); // the asset's overalls are not read
    // The current overalls are set far from the initial 99, so a potential of 65 or more would
    // show that the wrong set was read.
    team.offenseOverall = 60;
    team.defenseOverall = 60;
    team.stOverall = 60;
    teams().fillInRoster(team, false);

    const std::vector<std::pair<Pos, int>> minimums = {
        {Pos::QB, 2}, {Pos::HB, 4}, {Pos::WR, 6}, {Pos::TE, 2}, {Pos::OL, 8}, {Pos::DL, 8},
        {Pos::LB, 8}, {Pos::CB, 4}, {Pos::S, 4},  {Pos::P, 1},  {Pos::K, 1}};
    std::vector<Pos> expected;
    for (const auto& [position, count] : minimums) {
        expected.insert(expected.end(), static_cast<std::size_t>(count), position);
    }
    const std::vector<Player*> list = roster(team);
    ASSERT_EQ(list.size(), 48u);
    for (std::size_t k = 0; k < list.size(); ++k) {
        EXPECT_EQ(list[k]->position, expected[k]) << "player " << k;
        EXPECT_LT(list[k]->progression, 65);
    }
}

TEST_F(FillRostersTest, FullRosterCreatesNobody)
{
    Team& team = addTeam();
    teams().fillInRosters(true);
    const std::vector<std::string> before = team.roster;
    teams().fillInRosters(true);
    // The lower minimums are already met by 60 players, and filling only adds, so nobody is
    // created and nobody is let go.
    teams().fillInRosters(false); // a new dynasty after the default load
    EXPECT_EQ(team.roster, before);
    EXPECT_EQ(players().allPlayers.size(), 60u);
}

TEST_F(FillRostersTest, PartialRosterIsToppedUpAroundTheNumbersWorn)
{
    Team& team = addTeam();
    sign(team, Pos::QB, 80, 7);
    sign(team, Pos::QB, 70, 12);
    // Two receivers more than the creation count of seven, which must not turn into a negative
    // number to create. They also take 80 to 88, so a tight end who draws from the eighties has
    // only 89 left.
    for (int k = 0; k < 9; ++k) {
        sign(team, Pos::WR, 70, 80 + k);
    }
    teams().fillInRoster(team, true);

    const std::vector<Player*> list = roster(team);
    ASSERT_EQ(list.size(), 11u + 51u); // one more quarterback, no receiver, 50 others
    // New players are appended behind the 11 who were there, so the missing quarterback is at
    // index 11 and the first back follows directly.
    EXPECT_EQ(list[11]->position, Pos::QB);
    EXPECT_EQ(list[12]->position, Pos::HB);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const Player* p) { return p->position == Pos::WR; }), 9);
    std::set<int> worn;
    for (const Player* player : list) {
        if (player->number != 0) {
            EXPECT_TRUE(worn.insert(player->number).second) << "number " << player->number << " twice";
        }
    }
}

// A player created as a freshman, or as a sophomore without a used redshirt, has had no
// season of progression: his skills are the ones he was created with.
bool unaged(const Player& player)
{
    return player.year == 0 || (player.year == 1 && player.redshirt == 0);
}

// A 50-rated lineman keeps one blocking skill at 50 or below; any pool star above one
// star (60 and up) leaves both blocking skills above 50.
bool walkOnGradeLineman(const Player& player)
{
    // Testing the smaller of the two skills is enough, because one of them at 50 or below already
    // marks the player.
    return std::min(player.passBlocking, player.runBlocking) <= 50;
}

TEST_F(FillRostersTest, EmptyOffensivePoolGivesFiftyRatedPlayers)
{
    // Offense overall 50: the pool holds 1 five, 1 four, 7 threes, 10 twos and 10 ones;
    // these receivers fill every place of it.
    const std::pair<int, int> receivers[] = {{90, 1}, {80, 1}, {72, 7}, {66, 10}, {55, 10}};
    int examined = 0;
    for (int k = 0; k < 3; ++k) {
        Team& exhausted = addTeam(50);
        for (const auto& [overall, count] : receivers) {
            for (int n = 0; n < count; ++n) {
                sign(exhausted, Pos::WR, overall);
            }
        }
        teams().fillInRoster(exhausted, true);
        for (const Player* player : roster(exhausted)) {
            if (player->position == Pos::OL && unaged(*player)) {
                ++examined;
                EXPECT_TRUE(walkOnGradeLineman(*player))
                    << player->passBlocking << "/" << player->runBlocking;
            }
        }
    }
    // Without this the loop could pass without having looked at a single lineman, as players with
    // a season behind them are skipped.
    EXPECT_GT(examined, 0);

    // The same teams without the receivers draw their linemen from the full pool.
    bool pooled = false;
    // The counter-check: one lineman above the 50 grade in three teams shows that the result above
    // comes from the used-up pool and not from the low team overall.
    for (int k = 0; k < 3; ++k) {
        Team& stocked = addTeam(50);
        teams().fillInRoster(stocked, true);
        for (const Player* player : roster(stocked)) {
            pooled = pooled || (player->position == Pos::OL && unaged(*player) && !walkOnGradeLineman(*player));
        }
    }
    EXPECT_TRUE(pooled);
}

TEST_F(FillRostersTest, EveryFaceIsDrawnAfterFilling)
{
    // He is on no roster, and there is no team at all here, so the faces must be drawn for the
    // whole player list and not team by team.
    Player& free = players().addPlayer(std::make_unique<Player>());
    ASSERT_TRUE(free.avatar.coach); // a new player has no face yet
    teams().fillInRosters(false);
    EXPECT_FALSE(free.avatar.coach);
}

TEST(RecruitPool, StarPlacesByUnitOverall)
{
    struct Row {
        int overall;
        int star;
        int total;
        int places;
    };
    // Places grow with the overall and with the number of players: at 80, two stars get 8 of 30
    // but 2 of 10. Four stars step from 1 to 2 places between 74 and 75. Star values outside 1 to
    // 5 get the same 3 places as one star, and a total of 0 still leaves one place.
    const Row rows[] = {
        {50, 5, 28, 1},  {50, 4, 28, 1},  {50, 3, 28, 7},  {50, 2, 28, 10}, {50, 1, 28, 10},
        {95, 5, 28, 4},  {95, 4, 28, 6},  {95, 3, 28, 11}, {95, 2, 28, 4},  {95, 1, 28, 3},
        {94, 5, 30, 3},  {90, 3, 30, 12}, {89, 5, 30, 2},  {80, 2, 30, 8},  {80, 2, 10, 2},
        {79, 2, 28, 8},  {75, 4, 30, 2},  {74, 4, 30, 1},  {95, 0, 28, 3},  {95, 7, 28, 3},
        {50, 3, 0, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TeamManager::getRecruitRequirements(row.overall, row.star, row.total), row.places)
            << row.star << " stars of " << row.total << " at overall " << row.overall;
    }
    // Special teams (two players) always hold one place per star value.
    for (const int overall : {30, 74, 75, 80, 90, 95, 99}) {
        for (int star = 1; star <= 5; ++star) {
            // With only two players the shares would round down to nothing, so the minimum of one
            // decides, whatever the overall.
            EXPECT_EQ(TeamManager::getRecruitRequirements(overall, star, 2), 1) << overall << "/" << star;
        }
    }
}

TEST(RecruitPool, CopiesAndStarGrades)
{
    // This overload takes a count and a value and returns that many copies; it has nothing to do
    // with the jersey overload of the same name. Zero and negative counts give an empty list.
    EXPECT_EQ(TeamManager::getNumber(3, 5), (std::vector<int>{5, 5, 5}));
    EXPECT_TRUE(TeamManager::getNumber(0, 5).empty());
    EXPECT_TRUE(TeamManager::getNumber(-2, 5).empty());
    // The last two rows are outside the star range and fall back to 50, the grade of one star.
    const std::pair<int, int> grades[] = {{5, 75}, {4, 70}, {3, 65}, {2, 60}, {1, 50}, {0, 50}, {6, 50}};
    for (const auto& [star, grade] : grades) {
        EXPECT_EQ(TeamManager::getRecruitGrade(star), grade) << star;
    }
}

TEST(JerseyNumber, DrawsFromThePositionsTensDigits)
{
    for (const auto& [position, tens] : kTens) {
        SCOPED_TRACE(PlayerHelper::positionString(position));
        Player player;
        player.position = position;
        std::set<int> seenTens;
        for (int k = 0; k < 300; ++k) {
            // A fresh list for each draw means no number is ever taken, so 0, the sign for no
            // number, may not appear.
            std::vector<int> numbers;
            const int number = TeamManager::getNumber(player, numbers);
            // The number is also added to the caller's list, which is how later players of the
            // same team avoid it.
            ASSERT_EQ(numbers, std::vector<int>{number});
            EXPECT_NE(number, 0);
            EXPECT_EQ(tens.count(number / 10), 1u) << number;
            seenTens.insert(number / 10);
        }
        // Works in both directions: no digit outside the table was seen, and each digit in it came
        // up at least once in 300 draws.
        EXPECT_EQ(seenTens, tens);
    }
}

TEST(JerseyNumber, ReturnerHasNoNumbersAndAFullSetGivesNone)
{
    Player returner;
    returner.position = Pos::RET;
    std::vector<int> numbers;
    EXPECT_EQ(TeamManager::getNumber(returner, numbers), 0);
    EXPECT_TRUE(numbers.empty());

    Player quarterback;
    quarterback.position = Pos::QB;
    std::vector<int> allTaken;
    for (int n = 1; n <= 19; ++n) {
        allTaken.push_back(n);
    }
    std::vector<int> taken = allTaken;
    EXPECT_EQ(TeamManager::getNumber(quarterback, taken), 0);
    // A failed search must leave the list as it was, without a 0 added to it.
    EXPECT_EQ(taken, allTaken);

    // Only 7 free: fifteen draws find it or give up.
    std::vector<int> oneFree;
    for (int n = 1; n <= 19; ++n) {
        if (n != 7) {
            oneFree.push_back(n);
        }
    }
    bool found = false;
    for (int k = 0; k < 20; ++k) {
        // Copied for each try, because a success adds 7 to the list and would leave the next try
        // with nothing to find.
        std::vector<int> trial = oneFree;
        const int number = TeamManager::getNumber(quarterback, trial);
        ASSERT_TRUE(number == 0 || number == 7) << number;
        // The list grows by one exactly when a number was given. If the draws fall evenly on 19
        // numbers, fifteen of them miss the free one about 44 times in 100, so twenty tries
        // practically never all fail.
        EXPECT_EQ(trial.size(), oneFree.size() + (number == 7 ? 1u : 0u));
        found = found || number == 7;
    }
    EXPECT_TRUE(found);
}

TEST_F(FillRostersTest, TransferGetsANumberNobodyOnTheRosterWears)
{
    Team& team = addTeam();
    for (int n = 1; n <= 18; ++n) {
        sign(team, Pos::QB, 70, n);
    }
    // He is not on the roster, so a 19 he got in an earlier round does not count as worn and can
    // be given to him again.
    Player transfer;
    transfer.position = Pos::QB;
    bool got19 = false;
    for (int k = 0; k < 20; ++k) {
        TeamManager::setNumber(gm(), team, transfer);
        // A round that finds nothing sets the number back to 0, so an old number does not survive
        // a failed search.
        ASSERT_TRUE(transfer.number == 0 || transfer.number == 19) << transfer.number;
        got19 = got19 || transfer.number == 19;
    }
    EXPECT_TRUE(got19);
}

TEST(PlayerYearByDepth, DeeperOnTheChartMeansYounger)
{
    struct Row {
        int position;
        int total;
        double seniors; // (chance + 1) / 100: the draw 0..99 may equal the chance
        double juniors;
    };
    // The junior share is a second draw among those who are not seniors. For the first of four, 61
    // in 100 are seniors, and 41 in 100 of the other 39 are juniors, which is about 0.16 of
    // everyone; the rest are freshmen and sophomores.
    const Row rows[] = {
        {1, 4, 0.61, 0.39 * 0.41},
        {2, 4, 0.31, 0.69 * 0.61},
        {3, 4, 0.16, 0.84 * 0.21},
        {4, 4, 0.11, 0.89 * 0.11},
        {3, 0, 0.11, 0.89 * 0.11}, // no chart size: as the deepest place
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.position) + " of " + std::to_string(row.total));
        int counts[4] = {};
        for (int k = 0; k < 4000; ++k) {
            const int year = TeamManager::getPlayerYear(row.position, row.total);
            ASSERT_GE(year, 0);
            ASSERT_LE(year, 3);
            ++counts[year];
        }
        // Over 4000 draws the standard deviation stays below 0.008, so 0.03 leaves room for chance
        // and still separates neighboring rows where their shares differ clearly.
        EXPECT_NEAR(counts[3] / 4000.0, row.seniors, 0.03);
        EXPECT_NEAR(counts[2] / 4000.0, row.juniors, 0.03);
    }
}

} // namespace
} // namespace gd
