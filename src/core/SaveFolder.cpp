#include "core/SaveFolder.h"

#include "core/FileManager.h"
#include "core/SaveName.h"
#include "platform/Log.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace gd {

namespace fs = std::filesystem;

namespace {

// Staging and backup folders begin with a dot, so no "SAVE_" listing ever shows them.
constexpr std::string_view kHiddenPrefix = ".SAVE_";
constexpr std::string_view kStagingSuffix = ".saving";
constexpr std::string_view kBackupSuffix = ".backup";

// Flushes a folder's entries (the files and renames in it) to disk.
bool syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The folder of record for `saveName`, and what an interrupted save of it left: a backup
// goes back into place when the folder is missing and is dropped when the folder is there.
void settleBackup(const fs::path& data, std::string_view saveName)
{
    const fs::path main = data / (std::string(savePrefix) + std::string(saveName));
    const fs::path backup = data / SaveFolderWriter::backupFolder(saveName);
    std::error_code ec;
    if (!fs::is_directory(backup, ec))
        return;
    if (fs::exists(fs::symlink_status(main, ec))) {
        fs::remove_all(backup, ec);
        if (ec)
            pf::log("Saves: could not delete the old copy " + backup.string());
        return;
    }
    fs::rename(backup, main, ec);
    if (ec)
        pf::log("Saves: could not restore " + main.string() + " from " + backup.string());
    else
        pf::log("Saves: restored " + main.string() + " from the copy an interrupted save left");
}

} // namespace

SaveFolderWriter::SaveFolderWriter(const FileManager& files, std::string_view saveName)
    : files_(files), saveName_(saveName)
{
}

SaveFolderWriter::~SaveFolderWriter()
{
    if (!begun_ || committed_)
        return;
    std::error_code ec;
    fs::remove_all(files_.dataPath() / stagingFolder(saveName_), ec);
}

std::string SaveFolderWriter::stagingFolder(std::string_view saveName)
{
    return std::string(kHiddenPrefix) + std::string(saveName) + std::string(kStagingSuffix);
}

std::string SaveFolderWriter::backupFolder(std::string_view saveName)
{
    return std::string(kHiddenPrefix) + std::string(saveName) + std::string(kBackupSuffix);
}

bool SaveFolderWriter::begin()
{
    const fs::path& data = files_.dataPath();
    const fs::path main = data / (std::string(savePrefix) + saveName_);
    const fs::path staging = data / stagingFolder(saveName_);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(main, ec)) && !fs::is_directory(fs::symlink_status(main, ec))) {
        pf::log("Saves: " + main.string() + " is not a folder; nothing was saved");
        return false;
    }
    settleBackup(data, saveName_);
    fs::remove_all(staging, ec);
    if (!ec)
        fs::create_directory(staging, ec);
    if (ec) {
        pf::log("Saves: could not make the folder " + staging.string() + ": " + ec.message());
        return false;
    }
    begun_ = true;
    return true;
}

bool SaveFolderWriter::write(std::string_view fileName, const std::vector<std::string>& lines)
{
    if (!begun_ || committed_)
        return false;
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            pf::log("Saves: a line of " + std::string(fileName) + " holds a line break; nothing was saved");
            return false;
        }
    }
    return files_.saveFile(stagingFolder(saveName_) + std::string(fileName), lines);
}

bool SaveFolderWriter::commit()
{
    if (!begun_ || committed_)
        return false;
    const fs::path& data = files_.dataPath();
    const fs::path main = data / (std::string(savePrefix) + saveName_);
    const fs::path staging = data / stagingFolder(saveName_);
    const fs::path backup = data / backupFolder(saveName_);
    if (!syncFolder(staging)) {
        pf::log("Saves: could not flush " + staging.string() + " to disk; nothing was saved");
        return false;
    }
    std::error_code ec;
    const bool hadFolder = fs::is_directory(main, ec);
    if (hadFolder) {
        fs::rename(main, backup, ec);
        if (ec) {
            pf::log("Saves: could not move " + main.string() + " aside: " + ec.message());
            return false;
        }
    }
    fs::rename(staging, main, ec);
    if (ec) {
        pf::log("Saves: could not put " + staging.string() + " in place: " + ec.message());
        if (hadFolder) {
            std::error_code back;
            fs::rename(backup, main, back);
        }
        return false;
    }
    committed_ = true;
    if (!syncFolder(data))
        pf::log("Saves: could not flush the data directory after saving " + main.string());
    if (hadFolder) {
        fs::remove_all(backup, ec);
        if (ec)
            pf::log("Saves: could not delete the old copy " + backup.string());
    }
    return true;
}

void recoverSaveFolders(const FileManager& files)
{
    const fs::path& data = files.dataPath();
    std::vector<std::string> backups;
    std::vector<fs::path> stagings;
    std::error_code ec;
    for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string folder = it->path().filename().string();
        if (!folder.starts_with(kHiddenPrefix))
            continue;
        const std::size_t inner = folder.size() - kHiddenPrefix.size();
        if (folder.ends_with(kBackupSuffix) && inner >= kBackupSuffix.size())
            backups.push_back(folder.substr(kHiddenPrefix.size(), inner - kBackupSuffix.size()));
        else if (folder.ends_with(kStagingSuffix) && inner >= kStagingSuffix.size())
            stagings.push_back(it->path());
    }
    for (const std::string& saveName : backups)
        settleBackup(data, saveName);
    for (const fs::path& staging : stagings) {
        std::error_code removed;
        fs::remove_all(staging, removed);
        if (removed)
            pf::log("Saves: could not delete the unfinished save " + staging.string());
        else
            pf::log("Saves: deleted the unfinished save " + staging.string());
    }
}

} // namespace gd
