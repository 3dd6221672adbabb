/*
 * Tests the registry that owns the players by uid and keeps team rosters and statistics in step
 * with it. Save lines bring their own uid and team uid, default lines get a new uid and find their
 * team by abbreviation, and createPlayer makes a player from random draws. Teams and name pools
 * are set up first, because loading looks up teams and creating draws names. Many checks rely on
 * allPlayers being walked in the order of registration.
 */
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/StatManager.h"
#include "league/Team.h"

#include "core/DefaultManager.h"
#include "core/Grade.h"
#include "core/Rand.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

using P = Player::Position;

// Two save lines: a rostered quarterback of team Tm0001 and a free-agent kicker.
const std::string kQuarterback =
    "Qb0001,Jalen,Park,Mobile,AL,0,Tm0001,81,88,84,70,66,40,41,45,44,63,42,43,55,44,61,30,33,"
    "12,1,0,[1.2.3.4.-1.5.0.0.0.-1],1,90,-1,0,0";
// The empty seventh field makes him a free agent, so loading him touches no roster. The test of
// bad lines puts him first as the line that succeeds.
const std::string kKicker =
    "Kk0002,Eli,Moss,Provo,UT,9,,70,40,41,52,48,40,41,45,44,50,42,43,55,44,61,88,93,"
    "3,3,1,[0.0.1.1.2.-1.1.0.0.-1],0,85,-1,0,0";

class PlayerManagerTest : public testing::Test {
protected:
    // Runs before each test. "Ty" has no last name, so the pools hold three first and two last
    // names, and mixing up their sizes would show in the replayed draws.
    void SetUp() override
    {
        addTeam("Tm0001", "TXU");
        addTeam("Tm0002", "OKS");
        ASSERT_TRUE(names.loadNames(std::vector<std::string>{"John,Smith", "Mike,Jones", "Ty"}));
    }

    // The manager takes ownership of the team, which is why later code reaches it through team().
    // A failed ASSERT ends only this helper, not the test that called it.
    void addTeam(const std::string& uid, const std::string& abbreviation)
    {
        auto team = std::make_unique<Team>();
        team->uid = uid;
        team->abbreviation = abbreviation;
        ASSERT_TRUE(gm.teamManager->addTeam(std::move(team)));
    }

    // The lookup result is dereferenced at once, so pass only the uid of a team that was added.
    Team& team(const std::string& uid) { return *gm.teamManager->getTeamByID(uid); }

    // Must stay above the references below: members are initialized in the order of declaration,
    // and each of those is taken out of this game.
    test::TestGame game;
    GameManager& gm = game.gm();
    PlayerManager& players = *gm.playerManager;
    NameManager& names = *gm.nameManager;
};

TEST_F(PlayerManagerTest, SaveLinesLoadInOrderAndWriteBackTheSame)
{
    const std::vector<std::string> lines = {kQuarterback, kKicker};
    ASSERT_TRUE(players.loadPlayers(lines, true));
    ASSERT_EQ(players.allPlayers.size(), 2u);
    // Kk0002 would come first in sorted order, so finding Qb0001 here shows that the container
    // follows registration and not the key.
    EXPECT_EQ(players.allPlayers.begin()->first, "Qb0001");
    EXPECT_EQ(team("Tm0001").roster, std::vector<std::string>{"Qb0001"});
    EXPECT_EQ(players.getPlayer("Qb0001")->teamID, "Tm0001");
    EXPECT_EQ(players.getPlayer("Kk0002")->teamID, "");
    EXPECT_EQ(players.getPlayer("nobody"), nullptr);
    EXPECT_EQ(players.output(), lines);
}

TEST_F(PlayerManagerTest, LoadingASaveTwiceFailsAtTheFirstLineWithoutADoubleRosterEntry)
{
    const std::vector<std::string> lines = {kQuarterback, kKicker};
    ASSERT_TRUE(players.loadPlayers(lines, true));
    // The uid of the first line is already taken, so the load stops there. The refused line must
    // not leave a second roster entry behind.
    EXPECT_FALSE(players.loadPlayers(lines, true));
    EXPECT_EQ(players.allPlayers.size(), 2u);
    EXPECT_EQ(team("Tm0001").roster, std::vector<std::string>{"Qb0001"});
}

