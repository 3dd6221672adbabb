// The yearly class: its size, what every prospect looks like, positions and stars, and
// the first points from the teams near home.
#include "RecruitingLeague.h"

#include <map>

namespace gd {
namespace {

using test::RecruitingLeague;

// Four league teams sit around Texas, Oklahoma and Ohio, and a fifth belongs to a lower division.
// The tests rely on who is near whom: two teams in Texas, one next door and one far away.
class RecruitingClassTest : public RecruitingLeague {
protected:
    RecruitingClassTest()
    {
        addConference("SOU");
        addConference("LOW", true);
        addTeam("TEXAS1", "SOU", "TX");
        addTeam("TEXAS2", "SOU", "TX");
        addTeam("OKLA01", "SOU", "OK");
        addTeam("OHIO01", "SOU", "OH");
        addTeam("SMALL1", "LOW", "TX"); // lower division: no board, no class share
        setupBoards();
    }
};

TEST_F(RecruitingClassTest, OnlyLeagueTeamsGetABoard)
{
    EXPECT_EQ(recruiting().teams.size(), 4u);
    EXPECT_NE(recruiting().getRecruiting("TEXAS1"), nullptr);
    // A team without a board and an unknown id both give null, so callers have to check the
    // result.
    EXPECT_EQ(recruiting().getRecruiting("SMALL1"), nullptr);
    EXPECT_EQ(recruiting().getRecruiting("nobody"), nullptr);
}

TEST_F(RecruitingClassTest, ANewClassHasTwentyTeamlessFreshmenPerLeagueTeam)
{
    // The flag is lowered first, so finding it raised afterwards shows that createClass did it.
    gm.gameInfo->touched = false;
    recruiting().createClass();
    EXPECT_TRUE(gm.gameInfo->touched);
    // Four league teams times 20 gives 80. The lower division team adds nothing.
    ASSERT_EQ(recruiting().recruits.size(), 80u);
    for (const auto& [uid, recruit] : recruiting().recruits) {
        // Each prospect exists twice under one uid: as a recruit here and as a player in the
        // player manager.
        const Player* player = gm.playerManager->getPlayer(uid);
        ASSERT_NE(player, nullptr) << uid;
        EXPECT_EQ(recruit->playerID, uid);
        EXPECT_EQ(player->teamID, "");
        EXPECT_EQ(player->number, 0);
        EXPECT_EQ(player->year, 0);
        EXPECT_EQ(player->redshirt, 0);
        EXPECT_NE(player->position, Player::Position::ATH);
        EXPECT_NE(player->position, Player::Position::RET);
        EXPECT_GE(recruit->stars, 1);
        EXPECT_LE(recruit->stars, 5);
        EXPECT_EQ(recruit->skills.size(), 3u);
        ASSERT_EQ(recruit->interests.size(), 7u);
        EXPECT_TRUE(std::any_of(recruit->interests.begin(), recruit->interests.end(),
                                [](const RecruitInterest& interest) { return interest.interest == 4; }));
        EXPECT_EQ(recruit->committed, "");
        EXPECT_EQ(recruit->commitWeek, -1);
        for (const auto& [team, points] : recruit->recruitPoints) {
            // SMALL1 lies in Texas, close to many prospects, yet may not appear because it has no
            // board.
            EXPECT_NE(recruiting().getRecruiting(team), nullptr) << "points only from league teams";
        }
    }
}

TEST_F(RecruitingClassTest, ANewClassReplacesTheOldOne)
{
    recruiting().createClass();
    // The uid is copied because the second createClass discards the entry that holds it.
    const std::string first = recruiting().recruits.begin()->first;
    recruiting().createClass();
    EXPECT_EQ(recruiting().recruits.size(), 80u);
    EXPECT_EQ(recruiting().getPlayer(first), nullptr);
}

TEST_F(RecruitingClassTest, PositionsAndStarsFollowTheClassShares)
{
    std::map<Player::Position, int> positions;
    std::map<int, int> stars;
    constexpr int draws = 20000;
    for (int k = 0; k < draws; ++k) {
        ++positions[RecruitingManager::getPosition()];
        ++stars[RecruitingManager::getStar()];
    }
    // These checks use count() and come before the lookups below, because operator[] would add a
    // missing position and change the size.
    EXPECT_EQ(positions.count(Player::Position::ATH), 0u);
    EXPECT_EQ(positions.count(Player::Position::RET), 0u);
    // Even the rarest group, at about 0.021, should turn up some 420 times in 20000 draws, so a
    // missing position is not bad luck.
    EXPECT_EQ(positions.size(), 11u);
    // Linemen and linebackers are the biggest groups, kickers and punters the smallest.
    EXPECT_NEAR(positions[Player::Position::OL] / double(draws), 0.167, 0.02);
    EXPECT_NEAR(positions[Player::Position::QB] / double(draws), 0.045, 0.01);
    EXPECT_NEAR(positions[Player::Position::P] / double(draws), 0.021, 0.008);
    const std::pair<int, double> shares[] = {{5, 0.02}, {4, 0.15}, {3, 0.30}, {2, 0.35}, {1, 0.18}};
    for (const auto& [star, share] : shares) {
        // The shares add up to 1. For the largest, 0.35, the standard deviation over 20000 draws
        // is about 0.0034, so 0.015 leaves more than four deviations.
        EXPECT_NEAR(stars[star] / double(draws), share, 0.015) << star << " stars";
    }
}

TEST_F(RecruitingClassTest, PotentialStaysInItsRangeAndFiveStarsStartHigh)
{
    recruiting().createClass();
    // Starts above the highest potential of 99, so any five-star prospect lowers it. At a share of
    // 0.02 a class of 80 has one or two on average, and with none the value stays at 100.
    int fiveStarPotentialFloor = 100;
    for (const auto& [uid, recruit] : recruiting().recruits) {
        const Player& player = *gm.playerManager->getPlayer(uid);
        if (recruit->stars == 5) {
            fiveStarPotentialFloor = std::min(fiveStarPotentialFloor, player.progression);
        }
        EXPECT_GE(player.progression, 50);
        EXPECT_LE(player.progression, 99);
    }
    EXPECT_GE(fiveStarPotentialFloor, 70);
}

TEST_F(RecruitingClassTest, AProspectFromATeamsStateGetsFiveGiftsFromNearbyTeams)
{
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Rand::seed(seed);
        Recruit& recruit = addProspect("TX" + formatInt(static_cast<std::int64_t>(seed)), Pos::WR, "TX");
        const Player& player = *gm.playerManager->getPlayer(recruit.playerID);
        recruiting().initialInterest(recruit, player);
        int total = 0;
        for (const auto& [team, entry] : recruit.recruitPoints) {
            // Texas's own teams or Oklahoma's (a neighbour); never Ohio's.
            EXPECT_TRUE(team == "TEXAS1" || team == "TEXAS2" || team == "OKLA01") << team;
            // A gift is entered on the team's board as well, and the totals must match.
            EXPECT_EQ(board(team).recruitPoints.at(recruit.playerID).points, entry.points);
            total += entry.points;
        }
        // Five gifts of 100 to 199 points add up to between 500 and 995. With three teams in reach
        // at least one gets more than one gift, so the sum is checked and not the number of teams.
        EXPECT_GE(total, 500);
        EXPECT_LE(total, 995);
    }
}

TEST_F(RecruitingClassTest, AProspectFromAStateWithoutTeamsHearsOnlyFromNeighbours)
{
    // Arkansas has no team here; Texas and Oklahoma are its neighbours.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Rand::seed(seed);
        Recruit& recruit = addProspect("AR" + formatInt(static_cast<std::int64_t>(seed)), Pos::WR, "AR");
        recruiting().initialInterest(recruit, *gm.playerManager->getPlayer(recruit.playerID));
        int total = 0;
        for (const auto& [team, entry] : recruit.recruitPoints) {
            EXPECT_NE(team, "OHIO01");
            total += entry.points;
        }
        // Having no team in his own state costs him nothing: the neighbours' gifts reach the same
        // minimum of 5 x 100.
        EXPECT_GE(total, 500);
    }
}

