/*
 * Maps names to paths under the data directory and does the reading, writing, listing and deleting
 * there. Public calls that take a name pass it through resolve(), directly or by way of another
 * method, and treat the empty path it returns for a refused name as failure. Filesystem calls take
 * error codes rather than throw, so failures come back as false, nullopt or a shorter list. Saving
 * goes through a pending file and a rename, while loading reads the whole file and then splits it
 * into owned lines.
 */
#include "core/FileManager.h"

#include "core/SaveName.h"
#include "core/Trim.h"
#include "platform/Log.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace gd {

namespace fs = std::filesystem;

namespace {

// Suffix of the file a save is written to before it replaces the real one.
constexpr std::string_view kPendingSuffix = ".saving";

// Writes all of `data` to the descriptor, riding over interrupted and partial writes.
bool writeAll(int fd, std::string_view data)
{
    // write() may accept only part of the data: if 4096 of 10000 bytes go out, the view shrinks to
    // the other 5904 and the loop continues. A signal before any byte is written (EINTR) retries
    // with the view unchanged.
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool readAll(const fs::path& path, std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        text.append(buffer, got);
    }
    // fread() returns 0 both at the end of the file and on an error, so only ferror() tells them
    // apart, and it must be asked before the stream is closed. On failure `text` may hold a
    // partial read, which the caller has to discard.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

} // namespace

FileManager::FileManager(fs::path dataPath) : dataPath_(std::move(dataPath)) {}

fs::path FileManager::resolve(std::string_view name) const
{
    const fs::path relative{std::string(name)};
    // Joining a rooted path with operator/ would discard dataPath_, and an embedded NUL would cut
    // the name short once it reaches a C call, so both are refused before the join.
    bool allowed = !name.empty() && name.find('\0') == std::string_view::npos &&
                   !relative.has_root_name() && !relative.has_root_directory();
    // Compares whole path parts: "a/../b" is refused even though it stays inside the data
    // directory, while "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            allowed = false;
        }
    }
    if (!allowed) {
        pf::log("FileManager refused the path: " + std::string(name));
        return {};
    }
    return dataPath_ / relative;
}

bool FileManager::exists(std::string_view filename) const
{
    const fs::path path = resolve(filename);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileManager::directoryExists(std::string_view saveName) const
{
    const fs::path path = resolve(saveName);
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool FileManager::createDirectory(std::string_view path) const
{
    const fs::path folder = resolve(path);
    if (folder.empty()) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories() also returns false when the folder already exists, so its return value
    // is ignored and the folder itself is checked. This also catches a plain file standing at that
    // path.
    if (ec || !fs::is_directory(folder, ec)) {
        pf::log("Could not create folder: " + folder.string());
        return false;
    }
    return true;
}

bool FileManager::deleteDirectory(std::string_view saveName) const
{
    // Only a save folder directly in the data directory may ever be removed wholesale.
    const bool saveFolder = saveName.size() > savePrefix.size() &&
                            saveName.substr(0, savePrefix.size()) == savePrefix &&
                            saveName.find('/') == std::string_view::npos;
    // The name must be longer than the prefix, so the bare prefix is refused, and so is a nested
    // path such as "SAVE_A/x".
    if (!saveFolder) {
        pf::log("FileManager refused to delete: " + std::string(saveName));
        return false;
    }
    const fs::path folder = resolve(saveName);
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        return false;
    }
    fs::remove_all(folder, ec);
    if (ec) {
        pf::log("Could not delete folder: " + folder.string());
        return false;
    }
    return true;
}

std::vector<std::string> FileManager::getDirectories() const
{
    std::vector<std::string> names;
    std::error_code ec;
    // A failed open or increment ends the scan with the names found so far. An entry whose type
    // cannot be read counts as no directory and is skipped.
    for (fs::directory_iterator it(dataPath_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) {
            continue;
        }
        const std::string folder = it->path().filename().string();
        if (folder.size() > savePrefix.size() &&
            folder.compare(0, savePrefix.size(), savePrefix) == 0) {
            names.push_back(folder.substr(savePrefix.size()));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<fs::path> FileManager::directoryFiles(std::string_view saveName) const
{
    std::vector<fs::path> files;
    // Takes the save name without its prefix and adds it here, unlike directoryExists() and
    // deleteDirectory(), which expect the full folder name.
    const fs::path folder = resolve(std::string(savePrefix) + std::string(saveName));
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        return files;
    }
    // Without this option an unreadable subfolder would end the walk with an error; with it, only
    // that subfolder's files are left out, and getSaveSize() does not count them either.
    const auto options = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::int64_t FileManager::getSaveSize(std::string_view saveName) const
{
    std::int64_t total = 0;
    for (const auto& file : directoryFiles(saveName)) {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        // On error file_size() returns the largest unsigned value, which must not reach the total;
        // a file removed since the listing counts as nothing.
        if (!ec) {
            total += static_cast<std::int64_t>(size);
        }
    }
    return total;
}

std::vector<std::string> FileManager::loadFile(std::string_view filename) const
{
    const std::optional<std::string> text = loadBytes(filename);
    return text ? readLines(*text) : std::vector<std::string>{};
}

std::optional<std::string> FileManager::loadBytes(std::string_view filename) const
{
    const fs::path path = resolve(filename);
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::string text;
    if (!readAll(path, text)) {
        pf::log("Could not read file: " + path.string());
        return std::nullopt;
    }
    return text;
}

bool FileManager::saveFile(std::string_view filename, const std::vector<std::string>& lines) const
{
    const fs::path target = resolve(filename);
    if (target.empty()) {
        return false;
    }
    // Appends to the file name, so "a.txt" is written as "a.txt.saving" beside its target. Staying
    // in the same folder lets the rename replace the target without copying between filesystems.
    fs::path pending = target;
    pending += kPendingSuffix;

    const std::string text = joinLines(lines);
    // O_TRUNC clears whatever an interrupted earlier save left in the pending file.
    const int fd = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        pf::log("Could not write file: " + target.string());
        return false;
    }
    // The data must be on disk before the rename makes it the file of record.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() stands first in the condition so the descriptor is released even after a failed
    // write, and its own error still counts as a failed save.
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(pending, target, ec);
        ok = !ec;
    }
    if (!ok) {
        // Reuses `ec` because the outcome is already held in `ok`; a failure to remove the pending
        // file changes nothing for the caller.
        fs::remove(pending, ec);
        pf::log("Could not write file: " + target.string());
    }
    return ok;
}

std::vector<std::string> FileManager::loadTextAsset(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (std::string_view line : pf::splitLines(bytes)) {
        line = trim(line);
        const bool commasOnly = line.find_first_not_of(',') == std::string_view::npos;
        // The empty test must precede front(). Trimming has already happened, so an indented "#"
        // line is dropped too; ",," goes, but "a,,b" stays with its empty field.
        if (!line.empty() && line.front() != '#' && !commasOnly) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

std::vector<std::string> FileManager::readLines(std::string_view text)
{
    // The split yields views into `text`; copying them into strings lets the result outlive the
    // buffer that loadFile() passes in.
    const std::vector<std::string_view> split = pf::splitLines(text);
    return std::vector<std::string>(split.begin(), split.end());
}

std::string FileManager::joinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const auto& line : lines) {
        // The extra 1 is the line end: {"ab", ""} reserves 4 bytes and yields "ab\n\n".
        size += line.size() + 1;
    }
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace gd
