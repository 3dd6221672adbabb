/*
 * Checks the award records, their text lines, and the manager that stores them by player. An award
 * is one of four kinds, numbered 0 to 3: league yearly, conference yearly, league weekly and
 * conference weekly. The kind decides the fields of its line, its name table and its display name.
 * Giving or loading an award puts one shared record both in the manager's store and in the
 * player's own list, and the lookups then pick from the store by kind, conference, id and date.
 * The manager also keeps the list of MVP candidates, which has to follow when players are removed
 * or the awards are loaded or cleared.
 */
#include "league/Award.h"

#include "core/GameInfo.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

// A quarterback and a linebacker of one SEC team, in the 2019 season, week 4 (the
// pipeline has just advanced past the games of week 3).
class AwardTest : public testing::Test {
protected:
    // The members declared at the end of the class are ready before this body runs, so gm can be
    // used here. The world is as small as the tests allow: one conference, one team and two
    // players.
    AwardTest()
    {
        gm.conferenceManager->addConference(
            std::make_unique<Conference>("Southeastern", "SEC", "B", std::vector<std::string>{"East"}, 8, 1, 0));
        auto team = std::make_unique<Team>();
        team->uid = "TEAM01";
        team->abbreviation = "BAMA";
        team->conference = "SEC";
        gm.teamManager->addTeam(std::move(team));
        // The membership is recorded on both sides: the team names its conference, and the
        // conference lists the team.
        gm.conferenceManager->getConference("SEC")->teams["TEAM01"] = 0;
        addPlayer("QBack1", Player::Position::QB);
        addPlayer("LBack1", Player::Position::LB);
        // Weekly awards are dated one week back from the current week, so week 4 makes them count
        // for week 3.
        gm.gameInfo->updateWeek(4, 2019);
    }

    // This returns void because ASSERT macros need that. A failed ASSERT leaves only this helper,
    // not the constructor that called it.
    void addPlayer(const std::string& uid, Player::Position position)
    {
        auto player = std::make_unique<Player>();
        player->uid = uid;
        player->position = position;
        player->teamID = "TEAM01";
        ASSERT_TRUE(gm.playerManager->addPlayer(std::move(player), true));
    }

    // The uid must belong to a registered player, since the pointer is dereferenced unchecked.
    Player& player(const std::string& uid) { return *gm.playerManager->getPlayer(uid); }

    // Season statistics worth `touchdowns` passing touchdowns.
    void seasonPasses(const std::string& uid, int touchdowns)
    {
        PlayerStat stat;
        stat.updateStat("passing", "td", static_cast<float>(touchdowns));
        gm.statManager->addStat(uid, stat);
    }

    // The order matters: gm comes from game and awards from gm, and members are initialized as
    // declared.
    test::TestGame game;
    GameManager& gm = game.gm();
    AwardManager& awards = *gm.awardManager;
};

// Builds a loose record that is in no store. Nothing is checked here, so tests can also make kinds
// and ids that do not exist, such as kind 7 or id 18.
Award award(int type, int id, const std::string& uid, int week, int season, const std::string& conf)
{
    Award a;
    a.setAward(type, id);
    a.setPlayer(uid);
    a.setDate(week, season);
    a.setConference(conf);
    return a;
}

TEST(Award, NewAwardIsALeagueYearlyWithoutIdOrDate)
{
    const Award fresh;
    EXPECT_EQ(fresh.type, Award::LEAGUE_YEARLY);
    // Id -1 names no entry of a table, so a new award has no display name until it is set.
    EXPECT_EQ(fresh.awardID, -1);
    EXPECT_EQ(fresh.playerID, "");
    EXPECT_EQ(fresh.season, -1);
    EXPECT_EQ(fresh.week, -1);
    EXPECT_EQ(fresh.conference, "");
}

