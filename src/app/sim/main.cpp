// gridiron-sim: the headless Gridiron Dynasty tool. Exit codes: 0 done,
// 1 the command failed, 2 the command line was wrong.

#include "app/sim/SimCommands.h"
#include "app/sim/SimOptions.h"

#include "core/Rand.h"
#include "platform/DataDirectory.h"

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
    return command->run(options);
}
