// Saving, loading, listing and deleting dynasties of the default league, the game-info
// file, and the round trip that checks a save reads back into the same bytes.

#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SaveFolder.h"
#include "core/SaveManager.h"
#include "core/SettingsManager.h"
#include "core/TimeManager.h"
#include "league/Avatar.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "season/HeadlessGame.h"
#include "season/NewDynasty.h"
#include "season/SaveFiles.h"
#include "season/SaveRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A new dynasty of the default league: a new coach at the first league team, season 2019
// started at week 0, saved as "Crimson Tide" once the test saves.
class SaveTest : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may use the coach,
    // the team and the managers without checking the setup again. The order matters: the dynasty
    // is created from the league loaded one line earlier.
    void SetUp() override
    {
        ASSERT_TRUE(game.ready());
        ASSERT_TRUE(game.loadDefaultLeague());
        ASSERT_TRUE(createDefaultDynasty(gm(), "Crimson Tide"));
    }

    GameManager& gm() { return game.gm(); }
    // Fetches the object anew at each call. Tests that keep a Coach or Team reference from it must
    // drop that reference once a load runs, because a load clears the league first.
    GameInfo& info() { return *gm().gameInfo; }
    // An unchecked downcast: it holds only while the game installs a LeagueSaveManager as its save
    // manager. With another type behind the pointer, every call through it would be undefined
    // behaviour.
    LeagueSaveManager& saves() { return static_cast<LeagueSaveManager&>(*gm().saveManager); }
    const fs::path& data() { return gm().fileManager->dataPath(); }
    // Takes the name without the prefix but with the autosave suffix, so "Crimson Tide_AutoSave"
    // gives "SAVE_Crimson Tide_AutoSave" in the data directory.
    fs::path folder(const std::string& name) { return data() / ("SAVE_" + name); }

    // The save, autosave and load jobs as the screens run them.
    bool save() { return game.runJob([this] { return saves().saveFile(); }); }
    bool autoSave() { return game.runJob([this] { return saves().autoSave(); }); }
    // The name is captured by value, so the job does not depend on how long the caller's string
    // lives.
    bool load(const std::string& name) { return game.runJob([this, name] { return saves().loadSave(name); }); }

    // Every file of a folder with its bytes.
    std::map<std::string, std::string> bytesOf(const std::string& name)
    {
        // Directory iteration has no fixed order; the map sorts by file name, so two snapshots
        // compare equal exactly when the same files hold the same bytes. A folder that does not
        // exist makes the iterator throw, which fails the test.
        std::map<std::string, std::string> bytes;
        for (const auto& entry : fs::directory_iterator(folder(name))) {
            // Binary mode keeps line endings as they are on disk, which a byte comparison needs on
            // platforms that translate them in text mode.
            std::ifstream in(entry.path(), std::ios::binary);
            bytes[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return bytes;
    }

    // The file name carries its leading slash, as in saveFileNames: "Crimson Tide" and
    // "/stats.kvr" become "SAVE_Crimson Tide/stats.kvr", a path relative to the data directory.
    Lines linesOf(const std::string& name, const std::string& file)
    {
        return gm().fileManager->loadFile("SAVE_" + name + file);
    }

    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper: the
    // calling test is marked as failed but goes on running.
    void writeLines(const std::string& name, const std::string& file, const Lines& lines)
    {
        ASSERT_TRUE(gm().fileManager->saveFile("SAVE_" + name + file, lines));
    }

    // The entries of the data directory, sorted.
    std::vector<std::string> dataEntries()
    {
        // Takes files and folders alike, so a staging or backup folder left behind by a save shows
        // up when a test compares the whole list.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees another's league.
    // Several tests also count on the data directory holding no saves at the start.
    HeadlessGame game;
};

TEST_F(SaveTest, ASaveWritesTheTwelveFilesAndClearsTheUnsavedMark)
{
    // Sets the mark first, so that finding it cleared after the save proves something.
    info().updateTouched(true);
    ASSERT_TRUE(save());
    std::vector<std::string> expected;
    // Drops the leading slash, so "/stats.kvr" is compared as "stats.kvr", the form in which the
    // directory reports it.
    for (std::string_view file : LeagueSaveManager::saveFileNames)
        expected.emplace_back(file.substr(1));
    // saveFileNames has an order of its own, while the written names come out of a map in sorted
    // order; the two lists match only after this sort.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> written;
    for (const auto& [file, bytes] : bytesOf("Crimson Tide"))
        written.push_back(file);
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(info().touched);
    EXPECT_FALSE(saves().saving);
    // Nothing but the save folder is left in the data directory.
    EXPECT_EQ(dataEntries(), (std::vector<std::string>{"SAVE_Crimson Tide"}));
}

TEST_F(SaveTest, SavingTwiceUnderOneNameKeepsOneListEntry)
{
    // Reads the list while the disk holds no save, so the entry found after the first save was
    // added by the save itself and not by a scan.
    saves().getSaves();
    EXPECT_TRUE(saves().saves.empty());
    {
        // The fixed time ends with this block, before the second one starts, so that each save
        // gets its own timestamp.
        const TimeManager::FixedEpoch first(1567296000);
        ASSERT_TRUE(save());
    }
    ASSERT_EQ(saves().saves.size(), 1u);
    // One day later: 1567296000 + 86400 = 1567382400. The different time tells an updated entry
    // from one merely left in place.
    const TimeManager::FixedEpoch second(1567382400);
    ASSERT_TRUE(save());
    ASSERT_EQ(saves().saves.size(), 1u);
    const Save& entry = saves().saves.front();
    EXPECT_EQ(entry.saveName, "Crimson Tide");
    EXPECT_FALSE(entry.autoSave);
    EXPECT_EQ(entry.timestamp, 1567382400);
    // Up to here the entry is the one the save kept in memory. The rescan reads it from disk, and
    // both must show the later time.
    saves().getSaves();
    ASSERT_EQ(saves().saves.size(), 1u);
    EXPECT_EQ(saves().saves.front().timestamp, 1567382400);
}

TEST_F(SaveTest, AnAutosaveListsTwoEntriesOneFlaggedNewestFirst)
{
    {
        const TimeManager::FixedEpoch monday(1567382400);
        ASSERT_TRUE(save());
    }
    {
        // Five days after the first save, 432000 seconds, so the order by time is unambiguous and
        // the autosave has to come first.
        const TimeManager::FixedEpoch saturday(1567814400);
        ASSERT_TRUE(autoSave());
    }
    EXPECT_TRUE(fs::is_directory(folder("Crimson Tide_AutoSave")));
    // The dynasty keeps its own name.
    EXPECT_EQ(info().saveName, "Crimson Tide");

    // The list as the save left it: one entry per folder, the autosave's still flagged.
    ASSERT_EQ(saves().saves.size(), 2u);
    EXPECT_EQ(std::count_if(saves().saves.begin(), saves().saves.end(), [](const Save& s) { return s.autoSave; }), 1);

    // Now the list is rebuilt from the folders. Both headers carry the same save name, so the flag
    // and folderName() are what tell the two entries apart.
    saves().getSaves();
    ASSERT_EQ(saves().saves.size(), 2u);
    const Save& newest = saves().saves[0];
    const Save& older = saves().saves[1];
    EXPECT_TRUE(newest.autoSave);
    EXPECT_EQ(newest.saveName, "Crimson Tide");
    EXPECT_EQ(newest.timestamp, 1567814400);
    EXPECT_EQ(newest.folderName(), "Crimson Tide_AutoSave");
    EXPECT_FALSE(older.autoSave);
    EXPECT_EQ(older.saveName, "Crimson Tide");
    EXPECT_EQ(older.folderName(), "Crimson Tide");
}

TEST_F(SaveTest, TheSummaryShowsTheUsersCoachAndTeam)
{
    // The coach and the team are read from the live game, so the summary is checked against the
    // league itself and not against copied text.
    Coach& coach = *info().coach();
    Team& team = *info().team();
    // A new dynasty's header has the record 0 and 0. Two different values other than zero show
    // that the record is really read and that wins and losses are not swapped.
    coach.careerRecord.wins = 31;
    coach.careerRecord.losses = 9;
    // After 2038 the timestamp still fits: it is read in 64 bits.
    const TimeManager::FixedEpoch farAhead(4102444800);
    // 4102444800 is larger than 2147483647, the highest value of a signed 32-bit integer, so a
    // narrower read on the way would change it.
    ASSERT_TRUE(save());
    const std::optional<Save> summary = saves().getInfo("Crimson Tide");
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->saveName, "Crimson Tide");
    EXPECT_EQ(summary->timestamp, 4102444800);
    EXPECT_EQ(summary->version, gm().version);
    EXPECT_EQ(summary->firstName, coach.firstName);
    EXPECT_EQ(summary->lastName, coach.lastName);
    EXPECT_EQ(summary->teamName, team.getFullName());
    EXPECT_EQ(summary->primaryColor, team.primaryColor);
    EXPECT_EQ(summary->secondaryColor, team.secondaryColor);
    EXPECT_EQ(summary->record.wins, 31);
    EXPECT_EQ(summary->record.losses, 9);
    // Must be fatal: the next line dereferences the pointer.
    ASSERT_NE(summary->avatar, nullptr);
    EXPECT_EQ(summary->avatar->output(), coach.avatar.output());
    EXPECT_EQ(summary->coachID, coach.uid);
    EXPECT_EQ(summary->season, 2019);
    EXPECT_EQ(summary->week, 0);
    EXPECT_FALSE(summary->autoSave);
    EXPECT_NE(summary->saveSize.find(" MB"), std::string::npos) << summary->saveSize;
    EXPECT_FALSE(saves().getInfo("Nobody's Dynasty").has_value());
}

TEST_F(SaveTest, AnAutosaveWhoseMainFolderIsGoneSkipsTheMainEntry)
{
    // The main save is written and then deleted through the manager, so neither its folder nor its
    // list entry exists when the autosave runs.
    ASSERT_TRUE(save());
    saves().getSaves();
    ASSERT_TRUE(saves().deleteSave("Crimson Tide"));
    info().updateTouched(true);
    // Starts capturing only now, so the message looked for below comes from the autosave and not
    // from the earlier save or delete.
    pf::LogCapture log;
    ASSERT_TRUE(autoSave());
    // An autosave clears the unsaved mark too, even with no main save left on disk.
    EXPECT_FALSE(info().touched);
    ASSERT_EQ(saves().saves.size(), 1u);
    EXPECT_TRUE(saves().saves.front().autoSave);
    EXPECT_TRUE(log.contains("list entry stays as it was"));
}

TEST_F(SaveTest, DeletingAnAutosaveRemovesOnlyThatFolderAndEntry)
{
    ASSERT_TRUE(save());
    ASSERT_TRUE(autoSave());
    saves().getSaves();
    ASSERT_EQ(saves().saves.size(), 2u);

    // deleteSave takes the folder name with its suffix. Both entries have the save name "Crimson
    // Tide", so matching on that name alone would not tell which one to remove.
    EXPECT_TRUE(saves().deleteSave("Crimson Tide_AutoSave"));
    EXPECT_FALSE(fs::exists(folder("Crimson Tide_AutoSave")));
    EXPECT_TRUE(fs::is_directory(folder("Crimson Tide")));
    ASSERT_EQ(saves().saves.size(), 1u);
    EXPECT_FALSE(saves().saves.front().autoSave);

    // A folder already gone: false, the list untouched.
    EXPECT_FALSE(saves().deleteSave("Crimson Tide_AutoSave"));
    EXPECT_EQ(saves().saves.size(), 1u);
    EXPECT_TRUE(saves().deleteSave("Crimson Tide"));
    EXPECT_TRUE(saves().saves.empty());
}

TEST_F(SaveTest, OnlyTheSuffixMarksAnAutosaveWhenDeleting)
{
    // The dynasty's own name contains "_AutoSave" in the middle. Its main folder ends in " Era"
    // and so must count as an ordinary save.
    info().setSaveName("Tide_AutoSave Era");
    ASSERT_TRUE(save());
    ASSERT_TRUE(autoSave());
    saves().getSaves();
    ASSERT_EQ(saves().saves.size(), 2u);
    // The text occurs twice in this folder name and only the last one is the suffix. Cutting at
    // the first would leave "Tide" and miss the entry.
    EXPECT_TRUE(saves().deleteSave("Tide_AutoSave Era_AutoSave"));
    ASSERT_EQ(saves().saves.size(), 1u);
    EXPECT_EQ(saves().saves.front().saveName, "Tide_AutoSave Era");
    EXPECT_FALSE(saves().saves.front().autoSave);
}

TEST_F(SaveTest, TheListSkipsFoldersWhoseHeaderDoesNotRead)
{
    ASSERT_TRUE(save());
    const Lines header = linesOf("Crimson Tide", "/gameInfo.kvr");
    // Guards the ranges below: begin() + 4 and begin() + 5 are valid only if the header has at
    // least that many lines.
    ASSERT_EQ(header.size(), 7u);
    // Four lines only.
    fs::create_directory(folder("Short"));
    writeLines("Short", "/gameInfo.kvr", Lines(header.begin(), header.begin() + 4));
    // Five lines are enough for the list.
    fs::create_directory(folder("Five Lines"));
    writeLines("Five Lines", "/gameInfo.kvr", Lines(header.begin(), header.begin() + 5));
    // A face that does not load.
    Lines badFace = header;
    // The face is the last field of the header and separates its parts with dots, so the last
    // comma marks where it starts. Everything before it stays valid, which leaves the face as the
    // sole reason for the refusal.
    badFace[1] = badFace[1].substr(0, badFace[1].rfind(',')) + ",[1.2.3]";
    fs::create_directory(folder("Bad Face"));
    writeLines("Bad Face", "/gameInfo.kvr", badFace);
    // A face with a skin type the portrait art does not have.
    Lines unknownSkin = header;
    // This face has ten parts, unlike the three of the one above, so it has the shape of a real
    // one and has to be refused for its value, 99, instead of its form.
    unknownSkin[1] = unknownSkin[1].substr(0, unknownSkin[1].rfind(',')) + ",[99.0.0.0.0.0.0.1.0.-1]";
    fs::create_directory(folder("Unknown Skin"));
    writeLines("Unknown Skin", "/gameInfo.kvr", unknownSkin);
    // No game-info file at all, and the folders a save in progress uses.
    fs::create_directory(folder("Empty"));
    fs::create_directories(data() / SaveFolderWriter::stagingFolder("Crimson Tide"));
    // The backup folder gets a complete and readable save, so only its name can keep it off the
    // list.
    fs::copy(folder("Crimson Tide"), data() / SaveFolderWriter::backupFolder("Crimson Tide"));

    saves().getSaves();
    std::vector<std::string> listed;
    for (const Save& save : saves().saves)
        listed.push_back(save.folderName());
    // The entries are compared as a set of names; their order in the list is not what this test is
    // about.
    std::sort(listed.begin(), listed.end());
    // "Five Lines" carries the save name of the header it was copied from.
    EXPECT_EQ(listed, (std::vector<std::string>{"Crimson Tide", "Crimson Tide"}));
    EXPECT_FALSE(saves().getInfo("Short").has_value());
    EXPECT_TRUE(saves().getInfo("Five Lines").has_value());
    EXPECT_FALSE(saves().getInfo("Bad Face").has_value());
    EXPECT_FALSE(saves().getInfo("Unknown Skin").has_value());
    // A header whose face does not load cannot be loaded either: the load reads it first.
    EXPECT_TRUE(gm().gameInfo->loadInfo(badFace));
    EXPECT_FALSE(load("Bad Face"));
}

TEST_F(SaveTest, ASaveLoadsBackIntoTheSameDynasty)
{
    Team& team = *info().team();
    // The IDs are copied as strings because the load replaces the values they are compared with
    // afterwards.
    const std::string coachID = info().coachID;
    const std::string teamID = info().teamID;
    // Reverses the current order, so a chart rebuilt by default on load would differ from the
    // saved one, provided the team has more than one quarterback listed.
    const std::vector<std::string> qbChart = {team.depthChart.at("QB").rbegin(), team.depthChart.at("QB").rend()};
    team.depthChart.at("QB") = qbChart; // the user's own order survives the load
    // Autosave and the help screen are both moved away from what a new dynasty has, off and none,
    // so the load cannot pass by leaving defaults in place.
    gm().settingsManager->setAutosave(true);
    info().updateHelpScreen("Roster2");
    ASSERT_TRUE(save());
    const std::size_t teams = gm().teamManager->allTeams.size();
    const std::size_t players = gm().playerManager->allPlayers.size();
    const std::size_t games = gm().matchupManager->matchups.size();

    ASSERT_TRUE(load("Crimson Tide"));
    EXPECT_FALSE(saves().loading);
    // The status is not reset when a load succeeds: it keeps the text of the last step, here the
    // recruits.
    EXPECT_EQ(saves().status.get(), "Loading recruits...");
    EXPECT_EQ(info().saveName, "Crimson Tide");
    EXPECT_EQ(info().coachID, coachID);
    EXPECT_EQ(info().teamID, teamID);
    EXPECT_EQ(info().season, 2019);
    EXPECT_EQ(info().week, 0);
    EXPECT_FALSE(info().touched);
    EXPECT_TRUE(gm().settingsManager->autosave);
    EXPECT_TRUE(info().helpScreens.contains("Roster2"));
    EXPECT_EQ(gm().teamManager->allTeams.size(), teams);
    EXPECT_EQ(gm().playerManager->allPlayers.size(), players);
    EXPECT_EQ(gm().matchupManager->matchups.size(), games);
    // The team is looked up again because the reference taken at the top belonged to the league
    // that the load cleared.
    ASSERT_NE(info().team(), nullptr);
    EXPECT_EQ(info().team()->depthChart.at("QB"), qbChart);
    EXPECT_FALSE(gm().conferenceManager->conferences.empty());
}

TEST_F(SaveTest, ALoadMissingTheAwardsFileFailsBeforeAnythingIsParsed)
{
    ASSERT_TRUE(save());
    fs::remove(folder("Crimson Tide") / "awards.kvr");
    // Taken after the file is removed, so the later comparison shows that the failed load neither
    // restored nor changed anything in the damaged folder.
    const auto before = bytesOf("Crimson Tide");
    // Remembers the status's version counter and not its text. An equal counter after the load
    // shows that the missing file was noticed before the first step set a status.
    const std::uint64_t statusVersion = saves().status.version();

    EXPECT_FALSE(load("Crimson Tide"));
    EXPECT_EQ(saves().status.version(), statusVersion); // no step was announced
    EXPECT_FALSE(saves().loading);
    // The league was cleared first; the callers rebuild the default league.
    EXPECT_TRUE(gm().teamManager->allTeams.empty());
    EXPECT_TRUE(gm().playerManager->allPlayers.empty());
    EXPECT_EQ(bytesOf("Crimson Tide"), before);
}

TEST_F(SaveTest, APlayersFileWithABadLineFailsAtLoadingPlayers)
{
    ASSERT_TRUE(save());
    Lines players = linesOf("Crimson Tide", "/players.kvr");
    // Keeps the index 57 below within bounds.
    ASSERT_GT(players.size(), 100u);
    // Five comma-separated pieces that do not read as a player, placed among good lines: one bad
    // line must fail the whole file and not just be skipped.
    players[57] = "this,is,not,a,player";
    writeLines("Crimson Tide", "/players.kvr", players);
    const auto before = bytesOf("Crimson Tide");

    EXPECT_FALSE(load("Crimson Tide"));
    EXPECT_EQ(saves().status.get(), "Loading players...");
    EXPECT_FALSE(saves().loading);
    // A failed load only ever reads the folder.
    EXPECT_EQ(bytesOf("Crimson Tide"), before);
    // The save stays listed although it cannot be loaded, because the list depends on the
    // game-info header and not on the players file.
    saves().getSaves();
    EXPECT_EQ(saves().saves.size(), 1u);
}

TEST_F(SaveTest, ABowlsFileWithoutTheNationalChampionshipFailsAtLoadingBowls)
{
    ASSERT_TRUE(save());
    Lines bowls = linesOf("Crimson Tide", "/bowls.kvr");
    // The commas on both sides matter: a rank of 10 gives ",10,", which does not contain ",0,".
    const auto championship = std::find_if(bowls.begin(), bowls.end(), [](const std::string& line) {
        return line.find(",0,") != std::string::npos;
    });
    // Must be fatal: erasing end() is undefined behaviour.
    ASSERT_NE(championship, bowls.end());
    bowls.erase(championship);
    writeLines("Crimson Tide", "/bowls.kvr", bowls);

    pf::LogCapture log;
    EXPECT_FALSE(load("Crimson Tide"));
    EXPECT_EQ(saves().status.get(), "Loading bowls...");
    EXPECT_TRUE(log.contains("no bowl has the rank 0"));
}

TEST_F(SaveTest, ALoadNamingACoachOrTeamThatIsNotThereFails)
{
    ASSERT_TRUE(save());
    const Lines info = linesOf("Crimson Tide", "/gameInfo.kvr");

    // Line 2 names a coach no one has.
    Lines noCoach = info;
    // Keeps the three fields and a valid season and week, so the line still parses and the load
    // has to fail on looking up the coach.
    noCoach[2] = "ZZZZZZ,2019,0";
    writeLines("Crimson Tide", "/gameInfo.kvr", noCoach);
    EXPECT_FALSE(load("Crimson Tide"));
    EXPECT_EQ(saves().status.get(), "Loading general information...");

    // The coach is there, but between jobs: no team to resolve.
    writeLines("Crimson Tide", "/gameInfo.kvr", info);
    // The good file is put back and loaded in full first, because the failed load before it does
    // not leave a usable league for coach() to search.
    ASSERT_TRUE(load("Crimson Tide"));
    gm().gameInfo->coach()->setTeam("");
    // These are the lines that loaded a moment ago, so the only new reason to fail is the coach's
    // empty team. The same state makes updateInfo() fail as well.
    EXPECT_FALSE(gm().gameInfo->loadInfo(info));
    EXPECT_FALSE(gm().gameInfo->updateInfo());
}

TEST_F(SaveTest, ASaveWithoutTheUsersCoachOrTeamFailsAndKeepsThePreviousSave)
{
    ASSERT_TRUE(save());
    // The bytes of a good save are the reference for both failures below: a failed save must leave
    // the old folder exactly as it was.
    const auto before = bytesOf("Crimson Tide");
    info().updateTouched(true);

    info().coachID = "ZZZZZZ";
    EXPECT_FALSE(save());
    // The mark has to survive a failed save, or the user would be told that the changes are
    // stored.
    EXPECT_TRUE(info().touched);
    EXPECT_FALSE(saves().saving);
    EXPECT_EQ(bytesOf("Crimson Tide"), before);
    // No staging or backup folder may be left behind either.
    EXPECT_EQ(dataEntries(), (std::vector<std::string>{"SAVE_Crimson Tide"}));

    // A coach without a team.
    Coach* freeCoach = gm().coachManager->createCoach();
    ASSERT_NE(freeCoach, nullptr);
    // This ID does resolve to a coach, unlike the one above, so the save gets past the coach and
    // fails on the team.
    info().coachID = freeCoach->uid;
    EXPECT_FALSE(save());
    EXPECT_EQ(bytesOf("Crimson Tide"), before);
}

TEST_F(SaveTest, AHeaderTextWithACommaFailsTheSave)
{
    ASSERT_TRUE(save());
    const auto before = bytesOf("Crimson Tide");
    // The header is one line of comma-separated fields with no quoting. "Bo, Jr." would become two
    // fields and shift the last name, the team and everything after them by one, so the save is
    // refused instead.
    info().coach()->firstName = "Bo, Jr.";
    info().updateTouched(true);
    EXPECT_FALSE(save());
    EXPECT_TRUE(info().touched);
    EXPECT_EQ(bytesOf("Crimson Tide"), before);
}

TEST_F(SaveTest, ASaveFailingAtTheSeventhFileLeavesThePreviousSaveLoadable)
{
    ASSERT_TRUE(save());
    const auto before = bytesOf("Crimson Tide");

    // The saved game is in week 0. Moving to week 5 makes it visible at the end which of the two
    // states the folder holds.
    info().updateWeek(5);
    info().updateTouched(true);
    bool savingWhileWriting = false;
    // The hook is asked before a file counts as written, and returning true makes that write fail.
    // It also records the saving flag, which can be observed only while the job is running.
    saves().failWrite = [&](std::string_view file) {
        savingWhileWriting = saves().saving;
        return file == LeagueSaveManager::saveFileNames[6];
    };
    // Pins index 6 to a known file, so a reordering of saveFileNames is noticed here. Six files
    // precede it, which means the save fails when it is partly written.
    ASSERT_EQ(LeagueSaveManager::saveFileNames[6], "/stats.kvr");
    EXPECT_FALSE(save());
    // The hook refers to a local variable of this test, so it is removed as soon as the save is
    // over and cannot be called later.
    saves().failWrite = nullptr;

    EXPECT_TRUE(savingWhileWriting);
    EXPECT_FALSE(saves().saving);
    EXPECT_TRUE(info().touched); // the changes are still unsaved
    EXPECT_EQ(bytesOf("Crimson Tide"), before);
    EXPECT_EQ(dataEntries(), (std::vector<std::string>{"SAVE_Crimson Tide"}));
    // Equal bytes are not the whole promise: the old save must also load, and it brings back week
    // 0 in place of the unsaved week 5.
    ASSERT_TRUE(load("Crimson Tide"));
    EXPECT_EQ(info().week, 0);
}

TEST_F(SaveTest, AnInterruptedSaveIsSettledWhenTheGameStarts)
{
    ASSERT_TRUE(save());
    const auto saved = bytesOf("Crimson Tide");
    // Cut off between the renames: the old folder was moved aside and the new one is not in
    // place; a half-written staging folder of the autosave lies beside them.
    fs::rename(folder("Crimson Tide"), data() / SaveFolderWriter::backupFolder("Crimson Tide"));
    fs::create_directories(data() / SaveFolderWriter::stagingFolder("Crimson Tide_AutoSave"));
    // Gives the staging folder some content. Clearing it then takes a recursive removal, since a
    // plain one fails on a folder that is not empty.
    std::ofstream(data() / SaveFolderWriter::stagingFolder("Crimson Tide_AutoSave") / "teams.kvr") << "half";

    // The next start of the game settles both, and the save loads.
    std::unique_ptr<HeadlessGame> next = loadSaveInFreshGame(gm().world().assets(), "Crimson Tide");
    EXPECT_NE(next, nullptr);
    // The backup has its final name again and the staging folder is gone, so neither can be taken
    // for a save later.
    EXPECT_EQ(dataEntries(), (std::vector<std::string>{"SAVE_Crimson Tide"}));
    EXPECT_EQ(bytesOf("Crimson Tide"), saved);
}

TEST_F(SaveTest, NamesThatCannotBeStoredAreRefused)
{
    // Each name would break something if stored: a comma adds a header field, a line break splits
    // the header line, a slash leads to another folder, and the "_AutoSave" ending would look like
    // another dynasty's autosave.
    for (const std::string name : {"", "SAVE_Tide", "Tide_AutoSave", "Tide/Roll", "../Tide", "Tide, Roll", " Tide",
                                   "Tide\nRoll"}) {
        SCOPED_TRACE(name);
        // Assigns the field directly instead of calling setSaveName(), so it is the save job
        // itself that has to refuse the name.
        info().saveName = name;
        info().updateTouched(true);
        EXPECT_FALSE(save());
        EXPECT_TRUE(info().touched);
        // Checked after each name: a refused save must not leave even a staging folder behind.
        EXPECT_TRUE(dataEntries().empty());
    }
    // The autosave of a good name is fine; a bad name's autosave is not.
    info().saveName = "Tide";
    EXPECT_TRUE(autoSave());
    info().saveName = "Tide, Roll";
    EXPECT_FALSE(autoSave());
    // A folder is always named after the dynasty's own save name.
    info().saveName = "Tide";
    // "Elsewhere" would be a valid name by itself. It is refused because it differs from the
    // dynasty's save name, which the header would carry.
    EXPECT_FALSE(game.runJob([this] { return saves().saveFile("Elsewhere"); }));
    EXPECT_EQ(dataEntries(), (std::vector<std::string>{"SAVE_Tide_AutoSave"}));
}

TEST_F(SaveTest, AWeekZeroGameWritesItsDisplacedGamesAndWeekOneForgetsThem)
{
    GameInfo& g = info();
    g.addMatchup(std::make_shared<Matchup>("AWAY01", "HOME01", Matchup::MatchupType::OutOfConference, 3, 2019));
    g.addMatchup(std::make_shared<Matchup>("AWAY02", "HOME02", Matchup::MatchupType::OutOfConference, 7, 2019));
    std::optional<Lines> lines = g.output(gm());
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 7u);
    // Games are joined by dots and the four fields of a game by bars: away team, home team, week
    // and season.
    EXPECT_EQ((*lines)[4], "[AWAY01|HOME01|3|2019.AWAY02|HOME02|7|2019]");
    // Writing in week 0 leaves the list as it is, so repeated saves in that week write the same
    // games.
    EXPECT_EQ(g.originalMatchups.size(), 2u);

    // Read back: two out-of-conference games with their teams, weeks and season.
    ASSERT_TRUE(g.loadInfo(*lines));
    // Two and not four: loading replaces the list that was already in memory and does not append
    // to it.
    ASSERT_EQ(g.originalMatchups.size(), 2u);
    EXPECT_EQ(g.originalMatchups[1]->awayTeam, "AWAY02");
    EXPECT_EQ(g.originalMatchups[1]->homeTeam, "HOME02");
    EXPECT_EQ(g.originalMatchups[1]->week, 7);
    EXPECT_EQ(g.originalMatchups[1]->season, 2019);
    // The type is not among the four written fields, so the reader has to supply it.
    EXPECT_EQ(g.originalMatchups[1]->type, Matchup::MatchupType::OutOfConference);

    g.updateWeek(1);
    lines = g.output(gm());
    ASSERT_TRUE(lines.has_value());
    // The line stays in place as empty brackets when no games are left, because the lines of this
    // file are found by their position.
    EXPECT_EQ((*lines)[4], "[]");
    EXPECT_TRUE(g.originalMatchups.empty());
}

