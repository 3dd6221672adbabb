#pragma once
// Command-line options of gridiron-sim. Options may stand anywhere; the first
// other word names the subcommand and the words after it are its arguments.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gd::sim {

struct SimOptions {
    std::filesystem::path dataDir;      // --data-dir DIR; empty keeps the platform's choice
    std::optional<std::uint64_t> seed;  // --seed N; unset means seeded from the clock
    bool json = false;                  // --json: results as one JSON document on stdout
    bool help = false;                  // --help
    bool version = false;               // --version
    bool verbose = false;               // --verbose: the debug log as it is written
    std::string command;                // the subcommand, "" for none
    std::vector<std::string> args;      // the subcommand's own words
    // The subcommand's own options in the order given, "--count" -> "1000" ("" for a flag).
    std::vector<std::pair<std::string, std::string>> commandOptions;

    // True when the subcommand's option `name` ("--roundtrip") was given.
    bool has(std::string_view name) const;
    // The value of the subcommand's option `name`, or `fallback` when it was not given.
    std::string value(std::string_view name, std::string_view fallback = "") const;
};

// Reads argv without the program name into `out`; false with `error` set for an
// unknown option, a missing or bad value, or an unknown subcommand.
bool parseSimOptions(std::span<const std::string_view> words, SimOptions& out, std::string& error);

} // namespace gd::sim
