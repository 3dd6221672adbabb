/*
 * Exercises the RivalryManager: reading rivalries from lines, registering them, looking them up
 * from either side and writing them out. The flag given to loadRivalries picks the form of a line:
 * two abbreviations in the default form, or a rivalry uid and two team uids in a save. A rivalry
 * is stored under its own uid, and that uid is also listed under both teams in rivalryByTeam, so
 * clearing has to empty both. Teams must be registered first, since a rivalry with an unknown team
 * is refused. Failures are told apart by the return value and by the captured log.
 */
#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include "ScheduleLeague.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gd {
namespace {

// Four teams whose uids differ from their abbreviations: TEX (uid TEX001), OU (OU0001),
// AM (AM0001) and BAY (BAY001).
class RivalryTest : public testing::Test {
protected:
    // The members exist before this body runs, so gm() can already be used here.
    RivalryTest()
    {
        for (const auto& [uid, abbreviation] : std::vector<std::pair<std::string, std::string>>{
                 {"TEX001", "TEX"}, {"OU0001", "OU"}, {"AM0001", "AM"}, {"BAY001", "BAY"}}) {
            auto team = std::make_unique<Team>();
            team->uid = uid;
            team->abbreviation = abbreviation;
            team->name = abbreviation + " University";
            // BAY has no nickname, which lets the noRivals test check that its full name prints
            // without a trailing space.
            team->nickname = abbreviation == "BAY" ? "" : "Team";
            EXPECT_TRUE(gm().teamManager->addTeam(std::move(team)));
        }
    }

    GameManager& gm() { return game.gm(); }
    RivalryManager& rivalries() { return *gm().rivalryManager; }

    test::TestGame game;
};

TEST_F(RivalryTest, TheSamePairTwiceIsTwoRivalries)
{
    ASSERT_TRUE(rivalries().loadRivalries({"TEX,OU", "OU,TEX"}, false));
    ASSERT_EQ(rivalries().rivalries.size(), 2u);
    // Entries stay in the order they were registered, so begin() is the first line and begin() + 1
    // the second.
    const Rivalry& first = *rivalries().rivalries.begin()->second;
    const Rivalry& second = *(rivalries().rivalries.begin() + 1)->second;
    // Lines in the default form carry no uid, so each rivalry gets one of its own, six characters
    // long.
    EXPECT_NE(first.uid, second.uid);
    EXPECT_EQ(first.uid.size(), 6u);
    EXPECT_EQ(first.teamA, "TEX001");
    EXPECT_EQ(first.teamB, "OU0001");
    EXPECT_EQ(second.teamA, "OU0001");
    EXPECT_TRUE(rivalries().checkRivalry("TEX001", "OU0001"));
    // A rival is listed once per rivalry, so the repeated pair yields OU0001 twice.
    EXPECT_EQ(rivalries().getRivals("TEX001"), (std::vector<std::string>{"OU0001", "OU0001"}));
    // This index holds the uids of rivalries, not of teams; getRivals() turns them into the team
    // on the other side.
    EXPECT_EQ(rivalries().rivalryByTeam.at("OU0001"), (std::vector<std::string>{first.uid, second.uid}));
}

TEST_F(RivalryTest, RivalryWorksBothWaysAndOnlyForRivals)
{
    // AM is in both pairs. Sharing a rival does not make TEX and BAY rivals of each other.
    ASSERT_TRUE(rivalries().loadRivalries({"TEX,AM", "AM,BAY"}, false));
    struct Case {
        const char* a;
        const char* b;
        bool rivals;
    };
    const Case cases[] = {
        {"TEX001", "AM0001", true}, {"AM0001", "TEX001", true}, {"BAY001", "AM0001", true},
        {"TEX001", "BAY001", false}, {"OU0001", "TEX001", false}, {"OU0001", "NOBODY", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rivalries().checkRivalry(c.a, c.b), c.rivals) << c.a << " " << c.b;
    }
    EXPECT_EQ(rivalries().getRivals("AM0001"), (std::vector<std::string>{"TEX001", "BAY001"}));
    EXPECT_TRUE(rivalries().getRivals("OU0001").empty());
}

TEST_F(RivalryTest, LinesOfTheWrongShapeLogFormatAndAreSkipped)
{
    struct Case {
        std::vector<std::string> lines;
        bool saveFile;
        std::size_t registered;
        bool format;
    };
    // Each case has one usable line and one to skip, so the load succeeds with one rivalry. Only a
    // wrong number of fields logs FORMAT; an unknown team or a repeated uid does not.
    const Case cases[] = {
        {{"TEX,OU,AM", "TEX,AM"}, false, 1, true}, // three fields in the default form
        {{"R00001,TEX001", "R00002,TEX001,AM0001"}, true, 1, true}, // two fields in a save
        {{"TEX,NOPE", "AM,BAY"}, false, 1, false},                  // unknown team: quiet
        {{"R00001,TEX001,AM0001", "R00001,OU0001,BAY001"}, true, 1, false}, // repeated uid
    };
    for (const Case& c : cases) {
        // The cases share one manager, so the rivalry of the previous case is removed before the
        // next is counted. The log capture is likewise new for each case.
        rivalries().clearRivalries();
        pf::LogCapture log;
        EXPECT_TRUE(rivalries().loadRivalries(c.lines, c.saveFile)) << c.lines.front();
        EXPECT_EQ(rivalries().rivalries.size(), c.registered) << c.lines.front();
        EXPECT_EQ(log.contains("FORMAT"), c.format) << c.lines.front();
    }
}

TEST_F(RivalryTest, ASaveNamingOnlyUnknownTeamsFailsLoudly)
{
    pf::LogCapture log;
    // The unknown team comes first in one line and second in the other, so both sides have to be
    // looked up.
    EXPECT_FALSE(rivalries().loadRivalries({"R00001,GONE01,TEX001", "R00002,AM0001,GONE02"}, true));
    EXPECT_TRUE(rivalries().rivalries.empty());
    EXPECT_TRUE(log.contains("no rivalry"));
    // A save without lines fails too, since nothing gets registered.
    EXPECT_FALSE(rivalries().loadRivalries({}, true));
}

TEST_F(RivalryTest, TheDefaultLoadFailsLoudlyWithoutRivalriesOfKnownTeams)
{
    struct Case {
        const char* why;
        std::optional<std::string> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"missing asset", std::nullopt, "default rivalries data is missing"},
        {"only unknown teams", std::string("# comment\nUT,USC\nTEX,NOPE\n"), "no rivalry"},
        {"only bad lines", std::string("TEX\nTEX,OU,AM\n"), "no rivalry"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rivalries().addRivalry("TEX001", "OU0001")); // cleared by the load
        // An empty optional stands for the missing asset, which has a message of its own; text
        // that yields no rivalry ends in the same message as a save would.
        gm().defaultManager->defaultRivalriesB = c.bytes;
        pf::LogCapture log;
        EXPECT_FALSE(rivalries().loadDefault()) << c.why;
        EXPECT_TRUE(log.contains(c.logged)) << c.why;
        EXPECT_TRUE(rivalries().rivalries.empty()) << c.why;
    }
    // The comment and the blank line are passed over and NOPE is unknown, so one rivalry remains.
    gm().defaultManager->defaultRivalriesB = std::string("# The big one\nTEX,OU\n\nAM,NOPE\n");
    EXPECT_TRUE(rivalries().loadDefault());
    EXPECT_EQ(rivalries().rivalries.size(), 1u);
}

