#include "platform/DataDirectory.h"

#include "platform/Log.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <unistd.h>

namespace pf {
namespace {

std::mutex overrideMutex;
std::filesystem::path overridden; // guarded by overrideMutex

std::filesystem::path fromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

void overrideDataDirectory(const std::filesystem::path& folder)
{
    std::lock_guard lock(overrideMutex);
    overridden = folder;
}

std::filesystem::path dataDirectoryLocation()
{
    {
        std::lock_guard lock(overrideMutex);
        if (!overridden.empty())
            return overridden;
    }
    if (auto dir = fromEnvironment("GRIDIRON_DATA_DIR"); !dir.empty())
        return dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and to be ignored.
    if (auto xdg = fromEnvironment("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute())
        return xdg / "gridiron-dynasty";
    if (auto home = fromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "gridiron-dynasty";
    return {};
}

std::filesystem::path dataDirectory()
{
    const std::filesystem::path dir = dataDirectoryLocation();
    if (dir.empty()) {
        log("data directory: none configured (set GRIDIRON_DATA_DIR or HOME, or pass --data-dir)");
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        log("data directory: cannot create " + dir.string() +
            (ec ? ": " + ec.message() : std::string(": a file of that name is in the way")));
        return {};
    }
    // A folder that cannot be written is still read: the saves in it load, and every
    // write (a save, a preference) fails with its own message.
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        log("data directory: cannot write to " + dir.string() + "; nothing can be saved there");
    return dir;
}

} // namespace pf
