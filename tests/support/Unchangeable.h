#pragma once
// Makes a file or folder that nothing may change or delete, for the life of the object:
// marked immutable where the file system and the privileges allow it (root, as in CI,
// ignores permissions), else, for a folder, made read-only. done() tells whether it worked.

#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace gd::test {

class Unchangeable {
public:
    explicit Unchangeable(std::filesystem::path path) : path_(std::move(path))
    {
        namespace fs = std::filesystem;
        if (setImmutable(true)) {
            immutable_ = true;
            done_ = true;
        } else if (std::error_code ec; ::geteuid() != 0 && fs::is_directory(path_, ec)) {
            // Without the flag only a folder can be kept as it is: its files then cannot be
            // added, renamed or deleted.
            fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec, ec);
            done_ = !ec;
        }
    }
    ~Unchangeable() { release(); }
    Unchangeable(const Unchangeable&) = delete;
    Unchangeable& operator=(const Unchangeable&) = delete;

    bool done() const { return done_; }

    // Changeable again.
    void release()
    {
        if (!done_)
            return;
        if (immutable_) {
            setImmutable(false);
        } else {
            std::error_code ec;
            std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        }
        done_ = false;
    }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    std::filesystem::path path_;
    bool immutable_ = false;
    bool done_ = false;
};

} // namespace gd::test
