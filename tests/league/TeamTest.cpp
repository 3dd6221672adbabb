/*
 * Checks reading, writing and changing teams, and the registry that owns them. A team comes from a
 * save line or a shorter default line, and the bool given to load says which form to expect.
 * Loading checks division, conference and state against data held by the GameManager, so the
 * fixture loads states and conferences first. read() gives a team outside the registry, while
 * loadTeams and addTeam register teams under uid and abbreviation. The last test feeds damaged
 * lines to several of the league's readers.
 */
#include "core/DefaultManager.h"
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

// A save line of the current form for Texas of the two-division Big Ten; `tail` replaces
// the four game-plan fields.
std::string texasLine(const std::string& tail = "3,2,4,3")
{
    return "AbC123,Texas,Longhorns,TEX,B10,1,TX,87,67.3,90,#BF5700,#FFFFFF,3,2,1620,1,"
           "[5.2050.1200.850.1600.900.700.-2.-2]," +
           tail;
}

// Teams need the map and the conferences to load.
class TeamTest : public testing::Test {
protected:
    TeamTest()
    {
        gm().defaultManager->defaultStatesB = std::string("Austin,TX\n");
        pf::LogCapture quiet; // the test scene has no state thumbnails
        gm().stateManager->loadStates();
        // Big Ten has two divisions, so 0 and 1 are valid for its teams; the independents'
        // division field is blank, which leaves them just 0.
        EXPECT_TRUE(gm().conferenceManager->loadConferences(
            {"Big Ten,B10,B+,East/West,9,1,0", "Independents,IND,C,,0,0,0",
             "Big Sky,BSC,D,,8,0,1"}));
    }

    GameManager& gm() { return game.gm(); }
    TeamManager& teams() { return *gm().teamManager; }

    // A team read from one line, or nullptr when the line does not load.
    std::unique_ptr<Team> read(const std::string& line, bool saveFile = true)
    {
        auto team = std::make_unique<Team>();
        // A team that fails to load is destroyed on return, so nullptr stands for the failed load.
        // Otherwise the caller owns the team.
        return team->load(gm(), line, saveFile) ? std::move(team) : nullptr;
    }

    test::TestGame game;
};

TEST_F(TeamTest, NewTeamHoldsTheDefaults)
{
    const Team team;
    EXPECT_EQ(team.location, "TX");
    EXPECT_EQ(team.conference, "IND");
    EXPECT_EQ(team.eloRank, 1500);
    EXPECT_EQ(team.overall, 50);
    EXPECT_EQ(team.initialSTOverall, 50);
    EXPECT_FLOAT_EQ(team.programPrestige, 50.0f);
    EXPECT_EQ(team.primaryColor, "#000000");
    EXPECT_EQ(team.offensivePlaybook, PlaybookTypes::Offensive::Balanced);
    EXPECT_EQ(team.defensivePlaybook, PlaybookTypes::Defensive::Four3);
    EXPECT_EQ(team.aggressive, 50);
    EXPECT_EQ(team.qbSubRate, 0);
    EXPECT_EQ(team.hbSubRate, 25);
    EXPECT_EQ(team.olSubRate, 20);
    EXPECT_EQ(team.sSubRate, 15);
    // One empty chart per code, in code order.
    ASSERT_EQ(team.depthChart.size(), 15u);
    std::size_t index = 0;
    // Walks the charts next to depthChartPositions, so the container must keep the code order and
    // not sort by name.
    for (const auto& chart : team.depthChart) {
        EXPECT_EQ(chart.first, Team::depthChartPositions[index++]);
        EXPECT_TRUE(chart.second.empty());
    }
    EXPECT_EQ(Team::depthChartPositions.back(), "Hands");
}