TEST_F(RecruitingClassTest, AProspectFarFromEveryTeamGetsNoGiftInsteadOfACrash)
{
    // Alaska has no league team in it or next to it.
    Recruit& recruit = addProspect("AK0001", Pos::WR, "AK");
    // There is no team to draw a gift from, so the method has to finish without handing any out,
    // leaving both the points and the top ten empty.
    recruiting().initialInterest(recruit, *gm.playerManager->getPlayer("AK0001"));
    EXPECT_TRUE(recruit.recruitPoints.empty());
    EXPECT_TRUE(recruit.top10.empty());
}

TEST_F(RecruitingClassTest, ClassCreationCompletesWithNoLeagueTeamNearSomeStates)
{
    // Only an Alaskan league team: most prospects live far from it.
    RecruitingManager& manager = recruiting();
    // The old boards go first, then the teams leave their conference, so setupTeams finds ALASKA
    // as the one league team.
    manager.clear();
    gm.conferenceManager->getConference("SOU")->teams.clear();
    addConference("FAR");
    addTeam("ALASKA", "FAR", "AK");
    manager.setupTeams();
    manager.createClass();
    // One league team gives a class of 1 x 20, and prospects without a team nearby are still kept
    // in it.
    EXPECT_EQ(manager.recruits.size(), 20u);
}

} // namespace
} // namespace gd
