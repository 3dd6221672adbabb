/*
 * Checks how the offseason lists are turned into eight lines of text and read back. Loading takes
 * each line by its position, looks up the uids it names in the league, and replaces the lists only
 * if the whole text is sound; output looks the uids up again as it writes. Each test starts from a
 * small league of its own, fills the lists by a load or by hand, and compares the result with text
 * written out in full. A uid that is no longer known costs an entry or a field, while a malformed
 * cell costs the whole load.
 */
#include "season/OffseasonManager.h"

#include "core/FileManager.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using Offseason = OffseasonManager;

// A league of three teams, four players and two coaches with fixed uids, so that file
// lines can be written out by hand.
class OffseasonFile : public testing::Test {
protected:
    // The uids are set by hand before each object is handed over, and the tests depend on them
    // staying as they are. They hold no comma, dot, bar or underscore, since those separate the
    // parts of a line.
    OffseasonFile()
    {
        for (const char* uid : {"TEAMAA", "TEAMBB", "TEAMCC"}) {
            auto team = std::make_unique<Team>();
            team->uid = uid;
            // Drops the first four letters, so TEAMAA becomes AA and each team gets an
            // abbreviation of its own.
            team->abbreviation = std::string(uid).substr(4);
            // The ASSERT macros return from the function on failure, which a constructor does not
            // allow, so the checks here are EXPECT ones and the setup carries on after a failure.
            EXPECT_TRUE(gm.teamManager->addTeam(std::move(team)));
        }
        for (const char* uid : {"PLAYR1", "PLAYR2", "PLAYR3", "PLAYR4"}) {
            auto player = std::make_unique<Player>();
            player->uid = uid;
            EXPECT_TRUE(gm.playerManager->addPlayer(std::move(player), true));
        }
        for (const char* uid : {"COACH1", "COACH2"}) {
            auto coach = std::make_unique<Coach>();
            coach->uid = uid;
            EXPECT_NE(gm.coachManager->addCoach(std::move(coach), false), nullptr);
        }
    }

    // Eight lines of the file, from its text.
    static std::vector<std::string> linesOf(const std::string& text) { return FileManager::readLines(text); }

    // Members are initialised in the order they are declared. The game has to come first, because
    // gm refers into it and offseason refers into gm.
    test::TestGame game;
    GameManager& gm = game.gm();
    Offseason& offseason = *gm.offseasonManager;
};

// Every list filled: graduates, draftees, transfers both ways, two progression records of
// seventeen entries, the user's extension and a vacancy, a retirement (no new team), a
// firing and a move.
const std::string kFullFile =
    "GRAD,PLAYR1,PLAYR2\n"
    "DRAFT,PLAYR3\n"
    "TR_OUT,PLAYR4,PLAYR3\n"
    "NR,PLAYR3\n"
    "TR_IN,PLAYR4.TEAMAA.TEAMBB\n"
    "PR,PLAYR1.0_1|1_0|2_2|3_0|4_1|5_0|6_0|7_3|8_0|9_0|10_0|11_1|12_0|13_0|14_0|15_0|16_2,"
    "PLAYR2.0_0|1_0|2_-1|3_0|4_0|5_0|6_0|7_0|8_0|9_0|10_0|11_0|12_0|13_0|14_0|15_0|16_-2\n"
    "JO,TEAMAA.5,TEAMCC.3\n"
    "CC,COACH1.0.TEAMBB..0,COACH2.2.TEAMCC.TEAMBB.1\n";

// The order here is the order of the lines in the file. Tests that replace a single line do so by
// its index, such as 5 for PR.
const std::vector<std::string> kEmptyFile = {"GRAD", "DRAFT", "TR_OUT", "NR", "TR_IN", "PR", "JO", "CC"};

// Loading replaces the lists and does not add to them, so a graduate set by hand is gone after an
// empty file. The fired flag has no place in the eight lines, and a successful load sets it to
// false.
TEST_F(OffseasonFile, EmptyListsWriteTheEightTagsAlone)
{
    EXPECT_EQ(offseason.output(), kEmptyFile);
    EXPECT_EQ(FileManager::joinLines(offseason.output()), "GRAD\nDRAFT\nTR_OUT\nNR\nTR_IN\nPR\nJO\nCC\n");

    offseason.graduatingPlayers = {"PLAYR1"};
    offseason.fired = true;
    ASSERT_TRUE(offseason.loadOffseason(kEmptyFile));
    EXPECT_TRUE(offseason.graduatingPlayers.empty());
    EXPECT_FALSE(offseason.fired);
    EXPECT_EQ(offseason.output(), kEmptyFile);
}

