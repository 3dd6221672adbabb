/*
 * Turns the game's command-line words into one GameOptions, and supplies the usage text and the
 * check and message for a machine without a display. Parsing makes one pass over the words,
 * splitting each option from its value and storing it, then tests the combinations, since options
 * may come in any order. Those last tests tell a given option from an absent one by the defaults
 * of GameOptions, so the caller should pass a fresh object. On failure the fields read so far stay
 * changed, and only the error text is of use.
 */
#include "app/game/GameOptions.h"

#include "platform/Numbers.h"
#include "season/SeededDynasty.h"

#include <optional>

namespace gd::game {
namespace {

// Splits at the first 'x', so "480x800" gives 480 and 800. Both sides must lie within 120 to 8192,
// ends included. The numbers are written before the range test, so w and h may hold rejected
// values when this returns false.
bool readSize(std::string_view text, int& w, int& h)
{
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && pf::parseInt(text.substr(0, x), w) &&
           pf::parseInt(text.substr(x + 1), h) && w >= 120 && h >= 120 && w <= 8192 && h <= 8192;
}

} // namespace

// The first problem found ends the parse with its message. A repeated option overwrites its
// earlier value, except --click and --choose, which append to one shared list and so keep their
// order relative to each other.
bool parseGameOptions(std::span<const std::string_view> words, GameOptions& out, std::string& error)
{
    // Week 0 is both the default and a valid argument, so out.week alone can't show whether --week
    // was given.
    bool weekGiven = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words[i];
        if (!w.starts_with("-")) {
            error = "unexpected word '" + std::string(w) + "'";
            return false;
        }
        std::string_view name = w;
        std::optional<std::string_view> value;
        // Only the first '=' separates name and value: "--choose=List=2" gives the name "--choose"
        // and the value "List=2".
        if (auto eq = w.find('='); eq != std::string_view::npos) {
            name = w.substr(0, eq);
            value = w.substr(eq + 1);
        }
        // Must list exactly the options whose branches below read *value. One left out here would
        // reach its branch with an empty optional when written as two words.
        const bool takesValue = name == "--scene" || name == "--frames" || name == "--screenshot" ||
                                name == "--probe" || name == "--click" || name == "--choose" || name == "--data-dir" || name == "--size" ||
                                name == "--dynasty-seed" || name == "--team" || name == "--week" || name == "--theme" ||
                                name == "--prompt" || name == "--pictures" || name == "--only";
        if (takesValue && !value) {
            if (i + 1 >= words.size()) {
                error = "option " + std::string(name) + " needs a value";
                return false;
            }
            // The next word is taken whatever it looks like, which lets "--week -5" work although
            // -5 starts with a dash. It also means "--scene --help" opens a scene named "--help".
            // Advancing i keeps the value from being read as an option of its own.
            value = words[++i];
        }
        if (!takesValue && value) {
            error = "option " + std::string(name) + " takes no value";
            return false;
        }
        // Catches "--team=" as well as an empty word after the option. The checks after the loop
        // rely on this: an empty string or path there means the option was not given.
        if (takesValue && value->empty()) {
            error = "option " + std::string(name) + " needs a value";
            return false;
        }
        // Parsing goes on after --help and --version, so a bad word later on the line still makes
        // the whole parse fail.
        if (name == "--help" || name == "-h") {
            out.help = true;
        } else if (name == "--version") {
            out.version = true;
        } else if (name == "--scene") {
            out.scene = std::string(*value);
        } else if (name == "--frames") {
            // Values below 1 are refused, so a negative count remains free to mean that no
            // --frames was given.
            if (!pf::parseInt(*value, out.frames) || out.frames < 1) {
                error = "bad frame count '" + std::string(*value) + "': expected a whole number of 1 or more";
                return false;
            }
        } else if (name == "--screenshot") {
            out.screenshot = std::filesystem::path(std::string(*value));
        } else if (name == "--probe") {
            out.probe = std::string(*value);
        } else if (name == "--click") {
            out.inputs.push_back({ScriptedInput::Kind::Click, std::string(*value), 0});
        } else if (name == "--choose") {
            // NODE=INDEX: the node path may hold '=' itself, the index follows the last one.
            const std::size_t eq = value->rfind('=');
            int index = 0;
            // An '=' in first place would leave an empty node path. With "A=B=3" the path is "A=B"
            // and the index 3.
            if (eq == std::string_view::npos || eq == 0 || !pf::parseInt(value->substr(eq + 1), index) || index < 0) {
                error = "bad choice '" + std::string(*value) + "': expected NODE=INDEX, the entry a whole number of 0 or more";
                return false;
            }
            out.inputs.push_back({ScriptedInput::Kind::Choose, std::string(value->substr(0, eq)), index});
        } else if (name == "--data-dir") {
            out.dataDir = std::filesystem::path(std::string(*value));
        } else if (name == "--dynasty-seed") {
            // Every 64-bit value is a usable seed, 0 included, so whether one was given is kept in
            // the optional and not in a special number.
            std::uint64_t seed = 0;
            if (!parseSeed(*value, seed)) {
                error = "bad seed '" + std::string(*value) + "': expected a whole number from 0 to 18446744073709551615";
                return false;
            }
            out.dynastySeed = seed;
        } else if (name == "--team") {
            out.team = std::string(*value);
        } else if (name == "--week") {
            if (!pf::parseInt(*value, out.week) || !validSeededWeek(out.week)) {
                error = "bad week '" + std::string(*value) + "': expected 0 to 17, or -5 to -1 for the offseason";
                return false;
            }
            weekGiven = true;
        } else if (name == "--recruit") {
            out.userRecruits = true;
        } else if (name == "--theme") {
            // The name is stored unchecked; only "both" gets a test of its own, after the loop.
            out.theme = std::string(*value);
        } else if (name == "--prompt") {
            out.prompt = std::string(*value);
        } else if (name == "--pictures") {
            out.pictures = std::filesystem::path(std::string(*value));
        } else if (name == "--only") {
            out.only = std::string(*value);
        } else if (name == "--size") {
            if (!readSize(*value, out.width, out.height)) {
                error = "bad size '" + std::string(*value) + "': expected WxH, each 120 to 8192";
                return false;
            }
        } else {
            error = "unknown option '" + std::string(w) + "'";
            return false;
        }
    }
    // These options have no effect to describe without a dynasty. The test runs after the loop so
    // that "--week 3 --dynasty-seed 1" is as good as the reverse order.
    if (!out.dynastySeed && (!out.team.empty() || weekGiven || out.userRecruits || !out.prompt.empty())) {
        error = "--team, --week, --recruit and --prompt describe a seeded dynasty: give --dynasty-seed too";
        return false;
    }
    if (out.pictures.empty() && (out.theme == "both" || !out.only.empty())) {
        error = "--theme both and --only describe the pictures: give --pictures DIR too";
        return false;
    }
    // --team, --week, --recruit and --prompt need no mention here: without a seed the earlier
    // check has refused them, and with one dynastySeed is set.
    if (!out.pictures.empty() && (!out.scene.empty() || out.dynastySeed || out.frames >= 0 || !out.screenshot.empty() ||
                                  !out.probe.empty() || !out.inputs.empty())) {
        error = "--pictures makes every scene on its own dynasties: it takes only --theme, --only, --data-dir and --size";
        return false;
    }
    // An explicit count is kept: "--click B" alone gives 3 frames, "--click B --frames 10" stays
    // at 10. Without such a check the count stays negative and the window runs until closed.
    if ((!out.probe.empty() || !out.inputs.empty() || !out.screenshot.empty()) && out.frames < 0)
        out.frames = 3; // a check needs a few frames drawn, then ends
    return true;
}

