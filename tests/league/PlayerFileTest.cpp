#include "league/Player.h"
#include "league/Team.h"

#include "core/StringParser.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

// Splits a players line on its commas.
std::vector<std::string> fields(const std::string& line)
{
    // Starting with one empty string means that an empty line gives one field and a trailing comma
    // an empty last field. Empty fields are kept, so a free agent's blank team does not move the
    // fields behind it.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Undoes fields(): splitting a line and joining it gives the same text, so a test can change one
// field and leave the rest as it was.
std::string join(const std::vector<std::string>& parts)
{
    std::string line;
    for (std::size_t k = 0; k < parts.size(); ++k)
        line += (k ? "," : "") + parts[k];
    return line;
}

// A free-agent left tackle, cold, nursing a sprained ankle (id 9) he plays through.
const std::string kSaveLine =
    "Qx7Lm2,Marcus,Bell,Tyler,TX,4,,77,40,41,52,48,81,79,45,44,50,42,43,55,44,61,30,33,"
    "72,2,1,[1.2.3.4.-1.5.0.0.0.-1],-1,80,9,3,1";

// The same player in the older save form: no streak or injury fields.
const std::string kOldSaveLine =
    "Qx7Lm2,Marcus,Bell,Tyler,TX,4,,77,40,41,52,48,81,79,45,44,50,42,43,55,44,61,30,33,"
    "72,2,1,[1.2.3.4.-1.5.0.0.0.-1]";

// The default-asset form: no uid, the team by abbreviation, no injury fields.
const std::string kDefaultLine =
    "Marcus,Bell,Tyler,TX,4,TXU,77,40,41,52,48,81,79,45,44,50,42,43,55,44,61,30,33,"
    "72,2,1,[1.2.3.4.-1.5.0.0.0.-1]";

class PlayerFile : public testing::Test {
protected:
    test::TestGame game;
    GameManager& gm = game.gm();
};

TEST_F(PlayerFile, SaveLineWithColdStreakAndInjuryRoundTripsByteForByte)
{
    Player player;
    ASSERT_TRUE(player.load(gm, kSaveLine, true));
    EXPECT_EQ(player.uid, "Qx7Lm2");
    EXPECT_EQ(player.teamID, "");
    EXPECT_EQ(player.position, Player::Position::OL);
    // The line ends in -1,80,9,3,1, and these five values are read in that order.
    EXPECT_EQ(player.streak, -1);
    EXPECT_EQ(player.injury, 80);
    EXPECT_EQ(player.injuryType, 9);
    EXPECT_EQ(player.injuryLength, 3);
    EXPECT_EQ(player.playThroughInjury, 1);
    EXPECT_FALSE(player.avatar.coach);
    EXPECT_EQ(player.avatar.beardID, -1);
    EXPECT_EQ(player.overall, 80); // (81 + 79) / 2
    EXPECT_EQ(player.output(gm, false), kSaveLine);
}

TEST_F(PlayerFile, SkillsSitInFileOrderNotIndexOrder)
{
    // Fields 9 to 24 hold 1 to 16.
    std::vector<std::string> parts = fields(kSaveLine);
    // Each skill gets its own number, because two swapped skills with equal values would go
    // unnoticed. k = 0 writes parts[8] and k = 15 writes parts[23]; the potential at 7 and the
    // jersey number at 24 stay as they were.
    for (int k = 0; k < 16; ++k)
        parts[static_cast<std::size_t>(8 + k)] = std::to_string(k + 1);
    Player player;
    ASSERT_TRUE(player.load(gm, join(parts), true));
    EXPECT_EQ(player.passPower, 1);
    EXPECT_EQ(player.passAccuracy, 2);
    EXPECT_EQ(player.speed, 3);
    EXPECT_EQ(player.breakTackle, 4);
    EXPECT_EQ(player.passBlocking, 5);
    EXPECT_EQ(player.runBlocking, 6);
    EXPECT_EQ(player.routeRunning, 7);
    EXPECT_EQ(player.catching, 8);
    EXPECT_EQ(player.carrying, 9);
    EXPECT_EQ(player.passRush, 10);
    EXPECT_EQ(player.runStop, 11);
    EXPECT_EQ(player.tackling, 12);
    EXPECT_EQ(player.coverage, 13);
    EXPECT_EQ(player.hitPower, 14);
    EXPECT_EQ(player.kickAccuracy, 15);
    EXPECT_EQ(player.kickPower, 16);
    EXPECT_EQ(player.output(gm, false), join(parts));
}

TEST_F(PlayerFile, OlderSaveLineLoadsHealthyAndIsWrittenBackWith33Fields)
{
    Player player;
    ASSERT_TRUE(player.load(gm, kOldSaveLine, true));
    EXPECT_EQ(player.streak, 0);
    EXPECT_EQ(player.injury, 85);
    EXPECT_EQ(player.injuryType, -1);
    EXPECT_EQ(player.injuryLength, 0);
    EXPECT_EQ(player.playThroughInjury, 0);
    const std::string written = player.output(gm, false);
    EXPECT_EQ(fields(written).size(), 33u);
    // Loading fills in the five absent fields and writing puts them at the end, 28 + 5 = 33, so an
    // older line is brought up to the longer form the first time it is saved.
    EXPECT_EQ(written, kOldSaveLine + ",0,85,-1,0,0");
}

TEST_F(PlayerFile, LinesOf29To32FieldsFail)
{
    const std::vector<std::string> full = fields(kSaveLine);
    // Counts between the two save forms mean a line cut short. It must not pass as an older save,
    // or the streak and injury values it still has would be lost without notice.
    for (std::size_t count = 29; count <= 32; ++count) {
        const std::vector<std::string> cut(full.begin(), full.begin() + static_cast<long>(count));
        Player player;
        EXPECT_FALSE(player.load(gm, join(cut), true)) << count << " fields";
    }
    std::vector<std::string> longer = full;
    longer.push_back("0");
    Player player;
    EXPECT_FALSE(player.load(gm, join(longer), true)) << "34 fields";
}

TEST_F(PlayerFile, BadValuesFailTheLineAndLeaveThePlayerAsHeWas)
{
    struct Case {
        const char* why;
        std::size_t field; // 0-based
        const char* value;
    };
    // Position 13, class year 4 and injury type 38 are one past the highest values that
    // EdgeValuesInRangeLoad accepts, and injury type -2 is one below the -1 of a healthy player.
    const std::vector<Case> cases = {
        {"skill 101", 8, "101"},
        {"skill -1", 20, "-1"},
        {"skill not a number", 9, "fast"},
        {"avatar without brackets", 27, "1.2.3.4.-1.5.0.0.0.-1"},
        {"avatar of nine values", 27, "[1.2.3.4.-1.5.0.0.0]"},
        {"avatar skin type past the art", 27, "[99.2.3.4.-1.5.0.0.0.-1]"},
        {"avatar nose past the art", 27, "[1.2.999.4.-1.5.0.0.0.-1]"},
        {"avatar hair -2", 27, "[1.2.3.4.-1.-2.0.0.0.-1]"},
        {"position 13", 5, "13"},
        {"position -1", 5, "-1"},
        {"position as a code", 5, "OL"},
        {"class year 4", 25, "4"},
        {"class year -1", 25, "-1"},
        {"redshirt 3", 26, "3"},
        {"redshirt -1", 26, "-1"},
        {"injury type 38", 30, "38"},
        {"injury type -2", 30, "-2"},
        {"jersey number not a number", 24, "7a"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> parts = fields(kSaveLine);
        parts[c.field] = c.value;
        Player player;
        // The name makes a half-done load visible. The uid and names come before the changed field
        // in the line and are well formed, yet none of them may reach the player when a later
        // field fails.
        player.setName("Kept", "Name");
        EXPECT_FALSE(player.load(gm, join(parts), true)) << c.why;
        EXPECT_EQ(player.getName(), "Kept Name") << c.why;
        EXPECT_EQ(player.uid, "") << c.why;
        EXPECT_EQ(player.overall, 35) << c.why;
    }
}

TEST_F(PlayerFile, EdgeValuesInRangeLoad)
{
    struct Case {
        const char* why;
        std::size_t field;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"a returner", 5, "12"},       {"a quarterback", 5, "0"},   {"a senior", 25, "3"},
        {"redshirt used", 26, "1"},    {"the last injury", 30, "37"}, {"healthy", 30, "-1"},
        {"skill 0", 8, "0"},           {"skill 100", 8, "100"},
        {"potential 150 is not checked", 7, "150"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> parts = fields(kSaveLine);
        parts[c.field] = c.value;
        Player player;
        EXPECT_TRUE(player.load(gm, join(parts), true)) << c.why;
        // Getting the same text back shows that the value was stored as read and not pulled into a
        // range: a potential of 150 is written as 150 again.
        EXPECT_EQ(player.output(gm, false), join(parts)) << c.why;
    }
}

TEST_F(PlayerFile, LetterGradesReadAsTheirMidpoints)
{
    std::vector<std::string> parts = fields(kSaveLine);
    // Letters are taken in place of numbers for the potential and for skills alike, while a word
    // such as "fast" in the test above fails the line.
    parts[7] = "A";  // potential
    parts[8] = "B";  // pass power
    parts[9] = "B+"; // pass accuracy
    Player player;
    ASSERT_TRUE(player.load(gm, join(parts), true));
    EXPECT_EQ(player.progression, 95);
    EXPECT_EQ(player.passPower, 85);
    EXPECT_EQ(player.passAccuracy, 88);
}

TEST_F(PlayerFile, EachFormLoadsOnlyWhereItBelongs)
{
    Player player;
    // Without the uid in front each field sits one place earlier, so reading a line in the wrong
    // form would put values into the wrong members. The flag and the field count have to agree.
    EXPECT_FALSE(player.load(gm, kDefaultLine, true));
    EXPECT_FALSE(player.load(gm, kSaveLine, false));
    EXPECT_FALSE(player.load(gm, kOldSaveLine, false));
    for (const char* junk : {"", ",,,,", "Marcus", "[0.0.0.0.0.0.0.0.0.-1]"}) {
        EXPECT_FALSE(player.load(gm, junk, true)) << junk;
        EXPECT_FALSE(player.load(gm, junk, false)) << junk;
    }
}

TEST_F(PlayerFile, DefaultLineLeavesTheUidAndTeamToTheManager)
{
    Player player;
    ASSERT_TRUE(player.load(gm, kDefaultLine, false));
    EXPECT_EQ(player.uid, "");
    EXPECT_EQ(player.teamID, "TXU"); // an abbreviation until PlayerManager binds him
    EXPECT_EQ(player.firstName, "Marcus");
    EXPECT_EQ(player.passBlocking, 81);
    EXPECT_EQ(player.kickPower, 33);
    EXPECT_EQ(player.injury, 85);
    EXPECT_EQ(player.overall, 80);
}

TEST_F(PlayerFile, DefaultFormIsWrittenAsTheDefaultReaderReadsIt)
{
    auto team = std::make_unique<Team>();
    team->uid = "Tm0001";
    team->abbreviation = "TXU";
    // The team has to be registered before the default form is written, since output finds the
    // abbreviation TXU through the uid Tm0001.
    ASSERT_TRUE(gm.teamManager->addTeam(std::move(team)));

    Player player;
    ASSERT_TRUE(player.load(gm, kSaveLine, true));
    player.setTeamID("Tm0001");
    // The flag of output runs the other way from that of load: true writes the default form here,
    // and false passed to load reads it.
    const std::string written = player.output(gm, true);
    // The uid and the five streak and injury fields are dropped: 33 - 1 - 5 = 27.
    EXPECT_EQ(fields(written).size(), 27u);
    EXPECT_EQ(written, kDefaultLine);

    Player reread;
    ASSERT_TRUE(reread.load(gm, written, false));
    EXPECT_EQ(reread.teamID, "TXU");
    // Skills are compared, not whole players: the default form does not carry the uid or the
    // injury, so reread differs from player there.
    EXPECT_EQ(reread.getSkills(), player.getSkills());

    player.setTeamID("");
    // Index 5 is the team in this form; in a save line it is the position, because the uid comes
    // first.
    EXPECT_EQ(fields(player.output(gm, true))[5], "");
    player.setTeamID("Gone01"); // a team no longer in the league: written as none
    EXPECT_EQ(fields(player.output(gm, true))[5], "");
}

} // namespace
} // namespace gd