TEST(Award, NameTablesKeepTheirExactTexts)
{
    EXPECT_EQ(AwardManager::leagueYearly.size(), 18u);
    EXPECT_EQ(AwardManager::leagueYearly[0], "MVP");
    EXPECT_EQ(AwardManager::leagueYearly[4], "1st Team All-American");
    EXPECT_EQ(AwardManager::leagueYearly[15], "K of the Year");
    EXPECT_EQ(AwardManager::leagueYearly[16], "P of the Year");
    EXPECT_EQ(AwardManager::leagueYearly[17], "Returner of the Year");
    EXPECT_EQ(AwardManager::confYearly[3], "1st Team All-Conference");
    EXPECT_EQ(AwardManager::confYearly[4], "2nd Team All Conference"); // no hyphen
    // Both weekly tables hold the same three names, so the kind alone tells a league award from a
    // conference one.
    for (const auto& weekly : {AwardManager::leagueWeekly, AwardManager::confWeekly}) {
        EXPECT_EQ(weekly[0], "OFF POTW");
        EXPECT_EQ(weekly[1], "DEF POTW");
        EXPECT_EQ(weekly[2], "ST POTW");
    }
    // Kinds run from 0 to 3. A number on either side gives an empty table, so callers can look up
    // an unknown kind without a check of their own.
    EXPECT_TRUE(AwardManager::nameTable(4).empty());
    EXPECT_TRUE(AwardManager::nameTable(-1).empty());
}

TEST(Award, AllStarTeamsHoldTwentyFourPlayers)
{
    const int sizes[] = {AwardManager::ALL_QB, AwardManager::ALL_HB, AwardManager::ALL_WR,
                         AwardManager::ALL_TE, AwardManager::ALL_OL, AwardManager::ALL_DL,
                         AwardManager::ALL_LB, AwardManager::ALL_CB, AwardManager::ALL_S,
                         AwardManager::ALL_K,  AwardManager::ALL_P};
    // Only the sum is fixed here. Moving a place from one position to another would still pass,
    // but adding one without taking one away would not.
    int total = 0;
    for (const int size : sizes) {
        total += size;
    }
    EXPECT_EQ(total, 24);
}

TEST(Award, EachKindWritesItsOwnLineAndReadsItBack)
{
    struct Case {
        Award award;
        const char* line;
    };
    // A line starts with kind, id and player. The conference follows for kinds 1 and 3, then the
    // week for kinds 2 and 3, and the season always comes last. Kind 3 thus has six fields and
    // kind 0 only four.
    const Case cases[] = {
        {award(0, 0, "Ab12Cd", -1, 2019, ""), "0,0,Ab12Cd,2019"},
        {award(1, 4, "Ab12Cd", -1, 2020, "SEC"), "1,4,Ab12Cd,SEC,2020"},
        {award(2, 2, "Ab12Cd", 13, 2019, ""), "2,2,Ab12Cd,13,2019"},
        {award(3, 1, "Ab12Cd", 3, 2019, "SEC"), "3,1,Ab12Cd,SEC,3,2019"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.award.output(), c.line);
        // The record read starts fresh, so a field that its line does not carry keeps the default:
        // week -1 for yearly awards and no conference for league ones.
        Award read;
        ASSERT_TRUE(read.load(c.line)) << c.line;
        EXPECT_EQ(read.output(), c.line);
        EXPECT_EQ(read.type, c.award.type);
        EXPECT_EQ(read.awardID, c.award.awardID);
        EXPECT_EQ(read.playerID, c.award.playerID);
        EXPECT_EQ(read.week, c.award.week) << "yearly awards read back with week -1";
        EXPECT_EQ(read.season, c.award.season);
        EXPECT_EQ(read.conference, c.award.conference) << "league awards read back with no conference";
    }
}

TEST(Award, AnAwardOfNoKnownKindWritesItsFirstThreeFields)
{
    // The comma after the player is still written, but no conference, week or season follows.
    // load() refuses kinds outside 0 to 3, so such a line cannot be read back.
    EXPECT_EQ(award(7, 0, "Ab12Cd", 3, 2019, "SEC").output(), "7,0,Ab12Cd,");
}

TEST(Award, FieldsBeyondTheKindsAreIgnored)
{
    Award read;
    // Kind 0 needs four fields, so reading ends at 2019 and the rest is lost when the award is
    // written again.
    ASSERT_TRUE(read.load("0,1,Ab12Cd,2019,extra,9"));
    EXPECT_EQ(read.output(), "0,1,Ab12Cd,2019");
}

