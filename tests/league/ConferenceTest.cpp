/*
 * Checks how a conference is read from a line of seven comma-separated fields, written back, and
 * kept in the manager. load fills a Conference and output writes it in a normal form: a grade
 * becomes a number, an empty division field the conference's name, a flag 1 or 0. The manager
 * tests load lists of such lines into a fresh game and look conferences up by abbreviation, the
 * key that must be unique. Load order is kept, and the first failing line ends a load.
 */
#include "core/DefaultManager.h"
#include "league/Conference.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

// The written form must be stable: loading it and writing it again gives the same text. B+ becomes
// 88 once and stays 88, so repeated saving cannot change a conference.
TEST(Conference, LinesReadAndWriteBack)
{
    struct Case {
        const char* line;
        const char* written;
        int divisions;
    };
    const Case cases[] = {
        // A grade prestige is stored as its value and written as that number.
        {"Big Ten,B10,B+,East/West,9,1,0", "Big Ten,B10,88,East/West,9,1,0", 2},
        {"Big Ten,B10,88,East/West,9,1,0", "Big Ten,B10,88,East/West,9,1,0", 2},
        // An empty division field is one division named after the conference.
        {"Sun Belt,SBC,75,,8,0,0", "Sun Belt,SBC,75,Sun Belt,8,0,0", 1},
        // Any championship flag above 0 is true; only an fcs flag of exactly 1 is.
        {"Mountain West,MWC,80,Mountain,8,2,2", "Mountain West,MWC,80,Mountain,8,1,0", 1},
        {"Big Sky,BSC,D,,8,0,1", "Big Sky,BSC,65,Big Sky,8,0,1", 1},
        {" Independents , IND , 70 ,  , 0 , 0 , 0 ", "Independents,IND,70,Independents,0,0,0", 1},
    };
    for (const Case& c : cases) {
        Conference conference;
        ASSERT_TRUE(conference.load(c.line)) << c.line;
        EXPECT_EQ(conference.divisions, c.divisions) << c.line;
        EXPECT_EQ(conference.output(), c.written) << c.line;
        Conference again;
        ASSERT_TRUE(again.load(conference.output())) << c.line;
        EXPECT_EQ(again.output(), c.written) << c.line;
    }
}

TEST(Conference, FieldsOfALine)
{
    Conference conference;
    ASSERT_TRUE(conference.load("Southeastern,SEC,A,East/West,8,1,0"));
    EXPECT_EQ(conference.name, "Southeastern");
    EXPECT_EQ(conference.abbreviation, "SEC");
    EXPECT_EQ(conference.conferencePrestige, 95);
    EXPECT_EQ(conference.divisionNames, (std::vector<std::string>{"East", "West"}));
    EXPECT_EQ(conference.conferenceGames, 8);
    EXPECT_TRUE(conference.championshipGame);
    EXPECT_FALSE(conference.fcs);
}

// A good line is loaded first, so the final output shows that a failed load left the earlier
// values alone: load may not keep any field of a line that proves bad further on.
TEST(Conference, BadLinesFailAndChangeNothing)
{
    for (const char* line : {
             "Big Ten,B10,88,East/West/Central,9,1,0", // three divisions
             "Big Ten,B10,88,East/West,9,1",           // six fields
             "Big Ten,B10,88,East/West,9,1,0,0",       // eight fields
             "Big Ten,B10,Z+,East/West,9,1,0",         // neither a grade nor a number
             "Big Ten,B10,88,East/West,nine,1,0",
             "Big Ten,B10,88,East/West,9,yes,0",
             // A lone division named with a "/" would read back as two divisions.
             "Conference USA/West,CUSA,70,,8,1,0",
             "",
         }) {
        Conference conference;
        ASSERT_TRUE(conference.load("Pac-12,P12,85,North/South,9,1,0"));
        EXPECT_FALSE(conference.load(line)) << line;
        EXPECT_EQ(conference.output(), "Pac-12,P12,85,North/South,9,1,0") << line;
    }
}