TEST_F(TeamTest, CurrentSaveLineRoundTripsByteForByte)
{
    const auto team = read(texasLine());
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->uid, "AbC123");
    EXPECT_EQ(team->getFullName(), "Texas Longhorns");
    EXPECT_EQ(team->division, 1);
    EXPECT_FLOAT_EQ(team->programPrestige, 67.3f);
    EXPECT_EQ(team->lastNationalRank, 3);
    EXPECT_EQ(team->nationalRank, 2);
    EXPECT_EQ(team->eloRank, 1620);
    EXPECT_EQ(team->confRank, 1);
    EXPECT_EQ(team->teamStats.offYrd, 2050);
    // Playbooks are saved as enum numbers: 3 is Spread and 2 is Four4. Reordering either enum
    // would change what existing saves mean.
    EXPECT_EQ(team->offensivePlaybook, PlaybookTypes::Offensive::Spread);
    EXPECT_EQ(team->defensivePlaybook, PlaybookTypes::Defensive::Four4);
    EXPECT_EQ(team->offBoost, 4);
    EXPECT_EQ(team->defBoost, 3);
    EXPECT_EQ(team->output(), texasLine());
}

TEST_F(TeamTest, PrestigeIsWrittenWithAtMostSevenSignificantDigits)
{
    // Older saves wrote up to nine digits ("50.050003"); they still load.
    const std::pair<const char*, const char*> cases[] = {
        {"67.3", "67.3"},         {"88", "88"},           {"50.0", "50"},
        {"72.25", "72.25"},       {"50.050003", "50.05"}, {"12.345678", "12.34568"},
        {"98.12345", "98.12345"}, {"-0.12500001", "-0.125"}};
    const std::string before = "AbC123,Texas,Longhorns,TEX,B10,1,TX,87,";
    const std::string after = ",90,#BF5700,#FFFFFF,3,2,1620,1,[0.0.0.0.0.0.0.0.0],4,0,0,0";
    for (const auto& [text, written] : cases) {
        const auto team = read(before + text + after);
        ASSERT_NE(team, nullptr) << text;
        EXPECT_EQ(team->output(), before + written + after) << text;
    }
}

TEST_F(TeamTest, OlderSaveLineGetsTheDefaultGamePlan)
{
    const std::string older = "AbC123,Texas,Longhorns,TEX,B10,1,TX,87,67.3,90,#BF5700,#FFFFFF,3,2,"
                              "1620,1,[5.2050.1200.850.1600.900.700.-2.-2]";
    // 17 fields are accepted as a line without a game plan. The defaults are then written out, so
    // saving turns it into a line of 21 fields.
    const auto team = read(older);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->offensivePlaybook, PlaybookTypes::Offensive::Balanced);
    EXPECT_EQ(team->defensivePlaybook, PlaybookTypes::Defensive::Four3);
    EXPECT_EQ(team->offBoost, 0);
    EXPECT_EQ(team->defBoost, 0);
    // Written back in the current form.
    EXPECT_EQ(team->output(), older + ",4,0,0,0");
}

TEST_F(TeamTest, OtherFieldCountsFail)
{
    // The game plan is there in full or not at all: 18, 19, 20 or 22 fields fail.
    for (const std::string tail : {"3", "3,2", "3,2,4", "3,2,4,3,0"}) {
        EXPECT_EQ(read(texasLine(tail)), nullptr) << tail;
    }
    EXPECT_EQ(read("AbC123,Texas,Longhorns,TEX,B10,1,TX,87,67.3,90,#BF5700,#FFFFFF,3,2,1620,1"),
              nullptr);
}