TEST(Award, BadLinesFailAndLeaveTheAwardAsItWas)
{
    const char* bad[] = {
        "",                        // nothing
        "0,0,Ab12Cd",              // no season
        "4,0,Ab12Cd,2019",         // no such kind
        "-1,0,Ab12Cd,2019",        // no such kind
        "0,18,Ab12Cd,2019",        // past the 18 league yearly names
        "1,5,Ab12Cd,SEC,2019",     // past the 5 conference yearly names
        "2,3,Ab12Cd,3,2019",       // past the 3 weekly names
        "3,-1,Ab12Cd,SEC,3,2019",  // before the table
        "0,x,Ab12Cd,2019",         // id not a number
        "0,0,Ab12Cd,20l9",         // season not a number
        "1,3,Ab12Cd,SEC",          // conference but no season
        "2,0,Ab12Cd,3",            // week but no season
        "3,0,Ab12Cd,SEC,3",        // conference and week but no season
        "3,0,Ab12Cd,SEC,three,2019",
    };
    for (const char* line : bad) {
        // The award starts out valid and unlike the bad lines. In "3,0,Ab12Cd,SEC,3" only the last
        // field is missing, so storing fields while reading would already have replaced the kind,
        // id and player.
        Award read = award(2, 1, "Keep01", 5, 2021, "");
        EXPECT_FALSE(read.load(line)) << line;
        EXPECT_EQ(read.output(), "2,1,Keep01,5,2021") << line;
    }
}

TEST_F(AwardTest, AnAwardGoesToTheStoreAndToThePlayerAsOneRecord)
{
    ASSERT_TRUE(awards.addAward(award(2, 0, "QBack1", 3, 2019, "")));
    ASSERT_EQ(awards.awardWinners.at("QBack1").size(), 1u);
    ASSERT_EQ(player("QBack1").awards.size(), 1u);
    // This compares pointers, not contents. The store and the player hold the same record, so a
    // change made through one is seen through the other.
    EXPECT_EQ(awards.awardWinners.at("QBack1").front(), player("QBack1").awards.front());
}

TEST_F(AwardTest, AnAwardForAnUnknownPlayerIsNotStored)
{
    EXPECT_FALSE(awards.addAward(award(2, 0, "Nobody", 3, 2019, "")));
    // The store has no entry for the uid at all, not even an empty list.
    EXPECT_TRUE(awards.awardWinners.empty());
    // The shortcut for giving a yearly award has to refuse an unknown player just as addAward()
    // does.
    awards.addLeagueYearly(0, "Nobody");
    EXPECT_TRUE(awards.awardWinners.empty());
}

TEST_F(AwardTest, TheFourWaysOfGivingDateTheirAwards)
{
    // None of the four calls takes a date. The manager reads it from the game: the season for each
    // award, and for the weekly ones also the current week less one, here 4 - 1 = 3.
    awards.addLeagueYearly(0, "QBack1");
    awards.addConferenceYearly(3, "SEC", "QBack1");
    awards.addLeagueWeekly(1, "LBack1");
    awards.addConferenceWeekly(1, "SEC", "LBack1");
    EXPECT_EQ(awards.output(), (std::vector<std::string>{
                                   "0,0,QBack1,2019", "1,3,QBack1,SEC,2019",
                                   "2,1,LBack1,3,2019", // week 3's games, given in week 4
                                   "3,1,LBack1,SEC,3,2019"}));
}

TEST_F(AwardTest, DisplayNamesFollowTheKind)
{
    // A name is built from the season, then "Week n" for the weekly kinds, then "League" or the
    // conference's abbreviation, then the entry of the name table.
    EXPECT_EQ(awards.getAwardName(award(0, 0, "QBack1", -1, 2019, "")), "2019 League MVP");
    EXPECT_EQ(awards.getAwardName(award(1, 4, "QBack1", -1, 2019, "SEC")),
              "2019 SEC 2nd Team All Conference");
    EXPECT_EQ(awards.getAwardName(award(2, 1, "QBack1", 3, 2019, "")), "2019 Week 3 League DEF POTW");
    EXPECT_EQ(awards.getAwardName(award(3, 2, "QBack1", 3, 2019, "SEC")), "2019 Week 3 SEC ST POTW");
    EXPECT_EQ(awards.getAwardName(award(5, 0, "QBack1", 3, 2019, "SEC")), "");
    // The league yearly table has 18 names with ids 0 to 17, so id 18 is the first one past its
    // end.
    EXPECT_EQ(awards.getAwardName(award(0, 18, "QBack1", -1, 2019, "")), "") << "past the table";
    EXPECT_EQ(awards.getAwardName(Award{}), "") << "a new award has id -1";
}