TEST_F(PlayerManagerTest, ASaveWithoutPlayersIsAFailure)
{
    pf::LogCapture log;
    EXPECT_FALSE(players.loadPlayers(std::vector<std::string>{}, true));
    EXPECT_TRUE(players.loadPlayers(std::vector<std::string>{}, false)); // default data may hold none
}

TEST_F(PlayerManagerTest, BadSaveLinesRegisterNothingFromTheirLine)
{
    std::string unknownTeam = kQuarterback;
    unknownTeam.replace(unknownTeam.find("Tm0001"), 6, "Zz9999");
    // The text from the first comma on still has all its 33 fields, so the line fails for its
    // empty uid and not for its length.
    std::string noUID = kKicker.substr(kKicker.find(','));
    const std::vector<std::vector<std::string>> files = {
        {kKicker, unknownTeam}, {kKicker, noUID}, {kKicker, "garbage"}};
    for (const auto& lines : files) {
        // The kicker leads each of the three files. Without clearing, his own line would be
        // refused as a duplicate in the second round and the bad line would never be reached.
        players.clearPlayers();
        EXPECT_FALSE(players.loadPlayers(lines, true)) << lines[1];
        EXPECT_EQ(players.allPlayers.size(), 1u) << "the line before stays";
        EXPECT_TRUE(team("Tm0001").roster.empty());
    }
}

TEST_F(PlayerManagerTest, DefaultLinesGetNewUidsAndFindTheirTeamByAbbreviation)
{
    const std::vector<std::string> lines = {
        "Cole,Reyes,Waco,TX,4,TXU,70,40,41,52,48,81,79,45,44,50,42,43,55,44,61,30,33,"
        "72,2,0,[1.2.3.4.-1.5.0.0.0.-1]",
        "Sam,Ortiz,Tulsa,OK,2,,70,40,41,52,48,61,59,75,74,50,42,43,55,44,61,30,33,"
        "8,0,0,[1.2.3.4.-1.5.0.0.0.-1]"};
    ASSERT_TRUE(players.loadPlayers(lines, false));
    ASSERT_EQ(players.allPlayers.size(), 2u);
    // The uids are drawn at random, so the place in the registry is what tells the two players
    // apart: the first line gave the lineman.
    const Player& lineman = *players.allPlayers.begin()->second;
    const Player& receiver = *std::next(players.allPlayers.begin())->second;
    EXPECT_EQ(lineman.uid.size(), 6u);
    EXPECT_NE(lineman.uid, receiver.uid);
    EXPECT_EQ(lineman.teamID, "Tm0001");
    EXPECT_EQ(team("Tm0001").roster, std::vector<std::string>{lineman.uid});
    EXPECT_EQ(receiver.teamID, "");
    EXPECT_EQ(receiver.injury, 85);

    const std::vector<std::string> unknown = {
        "Cole,Reyes,Waco,TX,4,ZZZ,70,40,41,52,48,81,79,45,44,50,42,43,55,44,61,30,33,"
        "72,2,0,[1.2.3.4.-1.5.0.0.0.-1]"};
    // ZZZ belongs to no team and fails the line, whereas an empty team field means a free agent.
    // The two players loaded before stay registered.
    EXPECT_FALSE(players.loadPlayers(unknown, false));
    EXPECT_EQ(players.allPlayers.size(), 2u);
}

TEST_F(PlayerManagerTest, LoadDefaultReadsTheCachedAsset)
{
    // The comment, the blank line, the outer spaces and the carriage return all have to go before
    // the line is parsed, leaving one player.
    gm.defaultManager->defaultPlayersB =
        "# first string\n"
        "\n"
        "  Cole,Reyes,Waco,TX,4,TXU,70,40,41,52,48,81,79,45,44,50,42,43,55,44,61,30,33,"
        "72,2,0,[1.2.3.4.-1.5.0.0.0.-1]  \r\n";
    players.addPlayer(std::make_unique<Player>()); // cleared first
    ASSERT_TRUE(players.loadDefault());
    ASSERT_EQ(players.allPlayers.size(), 1u);
    EXPECT_EQ(players.allPlayers.begin()->second->lastName, "Reyes");

    gm.defaultManager->defaultPlayersB.reset();
    pf::LogCapture log;
    EXPECT_FALSE(players.loadDefault());
    EXPECT_TRUE(log.contains("Default players asset is missing"));
}

