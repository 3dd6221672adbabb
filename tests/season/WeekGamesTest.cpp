// Booking the week's games in a four-team league of generated rosters: who is booked as
// the winner, which records, titles and prestige reasons each kind of game gives, the
// national champion's ranking, statistics, Elo and the user's injuries.

#include "../support/LeagueFixture.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "season/WeekSimulator.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using Type = Matchup::MatchupType;

// Four independents ranked 1 to 4 by index, Elo 1500, a coach each, season 2019 in `week`.
class SmallLeague {
public:
    // The members below are built before this body runs, so the four teams already exist. The week
    // is set here because play() books its game in the current week.
    explicit SmallLeague(int week = 1)
    {
        gm().gameInfo->updateWeek(week, 2019);
        EXPECT_TRUE(gm().conferenceManager->addConference(
            std::make_unique<Conference>("Independents", "IND", "B", std::vector<std::string>{"East"}, 0, 0, 0)));
        Conference& independents = *gm().conferenceManager->getConference("IND");
        for (const std::string& uid : league.uids) {
            independents.teams[uid] = 0;
        }
    }
    GameManager& gm() { return game.gm(); }
    Team& team(int i) { return league.team(i); }
    Coach& coach(int i) { return *gm().coachManager->getCoach(team(i).coachID); }

    // A team of hopeless players, so that its opponent wins.
    void weaken(int i)
    {
        for (Player* player : league.roster(i)) {
            for (int* skill : {&player->passPower, &player->passAccuracy, &player->speed, &player->breakTackle,
                               &player->carrying, &player->passBlocking, &player->runBlocking,
                               &player->routeRunning, &player->catching, &player->passRush, &player->runStop,
                               &player->tackling, &player->coverage, &player->hitPower, &player->kickPower,
                               &player->kickAccuracy}) {
                *skill = 5;
            }
            // The strength is worked out again from the bottom up: player, depth chart, then the
            // team's overalls.
            player->getOverall();
        }
        team(i).resetDepthChart(gm());
        team(i).getOveralls(gm());
    }

    // Schedules one game, simulates the whole week and looks the matchup up by uid, so the caller
    // reads scores and ranks after the booking. The visitors come first: play(0, 1) sends team 0
    // to team 1.
    Matchup& play(int away, int home, Type type = Type::OutOfConference)
    {
        const std::string uid = league.schedule(away, home, type, gm().gameInfo->week);
        WeekSimulator::simulateGames(gm());
        return *gm().matchupManager->getMatchup(uid);
    }

    // Must stand before the league, which is built from game.gm(): members are constructed in the
    // order of declaration.
    test::TestGame game;
    test::LeagueFixture league{game.gm(), 4};
};

void expectRecord(const Record& record, int wins, int losses, const std::string& what)
{
    EXPECT_EQ(record.wins, wins) << what;
    EXPECT_EQ(record.losses, losses) << what;
}

// What prestige reasons do to a coach and his team, worked out on copies before the game:
// the booking must give the same figures.
struct PrestigeAfter {
    // The parameters hide the members of the same name: the initialisers copy the real coach and
    // team, and the body needs this-> to change the copies. Build it after weaken() and before
    // play(), so that it starts from the state the booking starts from.
    PrestigeAfter(GameManager& gm, const Coach& coach, const Team& team, int reason) : coach(coach), team(team)
    {
        this->coach.updatePrestige(gm, reason);
        this->team.updatePrestige(reason);
    }
    void expectOn(const Coach& realCoach, const Team& realTeam, const char* what) const
    {
        EXPECT_FLOAT_EQ(realCoach.prestige, coach.prestige) << what;
        EXPECT_FLOAT_EQ(realCoach.jobSecurity, coach.jobSecurity) << what;
        EXPECT_FLOAT_EQ(realTeam.programPrestige, team.programPrestige) << what;
    }
    Coach coach;
    Team team;
};