TEST(Conference, NewConferenceIsEmptyWithPrestige50)
{
    const Conference conference;
    EXPECT_EQ(conference.conferencePrestige, 50);
    EXPECT_EQ(conference.divisions, 0);
    EXPECT_TRUE(conference.divisionNames.empty());
    EXPECT_TRUE(conference.teams.empty());
    EXPECT_TRUE(conference.divisionTeams.empty());
    EXPECT_TRUE(conference.homeGames.empty());
    EXPECT_EQ(conference.lastWeek, 0);
}

// Unlike load, the constructor takes the division names already split, but it turns a grade into
// the same number.
TEST(Conference, ConstructorTakesAGradePrestige)
{
    const Conference conference("Atlantic Coast", "ACC", "B+", {"Atlantic", "Coastal"}, 8, 1, 0);
    EXPECT_EQ(conference.conferencePrestige, 88);
    EXPECT_EQ(conference.divisions, 2);
    EXPECT_TRUE(conference.championshipGame);
    EXPECT_EQ(conference.output(), "Atlantic Coast,ACC,88,Atlantic/Coastal,8,1,0");
}

TEST(Conference, ClearMatchupsEmptiesTheSeasonsGames)
{
    Conference conference;
    conference.matchups = {"GAME01", "GAME02"};
    conference.clearMatchups();
    EXPECT_TRUE(conference.matchups.empty());
}

// Each test gets its own game from the fixture, so conferences loaded in one never show up in the
// next.
class ConferenceManagerTest : public testing::Test {
protected:
    ConferenceManager& conferences() { return *game.gm().conferenceManager; }

    test::TestGame game;
};

// Mixes both levels and gives each an independent entry with 0 conference games, so that the
// filtered lists in the tests below have something to leave out.
const std::vector<std::string> kLeague = {
    "Southeastern,SEC,A,East/West,8,1,0",  "Independents,IND,C,,0,0,0",
    "Big Sky,BSC,D,,8,0,1",                "Big Ten,B10,B+,East/West,9,1,0",
    "FCS Independents,FCSI,F,,0,0,1",
};

// The order is that of the lines, not alphabetical, where B10 would lead. Lookup goes by
// abbreviation, so the full name finds nothing.
TEST_F(ConferenceManagerTest, LoadsLinesInFileOrder)
{
    ASSERT_TRUE(conferences().loadConferences(kLeague));
    EXPECT_EQ(conferences().getConferences(),
              (std::vector<std::string>{"SEC", "IND", "BSC", "B10", "FCSI"}));
    EXPECT_EQ(conferences().output(),
              (std::vector<std::string>{"Southeastern,SEC,95,East/West,8,1,0",
                                        "Independents,IND,75,Independents,0,0,0",
                                        "Big Sky,BSC,65,Big Sky,8,0,1",
                                        "Big Ten,B10,88,East/West,9,1,0",
                                        "FCS Independents,FCSI,52,FCS Independents,0,0,1"}));
    ASSERT_NE(conferences().getConference("B10"), nullptr);
    EXPECT_EQ(conferences().getConference("Big Ten"), nullptr);
    EXPECT_TRUE(conferences().conferenceExists("IND"));
    EXPECT_FALSE(conferences().conferenceExists("XYZ"));
}

// The first list fails on three divisions, the second on the taken key SEC. A failed load is not
// undone, so a caller that wants all or nothing must clear the manager itself.
TEST_F(ConferenceManagerTest, BadOrRepeatedLineStopsTheLoad)
{
    const std::vector<std::vector<std::string>> files = {
        {"Southeastern,SEC,A,East/West,8,1,0", "Big Ten,B10,B+,East/West/North,9,1,0",
         "Pac-12,P12,85,North/South,9,1,0"},
        {"Southeastern,SEC,A,East/West,8,1,0", "Second SEC,SEC,B,,8,1,0",
         "Pac-12,P12,85,North/South,9,1,0"},
    };
    for (const auto& lines : files) {
        // Needed between the lists, or SEC would still be taken and the second load would stop at
        // its first line.
        conferences().clearConferences();
        EXPECT_FALSE(conferences().loadConferences(lines));
        // The line before the bad one stays registered; the one after is never read.
        EXPECT_EQ(conferences().getConferences(), (std::vector<std::string>{"SEC"}));
        EXPECT_EQ(conferences().getConference("SEC")->name, "Southeastern");
    }
}

