#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

// The game's only door to storage: line files and save folders under the data directory.
// Every name is relative to the data directory; absolute names and names with a ".."
// part are refused (false or empty, with a debug-log line). Holds no state besides the
// path, so the main thread and a worker job may both use it (never on the same file).
class FileManager {
public:
    // Works under `dataPath`; it does not look for or create the directory itself.
    explicit FileManager(std::filesystem::path dataPath);

    // The data directory given at construction.
    const std::filesystem::path& dataPath() const { return dataPath_; }

    // Whether `filename` is an existing file (a folder is not a file).
    bool exists(std::string_view filename) const;

    // Whether the folder exists; pass the folder name with its "SAVE_" prefix.
    bool directoryExists(std::string_view saveName) const;

    // Creates the folder and any missing parents; an existing folder is fine. False when it
    // could not be made or the name is refused.
    bool createDirectory(std::string_view path) const;

    // Deletes a save folder ("SAVE_" + name, directly in the data directory) with all it
    // holds. False when it is missing, is not such a folder, or could not be removed.
    bool deleteDirectory(std::string_view saveName) const;

    // The save names: every "SAVE_" folder directly in the data directory with that leading
    // prefix removed (an autosave keeps its "_AutoSave" suffix), sorted by name.
    std::vector<std::string> getDirectories() const;

    // Every file at any depth below "SAVE_" + saveName, sorted; empty when it is missing.
    std::vector<std::filesystem::path> directoryFiles(std::string_view saveName) const;

    // The bytes of all files of directoryFiles(saveName).
    std::int64_t getSaveSize(std::string_view saveName) const;

    // The lines of a stored file exactly as written, blank ones included, without line
    // ends or a leading byte-order mark. Empty for a missing file: check exists() first
    // when an empty file and a missing one must differ.
    std::vector<std::string> loadFile(std::string_view filename) const;

    // The bytes of a stored file exactly as they are on disk; nullopt when it is missing, the
    // name is refused or the read fails (logged).
    std::optional<std::string> loadBytes(std::string_view filename) const;

    // Replaces the file with `lines`, each ending in "\n", UTF-8 without a byte-order mark.
    // Writes a temporary file in the same folder and renames it over the old one, so a
    // failed write (false) leaves the old file whole. The folder must exist.
    bool saveFile(std::string_view filename, const std::vector<std::string>& lines) const;

    // The clean lines of a default-data asset's bytes: each line trimmed; blank lines,
    // lines beginning with "#" and lines made only of commas dropped.
    static std::vector<std::string> loadTextAsset(std::string_view bytes);

    // Splits text into lines at "\n", "\r\n" or a lone "\r", after a leading byte-order
    // mark; a final line end does not add an empty line.
    static std::vector<std::string> readLines(std::string_view text);

    // The file text for `lines`: each line followed by "\n".
    static std::string joinLines(const std::vector<std::string>& lines);

private:
    // dataPath_ / name, or empty when the name may not be used.
    std::filesystem::path resolve(std::string_view name) const;

    std::filesystem::path dataPath_;
};

} // namespace gd