TEST_F(AwardTest, WeeklyLookupFindsThisSeasonsAwardOfThatWeekAndConference)
{
    // The records around the right ones are near misses: another season, another kind or another
    // week. A lookup that skipped one of these comparisons could return the wrong player.
    awards.addAward(award(2, 1, "QBack1", 3, 2018, ""));    // last season
    awards.addAward(award(3, 1, "QBack1", 3, 2019, "SEC")); // conference, not league
    awards.addAward(award(2, 1, "LBack1", 3, 2019, ""));
    awards.addAward(award(3, 1, "LBack1", 2, 2019, "SEC"));

    // The arguments are league or conference, the conference's abbreviation, the award id and the
    // week. The season is not passed, as the lookup takes the current one from the game.
    const Award* league = awards.getWeekly(true, "", 1, 3);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->playerID, "LBack1");
    const Award* sec = awards.getWeekly(false, "SEC", 1, 3);
    ASSERT_NE(sec, nullptr);
    EXPECT_EQ(sec->playerID, "QBack1");
    EXPECT_EQ(awards.getWeekly(false, "sec", 1, 3), nullptr) << "abbreviations compare exactly";
    EXPECT_EQ(awards.getWeekly(true, "", 0, 3), nullptr);
    EXPECT_EQ(awards.getWeekly(true, "", 1, 4), nullptr);
    // Only the current season changes, and the same call now finds the 2018 record, which went to
    // the other player.
    gm.gameInfo->updateWeek(4, 2018);
    ASSERT_NE(awards.getWeekly(true, "", 1, 3), nullptr);
    EXPECT_EQ(awards.getWeekly(true, "", 1, 3)->playerID, "QBack1");
}

TEST_F(AwardTest, YearlyLookupListsThisSeasonsWinnersInStoreOrder)
{
    // Id 3 is used for both yearly kinds and for two seasons, so the kind and the season each have
    // to be compared as well as the id.
    awards.addAward(award(1, 3, "LBack1", -1, 2019, "SEC"));
    awards.addAward(award(1, 3, "QBack1", -1, 2019, "SEC"));
    awards.addAward(award(1, 3, "QBack1", -1, 2018, "SEC"));
    awards.addAward(award(0, 3, "QBack1", -1, 2019, ""));

    const std::vector<Award*> firstTeam = awards.getYearly(false, "SEC", 3);
    ASSERT_EQ(firstTeam.size(), 2u);
    // LBack1 comes first because he was given his award first.
    EXPECT_EQ(firstTeam[0]->playerID, "LBack1");
    EXPECT_EQ(firstTeam[1]->playerID, "QBack1");
    ASSERT_EQ(awards.getYearly(true, "", 3).size(), 1u);
    EXPECT_EQ(awards.getYearly(true, "", 3)[0]->playerID, "QBack1");
    EXPECT_TRUE(awards.getYearly(false, "ACC", 3).empty());
    EXPECT_TRUE(awards.getYearly(true, "", 0).empty());
}

// The store groups awards by player, and the players stand in the order of their first award, not
// by uid. QBack1's later awards therefore move ahead of LBack1's, although one of his was given in
// between.
TEST_F(AwardTest, APlayersAwardsStayTogetherInTheOrderGiven)
{
    awards.addAward(award(2, 0, "QBack1", 1, 2019, ""));
    awards.addAward(award(2, 1, "LBack1", 1, 2019, ""));
    awards.addAward(award(3, 0, "QBack1", 2, 2019, "SEC"));
    awards.addAward(award(2, 0, "QBack1", 3, 2019, ""));
    EXPECT_EQ(awards.output(), (std::vector<std::string>{"2,0,QBack1,1,2019", "3,0,QBack1,SEC,2,2019",
                                                         "2,0,QBack1,3,2019", "2,1,LBack1,1,2019"}));
    ASSERT_EQ(player("QBack1").awards.size(), 3u);
    EXPECT_EQ(player("QBack1").awards[1]->type, Award::CONF_WEEKLY);
}