// An ordinary game gives reason 0 to the winner and reason 1 to the loser.
TEST(WeekGames, AnAwayWinBooksTheVisitorsAndTheirCoachAsWinners)
{
    SmallLeague l;
    l.weaken(1);
    const PrestigeAfter winner(l.gm(), l.coach(0), l.team(0), 0);
    const PrestigeAfter loser(l.gm(), l.coach(1), l.team(1), 1);

    const Matchup& game = l.play(0, 1);

    // Everything below takes team 0 for the winner, so the test stops here if the simulated score
    // says otherwise.
    ASSERT_GT(game.awayScore, game.homeScore);
    EXPECT_EQ(game.awayRank, 1);
    EXPECT_EQ(game.homeRank, 2);
    expectRecord(l.coach(0).careerRecord, 1, 0, "winner's coach");
    expectRecord(l.coach(1).careerRecord, 0, 1, "loser's coach");
    EXPECT_EQ(l.coach(0).streak, 1);
    EXPECT_EQ(l.coach(1).streak, -1);
    // Both are top-25 teams.
    expectRecord(l.coach(0).top25Record, 1, 0, "winner's top 25");
    expectRecord(l.coach(1).top25Record, 0, 1, "loser's top 25");
    expectRecord(l.coach(0).rivalRecord, 0, 0, "no rivalry");
    expectRecord(l.coach(0).bowlRecord, 0, 0, "no bowl");
    winner.expectOn(l.coach(0), l.team(0), "reason 0");
    loser.expectOn(l.coach(1), l.team(1), "reason 1");

    expectRecord(l.team(0).seasonRecord, 1, 0, "winning team");
    expectRecord(l.team(1).seasonRecord, 0, 1, "losing team");
    EXPECT_EQ(l.team(0).teamStats.games, 1);
    EXPECT_EQ(l.team(0).teamStats.pf, game.awayScore);
    EXPECT_EQ(l.team(1).teamStats.pf, game.homeScore);
    EXPECT_GT(l.team(0).teamStats.offYrd, 0);
    // Defensive yards are yards allowed, so one side's figure has to equal what the other side
    // gained.
    EXPECT_EQ(l.team(0).teamStats.defYrd, l.team(1).teamStats.offYrd);
    EXPECT_GT(l.team(0).eloRank, 1500);
    EXPECT_LT(l.team(1).eloRank, 1500);

    // Every sheet of the game reached the statistics, each of a player of the two teams.
    const auto& sheets = l.gm().statManager->lastGameStats;
    // An empty map would let the loop below pass without checking a single sheet.
    ASSERT_FALSE(sheets.empty());
    for (const auto& [uid, sheet] : sheets) {
        const std::string& team = l.gm().playerManager->getPlayer(uid)->teamID;
        EXPECT_TRUE(team == l.team(0).uid || team == l.team(1).uid) << uid;
        EXPECT_TRUE(l.gm().statManager->seasonStats.contains(uid)) << uid;
    }
}

// What counts is the opponent's rank, not the team's own. When rank 30 beats rank 25, the winner
// gets a top-25 win, while the loser, beaten by number 30, gets no top-25 loss. The third case
// turns this round. Rank 25 itself is still inside the limit.
TEST(WeekGames, TopTwentyFiveResultsGoOnlyAgainstRankedOpponents)
{
    struct Case {
        int winnerRank;
        int loserRank;
        int winnerTop25Wins;
        int loserTop25Losses;
    };
    const std::vector<Case> cases = {
        {30, 40, 0, 0},
        {30, 25, 1, 0},
        {25, 30, 0, 1},
        {0, 0, 0, 0}, // nobody ranked yet: rank 0 is no top-25 place
    };
    for (const Case& c : cases) {
        SmallLeague l;
        l.weaken(1);
        l.team(0).nationalRank = c.winnerRank;
        l.team(1).nationalRank = c.loserRank;
        const Matchup& game = l.play(0, 1);
        ASSERT_GT(game.awayScore, game.homeScore);
        const std::string what = formatInt(c.winnerRank) + " beats " + formatInt(c.loserRank);
        expectRecord(l.coach(0).top25Record, c.winnerTop25Wins, 0, what);
        expectRecord(l.coach(1).top25Record, 0, c.loserTop25Losses, what);
    }
}