// Commas separate entries and dots separate the fields of one entry. Within a progression, bars
// separate the pairs and an underscore splits category from change, so 2_-1 is category 2 with a
// change of -1. Comparing the joined text also fixes the order of entries and the final newline.
TEST_F(OffseasonFile, FullFileRoundTripsByteForByte)
{
    ASSERT_TRUE(offseason.loadOffseason(linesOf(kFullFile)));
    EXPECT_EQ(FileManager::joinLines(offseason.output()), kFullFile);

    // And what was read is what the lines say.
    EXPECT_EQ(offseason.graduatingPlayers, (std::vector<std::string>{"PLAYR1", "PLAYR2"}));
    EXPECT_EQ(offseason.draftPlayers, (std::vector<std::string>{"PLAYR3"}));
    EXPECT_EQ(offseason.transferingOutPlayers, (std::vector<std::string>{"PLAYR4", "PLAYR3"}));
    EXPECT_EQ(offseason.notComingBack, (std::vector<std::string>{"PLAYR3"}));
    ASSERT_EQ(offseason.transferingInPlayers.size(), 1u);
    EXPECT_EQ(offseason.transferingInPlayers[0].player, "PLAYR4");
    EXPECT_EQ(offseason.transferingInPlayers[0].oldTeamID, "TEAMAA");
    EXPECT_EQ(offseason.transferingInPlayers[0].newTeamID, "TEAMBB");

    ASSERT_EQ(offseason.playerProgressions.size(), 2u);
    const Offseason::Progression& second = offseason.playerProgressions[1];
    ASSERT_EQ(second.stats.size(), 17u);
    // The entries keep the order they have in the file, so here the index and the category agree
    // from 0 to 16.
    for (int category = 0; category < 17; ++category) {
        EXPECT_EQ(second.stats[static_cast<std::size_t>(category)].category, category);
    }
    EXPECT_EQ(second.stats[2].change, -1);
    EXPECT_EQ(second.stats[16].change, -2);

    ASSERT_EQ(offseason.jobOffers.size(), 2u);
    EXPECT_EQ(offseason.jobOffers[0].team, "TEAMAA");
    EXPECT_EQ(offseason.jobOffers[0].length, 5);

    ASSERT_EQ(offseason.coachChanges.size(), 2u);
    const Offseason::CoachChange& retirement = offseason.coachChanges[0];
    EXPECT_EQ(retirement.type, Offseason::CoachChange::Retired);
    EXPECT_EQ(retirement.oldTeam, "TEAMBB");
    // The field is still written, as two dots in a row in COACH1.0.TEAMBB..0. Leaving it out would
    // shift the done field into its place.
    EXPECT_EQ(retirement.newTeam, ""); // a retired coach has no new team
    EXPECT_EQ(retirement.done, 0);
    EXPECT_EQ(offseason.coachChanges[1].newTeam, "TEAMBB");
    EXPECT_EQ(offseason.coachChanges[1].done, 1);
}

TEST_F(OffseasonFile, SavedThroughTheFileManagerReadsBackTheSame)
{
    ASSERT_TRUE(offseason.loadOffseason(linesOf(kFullFile)));
    // The directory is made before the file that goes into it.
    ASSERT_TRUE(gm.fileManager->createDirectory("SAVE_Dynasty"));
    ASSERT_TRUE(gm.fileManager->saveFile("SAVE_Dynasty/offseason.kvr", offseason.output()));

    // Emptied first, so that the comparison below cannot succeed on lists still held in memory
    // from the first load.
    offseason.clear();
    ASSERT_TRUE(offseason.loadOffseason(gm.fileManager->loadFile("SAVE_Dynasty/offseason.kvr")));
    EXPECT_EQ(FileManager::joinLines(offseason.output()), kFullFile);
}

// The position of a line decides which list it fills, so X,PLAYR1 on the first line is a graduate.
// Writing puts the proper tag back. The ninth line looks like a valid one and still adds nobody.
TEST_F(OffseasonFile, TagsAreNotCheckedAndLinesAfterTheEighthIgnored)
{
    std::vector<std::string> lines = {"X,PLAYR1", "X", "X", "X", "X", "X", "X", "X", "GRAD,PLAYR2"};
    ASSERT_TRUE(offseason.loadOffseason(lines));
    EXPECT_EQ(offseason.graduatingPlayers, (std::vector<std::string>{"PLAYR1"}));
    EXPECT_EQ(offseason.output()[0], "GRAD,PLAYR1");
}

