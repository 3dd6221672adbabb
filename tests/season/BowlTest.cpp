// The bowls file, the default bowls asset and the weekly pairing of teams into bowls.

#include "core/DefaultManager.h"
#include "core/GameInfo.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "season/Bowl.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::TestGame;

// A save line holds uid, name, prestige, rank and matchup uid, the last of which may be empty. A
// default line holds just a name and a prestige, so uid and rank have to come from the load
// itself.
TEST(BowlFile, SaveLinesRoundTripAndDefaultLinesTakeTheirIndexAsRank)
{
    TestGame game;
    BowlManager& bowls = *game.gm().bowlManager;
    const std::vector<std::string> saved = {"Bw0001,National Championship,A+,0,Mt0001",
                                            "Bw0002,Crown Bowl,A,1,", "Bw0003,Harbor Bowl,C-,2,"};
    // The flag picks the line format: true for save lines, false for default lines.
    ASSERT_TRUE(bowls.loadBowls(saved, true));
    EXPECT_EQ(bowls.output(), saved);
    EXPECT_EQ(bowls.getBowlByMatchup("Mt0001")->name, "National Championship");
    EXPECT_EQ(bowls.getBowlByMatchup("Nobody"), nullptr);

    bowls.clearBowls();
    // Prestige may be a letter grade or a number. The checks below expect A+ to become 98 and A to
    // become 95.
    ASSERT_TRUE(bowls.loadBowls({"National Championship,A+", "Crown Bowl,A", "Harbor Bowl,71"}, false));
    std::vector<int> ranks;
    for (const auto& [uid, bowl] : bowls.bowls) {
        // The uids are made up during the load, so the test can check their length but not their
        // text.
        EXPECT_EQ(uid.size(), 6u);
        ranks.push_back(bowl->rank);
    }
    EXPECT_EQ(ranks, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bowls.bowls.begin()->second->prestige, 98);
    EXPECT_EQ(bowls.bowls.nth(1)->second->prestige, 95);
}

TEST(BowlFile, BadOrRepeatedLinesAndEmptyFilesFail)
{
    TestGame game;
    BowlManager& bowls = *game.gm().bowlManager;
    EXPECT_FALSE(bowls.loadBowls({}, true));
    // The rank field must be a number, so "one" fails the line.
    EXPECT_FALSE(bowls.loadBowls({"Bw0001,Crown Bowl,A,one,"}, true));
    bowls.clearBowls();
    // The names and ranks differ, which leaves the repeated uid as the reason for the failure.
    EXPECT_FALSE(bowls.loadBowls({"Bw0001,Crown Bowl,A,1,", "Bw0001,Harbor Bowl,B,2,"}, true));
    bowls.clearBowls();
    EXPECT_FALSE(bowls.loadBowls({"Crown Bowl"}, false));
}

TEST(BowlFile, ABowlsFileNeedsTheNationalChampionshipAndOneBowlPerRank)
{
    TestGame game;
    BowlManager& bowls = *game.gm().bowlManager;
    // Each row breaks one rule about ranks. The second row does have a rank 0, but -1 lies below
    // it, so a check for the presence of 0 alone would let it through.
    const struct {
        std::vector<std::string> lines;
        const char* log;
    } bad[] = {
        {{"Bw0001,Crown Bowl,A,1,", "Bw0002,Harbor Bowl,B,2,", "Bw0003,Lake Bowl,B,3,"}, "no bowl has the rank 0"},
        {{"Bw0001,Crown Bowl,A,0,", "Bw0002,Harbor Bowl,B,-1,", "Bw0003,Lake Bowl,B,2,"}, "the lowest is -1"},
        {{"Bw0001,Crown Bowl,A,0,", "Bw0002,Harbor Bowl,B,2,", "Bw0003,Lake Bowl,B,2,"}, "share the rank 2"},
    };
    for (const auto& c : bad) {
        bowls.clearBowls();
        // A fresh capture for each row keeps a message of an earlier row from satisfying this one.
        pf::LogCapture log;
        EXPECT_FALSE(bowls.loadBowls(c.lines, true)) << c.log;
        EXPECT_TRUE(log.contains(c.log)) << c.log;
    }
    bowls.clearBowls();
    EXPECT_TRUE(bowls.loadBowls({"Bw0003,Lake Bowl,B,5,", "Bw0001,Crown Bowl,A,0,", "Bw0002,Harbor Bowl,B,1,"}, true))
        << "the order of the lines and gaps between ranks do not matter";
}

