// The default league as start-up builds it from the shipped data, and the check of that
// data that names every problem.

#include "core/DefaultManager.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "season/AssetCheck.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gd {
namespace {

namespace fs = std::filesystem;

TEST(DefaultLeague, StartUpBuildsASoundLeagueOfFullRosters)
{
    HeadlessGame game;
    // A failed ASSERT returns from the test at once, so the code below never works on managers of
    // a game that did not start.
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.loadDefaultLeague());
    GameManager& gm = game.gm();
    // Comparing with an empty list, not just testing for empty, makes a failure print each problem
    // found.
    EXPECT_EQ(checkLeague(gm), std::vector<std::string>{});
    // The exact counts below are derived from this number, so adding a team to the data does not
    // break them as long as it brings one coach and 60 players.
    const std::size_t teams = gm.teamManager->allTeams.size();
    EXPECT_GE(gm.teamManager->getNonFCS().size(), 120u);
    EXPECT_EQ(gm.coachManager->coaches.size(), teams);
    EXPECT_EQ(gm.playerManager->allPlayers.size(), 60 * teams);
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        // The total above could hide uneven rosters, such as 59 on one team and 61 on another, so
        // each roster is counted too.
        EXPECT_EQ(team->roster.size(), 60u) << team->abbreviation;
        EXPECT_FALSE(team->depthChart.at("QB").empty()) << team->abbreviation << " has no quarterback chart";
        EXPECT_GT(team->nationalRank, 0) << team->abbreviation;
    }
    // The byte copies are only there while the defaults load.
    EXPECT_FALSE(gm.defaultManager->defaultTeamsB.has_value());
}

TEST(DefaultLeague, TheShippedDataPassesItsCheck)
{
    HeadlessGame game;
    ASSERT_TRUE(game.ready());
    // Only the defaults are initialized here; the check runs on them without a league being
    // loaded.
    game.gm().defaultManager->initializeDefaults();
    EXPECT_EQ(checkAssets(game.gm()), std::vector<std::string>{});
}

// A copy of the shipped assets in the test's data directory, to break on purpose.
fs::path copyOfTheAssets()
{
    const fs::path copy = pf::dataDirectory() / "assets";
    // No overwrite option is given, so a second call in the same data directory throws at the
    // first file that already exists.
    fs::copy(pf::Assets::defaultDirectory(), copy, fs::copy_options::recursive);
    return copy;
}

// Drops the conference line of `abbreviation` from the copy; returns whether it was there.
bool dropConference(const fs::path& assets, const std::string& abbreviation)
{
    const fs::path file = assets / "data" / "conferences.txt";
    std::ifstream in(file);
    std::stringstream kept;
    std::string line;
    bool dropped = false;
    while (std::getline(in, line)) {
        // The commas on both sides make this match a whole field: HBL is not found inside a longer
        // word, nor as the first or last field of a line. A match also means the line is not
        // empty, so reading line[0] after it is valid.
        if (line.find("," + abbreviation + ",") != std::string::npos && line[0] != '#') {
            dropped = true;
            continue;
        }
        kept << line << '\n';
    }
    in.close();
    // The file is truncated here, which is why all kept lines were gathered first. The temporary
    // stream flushes and closes at the end of this statement, before a game reads the copy.
    std::ofstream(file) << kept.str();
    return dropped;
}

TEST(DefaultLeague, ACheckOfDataWithoutATeamsConferenceNamesTheTeam)
{
    const fs::path assets = copyOfTheAssets();
    // If the shipped data ever loses this conference, the test stops here instead of failing later
    // for an unclear reason.
    ASSERT_TRUE(dropConference(assets, "HBL"));
    HeadlessGame game{pf::Assets(assets)};
    ASSERT_TRUE(game.ready());
    game.gm().defaultManager->initializeDefaults();
    const std::vector<std::string> problems = checkAssets(game.gm());
    // Must be an ASSERT, because front() in the last line is undefined on an empty list.
    ASSERT_FALSE(problems.empty());
    bool named = false;
    // Both phrases must stand in the same problem; the line number between them is left open.
    for (const std::string& p : problems)
        named = named || (p.find("teams.txt line") != std::string::npos &&
                          p.find("names an unknown conference HBL") != std::string::npos);
    EXPECT_TRUE(named) << problems.front();
}

// Drops the node `name` with its subtree from a layout of the copy.
void dropNode(const fs::path& layout, const std::string& name)
{
    std::ifstream in(layout);
    std::stringstream kept;
    std::string line;
    std::size_t dropped = std::string::npos; // the indent of the dropped node while in it
    while (std::getline(in, line)) {
        const std::size_t indent = line.find_first_not_of(' ');
        // With the node at indent 2, lines at indent 4 are skipped and the next line at indent 2
        // is tested afresh. A blank line has no indent, so it ends the skipping and is kept.
        if (dropped != std::string::npos && indent != std::string::npos && indent > dropped)
            continue;
        // The rest of the line must equal the name exactly, so trailing text prevents a match.
        // Position 0 stands in for a blank line, as compare throws when the start lies past the
        // end.
        dropped = line.compare(indent == std::string::npos ? 0 : indent, std::string::npos, name) == 0
                      ? indent
                      : std::string::npos;
        if (dropped == std::string::npos)
            kept << line << '\n';
    }
    in.close();
    std::ofstream(layout) << kept.str();
}

TEST(DefaultLeague, TheCheckNamesAFacePartOrABadgeWithoutArt)
{
    const fs::path assets = copyOfTheAssets();
    dropNode(assets / "layouts" / "PortraitArt.layout", "afro");
    dropNode(assets / "layouts" / "StateThumbnails.layout", "OH");
    pf::LogCapture quiet;
    HeadlessGame game{pf::Assets(assets)};
    ASSERT_TRUE(game.ready());
    game.gm().defaultManager->initializeDefaults();
    const std::vector<std::string> problems = checkAssets(game.gm());
    auto named = [&](const std::string& part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    // Both breaks are looked for in one result, so the check has to carry on after the first
    // problem it meets.
    EXPECT_TRUE(named("portrait art: Hairs: no shape \"afro\" in PortraitArt.layout"));
    EXPECT_TRUE(named("state badges: no \"Image\" badge for OH"));
}

TEST(DefaultLeague, AFailingStepStopsTheLoadAndIsNamed)
{
    const fs::path assets = copyOfTheAssets();
    ASSERT_TRUE(dropConference(assets, "HBL"));
    HeadlessGame game{pf::Assets(assets)};
    ASSERT_TRUE(game.ready());
    // The capture has to exist before the load, whose messages are tested below.
    pf::LogCapture log;
    EXPECT_FALSE(game.loadDefaultLeague());
    // The failure is logged twice: once naming the step that failed, once for the start-up as a
    // whole.
    EXPECT_TRUE(log.contains("Default league: loading the teams failed"));
    EXPECT_TRUE(log.contains("Start-up: the default league did not load"));
}

} // namespace
} // namespace gd