TEST_F(RivalryTest, WrittenRivalriesReadBackTheSame)
{
    ASSERT_TRUE(rivalries().loadRivalries({"TEX,OU", "BAY,TEX", "AM,TEX"}, false));
    const std::vector<std::string> lines = rivalries().output();
    ASSERT_EQ(lines.size(), 3u);
    const Rivalry& second = *(rivalries().rivalries.begin() + 1)->second;
    EXPECT_EQ(lines[1], second.uid + ",BAY001,TEX001");
    rivalries().clearRivalries();
    EXPECT_TRUE(rivalries().rivalryByTeam.empty());
    // Written lines hold the rivalry uid and two team uids, which is the save form, so they are
    // read back with true.
    ASSERT_TRUE(rivalries().loadRivalries(lines, true));
    EXPECT_EQ(rivalries().output(), lines);
    // TEX is the first team in one line and the second in two; its rivals still come in the order
    // of the lines.
    EXPECT_EQ(rivalries().getRivals("TEX001"), (std::vector<std::string>{"OU0001", "BAY001", "AM0001"}));
}

TEST_F(RivalryTest, RegisteringKeepsUidsUniqueAndTeamsKnown)
{
    // This overload draws the uid itself and returns the rivalry, or null when a team is unknown.
    // The one taking a unique_ptr keeps the uid it is given and returns a bool.
    Rivalry* drawn = rivalries().addRivalry("TEX001", "AM0001");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(rivalries().getRivalry(drawn->uid), drawn);
    EXPECT_EQ(rivalries().addRivalry("TEX001", "NOBODY"), nullptr);
    auto repeat = std::make_unique<Rivalry>("OU0001", "BAY001");
    // A uid in use is refused even though the teams differ.
    repeat->setUID(drawn->uid);
    EXPECT_FALSE(rivalries().addRivalry(std::move(repeat)));
    auto kept = std::make_unique<Rivalry>("OU0001", "BAY001");
    kept->setUID("KEEP01");
    EXPECT_TRUE(rivalries().addRivalry(std::move(kept)));
    EXPECT_NE(rivalries().getRivalry("KEEP01"), nullptr);
    EXPECT_EQ(rivalries().getRivalry("NONE01"), nullptr);
    EXPECT_EQ(rivalries().rivalries.size(), 2u);
}

TEST_F(RivalryTest, NoRivalsListsTheTeamsLeftOut)
{
    ASSERT_TRUE(rivalries().loadRivalries({"TEX,OU"}, false));
    pf::LogCapture log;
    rivalries().noRivals();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"AM University Team", "BAY University"}));
}

TEST(Rivalries, EveryShippedRivalryNamesShippedTeams)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    pf::LogCapture log;
    ASSERT_TRUE(test::loadShippedLeague(gm));
    ASSERT_TRUE(gm.rivalryManager->loadDefault());
    // One rivalry per line is expected, so a shipped line that is skipped, even quietly for an
    // unknown team, makes the counts differ.
    const std::size_t lines =
        FileManager::loadTextAsset(*gm.defaultManager->defaultRivalriesB).size();
    EXPECT_EQ(gm.rivalryManager->rivalries.size(), lines);
    EXPECT_FALSE(log.contains("FORMAT"));
}

} // namespace
} // namespace gd