// An empty list counts as a failure, so a caller cannot mistake absent data for a league without
// conferences.
TEST_F(ConferenceManagerTest, NoLinesIsAFailedLoad)
{
    EXPECT_FALSE(conferences().loadConferences({}));
}

// The manager becomes the owner of an accepted conference; a refused one must not replace the
// entry already there.
TEST_F(ConferenceManagerTest, AddConferenceRefusesATakenAbbreviation)
{
    EXPECT_TRUE(conferences().addConference(
        std::make_unique<Conference>("Big 12", "B12", "B", std::vector<std::string>{"Big 12"}, 9, 1, 0)));
    EXPECT_FALSE(conferences().addConference(
        std::make_unique<Conference>("Other", "B12", "C", std::vector<std::string>{"Other"}, 8, 1, 0)));
    EXPECT_EQ(conferences().getConference("B12")->name, "Big 12");
}

// The argument adds the independents: IND joins the league list and FCSI the lower-division one,
// each at its place in load order.
TEST_F(ConferenceManagerTest, LeagueAndLowerDivisionLists)
{
    ASSERT_TRUE(conferences().loadConferences(kLeague));
    EXPECT_EQ(conferences().getNonFCS(false), (std::vector<std::string>{"SEC", "B10"}));
    EXPECT_EQ(conferences().getNonFCS(true), (std::vector<std::string>{"SEC", "IND", "B10"}));
    EXPECT_EQ(conferences().getFCS(false), (std::vector<std::string>{"BSC"}));
    EXPECT_EQ(conferences().getFCS(true), (std::vector<std::string>{"BSC", "FCSI"}));
}

// The result can be shorter than the request, because the unknown XYZ is dropped and not returned
// as null, so positions in the two lists need not match.
TEST_F(ConferenceManagerTest, ConferencesByIdKeepListOrderAndSkipUnknown)
{
    ASSERT_TRUE(conferences().loadConferences(kLeague));
    const std::vector<Conference*> found = conferences().getConferences({"B10", "XYZ", "SEC"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->abbreviation, "B10");
    EXPECT_EQ(found[1]->abbreviation, "SEC");
}

// OLD is loaded first to show that the default data replaces what is there. The text has carriage
// returns, a # line, an empty line and a line of commas only, and just the two real conferences
// may come out of it.
TEST_F(ConferenceManagerTest, DefaultAssetSkipsCommentsAndBlankLines)
{
    game.gm().defaultManager->defaultConferencesB =
        std::string("# name,abbreviation,prestige,divisions,games,championship,fcs\r\n"
                    "Southeastern,SEC,A,East/West,8,1,0\r\n"
                    "\r\n"
                    ",,,,,,\r\n"
                    "Independents,IND,C,,0,0,0\r\n");
    conferences().loadConferences({"Old,OLD,50,,8,0,0"});
    ASSERT_TRUE(conferences().loadDefault());
    EXPECT_EQ(conferences().getConferences(), (std::vector<std::string>{"SEC", "IND"}));
}

TEST_F(ConferenceManagerTest, MissingDefaultAssetFailsWithALogLine)
{
    game.gm().defaultManager->defaultConferencesB.reset();
    pf::LogCapture log;
    EXPECT_FALSE(conferences().loadDefault());
    EXPECT_TRUE(log.contains("default conferences"));
    EXPECT_TRUE(conferences().conferences.empty());
}

} // namespace
} // namespace gd