// Takes the lookup as a function, so it can be run on a made-up environment as well as the real
// one.
bool noDisplayIn(const std::function<const char*(const char*)>& env)
{
    // One non-empty variable is enough to say a display may exist. A variable set to the empty
    // string counts as unset, and the null test must come before the first character is read.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = env(name); value && *value)
            return false;
    return true;
}

std::string noDisplayMessage()
{
    // The two literals join into one line, with no line end of its own.
    return "gridiron: no display to open the game's window on; the headless tool gridiron-sim plays without one "
           "(./run.sh --help)";
}

void printGameHelp(std::FILE* to)
{
    // The ranges and defaults in this text are written out by hand, such as 480x800 and the weeks
    // -5 to 17, so a change to GameOptions or to the parser has to be repeated here.
    std::fputs("Usage: gridiron [options]\n"
               "Gridiron Dynasty in a desktop window. Escape is the back key.\n"
               "\n"
               "Options:\n"
               "  --scene NAME         open the scene NAME instead of starting the game (WidgetGallery:\n"
               "                       every control of the UI platform); with --dynasty-seed the\n"
               "                       default is the dynasty's hub, MainGameScreen\n"
               "  --dynasty-seed S     first make a dynasty on the default league with Rand seeded S\n"
               "                       (a generated coach), then open the scene through the navigator\n"
               "  --team ABBR          the dynasty's team (default: the first league team)\n"
               "  --week W             play the dynasty's calendar to week W: 0 to 17, or -5 to -1\n"
               "                       for the offseason after the first season (default 0)\n"
               "  --recruit            the user recruits every week as gridiron-sim's headless user does\n"
               "  --prompt NAME        open the card or prompt NAME of the scene PromptShowcase: GameInfo,\n"
               "                       Info, TeamInfo, CoachInfo (the user's latest game, starting\n"
               "                       quarterback, team, coach), Edit, EditCoach, EditTeam (the same\n"
               "                       player, coach, team), Recruit (a prospect of a scouted state),\n"
               "                       Filter, Pipeline (the user's board)\n"
               "  --theme VARIANT      the colour theme's variant: Light or Dark (with --pictures also both,\n"
               "                       the default there)\n"
               "  --pictures DIR       write a PNG of every scene of the game into DIR, each at a week of\n"
               "                       the seed-1 dynasty where it has data, with the list DIR/pictures.txt\n"
               "                       (picture, scene, week, theme, file); the dynasties are kept as saves\n"
               "                       in the data folder (--data-dir; default DIR/data) and reused\n"
               "  --only GLOB          with --pictures: only the pictures whose name matches (\"*\" any text)\n"
               "  --frames N           draw N frames, then quit\n"
               "  --screenshot FILE    write the last frame to FILE as a PNG\n"
               "  --probe NODE[@FX,FY] check that the pixel at NODE's centre (or at FX,FY of its rect)\n"
               "                       has NODE's colour, or a picture's shading of it\n"
               "  --click NODE         click NODE through the window's events and report its listener;\n"
               "                       may repeat\n"
               "  --choose NODE=INDEX  choose entry INDEX of the dropdown NODE as the window's list does;\n"
               "                       may repeat; clicks and choices run in order, a few frames apart\n"
               "  --data-dir DIR       keep saves and preferences in DIR\n"
               "  --size WxH           window size (default 480x800)\n"
               "  --version            print the version\n"
               "  --help               print this text\n"
               "\n"
               "Exit codes: 0 done, 1 failed (window, scene, card, screenshot, picture, probe, click or choice), 2 bad\n"
               "options.\n",
               to);
}

} // namespace gd::game
