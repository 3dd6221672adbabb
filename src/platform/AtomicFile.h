#pragma once
// Whole-file writes that never leave a half-written file behind.

#include <filesystem>
#include <string_view>

namespace pf {

// Writes `content` to a temporary file in the same folder, flushes it to disk and
// renames it over `file`, so readers see the old or the new file, never a mix.
// False, with a log line naming the file, when any step fails; the old file is kept.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

} // namespace pf
