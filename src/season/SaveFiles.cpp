/*
 * Moves the whole league between the managers held by GameManager and their storage: the shipped
 * default data, or one save folder per dynasty. Saving asks the managers for their text lines in
 * turn, hands them to a SaveFolderWriter and commits once all twelve files are written, after
 * which the list of saves is refreshed from disk. Loading empties the league, reads the folder
 * into memory under a shared lock, then lets the managers parse in an order where later ones build
 * on earlier ones. There is no way back after that clearing: a load that returns false leaves the
 * league empty or partly filled.
 */
#include "season/SaveFiles.h"

#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SaveFolder.h"
#include "core/SaveName.h"
#include "core/SettingsManager.h"
#include "league/Award.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "league/TeamStatsManager.h"
#include "platform/Log.h"
#include "recruiting/RecruitingManager.h"
#include "season/Bowl.h"
#include "season/OffseasonManager.h"

#include <string>

namespace gd {

namespace {

// Raises a flag for the life of the scope, so every way out of a save or load lowers it.
class RaisedFlag {
public:
    // The flag is on or off, not a count: with two of these alive on one flag, the first to end
    // would lower it for both.
    explicit RaisedFlag(std::atomic<bool>& flag) : flag_(flag) { flag_.store(true); }
    ~RaisedFlag() { flag_.store(false); }
    // A copy would lower the flag when it died, while the original's scope was still running.
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    std::atomic<bool>& flag_;
};

// Index of each file in LeagueSaveManager::saveFileNames.
enum SaveFile : std::size_t {
    // The order must match saveFileNames exactly, because the values are used directly as indexes:
    // Info is 7, and entry 7 is "/gameInfo.kvr". A name moved or inserted in one list alone would
    // send a manager's lines to another manager's file.
    Conferences, Teams, Rivalries, Coaches, Schedules, Players, Stats, Info, Bowls, Awards, Recruiting, Offseason
};

} // namespace

void LeagueSaveManager::clear()
{
    GameManager& gm = *gameManager;
    gm.recruitingManager->clear();
    gm.offseasonManager->clear();
    gm.awardManager->clear();
    gm.bowlManager->clearBowls();
    gm.statManager->clear();
    gm.settingsManager->clear();
    gm.gameInfo->clearInfo();
    gm.matchupManager->clearMatchups();
    gm.coachManager->clearCoaches();
    gm.teamManager->clearTeams();
    gm.playerManager->clearPlayers();
    gm.conferenceManager->clearConferences();
    gm.rivalryManager->clearRivalries();
}

bool LeagueSaveManager::loadDefaults()
{
    GameManager& gm = *gameManager;
    clear();
    // Each step needs the ones before it; the first that fails stops the load, and the log
    // names it, so a broken asset never leaves a silently half-built league.
    const auto step = [](bool ok, const char* what) {
        // The loader has already run when this is called, since its result is the argument.
        // Stopping comes from the || chain in the caller, which evaluates no further operand after
        // a failure.
        if (!ok)
            pf::log(std::string("Default league: ") + what + " failed");
        return ok;
    };
    // fillInTeams joins two sets of data, so both the conferences and the teams have to be loaded
    // before it.
    if (!step(gm.conferenceManager->loadDefault(), "loading the conferences") ||
        !step(gm.teamManager->loadDefault(), "loading the teams") ||
        !step(gm.conferenceManager->fillInTeams(), "filling the conferences with their teams") ||
        !step(gm.rivalryManager->loadDefault(), "loading the rivalries") ||
        !step(gm.coachManager->loadDefault(), "loading the coaches"))
        return false;
    gm.coachManager->fillInCoaches();
    if (!step(gm.playerManager->loadDefault(), "loading the players"))
        return false;
    // Rosters can only be filled once teams and players both exist, hence this place after the
    // player load.
    gm.teamManager->updateTeams();
    gm.teamManager->fillInRosters(true);
    if (!step(gm.bowlManager->loadDefault(), "loading the bowls"))
        return false;
    // loadSave ends with this same call; the initial ranking after it belongs to a default league
    // alone.
    TeamStatsManager::loadedTeamStats(gm);
    gm.teamManager->initialRank();
    return true;
}

bool LeagueSaveManager::saveFile(const std::string& filename)
{
    GameManager& gm = *gameManager;
    const std::string& name = gm.gameInfo->saveName;
    if (!validSaveName(name)) {
        pf::log("Saves: \"" + name + "\" cannot be stored as a save name; nothing saved");
        return false;
    }
    // Two folder names pass: with the save name "Dynasty", either "Dynasty" or "Dynasty" followed
    // by autoSaveSuffix. refreshSaves relies on this, as it works out which list entries to renew
    // from the save name and that suffix; a folder under a third name would get no entry.
    if (filename != name && filename != name + std::string(autoSaveSuffix)) {
        pf::log("Saves: the folder of a save is named after the save: \"" + filename + "\" is not \"" + name +
                "\" nor its autosave; nothing saved");
        return false;
    }
    // Raised after the name checks, so a refused name never shows as a running save. It is
    // declared before the writer and therefore destroyed after it, and it also covers
    // refreshSaves.
    RaisedFlag raised(saving);
    SaveFolderWriter folder(*gm.fileManager, filename);
    if (!folder.begin())
        return false;
    // Writes one file into the pending save. Inside, `name` is the file's name and hides the save
    // name outside; an empty failWrite counts as false, so the hook costs nothing when unset.
    const auto put = [&](SaveFile file, const std::vector<std::string>& lines) {
        const std::string_view name = saveFileNames[file];
        if (failWrite && failWrite(name)) {
            pf::log("Saves: the write of " + std::string(name) + " failed; nothing saved");
            return false;
        }
        return folder.write(name, lines);
    };
    // Each file's lines are asked of its manager just before the file is written.
    std::optional<std::vector<std::string>> info;
    // The && chain fixes the order and stops at the first failure, so later managers are not even
    // asked for their lines. GameInfo can fail to produce output, so its result is stored and
    // tested before `*info` is read.
    const bool written =
        put(Conferences, gm.conferenceManager->output()) && put(Teams, gm.teamManager->output()) &&
        put(Rivalries, gm.rivalryManager->output()) && put(Coaches, gm.coachManager->output()) &&
        put(Schedules, gm.matchupManager->output()) && put(Players, gm.playerManager->output()) &&
        put(Stats, gm.statManager->output()) && (info = gm.gameInfo->output(gm)).has_value() && put(Info, *info) &&
        put(Bowls, gm.bowlManager->output()) && put(Awards, gm.awardManager->output()) &&
        put(Recruiting, gm.recruitingManager->output()) && put(Offseason, gm.offseasonManager->output());
    // The commit is tried only when all twelve writes succeeded; a failure here also skips the
    // touched mark and the list refresh, leaving both as they were.
    if (!written || !folder.commit())
        return false;
    gm.gameInfo->updateTouched(false);
    refreshSaves(filename);
    return true;
}

// Works from what is on disk rather than from the league in memory. After an autosave the main
// entry is still read from the main folder, which that autosave did not write, so the two entries
// can describe different moments of the dynasty.
void LeagueSaveManager::refreshSaves(const std::string& filename)
{
    GameManager& gm = *gameManager;
    GameInfo& info = *gm.gameInfo;
    const std::string name = info.saveName;
    // The entry of one folder, from that folder's own header; the list keeps one entry per
    // folder, so an autosave entry stays flagged.
    const auto refresh = [&](const std::string& folderName, bool autoEntry) -> std::optional<Save> {
        std::optional<Save> save = getInfo(folderName);
        if (!save)
            return std::nullopt;
        save->update(gm);
        bool replaced = false;
        // Main save and autosave share one saveName, so the autoSave flag is needed to tell their
        // entries apart. If no entry matches, as on the first save under a name, one is appended.
        for (Save& entry : saves) {
            if (entry.saveName == name && entry.autoSave == autoEntry) {
                entry = *save;
                replaced = true;
            }
        }
        if (!replaced)
            saves.push_back(*save);
        return save;
    };
    // A missing main folder is no error: a dynasty may be autosaved before its first ordinary
    // save. The pointer passed to updateSave refers to a local that ends with this if statement.
    if (const std::optional<Save> main = refresh(name, false))
        info.updateSave(&*main);
    else
        pf::log("Saves: " + std::string(savePrefix) + name + " is not there, so its list entry stays as it was");
    if (filename == name + std::string(autoSaveSuffix))
        refresh(filename, true);
}

bool LeagueSaveManager::loadSave(const std::string& filename)
{
    RaisedFlag raised(loading);
    GameManager& gm = *gameManager;
    clear();
    const std::string folder = std::string(savePrefix) + filename;
    // The name is joined straight into a path, so it must be a single folder name before any lock
    // or file is touched. The league is already empty when this refuses.
    if (!singleFolderName(filename))
        return false;
    // The files are read while no other program saves this folder, so they all come from
    // one save. In a data directory nobody can write, nobody saves either.
    SaveFolderLock lock(*gm.fileManager, filename);
    // Only Busy stops the load; any other result goes on to read, including when no lock could be
    // made.
    if (lock.lockShared(SaveFolderLock::defaultWait) == SaveFolderLock::Result::Busy) {
        pf::log("Saves: another program is saving " + folder + " and did not finish in time");
        return false;
    }
    // Read under the lock, so the header belongs to the same save as the files below.
    const std::optional<Save> save = getInfo(filename);
    if (!save) {
        pf::log("Saves: " + folder + " has no readable header");
        return false;
    }
    // Every file must be there before anything is parsed.
    const FileManager& files = *gm.fileManager;
    std::array<std::vector<std::string>, saveFileNames.size()> lines;
    // Each file lands in the slot of its own enum value, so this reading order has no effect on
    // the parsing further down.
    for (SaveFile file : {Conferences, Teams, Rivalries, Coaches, Schedules, Players, Info, Stats, Bowls, Awards,
                          Offseason, Recruiting}) {
        const std::string path = folder + std::string(saveFileNames[file]);
        if (!files.exists(path)) {
            pf::log("Saves: " + path + " is missing");
            return false;
        }
        lines[file] = files.loadFile(path);
        // The offseason lists and the recruiting boards name a whole league or class on a line.
        const bool lists = file == Offseason || file == Recruiting;
        if (!linesOfSaveLength(lines[file], lists ? saveRange::maxListLineBytes : saveRange::maxLineBytes)) {
            pf::log("Saves: " + path + " holds a line longer than any the game writes");
            return false;
        }
    }
    // Everything needed is in memory now, so another program may save the folder while the parsing
    // runs.
    lock.unlock();

    // The status is set before the work and not reset on failure, which is how the failed step
    // stays visible.
    const auto step = [&](const char* text, auto&& run) {
        status.set(text);
        if (run())
            return true;
        pf::log("Saves: loading " + folder + " failed at \"" + text + "\"");
        return false;
    };
    // Follow-up work sits inside the step whose data completes it, so its failure is reported
    // under that step: a failing fillInTeams shows as "Loading teams...". Moving a step can break
    // those after it, as the chain is the only thing that holds the order.
    const bool loaded =
        step("Loading conferences...", [&] { return gm.conferenceManager->loadConferences(lines[Conferences]); }) &&
        step("Loading teams...",
             [&] { return gm.teamManager->loadTeams(lines[Teams], true) && gm.conferenceManager->fillInTeams(); }) &&
        step("Loading rivalries...", [&] { return gm.rivalryManager->loadRivalries(lines[Rivalries], true); }) &&
        step("Loading coaches...",
             [&] {
                 if (!gm.coachManager->loadCoaches(lines[Coaches], true))
                     return false;
                 gm.coachManager->fillInCoaches();
                 return true;
             }) &&
        step("Loading schedules...", [&] { return gm.matchupManager->loadMatchups(lines[Schedules]); }) &&
        step("Loading players...", [&] { return gm.playerManager->loadPlayers(lines[Players], true); }) &&
        step("Loading stats...",
             [&] {
                 if (!gm.statManager->loadStats(lines[Stats]))
                     return false;
                 // Placed after both players and stats, so the teams are updated with the two
                 // already loaded.
                 gm.teamManager->updateTeams();
                 gm.teamManager->updateStandings();
                 return true;
             }) &&
        step("Loading general information...",
             [&] {
                 if (!gm.gameInfo->loadInfo(lines[Info]))
                     return false;
                 gm.gameInfo->updateSave(&*save);
                 // The standings are worked out a second time, now with the general information in
                 // place.
                 gm.teamManager->updateStandings();
                 return true;
             }) &&
        step("Loading bowls...", [&] { return gm.bowlManager->loadBowls(lines[Bowls], true); }) &&
        step("Loading awards...", [&] { return gm.awardManager->loadAwards(lines[Awards]); }) &&
        step("Loading offseason information...", [&] { return gm.offseasonManager->loadOffseason(lines[Offseason]); }) &&
        step("Loading recruits...", [&] { return gm.recruitingManager->load(lines[Recruiting]); });
    if (!loaded)
        return false;
    TeamStatsManager::loadedTeamStats(gm);
    return true;
}

std::optional<Save> LeagueSaveManager::readInfo(const std::string& saveName, const std::vector<std::string>& lines) const
{
    return gameManager->gameInfo->getInfo(saveName, lines);
}

} // namespace gd
