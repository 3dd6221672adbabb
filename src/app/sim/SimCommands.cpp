/*
 * Keeps the subcommands of gridiron-sim in one constant table that drives parsing, help and
 * dispatch alike. The option parser looks a row up to learn which options are legal and which take
 * a value, main looks it up again to run its function, and printSimHelp walks the same rows. The
 * table is fixed at compile time, so pointers and spans into it stay good for the whole run.
 */
#include "app/sim/SimCommands.h"

#include "app/sim/CrashCommands.h"
#include "app/sim/GamesCommand.h"
#include "app/sim/LeagueCommands.h"
#include "app/sim/SaveCommands.h"
#include "app/sim/SeasonCommands.h"
#include "platform/DataDirectory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace gd::sim {
namespace {

// Prints the data directory, creating it; the platform logs why when it cannot.
int dataDirCommand(const SimOptions& options)
{
    const std::filesystem::path dir = pf::dataDirectory();
    // Exit code 1 makes main print the captured log, which is where the reason shows up.
    if (dir.empty())
        return 1;
    if (options.json)
        std::puts(nlohmann::json{{"dataDir", dir.string()}}.dump().c_str());
    else
        std::puts(dir.string().c_str());
    return 0;
}

// SimCommand stores a span and not a copy, so these lists are named arrays that live as long as
// the table.
constexpr std::array<SimCommandOption, 1> checkAssetsOptions{{{"--assets", "DIR"}}};
constexpr std::array<SimCommandOption, 1> scheduleOptions{{{"--seasons", "N"}}};
constexpr std::array<SimCommandOption, 1> gamesOptions{{{"--count", "N"}}};
constexpr std::array<SimCommandOption, 1> crashOptions{{{"--count", "N"}}};
constexpr std::array<SimCommandOption, 1> seasonOptions{{{"--team", "ABBR"}}};
// The empty second text makes --roundtrip a flag: the parser refuses `--roundtrip=1` but demands a
// value for the other three.
constexpr std::array<SimCommandOption, 4> dynastyOptions{
    {{"--name", "NAME"}, {"--team", "ABBR"}, {"--seasons", "N"}, {"--roundtrip", ""}}};

// Rows without an option list get the empty span, so they accept the global options only. The 0 in
// each row is maxArgs: `league extra` ends parsing with an error.
constexpr std::array commands{
    SimCommand{"data-dir", "", "print the data directory (saves, preferences), creating it", 0,
               dataDirCommand},
    SimCommand{"league", "", "load the default league as start-up does and summarise it", 0, leagueCommand},
    SimCommand{"check-assets", "", "check the shipped data (or the assets folder DIR) against every rule", 0,
               checkAssetsCommand, checkAssetsOptions},
    SimCommand{"schedule", "", "build N season schedules on the default league and check them", 0,
               scheduleCommand, scheduleOptions},
    SimCommand{"games", "", "play N games between random league teams and report averages and time per game", 0,
               gamesCommand, gamesOptions},
    SimCommand{"saves", "", "list the saves of the data directory as the load screen does, newest first", 0,
               savesCommand},
    SimCommand{"season", "",
               "play one season of a new dynasty (not saved) week by week: top 25, champions, bowls; every "
               "invariant checked after each step",
               0, seasonCommand, seasonOptions},
    SimCommand{"dynasty", "",
               "start a new dynasty saved as NAME and play N whole seasons with their offseasons, saving at each "
               "season's end and at the end; --roundtrip saves, loads into a fresh game, saves again and compares "
               "after every step",
               0, dynastyCommand, dynastyOptions},
    SimCommand{"save-crash", "",
               "kill N processes at random points while they save a dynasty and load each save left behind", 0,
               saveCrashCommand, crashOptions},
    SimCommand{"save-loop", "", "save a new dynasty over and over until killed (the child of save-crash)", 0,
               saveLoopCommand},
};

} // namespace

std::span<const SimCommand> simCommands()
{
    return commands;
}

const SimCommand* findSimCommand(std::string_view name)
{
    // The match is exact and case-sensitive. The empty name matches no row, which is how main
    // comes to print the help when no command was given.
    for (const SimCommand& c : commands)
        if (c.name == name)
            return &c;
    return nullptr;
}

void printSimHelp(std::FILE* out)
{
    // GRIDIRON_VERSION has to be a string literal, since it is joined to its neighbours by
    // adjacency.
    std::fputs("gridiron-sim " GRIDIRON_VERSION ": the headless Gridiron Dynasty tool\n"
               "\n"
               "Usage: gridiron-sim [options] [command [arguments]]\n"
               "\n"
               "Options:\n"
               "  --data-dir DIR   keep saves and preferences in DIR\n"
               "  --seed N         seed the random source with N (0 to 2^64-1) for a repeatable run\n"
               "  --json           print the command's result as JSON\n"
               "  --verbose        show the debug log as it is written (else only when a command fails)\n"
               "  --version        print the version and exit\n"
               "  --help           print this help and exit\n"
               "\n"
               "Commands:\n",
               out);
    for (const SimCommand& c : commands) {
        std::string left = std::string(c.name);
        if (!c.args.empty())
            left += " " + std::string(c.args);
        // Gives `[--count N]` for an option with a value and `[--roundtrip]` for a flag.
        for (const SimCommandOption& o : c.options)
            left += " [" + std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value)) + "]";
        // Summaries start at column 17 after the indent, or two spaces past a longer left side:
        // "data-dir" is padded from 8 to 17, while "games [--count N]" has 17 characters and grows
        // to 19.
        left.resize(std::max<std::size_t>(left.size() + 2, 17), ' ');
        // A string_view promises no terminating null, so its length goes in as the precision,
        // which printf takes as an int.
        std::fprintf(out, "  %s%.*s\n", left.c_str(), static_cast<int>(c.summary.size()), c.summary.data());
    }
}

} // namespace gd::sim