TEST(WeekGames, ABowlBetweenRivalsCountsForBothRecordsWithTheBowlsPrestige)
{
    SmallLeague l(15);
    // The pair is given as team 1 and team 0 while the game is team 0 at team 1, so the rivalry
    // has to be found whichever side is at home.
    ASSERT_NE(l.gm().rivalryManager->addRivalry(l.team(1).uid, l.team(0).uid), nullptr);
    l.weaken(1);
    // A bowl uses reasons 4 and 5 in place of 0 and 1. Each copy gets one reason, so a further
    // prestige change for the rivalry would make the figures differ.
    const PrestigeAfter winner(l.gm(), l.coach(0), l.team(0), 4);
    const PrestigeAfter loser(l.gm(), l.coach(1), l.team(1), 5);

    const Matchup& game = l.play(0, 1, Type::Bowl);

    ASSERT_GT(game.awayScore, game.homeScore);
    expectRecord(l.coach(0).bowlRecord, 1, 0, "winner's bowls");
    expectRecord(l.coach(1).bowlRecord, 0, 1, "loser's bowls");
    expectRecord(l.coach(0).rivalRecord, 1, 0, "winner's rivalry");
    expectRecord(l.coach(1).rivalRecord, 0, 1, "loser's rivalry");
    winner.expectOn(l.coach(0), l.team(0), "bowl win");
    loser.expectOn(l.coach(1), l.team(1), "bowl loss");
    EXPECT_EQ(l.coach(0).champs, 0);
}

// The title game uses reasons 6 and 7. All four teams share one conference, and the loser's coach
// gains no title from having reached the game.
TEST(WeekGames, AConferenceTitleGameCountsATitleForTheWinnersCoachOnly)
{
    SmallLeague l(14);
    l.weaken(1);
    const PrestigeAfter winner(l.gm(), l.coach(0), l.team(0), 6);
    const PrestigeAfter loser(l.gm(), l.coach(1), l.team(1), 7);

    const Matchup& game = l.play(0, 1, Type::ConferenceChampionship);

    ASSERT_GT(game.awayScore, game.homeScore);
    EXPECT_EQ(l.coach(0).confChamps, 1);
    EXPECT_EQ(l.coach(1).confChamps, 0);
    expectRecord(l.coach(0).bowlRecord, 0, 0, "a title game is no bowl");
    winner.expectOn(l.coach(0), l.team(0), "title game win");
    loser.expectOn(l.coach(1), l.team(1), "title game loss");
}

// The champion is the home side here, ranked third and 500 Elo points behind the loser. The title
// has to lift its rating to more than ten times the old one, above 14000, which is far beyond the
// loser's 1900 and puts it on top when the ranks are next worked out.
TEST(WeekGames, TheNationalChampionIsRankedFirstByTheNextRanking)
{
    SmallLeague l(16);
    l.team(0).setElo(1900); // ranked 1st, and well ahead of the rest
    l.team(2).setElo(1400); // ranked 3rd
    l.weaken(0);
    const PrestigeAfter winner(l.gm(), l.coach(2), l.team(2), 8);
    const PrestigeAfter loser(l.gm(), l.coach(0), l.team(0), 9);

    const Matchup& game = l.play(0, 2, Type::NationalChampionship);

    ASSERT_LT(game.awayScore, game.homeScore);
    EXPECT_EQ(l.coach(2).champs, 1);
    EXPECT_EQ(l.coach(0).champs, 0);
    expectRecord(l.coach(2).bowlRecord, 1, 0, "champion's bowls");
    expectRecord(l.coach(0).bowlRecord, 0, 1, "runner-up's bowls");
    winner.expectOn(l.coach(2), l.team(2), "title win");
    loser.expectOn(l.coach(0), l.team(0), "title loss");
    EXPECT_GT(l.team(2).eloRank, 1400 * 10);

    // The booking changes the rating; the rank is read after this call has refreshed it.
    l.gm().teamManager->updateRanks();
    EXPECT_EQ(l.team(2).nationalRank, 1);
}

// The counterpart of the test before: team 0 is ranked first already, so the tenfold lift, which
// would take it past 15000, must not happen. The range from 1500 to 1700 leaves room for the
// points of one win.
TEST(WeekGames, AChampionRankedFirstAlreadyKeepsHisRatingScale)
{
    SmallLeague l(16);
    l.weaken(1);
    l.play(1, 0, Type::NationalChampionship);
    EXPECT_EQ(l.coach(0).champs, 1);
    EXPECT_GT(l.team(0).eloRank, 1500);
    EXPECT_LT(l.team(0).eloRank, 1700);
}

