/*
 * Writes through a temporary file: create it, write all the bytes, flush, close, set permissions,
 * then rename it over the target. The target path is touched only by the final rename, so an
 * earlier failure needs no more than removing the temporary file.
 */
#include "platform/AtomicFile.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace pf {

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content)
{
    auto failed = [&](const std::string& why) {
        log("cannot write " + file.string() + ": " + why);
        return false;
    };
    // mkstemp in the target's folder: rename is only atomic within one file system.
    std::string temp = file.string() + ".XXXXXX";
    // Fills in the six X characters in place, so from here on temp holds the name of the real
    // file.
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failed(std::strerror(errno));

    const char* at = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Taken before close and unlink, since either may overwrite errno.
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return failed(why);
        }
        // write may accept fewer bytes than asked: if 60 of 100 go out, the next pass sends the
        // remaining 40.
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    std::string why = synced ? std::string() : std::strerror(errno);
    // After a failed fsync its error is kept, as that was the first cause.
    if (::close(fd) != 0 && synced)
        why = std::strerror(errno);
    if (!why.empty()) {
        ::unlink(temp.c_str());
        return failed(why);
    }
    // mkstemp makes the file 0600; give it the usual permissions of a user file.
    std::error_code ec;
    std::filesystem::permissions(temp,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 ec);
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return failed(why);
    }
    return true;
}

} // namespace pf
