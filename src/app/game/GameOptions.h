#pragma once
// Command-line options of gridiron, the desktop game.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gd::game {

// A scripted input of the window, run through its events a few frames after the one before.
struct ScriptedInput {
    enum class Kind { Click, Choose };
    Kind kind = Kind::Click;
    std::string path; // the node: a button to click, a dropdown to choose in
    int index = 0;    // the dropdown entry to choose
};

struct GameOptions {
    std::string scene;                 // --scene NAME; "" opens the first screen
    int frames = -1;                   // --frames N; -1 runs until the window closes
    std::filesystem::path screenshot;  // --screenshot FILE.png: the last frame as a PNG
    std::string probe;                 // --probe NODE[@FX,FY]: checks the pixel at the node's centre (or that point)
    std::vector<ScriptedInput> inputs; // --click NODE and --choose NODE=INDEX, in the order given
    std::filesystem::path dataDir;     // --data-dir DIR; empty keeps the platform's choice
    int width = 480;                   // --size WxH, the window in screen units
    int height = 800;
    std::optional<std::uint64_t> dynastySeed; // --dynasty-seed S: open the scene on a seeded dynasty
    std::string team;                  // --team ABBR: its user's team ("" the first league team)
    int week = 0;                      // --week W: its calendar week, 0 to 17 or -5 to -1
    bool userRecruits = false;         // --recruit: its user recruits every week (season/HeadlessUser.h)
    std::string theme;                 // --theme VARIANT: "Light" or "Dark"; "" keeps the first
    std::string prompt;                // --prompt NAME: open that card of the scene on the dynasty's sample
    std::filesystem::path pictures;    // --pictures DIR: write the picture of every scene into DIR
    std::string only;                  // --only GLOB: with --pictures, just the pictures whose name matches
    bool help = false;                 // --help
    bool version = false;              // --version
};

// Reads argv without the program name; false with `error` set for an unknown
// option, a missing or bad value, a word that is no option, or --team, --week,
// --recruit or --prompt without --dynasty-seed, --theme both or --only without --pictures,
// or --pictures with an option that opens or checks one scene.
bool parseGameOptions(std::span<const std::string_view> words, GameOptions& out, std::string& error);
// True when the environment (`env` reads a variable, nullptr when unset) names no display
// for the window: neither DISPLAY nor WAYLAND_DISPLAY is set and SDL_VIDEODRIVER chooses
// no driver. Checked before the window library probes, which writes its own complaints.
bool noDisplayIn(const std::function<const char*(const char*)>& env);
// The one line gridiron prints when there is no display to open its window on; it names
// the headless tool that plays the game without one.
std::string noDisplayMessage();
// Prints the usage text.
void printGameHelp(std::FILE* to);

} // namespace gd::game