TEST_F(PlayerManagerTest, LoadPlayersFromAFileNeedsAtLeastOnePlayer)
{
    const std::vector<std::string> lines = {
        "Cole,Reyes,Waco,TX,4,OKS,70,40,41,52,48,81,79,45,44,50,42,43,55,44,61,30,33,"
        "72,2,0,[1.2.3.4.-1.5.0.0.0.-1]"};
    ASSERT_TRUE(gm.fileManager->saveFile("roster.txt", lines));
    ASSERT_TRUE(gm.fileManager->saveFile("empty.txt", {}));
    EXPECT_TRUE(players.loadPlayers(std::string("roster.txt")));
    EXPECT_EQ(players.allPlayers.size(), 1u);
    EXPECT_EQ(team("Tm0002").roster.size(), 1u);
    EXPECT_FALSE(players.loadPlayers(std::string("empty.txt")));
    EXPECT_FALSE(players.loadPlayers(std::string("missing.txt")));
    // Loading from a file replaces what was registered: the player from roster.txt is gone after
    // the two failed loads.
    EXPECT_TRUE(players.allPlayers.empty());
}

TEST_F(PlayerManagerTest, CreatePlayerGivesAFreshTeamlessLineman)
{
    // Durability and potential are drawn as letter grades and turned into numbers, so only these
    // values may turn up; 80, for example, lies between two grades.
    const std::set<int> passingMidpoints = {78, 81, 85, 88, 91, 95, 98};
    std::set<std::string> uids;
    // Forty rounds give the random draws a fair chance to leave their ranges and the uids a chance
    // to repeat.
    for (int k = 0; k < 40; ++k) {
        Player& player = players.createPlayer(P::OL, 60);
        EXPECT_EQ(player.position, P::OL);
        EXPECT_EQ(player.uid.size(), 6u);
        EXPECT_TRUE(std::all_of(player.uid.begin(), player.uid.end(),
                                [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
        EXPECT_TRUE(uids.insert(player.uid).second);
        // The returned reference is the registered player himself, so changes made through it are
        // seen by later lookups.
        EXPECT_EQ(players.getPlayer(player.uid), &player);
        EXPECT_EQ(player.teamID, "");
        EXPECT_EQ(passingMidpoints.count(player.injury), 1u) << player.injury;
        EXPECT_EQ(passingMidpoints.count(player.progression), 1u) << player.progression;
        EXPECT_FALSE(player.avatar.coach); // has a face
        EXPECT_NE(player.firstName, "");
        EXPECT_NE(player.lastName, "");
        for (int index = 0; index < Player::SKILL_COUNT; ++index) {
            if (index == 5 || index == 6)
                continue; // the blocking skills spread around 60
            // Skills that do not matter to a lineman stay between 40 and 64 and do not follow the
            // rating that was asked for.
            EXPECT_GE(player.getSkill(index), 40);
            EXPECT_LE(player.getSkill(index), 64);
        }
        EXPECT_EQ(player.overall, player.getOverall("OL"));
    }
    EXPECT_TRUE(team("Tm0001").roster.empty());
}

TEST_F(PlayerManagerTest, CreatePlayerDrawsInOrder)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Makes by hand the draws that createPlayer makes: first name, last name, skills,
        // durability, potential, face and uid. After reseeding, the real call must give the same
        // player. A draw added, dropped or moved there shifts the ones behind it, which is why the
        // uid, drawn last, tells most about the whole sequence.
        Rand::seed(seed);
        const std::string first = names.firstNames[static_cast<std::size_t>(
            Rand::randInt(0, static_cast<int>(names.firstNames.size())))];
        const std::string last = names.lastNames[static_cast<std::size_t>(
            Rand::randInt(0, static_cast<int>(names.lastNames.size())))];
        const int x = Rand::rand(16, 24);
        const std::vector<int> v = Rand::randDistribute(6, 70, x);
        Player expected;
        // The six distributed values go to createTE in order; the checks below find v[0] as
        // catching and v[4] as run blocking.
        expected.createTE(v[0], v[1], v[2], v[3], v[4], v[5]);
        // Durability and potential use the same kind of draw, so swapping them would leave the uid
        // unchanged. Only the separate checks of injury and progression notice it.
        const int durability = Grade::getValue(Grade::randomGrade(Grade::GradeType::Passing));
        const int potential = Grade::getValue(Grade::randomGrade(Grade::GradeType::Passing));
        Avatar face;
        face.random(gm, false);
        const std::string uid = Rand::getID(6);

        Rand::seed(seed);
        const Player& player = players.createPlayer(P::TE, 70);
        EXPECT_EQ(player.firstName, first);
        EXPECT_EQ(player.lastName, last);
        EXPECT_EQ(player.getSkills(), expected.getSkills());
        EXPECT_EQ(player.catching, v[0]);
        EXPECT_EQ(player.runBlocking, v[4]);
        EXPECT_EQ(player.injury, durability);
        EXPECT_EQ(player.progression, potential);
        EXPECT_EQ(player.avatar.output(), face.output());
        EXPECT_EQ(player.uid, uid) << "seed " << seed;
    }
}

TEST_F(PlayerManagerTest, AthletesAndReturnersAreCreatedWithoutAMaker)
{
    // Both positions give an athlete with each skill at 35, whatever rating was asked for, here
    // 80. A returner does not keep his position.
    for (P position : {P::ATH, P::RET}) {
        const Player& player = players.createPlayer(position, 80);
        EXPECT_EQ(player.position, P::ATH);
        for (int index = 0; index < Player::SKILL_COUNT; ++index)
            EXPECT_EQ(player.getSkill(index), 35);
    }
}

TEST_F(PlayerManagerTest, EveryPositionCanBeCreated)
{
    for (P position : {P::QB, P::HB, P::WR, P::TE, P::OL, P::DL, P::LB, P::CB, P::S, P::K, P::P}) {
        const Player& player = players.createPlayer(position, 65);
        EXPECT_EQ(player.position, position);
        // The stored rating has to be worked out from the finished skills and for this position; a
        // rating taken earlier would not match.
        EXPECT_EQ(player.overall, player.getOverall(PlayerHelper::positionString(position)));
    }
    EXPECT_EQ(players.allPlayers.size(), 11u);
}

TEST_F(PlayerManagerTest, CreateRandomReratesFromLetters)
{
    Player& player = players.createPlayer(P::QB, 60);
    // Rerates the existing player in place, so the quarterback becomes a cornerback and no second
    // player is registered.
    players.createRandom(P::CB, player, Grade::GradeType::Passing);
    EXPECT_EQ(player.position, P::CB);
    for (int skill : {player.coverage, player.speed, player.tackling, player.hitPower}) {
        // The bounds are one point wider than the passing grades, which run from 78 to 98.
        EXPECT_GE(skill, 77);
        EXPECT_LE(skill, 99);
    }
    const std::set<int> passingMidpoints = {78, 81, 85, 88, 91, 95, 98};
    EXPECT_EQ(passingMidpoints.count(player.progression), 1u);

    const int speed = player.speed;
    // An athlete has no skills to rerate, so position and speed stay. The potential is still drawn
    // again: it was at least 78 before, and a failing grade gives 75 at most.
    players.createRandom(P::ATH, player, Grade::GradeType::Failing);
    EXPECT_EQ(player.position, P::CB);
    EXPECT_EQ(player.speed, speed);
    EXPECT_LE(player.progression, 75);
}

TEST_F(PlayerManagerTest, LeavingATeamKeepsThePlayerRegistered)
{
    ASSERT_TRUE(players.loadPlayers(std::vector<std::string>{kQuarterback, kKicker}, true));
    Player& kicker = *players.getPlayer("Kk0002");
    players.leaveTeam(kicker); // teamless: nothing happens
    EXPECT_EQ(kicker.teamID, "");

    Player& quarterback = *players.getPlayer("Qb0001");
    // Leaving has to clear both ends of the link, the team uid on the player and the uid on the
    // roster. The player object stays where it is, so references to it remain valid.
    players.leaveTeam(quarterback);
    EXPECT_EQ(quarterback.teamID, "");
    EXPECT_TRUE(team("Tm0001").roster.empty());
    EXPECT_EQ(players.getPlayer("Qb0001"), &quarterback);
}

TEST_F(PlayerManagerTest, RemovingAPlayerTakesHimOffTheTeamAndDropsHisStatistics)
{
    ASSERT_TRUE(players.loadPlayers(std::vector<std::string>{kQuarterback, kKicker}, true));
    Player& extra = players.createPlayer(P::S, 60);
    const std::string extraID = extra.uid;
    // Entries are put in by hand, one for the rostered player and one for the free agent, to show
    // that dropping statistics does not depend on having a team.
    for (const char* uid : {"Qb0001", "Kk0002"})
        gm.statManager->seasonStats[uid] = std::make_unique<PlayerStat>();

    // The registry owns the player, so a reference to him is dead after this call; the checks go
    // by uid.
    players.removePlayer(*players.getPlayer("Qb0001"));
    EXPECT_EQ(players.getPlayer("Qb0001"), nullptr);
    EXPECT_TRUE(team("Tm0001").roster.empty());
    EXPECT_FALSE(gm.statManager->seasonStats.contains("Qb0001"));

    players.removePlayer(*players.getPlayer("Kk0002")); // a teamless player too
    EXPECT_FALSE(gm.statManager->seasonStats.contains("Kk0002"));
    ASSERT_EQ(players.allPlayers.size(), 1u);
    EXPECT_EQ(players.allPlayers.begin()->first, extraID);
}

TEST_F(PlayerManagerTest, OutputKeepsRegistrationOrderThroughARemoval)
{
    std::vector<std::string> order;
    for (int k = 0; k < 5; ++k)
        order.push_back(players.createPlayer(P::WR, 60).uid);
    players.removePlayer(*players.getPlayer(order[2]));
    // Repeats the removal in the expected list: the players created at 0, 1, 3 and 4 are left, in
    // that order.
    order.erase(order.begin() + 2);
    const std::vector<std::string> lines = players.output();
    ASSERT_EQ(lines.size(), 4u);
    // A save line starts with the uid, which has six characters here.
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(lines[k].substr(0, 6), order[k]);

    players.clearPlayers();
    // Created players must survive a save as well: their lines are read back and written out again
    // unchanged.
    ASSERT_TRUE(players.loadPlayers(lines, true));
    EXPECT_EQ(players.output(), lines);
}

TEST_F(PlayerManagerTest, RemovingManyAtOnceKeepsTheOrderOfTheRest)
{
    ASSERT_TRUE(players.loadPlayers(std::vector<std::string>{kQuarterback, kKicker}, true));
    std::vector<std::string> order = {"Qb0001", "Kk0002"};
    for (int k = 0; k < 4; ++k)
        order.push_back(players.createPlayer(P::WR, 60).uid);
    // Each player gets a career entry, so the removal below must drop the right ones and leave the
    // others.
    for (const std::string& uid : order)
        gm.statManager->careerStats[uid] = std::make_unique<PlayerStat>();

    // Unknown and repeated uids are skipped.
    players.removePlayers({"Qb0001", order[3], "Nobody", order[3]});
    EXPECT_TRUE(team("Tm0001").roster.empty());
    // Of the six uids, order[0] and order[3] were removed, which leaves 1, 2, 4 and 5. The
    // repeated order[3] must not cost another player his place.
    const std::vector<std::string> kept = {order[1], order[2], order[4], order[5]};
    std::vector<std::string> registered;
    for (const auto& [uid, player] : players.allPlayers)
        registered.push_back(uid);
    EXPECT_EQ(registered, kept);
    std::vector<std::string> withStats;
    // The statistics are compared as a list too, so they must keep their order and not merely
    // their contents.
    for (const auto& [uid, stat] : gm.statManager->careerStats)
        withStats.push_back(uid);
    EXPECT_EQ(withStats, kept);
}

TEST_F(PlayerManagerTest, GeneratedPlayersNeverJoinATeamOnRegistration)
{
    auto player = std::make_unique<Player>();
    // Registration clears this team; otherwise the player would name a team whose roster does not
    // list him.
    player->setTeamID("Tm0001");
    player->setUID("Fixed1");
    // The pointer is empty after the move, so the test goes on with the returned reference.
    Player& registered = players.addPlayer(std::move(player));
    EXPECT_EQ(registered.teamID, "");
    EXPECT_EQ(registered.uid.size(), 6u);
    EXPECT_TRUE(team("Tm0001").roster.empty());
}

} // namespace
} // namespace gd
