/*
 * Turns the words of the command line into a SimOptions in one pass from left to right, and
 * answers the running command's questions about its own options. The first plain word picks a row
 * of the command table, and from then on that row decides which further options are legal. Parsing
 * stops at the first error and leaves the result partly filled, so it is meant for use only after
 * true.
 */
#include "app/sim/SimOptions.h"

#include "app/sim/SimCommands.h"
#include "season/SeededDynasty.h"

namespace gd::sim {

bool parseSimOptions(std::span<const std::string_view> words, SimOptions& out, std::string& error)
{
    // Stays null for an unknown word too. That error waits until after the loop, so `foo --count
    // 3` complains about --count first.
    const SimCommand* command = nullptr; // once its word is read
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string_view w = words[i];
        if (!w.starts_with("-")) {
            if (out.command.empty()) {
                out.command = std::string(w);
                command = findSimCommand(out.command);
            } else {
                out.args.emplace_back(w);
            }
            continue;
        }
        // "--name=value" and "--name value" both work for options with a value.
        std::string_view name = w;
        std::optional<std::string_view> value;
        // Only the first '=' splits, so `--name=a=b` gives the value "a=b".
        if (auto eq = w.find('='); eq != std::string_view::npos) {
            name = w.substr(0, eq);
            value = w.substr(eq + 1);
        }
        // Null until the command word is read: `games --count 5` works, while `--count 5 games`
        // fails as an unknown option.
        const SimCommandOption* own = command ? command->option(name) : nullptr;
        const bool takesValue = name == "--data-dir" || name == "--seed" || (own && !own->value.empty());
        if (takesValue && !value) {
            if (i + 1 >= words.size()) {
                error = "option " + std::string(name) + " needs a value";
                return false;
            }
            // The next word is taken even if it starts with a dash, and the increment keeps the
            // loop from reading it again as an option.
            value = words[++i];
        }
        if (!takesValue && value) {
            error = "option " + std::string(name) + " takes no value";
            return false;
        }
        if (name == "--help" || name == "-h") {
            out.help = true;
        } else if (name == "--version") {
            out.version = true;
        } else if (name == "--verbose") {
            out.verbose = true;
        } else if (name == "--json") {
            out.json = true;
        } else if (name == "--data-dir") {
            // The value is present here because takesValue was true. An empty one is refused since
            // an empty dataDir means "keep the platform's choice", so `--data-dir=` would be
            // silently ignored.
            if (value->empty()) {
                error = "option --data-dir needs a folder";
                return false;
            }
            out.dataDir = std::filesystem::path(std::string(*value));
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (!parseSeed(*value, seed)) {
                error = "bad seed '" + std::string(*value) +
                        "': expected a whole number from 0 to 18446744073709551615";
                return false;
            }
            out.seed = seed;
        } else if (own) {
            out.commandOptions.emplace_back(std::string(name), value ? std::string(*value) : std::string());
        } else {
            error = "unknown option '" + std::string(w) + "'";
            return false;
        }
    }
    // Not an error: --help and --version need no command, and main prints the help otherwise.
    if (out.command.empty())
        return true;
    if (!command) {
        error = "unknown command '" + out.command + "'";
        return false;
    }
    if (out.args.size() > command->maxArgs) {
        error = "too many arguments for " + out.command;
        return false;
    }
    return true;
}

bool SimOptions::has(std::string_view name) const
{
    for (const auto& [key, given] : commandOptions)
        if (key == name)
            return true;
    return false;
}

std::string SimOptions::value(std::string_view name, std::string_view fallback) const
{
    // The fallback stands only when the option is absent; `--team=` was given and returns "".
    std::string found(fallback);
    for (const auto& [key, given] : commandOptions)
        if (key == name)
            found = given; // the last one given counts
    return found;
}

} // namespace gd::sim
