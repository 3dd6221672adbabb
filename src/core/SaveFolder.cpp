#include "core/SaveFolder.h"

#include "core/FileManager.h"
#include "core/SaveName.h"
#include "platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gd {

namespace fs = std::filesystem;

namespace {

// Staging and backup folders begin with a dot, so no "SAVE_" listing ever shows them.
constexpr std::string_view kHiddenPrefix = ".SAVE_";
constexpr std::string_view kStagingSuffix = ".saving";
constexpr std::string_view kBackupSuffix = ".backup";
constexpr std::string_view kLockSuffix = ".lock";

// Whether the open file `fd` carries a flag that forbids deleting or renaming it.
bool markedUndeletable(int fd)
{
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        return false; // a file system without such flags
    return (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

bool removableEntry(const fs::path& path, bool folder)
{
    if (folder && ::access(path.c_str(), W_OK | X_OK) != 0)
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return true; // a link goes with its folder, and its folder's rights decide for the rest
    const bool marked = markedUndeletable(fd);
    ::close(fd);
    return !marked;
}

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
// False, logged, when the backup is still there afterwards.
bool settleBackup(const fs::path& data, std::string_view saveName)
{
    const fs::path main = data / (std::string(savePrefix) + std::string(saveName));
    const fs::path backup = data / SaveFolderWriter::backupFolder(saveName);
    std::error_code ec;
    if (!fs::is_directory(backup, ec))
        return true;
    if (fs::exists(fs::symlink_status(main, ec))) {
        fs::remove_all(backup, ec);
        if (ec)
            pf::log("Saves: could not delete the old copy " + backup.string());
        return !ec;
    }
    fs::rename(backup, main, ec);
    if (ec)
        pf::log("Saves: could not restore " + main.string() + " from " + backup.string());
    else
        pf::log("Saves: restored " + main.string() + " from the copy an interrupted save left");
    return !ec;
}

} // namespace

// ---- SaveFolderLock ---------------------------------------------------------------------

SaveFolderLock::SaveFolderLock(const FileManager& files, std::string_view folderName)
    : path_(files.dataPath() / lockFile(folderName))
{
}

SaveFolderLock::~SaveFolderLock()
{
    unlock();
}

std::string SaveFolderLock::lockFile(std::string_view folderName)
{
    return std::string(kHiddenPrefix) + std::string(folderName) + std::string(kLockSuffix);
}

SaveFolderLock::Result SaveFolderLock::lockExclusive(std::chrono::milliseconds wait)
{
    return lock(true, wait);
}

SaveFolderLock::Result SaveFolderLock::lockShared(std::chrono::milliseconds wait)
{
    return lock(false, wait);
}

SaveFolderLock::Result SaveFolderLock::lock(bool exclusive, std::chrono::milliseconds wait)
{
    unlock();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 && !exclusive)
            fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return Result::Unavailable;
        bool reopen = false;
        for (;;) {
            if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
                // The holder before may have deleted the file while this one waited on it:
                // then the lock is on a file nobody else will look at, so start again.
                struct stat opened {};
                struct stat named {};
                if (::fstat(fd, &opened) == 0 && ::stat(path_.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
                    opened.st_ino == named.st_ino) {
                    fd_ = fd;
                    exclusive_ = exclusive;
                    return Result::Locked;
                }
                reopen = true;
                break;
            }
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                ::close(fd);
                return Result::Unavailable;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                return Result::Busy;
            }
            // A short pause: a program saving over and over lets go only for a moment
            // between two saves, and a waiter that looks seldom would never get in.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(fd);
        if (!reopen)
            return Result::Unavailable;
    }
}

void SaveFolderLock::unlock()
{
    if (fd_ < 0)
        return;
    // Only a holder alone may delete the file; a shared one tries to become that at once.
    if (exclusive_ || ::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path_.c_str());
    ::close(fd_); // closing lets go of the lock
    fd_ = -1;
    exclusive_ = false;
}

// ---- SaveFolderWriter -------------------------------------------------------------------