// Someone deleted after the lists were made is left out of the file, and a file naming
// someone who is not in the league loads without him.
TEST_F(OffseasonFile, EntriesNamingWhoIsGoneAreDroppedOnWrite)
{
    // The load comes first, while everyone named still exists. The removals that follow are then
    // noticed by output, and not by the load.
    ASSERT_TRUE(offseason.loadOffseason(linesOf(kFullFile)));
    gm.playerManager->removePlayer(*gm.playerManager->getPlayer("PLAYR3"));
    gm.playerManager->removePlayer(*gm.playerManager->getPlayer("PLAYR1"));
    gm.teamManager->allTeams.erase("TEAMAA");
    gm.coachManager->deleteCoach(gm.coachManager->getCoach("COACH1"));
    gm.teamManager->allTeams.erase("TEAMCC");

    // What an entry loses depends on what is gone. A missing player, a missing coach or either
    // team of a transfer removes the entry, but a coaching change only has its team field emptied.
    // Both job offers go, as TEAMAA and TEAMCC have been erased.
    const std::vector<std::string> expected = {
        "GRAD,PLAYR2",
        "DRAFT",
        "TR_OUT,PLAYR4",
        "NR",
        "TR_IN", // its old team is gone
        "PR,PLAYR2.0_0|1_0|2_-1|3_0|4_0|5_0|6_0|7_0|8_0|9_0|10_0|11_0|12_0|13_0|14_0|15_0|16_-2",
        "JO",
        "CC,COACH2.2..TEAMBB.1", // the team he left is gone: an empty field
    };
    EXPECT_EQ(offseason.output(), expected);
}

TEST_F(OffseasonFile, EntriesNamingWhoIsGoneAreDroppedOnRead)
{
    // The transfer line fails in three ways in turn, by its player, its old team and its new team,
    // before one entry that is kept. An empty cell, as in TR_OUT, names nobody and is dropped
    // without failing the load. PLAYR1.0_2 shows that a progression may hold fewer than seventeen
    // pairs.
    const std::vector<std::string> lines = {
        "GRAD,GONE01,PLAYR1",
        "DRAFT,GONE01",
        "TR_OUT,,PLAYR2",
        "NR,GONE01",
        "TR_IN,GONE01.TEAMAA.TEAMBB,PLAYR1.GONE02.TEAMBB,PLAYR2.TEAMAA.GONE02,PLAYR3.TEAMAA.TEAMBB",
        "PR,GONE01.0_1|16_1,PLAYR1.0_2",
        "JO,GONE02.3,TEAMCC.3",
        "CC,GONE03.1.TEAMAA..0,COACH1.1.GONE02..0,COACH2.3..GONE02.1",
    };
    ASSERT_TRUE(offseason.loadOffseason(lines));
    EXPECT_EQ(offseason.graduatingPlayers, (std::vector<std::string>{"PLAYR1"}));
    EXPECT_TRUE(offseason.draftPlayers.empty());
    EXPECT_EQ(offseason.transferingOutPlayers, (std::vector<std::string>{"PLAYR2"}));
    EXPECT_TRUE(offseason.notComingBack.empty());
    ASSERT_EQ(offseason.transferingInPlayers.size(), 1u); // a transfer needs both teams
    EXPECT_EQ(offseason.transferingInPlayers[0].player, "PLAYR3");
    ASSERT_EQ(offseason.playerProgressions.size(), 1u);
    EXPECT_EQ(offseason.playerProgressions[0].player, "PLAYR1");
    ASSERT_EQ(offseason.jobOffers.size(), 1u);
    EXPECT_EQ(offseason.jobOffers[0].team, "TEAMCC");
    // A coaching change keeps its coach; a team that is gone is left unset.
    ASSERT_EQ(offseason.coachChanges.size(), 2u);
    EXPECT_EQ(offseason.coachChanges[0].coach, "COACH1");
    EXPECT_EQ(offseason.coachChanges[0].oldTeam, "");
    EXPECT_EQ(offseason.coachChanges[1].newTeam, "");
}

// The number of lines is checked before anything is replaced, so both the lists and the fired flag
// come through. The flag is the telling part, because a load that succeeds would have cleared it.
TEST_F(OffseasonFile, SevenLinesFailAndChangeNothing)
{
    ASSERT_TRUE(offseason.loadOffseason(linesOf(kFullFile)));
    offseason.fired = true;
    std::vector<std::string> seven = linesOf(kFullFile);
    seven.pop_back();

    EXPECT_FALSE(offseason.loadOffseason(seven));
    EXPECT_FALSE(offseason.loadOffseason({}));
    EXPECT_TRUE(offseason.fired);
    EXPECT_EQ(FileManager::joinLines(offseason.output()), kFullFile);
}

