// gridiron-sim: the headless Gridiron Dynasty tool. Exit codes: 0 done,
// 1 the command failed, 2 the command line was wrong.

#include "app/sim/SimCommands.h"
#include "app/sim/SimOptions.h"

#include "core/Rand.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace gd::sim;
    std::vector<std::string_view> words(argv + 1, argv + argc);
    SimOptions options;
    std::string error;
    if (!parseSimOptions(words, options, error)) {
        std::fprintf(stderr, "gridiron-sim: %s\n\n", error.c_str());
        printSimHelp(stderr);
        return 2;
    }
    if (options.help) {
        printSimHelp(stdout);
        return 0;
    }
    if (options.version) {
        std::puts("gridiron-sim " GRIDIRON_VERSION);
        return 0;
    }
    if (!options.dataDir.empty())
        pf::overrideDataDirectory(options.dataDir);
    if (options.seed)
        gd::Rand::seed(*options.seed);
    const SimCommand* command = findSimCommand(options.command);
    if (!command) {
        printSimHelp(stdout);
        return 0;
    }
    // The debug log is shown when a command fails (or with --verbose); a run that went well
    // keeps to its own output.
    if (options.verbose)
        return command->run(options);
    int code = 0;
    std::vector<std::string> log;
    {
        pf::LogCapture capture;
        code = command->run(options);
        log = capture.lines();
    }
    if (code != 0)
        for (const std::string& line : log)
            std::fprintf(stderr, "%s\n", line.c_str());
    return code;
}