TEST_F(AwardTest, TheAwardsFileRoundTripsByteForByte)
{
    // Each player's lines stand together, as output() writes them; mixed lines would come back
    // regrouped. LBack1's 2018 award follows his 2019 one, so sorting by season or kind would
    // break the round trip.
    const std::vector<std::string> lines = {"0,0,QBack1,2019", "2,0,QBack1,3,2019",
                                            "3,1,LBack1,SEC,3,2019", "1,4,LBack1,SEC,2018"};
    ASSERT_TRUE(awards.loadAwards(lines));
    EXPECT_EQ(awards.output(), lines);
    ASSERT_EQ(player("LBack1").awards.size(), 2u);
}

TEST_F(AwardTest, LoadingStopsAtTheFirstBadLineKeepingTheAwardsBefore)
{
    for (const char* bad : {"0,0,Nobody,2019", "0,99,QBack1,2019", "9,0,QBack1,2019", "garbage"}) {
        // Each bad line starts from an empty store, so the award kept from the round before cannot
        // be counted again.
        awards.clear();
        // The third line is valid and its player exists. It is missing from the result because
        // reading ends at the bad line, while the award read before it stays.
        EXPECT_FALSE(awards.loadAwards({"2,0,QBack1,3,2019", bad, "2,1,LBack1,3,2019"})) << bad;
        EXPECT_EQ(awards.output(), std::vector<std::string>{"2,0,QBack1,3,2019"}) << bad;
    }
}

TEST_F(AwardTest, LoadingEvenAnEmptyFileRecomputesTheMVPRace)
{
    // The race is not in the awards file. It is worked out from the season's statistics, so a
    // leftover name has to vanish even when there are no lines to read.
    awards.mvpCandidates = {"Stale1"};
    // Only QBack1 has statistics, which makes him the only candidate the new race can name.
    seasonPasses("QBack1", 3);
    ASSERT_TRUE(awards.loadAwards({}));
    EXPECT_EQ(awards.mvpCandidates, std::vector<std::string>{"QBack1"});
}

TEST_F(AwardTest, ARemovedPlayerTakesHisAwardsAndHisRaceSpotWithHim)
{
    // QBack1 shares the conference award with LBack1, so the removal has to take out one winner
    // and leave the other.
    awards.addAward(award(0, 0, "QBack1", -1, 2019, ""));
    awards.addAward(award(1, 3, "QBack1", -1, 2019, "SEC"));
    awards.addAward(award(1, 3, "LBack1", -1, 2019, "SEC"));
    awards.mvpCandidates = {"QBack1"};

    // The test calls only the player manager, so it is the removal itself that has to reach the
    // awards and the race.
    gm.playerManager->removePlayer(player("QBack1")); // a graduated MVP
    EXPECT_FALSE(awards.awardWinners.contains("QBack1"));
    EXPECT_TRUE(awards.getYearly(true, "", 0).empty());
    ASSERT_EQ(awards.getYearly(false, "SEC", 3).size(), 1u);
    EXPECT_EQ(awards.output(), std::vector<std::string>{"1,3,LBack1,SEC,2019"});
    EXPECT_TRUE(awards.mvpCandidates.empty());
    EXPECT_TRUE(awards.getMVPCandidates().empty());

    awards.removeAwards("Nobody"); // a player without awards: nothing happens
    EXPECT_EQ(awards.output().size(), 1u);
}

TEST_F(AwardTest, TheRaceNeverNamesAPlayerWhoIsGone)
{
    awards.mvpCandidates = {"LBack1", "QBack1"};
    gm.playerManager->clearPlayers(); // players unregistered without going through removePlayer
    // Here the getter is checked and not the stored list: it has to leave out names that no longer
    // belong to a registered player.
    EXPECT_TRUE(awards.getMVPCandidates().empty());
}

TEST_F(AwardTest, ClearingEmptiesTheStoreAndTheRace)
{
    awards.addLeagueWeekly(0, "QBack1");
    awards.mvpCandidates = {"QBack1"};
    // The store and the race are cleared together, so a race from one game cannot carry over into
    // the next.
    awards.clear();
    EXPECT_TRUE(awards.awardWinners.empty());
    EXPECT_TRUE(awards.output().empty());
    EXPECT_TRUE(awards.mvpCandidates.empty());
}

} // namespace
} // namespace gd
