#pragma once
// The subcommands of gridiron-sim, one row each; add a row to add a command.
// Every command honours --json.

#include "app/sim/SimOptions.h"

#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

namespace gd::sim {

// An option of one subcommand, given after the subcommand's name.
struct SimCommandOption {
    std::string_view name;  // "--count"
    std::string_view value; // the value's name for the help ("N"), "" for a flag
};

struct SimCommand {
    std::string_view name;     // the word on the command line
    std::string_view args;     // its arguments for the help, "" for none
    std::string_view summary;  // one line for the help
    std::size_t maxArgs;       // more words than this are an error
    int (*run)(const SimOptions& options); // exit code: 0 done, 1 failed
    std::span<const SimCommandOption> options = {}; // its own options

    // Its option called `name`, or nullptr.
    const SimCommandOption* option(std::string_view name) const
    {
        for (const SimCommandOption& o : options)
            if (o.name == name)
                return &o;
        return nullptr;
    }
};

// Every subcommand, in help order.
std::span<const SimCommand> simCommands();
// The subcommand called `name`, or nullptr.
const SimCommand* findSimCommand(std::string_view name);
// Writes the usage, options and commands.
void printSimHelp(std::FILE* out);

} // namespace gd::sim