TEST_F(SaveTest, ANewDynastyWritesAutosaveOffAndNoHelpScreens)
{
    // Fixes the save time so that the header can be compared as one whole string.
    const TimeManager::FixedEpoch kickoff(1567296000);
    const std::optional<Lines> lines = info().output(gm());
    ASSERT_TRUE(lines.has_value());
    const Coach& coach = *info().coach();
    const Team& team = *info().team();
    EXPECT_EQ((*lines)[0], "1");
    // The order of the header fields: save name, save time, first and last name, team, wins,
    // losses, the two colours and the face. The list of saves reads this same line, so a change of
    // order affects both readers.
    EXPECT_EQ((*lines)[1], "Crimson Tide,1567296000," + coach.firstName + "," + coach.lastName + "," +
                               team.getFullName() + ",0,0," + team.primaryColor + "," + team.secondaryColor + "," +
                               coach.avatar.output());
    EXPECT_EQ((*lines)[2], coach.uid + ",2019,0");
    EXPECT_EQ((*lines)[3], team.outputDepthChart());
    EXPECT_EQ((*lines)[4], "[]");
    EXPECT_EQ((*lines)[5], "0");
    // With no help screens the line is empty but still written; the load needs all seven lines.
    EXPECT_EQ((*lines)[6], "");
}

