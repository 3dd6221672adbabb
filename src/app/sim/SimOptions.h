#pragma once
// Command-line options of gridiron-sim. Options may stand anywhere; the first
// other word names the subcommand and the words after it are its arguments.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gd::sim {

struct SimOptions {
    std::filesystem::path dataDir;      // --data-dir DIR; empty keeps the platform's choice
    std::optional<std::uint64_t> seed;  // --seed N; unset means seeded from the clock
    bool json = false;                  // --json: results as one JSON document on stdout
    bool help = false;                  // --help
    bool version = false;               // --version
    std::string command;                // the subcommand, "" for none
    std::vector<std::string> args;      // the subcommand's own words
};

// Reads argv without the program name into `out`; false with `error` set for an
// unknown option, a missing or bad value, or an unknown subcommand.
bool parseSimOptions(std::span<const std::string_view> words, SimOptions& out, std::string& error);

} // namespace gd::sim