// One bad cell fails the whole file, and the lists read before it are not kept either.
TEST_F(OffseasonFile, ShortOrBadCellFailsTheLoad)
{
    struct Case {
        const char* what;
        int line; // 0-based index of the line replaced
        const char* text;
    };
    // Numbers must fill their whole field, so 2x fails, and an offer lasts at least one season. A
    // missing field and an empty one are different things: TEAMBB. ends after four fields, while
    // TEAMBB.. has a fifth that is empty and so is neither 0 nor 1. The last row shows that the
    // cells are checked even when the coach is unknown and the entry would be dropped anyway.
    const Case cases[] = {
        {"transfer without the new team", 4, "TR_IN,PLAYR4.TEAMAA"},
        {"transfer of a player alone", 4, "TR_IN,PLAYR4"},
        {"progression without its stats field", 5, "PR,PLAYR1"},
        {"progression pair without its change", 5, "PR,PLAYR1.0_1|1"},
        {"progression change not a number", 5, "PR,PLAYR1.0_x"},
        {"progression category not a number", 5, "PR,PLAYR1._1"},
        {"progression category beyond the overall", 5, "PR,PLAYR1.17_1"},
        {"progression category below the potential", 5, "PR,PLAYR1.-2_1"},
        {"offer without its length", 6, "JO,TEAMAA"},
        {"offer length not a number", 6, "JO,TEAMAA.three"},
        {"offer length with junk after it", 6, "JO,TEAMAA.2x"},
        {"offer of no seasons", 6, "JO,TEAMAA.0"},
        {"change without its done field", 7, "CC,COACH1.0.TEAMBB."},
        {"change of the coach alone", 7, "CC,COACH1"},
        {"change type not a number", 7, "CC,COACH1.x.TEAMBB..0"},
        {"change type beyond the last kind", 7, "CC,COACH1.5.TEAMBB..0"},
        {"change type negative", 7, "CC,COACH1.-1.TEAMBB..0"},
        {"done neither 0 nor 1", 7, "CC,COACH1.0.TEAMBB..2"},
        {"done field empty", 7, "CC,COACH1.0.TEAMBB.."},
        {"bad cell of a coach who is gone", 7, "CC,GONE01.x...0"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        offseason.clear();
        // PLAYR2 is not the player on the NR line of the file, which is PLAYR3. Had the load kept
        // that line before reaching the bad one, the comparison below would show it.
        offseason.notComingBack = {"PLAYR2"};
        offseason.fired = true;
        std::vector<std::string> lines = linesOf(kFullFile);
        lines[static_cast<std::size_t>(bad.line)] = bad.text;

        EXPECT_FALSE(offseason.loadOffseason(lines));
        EXPECT_EQ(offseason.notComingBack, (std::vector<std::string>{"PLAYR2"}));
        // The GRAD line comes before each of the replaced lines and is itself sound, so an empty
        // list here means that nothing is kept until all the lines have been read.
        EXPECT_TRUE(offseason.graduatingPlayers.empty());
        EXPECT_TRUE(offseason.fired);
    }
}

// The dot after the uid makes the difference. PLAYR1. has a stats field that happens to be empty
// and loads, whereas PLAYR1 alone lacks the field and fails. Output writes the dot back, so the
// record can be read again.
TEST_F(OffseasonFile, ProgressionWithoutStatsReadsAsAnEmptyRecord)
{
    std::vector<std::string> lines = kEmptyFile;
    lines[5] = "PR,PLAYR1.";
    ASSERT_TRUE(offseason.loadOffseason(lines));
    ASSERT_EQ(offseason.playerProgressions.size(), 1u);
    EXPECT_TRUE(offseason.playerProgressions[0].stats.empty());
    EXPECT_EQ(offseason.output()[5], "PR,PLAYR1.");
}

TEST_F(OffseasonFile, ClearEmptiesEveryListAndTheFiredFlag)
{
    ASSERT_TRUE(offseason.loadOffseason(linesOf(kFullFile)));
    // Set after the load, because the load itself would have turned the flag off and left clear
    // with nothing to do.
    offseason.fired = true;
    offseason.clear();
    EXPECT_FALSE(offseason.fired);
    EXPECT_EQ(offseason.output(), kEmptyFile);
}

} // namespace
} // namespace gd