TEST_F(TeamTest, SaveLineChecksAgainstTheLeague)
{
    struct Case {
        const char* what;
        std::string line;
        bool loads;
    };
    const std::string head = "AbC123,Texas,Longhorns,TEX,";
    const std::string stats = ",[0.0.0.0.0.0.0.0.0]";
    // Each failing row spoils one field of a line that would otherwise load, so a wrong result
    // points to one check. Divisions count from 0, so 2 is already too high for a conference with
    // two. A colour is # and six or eight hexadecimal digits in either case. The stadium takes a
    // number or a grade, while words in a rank or in prestige fail.
    const Case cases[] = {
        {"last division", head + "B10,1,TX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, true},
        {"division count", head + "B10,2,TX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, false},
        {"negative division", head + "B10,-1,TX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, false},
        {"one-division conference", head + "IND,1,TX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, false},
        {"unknown state", head + "B10,0,XX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, false},
        {"unknown conference", head + "SEC,0,TX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, false},
        {"mixed-case colour", head + "B10,0,TX,87,67.3,90,#AbCdEf,#FFFFFF,0,0,1500,0" + stats, true},
        {"eight digits", head + "B10,0,TX,87,67.3,90,#BF5700,#12345678,0,0,1500,0" + stats, true},
        {"five digits", head + "B10,0,TX,87,67.3,90,#12345,#FFFFFF,0,0,1500,0" + stats, false},
        {"not hexadecimal", head + "B10,0,TX,87,67.3,90,#BF5700,#GGGGGG,0,0,1500,0" + stats, false},
        {"no #", head + "B10,0,TX,87,67.3,90,BF5700,#FFFFFF,0,0,1500,0" + stats, false},
        {"bad bracket", head + "B10,0,TX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0,[1.2.3]", false},
        {"no bracket", head + "B10,0,TX,87,67.3,90,#BF5700,#FFFFFF,0,0,1500,0,0.0.0.0.0.0.0.0.0", false},
        {"grade stadium", head + "B10,0,TX,B+,67.3,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, true},
        {"letters in a rank", head + "B10,0,TX,87,67.3,90,#BF5700,#FFFFFF,x,0,1500,0" + stats, false},
        {"letters in prestige", head + "B10,0,TX,87,high,90,#BF5700,#FFFFFF,0,0,1500,0" + stats, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.line) != nullptr, c.loads) << c.what;
    }
}

TEST_F(TeamTest, GamePlanNumbersMustNamePlaybooksAndGroups)
{
    struct Case {
        const char* tail;
        bool loads;
    };
    // The highest valid numbers are 7, 2, 4 and 3, since counting starts at 0. Each failing row
    // puts one field just past either end and leaves the others at 0.
    const Case cases[] = {
        {"0,0,0,0", true},  {"7,2,4,3", true},   // the last playbooks and groups
        {"8,0,0,0", false}, {"-1,0,0,0", false}, // offensive playbook
        {"0,3,0,0", false}, {"0,-1,0,0", false}, // defensive playbook
        {"0,0,5,0", false}, {"0,0,-1,0", false}, // offensive group
        {"0,0,0,4", false}, {"0,0,0,-1", false}, // defensive group
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(texasLine(c.tail)) != nullptr, c.loads) << c.tail;
    }
}

TEST_F(TeamTest, FailedLoadLeavesTheTeamAsItWas)
{
    Team team;
    ASSERT_TRUE(team.load(gm(), texasLine(), true));
    EXPECT_FALSE(team.load(gm(), texasLine("9,0,0,0"), true));
    // B10 has no division 5, but the name, nickname and abbreviation before it are valid. If load
    // stored fields as it read them, the team would now be called Other.
    EXPECT_FALSE(team.load(gm(), "Other,Team,OTH,B10,5,TX,80,80,80,#000000,#000000,70,70,70", false));
    EXPECT_EQ(team.output(), texasLine());
}

TEST_F(TeamTest, DefaultLineTakesGradesOrNumbers)
{
    const auto team =
        read("Texas,Longhorns,TEX,B10,0,TX,B+,93,A,#BF5700,#FFFFFF,80,75,C", false);
    ASSERT_NE(team, nullptr);
    // This form has no uid; addTeam draws one when the team is registered.
    EXPECT_EQ(team->uid, "");
    EXPECT_EQ(team->name, "Texas");
    EXPECT_EQ(team->abbreviation, "TEX");
    // B+ stands for 88, A for 95 and C for 75; a number is taken as it is.
    EXPECT_EQ(team->stadiumGrade, 88);
    EXPECT_FLOAT_EQ(team->programPrestige, 93.0f);
    EXPECT_EQ(team->academics, 95);
    EXPECT_EQ(team->initialOffenseOverall, 80);
    EXPECT_EQ(team->initialDefenseOverall, 75);
    EXPECT_EQ(team->initialSTOverall, 75);
    EXPECT_EQ(team->offensivePlaybook, PlaybookTypes::Offensive::Balanced);
    EXPECT_EQ(team->eloRank, 1500);
    EXPECT_EQ(team->teamStats.output(), "[0.0.0.0.0.0.0.0.0]");

    EXPECT_EQ(read("Texas,Longhorns,TEX,B10,0,TX,87,93,90,#BF5700,#FFFFFF,80,75,70", false)->stadiumGrade,
              87);
    // The default form is not a save form, and the other way round.
    EXPECT_EQ(read("Texas,Longhorns,TEX,B10,0,TX,B+,93,A,#BF5700,#FFFFFF,80,75,C", true), nullptr);
    // The flag alone picks the form: load does not fall back to the other one when the line does
    // not fit.
    EXPECT_EQ(read(texasLine(), false), nullptr);
}

TEST_F(TeamTest, EmptyNicknameGivesTheNameAlone)
{
    Team team;
    team.setName("Army");
    // The joining space must go with the nickname, or the name would end in a blank.
    EXPECT_EQ(team.getFullName(), "Army");
    team.setNickname("Black Knights");
    EXPECT_EQ(team.getFullName(), "Army Black Knights");
}

TEST_F(TeamTest, RosterAndChartsFollowThePlayer)
{
    Team team;
    team.setUID("TEAM01");
    Player qb;
    qb.uid = "PLYR01";
    Player backup;
    backup.uid = "PLYR02";
    // addPlayer writes both sides of the link, the player's teamID and the roster entry, and
    // leaves the charts as they are.
    team.addPlayer(gm(), qb);
    team.addPlayer(gm(), backup);
    EXPECT_EQ(qb.teamID, "TEAM01");
    EXPECT_EQ(team.roster, (std::vector<std::string>{"PLYR01", "PLYR02"}));
    EXPECT_TRUE(team.depthChart.at("QB").empty()); // charts are rebuilt elsewhere

    team.depthChart.at("QB") = {"PLYR02", "PLYR01"};
    team.depthChart.at("Hands") = {"PLYR01"};
    // Takes the uid out of the charts as well as the roster; one left in a chart would name a
    // player who is no longer on the team.
    team.removePlayer(qb);
    EXPECT_EQ(team.roster, (std::vector<std::string>{"PLYR02"}));
    EXPECT_EQ(team.depthChart.at("QB"), (std::vector<std::string>{"PLYR02"}));
    EXPECT_TRUE(team.depthChart.at("Hands").empty());
}

TEST_F(TeamTest, RemovingSeveralPlayersAtOnceIsRemovingThemOneByOne)
{
    // A uid listed twice (a hand-edited save) loses only its first place, as removePlayer takes it.
    Team batch;
    batch.roster = {"PLYR01", "PLYR02", "PLYR03", "PLYR02", "PLYR04"};
    batch.depthChart.at("QB") = {"PLYR03", "PLYR01", "PLYR02"};
    batch.depthChart.at("Hands") = {"PLYR02", "PLYR04", "PLYR02"};
    Team single = batch;

    // PLYR02 is listed twice in the roster and in Hands, so one entry must stay in each: Hands
    // goes from 02, 04, 02 to 02. NOSUCH is found nowhere and changes nothing.
    const std::vector<std::string> leaving = {"PLYR04", "PLYR02", "NOSUCH"};
    batch.removePlayers(leaving);
    for (const std::string& uid : leaving) {
        Player player;
        player.uid = uid;
        single.removePlayer(player);
    }
    EXPECT_EQ(batch.roster, (std::vector<std::string>{"PLYR01", "PLYR03", "PLYR02"}));
    EXPECT_EQ(batch.depthChart.at("Hands"), (std::vector<std::string>{"PLYR02"}));
    for (const std::string_view code : Team::depthChartPositions)
        EXPECT_EQ(batch.depthChart.at(std::string(code)), single.depthChart.at(std::string(code))) << code;
    EXPECT_EQ(batch.roster, single.roster);
}

TEST_F(TeamTest, MatchupListRemovesTheFirstOccurrenceOnly)
{
    Team team;
    team.addMatchup("GAME01");
    team.addMatchup("GAME02");
    team.addMatchup("GAME01");
    // addMatchup accepts a repeated uid, so the second GAME01 has to outlive this call.
    team.removeMatchup("GAME01");
    EXPECT_EQ(team.matchups, (std::vector<std::string>{"GAME02", "GAME01"}));
    team.removeMatchup("NOSUCH");
    EXPECT_EQ(team.matchups, (std::vector<std::string>{"GAME02", "GAME01"}));
    team.clearMatchups();
    EXPECT_TRUE(team.matchups.empty());
}

TEST_F(TeamTest, NewSeasonClearKeepsNationalRankAndStreak)
{
    auto team = read(texasLine());
    ASSERT_NE(team, nullptr);
    team->seasonRecord.wins = 9;
    team->conferenceRecord.losses = 2;
    team->overallPF = 400;
    team->conferencePA = 150;
    team->clear();
    EXPECT_EQ(team->seasonRecord.wins, 0);
    EXPECT_EQ(team->conferenceRecord.losses, 0);
    EXPECT_EQ(team->overallPF, 0);
    EXPECT_EQ(team->conferencePA, 0);
    // lastNationalRank is cleared but nationalRank stays, because the next ranking copies it to
    // lastNationalRank. Clearing both would lose last season's place.
    EXPECT_EQ(team->lastNationalRank, 0);
    EXPECT_EQ(team->nationalRank, 2);
    EXPECT_EQ(team->teamStats.output(), "[0.0.0.0.0.0.0.0.-2]");
}

TEST_F(TeamTest, ColoursAreSetTogether)
{
    Team team;
    team.setColors("#112233", "#445566FF");
    EXPECT_EQ(team.primaryColor, "#112233");
    EXPECT_EQ(team.secondaryColor, "#445566FF");
}

TEST_F(TeamTest, RegistryFindsTeamsByUidAndAbbreviation)
{
    ASSERT_TRUE(teams().loadTeams(
        {texasLine(), "XyZ789,Montana,Grizzlies,MONT,BSC,0,MT,70,55,70,#70003C,#FFFFFF,0,0,1400,0,"
                      "[0.0.0.0.0.0.0.0.0],4,0,0,0"},
        true));
    ASSERT_NE(teams().getTeamByID("AbC123"), nullptr);
    EXPECT_EQ(teams().getTeamByID("AbC123")->name, "Texas");
    EXPECT_EQ(teams().getTeamByID("TEX"), nullptr);
    // By abbreviation, not by school name.
    ASSERT_NE(teams().getTeamByName("MONT"), nullptr);
    EXPECT_EQ(teams().getTeamByName("MONT")->uid, "XyZ789");
    EXPECT_EQ(teams().getTeamByName("Montana"), nullptr);
    // getTeams answers in the order asked for, not in registry order, and skips unknown uids, so
    // the result can be shorter than the request.
    const std::vector<Team*> found = teams().getTeams({"XyZ789", "nobody", "AbC123"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->abbreviation, "MONT");
    EXPECT_EQ(found[1]->abbreviation, "TEX");
    EXPECT_EQ(teams().output()[0], texasLine());
}

TEST_F(TeamTest, RepeatedAbbreviationOrUidFailsTheReadAndLogsItsLine)
{
    const std::string montana = "XyZ789,Montana,Grizzlies,MONT,BSC,0,MT,70,55,70,#70003C,#FFFFFF,0,"
                                "0,1400,0,[0.0.0.0.0.0.0.0.0],4,0,0,0";
    const std::string sameAbbreviation = "NeW456,Tex. Tech,Red Raiders,TEX,B10,0,TX,80,70,80,"
                                         "#CC0000,#000000,0,0,1500,0,[0.0.0.0.0.0.0.0.0],4,0,0,0";
    const std::string sameUid = "AbC123,Tex. Tech,Red Raiders,TTU,B10,0,TX,80,70,80,#CC0000,"
                                "#000000,0,0,1500,0,[0.0.0.0.0.0.0.0.0],4,0,0,0";
    for (const std::string& repeat : {sameAbbreviation, sameUid}) {
        teams().clearTeams();
        pf::LogCapture log;
        EXPECT_FALSE(teams().loadTeams({texasLine(), montana, repeat, montana}, true));
        EXPECT_TRUE(log.contains("line 2")) << repeat;
        EXPECT_EQ(teams().allTeams.size(), 2u); // the teams read before stay
        // In the second pass the uid repeats but TTU is new. A refused team may not leave its
        // abbreviation behind, or the two maps would disagree.
        EXPECT_EQ(teams().teamsByName.size(), 2u);
        EXPECT_EQ(teams().getTeamByName("TEX")->name, "Texas");
    }
}

TEST_F(TeamTest, BadLineStopsTheRead)
{
    EXPECT_FALSE(teams().loadTeams({texasLine(), texasLine("8,0,0,0")}, true));
    EXPECT_EQ(teams().allTeams.size(), 1u);
    teams().clearTeams();
    // An empty list counts as a failed read, not as an empty league.
    EXPECT_FALSE(teams().loadTeams({}, true));
}

TEST_F(TeamTest, RegisteringDrawsAUidOnlyForTeamsWithout)
{
    Rand::seed(44);
    const std::string first = Rand::getID(6);
    const std::string second = Rand::getID(6);
    // Seeding again replays the same sequence, so first and second are the values that the two
    // addTeam calls below draw.
    Rand::seed(44);

    auto keeps = std::make_unique<Team>();
    keeps->uid = "KEEP01";
    keeps->abbreviation = "KEEP";
    ASSERT_TRUE(teams().addTeam(std::move(keeps)));
    auto draws = std::make_unique<Team>();
    draws->abbreviation = "DRAW";
    ASSERT_TRUE(teams().addTeam(std::move(draws)));

    // The team with a uid still used up one draw.
    EXPECT_NE(teams().getTeamByID("KEEP01"), nullptr);
    // Registering KEEP01 drew the first value and discarded it. Without that draw this team would
    // get the first value, and later random results would shift.
    EXPECT_EQ(teams().getTeamByName("DRAW")->uid, second);
    EXPECT_NE(teams().getTeamByName("DRAW")->uid, first);
    EXPECT_EQ(teams().allTeams.begin()->first, "KEEP01");
}

TEST_F(TeamTest, DefaultTeamsLoadWithFreshUids)
{
    // The heading that starts with # and the blank line are skipped. Army's empty nickname still
    // counts as a field.
    gm().defaultManager->defaultTeamsB =
        std::string("# name,nickname,abbreviation,conference,division,state,...\n"
                    "Texas,Longhorns,TEX,B10,1,TX,A-,88,B+,#BF5700,#FFFFFF,82,80,75\n"
                    "\n"
                    "Army,,ARMY,IND,0,NY,C,70,B,#000000,#D4BF91,60,62,60\n");
    // Texas is registered first so that clearing can be seen: if it stayed, the default line with
    // TEX would fail as a repeated abbreviation.
    teams().loadTeams({texasLine()}, true);
    ASSERT_TRUE(teams().loadDefault());
    ASSERT_EQ(teams().allTeams.size(), 2u);
    EXPECT_EQ(teams().getTeamByID("AbC123"), nullptr); // cleared first
    const Team* army = teams().getTeamByName("ARMY");
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->uid.size(), 6u);
    EXPECT_EQ(army->getFullName(), "Army");
    EXPECT_EQ(teams().allTeams.begin()->second->abbreviation, "TEX");
}

TEST_F(TeamTest, MissingDefaultTeamsFailWithALogLine)
{
    gm().defaultManager->defaultTeamsB.reset();
    pf::LogCapture log;
    EXPECT_FALSE(teams().loadDefault());
    EXPECT_TRUE(log.contains("default teams"));
}

TEST_F(TeamTest, LeagueAndLowerDivisionTeamsByConference)
{
    ASSERT_TRUE(teams().loadTeams(
        {texasLine(),
         "XyZ789,Montana,Grizzlies,MONT,BSC,0,MT,70,55,70,#70003C,#FFFFFF,0,0,1400,0,"
         "[0.0.0.0.0.0.0.0.0],4,0,0,0",
         "ArMy01,Army,Black Knights,ARMY,IND,0,NY,70,60,80,#000000,#D4BF91,0,0,1500,0,"
         "[0.0.0.0.0.0.0.0.0],4,0,0,0"},
        true));
    // The member lists are built from the teams after a load; set them here by hand.
    ConferenceManager& conferences = *gm().conferenceManager;
    // getNonFCS and getFCS go by these member lists and not by each team's conference field, so
    // without this step they would find nobody. The independents count as league teams.
    conferences.getConference("B10")->teams = {{"AbC123", 1}};
    conferences.getConference("IND")->teams = {{"ArMy01", 0}};
    conferences.getConference("BSC")->teams = {{"XyZ789", 0}};
    EXPECT_EQ(teams().getNonFCS(), (std::vector<std::string>{"AbC123", "ArMy01"}));
    EXPECT_EQ(teams().getFCS(), (std::vector<std::string>{"XyZ789"}));
}

// Mostly-valid lines with one character changed, dropped or doubled, and plain junk.
std::string mangled(const std::string& line)
{
    static constexpr char kAlphabet[] = "[].,#-+0123456789 ABCDEFGabcxyz\t\xff";
    std::string text = line;
    // The upper bound of rand is exclusive, so there are 0 to 3 edits and a line can come through
    // unchanged. The positions below rely on this too, as an index equal to the length may not be
    // written.
    const int edits = Rand::rand(0, 4);
    // A short line can be erased to nothing, and then there is no position left to pick.
    for (int k = 0; k < edits && !text.empty(); ++k) {
        const auto at = static_cast<std::size_t>(Rand::rand(0, static_cast<int>(text.size())));
        // The 1 taken off sizeof leaves out the terminating zero of the literal.
        const char c = kAlphabet[Rand::rand(0, static_cast<int>(sizeof(kAlphabet) - 1))];
        switch (Rand::rand(0, 3)) {
        case 0:
            text[at] = c;
            break;
        case 1:
            text.erase(at, 1);
            break;
        // Covers the value 2: puts in a character from the alphabet, not a copy of the one already
        // at that place.
        default:
            text.insert(at, 1, c);
            break;
        }
    }
    return text;
}

TEST_F(TeamTest, LeagueReadersSurviveDamagedLines)
{
    // A fixed seed gives the same 3000 lines on each run, so a failure can be repeated.
    Rand::seed(2120);
    const std::string sources[] = {
        texasLine(),
        "Texas,Longhorns,TEX,B10,0,TX,B+,93,A,#BF5700,#FFFFFF,80,75,C",
        "Big Ten,B10,B+,East/West,9,1,0",
        "GAME02,2,2019,7,AbC123,AbC123,7,0,3,7,0,0,14,0,3,0,0,12,5",
        "[5.2050.1200.850.1600.900.700.-2.-2]",
    };
    // The matchup source line names AbC123 on both sides, so that team is registered for the
    // reader to find.
    ASSERT_TRUE(teams().loadTeams({texasLine()}, true));
    for (int round = 0; round < 3000; ++round) {
        const std::string& source = sources[Rand::rand(0, 5)];
        const std::string line = mangled(source);
        // Each line goes to all the readers whatever its source, so they also meet undamaged lines
        // of the wrong kind.
        Team team;
        team.load(gm(), line, true);
        team.load(gm(), line, false);
        Conference conference;
        if (conference.load(line)) {
            EXPECT_LE(conference.divisions, 2) << line;
            EXPECT_GE(conference.divisions, 1) << line;
        }
        Matchup matchup;
        matchup.load(gm(), line);
        TeamStat stats;
        stats.load("AbC123", line);
        if (team.load(gm(), line, true)) {
            // Whatever loads, its game plan names a playbook and a group.
            EXPECT_GE(static_cast<int>(team.offensivePlaybook), 0) << line;
            EXPECT_LT(static_cast<int>(team.offensivePlaybook), PlaybookTypes::OFFENSIVE_COUNT);
            EXPECT_LT(team.defBoost, Team::DEF_BOOST_GROUPS) << line;
        }
    }
    // The whole text is damaged at once, so an edit can hit a line break and join two states.
    gm().defaultManager->defaultStatesB = mangled("Austin,TX\nBoise,ID\n,\nDallas,TX,1\n");
    pf::LogCapture quiet;
    gm().stateManager->loadStates();
}

} // namespace
} // namespace gd