TEST(BowlFile, TheDefaultAssetNeedsItsByteCopy)
{
    TestGame game;
    BowlManager& bowls = *game.gm().bowlManager;
    EXPECT_FALSE(bowls.loadDefault());
    // The comment line and the blank line must be skipped, which leaves two bowls out of four
    // lines of text.
    game.gm().defaultManager->defaultBowlsB = "# best first\nNational Championship,A+\n\nCrown Bowl,A\n";
    EXPECT_TRUE(bowls.loadDefault());
    EXPECT_EQ(bowls.bowls.size(), 2u);
}

// A league of `teams` teams ranked 1..n in one conference, and `count` bowls.
class Pairing : public testing::Test {
protected:
    // Gives team n the national rank n, the abbreviation "An" and a six-character uid: for n = 7,
    // "100007" loses its first digit and becomes "T00007". The bowls are loaded from default
    // lines, so bowl i has rank i. A failed ASSERT leaves this helper but not the test that called
    // it.
    void build(int teams, int count)
    {
        GameManager& gm = game.gm();
        auto conference = std::make_unique<Conference>("Test Conference", "TST", "B", std::vector<std::string>{"All"},
                                                       0, 0, 0);
        // Taken before the move empties the pointer, because the teams are added to the conference
        // after it is registered.
        Conference& members = *conference;
        ASSERT_TRUE(gm.conferenceManager->addConference(std::move(conference)));
        for (int n = 1; n <= teams; ++n) {
            auto team = std::make_unique<Team>();
            team->uid = "T" + std::to_string(100000 + n).substr(1);
            team->abbreviation = "A" + std::to_string(n);
            team->conference = "TST";
            team->nationalRank = n;
            members.teams.emplace(team->uid, 0);
            ASSERT_TRUE(gm.teamManager->addTeam(std::move(team)));
        }
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back("Bowl " + std::to_string(i) + ",B");
        ASSERT_TRUE(gm.bowlManager->loadBowls(lines, false));
        gm.gameInfo->season = 2019;
    }
    Team& ranked(int n) { return *game.gm().teamManager->getTeamByName("A" + std::to_string(n)); }
    // Searches by rank because the bowls are keyed by generated uids. An unknown rank throws, so a
    // wrong test stops instead of using a null bowl.
    Bowl& bowl(int rank)
    {
        for (const auto& [uid, b] : game.gm().bowlManager->bowls)
            if (b->rank == rank)
                return *b;
        throw std::logic_error("no bowl of that rank");
    }
    const Matchup* game_of(int rank) { return game.gm().matchupManager->getMatchup(bowl(rank).matchupID); }

    TestGame game;
};

// Rank 0 waits for the semifinal winners, so 39 bowls take 78 teams. Bowls 1 and 2 are the
// semifinals, 1 against 4 and 2 against 3. From bowl 3 on, bowl r takes teams 2r-1 and 2r: bowl 39
// gets 77 and 78.
TEST_F(Pairing, FortyBowlsTakeTheTop78TeamsByRank)
{
    build(90, 40);
    game.gm().gameInfo->week = 7;
    game.gm().bowlManager->assignBowls();
    EXPECT_EQ(bowl(0).matchupID, "");
    EXPECT_EQ(game_of(1)->homeTeam, ranked(1).uid);
    EXPECT_EQ(game_of(1)->awayTeam, ranked(4).uid);
    EXPECT_EQ(game_of(2)->homeTeam, ranked(2).uid);
    EXPECT_EQ(game_of(2)->awayTeam, ranked(3).uid);
    EXPECT_EQ(game_of(3)->homeTeam, ranked(5).uid);
    EXPECT_EQ(game_of(3)->awayTeam, ranked(6).uid);
    EXPECT_EQ(game_of(39)->homeTeam, ranked(77).uid);
    EXPECT_EQ(game_of(39)->awayTeam, ranked(78).uid);
    // The games are set for week 15 even though this projection is made in week 7.
    EXPECT_EQ(game_of(39)->week, 15);
    EXPECT_EQ(game.gm().matchupManager->matchups.size(), 39u);

    // Next week's projection replaces this one instead of adding to it.
    game.gm().gameInfo->week = 8;
    game.gm().bowlManager->assignBowls();
    EXPECT_EQ(game.gm().matchupManager->matchups.size(), 39u);
}

