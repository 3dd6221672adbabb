/*
 * Checks that saving and loading lose nothing, by saving a game, loading it into a separate fresh
 * game, saving that one and comparing the two sets of bytes. Both saves go to the same folder, so
 * the first set is held in memory before the second overwrites it. The clock is fixed for the
 * whole run, which keeps the save time from showing up as a difference.
 */
#include "season/SaveRoundTrip.h"

#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "season/SaveFiles.h"
#include "season/Startup.h"

#include <array>
#include <chrono>
#include <optional>

namespace gd {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The bytes of each save file of the folder, in write order; nullopt for a missing file.
using FolderBytes = std::array<std::optional<std::string>, LeagueSaveManager::saveFileNames.size()>;

// A missing file becomes an empty slot instead of ending the read, so the comparison can report it
// by name.
FolderBytes readFolder(const FileManager& files, const std::string& saveName)
{
    FolderBytes bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = files.loadBytes(std::string(savePrefix) + saveName +
                                   std::string(LeagueSaveManager::saveFileNames[i]));
    return bytes;
}

// "line N" of the first line that differs (1-based), or where one file ends early.
std::string firstDifference(const std::optional<std::string>& first, const std::optional<std::string>& second)
{
    // When both are missing, the answer is "missing in the first save".
    if (!first || !second)
        return first ? "missing after the load" : "missing in the first save";
    const std::vector<std::string> a = FileManager::readLines(*first);
    const std::vector<std::string> b = FileManager::readLines(*second);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return "line " + formatInt(static_cast<std::int64_t>(i + 1)) + " differs";
    // Reached only when all shared lines agree: 40 lines against 38 gives "40 lines, then 38".
    if (a.size() != b.size())
        return formatInt(static_cast<std::int64_t>(a.size())) + " lines, then " +
               formatInt(static_cast<std::int64_t>(b.size()));
    // Correct only for files already known to differ in bytes; two equal files would end here as
    // well.
    return "line ends differ";
}

} // namespace

std::unique_ptr<HeadlessGame> loadSaveInFreshGame(const pf::Assets& assets, const std::string& saveName)
{
    auto game = std::make_unique<HeadlessGame>(assets);
    if (!game->ready()) {
        pf::log("Round trip: the fresh game did not start");
        return nullptr;
    }
    // States, cities and names come from the shipped data, as at start-up; the league comes
    // from the save alone.
    HeadlessGame& fresh = *game;
    // The load runs as a job of the fresh game itself, so the lambda passes each body on to that
    // game's runJob.
    if (!loadSaveWithStartupData(fresh.gm(), saveName,
                                 [&fresh](std::function<bool()> body) { return fresh.runJob(std::move(body)); })) {
        pf::log("Round trip: " + std::string(savePrefix) + saveName + " did not load into a fresh game");
        return nullptr;
    }
    return game;
}

SaveRoundTrip roundTripSave(GameManager& gm, const std::string& saveName, std::int64_t timestamp)
{
    SaveRoundTrip trip;
    // Lives until the function returns, so it spans both saves.
    const TimeManager::FixedEpoch fixedTime(timestamp);

    // The name stays on `gm` after the trip, whether or not it succeeds.
    gm.gameInfo->setSaveName(saveName);
    Clock::time_point start = Clock::now();
    // Called directly, not as a job, which is why no job may be running on `gm`.
    if (!gm.saveManager->saveFile()) {
        trip.failure = "saving";
        return trip;
    }
    trip.saveMs = millisecondsSince(start);
    const FolderBytes first = readFolder(*gm.fileManager, saveName);

    start = Clock::now();
    // Ownership goes to the result at once, so a failed second save still hands back the loaded
    // game and the times measured so far.
    trip.game = loadSaveInFreshGame(gm.world().assets(), saveName);
    if (!trip.game) {
        trip.failure = "loading";
        return trip;
    }
    trip.loadMs = millisecondsSince(start);

    GameManager& fresh = trip.game->gm();
    start = Clock::now();
    if (!trip.game->runJob([&fresh] { return fresh.saveManager->saveFile(); })) {
        trip.failure = "saving again";
        return trip;
    }
    trip.resaveMs = millisecondsSince(start);
    const FolderBytes second = readFolder(*fresh.fileManager, saveName);

    for (std::size_t i = 0; i < first.size(); ++i) {
        // A file counts as equal only if present both times; one missing from both saves is listed
        // as differing.
        if (first[i] && second[i] && *first[i] == *second[i])
            continue;
        const std::string name(LeagueSaveManager::saveFileNames[i]);
        trip.differingFiles.push_back(name);
        trip.differences.push_back(name + ": " + firstDifference(first[i], second[i]));
    }
    // Differences do not clear ok, which says only that all three stages ran; identical() combines
    // the two.
    trip.ok = true;
    return trip;
}

} // namespace gd
