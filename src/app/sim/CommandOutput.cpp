/*
 * Holds what the simulator's commands share: reading bounded options, loading the default league,
 * taking times and memory, and writing a result line. Results go to stdout and failure messages to
 * stderr, so a reader of stdout gets only the result.
 */
#include "app/sim/CommandOutput.h"

#include "core/Numbers.h"
#include "season/HeadlessGame.h"

#include <cstdio>
#include <fstream>

namespace gd::sim {

bool intOption(const SimOptions& options, std::string_view name, int fallback, int min, int max, int& out)
{
    // Set before any check, so `out` holds the fallback even when the call returns false.
    out = fallback;
    if (!options.has(name))
        return true;
    const std::string text = options.value(name);
    int value = 0;
    // Both bounds are allowed: with 1 to 100, "1" and "100" pass while "0" and "101" fail.
    if (!parseInt(text, value) || value < min || value > max) {
        std::fprintf(stderr, "gridiron-sim: %.*s needs a whole number from %d to %d, not '%s'\n",
                     static_cast<int>(name.size()), name.data(), min, max, text.c_str());
        return false;
    }
    out = value;
    return true;
}

bool defaultLeagueLoaded(HeadlessGame& game)
{
    if (game.ready() && game.loadDefaultLeague())
        return true;
    std::fputs("gridiron-sim: the default league did not load (the debug log below says where)\n", stderr);
    return false;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) != 0)
            continue;
        std::string digits;
        // Only the digits are kept: "VmHWM: 20480 kB" becomes 20480, which gives 20.0.
        for (char c : line)
            if (c >= '0' && c <= '9')
                digits += c;
        std::int64_t kib = 0;
        return parseInt64(digits, kib) ? static_cast<double>(kib) / 1024.0 : 0.0;
    }
    return 0.0;
}

void printLine(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
}

} // namespace gd::sim
