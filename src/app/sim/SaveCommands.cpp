/*
 * Lists the saves of the data directory, and puts a running game through a save and load to
 * compare the two. The list is read by SaveManager from a game that is started but has no league
 * loaded, then written as JSON or as a table. The round trip leaves the work to roundTripSave,
 * copies its result into the caller's report and hands the loaded game back through the caller's
 * pointer.
 */
#include "app/sim/SaveCommands.h"

#include "app/sim/CommandOutput.h"
#include "core/FileManager.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "season/HeadlessGame.h"
#include "season/SaveRoundTrip.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>

namespace gd::sim {
namespace {

using nlohmann::json;

// "2019-09-01 00:00:00 UTC"; the raw number when the system cannot break it down.
std::string utcTime(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (!::gmtime_r(&time, &parts))
        return formatInt(seconds);
    char text[80];
    // tm_year counts from 1900 and tm_mon from 0, so the stored 119 and 8 print as 2019-09.
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d UTC", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// The time is given twice, as the raw timestamp for programs and as UTC text for readers. The
// folder is the full name on disk, prefix included.
json saveJson(const Save& save)
{
    return json{{"name", save.saveName},
                {"folder", std::string(savePrefix) + save.folderName()},
                {"autoSave", save.autoSave},
                {"coach", save.firstName + " " + save.lastName},
                {"coachID", save.coachID},
                {"record", formatInt(save.record.wins) + "-" + formatInt(save.record.losses)},
                {"team", save.teamName},
                {"season", save.season},
                {"week", save.week},
                {"size", save.saveSize},
                {"timestamp", save.timestamp},
                {"time", utcTime(save.timestamp)},
                {"version", save.version}};
}

} // namespace

int savesCommand(const SimOptions& options)
{
    HeadlessGame game;
    if (!game.ready()) {
        std::fputs("gridiron-sim: the game did not start (the debug log below says why)\n", stderr);
        return 1;
    }
    SaveManager& saves = *game.gm().saveManager;
    // getSaves fills the list that both output forms read, so it has to run first. Having no saves
    // is not an error and exits with 0.
    saves.getSaves();
    const std::string dataDir = game.gm().fileManager->dataPath().string();
    if (options.json) {
        json list = json::array();
        for (const Save& save : saves.saves)
            list.push_back(saveJson(save));
        printLine(json{{"dataDir", dataDir}, {"saves", list}}.dump(2));
        return 0;
    }
    if (saves.saves.empty()) {
        std::printf("No saves in %s\n", dataDir.c_str());
        return 0;
    }
    std::printf("%zu save%s in %s, newest first:\n", saves.saves.size(), saves.saves.size() == 1 ? "" : "s",
                dataDir.c_str());
    for (const Save& save : saves.saves) {
        const std::string name = save.saveName + (save.autoSave ? " (AutoSave)" : "");
        std::printf("  %-28s %-22s %-30s season %d week %3d  %10s  %s\n", name.c_str(),
                    (save.firstName + " " + save.lastName).c_str(), save.teamName.c_str(), save.season, save.week,
                    save.saveSize.c_str(), utcTime(save.timestamp).c_str());
    }
    return 0;
}

bool dynastyRoundTrip(std::unique_ptr<HeadlessGame>& game, const std::string& saveName, json& report)
{
    SaveRoundTrip trip = roundTripSave(game->gm(), saveName);
    report["roundTrip"] = json{{"ok", trip.ok},
                               {"identical", trip.identical()},
                               {"failure", trip.failure},
                               {"saveMs", trip.saveMs},
                               {"loadMs", trip.loadMs},
                               {"resaveMs", trip.resaveMs},
                               {"differingFiles", trip.differingFiles},
                               {"differences", trip.differences}};
    // The assignment destroys the game that was saved, so a GameManager reference taken from it
    // earlier must be fetched again by the caller. When the load gave no game, the old one stays
    // and the dynasty can still be reported on.
    if (trip.game)
        game = std::move(trip.game);
    return trip.identical();
}

} // namespace gd::sim
