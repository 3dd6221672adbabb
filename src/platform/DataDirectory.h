#pragma once
// The game's persistent data folder (saves, preferences). Chosen in this order:
//   1. overrideDataDirectory (the --data-dir option, the test harness);
//   2. the environment variable GRIDIRON_DATA_DIR;
//   3. $XDG_DATA_HOME/gridiron-dynasty (when XDG_DATA_HOME is an absolute path);
//   4. ~/.local/share/gridiron-dynasty.
// Safe to call from any thread.

#include <filesystem>

namespace pf {

// The data folder, created (with missing parents) if needed; an empty path, with a
// log line naming the folder, when it cannot be created. A folder that exists but cannot
// be written is given all the same (its saves can be read), with a log line saying so.
std::filesystem::path dataDirectory();
// Where the data folder is by the rules above, without creating it; empty when
// neither an override, the environment nor HOME names one.
std::filesystem::path dataDirectoryLocation();
// Uses `folder` from now on; an empty path removes the override.
void overrideDataDirectory(const std::filesystem::path& folder);

} // namespace pf
