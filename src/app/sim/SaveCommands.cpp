#include "app/sim/SaveCommands.h"

#include "app/sim/CommandOutput.h"
#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "league/Team.h"
#include "season/HeadlessGame.h"
#include "season/QuickDynasty.h"
#include "season/SaveRoundTrip.h"

#include <nlohmann/json.hpp>

#include <chrono>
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
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d UTC", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

json saveJson(const Save& save)
{
    return json{{"name", save.saveName},
                {"folder", std::string(SaveManager::savePrefix) + save.folderName()},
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
        std::fputs("gridiron-sim: the game did not start (the log above says why)\n", stderr);
        return 1;
    }
    SaveManager& saves = *game.gm().saveManager;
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
    if (trip.game)
        game = std::move(trip.game);
    return trip.identical();
}

int dynastyCommand(const SimOptions& options)
{
    const std::string saveName = options.value("--name", "Dynasty");
    std::string why;
    if (!validSaveName(saveName, &why)) {
        std::fprintf(stderr, "gridiron-sim: %s\n", why.c_str());
        return 1;
    }
    auto game = std::make_unique<HeadlessGame>();
    if (!game->ready() || !game->loadDefaultLeague()) {
        std::fputs("gridiron-sim: the default league did not load (the log above says where)\n", stderr);
        return 1;
    }
    GameManager& gm = game->gm();
    const std::string team = options.value("--team");
    if (!game->runJob([&gm, &saveName, &team] { return startQuickDynasty(gm, saveName, team); })) {
        std::fprintf(stderr, "gridiron-sim: no dynasty for the team '%s'\n", team.c_str());
        return 1;
    }
    json report{{"save", std::string(SaveManager::savePrefix) + saveName},
                {"team", gm.gameInfo->team() ? gm.gameInfo->team()->getFullName() : ""},
                {"season", gm.gameInfo->season}};
    bool ok = true;
    if (options.has("--roundtrip")) {
        ok = dynastyRoundTrip(game, saveName, report);
    } else {
        const auto start = std::chrono::steady_clock::now();
        ok = game->runJob([&gm] { return gm.saveManager->saveFile(); });
        report["saveMs"] = millisecondsSince(start);
    }
    if (options.json) {
        printLine(report.dump(2));
        return ok ? 0 : 1;
    }
    std::printf("Dynasty %s: %s, season %d\n", report["save"].get<std::string>().c_str(),
                report["team"].get<std::string>().c_str(), report["season"].get<int>());
    if (report.contains("saveMs"))
        std::printf("  saved in %.1f ms%s\n", report["saveMs"].get<double>(), ok ? "" : " (failed)");
    if (report.contains("roundTrip")) {
        const json& trip = report["roundTrip"];
        if (!trip["ok"].get<bool>()) {
            std::printf("  round trip failed while %s\n", trip["failure"].get<std::string>().c_str());
        } else {
            std::printf("  round trip: saved in %.1f ms, loaded into a fresh game in %.1f ms, saved again in %.1f ms\n",
                        trip["saveMs"].get<double>(), trip["loadMs"].get<double>(), trip["resaveMs"].get<double>());
            if (trip["identical"].get<bool>())
                std::puts("  both saves are byte for byte the same");
            for (const json& difference : trip["differences"])
                std::printf("  differs: %s\n", difference.get<std::string>().c_str());
        }
    }
    return ok ? 0 : 1;
}

} // namespace gd::sim