TEST(WeekGames, ATeamWithoutACoachIsStillBookedAndItsOpponentsCoachToo)
{
    SmallLeague l(16);
    l.weaken(0);
    l.gm().coachManager->removeCoach(&l.team(1));
    ASSERT_EQ(l.gm().coachManager->getCoach(l.team(1).coachID), nullptr);
    // PrestigeAfter needs a coach to copy, so for the coachless team just the direction of the
    // change is checked, against this earlier value.
    const float prestige = l.team(1).programPrestige;

    // The coachless side wins the national title.
    const Matchup& game = l.play(0, 1, Type::NationalChampionship);

    ASSERT_LT(game.awayScore, game.homeScore);
    expectRecord(l.team(1).seasonRecord, 1, 0, "coachless champion");
    EXPECT_EQ(l.team(1).teamStats.games, 1);
    // Team 1 was ranked second, so the lift for a champion not yet first applies without a coach
    // too: from 1500 to above 15000.
    EXPECT_GT(l.team(1).eloRank, 1500 * 10);
    EXPECT_GT(l.team(1).programPrestige, prestige);
    expectRecord(l.coach(0).careerRecord, 0, 1, "runner-up's coach");
    expectRecord(l.coach(0).bowlRecord, 0, 1, "runner-up's coach bowls");
    EXPECT_EQ(l.coach(0).streak, -1);
    EXPECT_FALSE(l.gm().statManager->lastGameStats.empty());
}

// Two games are played, so injuries can come from the user's team, from its opponent and from a
// game the user has no part in; the kept list must hold the first group alone. The second pass
// repeats this with the user at home.
TEST(WeekGames, OnlyTheUsersOwnInjuriesOfTheWeekAreKept)
{
    for (const int userTeam : {0, 1}) { // away in the first game, then at home
        SmallLeague l;
        for (int i = 0; i < 4; ++i) {
            for (Player* player : l.league.roster(i)) {
                player->setInjury(0); // made of glass: each side gets its share of injuries
            }
        }
        l.gm().gameInfo->setTeam(l.team(userTeam).uid);
        l.league.schedule(0, 1);
        l.league.schedule(2, 3);
        WeekSimulator::simulateGames(l.gm());

        std::vector<std::string> injured;
        int othersInjured = 0;
        for (int i = 0; i < 4; ++i) {
            for (const Player* player : l.league.roster(i)) {
                if (player->injuryType < 0) {
                    continue;
                }
                if (i == userTeam) {
                    injured.push_back(player->uid);
                } else {
                    ++othersInjured;
                }
            }
        }
        // Both groups must have injuries, or the comparison would prove little: an empty list, or
        // one of everybody injured, could match.
        ASSERT_FALSE(injured.empty());
        ASSERT_GT(othersInjured, 0);
        std::vector<std::string> kept = l.gm().gameInfo->injuries;
        // The order of the kept list does not matter here, so both are sorted; comparing whole
        // vectors still catches a missing, foreign or doubled uid.
        std::sort(kept.begin(), kept.end());
        std::sort(injured.begin(), injured.end());
        EXPECT_EQ(kept, injured) << "user team " << userTeam;
    }
}

// Week 0 has a scheduled game that must stay unplayed, yet the call still has to clear the last
// games' statistics. The old line is added first so that the empty map afterwards proves the
// clearing.
TEST(WeekGames, NothingIsPlayedBeforeTheSeasonButLastWeeksLinesGo)
{
    SmallLeague l(0);
    const std::string uid = l.league.schedule(0, 1, Type::OutOfConference, 0);
    PlayerStat old;
    old.updateStat(StatFamily::General, StatKey::Snap, 10);
    l.gm().statManager->addStat(l.team(0).roster.front(), old);

    WeekSimulator::simulateGames(l.gm());

    EXPECT_TRUE(l.gm().statManager->lastGameStats.empty());
    const Matchup& game = *l.gm().matchupManager->getMatchup(uid);
    EXPECT_EQ(game.awayScore + game.homeScore, 0);
    EXPECT_EQ(l.coach(0).careerRecord.wins + l.coach(0).careerRecord.losses, 0);
}

} // namespace
} // namespace gd