SaveFolderWriter::SaveFolderWriter(const FileManager& files, std::string_view saveName,
                                   std::chrono::milliseconds lockWait)
    : files_(files), saveName_(saveName), lockWait_(lockWait), lock_(files, saveName)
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
    if (begun_)
        return false;
    const fs::path& data = files_.dataPath();
    const fs::path main = data / (std::string(savePrefix) + saveName_);
    const fs::path staging = data / stagingFolder(saveName_);
    const fs::path backup = data / backupFolder(saveName_);
    const auto refuse = [this](const std::string& why) {
        pf::log("Saves: " + why + "; nothing was saved");
        lock_.unlock();
        return false;
    };
    switch (lock_.lockExclusive(lockWait_)) {
    case SaveFolderLock::Result::Locked:
        break;
    case SaveFolderLock::Result::Busy:
        return refuse("another program is saving " + main.string() + " and did not finish in time");
    case SaveFolderLock::Result::Unavailable:
        return refuse("the data folder " + data.string() + " cannot be written");
    }
    // Every check comes before anything is changed, so a save that cannot finish leaves
    // the data directory as it found it.
    std::error_code ec;
    const bool hasFolder = fs::exists(fs::symlink_status(main, ec));
    if (::access(data.c_str(), W_OK | X_OK) != 0)
        return refuse("the data folder " + data.string() + " cannot be written");
    if (hasFolder && !fs::is_directory(fs::symlink_status(main, ec)))
        return refuse(main.string() + " is not a folder");
    if (!removableFolder(main))
        return refuse(main.string() + " is read-only, so it cannot be replaced");
    if (hasFolder && !removableFolder(backup))
        return refuse("the old copy " + backup.string() + " cannot be deleted");
    if (!settleBackup(data, saveName_))
        return refuse("what an earlier save of " + main.string() + " left cannot be cleared");
    fs::remove_all(staging, ec);
    if (!ec)
        fs::create_directory(staging, ec);
    if (ec)
        return refuse("could not make the folder " + staging.string() + ": " + ec.message());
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
    lock_.unlock();
    return true;
}

void recoverSaveFolders(const FileManager& files)
{
    const fs::path& data = files.dataPath();
    // The folder names (after "SAVE_") with something left over, each once, in name order.
    std::vector<std::string> leftOver;
    std::error_code ec;
    for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string folder = it->path().filename().string();
        if (!folder.starts_with(kHiddenPrefix))
            continue;
        const std::size_t inner = folder.size() - kHiddenPrefix.size();
        if (folder.ends_with(kBackupSuffix) && inner >= kBackupSuffix.size())
            leftOver.push_back(folder.substr(kHiddenPrefix.size(), inner - kBackupSuffix.size()));
        else if (folder.ends_with(kStagingSuffix) && inner >= kStagingSuffix.size())
            leftOver.push_back(folder.substr(kHiddenPrefix.size(), inner - kStagingSuffix.size()));
    }
    std::sort(leftOver.begin(), leftOver.end());
    leftOver.erase(std::unique(leftOver.begin(), leftOver.end()), leftOver.end());
    for (const std::string& saveName : leftOver) {
        SaveFolderLock lock(files, saveName);
        if (lock.lockExclusive(std::chrono::milliseconds(0)) != SaveFolderLock::Result::Locked) {
            pf::log("Saves: left " + std::string(savePrefix) + saveName +
                    " alone: another program is saving it, or the data folder cannot be written");
            continue;
        }
        // The backup first: a swap cut short between its renames needs it back in place.
        settleBackup(data, saveName);
        const fs::path staging = data / SaveFolderWriter::stagingFolder(saveName);
        if (!fs::exists(fs::symlink_status(staging, ec)))
            continue;
        std::error_code removed;
        fs::remove_all(staging, removed);
        if (removed)
            pf::log("Saves: could not delete the unfinished save " + staging.string());
        else
            pf::log("Saves: deleted the unfinished save " + staging.string());
    }
}

bool removableFolder(const fs::path& folder)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (!fs::exists(status))
        return true;
    if (!fs::is_directory(status))
        return removableEntry(folder, false);
    if (!removableEntry(folder, true))
        return false;
    for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
        if (ec)
            return false;
        const bool isFolder = it->is_directory(ec) && !it->is_symlink(ec);
        if (!removableEntry(it->path(), isFolder))
            return false;
    }
    return !ec;
}

} // namespace gd