TEST_F(SaveTest, GameInfoLinesThatDoNotReadFailTheLoad)
{
    const Lines good = *info().output(gm());
    // The untouched lines must load first; otherwise the failures below would not prove anything
    // about the single line changed in each case.
    ASSERT_TRUE(info().loadInfo(good));
    struct BadLine {
        const char* what;
        std::size_t line;
        std::string text;
    };
    const BadLine cases[] = {
        {"a version that is not a number", 0, "one"},
        {"a header of too few fields", 1, "Crimson Tide,1567296000"},
        {"a calendar without the week", 2, info().coachID + ",2019"},
        {"fourteen depth charts", 3, ",,,,,,,,,,,,,"},
        {"a displaced game of three fields", 4, "[AWAY01|HOME01|3]"},
        {"a settings line that is not a number", 5, "on"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the good lines for each case, so the damage of one does not carry over and
        // hide whether the next is refused.
        Lines lines = good;
        lines[c.line] = c.text;
        EXPECT_FALSE(info().loadInfo(lines));
    }
    // Six lines are refused although the seventh may be empty. Loading is stricter here than the
    // list of saves, which is content with five.
    EXPECT_FALSE(info().loadInfo(Lines(good.begin(), good.begin() + 6)));
    // Line 6 skips an empty piece between two commas.
    Lines screens = good;
    screens[6] = "Roster2,,Gameplan";
    ASSERT_TRUE(info().loadInfo(screens));
    // The empty piece is dropped for good: writing the screens back gives a single comma between
    // the two names.
    EXPECT_EQ(info().outputHelpScreens(), "Roster2,Gameplan");
}

TEST_F(SaveTest, UpdateSaveWithoutASummaryOnlyResetsTheName)
{
    info().updateTouched(true);
    const std::string coachID = info().coachID;
    // With a null summary there is nothing to take a season, week or coach from, so those stay,
    // and the unsaved mark set above is not cleared.
    info().updateSave(nullptr);
    EXPECT_EQ(info().saveName, "DefaultSave");
    EXPECT_EQ(info().season, 2019);
    EXPECT_EQ(info().coachID, coachID);
    EXPECT_TRUE(info().touched);
}

TEST_F(SaveTest, TheDefaultLeagueReadsBackByteForByte)
{
    // Saves the league under the given name, loads it in a fresh game and compares what that game
    // writes. On failure the result names the step, which the assertion below prints.
    SaveRoundTrip trip = roundTripSave(gm(), "Round Trip");
    ASSERT_TRUE(trip.ok) << trip.failure;
    EXPECT_EQ(trip.differences, std::vector<std::string>{});
    EXPECT_TRUE(trip.identical());
    // The result owns the fresh game, so trip has to outlive every use of the reference taken from
    // it below.
    ASSERT_NE(trip.game, nullptr);

    // The fresh game carries on from the loaded league.
    GameManager& fresh = trip.game->gm();
    // Makes sure that the comparisons which follow are between two separate games and not of one
    // with itself.
    EXPECT_NE(&fresh, &gm());
    EXPECT_EQ(fresh.gameInfo->saveName, "Round Trip");
    EXPECT_EQ(fresh.gameInfo->coachID, info().coachID);
    EXPECT_EQ(fresh.gameInfo->teamID, info().teamID);
    EXPECT_EQ(fresh.teamManager->allTeams.size(), gm().teamManager->allTeams.size());
    EXPECT_EQ(fresh.playerManager->allPlayers.size(), gm().playerManager->allPlayers.size());
    EXPECT_EQ(fresh.matchupManager->matchups.size(), gm().matchupManager->matchups.size());
    // A new name makes the next save create its own folder, so its presence proves that the fresh
    // game wrote it.
    fresh.gameInfo->setSaveName("Carry On");
    // The job has to run on the fresh game's own runner. The folder is then looked up through the
    // first game, which works because both use the same data directory.
    EXPECT_TRUE(trip.game->runJob([&fresh] { return fresh.saveManager->saveFile(); }));
    EXPECT_TRUE(fs::is_directory(folder("Carry On")));
}

TEST_F(SaveTest, TheRoundTripNamesAFileThatDoesNotReadBack)
{
    // A displaced game in week 0 is written; the round trip must see it come back too.
    info().addMatchup(std::make_shared<Matchup>("AWAY01", "HOME01", Matchup::MatchupType::OutOfConference, 3, 2019));
    SaveRoundTrip trip = roundTripSave(gm(), "Round Trip");
    ASSERT_TRUE(trip.ok) << trip.failure;
    EXPECT_TRUE(trip.identical()) << ::testing::PrintToString(trip.differences);

    // A save that cannot be written stops the trip at once.
    info().coachID = "ZZZZZZ";
    // The unknown coach ID makes the save itself fail, so the trip ends before a fresh game
    // exists. The failure text names that stage and the game pointer stays null.
    SaveRoundTrip broken = roundTripSave(gm(), "Broken");
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.failure, "saving");
    EXPECT_EQ(broken.game, nullptr);
}

} // namespace
} // namespace gd