TEST_F(Pairing, TheFinalPairingCreditsThePlayoffTeamsCoaches)
{
    // Five bowls pair eight teams, so teams 5 and 6 do play in bowl 3. Their coaches must still
    // get no playoff appearance.
    build(12, 5);
    for (int n = 1; n <= 6; ++n) {
        auto coach = std::make_unique<Coach>();
        coach->teamID = ranked(n).uid;
        ASSERT_NE(game.gm().coachManager->addCoach(std::move(coach), false), nullptr);
    }
    game.gm().gameInfo->week = 15;
    game.gm().bowlManager->assignBowls();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(game.gm().coachManager->getCoach(ranked(n).coachID)->playoffAppearances, n <= 4 ? 1 : 0);
}

TEST_F(Pairing, TheBetterSeedHostsTheNationalChampionship)
{
    build(10, 4);
    GameManager& gm = game.gm();
    gm.gameInfo->week = 15;
    gm.bowlManager->assignBowls();
    // Kept to show that the week 16 call pairs the championship without pairing the other bowls
    // again.
    const std::string otherBowl = bowl(3).matchupID;
    // The 4th seed wins at the 1st; the 2nd seed wins at home.
    gm.matchupManager->getMatchup(bowl(1).matchupID)->awayScore = 24;
    gm.matchupManager->getMatchup(bowl(1).matchupID)->homeScore = 21;
    gm.matchupManager->getMatchup(bowl(2).matchupID)->homeScore = 30;
    gm.matchupManager->getMatchup(bowl(2).matchupID)->awayScore = 3;
    gm.gameInfo->week = 16;
    gm.bowlManager->assignBowls();
    ASSERT_NE(game_of(0), nullptr);
    EXPECT_EQ(game_of(0)->homeTeam, ranked(2).uid);
    EXPECT_EQ(game_of(0)->awayTeam, ranked(4).uid);
    EXPECT_EQ(game_of(0)->type, Matchup::MatchupType::NationalChampionship);
    EXPECT_EQ(game_of(0)->week, 16);
    EXPECT_EQ(bowl(3).matchupID, otherBowl);

    // In week 17 a further call must add no game.
    const std::size_t games = gm.matchupManager->matchups.size();
    gm.gameInfo->week = 17;
    gm.bowlManager->assignBowls();
    EXPECT_EQ(gm.matchupManager->matchups.size(), games);
}

TEST_F(Pairing, ASmallLeaguePairsWhatItCanAndResetSkipsGamesThatAreGone)
{
    // Four teams fill the two semifinals. The fifth has no opponent, so the bowls from rank 3 on
    // stay empty.
    build(5, 6);
    GameManager& gm = game.gm();
    gm.gameInfo->week = 10;
    gm.bowlManager->assignBowls();
    EXPECT_NE(game_of(1), nullptr);
    EXPECT_NE(game_of(2), nullptr);
    EXPECT_EQ(bowl(3).matchupID, ""); // t6 at t5: there is no sixth team
    EXPECT_EQ(bowl(5).matchupID, "");

    // Bowl 4 now names a game that does not exist, and the game of bowl 1 is removed behind the
    // bowl manager's back. The reset has to get past both, remove the game of bowl 2 and blank
    // each bowl's matchup.
    bowl(4).matchupID = "Gone01";
    gm.matchupManager->removeMatchup(bowl(1).matchupID);
    gm.bowlManager->resetBowls(true);
    EXPECT_TRUE(gm.matchupManager->matchups.empty());
    for (int rank = 0; rank < 6; ++rank)
        EXPECT_EQ(bowl(rank).matchupID, "");
}

} // namespace
} // namespace gd
